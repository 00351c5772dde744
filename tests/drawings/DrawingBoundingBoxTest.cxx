// Sheet boxes of drawing elements and the 3D box of drawing geometries.

#include "DrawingGeometry2d.hxx"
#include "DrawingLabelTools.hxx"
#include "LabelTextBoxCache.hxx"
#include "labels/LabelTestTools.hxx"

#include <movri/ModelPrs_GeometryFactory.hxx>
#include <movri/ModelPrs_Helper.hxx>
#include <movri/core/ModelData_DrawingCurveSet.hxx>
#include <movri/core/ModelData_DrawingDatum.hxx>
#include <movri/core/ModelData_DrawingHatch.hxx>
#include <movri/core/ModelData_DrawingLeader.hxx>
#include <movri/core/ModelData_DrawingLinearDimension.hxx>
#include <movri/core/ModelData_DrawingPiecewiseContour.hxx>
#include <movri/core/ModelData_DrawingPointSet.hxx>
#include <movri/core/ModelData_Line2d.hxx>
#include <movri/core/ModelData_PMIGraphicalElement.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/ModelData_TrimmedCurve2d.hxx>

#include <gtest/gtest.h>

using namespace movri;
using namespace movri::internal;

namespace {

ModelData_Curve2d Segment (double theX0, double theY0, double theX1, double theY1)
{
    return MakeTrimmedLine2d (ModelData_Point2d (theX0, theY0), ModelData_Point2d (theX1, theY1));
}

// A failed ASSERT leaves only this helper, and the calling test goes on. A tolerance of 0 demands
// exactly equal corners.
void ExpectBox (const ModelData_Box2d& theBox, double theX0, double theY0, double theX1, double theY1, double theTolerance)
{
    ASSERT_FALSE (theBox.IsInfinite());
    EXPECT_NEAR (theBox.XMin(), theX0, theTolerance);
    EXPECT_NEAR (theBox.YMin(), theY0, theTolerance);
    EXPECT_NEAR (theBox.XMax(), theX1, theTolerance);
    EXPECT_NEAR (theBox.YMax(), theY1, theTolerance);
}

class DrawingBoundingBoxTest : public ::testing::Test
{
protected:
    // Measuring a text box needs the fonts, so they are registered once, before the first test of
    // the suite runs.
    static void SetUpTestSuite() { test::RegisterLabelFonts(); }
};

TEST_F (DrawingBoundingBoxTest, CurvesAreMeasuredWithTheirTolerance)
{
    ModelData_DrawingCurveSet aCurves (Base_PublicObject::initialized{});
    aCurves.AddCurve (Segment (0., 0., 10., 0.));
    const ModelData_Box2d aBox = ModelPrs_Helper::BndBox2d (aCurves);
    // The segment is flat, so the whole height of the box is the 1e-7 added on each side. The
    // tolerance of 1e-12 is far below that gap and would show its absence.
    ExpectBox (aBox, -1e-7, -1e-7, 10. + 1e-7, 1e-7, 1e-12);

    ModelData_DrawingPiecewiseContour aContour (Base_PublicObject::initialized{});
    aContour.AddCurve (Segment (0., 0., 4., 0.));
    aContour.AddCurve (Segment (4., 0., 4., 3.));
    ModelData_DrawingHatch aHatch (1, 0);
    aHatch.AddContour (aContour, 1);
    // The contour is left open; the box simply spans both segments, from (0, 0) to (4, 3). The
    // tolerance of 1e-6 absorbs the 1e-7 gap round curves.
    ExpectBox (ModelPrs_Helper::BndBox2d (aHatch), 0., 0., 4., 3., 1e-6);
}

TEST_F (DrawingBoundingBoxTest, DimensionsAreMeasuredByTheirPointsNotTheirTexts)
{
    ModelData_DrawingLinearDimension aDimension (ModelData_Point2d (0., 0.), ModelData_Point2d (10., 0.), ModelData_Point2d (5., 3.));
    // The text sits at (50, 50), far from the three points. If it counted, the box would reach to
    // 50 instead of ending at (10, 3).
    aDimension.SetText (ModelData_DrawingText (Base_UTF16String ("10"), ModelData_Point2d (50., 50.)));
    ExpectBox (ModelPrs_Helper::BndBox2d (aDimension), 0., 0., 10., 3., 0.);

    ModelData_DrawingPointSet aPoints (Base_PublicObject::initialized{});
    aPoints.AddPoint (ModelData_Point2d (-1., 2.));
    aPoints.AddPoint (ModelData_Point2d (3., -4.));
    ExpectBox (ModelPrs_Helper::BndBox2d (aPoints), -1., -4., 3., 2., 0.);

    ModelData_DrawingCurveSet aFrame (Base_PublicObject::initialized{});
    aFrame.AddCurve (Segment (0., 0., 2., 2.));
    ModelData_DrawingDatum aDatum (aFrame);
    aDatum.SetArrowheadLocation (ModelData_Point2d (1., -5.));
    // The frame alone covers (0, 0)-(2, 2); the arrowhead location (1, -5) pulls the lower edge
    // down to -5.
    ExpectBox (ModelPrs_Helper::BndBox2d (aDatum), 0., -5., 2., 2., 1e-6);
}

TEST_F (DrawingBoundingBoxTest, LeaderJoinsItsTextBoxAndItsBranches)
{
    const ModelData_DrawingText aText (Base_UTF16String ("NOTE"), ModelData_Point2d (40., 40.),
                                       ModelData_TextProperties (5.f, ModelData_TextProperties::BottomLeft));
    LabelTextBoxCache aCache;
    const std::shared_ptr<ModelPrs_LabelData> aLabel = MakeDrawingTextLabelData (aText, ModelData_Plane (0., 0., 1., 0.));
    // The text box is measured from the label held in the cache, so the label has to be set first.
    aCache.label = aLabel;
    const ModelData_Box2d aTextBox = CachedLabelTextBox (aCache);
    ASSERT_FALSE (aTextBox.IsInfinite());
    // The tolerance is 0: the helper must give the very box that the label cache measures, which
    // makes aTextBox a valid reference for the leader below.
    ExpectBox (ModelPrs_Helper::BndBox2d (aText), aTextBox.XMin(), aTextBox.YMin(), aTextBox.XMax(), aTextBox.YMax(), 0.);

    ModelData_DrawingLeader aLeader (aText);
    ModelData_DrawingCurveSet aBranch (Base_PublicObject::initialized{});
    aBranch.AddCurve (Segment (0., 0., 38., 38.));
    aLeader.AddBranch (aBranch);
    // The branch starts at (0, 0) and stops at 38, short of the text at (40, 40). The lower corner
    // therefore comes from the branch, with its 1e-7 gap, and the upper corner from the text.
    ExpectBox (ModelPrs_Helper::BndBox2d (aLeader), -1e-7, -1e-7, aTextBox.XMax(), aTextBox.YMax(), 1e-9);
}

TEST_F (DrawingBoundingBoxTest, EmptyElementsGiveTheEmptyBox)
{
    // An empty box reports itself as infinite, so callers must ask IsInfinite() before reading
    // corners, as ExpectBox does.
    EXPECT_TRUE (ModelPrs_Helper::BndBox2d (ModelData_DrawingElement()).IsInfinite());
    EXPECT_TRUE (ModelPrs_Helper::BndBox2d (ModelData_DrawingCurveSet (Base_PublicObject::initialized{})).IsInfinite());
    const ModelPrs_Geometry anEmpty = ModelPrs_GeometryFactory::Instance()->Create (
        ModelData_DrawingCurveSet (Base_PublicObject::initialized{}));
    EXPECT_TRUE (ModelPrs_Helper::BndBox (anEmpty, ModelData_Transformation()).IsInfinite());
    const ModelPrs_Geometry aPMI = ModelPrs_GeometryFactory::Instance()->Create (
        ModelData_PMIGraphicalElement (Base_PublicObject::initialized{}));
    EXPECT_TRUE (ModelPrs_Helper::BndBox (aPMI, ModelData_Transformation()).IsInfinite());
}

TEST_F (DrawingBoundingBoxTest, DrawingGeometryLiesAtZeroWhateverTheTransformation)
{
    ModelData_DrawingCurveSet aCurves (Base_PublicObject::initialized{});
    aCurves.AddCurve (Segment (1., 2., 5., 7.));
    const ModelPrs_Geometry aGeometry = ModelPrs_GeometryFactory::Instance()->Create (aCurves);
    gp_Trsf aShift;
    aShift.SetTranslation (gp_Vec (0., 0., 5.));
    // The shift by 5 along Z would move the box to Z = 5 if it were applied; both Z bounds must
    // stay exactly 0. X and Y are compared to 1e-6 because of the gap round curves.
    const ModelData_Box aBox = ModelPrs_Helper::BndBox (aGeometry, ModelData_Transformation (aShift));
    ASSERT_FALSE (aBox.IsInfinite());
    EXPECT_NEAR (aBox.XMin(), 1., 1e-6);
    EXPECT_NEAR (aBox.YMax(), 7., 1e-6);
    EXPECT_EQ (aBox.ZMin(), 0.);
    EXPECT_EQ (aBox.ZMax(), 0.);
}

}
