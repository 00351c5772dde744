#ifndef _ModelPrs_BRepSelectionHelper_HeaderFile
#define _ModelPrs_BRepSelectionHelper_HeaderFile

#include <SelectMgr_SelectableObject.hxx>
#include <SelectMgr_Selection.hxx>
#include <Prs3d_Drawer.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>

namespace movri {
namespace internal {

//! Selection side shared by the B-rep interactive objects and their placed
//! instances: per-face entities under mixed owners for the whole-object mode,
//! reused as they are for face picking.
class ModelPrs_BRepSelectionHelper
{
public:
    //! Shape type of a selection mode (as OCCT's AIS_Shape::SelectionType).
    static TopAbs_ShapeEnum SelectionType (int theMode);

    //! Standard owner priority of a shape for a requested type.
    static int StandardPriority (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType);

    //! Makes the sensitive entities and owners of theShape for theType.
    static void LoadShapeSelection (const Handle(SelectMgr_Selection)& theSelection,
                                    const Handle(SelectMgr_SelectableObject)& theSelectable,
                                    const TopoDS_Shape& theShape,
                                    TopAbs_ShapeEnum theType,
                                    double theDeflection,
                                    double theDeviationAngle,
                                    double theMaxParameter);

    //! Entities of theShape for a non-face mode, guarded against OCCT failures
    //! (logged at level 0 with theClassName); then sets the drawer on the owners.
    static void ComputeShapeSelection (const Handle(SelectMgr_Selection)& theSelection,
                                       const Handle(SelectMgr_SelectableObject)& theSelectable,
                                       const TopoDS_Shape& theShape,
                                       int theMode,
                                       const Handle(Prs3d_Drawer)& theDrawer,
                                       const char* theClassName);

    //! Switches the mixed owners of the object's mode-0 (else mode-4)
    //! selection to whole shape (mode 0) or face (mode 4); other modes do nothing.
    static void ActivateSelectionMode (const SelectMgr_SelectableObject& theObject, int theMode);

    //! Adds the base entities of theSource's entities to theTarget.
    static void AddEntities (const Handle(SelectMgr_Selection)& theSource, const Handle(SelectMgr_Selection)& theTarget);

    //! A mode-4 selection holding the entities of theSelection, added to the
    //! object when not empty.
    static void AddFaceSelection (SelectMgr_SelectableObject& theObject, const Handle(SelectMgr_Selection)& theSelection);
};

}
}

#endif
