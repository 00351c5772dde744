/*
 * Computes 2D bounding boxes of drawing elements: hatches from their contour curves, texts from
 * the box measured with the font, and linear dimensions from their reference points, dimension
 * line and label. The dimension overload calls the text overload for its label, so both treat the
 * rotation and origin of a text alike. A null text or dimension gives a default box.
 */
#include <movri/VisAlgo_DrawingBoundingBox.hxx>

#include <movri/Font_FontProperties.hxx>
#include <movri/VisAlgo_TextUtils.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Curve2d.hxx>
#include <movri/core/ModelData_DrawingHatch.hxx>
#include <movri/core/ModelData_DrawingLinearDimension.hxx>
#include <movri/core/ModelData_DrawingText.hxx>
#include <movri/core/ModelData_Transformation2d.hxx>

#include <BndLib_Add2dCurve.hxx>
#include <Bnd_Box2d.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <gp_Dir2d.hxx>

#include <cmath>

namespace movri {
namespace internal {

namespace {

//! Tolerance of the curve boxes.
constexpr double CurveBoxTolerance = 1e-7;

//! Rotation types of a linear dimension's line.
enum LinearDimensionRotation : int
{
    // These values are matched against Rotation() in the dimension overload; a number outside them
    // takes the default branch there.
    LinearDimensionRotation_Horizontal = 0,
    LinearDimensionRotation_Vertical   = 1,
    LinearDimensionRotation_Parallel   = 2 //!< parallel to the line through the reference points
};

constexpr double Pi = 3.141592653589793;

//! theP turned by theAngle about theCentre.
ModelData_Point2d Turned (const ModelData_Point2d& theP, double theAngle, const ModelData_Point2d& theCentre)
{
    // A positive angle turns counterclockwise: (1, 0) turned by Pi / 2 about the origin gives (0,
    // 1).
    const double aCos = std::cos (theAngle), aSin = std::sin (theAngle);
    const double aDX = theP.X() - theCentre.X(), aDY = theP.Y() - theCentre.Y();
    return ModelData_Point2d (theCentre.X() + aDX * aCos - aDY * aSin, theCentre.Y() + aDX * aSin + aDY * aCos);
}

//! The ends of a dimension line parallel to r1 r2 through the level of p.
void AddParallelDimensionLine (ModelData_Point2d theR1, ModelData_Point2d theR2, const ModelData_Point2d& theP,
                               ModelData_Box2d& theBox)
{
    // After the swap r1 is never to the left of r2, so the direction from r1 to r2 does not depend
    // on the order in which the points were given, unless they share the same x.
    if (theR2.X() > theR1.X()) {
        std::swap (theR1, theR2);
    }
    theBox.Add (theR1);
    theBox.Add (theR2);
    const double aDist = theR1.Distance (theR2);
    // Written as a negation so that a NaN distance ends here too. gp_Dir2d below cannot be built
    // from a zero-length vector.
    if (!(aDist > 0.)) {
        // Coincident reference points give no direction: the line passes through p.
        theBox.Add (theP);
        return;
    }
    const gp_Dir2d aU (theR2.X() - theR1.X(), theR2.Y() - theR1.Y());
    const double anAngle = gp_Dir2d (1., 0.).Angle (aU);
    const double aDX = theP.X() - theR1.X(), aDY = theP.Y() - theR1.Y();
    // aU has unit length, so the cross product is the distance of p from the line r1 r2. With r1 =
    // (4, 0), r2 = (0, 0) and p = (1, 3), aU is (-1, 0) and the height is 3.
    const double aHeight = std::abs (aDX * aU.Y() - aDY * aU.X());
    double aSign = 1.;
    // When p coincides with r1 there is no direction to build, and the height is 0, so the sign
    // does not matter.
    if (aDX != 0. || aDY != 0.) {
        aSign = aU.Angle (gp_Dir2d (aDX, aDY)) < 0. ? -1. : 1.;
    }
    // The two ends are laid out as if the line ran along +X from r1, then turned into place. In
    // the example above the sign is -1 and the angle is half a turn, so (4, -3) and (8, -3) become
    // (4, 3) and (0, 3), level with p.
    theBox.Add (Turned (ModelData_Point2d (theR1.X(), theR1.Y() + aSign * aHeight), anAngle, theR1));
    theBox.Add (Turned (ModelData_Point2d (theR1.X() + aDist, theR1.Y() + aSign * aHeight), anAngle, theR1));
}

}

ModelData_Box2d VisAlgo_DrawingBoundingBox::Compute (const ModelData_DrawingHatch& theHatch)
{
    Bnd_Box2d aBox;
    for (std::size_t aContourIndex = 0; aContourIndex < theHatch.NumberOfContours(); ++aContourIndex) {
        const ModelData_DrawingPiecewiseContour aContour = theHatch.Contour (aContourIndex);
        for (std::size_t aCurveIndex = 0; aCurveIndex < aContour.NumberOfCurves(); ++aCurveIndex) {
            const Handle(Geom2d_Curve) aCurve = aContour.Curve (aCurveIndex).ToOCC();
            // Null curves are skipped; a hatch without usable curves leaves the box void.
            if (!aCurve.IsNull()) {
                BndLib_Add2dCurve::Add (Geom2dAdaptor_Curve (aCurve), CurveBoxTolerance, aBox);
            }
        }
    }
    return ModelData_Box2d (aBox);
}

ModelData_Box2d VisAlgo_DrawingBoundingBox::Compute (const ModelData_DrawingText& theText)
{
    if (theText.IsNull()) {
        return ModelData_Box2d();
    }
    const ModelData_TextProperties aProperties = theText.TextProperties();
    ModelData_Box2d aBox = VisAlgo_TextUtils::ComputeBox (
        theText.Text(), Font_FontProperties (static_cast<double> (aProperties.FontSize())), aProperties.Justification());
    // Degrees to radians: 90 becomes about 1.5708.
    const double anAngle = static_cast<double> (aProperties.Rotation()) / 180. * Pi;
    if (!std::isfinite (anAngle)) {
        throw Base_Exception ("VisAlgo_DrawingBoundingBox: the text rotation is not finite");
    }
    const ModelData_Point2d anOrigin = theText.TextOrigin();
    // The box was measured about the text's own origin, so the rotation comes first and the text
    // origin is the translation.
    aBox.Transform (ModelData_Transformation2d (std::cos (anAngle), -std::sin (anAngle),
                                                std::sin (anAngle), std::cos (anAngle),
                                                ModelData_Vector2d (anOrigin.X(), anOrigin.Y())));
    return aBox;
}

ModelData_Box2d VisAlgo_DrawingBoundingBox::Compute (const ModelData_DrawingLinearDimension& theDimension)
{
    ModelData_Box2d aBox;
    if (theDimension.IsNull()) {
        return aBox;
    }
    const ModelData_Point2d aR1 = theDimension.FirstReferencePoint();
    const ModelData_Point2d aR2 = theDimension.SecondReferencePoint();
    const ModelData_Point2d aP  = theDimension.DimensionLinePoint();
    switch (theDimension.Rotation()) {
        case LinearDimensionRotation_Horizontal:
        case LinearDimensionRotation_Vertical:
            // The box spans the three points: (0, 0), (4, 1) and (2, 5) give x from 0 to 4 and y
            // from 0 to 5.
            aBox.Add (aR1);
            aBox.Add (aR2);
            aBox.Add (aP);
            break;
        case LinearDimensionRotation_Parallel:
            AddParallelDimensionLine (aR1, aR2, aP, aBox);
            break;
        default:
            // The dimension line joins the reference points.
            aBox.Add (aR1);
            aBox.Add (aR2);
            break;
    }
    const ModelData_DrawingText aText = theDimension.Text();
    // The label can lie outside the lines, so its own box is joined to the result.
    if (!aText.IsNull()) {
        aBox.Add (Compute (aText));
    }
    return aBox;
}

}
}
