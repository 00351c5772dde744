/*
 * Turns the graphical elements of a PMI table into one poly representation. Triangulated and
 * outlined components go through the core PMI converter, while texts are meshed with a font and
 * placed on the element's plane. The table's first saved view selects the elements; without a view
 * they come from the PMI data. Each element gets its own visitor, which holds that element's plane
 * and appends to the shared representation.
 */
#include <movri/VisAlgo_PMITextConverter.hxx>

#include <movri/Font_FontProperties.hxx>
#include <movri/VisAlgo_TextUtils.hxx>

#include <movri/core/ModelData_Axis1Placement.hxx>
#include <movri/core/ModelData_Axis3Placement.hxx>
#include <movri/core/ModelData_PMIConverterImpl.hxx>
#include <movri/core/ModelData_PMIGraphicalElement.hxx>
#include <movri/core/ModelData_PMIGraphicalElementComponentVisitor.hxx>
#include <movri/core/ModelData_PMIOutlinedComponent.hxx>
#include <movri/core/ModelData_PMIPlane.hxx>
#include <movri/core/ModelData_PMITable.hxx>
#include <movri/core/ModelData_PMITextComponent.hxx>
#include <movri/core/ModelData_PMITriangulatedComponent.hxx>
#include <movri/core/ModelData_Plane.hxx>
#include <movri/core/ModelData_PolyLineSet.hxx>
#include <movri/core/ModelData_PolyVertexSetImpl.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <gp_Dir2d.hxx>

namespace movri {
namespace internal {

namespace {

//! Adds the polylines and texts of one graphical element's components.
class PMIToPolylinesConverterVisitor : public ModelData_PMIGraphicalElementComponentVisitor
{
public:
    PMIToPolylinesConverterVisitor (const ModelData_Plane& thePlane, ModelData_PolyRepresentation& theRepresentation)
        : myPlane (thePlane), myRepresentation (theRepresentation)
    {}

    void Visit (const ModelData_PMITriangulatedComponent& theComponent) override
    {
        if (!theComponent.IsNull()) {
            // Unlike outlines and texts, the triangles are converted without the element's plane.
            myRepresentation.Add (ModelData_PMIConverterImpl::Convert (theComponent.TriangleSet()));
        }
    }

    void Visit (const ModelData_PMITextComponent& theComponent) override
    {
        if (theComponent.IsNull()) {
            return;
        }
        // Just the size comes from the component; the other font properties keep what this
        // constructor gives them. The object is a named local because the converter takes it by
        // non-const reference.
        Font_FontProperties aProperties (static_cast<double> (theComponent.FontSize()));
        VisAlgo_PMITextConverter::ConvertPMITextComponentToPolyRep (theComponent, myPlane, myRepresentation, aProperties);
    }

    void Visit (const ModelData_PMIOutlinedComponent& theComponent) override
    {
        if (!theComponent.IsNull()) {
            // The default transformation adds no movement of its own: the plane alone positions
            // the outline.
            myRepresentation.Add (ModelData_PMIConverterImpl::Convert (theComponent.Outline(), myPlane,
                                                                      ModelData_Transformation()));
        }
    }

private:
    ModelData_Plane               myPlane;
    // A reference, so the representation must outlive the visitor.
    ModelData_PolyRepresentation& myRepresentation;
};

void ConvertGraphicalElement (const ModelData_PMIGraphicalElement& theElement,
                              ModelData_PolyRepresentation& theRepresentation)
{
    // An element without a plane lies on the XOY plane.
    PMIToPolylinesConverterVisitor aVisitor (theElement.Plane().Plane(), theRepresentation);
    theElement.Accept (aVisitor);
}

}

ModelData_PolyRepresentation VisAlgo_PMITextConverter::Convert (const ModelData_PMITable& theTable)
{
    ModelData_PolyRepresentation aRepresentation (Base_PublicObject::initialized{});
    if (theTable.IsNull()) {
        return aRepresentation;
    }
    ModelData_PMITable::SavedViewIterator aViews (theTable);
    // Just the first view is converted. The return below is unconditional, so a first view without
    // elements gives an empty result and does not fall through to the PMI data.
    if (aViews.HasNext()) {
        for (ModelData_PMISavedView::GraphicalElementIterator anIt (aViews.Next()); anIt.HasNext();) {
            ConvertGraphicalElement (anIt.Next(), aRepresentation);
        }
        return aRepresentation;
    }
    for (ModelData_PMITable::PMIDataIterator anIt (theTable); anIt.HasNext();) {
        const ModelData_PMIGraphicalElement anElement = anIt.Next().GraphicalElement();
        if (!anElement.IsNull()) {
            ConvertGraphicalElement (anElement, aRepresentation);
        }
    }
    return aRepresentation;
}

// Appends the meshed text and then the component's outline, if it has one. The two are
// independent: when no font is found the text list is empty, yet the outline is still added.
void VisAlgo_PMITextConverter::ConvertPMITextComponentToPolyRep (const ModelData_PMITextComponent& theComponent,
                                                                 const ModelData_Plane&            thePlane,
                                                                 ModelData_PolyRepresentation&     theRepresentation,
                                                                 Font_FontProperties&              theProperties)
{
    if (theComponent.IsNull()) {
        return;
    }
    // The text runs along its direction: turned by the angle from X to it.
    const ModelData_Direction2d aDirection = theComponent.TextDirection();
    // The angle is signed: direction (0, 1) gives Pi / 2 and (0, -1) gives -Pi / 2.
    const double anAngle = gp_Dir2d (1., 0.).Angle (gp_Dir2d (aDirection.X(), aDirection.Y()));
    const ModelData_Point2d anOrigin = theComponent.TextOrigin();
    ModelData_Transformation aLocal (ModelData_Axis1Placement::OZ(), anAngle);
    // The text turns about its own origin and is then shifted. With origin (5, 2) and direction
    // (0, 1), the text point (1, 0) turns to (0, 1) and lands at (5, 3) in the plane.
    aLocal.SetTranslationPart (ModelData_Vector (anOrigin.X(), anOrigin.Y(), 0.));
    ModelData_Transformation aPlacement (ModelData_Axis3Placement(), thePlane.Position());
    // The order matters: the local turn and shift apply first, in plane coordinates, and the move
    // onto the plane follows.
    aPlacement.Multiply (aLocal);

    // Bottom left alignment makes the component's text origin the lower left corner of the text
    // block.
    const ModelData_PolyShapeList aShapes = VisAlgo_TextUtils::ConvertTextToITS (
        theComponent.Text(), theProperties, ModelData_TextProperties::BottomLeft);
    for (const ModelData_PolyVertexSet& aSet : aShapes) {
        // Each face of the text is a separate set; giving all of them the same placement keeps the
        // letters in position relative to one another.
        aSet.VertexSetImpl()->SetTransformation (aPlacement);
    }
    theRepresentation.Add (aShapes);

    const ModelData_Shape anOutline = theComponent.Outline();
    if (!anOutline.IsNull()) {
        // The outline takes the plane but not the text's local turn and shift.
        theRepresentation.Add (ModelData_PMIConverterImpl::Convert (anOutline, thePlane, ModelData_Transformation()));
    }
}

}
}
