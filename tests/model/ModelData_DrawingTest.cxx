/*
 * Checks the elements of a drawing from the single kinds up to views and sheets. Visitor dispatch
 * is tried on one sample of each kind through the common base handle, and KindRecorder notes which
 * operation was reached. Further tests read back values, defaults and index limits. The last one
 * puts elements into views and views into a sheet, and follows appearances, which belong to an
 * element within a view, and layers, which are shared between handles.
 */
#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_DrawingAngularDimension.hxx>
#include <movri/core/ModelData_DrawingArcLengthDimension.hxx>
#include <movri/core/ModelData_DrawingContour.hxx>
#include <movri/core/ModelData_DrawingCurveSet.hxx>
#include <movri/core/ModelData_DrawingDatum.hxx>
#include <movri/core/ModelData_DrawingDiametricDimension.hxx>
#include <movri/core/ModelData_DrawingElementVoidVisitor.hxx>
#include <movri/core/ModelData_DrawingFeatureControlFrame.hxx>
#include <movri/core/ModelData_DrawingHatch.hxx>
#include <movri/core/ModelData_DrawingLayer.hxx>
#include <movri/core/ModelData_DrawingLeader.hxx>
#include <movri/core/ModelData_DrawingLinearDimension.hxx>
#include <movri/core/ModelData_DrawingPiecewiseContour.hxx>
#include <movri/core/ModelData_DrawingPointSet.hxx>
#include <movri/core/ModelData_DrawingRadialDimension.hxx>
#include <movri/core/ModelData_DrawingSheet.hxx>
#include <movri/core/ModelData_DrawingSurfaceFinish.hxx>
#include <movri/core/ModelData_DrawingTable.hxx>
#include <movri/core/ModelData_DrawingText.hxx>
#include <movri/core/ModelData_DrawingView.hxx>
#include <movri/core/ModelData_Line2d.hxx>
#include <movri/core/ModelData_TrimmedCurve2d.hxx>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace movri;

namespace {

//! Names the visit operation that an element reached.
class KindRecorder : public ModelData_DrawingElementVisitor
{
public:
    // One entry for each visit, so an element visited twice is noticed as well as one sent to the
    // wrong operation.
    std::vector<std::string> myKinds;

    // The argument is not used: which overload runs is all that matters. A new kind needs an
    // override here and a case in the dispatch test.
    void Visit (const ModelData_DrawingText&)                override { myKinds.push_back ("text"); }
    void Visit (const ModelData_DrawingTable&)               override { myKinds.push_back ("table"); }
    void Visit (const ModelData_DrawingSurfaceFinish&)       override { myKinds.push_back ("surface finish"); }
    void Visit (const ModelData_DrawingRadialDimension&)     override { myKinds.push_back ("radial"); }
    void Visit (const ModelData_DrawingPointSet&)            override { myKinds.push_back ("point set"); }
    void Visit (const ModelData_DrawingPiecewiseContour&)    override { myKinds.push_back ("piecewise contour"); }
    void Visit (const ModelData_DrawingLinearDimension&)     override { myKinds.push_back ("linear"); }
    void Visit (const ModelData_DrawingLeader&)              override { myKinds.push_back ("leader"); }
    void Visit (const ModelData_DrawingHatch&)               override { myKinds.push_back ("hatch"); }
    void Visit (const ModelData_DrawingFeatureControlFrame&) override { myKinds.push_back ("feature control frame"); }
    void Visit (const ModelData_DrawingDiametricDimension&)  override { myKinds.push_back ("diametric"); }
    void Visit (const ModelData_DrawingDatum&)               override { myKinds.push_back ("datum"); }
    void Visit (const ModelData_DrawingCurveSet&)            override { myKinds.push_back ("curve set"); }
    void Visit (const ModelData_DrawingContour&)             override { myKinds.push_back ("contour"); }
    void Visit (const ModelData_DrawingArcLengthDimension&)  override { myKinds.push_back ("arc length"); }
    void Visit (const ModelData_DrawingAngularDimension&)    override { myKinds.push_back ("angular"); }
};

// Builds a bounded piece of a line: the line runs through the start towards the end, and both
// points are turned into parameters on it to trim it. The two points must differ, otherwise there
// is no direction.
ModelData_Curve2d segment (double theX1, double theY1, double theX2, double theY2)
{
    const ModelData_Point2d aStart (theX1, theY1), anEnd (theX2, theY2);
    const ModelData_Line2d aLine (aStart, ModelData_Direction2d (theX2 - theX1, theY2 - theY1));
    return ModelData_TrimmedCurve2d (aLine, aLine.Parameter (aStart), aLine.Parameter (anEnd));
}

ModelData_DrawingCurveSet curveSet()
{
    // The tag creates a real, empty set. Without it the handle would be null and AddCurve would
    // throw.
    ModelData_DrawingCurveSet aSet (Base_PublicObject::initialized{});
    aSet.AddCurve (segment (0., 0., 10., 0.));
    return aSet;
}

}

TEST (ModelData_DrawingTest, AcceptReachesTheOperationOfEachKind)
{
    const ModelData_DrawingText aText (Base_UTF16String ("A"), ModelData_Point2d (1., 2.));
    // The samples are held as base-class handles, so Accept has to find the operation from the
    // object itself and not from the declared type. The sixteen names match the sixteen overrides
    // of KindRecorder.
    const std::vector<std::pair<ModelData_DrawingElement, std::string>> aCases = {
        { aText, "text" },
        { ModelData_DrawingTable (curveSet()), "table" },
        { ModelData_DrawingSurfaceFinish (curveSet()), "surface finish" },
        { ModelData_DrawingRadialDimension (ModelData_Point2d(), ModelData_Point2d (1., 0.), ModelData_Point2d (3., 0.)), "radial" },
        { ModelData_DrawingPointSet (Base_PublicObject::initialized{}), "point set" },
        { ModelData_DrawingPiecewiseContour (Base_PublicObject::initialized{}), "piecewise contour" },
        { ModelData_DrawingLinearDimension (ModelData_Point2d(), ModelData_Point2d (10., 0.), ModelData_Point2d (5., 3.)), "linear" },
        { ModelData_DrawingLeader (aText), "leader" },
        { ModelData_DrawingHatch (1, 0), "hatch" },
        { ModelData_DrawingFeatureControlFrame (ModelData_DrawingTable (curveSet())), "feature control frame" },
        { ModelData_DrawingDiametricDimension (ModelData_Point2d(), ModelData_Point2d (2., 0.), ModelData_Point2d (4., 0.)), "diametric" },
        { ModelData_DrawingDatum (curveSet()), "datum" },
        { curveSet(), "curve set" },
        { ModelData_DrawingContour (Base_PublicObject::initialized{}), "contour" },
        { ModelData_DrawingArcLengthDimension (ModelData_Point2d(), ModelData_Point2d (0., 5.), ModelData_Point2d (0., 4.)), "arc length" },
        { ModelData_DrawingAngularDimension (ModelData_Point2d(), ModelData_Point2d (1., 1.), ModelData_Point2d (2., 0.), ModelData_Point2d (0., 2.)), "angular" },
    };
    std::vector<ModelData_TypeId> aTypes;
    for (const auto& aCase : aCases) {
        // A new recorder for each case, so the expected list has exactly one entry.
        KindRecorder aRecorder;
        aCase.first.Accept (aRecorder);
        EXPECT_EQ (std::vector<std::string> { aCase.second }, aRecorder.myKinds) << aCase.second;
        ModelData_DrawingElementVoidVisitor aVoid;
        // No result is checked here; the case passes if the visit does not throw.
        aCase.first.Accept (aVoid);
        // Comparing each id with the earlier ones covers all pairs, so two kinds with the same id
        // cannot slip through.
        for (ModelData_TypeId aType : aTypes) {
            EXPECT_NE (aType, aCase.first.TypeId()) << aCase.second << " shares a type id";
        }
        aTypes.push_back (aCase.first.TypeId());
    }
    KindRecorder aRecorder;
    // A null element reaches no operation and does not throw.
    ModelData_DrawingElement().Accept (aRecorder);
    EXPECT_TRUE (aRecorder.myKinds.empty());
}

TEST (ModelData_DrawingTest, ValuesOfTextsHatchesAndDimensions)
{
    // Font size comes first and rotation last. Both are floats, so swapping them would still
    // compile; the different values 2.5 and 90 make the checks below notice it.
    const ModelData_TextProperties aProperties (2.5f, ModelData_TextProperties::JustificationType (6), 90.f);
    const ModelData_DrawingText aText (Base_UTF16String ("12.5"), ModelData_Point2d (1., 2.), aProperties);
    EXPECT_EQ ("12.5", aText.Text().ToUTF8());
    EXPECT_EQ (ModelData_Point2d (1., 2.), aText.TextOrigin());
    EXPECT_FLOAT_EQ (90.f, aText.TextProperties().Rotation());
    EXPECT_FLOAT_EQ (2.5f, aText.TextProperties().FontSize());

    ModelData_DrawingPiecewiseContour anOuter (Base_PublicObject::initialized{});
    anOuter.AddCurve (segment (0., 0., 1., 0.));
    anOuter.AddCurve (segment (1., 0., 0., 0.));
    // A null argument is dropped quietly, in contrast to adding to a null object, which throws.
    anOuter.AddCurve (ModelData_Curve2d());
    EXPECT_EQ (2u, anOuter.NumberOfCurves()) << "a null curve is ignored";
    ModelData_DrawingHatch aHatch (8, 2);
    // The second argument is the contour's type, kept by position. The types 1 and 0 are the
    // reverse of the indices, so mixing up type and index would fail.
    aHatch.AddContour (anOuter, 1);
    // A contour without curves is accepted and counted.
    aHatch.AddContour (ModelData_DrawingPiecewiseContour (Base_PublicObject::initialized{}), 0);
    EXPECT_EQ (8, aHatch.PatternType());
    EXPECT_EQ (2, aHatch.StyleType());
    ASSERT_EQ (2u, aHatch.NumberOfContours());
    EXPECT_EQ (1, aHatch.TypeOfContour (0));
    EXPECT_EQ (0, aHatch.TypeOfContour (1));
    // The hatch hands back the same contour object, not an equal copy.
    EXPECT_TRUE (aHatch.Contour (0).IsSame (anOuter));
    // Indices start at 0, so the count itself is the first one out of range.
    EXPECT_THROW (aHatch.Contour (2), Base_Exception);

    ModelData_DrawingLinearDimension aLinear (ModelData_Point2d (0., 0.), ModelData_Point2d (10., 0.), ModelData_Point2d (5., 3.));
    // The rotation is 2 when none has been set, and not 0, so code that needs 0 must set it.
    EXPECT_EQ (2, aLinear.Rotation());
    EXPECT_EQ (ModelData_Point2d (5., 3.), aLinear.DimensionLinePoint());
    // A dimension has no text of its own until SetText; the measured value does not produce one
    // here.
    EXPECT_TRUE (aLinear.Text().IsNull());
    aLinear.SetText (aText);
    aLinear.SetMeasurementValue (10.);
    aLinear.SetArrowheadPlacement (1);
    aLinear.SetRotation (0);
    // Reading through the base class shows that text, value and arrowhead placement belong to
    // dimensions in general, whatever the concrete kind.
    const ModelData_DrawingDimension& aDimension = aLinear;
    EXPECT_TRUE (aDimension.Text().IsSame (aText));
    EXPECT_DOUBLE_EQ (10., aDimension.MeasurementValue());
    EXPECT_EQ (1, aDimension.ArrowheadPlacement());
    EXPECT_TRUE (ModelData_DrawingDimension::CompareType (aLinear));
    EXPECT_FALSE (ModelData_DrawingDimension::CompareType (aText));

    ModelData_DrawingArcLengthDimension anArc (ModelData_Point2d(), ModelData_Point2d (0., 5.), ModelData_Point2d (0., 4.));
    anArc.SetHasPointer (true);
    anArc.SetExtensionLine (1);
    EXPECT_TRUE (anArc.HasPointer());
    EXPECT_EQ (1, anArc.ExtensionLine());
    // The third constructor point is the reference point. All the points have the same type, so
    // the compiler cannot catch a wrong order.
    EXPECT_EQ (ModelData_Point2d (0., 4.), anArc.ReferencePoint());

    ModelData_DrawingRadialDimension aRadial (ModelData_Point2d(), ModelData_Point2d (1., 0.), ModelData_Point2d (3., 0.));
    aRadial.SetStartsFromCenter (true);
    EXPECT_TRUE (aRadial.StartsFromCenter());
    // For a radial dimension the chord point is the second one, (1, 0), not the third, (3, 0).
    EXPECT_EQ (ModelData_Point2d (1., 0.), aRadial.ChordPoint());

    ModelData_DrawingLeader aLeader (aText);
    // Branches add up in a list, while the contents geometry is a single value. Setting it leaves
    // the supplementary geometry null.
    aLeader.AddBranch (curveSet());
    aLeader.SetContentsGeometry (curveSet());
    EXPECT_EQ (1u, aLeader.NumberOfBranches());
    EXPECT_FALSE (aLeader.ContentsGeometry().IsNull());
    EXPECT_TRUE (aLeader.SupplementaryGeometry().IsNull());

    ModelData_DrawingPointSet aPoints (Base_PublicObject::initialized{});
    aPoints.AddPoint (ModelData_Point2d (3., 4.));
    EXPECT_EQ (ModelData_Point2d (3., 4.), aPoints.Point (0));
    // With one point stored, index 1 is already out of range and throws instead of returning a
    // default point.
    EXPECT_THROW (aPoints.Point (1), Base_Exception);

    // Null handles read as defaults and refuse writes.
    EXPECT_TRUE (ModelData_DrawingText().Text().IsEmpty());
    EXPECT_EQ (0u, ModelData_DrawingCurveSet().NumberOfCurves());
    EXPECT_THROW (ModelData_DrawingCurveSet().AddCurve (segment (0., 0., 1., 1.)), Base_Exception);
}

TEST (ModelData_DrawingTest, SheetViewsAppearancesAndLayers)
{
    ModelData_DrawingSheet aSheet (Base_UTF16String ("Sheet 1"));
    // An iterator over a sheet without views is finished from the start, so HasNext must be asked
    // before the first Next.
    EXPECT_FALSE (ModelData_DrawingSheet::ViewIterator (aSheet).HasNext());

    const ModelData_Appearance aBlue (ModelData_Color (0.f, 0.f, 1.f));
    ModelData_DrawingLayer aHidden (Base_UTF16String ("hidden"), false);
    ModelData_DrawingCurveSet aCurves = curveSet();
    // The set keeps a handle to this layer, which the end of the test depends on.
    aCurves.SetLayer (aHidden);
    ModelData_DrawingText aText (Base_UTF16String ("T"), ModelData_Point2d());

    ModelData_DrawingView aFront (Base_UTF16String ("Front"));
    // An appearance may be given along with the element or left out; without it the element's
    // appearance in the view stays null.
    aFront.AddElement (aCurves, aBlue);
    aFront.AddElement (aText);
    // Null elements are ignored, which is why the view's visitor below meets just two.
    aFront.AddElement (ModelData_DrawingElement());
    ModelData_DrawingView aTop (Base_UTF16String ("Top"));
    aSheet.AddView (aFront);
    aSheet.AddView (aTop);
    // A null view is ignored in the same way and does not show up in the names below.
    aSheet.AddView (ModelData_DrawingView());

    std::vector<std::string> aViews;
    // The loop header has no step because Next both returns the view and moves on.
    for (ModelData_DrawingSheet::ViewIterator anIt (aSheet); anIt.HasNext();) {
        aViews.push_back (anIt.Next().Name().ToUTF8());
    }
    EXPECT_EQ ((std::vector<std::string> { "Front", "Top" }), aViews);

    KindRecorder aRecorder;
    // A view passes the visitor to its elements in the order in which they were added.
    aFront.Accept (aRecorder);
    EXPECT_EQ ((std::vector<std::string> { "curve set", "text" }), aRecorder.myKinds);

    EXPECT_TRUE (aFront.ElementAppearance (aCurves) == aBlue);
    EXPECT_TRUE (aFront.ElementAppearance (aText).IsNull());
    // An appearance belongs to the pair of view and element: the blue given in Front is unknown to
    // Top.
    EXPECT_TRUE (aTop.ElementAppearance (aCurves).IsNull());
    aFront.SetElementAppearance (aText, aBlue);
    // Top does not contain the text, so this call changes nothing. It does not throw either, and a
    // caller that must know has to read the appearance back.
    aTop.SetElementAppearance (aText, aBlue);
    EXPECT_TRUE (aFront.ElementAppearance (aText) == aBlue);
    EXPECT_TRUE (aTop.ElementAppearance (aText).IsNull()) << "elements outside the view get no appearance";

    EXPECT_FALSE (aCurves.Layer().IsVisible());
    EXPECT_TRUE (aText.Layer().IsNull());
    // A null layer reads as visible, so callers can ask for visibility without testing for a layer
    // first.
    EXPECT_TRUE (aText.Layer().IsVisible()) << "no layer hides nothing";
    // Changed through the first handle and seen through the curve set: both refer to one layer, so
    // switching it affects all elements on it.
    aHidden.SetVisible (true);
    EXPECT_TRUE (aCurves.Layer().IsVisible());
}
