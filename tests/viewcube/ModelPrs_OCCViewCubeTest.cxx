// The OCC view cube without drawing: picking against the camera rotation of
// the last frame, element states and the aspects that carry the style.

#include "ModelPrs_OCCViewCube.hxx"
#include "ModelPrs_OCCViewCubeSide.hxx"
#include "ModelPrs_OCCViewCubeTrihedron.hxx"

#include <movri/ModelPrs_ViewCubeStyle.hxx>
#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_Point2d.hxx>

#include <Graphic3d_Camera.hxx>
#include <V3d_View.hxx>

#include "ViewCubeDirections.hxx"

#include <gtest/gtest.h>

using namespace movri;
using namespace movri::internal;

namespace {

//! A cube laid out at (10, 390, 200, 200) whose last frame looked from the direction.
class OCCViewCube : public testing::Test
{
protected:
    void SetUp() override
    {
        myCube.CreateElements();
        myCube.SetCubeViewport ({ { 10, 390, 200, 200 } });
    }

    //! The orientation of a camera that looks at the origin from the direction.
    static OpenGl_Mat4 LookingFrom (const gp_Dir& theFrom)
    {
        Handle(Graphic3d_Camera) aCamera = new Graphic3d_Camera();
        aCamera->SetEyeAndCenter (gp_Pnt (theFrom.XYZ() * 10.), gp_Pnt (0., 0., 0.));
        aCamera->SetUp (std::abs (theFrom.Z()) > 0.99 ? gp_Dir (0., 1., 0.) : gp_Dir (0., 0., 1.));
        aCamera->OrthogonalizeUp();
        return aCamera->OrientationMatrixF();
    }

    bool pickCentre() { return myCube.Pick (ModelData_Point2d (110., 490.)); }

    ModelPrs_OCCViewCube myCube;
};

TEST_F (OCCViewCube, SidesAreKeptFacesFirstInPairsThenEdgesAndCorners)
{
    std::vector<int> anIds;
    for (const auto& aSide : myCube.SideElements()) {
        anIds.push_back (aSide->Side());
        EXPECT_EQ (aSide->myState, 0);
        EXPECT_FALSE (aSide->Array());
    }
    std::vector<int> anExpected { 0, 3, 1, 4, 2, 5 };
    for (int anId = 6; anId < 26; ++anId) {
        anExpected.push_back (anId);
    }
    EXPECT_EQ (anIds, anExpected);
    EXPECT_DOUBLE_EQ (myCube.Trihedron()->AxisLength(), 0.8 * 1.1);
    EXPECT_TRUE (myCube.Trihedron()->Origin().IsEqual (gp_XYZ (-0.44, -0.44, -0.44), 1e-15));
}

TEST_F (OCCViewCube, TheViewportCentreHitsTheElementFacingTheCamera)
{
    // The centre ray runs through the middle of the element that the camera
    // faces (a face's centre and a corner's tip are mesh vertices), and the
    // nearer of the elements it crosses wins.
    for (int anId = 0; anId < 26; ++anId) {
        myCube.SetOrientation (LookingFrom (gp_Dir (test::THE_CUBE_DIRECTIONS[anId][0], test::THE_CUBE_DIRECTIONS[anId][1], test::THE_CUBE_DIRECTIONS[anId][2])));
        EXPECT_TRUE (pickCentre()) << anId;
        EXPECT_EQ (myCube.CurrentElement(), anId);
    }
    // The identity looks down -Z: the top face, not the bottom face behind it.
    myCube.SetOrientation (OpenGl_Mat4());
    EXPECT_TRUE (pickCentre());
    EXPECT_EQ (myCube.CurrentElement(), ModelPrs_VCE_Zpos);
    // A point right of the centre within the face, and one near the right rim on the edge.
    EXPECT_TRUE (myCube.Pick (ModelData_Point2d (110. + 20., 490.)));
    EXPECT_EQ (myCube.CurrentElement(), ModelPrs_VCE_Zpos);
    EXPECT_TRUE (myCube.Pick (ModelData_Point2d (110. + 36., 490.)));
    EXPECT_EQ (myCube.CurrentElement(), ModelPrs_VCE_XposZpos);
}

TEST_F (OCCViewCube, StatesFollowTheCurrentElement)
{
    EXPECT_FALSE (myCube.SetState (1));
    ASSERT_TRUE (pickCentre());
    const auto aTop = myCube.SideElements()[4];
    ASSERT_EQ (aTop->Side(), ModelPrs_VCE_Zpos);
    EXPECT_TRUE (myCube.SetState (1));
    EXPECT_FALSE (myCube.SetState (1));
    EXPECT_EQ (aTop->myState, 1);
    // Picking the same element keeps its state; another one puts it back.
    EXPECT_TRUE (pickCentre());
    EXPECT_EQ (aTop->myState, 1);
    EXPECT_TRUE (myCube.Pick (ModelData_Point2d (110. + 36., 490.)));
    EXPECT_EQ (aTop->myState, 0);
    EXPECT_TRUE (myCube.SetState (2));
    // A miss in the viewport's corner leaves no current element.
    EXPECT_FALSE (myCube.Pick (ModelData_Point2d (12., 392.)));
    EXPECT_EQ (myCube.CurrentElement(), 0);
    EXPECT_FALSE (myCube.SetState (1));
    for (const auto& aSide : myCube.SideElements()) {
        EXPECT_EQ (aSide->myState, 0);
    }
}

TEST_F (OCCViewCube, StatesOutsideNormalHoveredPressedAreRefused)
{
    ASSERT_TRUE (pickCentre());
    for (int aState : { -1, 3, 100 }) {
        EXPECT_THROW (myCube.SetState (aState), Base_Exception) << aState;
    }
    EXPECT_EQ (myCube.SideElements()[4]->myState, 0);
}

TEST_F (OCCViewCube, ViewportsWithoutAreaAndPointsThatAreNotNumbersHitNothing)
{
    ASSERT_TRUE (pickCentre());
    for (const ModelPrs_ViewCube::Viewport& aViewport : { ModelPrs_ViewCube::Viewport { { 10, 390, 0, 200 } },
                                                          ModelPrs_ViewCube::Viewport { { 10, 390, 200, 0 } },
                                                          ModelPrs_ViewCube::Viewport { { -1, -1, -1, -1 } } }) {
        myCube.SetCubeViewport (aViewport);
        EXPECT_FALSE (pickCentre());
    }
    myCube.SetCubeViewport ({ { 10, 390, 200, 200 } });
    EXPECT_FALSE (myCube.Pick (ModelData_Point2d (std::nan (""), 490.)));
    EXPECT_FALSE (myCube.Pick (ModelData_Point2d (1e300, 490.)));
}

TEST (OCCViewCubeAspects, StyleColoursReachTheAspectsAsSRGBWithoutAlpha)
{
    ModelPrs_OCCViewCube aCube;
    const ModelPrs_OCCViewCubeAspects& anAspects = aCube.Aspects();
    const Quantity_ColorRGBA anAlphaBefore = anAspects.Normal.Aspect()->InteriorColorRGBA();
    aCube.SetStyle (ModelPrs_ViewCubeStyle());
    const Quantity_Color anExpected (240. / 255., 240. / 255., 240. / 255., Quantity_TOC_sRGB);
    EXPECT_TRUE (anAspects.Normal.Aspect()->InteriorColor().IsEqual (anExpected));
    EXPECT_FALSE (anAspects.Normal.Aspect()->InteriorColor().IsEqual (Quantity_Color (240. / 255., 240. / 255., 240. / 255., Quantity_TOC_RGB)));
    EXPECT_EQ (anAspects.Normal.Aspect()->InteriorColorRGBA().Alpha(), anAlphaBefore.Alpha());
    EXPECT_TRUE (anAspects.Hovered.Aspect()->InteriorColor().IsEqual (Quantity_Color (168. / 255., 200. / 255., 226. / 255., Quantity_TOC_sRGB)));
    EXPECT_TRUE (anAspects.TrihedronText.Aspect()->InteriorColor().IsEqual (Quantity_Color (17. / 255., 17. / 255., 17. / 255., Quantity_TOC_sRGB)));

    // Alpha and values outside 0..1 neither show nor throw.
    ModelPrs_ViewCubeStyle aStyle;
    aStyle.SetPressedColor (ModelData_Color (2.f, -1.f, 0.5f, 0.25f));
    aStyle.SetTextColor (ModelData_Color (0.2f, 0.3f, 0.4f, 0.9f));
    aCube.SetStyle (aStyle);
    EXPECT_TRUE (anAspects.Pressed.Aspect()->InteriorColor().IsEqual (Quantity_Color (1., 0., 0.5, Quantity_TOC_sRGB)));
    EXPECT_TRUE (anAspects.Text.Aspect()->InteriorColor().IsEqual (Quantity_Color (0.2f, 0.3f, 0.4f, Quantity_TOC_sRGB)));
    EXPECT_EQ (anAspects.Text.Aspect()->InteriorColorRGBA().Alpha(), anAlphaBefore.Alpha());
}

TEST (OCCViewCubeAspects, ElementsAreLitWhiteAndLabelsUseTheStandardFont)
{
    ModelPrs_OCCViewCube aCube;
    aCube.SetStyle (ModelPrs_ViewCubeStyle());
    const ModelPrs_OCCViewCubeAspects& anAspects = aCube.Aspects();
    for (const OpenGl_Aspects* anElement : { &anAspects.Normal, &anAspects.Hovered, &anAspects.Pressed }) {
        const Graphic3d_MaterialAspect& aMaterial = anElement->Aspect()->FrontMaterial();
        EXPECT_TRUE (aMaterial.AmbientColor().IsEqual (Quantity_Color (Quantity_NOC_WHITE)));
        EXPECT_TRUE (aMaterial.DiffuseColor().IsEqual (Quantity_Color (Quantity_NOC_WHITE)));
        EXPECT_TRUE (aMaterial.SpecularColor().IsEqual (Quantity_Color (Quantity_NOC_BLACK)));
        EXPECT_TRUE (aMaterial.EmissiveColor().IsEqual (Quantity_Color (Quantity_NOC_BLACK)));
        EXPECT_EQ (anElement->Aspect()->ShadingModel(), Graphic3d_TOSM_VERTEX);
    }
    EXPECT_EQ (anAspects.Text.Aspect()->TextFontAspect(), Font_FA_Bold);
    EXPECT_EQ (anAspects.TrihedronText.Aspect()->TextFontAspect(), Font_FA_Regular);
    for (const OpenGl_Aspects* aText : { &anAspects.Text, &anAspects.TrihedronText }) {
        EXPECT_STREQ (aText->Aspect()->TextFont()->ToCString(), "ModelPrs_StandardFont");
        EXPECT_NE (aText->Aspect()->ShadingModel(), Graphic3d_TOSM_VERTEX);
    }
}

}
