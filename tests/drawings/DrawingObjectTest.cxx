// The drawing object: polylines, points and textured hatch faces with their
// holes; the scene's builders and the appearance update for drawing elements.

#include "DrawingGeometry2d.hxx"
#include "DrawingTestTools.hxx"
#include "ModelPrs_OCCInteractiveObjectBuilder.hxx"
#include "brep/BRepTestFixture.hxx"
#include "labels/LabelTestTools.hxx"

#include <movri/ModelPrs_AppearanceHelper.hxx>
#include <movri/ModelPrs_GeometryFactory.hxx>
#include <movri/ModelPrs_OCCDrawingInteractiveObject.hxx>
#include <movri/ModelPrs_OCCLabelInteractiveObject.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_DrawingCurveSet.hxx>
#include <movri/core/ModelData_DrawingHatch.hxx>
#include <movri/core/ModelData_DrawingLeader.hxx>
#include <movri/core/ModelData_DrawingLinearDimension.hxx>
#include <movri/core/ModelData_DrawingPiecewiseContour.hxx>
#include <movri/core/ModelData_DrawingPointSet.hxx>
#include <movri/core/ModelData_DrawingText.hxx>
#include <movri/core/X3DShape_Appearance.hxx>
#include <movri/core/X3DShape_AppearanceHelper.hxx>

#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Graphic3d_ArrayOfPrimitives.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_TextureSet.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <SelectMgr_Selection.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace movri;
using namespace movri::internal;

namespace {

using movri::test::Rectangle;

//! Total area of the triangle arrays.
double TriangleArea (const ModelPrs_OCCHelper::PrimitiveArrayCache& theArrays, int& theTriangleArrays)
{
    double anArea = 0.;
    // Reset on every call, so a caller can reuse one counter for several objects.
    theTriangleArrays = 0;
    for (const Handle(Graphic3d_ArrayOfPrimitives)& anArray : theArrays.Arrays) {
        if (anArray->Type() != Graphic3d_TOPA_TRIANGLES) {
            continue;
        }
        ++theTriangleArrays;
        const Handle(Graphic3d_IndexBuffer)& anIndices = anArray->Indices();
        // Without an index buffer the vertices themselves are the corners in order; with one, the
        // corners are its elements, and vertices may be shared between triangles.
        const int aCount = anIndices.IsNull() ? anArray->VertexNumber() : anIndices->NbElements;
        // Three corners make a triangle; the bound leaves out an incomplete group at the end.
        for (int i = 0; i + 2 < aCount; i += 3) {
            gp_Pnt aPoints[3];
            for (int k = 0; k < 3; ++k) {
                // Vertice counts from 1, while i + k and the stored indices count from 0, hence
                // the + 1 in both branches. For the second triangle without indices, i = 3 and k =
                // 0 give vertex 4.
                const int anIndex = anIndices.IsNull() ? i + k + 1 : anIndices->Index (i + k) + 1;
                aPoints[k] = anArray->Vertice (anIndex);
            }
            // Half the length of the cross product is the triangle's area. It has no sign, so
            // triangles of opposite winding add up instead of cancelling, and faces lying over
            // each other are counted twice.
            anArea += 0.5 * gp_Vec (aPoints[0], aPoints[1]).Crossed (gp_Vec (aPoints[0], aPoints[2])).Magnitude();
        }
    }
    return anArea;
}

// Adds label fonts to the viewer fixture, because some of the tests build text and dimension
// labels next to the drawing objects.
class DrawingObjectTest : public brep_test::ViewerFixture
{
protected:
    static void SetUpTestSuite() { test::RegisterLabelFonts(); }

    Handle(Graphic3d_Structure) PresentationOf (const Handle(AIS_InteractiveObject)& theObject, int theMode)
    {
        // The last argument asks for the presentation to be created if the object has none in this
        // mode yet, so the object need not be displayed first.
        const Handle(PrsMgr_Presentation) aPrs = myContext->MainPrsMgr()->Presentation (theObject, theMode, Standard_True);
        // Fetching alone does not fill the presentation; the update computes it when it is out of
        // date, and afterwards it no longer counts as needing an update.
        myContext->MainPrsMgr()->Update (theObject, theMode);
        return Handle(Graphic3d_Structure) (aPrs.get());
    }
};

TEST_F (DrawingObjectTest, HatchTextureNames)
{
    // Style 1 appends "_mirrored" and style 2 "_double", but some pairs have a texture of their
    // own: 1 and 8 doubled and 7 mirrored all give "ansi37". Patterns outside the known ranges,
    // such as 12, -1 and 315, fall back to "ansi31" and still take the suffix. Pattern 0 has no
    // base name.
    const struct { int pattern, style; const char* name; } aCases[] = {
        { 1, 2, "ansi37" }, { 8, 2, "ansi37" }, { 7, 1, "ansi37" }, { 8, 1, "ansi38_mirrored" }, { 12, 0, "ansi31" },
        { -1, 0, "ansi31" }, { 315, 1, "ansi31_mirrored" }, { 0, 0, "" }, { 0, 2, "_double" }, { 3, 2, "ansi33_double" },
        { 300, 0, "metal" }, { 311, 0, "stressed_reinforced_concrete" }, { 314, 0, "sand" }, { 305, 1, "glass_mirrored" },
    };
    for (const auto& aCase : aCases) {
        EXPECT_EQ (ModelPrs_OCCDrawingInteractiveObject::HatchTextureName (aCase.pattern, aCase.style).ToUTF8(), aCase.name)
            << aCase.pattern << "/" << aCase.style;
    }
}

TEST_F (DrawingObjectTest, CurveSetOfThreeLinesGivesOnePolylineArray)
{
    ModelData_DrawingCurveSet aCurves (Base_PublicObject::initialized{});
    aCurves.AddCurve (MakeTrimmedLine2d (ModelData_Point2d (0., 0.), ModelData_Point2d (10., 0.)));
    aCurves.AddCurve (MakeTrimmedLine2d (ModelData_Point2d (0., 1.), ModelData_Point2d (10., 1.)));
    aCurves.AddCurve (MakeTrimmedLine2d (ModelData_Point2d (0., 2.), ModelData_Point2d (10., 2.)));
    Handle(ModelPrs_OCCDrawingInteractiveObject) anObject = new ModelPrs_OCCDrawingInteractiveObject (aCurves);
    // The data is built directly, without a viewer presentation. Arrays() must be read after this
    // call, which fills it.
    anObject->BuildDrawingPresentationData();
    ASSERT_EQ (anObject->Arrays().Arrays.size(), 1u);
    const Handle(Graphic3d_ArrayOfPrimitives)& anArray = anObject->Arrays().Arrays.front();
    EXPECT_EQ (anArray->Type(), Graphic3d_TOPA_POLYLINES);
    // One bound stands for one line when the array has no indices. An indexed array would count
    // differently, so it is turned into 0 here and fails the check.
    EXPECT_EQ (anArray->EdgeNumber() > 0 ? 0 : anArray->BoundNumber(), 3);

    ModelData_DrawingPointSet aPoints (Base_PublicObject::initialized{});
    aPoints.AddPoint (ModelData_Point2d (1., 2.));
    aPoints.AddPoint (ModelData_Point2d (3., 4.));
    Handle(ModelPrs_OCCDrawingInteractiveObject) aPointObject = new ModelPrs_OCCDrawingInteractiveObject (aPoints);
    aPointObject->BuildDrawingPresentationData();
    // Two points share one array in the same way, with one vertex each.
    ASSERT_EQ (aPointObject->Arrays().Arrays.size(), 1u);
    EXPECT_EQ (aPointObject->Arrays().Arrays.front()->Type(), Graphic3d_TOPA_POINTS);
    EXPECT_EQ (aPointObject->Arrays().Arrays.front()->VertexNumber(), 2);
}

TEST_F (DrawingObjectTest, HolesGoToTheFaceThatContainsThem)
{
    // An outline with a hole, an island in the hole with its own hole, and a
    // hole far from every outline.
    ModelData_DrawingHatch aHatch (1, 0);
    // Type 1 marks an outline; types 0 and 2 are both cut out as holes, as the second hatch below
    // shows.
    aHatch.AddContour (Rectangle (0., 0., 100., 50.), 1);
    aHatch.AddContour (Rectangle (10., 10., 90., 40.), 0);
    aHatch.AddContour (Rectangle (20., 15., 80., 35.), 1);
    // This hole lies inside both outlines. It has to go to the inner one, because the outer face
    // is already open there.
    aHatch.AddContour (Rectangle (40., 20., 60., 30.), 0);
    // No outline contains this one, so it must be left out without changing the area or adding a
    // face.
    aHatch.AddContour (Rectangle (500., 500., 510., 510.), 0);
    Handle(ModelPrs_OCCDrawingInteractiveObject) anObject = new ModelPrs_OCCDrawingInteractiveObject (aHatch);
    anObject->BuildDrawingPresentationData();
    int aTriangleArrays = 0;
    const double anArea = TriangleArea (anObject->Arrays(), aTriangleArrays);
    EXPECT_EQ (aTriangleArrays, 2) << "one meshed face per outline";
    // The rectangles measure 100 x 50, 80 x 30, 60 x 20 and 20 x 10. Outlines add and holes
    // subtract, which leaves 3600. Losing a hole or filling the far one would change the sum.
    EXPECT_NEAR (anArea, 5000. - 2400. + 1200. - 200., 1e-6);

    ModelData_DrawingHatch aSimple (1, 0);
    aSimple.AddContour (Rectangle (0., 0., 100., 50.), 1);
    aSimple.AddContour (Rectangle (40., 20., 60., 30.), 2);
    Handle(ModelPrs_OCCDrawingInteractiveObject) aSimpleObject = new ModelPrs_OCCDrawingInteractiveObject (aSimple);
    aSimpleObject->BuildDrawingPresentationData();
    // The call also sets the counter again, so the check that follows is about this object and not
    // the previous one.
    EXPECT_NEAR (TriangleArea (aSimpleObject->Arrays(), aTriangleArrays), 5000. - 200., 1e-6);
    EXPECT_EQ (aTriangleArrays, 1);
}

//! A contour of one curve.
ModelData_DrawingPiecewiseContour CurveContour (const Handle(Geom2d_Curve)& theCurve)
{
    // With a single curve in the contour, its index there is 0, which is the curve index the
    // expected warnings name.
    ModelData_DrawingPiecewiseContour aContour (Base_PublicObject::initialized{});
    aContour.AddCurve (ModelData_Curve2d (theCurve));
    return aContour;
}

//! The warnings logged, one text each.
std::vector<std::string> Warnings (const brep_test::LogCapture& theLog)
{
    std::vector<std::string> aTexts;
    for (const auto& aRecord : theLog.Records()) {
        // A record holds its level and its text; level 3 is the one taken as a warning here, and
        // records of other levels are ignored.
        if (aRecord.first == 3) {
            aTexts.push_back (aRecord.second);
        }
    }
    return aTexts;
}

TEST_F (DrawingObjectTest, HatchDrawsTheContoursThatCanBeDrawnAndLogsTheOneSkipped)
{
    // An offset of a trimmed arc cannot be laid on the plane; the others lie beyond every mesh.
    const Handle(Geom2d_Curve) anArc = new Geom2d_TrimmedCurve (new Geom2d_Circle (gp_Ax22d (gp_Pnt2d (50., 25.), gp_Dir2d (1., 0.)), 5.), 0., 3.);
    // The first and last poles coincide, so the Bezier curve is closed, and only its second pole
    // is far away. Being closed is therefore not enough for a contour to be drawn.
    TColgp_Array1OfPnt2d aPoles (1, 4);
    aPoles (1) = gp_Pnt2d (45., 20.);
    aPoles (2) = gp_Pnt2d (1e300, 25.);
    aPoles (3) = gp_Pnt2d (45., 30.);
    aPoles (4) = gp_Pnt2d (45., 20.);
    // Each reason is just the part of the message that differs from case to case; the common
    // beginning is checked separately. The first case fails inside OCCT, while the others are
    // turned down for their extent.
    const struct { const char* name; ModelData_DrawingPiecewiseContour contour; const char* reason; } aCases[] = {
        { "offset of an arc", CurveContour (new Geom2d_OffsetCurve (anArc, 1.)), "cannot be drawn: OCCT failed" },
        { "unbounded line", CurveContour (new Geom2d_Line (gp_Pnt2d (50., 25.), gp_Dir2d (1., 0.))), "it is unbounded" },
        { "circle of radius 1e300", CurveContour (new Geom2d_Circle (gp_Ax22d (gp_Pnt2d (50., 25.), gp_Dir2d (1., 0.)), 1e300)),
          "it reaches the coordinate 1e+300, beyond 1e+100" },
        { "circle centred at 1e300", CurveContour (new Geom2d_Circle (gp_Ax22d (gp_Pnt2d (1e300, 25.), gp_Dir2d (1., 0.)), 5.)),
          "it reaches the coordinate 1e+300, beyond 1e+100" },
        { "closed Bezier with a pole at 1e300", CurveContour (new Geom2d_BezierCurve (aPoles)),
          "it reaches the coordinate 1e+300, beyond 1e+100" },
    };
    for (const auto& aCase : aCases) {
        // The type changes what a bad contour could damage: as an outline it might add a face or
        // draw the next hole to itself, as a hole it might spoil the face that it would be cut
        // from.
        for (const int aType : { 1, 0 }) {
            SCOPED_TRACE (std::string (aCase.name) + (aType == 1 ? " as an outline" : " as a hole"));
            // An outline with a hole, and the bad contour in the middle.
            ModelData_DrawingHatch aHatch (1, 0);
            aHatch.AddContour (Rectangle (0., 0., 100., 50.), 1);
            aHatch.AddContour (aCase.contour, aType);
            // Coming after the bad contour, this hole shows that the work goes on: stopping at the
            // failure would leave an area of 5000 instead of 4400.
            aHatch.AddContour (Rectangle (10., 10., 30., 40.), 0);
            Handle(ModelPrs_OCCDrawingInteractiveObject) anObject = new ModelPrs_OCCDrawingInteractiveObject (aHatch);
            // Capturing starts right before the build and ends with the loop pass, so the warnings
            // counted belong to one case alone.
            const brep_test::LogCapture aLog;
            ASSERT_NO_THROW (anObject->BuildDrawingPresentationData());
            int aTriangleArrays = 0;
            EXPECT_NEAR (TriangleArea (anObject->Arrays(), aTriangleArrays), 5000. - 600., 1e-6);
            EXPECT_EQ (aTriangleArrays, 1);
            const std::vector<std::string> aWarnings = Warnings (aLog);
            // One bad contour gives one warning, not one per attempt. The assertion also guards
            // the access to the first element below.
            ASSERT_EQ (aWarnings.size(), 1u);
            // Searching backwards from position 0 can match only at the start of the text, so a
            // result of 0 means that the warning begins with these words. Index 1 is the contour's
            // place in the hatch, counted from 0.
            EXPECT_EQ (aWarnings[0].rfind ("Drawing hatch: the contour at index 1 is skipped: its curve at index 0 ", 0), 0u)
                << aWarnings[0];
            EXPECT_NE (aWarnings[0].find (aCase.reason), std::string::npos) << aWarnings[0];
            // Written out in full, 1e300 alone would take over 300 characters.
            EXPECT_LT (aWarnings[0].size(), 160u) << "numbers are written in short form";
        }
    }
}

TEST_F (DrawingObjectTest, CurveSetDrawsTheCurvesThatCanBeDrawnAndLogsTheOneSkipped)
{
    const Handle(Geom2d_Curve) anArc = new Geom2d_TrimmedCurve (new Geom2d_Circle (gp_Ax22d(), 5.), 0., 3.);
    ModelData_DrawingCurveSet aCurves (Base_PublicObject::initialized{});
    aCurves.AddCurve (MakeTrimmedLine2d (ModelData_Point2d (0., 0.), ModelData_Point2d (10., 0.)));
    // The curve that cannot be drawn stands between two good ones, so both the part before it and
    // the part after it are tested.
    aCurves.AddCurve (ModelData_Curve2d (new Geom2d_OffsetCurve (anArc, 1.)));
    aCurves.AddCurve (MakeTrimmedLine2d (ModelData_Point2d (0., 2.), ModelData_Point2d (10., 2.)));
    Handle(ModelPrs_OCCDrawingInteractiveObject) anObject = new ModelPrs_OCCDrawingInteractiveObject (aCurves);
    const brep_test::LogCapture aLog;
    ASSERT_NO_THROW (anObject->BuildDrawingPresentationData());
    ASSERT_EQ (anObject->Arrays().Arrays.size(), 1u);
    // The two remaining lines still share one array, and the skipped curve leaves no empty bound
    // behind.
    EXPECT_EQ (anObject->Arrays().Arrays.front()->BoundNumber(), 2);
    const std::vector<std::string> aWarnings = Warnings (aLog);
    ASSERT_EQ (aWarnings.size(), 1u);
    EXPECT_EQ (aWarnings[0].rfind ("Drawing curves: the curve at index 1 is skipped: ", 0), 0u) << aWarnings[0];
}

TEST_F (DrawingObjectTest, HatchTextureIsScaledToTheHatchBox)
{
    ModelData_DrawingHatch aHatch (1, 0);
    aHatch.AddContour (Rectangle (0., 0., 100., 50.), 1);
    Handle(ModelPrs_OCCDrawingInteractiveObject) anObject = new ModelPrs_OCCDrawingInteractiveObject (aHatch);
    anObject->BuildDrawingPresentationData();
    // The texture belongs to the object's own shading aspect and is set while the drawing data is
    // built, so it is read after that.
    const Handle(Graphic3d_TextureSet)& aTextures = anObject->Attributes()->ShadingAspect()->Aspect()->TextureSet();
    ASSERT_FALSE (aTextures.IsNull());
    ASSERT_EQ (aTextures->Size(), 1);
    const Graphic3d_Vec2 aScale = aTextures->First()->GetParams()->Scale();
    // Both directions get the same scale although the box is twice as wide as it is high.
    EXPECT_NEAR (aScale.x(), 0.2f, 1e-6f);
    EXPECT_NEAR (aScale.y(), 0.2f, 1e-6f);
    // Having a texture set is not enough: mapping must also be switched on for the texture to be
    // drawn.
    EXPECT_TRUE (anObject->Attributes()->ShadingAspect()->Aspect()->ToMapTexture());
    ASSERT_EQ (anObject->Arrays().Arrays.size(), 1u);
    EXPECT_TRUE (anObject->Arrays().Arrays.front()->HasVertexTexels()) << "the hatch face carries texture coordinates";

    // A plain filled hatch has no texture.
    ModelData_DrawingHatch aSolid (0, 0);
    aSolid.AddContour (Rectangle (0., 0., 10., 10.), 1);
    Handle(ModelPrs_OCCDrawingInteractiveObject) aSolidObject = new ModelPrs_OCCDrawingInteractiveObject (aSolid);
    aSolidObject->BuildDrawingPresentationData();
    // Pattern 0 leaves the aspect without a texture, yet the face is still meshed and filled.
    EXPECT_TRUE (aSolidObject->Attributes()->ShadingAspect()->Aspect()->TextureSet().IsNull());
    EXPECT_EQ (aSolidObject->Arrays().Arrays.size(), 1u);
}

TEST_F (DrawingObjectTest, ModesGiveTheSamePresentationAndTextsNone)
{
    ModelData_DrawingHatch aHatch (2, 0);
    aHatch.AddContour (Rectangle (0., 0., 10., 10.), 1);
    Handle(ModelPrs_OCCDrawingInteractiveObject) anObject = new ModelPrs_OCCDrawingInteractiveObject (aHatch);
    for (int aMode = 0; aMode <= 2; ++aMode) {
        // A rectangle takes at least two triangles, so the 1 counts triangle arrays. Each mode has
        // its own presentation, and each must hold the same single face.
        EXPECT_EQ (brep_test::CountPrimitives (PresentationOf (anObject, aMode)).Triangles, 1) << aMode;
    }
    Handle(SelectMgr_Selection) aSelection = new SelectMgr_Selection (0), anOther = new SelectMgr_Selection (4);
    // The selection is computed directly, without a selection manager. Modes 0 and 4 both give one
    // entity, so the hatch is picked as a whole in either.
    anObject->ComputeSelection (aSelection, 0);
    anObject->ComputeSelection (anOther, 4);
    EXPECT_EQ (aSelection->Entities().Size(), 1);
    EXPECT_EQ (anOther->Entities().Size(), 1);

    Handle(ModelPrs_OCCDrawingInteractiveObject) aText =
        new ModelPrs_OCCDrawingInteractiveObject (ModelData_DrawingText (Base_UTF16String ("A"), ModelData_Point2d()));
    // Texts are shown by label objects instead, so the drawing object stays empty for them. A null
    // element likewise gives an empty presentation and no failure.
    EXPECT_EQ (brep_test::CountPrimitives (PresentationOf (aText, 0)).Groups, 0);
    Handle(ModelPrs_OCCDrawingInteractiveObject) aNull = new ModelPrs_OCCDrawingInteractiveObject (ModelData_DrawingElement());
    EXPECT_EQ (brep_test::CountPrimitives (PresentationOf (aNull, 0)).Groups, 0);
}

TEST_F (DrawingObjectTest, BuildersChooseLabelsForTextsAndDimensionsAndDrawingObjectsElse)
{
    ModelData_DrawingLinearDimension aDimension (ModelData_Point2d (0., 0.), ModelData_Point2d (10., 0.), ModelData_Point2d (5., 5.));
    // The dimension's text is empty on purpose: its label set still has something to show and an
    // object is made, whereas a bare text that is empty gives none further below.
    aDimension.SetText (ModelData_DrawingText (Base_UTF16String (""), ModelData_Point2d (5., 6.)));
    ModelData_DrawingHatch aHatch (1, 0);
    aHatch.AddContour (Rectangle (0., 0., 10., 10.), 1);
    const ModelData_Appearance anAppearance (ModelData_Color (1.f, 0.f, 0.f, 1.f));

    const Handle(AIS_InteractiveObject) aLabel = ModelPrs_OCCInteractiveObjectBuilder::Build (
        ModelPrs_GeometryFactory::Instance()->Create (aDimension), anAppearance);
    ASSERT_FALSE (aLabel.IsNull());
    EXPECT_TRUE (aLabel->IsKind (STANDARD_TYPE (ModelPrs_OCCLabelInteractiveObject)));

    const Handle(AIS_InteractiveObject) aText = ModelPrs_OCCInteractiveObjectBuilder::Build (
        ModelPrs_GeometryFactory::Instance()->Create (ModelData_DrawingText (Base_UTF16String ("Note"), ModelData_Point2d())),
        anAppearance);
    ASSERT_FALSE (aText.IsNull());
    EXPECT_TRUE (aText->IsKind (STANDARD_TYPE (ModelPrs_OCCLabelInteractiveObject)));

    // A text of nothing is an empty label set: no object.
    EXPECT_TRUE (ModelPrs_OCCInteractiveObjectBuilder::Build (
                     ModelPrs_GeometryFactory::Instance()->Create (ModelData_DrawingText (Base_UTF16String (""), ModelData_Point2d (1., 1.))),
                     anAppearance)
                     .IsNull());

    const Handle(AIS_InteractiveObject) aDrawing = ModelPrs_OCCInteractiveObjectBuilder::Build (
        ModelPrs_GeometryFactory::Instance()->Create (aHatch), anAppearance);
    const Handle(ModelPrs_OCCDrawingInteractiveObject) aHatchObject = Handle(ModelPrs_OCCDrawingInteractiveObject)::DownCast (aDrawing);
    // The downcast gives null both for a missing object and for one of another class, so this one
    // check covers both.
    ASSERT_FALSE (aHatchObject.IsNull());
    EXPECT_TRUE (aHatchObject->Appearance().IsSame (anAppearance));
    // The test has not asked for the drawing data itself, so a texture that is already on shows
    // that the builder prepared it.
    EXPECT_TRUE (aHatchObject->Attributes()->ShadingAspect()->Aspect()->ToMapTexture());

    // The appearance update replaces the drawing object's appearance and marks it.
    PresentationOf (aHatchObject, 0);
    const ModelData_Appearance aBlue (ModelData_Color (0.f, 0.f, 1.f, 1.f));
    ModelPrs_AppearanceHelper::UpdateAppearance (aDrawing, aBlue, -1, true);
    // The update went through aDrawing, which is the same object as aHatchObject, so the change is
    // visible here.
    EXPECT_TRUE (aHatchObject->Appearance().IsSame (aBlue));
    EXPECT_TRUE (myContext->MainPrsMgr()->Presentation (aHatchObject, 0)->MustBeUpdated());
    // And so does the update with an X3D appearance.
    ModelPrs_AppearanceHelper::UpdateAppearance (aDrawing, X3DShape_AppearanceHelper::Convert (anAppearance, false), -1, true);
    ASSERT_FALSE (aHatchObject->Appearance().IsNull());
    // The appearance passed in was converted from the red one and is a different object, so it
    // cannot be compared with the original. What can be checked is that blue is gone and that a
    // generic colour came through the conversion.
    EXPECT_FALSE (aHatchObject->Appearance().IsSame (aBlue));
    EXPECT_FALSE (aHatchObject->Appearance().GenericColor().IsNull());
}

}
