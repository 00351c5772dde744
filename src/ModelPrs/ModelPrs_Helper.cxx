/*
 * Computes axis-aligned boxes for model and drawing geometry. BndBox sends a geometry through
 * GeometryBoundingBoxVisitor, which hands vertex sets, representations and bodies to
 * ModelAlgo_BoundingBox together with the caller's transformation. A drawing element takes another
 * path: BndBox2d runs DrawingBoundingBoxCalculator over it in sheet coordinates, and the resulting
 * corners are then put on the plane z = 0. Both visitors gather their result in a public box
 * member that the caller reads after Accept, so a new visitor is needed for each query.
 */
#include <movri/ModelPrs_Helper.hxx>

#include "DrawingGeometry2d.hxx"
#include "DrawingLabelTools.hxx"
#include "LabelTextBoxCache.hxx"

#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_GeometryVoidVisitor.hxx>

#include <movri/core/ModelAlgo_BoundingBox.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_PolyRepresentation.hxx>
#include <movri/core/ModelData_PolyVertexSet.hxx>
#include <movri/core/ModelData_DrawingAngularDimension.hxx>
#include <movri/core/ModelData_DrawingArcLengthDimension.hxx>
#include <movri/core/ModelData_DrawingContour.hxx>
#include <movri/core/ModelData_DrawingCurveSet.hxx>
#include <movri/core/ModelData_DrawingDatum.hxx>
#include <movri/core/ModelData_DrawingDiametricDimension.hxx>
#include <movri/core/ModelData_DrawingElementVisitor.hxx>
#include <movri/core/ModelData_DrawingFeatureControlFrame.hxx>
#include <movri/core/ModelData_DrawingHatch.hxx>
#include <movri/core/ModelData_DrawingLeader.hxx>
#include <movri/core/ModelData_DrawingLinearDimension.hxx>
#include <movri/core/ModelData_DrawingPiecewiseContour.hxx>
#include <movri/core/ModelData_DrawingPointSet.hxx>
#include <movri/core/ModelData_DrawingRadialDimension.hxx>
#include <movri/core/ModelData_DrawingSurfaceFinish.hxx>
#include <movri/core/ModelData_DrawingTable.hxx>
#include <movri/core/ModelData_DrawingText.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <BndLib_Add2dCurve.hxx>
#include <Bnd_Box2d.hxx>
#include <Geom2dAdaptor_Curve.hxx>

namespace movri {
namespace internal {

namespace {

//! Tolerance of the curve boxes.
constexpr double THE_CURVE_BOX_TOLERANCE = 1e-7;

//! The drawing plane z = 0.
ModelData_Plane DrawingPlane()
{
    return ModelData_Plane (0., 0., 1., 0.);
}

//! Accumulates the sheet box of the drawing elements it visits.
class DrawingBoundingBoxCalculator : public ModelData_DrawingElementVisitor
{
public:
    ~DrawingBoundingBoxCalculator() override = default;

    // Replaces the box instead of extending it, so whatever was gathered before is lost. A caller
    // that combines text with other parts has to visit the text first, as the leader overload
    // does.
    void Visit (const ModelData_DrawingText& theElement) override
    {
        // The cache lives for this call only; it is here because CachedLabelTextBox takes its
        // label through one, so the text is measured anew on each visit.
        LabelTextBoxCache aCache;
        const std::shared_ptr<ModelPrs_LabelData> aLabel = MakeDrawingTextLabelData (theElement, DrawingPlane());
        aCache.label = aLabel;
        box = CachedLabelTextBox (aCache);
    }
    void Visit (const ModelData_DrawingTable& theElement) override { VisitCurves (theElement.CellBorders()); }
    void Visit (const ModelData_DrawingSurfaceFinish& theElement) override { VisitCurves (theElement.SignGeometry()); }
    // Like the other dimension overloads, takes in just the points that define the dimension. Its
    // text and arrowheads are not measured, so they may reach outside the box.
    void Visit (const ModelData_DrawingRadialDimension& theElement) override
    {
        Add ({ theElement.CenterPoint(), theElement.ChordPoint(), theElement.DimensionEndPoint() });
    }
    void Visit (const ModelData_DrawingPointSet& theElement) override
    {
        for (std::size_t anIndex = 0; anIndex < theElement.NumberOfPoints(); ++anIndex) {
            box.Add (theElement.Point (anIndex));
        }
    }
    void Visit (const ModelData_DrawingPiecewiseContour& theElement) override { AddCurves (theElement); }
    void Visit (const ModelData_DrawingLinearDimension& theElement) override
    {
        Add ({ theElement.DimensionLinePoint(), theElement.FirstReferencePoint(), theElement.SecondReferencePoint() });
    }
    void Visit (const ModelData_DrawingLeader& theElement) override
    {
        // The text has to come before the branches, because its Visit assigns the box. With the
        // branches first, their extent would be overwritten by that of the text.
        if (!theElement.Text().IsNull()) {
            Visit (theElement.Text());
        }
        for (std::size_t anIndex = 0; anIndex < theElement.NumberOfBranches(); ++anIndex) {
            VisitCurves (theElement.Branch (anIndex));
        }
        VisitCurves (theElement.ContentsGeometry());
        VisitCurves (theElement.SupplementaryGeometry());
    }
    void Visit (const ModelData_DrawingHatch& theElement) override
    {
        // Only the boundary contours are measured; the hatch lines themselves are not looked at.
        for (std::size_t anIndex = 0; anIndex < theElement.NumberOfContours(); ++anIndex) {
            AddCurves (theElement.Contour (anIndex));
        }
    }
    void Visit (const ModelData_DrawingFeatureControlFrame& theElement) override
    {
        if (!theElement.Frame().IsNull()) {
            Visit (theElement.Frame());
        }
    }
    void Visit (const ModelData_DrawingDiametricDimension& theElement) override
    {
        Add ({ theElement.DimensionEndPoint(), theElement.FirstChordPoint(), theElement.SecondChordPoint() });
    }
    void Visit (const ModelData_DrawingDatum& theElement) override
    {
        // The frame may be null and then adds nothing, while the arrowhead location is added in
        // either case.
        VisitCurves (theElement.Frame());
        box.Add (theElement.ArrowheadLocation());
    }
    void Visit (const ModelData_DrawingCurveSet& theElement) override { AddCurves (theElement); }
    void Visit (const ModelData_DrawingContour& theElement) override { AddCurves (theElement); }
    void Visit (const ModelData_DrawingArcLengthDimension& theElement) override
    {
        Add ({ theElement.CenterPoint(), theElement.ReferencePoint(), theElement.DimensionArcPoint() });
    }
    void Visit (const ModelData_DrawingAngularDimension& theElement) override
    {
        Add ({ theElement.AnglePoint(), theElement.FirstReferencePoint(), theElement.SecondReferencePoint(),
               theElement.DimensionArcPoint() });
    }

    // Stays as default-constructed when the visited element contributes nothing. The 3D visitor
    // therefore tests IsInfinite before it reads the corners.
    ModelData_Box2d box;

private:
    void Add (std::initializer_list<ModelData_Point2d> thePoints)
    {
        for (const ModelData_Point2d& aPoint : thePoints) {
            box.Add (aPoint);
        }
    }
    // Null guard for the optional curve parts of tables, leaders, datums and surface finishes. A
    // part that is present goes on to the curve set overload and from there to AddCurves.
    void VisitCurves (const ModelData_DrawingCurveSet& theCurves)
    {
        if (!theCurves.IsNull()) {
            Visit (theCurves);
        }
    }
    // Common end of the path for curve sets, contours and piecewise contours: each curve is
    // converted to OCCT, boxed on its own and merged. A null element, or a curve whose conversion
    // gives a null handle, is skipped without an error.
    void AddCurves (const ModelData_DrawingCurveElement& theElement)
    {
        if (theElement.IsNull()) {
            return;
        }
        for (std::size_t anIndex = 0; anIndex < theElement.NumberOfCurves(); ++anIndex) {
            const Handle(Geom2d_Curve) aCurve = theElement.Curve (anIndex).ToOCC();
            if (!aCurve.IsNull()) {
                Bnd_Box2d aBox;
                // The tolerance widens the OCCT box on every side. A segment from (0, 0) to (2, 1)
                // gets a box from (-1e-7, -1e-7) to (2.0000001, 1.0000001), so even a horizontal
                // segment has some height.
                BndLib_Add2dCurve::Add (Geom2dAdaptor_Curve (aCurve), THE_CURVE_BOX_TOLERANCE, aBox);
                box.Add (ModelData_Box2d (aBox));
            }
        }
    }
};

//! Box of one geometry under a transformation; PMI elements and measurements
//! add nothing.
class GeometryBoundingBoxVisitor : public ModelPrs_GeometryVoidVisitor
{
public:
    explicit GeometryBoundingBoxVisitor (const ModelData_Transformation& theTransformation)
        : transformation (theTransformation) {}

    void Visit (const ModelData_DrawingElement& theElement) override
    {
        // Drawings lie in the sheet plane; their nodes are placed through instances.
        const ModelData_Box2d aBox = ModelPrs_Helper::BndBox2d (theElement);
        // The box is replaced here, and the transformation held by the visitor is not applied to
        // drawings.
        box = ModelData_Box();
        // An infinite box has no usable corners, so the default 3D box is left as the answer.
        if (!aBox.IsInfinite()) {
            const ModelData_Plane aPlane = DrawingPlane();
            // Two opposite corners are enough because the sheet box is aligned with the axes; the
            // 3D box has no thickness across the sheet.
            box.Add (PointOnPlane (aPlane, aBox.MinCorner()));
            box.Add (PointOnPlane (aPlane, aBox.MaxCorner()));
        }
    }
    void Visit (const ModelData_PolyRepresentation& theRepresentation) override
    {
        ModelAlgo_BoundingBox::Compute (theRepresentation, transformation, box);
    }
    void Visit (const ModelData_PolyVertexSet& theVertexSet) override
    {
        ModelAlgo_BoundingBox::Compute (theVertexSet, transformation, box);
    }
    void Visit (const ModelData_BRepRepresentation& theRepresentation) override
    {
        ModelAlgo_BoundingBox::Compute (theRepresentation, transformation, box);
    }
    // Measures this body alone; the representation it belongs to is passed in but not used.
    void Visit (const ModelData_Body& theBody, const ModelData_BRepRepresentation&) override
    {
        ModelAlgo_BoundingBox::Compute (theBody, transformation, box);
    }

    using ModelPrs_GeometryVoidVisitor::Visit;

    ModelData_Box                   box;
    // Held by reference, so the transformation given to the constructor must outlive the visitor.
    // BndBox meets this by keeping the visitor local to the call.
    const ModelData_Transformation& transformation;
};

}

// Geometry of a kind that the visitor does not override leaves the box default-constructed, and
// that box is returned.
ModelData_Box ModelPrs_Helper::BndBox (const ModelPrs_Geometry& theGeometry,
                                       const ModelData_Transformation& theTransformation)
{
    GeometryBoundingBoxVisitor aVisitor (theTransformation);
    theGeometry.Accept (aVisitor);
    return aVisitor.box;
}

ModelData_Box2d ModelPrs_Helper::BndBox2d (const ModelData_DrawingElement& theElement)
{
    // A null element gives the same default box as an element without any extent, so callers
    // cannot tell the two apart.
    if (theElement.IsNull()) {
        return ModelData_Box2d();
    }
    DrawingBoundingBoxCalculator aCalculator;
    theElement.Accept (aCalculator);
    return aCalculator.box;
}

}
}
