// The appearance update of built objects (ModelPrs_AppearanceHelper's
// UpdateAppearance, ApplyAppearance and ApplyX3DAppearance).

#include <movri/ModelPrs_AppearanceHelper.hxx>

#include <movri/ModelPrs_BRepRepresentationContent.hxx>
#include <movri/ModelPrs_OCCLabelInteractiveObject.hxx>
#include <movri/X3DAIS_Geometry.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/X3DGeometry3D_IndexedFaceSet.hxx>
#include <movri/core/X3DShape_AppearanceHelper.hxx>

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_MultipleConnectedInteractive.hxx>

namespace movri {
namespace internal {

namespace {

// An object with no geometry node counts as lit. With a node, only an indexed face set is lit and
// other node types give true. ApplyAppearance hands the answer to the appearance conversion.
bool IsUnlit (const Handle(X3DAIS_Geometry)& theObject)
{
    const Handle(X3DRendering_X3DGeometryNode)& aNode = theObject->GeometryNode();
    return !aNode.IsNull() && !aNode->IsKind (STANDARD_TYPE (X3DGeometry3D_IndexedFaceSet));
}

// A null appearance, or one without a generic colour, leaves the object's present colour alone; it
// does not put a default colour back.
void ApplyColor (const Handle(AIS_InteractiveObject)& theObject, const ModelData_Appearance& theAppearance)
{
    const ModelData_ColorObject aColor = theAppearance.IsNull() ? ModelData_ColorObject() : theAppearance.GenericColor();
    if (!aColor.IsNull()) {
        theObject->SetColor (ModelPrs_AppearanceHelper::Convert (aColor.Value()));
    }
}

// This overload and the next let one template serve both appearance types: overload resolution on
// the second argument picks the function, so the two must keep the same parameter order.
void Apply (const Handle(AIS_InteractiveObject)& theObject, const ModelData_Appearance& theAppearance, bool thePriority)
{
    ModelPrs_AppearanceHelper::ApplyAppearance (theObject, theAppearance, thePriority);
}

void Apply (const Handle(AIS_InteractiveObject)& theObject, const Handle(X3DShape_Appearance)& theAppearance, bool thePriority)
{
    ModelPrs_AppearanceHelper::ApplyX3DAppearance (theObject, theAppearance, thePriority);
}

}

// Finds the object that really carries the look before applying anything. A connected object
// passes the appearance on to the object it refers to, a multiple connection passes it to its
// children, and other objects take it directly. The unnamed int has no influence on the result.
template <typename AppearanceType>
void ModelPrs_AppearanceHelper::UpdateAppearance (const Handle(AIS_InteractiveObject)& theObject,
                                                  const AppearanceType& theAppearance,
                                                  int,
                                                  bool thePriorityOfSubshapes)
{
    if (theObject.IsNull()) {
        return;
    }
    if (const Handle(AIS_ConnectedInteractive) aConnected = Handle(AIS_ConnectedInteractive)::DownCast (theObject)) {
        // The shared object changes, so every instance of it follows.
        aConnected->SetToUpdate (-1);
        // An instance may have no connection yet. Then there is nothing to style, and it is only
        // marked for update.
        if (aConnected->HasConnection()) {
            Apply (aConnected->ConnectedTo(), theAppearance, thePriorityOfSubshapes);
        }
        return;
    }
    if (const Handle(AIS_MultipleConnectedInteractive) aMulti = Handle(AIS_MultipleConnectedInteractive)::DownCast (theObject)) {
        // Children can be connections or nested multiple connections themselves, so the loop
        // recurses instead of calling Apply. A child that is not an interactive object is passed
        // over.
        for (PrsMgr_ListOfPresentableObjectsIter anIter (aMulti->Children()); anIter.More(); anIter.Next()) {
            const Handle(AIS_InteractiveObject) aChild = Handle(AIS_InteractiveObject)::DownCast (anIter.Value());
            if (!aChild.IsNull()) {
                UpdateAppearance (aChild, theAppearance, -1, true);
            }
        }
        return;
    }
    Apply (theObject, theAppearance, thePriorityOfSubshapes);
}

// The template body lives in a source file, so other code can link only to the types instantiated
// here. A further appearance type needs its own Apply overload and its own instantiation.
template MOVRIVIEW_EXPORT void ModelPrs_AppearanceHelper::UpdateAppearance<ModelData_Appearance> (
    const Handle(AIS_InteractiveObject)&, const ModelData_Appearance&, int, bool);
template MOVRIVIEW_EXPORT void ModelPrs_AppearanceHelper::UpdateAppearance<Handle(X3DShape_Appearance)> (
    const Handle(AIS_InteractiveObject)&, const Handle(X3DShape_Appearance)&, int, bool);

// Tries the object kinds in turn and the first match takes the appearance. A null object is
// ignored. Connections are not followed here; UpdateAppearance does that before it calls this.
void ModelPrs_AppearanceHelper::ApplyAppearance (const Handle(AIS_InteractiveObject)& theObject,
                                                 const ModelData_Appearance& theAppearance,
                                                 bool thePriorityOfSubshapes)
{
    if (theObject.IsNull()) {
        return;
    }
    if (const Handle(X3DAIS_Geometry) aGeometry = Handle(X3DAIS_Geometry)::DownCast (theObject)) {
        // The conversion result depends on whether the geometry is lit, so the geometry node is
        // examined before the appearance is built.
        aGeometry->SetAppearance (X3DShape_AppearanceHelper::Convert (theAppearance, IsUnlit (aGeometry)));
    } else if (ModelPrs_BRepRepresentationContent* aBRep = ModelPrs_BRepRepresentationContent::Of (theObject)) {
        aBRep->SetPriorityOfSubshapesAppearance (thePriorityOfSubshapes);
        aBRep->SetAppearance (theAppearance);
    } else if (const Handle(ModelPrs_OCCLabelInteractiveObject) aLabel =
                   Handle(ModelPrs_OCCLabelInteractiveObject)::DownCast (theObject)) {
        aLabel->SetAppearance (theAppearance);
    } else {
        // Drawing objects take the appearance here once they exist; every
        // other object (dimensions and the like) takes its colour.
        ApplyColor (theObject, theAppearance);
    }
    // Minus one marks the presentations of all display modes as outdated. Nothing is drawn here;
    // the new look appears when the presentation is next recomputed.
    theObject->SetToUpdate (-1);
}

void ModelPrs_AppearanceHelper::ApplyX3DAppearance (const Handle(AIS_InteractiveObject)& theObject,
                                                    const Handle(X3DShape_Appearance)& theAppearance,
                                                    bool thePriorityOfSubshapes)
{
    if (theObject.IsNull()) {
        return;
    }
    if (const Handle(X3DAIS_Geometry) aGeometry = Handle(X3DAIS_Geometry)::DownCast (theObject)) {
        aGeometry->SetAppearance (theAppearance);
        theObject->SetToUpdate (-1);
        return;
    }
    // Converted only after the X3D branch has returned, because that branch stores the given
    // handle as it is, while the branches below work with a ModelData_Appearance.
    const ModelData_Appearance aConverted = X3DShape_AppearanceHelper::Convert (theAppearance);
    if (ModelPrs_BRepRepresentationContent* aBRep = ModelPrs_BRepRepresentationContent::Of (theObject)) {
        aBRep->SetPriorityOfSubshapesAppearance (thePriorityOfSubshapes);
        aBRep->SetAppearance (aConverted);
    } else if (const Handle(ModelPrs_OCCLabelInteractiveObject) aLabel =
                   Handle(ModelPrs_OCCLabelInteractiveObject)::DownCast (theObject)) {
        aLabel->SetAppearance (aConverted);
    } else {
        ApplyColor (theObject, aConverted);
    }
    theObject->SetToUpdate (-1);
}

}
}
