/*
 * Builds a one-view drawing sheet and turns it into scene nodes. All elements share one 2D
 * coordinate system with the plate's lower left corner at the origin. Each element is filled
 * first, then added to the view with one of three appearances, and the finished view goes into the
 * sheet. Dimension values and text positions are written out beside the geometry, not computed
 * from it, so a change to the plate must be repeated in them.
 */
#include "DemoDrawing.hxx"

#include <movri/ModelPrs_SceneNodeFactory.hxx>

#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Circle2d.hxx>
#include <movri/core/ModelData_DrawingAngularDimension.hxx>
#include <movri/core/ModelData_DrawingCurveSet.hxx>
#include <movri/core/ModelData_DrawingHatch.hxx>
#include <movri/core/ModelData_DrawingLinearDimension.hxx>
#include <movri/core/ModelData_DrawingPiecewiseContour.hxx>
#include <movri/core/ModelData_DrawingRadialDimension.hxx>
#include <movri/core/ModelData_DrawingText.hxx>
#include <movri/core/ModelData_DrawingView.hxx>
#include <movri/core/ModelData_Line2d.hxx>
#include <movri/core/ModelData_TrimmedCurve2d.hxx>

#include <cmath>

using namespace movri;

namespace {

constexpr double THE_PI = 3.141592653589793;
//! Font size of the dimension texts and of the title.
constexpr float THE_TEXT_SIZE = 5.f;

// Trims an unbounded line to the stretch between the two points. The end parameters are asked of
// the line itself, so they fit however it scales its direction. The points must differ, since
// equal ones give no direction.
ModelData_Curve2d Segment (double theX0, double theY0, double theX1, double theY1)
{
    const ModelData_Point2d aStart (theX0, theY0), anEnd (theX1, theY1);
    const ModelData_Line2d aLine (aStart, ModelData_Direction2d (theX1 - theX0, theY1 - theY0));
    return ModelData_TrimmedCurve2d (aLine, aLine.Parameter (aStart), aLine.Parameter (anEnd));
}

// The sides run head to tail and end at the starting corner, so they form a closed loop. Taking
// the base class lets hatch contours and plain curve sets share this helper.
void AddRectangle (ModelData_DrawingCurveElement& theElement, double theX0, double theY0, double theX1, double theY1)
{
    theElement.AddCurve (Segment (theX0, theY0, theX1, theY0));
    theElement.AddCurve (Segment (theX1, theY0, theX1, theY1));
    theElement.AddCurve (Segment (theX1, theY1, theX0, theY1));
    theElement.AddCurve (Segment (theX0, theY1, theX0, theY0));
}

// The given point is the middle of the text's lower edge: the length's text at (60, 76) is centred
// over the plate and starts 1 above the dimension line's point at y = 75.
ModelData_DrawingText DimensionText (double theX, double theY)
{
    return ModelData_DrawingText (Base_UTF16String (""), ModelData_Point2d (theX, theY),
                                  ModelData_TextProperties (THE_TEXT_SIZE, ModelData_TextProperties::BottomCenter));
}

}

ModelData_DrawingSheet MakeDemoDrawing()
{
    const ModelData_Appearance anOutline (ModelData_Color (0.1f, 0.1f, 0.1f, 1.f));
    const ModelData_Appearance aSection (ModelData_Color (0.55f, 0.7f, 0.9f, 1.f));
    const ModelData_Appearance aDimensions (ModelData_Color (0.75f, 0.1f, 0.1f, 1.f));

    ModelData_DrawingView aView (Base_UTF16String ("Front"));

    // The plate (0, 0)-(120, 60) with a bore of radius 15 at (40, 30), a
    // chamfered corner and the section of a rib beside it.
    ModelData_DrawingCurveSet aPlate (Base_PublicObject::initialized{});
    aPlate.AddCurve (Segment (0., 0., 120., 0.));
    aPlate.AddCurve (Segment (120., 0., 120., 45.));
    // The chamfer takes 15 off both edges, so it runs at 135 degrees; the angular dimension below
    // relies on that.
    aPlate.AddCurve (Segment (120., 45., 105., 60.));
    aPlate.AddCurve (Segment (105., 60., 0., 60.));
    aPlate.AddCurve (Segment (0., 60., 0., 0.));
    aPlate.AddCurve (ModelData_Circle2d (ModelData_Axis2Placement2d (ModelData_Point2d (40., 30.), ModelData_Direction2d()), 15.));
    aView.AddElement (aPlate, anOutline);

    ModelData_DrawingPiecewiseContour aRib (Base_PublicObject::initialized{});
    AddRectangle (aRib, 140., 0., 170., 60.);
    ModelData_DrawingPiecewiseContour aSlot (Base_PublicObject::initialized{});
    AddRectangle (aSlot, 150., 20., 160., 40.);
    ModelData_DrawingHatch aHatch (1, 0);
    // The enclosing rectangle is added with 1 and the slot inside it with 0.
    aHatch.AddContour (aRib, 1);
    aHatch.AddContour (aSlot, 0);
    aView.AddElement (aHatch, aSection);
    // The hatch is added in the section colour only, so the same two rectangles are added again as
    // curves in the outline colour. Their coordinates must match the contours above.
    ModelData_DrawingCurveSet aRibOutline (Base_PublicObject::initialized{});
    AddRectangle (aRibOutline, 140., 0., 170., 60.);
    AddRectangle (aRibOutline, 150., 20., 160., 40.);
    aView.AddElement (aRibOutline, anOutline);

    // The plate's length, above it.
    ModelData_DrawingLinearDimension aLength (ModelData_Point2d (0., 60.), ModelData_Point2d (120., 60.),
                                              ModelData_Point2d (60., 75.));
    aLength.SetRotation (0);
    // Measured to (120, 60), the corner the plate would have without its chamfer, so it is the
    // full length and not the 105 of the remaining top edge.
    aLength.SetMeasurementValue (120.);
    aLength.SetText (DimensionText (60., 76.));
    aView.AddElement (aLength, aDimensions);

    // The bore's radius, pointing up and to the right out of it.
    const double aBoreAngle = THE_PI / 4.;
    // The second point lies on the bore's circle at 45 degrees: 15 * cos and 15 * sin are both
    // about 10.6, giving (50.6, 40.6).
    ModelData_DrawingRadialDimension aRadius (ModelData_Point2d (40., 30.),
                                              ModelData_Point2d (40. + 15. * std::cos (aBoreAngle), 30. + 15. * std::sin (aBoreAngle)),
                                              ModelData_Point2d (70., 52.));
    aRadius.SetMeasurementValue (15.);
    aRadius.SetText (DimensionText (80., 53.));
    aRadius.SetArrowheadPlacement (1);
    aView.AddElement (aRadius, aDimensions);

    // The chamfer's angle at the corner (120, 45): the arc of radius 20 sweeps
    // left from the plate's edge below the corner to the chamfer, and the text
    // sits just outside the middle of that arc.
    const double anArcRadius = 20., aTextRadius = 28.;
    // Halfway between the chamfer's direction, 135 degrees, and the downward edge's, 270 degrees:
    // 202.5 degrees. The arc's point is then about (101.5, 37.3).
    const double aMiddle = (3. * THE_PI / 4. + 3. * THE_PI / 2.) / 2.;
    ModelData_DrawingAngularDimension anAngle (
        ModelData_Point2d (120., 45.),
        ModelData_Point2d (120. + anArcRadius * std::cos (aMiddle), 45. + anArcRadius * std::sin (aMiddle)),
        ModelData_Point2d (120., 30.), ModelData_Point2d (105., 60.));
    // In radians: 270 - 135 = 135 degrees.
    anAngle.SetMeasurementValue (3. * THE_PI / 4.);
    // The extra -4 and -3 move the anchor further from the arc, because the text spreads to both
    // sides of it and upwards. It ends up near (90.1, 31.3).
    anAngle.SetText (DimensionText (120. + aTextRadius * std::cos (aMiddle) - 4., 45. + aTextRadius * std::sin (aMiddle) - 3.));
    aView.AddElement (anAngle, aDimensions);

    // Anchored at its lower left, so the title starts flush with the plate's left edge, below the
    // plate.
    aView.AddElement (ModelData_DrawingText (Base_UTF16String ("PLATE WITH RIB  1:1"), ModelData_Point2d (0., -15.),
                                             ModelData_TextProperties (THE_TEXT_SIZE, ModelData_TextProperties::BottomLeft)),
                      anOutline);

    ModelData_DrawingSheet aSheet (Base_UTF16String ("Demo drawing"));
    aSheet.AddView (aView);
    return aSheet;
}

ModelPrs_SceneNode BuildDemoDrawingRoot()
{
    return ModelPrs_SceneNodeFactory().CreateGraph (MakeDemoDrawing());
}
