/*
 * Builds and switches the pickable entities of a shape. ComputeShapeSelection turns a mode number
 * into a topological type and derives the tolerances, then LoadShapeSelection splits the shape
 * into sub-shapes, creates an owner for each and computes its sensitive entities. Whole-shape
 * picking of a shape with faces is also split by face, using ModelPrs_MixedSelectBrepOwner.
 * ActivateSelectionMode can therefore change such owners between shape and face picking without
 * computing the geometry again.
 */
#include "ModelPrs_BRepSelectionHelper.hxx"

#include <movri/ModelPrs_MixedSelectBrepOwner.hxx>
#include <movri/ModelPrs_OCCHelper.hxx>
#include <movri/core/Base_Logger.hxx>

#include <Select3D_SensitiveEntity.hxx>
#include <SelectMgr_SensitiveEntity.hxx>
#include <Standard_ErrorHandler.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <StdSelect.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <StdSelect_BRepSelectionTool.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

namespace movri {
namespace internal {

// Mode 0, like any number outside 1 to 8, gives TopAbs_SHAPE, meaning the shape as a whole.
TopAbs_ShapeEnum ModelPrs_BRepSelectionHelper::SelectionType (int theMode)
{
    switch (theMode) {
    case 1: return TopAbs_VERTEX;
    case 2: return TopAbs_EDGE;
    case 3: return TopAbs_WIRE;
    case 4: return TopAbs_FACE;
    case 5: return TopAbs_SHELL;
    case 6: return TopAbs_SOLID;
    case 7: return TopAbs_COMPSOLID;
    case 8: return TopAbs_COMPOUND;
    default: return TopAbs_SHAPE;
    }
}

// A higher value wins when several owners are detected at the same depth, so small features beat
// what contains them. The requested type decides first, and the shape's own type counts only for
// the remaining types. For a solid, type FACE gives 5 and type SHAPE gives 4; a lone face asked
// for as SHAPE gives 6.
int ModelPrs_BRepSelectionHelper::StandardPriority (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType)
{
    switch (theType) {
    case TopAbs_VERTEX: return 8;
    case TopAbs_EDGE:   return 7;
    case TopAbs_WIRE:   return 6;
    case TopAbs_FACE:   return 5;
    default: break;
    }
    switch (theShape.ShapeType()) {
    case TopAbs_VERTEX: return 9;
    case TopAbs_EDGE:   return 8;
    case TopAbs_WIRE:   return 7;
    case TopAbs_FACE:   return 6;
    case TopAbs_SHELL:  return 5;
    default:            return 4;
    }
}

void ModelPrs_BRepSelectionHelper::LoadShapeSelection (const Handle(SelectMgr_Selection)& theSelection,
                                                       const Handle(SelectMgr_SelectableObject)& theSelectable,
                                                       const TopoDS_Shape& theShape,
                                                       TopAbs_ShapeEnum theType,
                                                       double theDeflection,
                                                       double theDeviationAngle,
                                                       double theMaxParameter)
{
    // Taken from the requested type, before it is replaced by FACE below. The faces of a solid in
    // mode 0 thus carry the whole-shape priority 4, not 5.
    const int aPriority = StandardPriority (theShape, theType);
    TopAbs_ShapeEnum anEffective = theType;
    // TopAbs_ShapeEnum runs from COMPOUND down to VERTEX, so this test accepts compounds, solids,
    // shells and single faces. Wires, edges and vertices have no faces to map and stay with
    // TopAbs_SHAPE.
    if (theType == TopAbs_SHAPE && theShape.ShapeType() <= TopAbs_FACE) {
        anEffective = TopAbs_FACE;
    }

    auto aCompute = [&] (const TopoDS_Shape& theOwned, const Handle(SelectMgr_EntityOwner)& theOwner) {
        // The final Standard_False turns off automatic triangulation, so no mesh is generated
        // while picking entities are computed.
        StdSelect_BRepSelectionTool::ComputeSensitive (theOwned, theOwner, theSelection, theDeflection,
                                                       theDeviationAngle, 9, theMaxParameter, Standard_False);
    };

    TopTools_IndexedMapOfShape aSubShapes;
    // COMPOUND and SHAPE are not decomposed. The map stays empty for them, which leads to the
    // single-owner branch.
    if (anEffective != TopAbs_COMPOUND && anEffective != TopAbs_SHAPE) {
        TopExp::MapShapes (theShape, anEffective, aSubShapes);
    }
    // Also reached when the shape has no sub-shape of the requested type, for example mode 4 on a
    // lone edge: the shape as a whole then becomes pickable.
    if (aSubShapes.IsEmpty()) {
        aCompute (theShape, new StdSelect_BRepOwner (theShape, aPriority, Standard_False));
    } else {
        // False only when the single entry found is the shape itself, as for a lone face. A box
        // gives six faces, so its owners are marked as parts of a larger shape.
        const bool aFromDecomposition = !(aSubShapes.Extent() == 1 && aSubShapes.FindKey (1).IsEqual (theShape));
        for (int anIndex = 1; anIndex <= aSubShapes.Extent(); ++anIndex) {
            const TopoDS_Shape& aSub = aSubShapes.FindKey (anIndex);
            Handle(SelectMgr_EntityOwner) anOwner;
            if (aSub.ShapeType() == TopAbs_FACE) {
                // Keeps both the whole shape and the face, which lets ActivateMode choose later
                // between them.
                anOwner = new ModelPrs_MixedSelectBrepOwner (theShape, aSub, theSelectable, aPriority, aFromDecomposition);
            } else {
                anOwner = new StdSelect_BRepOwner (aSub, aPriority, aFromDecomposition);
            }
            aCompute (aSub, anOwner);
        }
    }

    // The owners made as StdSelect_BRepOwner were not given the selectable object, so it is set
    // here through the entities that refer to them.
    for (NCollection_Vector<Handle(SelectMgr_SensitiveEntity)>::Iterator anIt (theSelection->Entities()); anIt.More(); anIt.Next()) {
        const Handle(SelectMgr_EntityOwner)& anOwner = anIt.Value()->BaseSensitive()->OwnerId();
        if (!anOwner.IsNull()) {
            anOwner->SetSelectable (theSelectable);
        }
    }
    // Must follow the loops above, since it works on the entities the selection holds at this
    // moment.
    StdSelect_BRepSelectionTool::PreBuildBVH (theSelection);
}

// A null shape adds no entities. A Standard_Failure is logged and not passed on, so the caller
// returns normally and entities added before the failure stay in the selection.
void ModelPrs_BRepSelectionHelper::ComputeShapeSelection (const Handle(SelectMgr_Selection)& theSelection,
                                                          const Handle(SelectMgr_SelectableObject)& theSelectable,
                                                          const TopoDS_Shape& theShape,
                                                          int theMode,
                                                          const Handle(Prs3d_Drawer)& theDrawer,
                                                          const char* theClassName)
{
    if (!theShape.IsNull()) {
        const double aDeflection = StdPrs_ToolTriangulatedShape::GetDeflection (theShape, theDrawer);
        const double anAngle = theDrawer->DeviationAngle();
        try {
            // Lets system signals raised in the geometry code arrive as Standard_Failure
            // exceptions, where the platform build supports it, so that the handler below sees
            // them too.
            OCC_CATCH_SIGNALS
            LoadShapeSelection (theSelection, theSelectable, theShape, SelectionType (theMode), aDeflection, anAngle, 500.0);
        } catch (const Standard_Failure&) {
            MOVRI_LOG (0, "An exception was caught in " << theClassName << "::ComputeSelection");
        }
    }
    // Runs after a failure as well, so owners that were already added still get the drawer used
    // for highlighting.
    StdSelect::SetDrawerForBRepOwner (theSelection, theDrawer);
}

void ModelPrs_BRepSelectionHelper::ActivateSelectionMode (const SelectMgr_SelectableObject& theObject, int theMode)
{
    // Only whole-shape and face picking share owners that can be switched; other modes have
    // nothing to change here.
    if (theMode != 0 && theMode != 4) {
        return;
    }
    const Handle(SelectMgr_Selection)* aSelection = &theObject.Selection (0);
    // Selection 0 is preferred, with selection 4 as the fallback when 0 does not exist. With
    // neither present there are no owners to switch.
    if (aSelection->IsNull()) {
        aSelection = &theObject.Selection (4);
        if (aSelection->IsNull()) {
            return;
        }
    }
    const TopAbs_ShapeEnum aType = theMode == 0 ? TopAbs_SHAPE : TopAbs_FACE;
    for (NCollection_Vector<Handle(SelectMgr_SensitiveEntity)>::Iterator anIt ((*aSelection)->Entities()); anIt.More(); anIt.Next()) {
        const Handle(ModelPrs_MixedSelectBrepOwner) anOwner =
            Handle(ModelPrs_MixedSelectBrepOwner)::DownCast (anIt.Value()->BaseSensitive()->OwnerId());
        // The downcast yields null for plain StdSelect_BRepOwner entries, such as those of a lone
        // wire, and these are left as they are.
        if (!anOwner.IsNull()) {
            anOwner->ActivateMode (aType);
        }
    }
}

void ModelPrs_BRepSelectionHelper::AddEntities (const Handle(SelectMgr_Selection)& theSource,
                                                const Handle(SelectMgr_Selection)& theTarget)
{
    ModelPrs_OCCHelper::AppendSensitives (theSource, theTarget);
}

// Registers a ready-made mode 4 selection on the object, filled from the given one. If nothing was
// appended, the object gets no mode 4 selection from here.
void ModelPrs_BRepSelectionHelper::AddFaceSelection (SelectMgr_SelectableObject& theObject,
                                                     const Handle(SelectMgr_Selection)& theSelection)
{
    Handle(SelectMgr_Selection) aFaces = new SelectMgr_Selection (4);
    ModelPrs_OCCHelper::AppendSensitives (theSelection, aFaces);
    if (!aFaces->IsEmpty()) {
        // The statuses tell the selection manager that this selection still needs a partial update
        // and has yet to be added to the picking BVH.
        aFaces->UpdateStatus (SelectMgr_TOU_Partial);
        aFaces->UpdateBVHStatus (SelectMgr_TBU_Add);
        theObject.AddSelection (aFaces, 4);
    }
}

}
}
