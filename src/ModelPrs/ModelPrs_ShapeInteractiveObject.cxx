/*
 * Displays one shape of a B-Rep representation as an interactive object of its own. Compute looks
 * the appearance up in the full representation but draws the single shape, and the object offers
 * no selection primitives.
 */
#include <movri/ModelPrs_ShapeInteractiveObject.hxx>

#include <movri/ModelPrs_BRepRepresentationHelper.hxx>

#include <Prs3d_Presentation.hxx>

IMPLEMENT_STANDARD_RTTIEXT (movri::internal::ModelPrs_ShapeInteractiveObject, AIS_InteractiveObject)

namespace movri {
namespace internal {

ModelPrs_ShapeInteractiveObject::ModelPrs_ShapeInteractiveObject (const ModelData_BRepRepresentation& theRepresentation,
                                                                  const ModelData_Shape&              theShape)
    : myRepresentation (theRepresentation), myShape (theShape)
{}

void ModelPrs_ShapeInteractiveObject::Compute (const Handle(PrsMgr_PresentationManager)&,
                                               const Handle(Prs3d_Presentation)& thePrs,
                                               const Standard_Integer            theMode)
{
    // Clearing comes first, so a null shape or a mode outside 0 to 2 leaves an empty presentation
    // and not the previous drawing.
    thePrs->Clear();
    if (myShape.IsNull() || theMode < 0 || theMode > 2) {
        return;
    }
    const ModelData_Appearance anAppearance = myRepresentation.IsNull() ? ModelData_Appearance()
                                                                        : myRepresentation.Appearance (myShape);
    // Wrapping the shape alone limits the drawing to it, while the appearance above still comes
    // from the whole representation, or is a default one if that is null.
    const ModelData_BRepRepresentation aShapeOnly (myShape);
    ModelPrs_BRepRepresentationHelper::ComputeRepresentation (aShapeOnly, anAppearance, myDrawer, thePrs, theMode, true);
}

// Left empty on purpose of the override: no sensitive entities are added, so this object cannot be
// picked through its own selection.
void ModelPrs_ShapeInteractiveObject::ComputeSelection (const Handle(SelectMgr_Selection)&, const Standard_Integer)
{}

}
}
