// Conversion of X3D appearances into OCCT aspects.

#include "PolyTestTools.hxx"

#include <movri/X3DAIS_Helper.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/X3DShape_Appearance.hxx>
#include <movri/core/X3DShape_FillProperties.hxx>
#include <movri/core/X3DShape_LineProperties.hxx>
#include <movri/core/X3DShape_Material.hxx>
#include <movri/core/X3DShape_TwoSidedMaterial.hxx>
#include <movri/core/X3DTexturing_ImageTexture.hxx>
#include <movri/core/X3DTexturing_PixelTexture.hxx>
#include <movri/core/X3DTexturing_TextureProperties.hxx>

#include <Graphic3d_HatchStyle.hxx>
#include <Graphic3d_Texture2Dmanual.hxx>
#include <Graphic3d_TextureParams.hxx>
#include <Image_PixMap.hxx>
#include <Image_SupportedFormats.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>

#include <gtest/gtest.h>

using namespace movri;
using namespace movri::internal;

namespace {

// Quantity_Color stores linear values and converts these sRGB ones on construction: 0.5 becomes
// about 0.214. Comparing through this function therefore also checks that the helper reads X3D
// colours as sRGB.
Quantity_Color SRGB (double theR, double theG, double theB)
{
    return Quantity_Color (theR, theG, theB, Quantity_TOC_sRGB);
}

// Fill and line aspects as Setup leaves them, taken from a drawer made for this one instance. A
// loop that builds a new Aspects for each case thus keeps the changes of one conversion out of the
// next.
struct Aspects
{
    Handle(Graphic3d_AspectFillArea3d) Fill;
    Handle(Graphic3d_AspectLine3d)     Line;
    Aspects()
    {
        Handle(Prs3d_Drawer) aDrawer = new Prs3d_Drawer();
        X3DAIS_Helper::Setup (aDrawer);
        Fill = aDrawer->ShadingAspect()->Aspect();
        Line = aDrawer->LineAspect()->Aspect();
    }
};

}

// Compares a drawer after Setup with literal values, and its fill materials with what Reset gives
// on a separate material.
TEST (X3DAppearance, SetupInstallsTheX3DDefaults)
{
    Handle(Prs3d_Drawer) aDrawer = new Prs3d_Drawer();
    X3DAIS_Helper::Setup (aDrawer);
    EXPECT_EQ (aDrawer->PointAspect()->Aspect()->Type(), Aspect_TOM_POINT);
    EXPECT_FLOAT_EQ (aDrawer->PointAspect()->Aspect()->Scale(), 2.0f);
    EXPECT_TRUE (aDrawer->PointAspect()->Aspect()->Color().IsEqual (Quantity_Color (Quantity_NOC_GRAY75)));
    EXPECT_EQ (aDrawer->LineAspect()->Aspect()->Type(), Aspect_TOL_SOLID);
    EXPECT_FLOAT_EQ (aDrawer->LineAspect()->Aspect()->Width(), 1.0f);
    const Handle(Graphic3d_AspectFillArea3d)& aFill = aDrawer->ShadingAspect()->Aspect();
    Graphic3d_MaterialAspect aDefault;
    X3DAIS_Helper::Reset (aDefault);
    EXPECT_TRUE (aFill->FrontMaterial().IsEqual (aDefault));
    EXPECT_TRUE (aFill->BackMaterial().IsEqual (aDefault));
    EXPECT_FALSE (aFill->Distinguish());
    EXPECT_TRUE (aFill->EdgeColor().IsEqual (Quantity_Color (Quantity_NOC_BLACK)));
    // Pins the reset material itself to sRGB 205/255, about 0.804. Without this the two material
    // comparisons above would hold for whatever Reset produced, as long as Setup agreed with it.
    EXPECT_TRUE (aDefault.DiffuseColor().IsEqual (SRGB (205.0 / 255, 205.0 / 255, 205.0 / 255)));
    EXPECT_EQ (aDefault.MaterialType(), Graphic3d_MATERIAL_PHYSIC);
}

// First converts a bare material, then a two-sided one through a whole appearance, since the back
// side shows up in the fill aspect's Distinguish flag and back material.
TEST (X3DAppearance, MaterialsOneAndTwoSided)
{
    X3DShape_Material aMaterial;
    aMaterial.SetAmbientIntensity (0.5f);
    aMaterial.SetDiffuseColor (ModelData_Color (0.8f, 0.4f, 0.2f));
    aMaterial.SetShininess (0.7f);
    aMaterial.SetTransparency (0.25f);
    Graphic3d_MaterialAspect anAspect;
    X3DAIS_Helper::Convert (aMaterial, anAspect);
    // Ambient is the intensity times the diffuse colour, multiplied on the sRGB values: 0.5 *
    // (0.8, 0.4, 0.2) = (0.4, 0.2, 0.1). Multiplying after the change to linear values would give
    // another colour.
    EXPECT_TRUE (anAspect.AmbientColor().IsEqual (SRGB (0.4, 0.2, 0.1)));
    EXPECT_TRUE (anAspect.DiffuseColor().IsEqual (SRGB (0.8, 0.4, 0.2)));
    EXPECT_FLOAT_EQ (anAspect.Shininess(), 0.7f);
    EXPECT_FLOAT_EQ (anAspect.Transparency(), 0.25f);

    Handle(X3DShape_TwoSidedMaterial) aTwo = new X3DShape_TwoSidedMaterial();
    aTwo->SetDiffuseColor (ModelData_Color (1, 0, 0));
    aTwo->SetBackDiffuseColor (ModelData_Color (0, 0, 1));
    Handle(X3DShape_Appearance) anAppearance = new X3DShape_Appearance();
    anAppearance->SetMaterial (aTwo);
    // The blue back colour is set in both rounds and may count only when the flag is on. The node
    // is reused between rounds, so Convert has to read the flag anew at each call.
    for (bool aSeparate : { false, true }) {
        aTwo->SetSeparateBackColor (aSeparate);
        Aspects anAspects;
        X3DAIS_Helper::Convert (anAppearance, false, false, ModelPrs_DM_Shaded, anAspects.Fill, anAspects.Line);
        EXPECT_EQ (anAspects.Fill->Distinguish(), aSeparate);
        EXPECT_TRUE (anAspects.Fill->FrontMaterial().DiffuseColor().IsEqual (Quantity_NOC_RED));
        EXPECT_EQ (anAspects.Fill->BackMaterial().DiffuseColor().IsEqual (Quantity_NOC_BLUE1), aSeparate);
    }
}

// Hatching needs three things at once: filled, hatched and a mode among 1, 2 and 4. The rows with
// mode 0 or 3, or with one flag off, expect none. Style 9 is outside the six mapped styles and
// falls back to horizontal lines.
TEST (X3DAppearance, HatchStylesOnlyWhenFilledAndHatchedInShadedModes)
{
    // (filled, hatched, X3D style, mode, expected OCCT style or -1 for no hatching)
    const std::vector<std::tuple<bool, bool, int, int, int>> aTable = {
        { true, true, 1, 1, Aspect_HS_HORIZONTAL }, { true, true, 2, 1, Aspect_HS_VERTICAL },
        { true, true, 3, 2, Aspect_HS_DIAGONAL_45 }, { true, true, 4, 4, Aspect_HS_DIAGONAL_135 },
        { true, true, 5, 1, Aspect_HS_GRID }, { true, true, 6, 1, Aspect_HS_GRID_DIAGONAL },
        { true, true, 9, 1, Aspect_HS_HORIZONTAL }, { false, true, 2, 1, -1 }, { true, false, 2, 1, -1 },
        { true, true, 2, 0, -1 }, { true, true, 2, 3, -1 } };
    for (const auto& aCase : aTable) {
        Handle(X3DShape_FillProperties) aFillProps = new X3DShape_FillProperties();
        aFillProps->SetFilled (std::get<0> (aCase));
        aFillProps->SetHatched (std::get<1> (aCase));
        aFillProps->SetHatchStyle (std::get<2> (aCase));
        Handle(X3DShape_Appearance) anAppearance = new X3DShape_Appearance();
        anAppearance->SetFillProperties (aFillProps);
        Aspects anAspects;
        X3DAIS_Helper::Convert (anAppearance, false, false, static_cast<ModelPrs_DisplayMode> (std::get<3> (aCase)),
                                anAspects.Fill, anAspects.Line);
        // Rows without hatching only rule out the hatch style. Which other interior style is
        // chosen is left open, as it may depend on the filled flag.
        if (std::get<4> (aCase) < 0) {
            EXPECT_NE (anAspects.Fill->InteriorStyle(), Aspect_IS_HATCH) << std::get<2> (aCase);
        } else {
            // An ASSERT, because the next check dereferences HatchStyle, which need not be set
            // when the interior is not hatched.
            ASSERT_EQ (anAspects.Fill->InteriorStyle(), Aspect_IS_HATCH);
            EXPECT_EQ (anAspects.Fill->HatchStyle()->HatchType(), std::get<4> (aCase));
        }
    }
}

// The factor replaces the width and does not multiply it: 2.5 on a line of width 3 gives 2.5, not
// 7.5. Zero gives width 1, a negative factor keeps 3, and properties that are not applied change
// nothing.
TEST (X3DAppearance, LineWidthFactorsAndStipples)
{
    // (applied, scale factor, expected width from 3.0)
    const std::vector<std::tuple<bool, float, float>> aTable = {
        { true, 0.f, 1.f }, { true, 2.5f, 2.5f }, { true, -2.f, 3.f }, { false, 0.f, 3.f } };
    for (const auto& aCase : aTable) {
        Handle(X3DShape_LineProperties) aProps = new X3DShape_LineProperties();
        aProps->SetApplied (std::get<0> (aCase));
        aProps->SetLinewidthScaleFactor (std::get<1> (aCase));
        // Set in each row, so the row with applied off also shows that the line type is ignored
        // then.
        aProps->SetLinetype (9);
        Handle(X3DShape_Appearance) anAppearance = new X3DShape_Appearance();
        anAppearance->SetLineProperties (aProps);
        Handle(Graphic3d_AspectLine3d) anOriginal = new Graphic3d_AspectLine3d (Quantity_NOC_RED, Aspect_TOL_SOLID, 3.0);
        // Both handles start on the same object. Convert takes this one by reference and may point
        // it at a new aspect, so comparing the two afterwards tells whether a copy was made.
        Handle(Graphic3d_AspectLine3d) aLine = anOriginal;
        X3DAIS_Helper::Convert (anAppearance, true, aLine, false);
        EXPECT_FLOAT_EQ (aLine->Width(), std::get<2> (aCase));
        EXPECT_FLOAT_EQ (anOriginal->Width(), 3.f); // the caller's aspect is never written
        if (std::get<0> (aCase)) {
            EXPECT_EQ (aLine->LinePattern(), 0x7777);
            EXPECT_EQ (aLine->LineStippleFactor(), 2);
            // Holds for the factor -2 as well: the width stays at 3 there, but the stipple alone
            // already requires a copy.
            EXPECT_NE (aLine, anOriginal);
        } else {
            EXPECT_EQ (aLine, anOriginal);
        }
    }
}

TEST (X3DAppearance, NullAppearanceHandsBackTheSameAspects)
{
    Aspects anAspects;
    // Keeps the handles from before the call, since Convert can replace those inside anAspects.
    // Comparing handles compares the objects' identity, not their contents.
    const Handle(Graphic3d_AspectFillArea3d) aFill = anAspects.Fill;
    const Handle(Graphic3d_AspectLine3d) aLine = anAspects.Line;
    // OCCT's default culling counts as suppressing back faces.
    X3DAIS_Helper::Convert (nullptr, false, true, ModelPrs_DM_Shaded, anAspects.Fill, anAspects.Line);
    EXPECT_EQ (anAspects.Fill, aFill);
    EXPECT_EQ (anAspects.Line, aLine);
    // Showing back faces is a change: a copy, the original untouched.
    X3DAIS_Helper::Convert (nullptr, false, false, ModelPrs_DM_Shaded, anAspects.Fill, anAspects.Line);
    EXPECT_NE (anAspects.Fill, aFill);
    EXPECT_EQ (anAspects.Fill->FaceCulling(), Graphic3d_TypeOfBackfacingModel_DoubleSided);
    // Read through the old handle, this shows that the new culling went into the copy and not into
    // the aspect the caller first passed.
    EXPECT_EQ (aFill->FaceCulling(), Graphic3d_TypeOfBackfacingModel_Auto);
}

TEST (X3DAppearance, TextureWarningOnlyInShadedModes)
{
    // The recorder is in place for both modes, and a single warning is expected in total. Since
    // mode 1 is shaded and mode 0 is not, wireframe has to stay silent about the same unusable
    // texture.
    auto aLog = polytest::LogCapture::Install();
    Handle(X3DTexturing_PixelTexture) aTexture = new X3DTexturing_PixelTexture();
    const unsigned char aPixels[8] = {};
    // The image is 2 x 2 pixels of 2 components, which makes the 8 bytes above.
    aTexture->SetImage (2, 2, 2, aPixels); // two components: no texture
    Handle(X3DShape_Appearance) anAppearance = new X3DShape_Appearance();
    anAppearance->SetTexture (aTexture);
    for (int aMode : { 0, 1 }) {
        Aspects anAspects;
        X3DAIS_Helper::Convert (anAppearance, false, false, static_cast<ModelPrs_DisplayMode> (aMode), anAspects.Fill, anAspects.Line);
        EXPECT_FALSE (anAspects.Fill->ToMapTexture());
    }
    const auto aWarnings = aLog->WithPrefix ("Texture could not be created or not supported");
    // Comes before the ASSERT, which leaves the function when it fails and would otherwise keep
    // the recorder installed for the tests that follow.
    aLog->Uninstall();
    ASSERT_EQ (aWarnings.size(), 1u);
    EXPECT_EQ (aWarnings[0].Level, 3);
    // The position of the log statement in X3DAIS_Helper.cxx is part of the check. Adding or
    // removing lines above that statement means changing this number too.
    EXPECT_EQ (aWarnings[0].Line, 552);
    EXPECT_EQ (aWarnings[0].File, "X3DAIS_Helper.cxx");
}

// The path names no existing file, yet a texture object is expected: Convert logs the path and
// sets the parameters without needing the image to load.
TEST (X3DAppearance, ImageTextureWithPropertiesAndLogLine)
{
    auto aLog = polytest::LogCapture::Install();
    Handle(X3DTexturing_ImageTexture) anImage = new X3DTexturing_ImageTexture ("/nonexistent/texture.png");
    Handle(X3DTexturing_TextureProperties) aProps = new X3DTexturing_TextureProperties();
    aProps->SetGenerateMipMaps (true);
    aProps->SetBoundaryModeS (X3DTexturing_BM_ClampToEdge);
    aProps->SetMinificationFilter (X3DTexturing_TF_AvgPixel);
    anImage->SetTextureProperties (aProps);
    Handle(Graphic3d_TextureRoot) aTexture;
    X3DAIS_Helper::Convert (*anImage, aTexture);
    aLog->Uninstall();
    const Handle(Graphic3d_Texture2Dmanual) aManual = Handle(Graphic3d_Texture2Dmanual)::DownCast (aTexture);
    ASSERT_FALSE (aManual.IsNull());
    EXPECT_TRUE (aManual->HasMipMaps());
    // Only the S direction is set to clamp above. OCCT keeps one repeat flag for both directions,
    // so clamping S is enough to turn it off.
    EXPECT_FALSE (aManual->GetParams()->IsRepeat());
    EXPECT_EQ (aManual->GetParams()->Filter(), Graphic3d_TOTF_BILINEAR);
    const auto aRecords = aLog->WithPrefix ("Loading texture from file: /nonexistent/texture.png");
    ASSERT_EQ (aRecords.size(), 1u);
    // Tied to the place of the log statement in the helper's source, like the line number in the
    // warning test above.
    EXPECT_EQ (aRecords[0].Line, 158);
    EXPECT_EQ (aRecords[0].Level, 1);
}

TEST (X3DAppearance, PixelTextureKeepsItsPixelsAliveWhileTheTextureLives)
{
    Handle(Graphic3d_TextureRoot) aTexture;
    // Remembers the address of the pixels for the comparison after the block. It must not be read
    // through once the node is gone unless the texture holds the buffer, which is what this test
    // is about.
    const unsigned char* aBytes = nullptr;
    {
        Handle(X3DTexturing_PixelTexture) aNode = new X3DTexturing_PixelTexture();
        const unsigned char aPixels[12] = { 255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9 };
        // Four RGB pixels in 12 bytes. The last pixel is 9, 9, 9, and its first byte has index 3 *
        // 3 = 9, the one read at the end.
        aNode->SetImage (2, 2, 3, aPixels);
        aBytes = aNode->Pixels()->Data();
        X3DAIS_Helper::Convert (*aNode, aTexture);
        // The node, and the appearance that held it, go away here.
    }
    const Handle(Graphic3d_Texture2Dmanual) aManual = Handle(Graphic3d_Texture2Dmanual)::DownCast (aTexture);
    ASSERT_FALSE (aManual.IsNull());
    // The image is asked for after the block has destroyed the node, so whatever it points to must
    // be kept by the texture or the image itself.
    const Handle(Image_PixMap) anImage = aManual->GetImage (Handle(Image_SupportedFormats)());
    ASSERT_FALSE (anImage.IsNull());
    EXPECT_EQ (anImage->Format(), Image_Format_RGB);
    EXPECT_EQ (anImage->Data(), aBytes); // shared, not copied
    EXPECT_EQ (anImage->Data()[9], 9);  // still readable
}
