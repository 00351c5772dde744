#ifndef _ModelPrs_SelectionChangesObserver_HeaderFile
#define _ModelPrs_SelectionChangesObserver_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

namespace movri {

class ModelPrs_Selection;

//! The host's observer of selection changes (ModelPrs_SelectionManager::Register).
//! Each call gets the current selection and what the change selected and
//! deselected; a null selection reads as empty. Not owned by the library.
class MOVRIVIEW_EXPORT ModelPrs_SelectionChangesObserver
{
public:
    virtual ~ModelPrs_SelectionChangesObserver();

    //! A pick in a view port changed the selection; called on the view port's
    //! rendering thread.
    virtual void SelectionChangedByScene (const ModelPrs_Selection& theCurrent,
                                          const ModelPrs_Selection& theSelected,
                                          const ModelPrs_Selection& theDeselected) = 0;

    //! A request of the selection manager changed the selection; called on the
    //! scene's worker thread.
    virtual void SelectionChangedByManager (const ModelPrs_Selection& theCurrent,
                                            const ModelPrs_Selection& theSelected,
                                            const ModelPrs_Selection& theDeselected) = 0;
};

}

#endif
