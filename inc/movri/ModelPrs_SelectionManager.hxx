#ifndef _ModelPrs_SelectionManager_HeaderFile
#define _ModelPrs_SelectionManager_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_SelectionFilterType.hxx>

#include <movri/core/Base_PublicObject.hxx>

#include <memory>

namespace movri {

class ModelPrs_Selection;
class ModelPrs_SelectionChangesObserver;

namespace internal {
class ModelPrs_SceneBackend;
class ModelPrs_SelectionManagerBackend;
class ModelPrs_SelectionManagerImpl;
}

//! Programmatic selection in one scene (ModelPrs_Scene::SelectionManager).
//!
//! Every request returns at once; it is applied on the scene's worker thread
//! after the scene changes posted before it, and the registered observer is then
//! told what changed (SelectionChangedByManager). Requests may come from any
//! host thread. Register and unregister the observer while no request is applied.
class MOVRIVIEW_EXPORT ModelPrs_SelectionManager : public Base_PublicObject
{
public:
    //! Adds the selection; nothing for a null selection.
    void Select (const ModelPrs_Selection& theSelection);
    //! Removes the selection; nothing for a null selection.
    void Deselect (const ModelPrs_Selection& theSelection);
    //! Replaces the selection; a null selection deselects everything.
    void SetSelection (const ModelPrs_Selection& theSelection);
    void DeselectAll();
    //! Pick filters: a mask of ModelPrs_SelectionFilterType bits (ModelPrs_SFT_None removes all).
    //! Throws Base_Exception for a mask with any other bit.
    void SetFilter (ModelPrs_SelectionFilterType theMask);

    //! Replaces the registered observer (one at a time; not owned).
    void Register (ModelPrs_SelectionChangesObserver& theObserver);
    //! Leaves no observer registered.
    void Unregister();

    internal::ModelPrs_SelectionManagerImpl* Impl() const noexcept;

protected:
    //! A manager over a backend from the backend factory.
    ModelPrs_SelectionManager();
    //! A manager over the given backend.
    explicit ModelPrs_SelectionManager (const std::shared_ptr<internal::ModelPrs_SelectionManagerBackend>& theBackend);

    friend class internal::ModelPrs_SceneBackend;
};

}

#endif
