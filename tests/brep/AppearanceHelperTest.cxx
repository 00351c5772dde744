/*
 * Checks how ModelPrs_AppearanceHelper turns core appearances (colour, material, line properties,
 * textures) into OCCT graphic aspects and back. The tests either call a conversion directly with a
 * table of inputs, or build a drawer with SetUpDrawer, push an appearance through ApplyToDrawer
 * and read the aspects back from the drawer. Input colours are written in sRGB while OCCT holds
 * linear values, so expected numbers pass through SRGBToLinear first. Each test makes its own
 * drawer, so a result depends only on the order of calls inside that test.
 */
#include "BRepTestFixture.hxx"

#include <movri/DrawerAspectsSaver.hxx>
#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_ColorObject.hxx>
#include <movri/core/ModelData_FileTexture.hxx>
#include <movri/core/ModelData_LineProperties.hxx>
#include <movri/core/ModelData_Material.hxx>
#include <movri/core/ModelData_MaterialObject.hxx>
#include <movri/core/ModelData_PixMap.hxx>
#include <movri/core/ModelData_PixMapTexture.hxx>
#include <movri/core/ModelData_TextureParameters.hxx>
#include <movri/core/ModelData_TextureSet.hxx>

#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_AspectMarker3d.hxx>
#include <Graphic3d_AspectText3d.hxx>
#include <Graphic3d_Texture2Dmanual.hxx>
#include <Graphic3d_TextureParams.hxx>
#include <Image_PixMap.hxx>
#include <Prs3d_IsoAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>

#include <cmath>
#include <limits>

using namespace movri;
using namespace movri::internal;
using brep_test::ColorAppearance;

namespace {

// The link is set before Setup runs, so the defaults land on a drawer that already has a fallback.
// A getter on a linked drawer returns the link's aspect when the drawer has none of its own, which
// is why later tests ask the HasOwn methods as well as comparing values.
Handle(Prs3d_Drawer) SetUpDrawer()
{
    Handle(Prs3d_Drawer) aDrawer = new Prs3d_Drawer();
    aDrawer->SetLink (new Prs3d_Drawer());
    ModelPrs_AppearanceHelper::Setup (aDrawer);
    return aDrawer;
}

double SRGBToLinear (double theValue)
{
    return Quantity_Color::Convert_sRGB_To_LinearRGB (theValue);
}

// The initialized tag gives an appearance that can hold data; a default-constructed one is null,
// and applying that has no effect on the drawer.
ModelData_Appearance TexturedAppearance (const ModelData_Texture& theTexture)
{
    ModelData_Appearance anAppearance (Base_PublicObject::initialized{});
    anAppearance.SetTextureSet (ModelData_TextureSet (theTexture));
    return anAppearance;
}

// Walks the buffer as one packed run of three-byte pixels and writes the first byte of each
// triple. A 4 by 2 map is 24 bytes, so eight bytes are set. Another pixel format would need
// another step.
ModelData_PixMap RedPixMap (std::size_t theWidth, std::size_t theHeight)
{
    ModelData_PixMap aPixMap (theWidth, theHeight, ModelData_PF_RGB);
    for (std::size_t anIndex = 0; anIndex < aPixMap.DataSize(); anIndex += 3) {
        aPixMap.ChangeData()[anIndex] = 255;
    }
    return aPixMap;
}

}

// Pins the pattern and repeat factor for each known line code, plus codes next to the known ranges
// (1, 6 to 8, 14, 300, 320) and zero and negative ones, which must fall back to a solid line.
// Example: code 9 gives 0x7777, three bits on and one off, and factor 2 stretches that to six on
// and two off. Codes 4 and 10 share 0xFF18 and differ only in the factor, so both halves need
// checking.
TEST (AppearanceHelperTest, LineStippleTable)
{
    struct Case { int Code; std::uint16_t Pattern; std::uint16_t Factor; };
    const Case aCases[] = {
        { 2, 0xFFC0, 1 }, { 3, 0x3333, 1 }, { 4, 0xFF18, 1 }, { 5, 0xFF24, 1 }, { 9, 0x7777, 2 },
        { 10, 0xFF18, 3 }, { 11, 0xFF9C, 4 }, { 12, 0xFF80, 1 }, { 13, 0xFF24, 3 }, { 301, 0xFFCC, 5 },
        { 302, 0xFCCC, 3 }, { 303, 0xFFE0, 1 }, { 304, 0xFF18, 3 }, { 305, 0xFFE0, 1 }, { 306, 0xFFF8, 3 },
        { 307, 0xFE00, 8 }, { 308, 0xFFE4, 8 }, { 309, 0xFF24, 8 }, { 310, 0xF924, 8 }, { 311, 0xC000, 1 },
        { 312, 0xFFEE, 8 }, { 313, 0xFFB6, 9 }, { 314, 0xFF88, 4 }, { 315, 0xFDFA, 8 }, { 316, 0xFF24, 5 },
        { 317, 0xF924, 6 }, { 318, 0xFBEA, 8 }, { 319, 0xF7AA, 12 },
        // every other code is solid
        { 1, 0xFFFF, 1 }, { 6, 0xFFFF, 1 }, { 7, 0xFFFF, 1 }, { 8, 0xFFFF, 1 }, { 14, 0xFFFF, 1 },
        { 300, 0xFFFF, 1 }, { 320, 0xFFFF, 1 }, { 1000, 0xFFFF, 1 }, { -3, 0xFFFF, 1 }, { 0, 0xFFFF, 1 }
    };
    for (const Case& aCase : aCases) {
        // The pair holds the factor first and the pattern second, the reverse of the order in
        // Case. Both are 16-bit integers, so the compiler would not notice a swap.
        const auto aStipple = ModelPrs_AppearanceHelper::LineStipple (aCase.Code);
        EXPECT_EQ (aStipple.first, aCase.Factor) << "code " << aCase.Code;
        EXPECT_EQ (aStipple.second, aCase.Pattern) << "code " << aCase.Code;
    }
}

// The two Convert overloads are not inverses. Going in, sRGB is decoded to linear; coming back,
// the linear components are copied as they are, so 0.5 returns as about 0.214. Quantity_Color has
// no alpha, so an input alpha of 0.3 is lost and the returned colour is opaque.
TEST (AppearanceHelperTest, ColorConversionIsSRGBAndDropsAlpha)
{
    struct Case { ModelData_Color In; double R, G, B; };
    const float aNaN = std::numeric_limits<float>::quiet_NaN();
    const Case aCases[] = {
        { ModelData_Color (0.5f, 0.5f, 0.5f, 0.3f), SRGBToLinear (0.5), SRGBToLinear (0.5), SRGBToLinear (0.5) },
        { ModelData_Color (1.f, 0.f, 0.25f), 1.0, 0.0, SRGBToLinear (0.25) },
        // outside values are clamped instead of making OCCT throw
        { ModelData_Color (1.5f, -0.2f, aNaN, 7.f), 1.0, 0.0, 0.0 },
    };
    for (const Case& aCase : aCases) {
        Quantity_Color anOcc;
        ASSERT_NO_THROW (anOcc = ModelPrs_AppearanceHelper::Convert (aCase.In));
        EXPECT_NEAR (anOcc.Red(), aCase.R, 1e-5);
        EXPECT_NEAR (anOcc.Green(), aCase.G, 1e-5);
        EXPECT_NEAR (anOcc.Blue(), aCase.B, 1e-5);
        const ModelData_Color aBack = ModelPrs_AppearanceHelper::Convert (anOcc);
        EXPECT_NEAR (aBack.R(), aCase.R, 1e-5);
        EXPECT_FLOAT_EQ (aBack.A(), 1.f);
    }
}

// Core shininess runs from 0 to 128 and OCCT's from 0 to 1, so 64 becomes 0.5, while 500 and -10
// stop at 1 and 0. Transparency is one minus the diffuse alpha after clamping: 0.25 gives 0.75,
// 1.5 gives 0 and -1 gives 1.
TEST (AppearanceHelperTest, MaterialConversionScalesShininessAndClamps)
{
    struct Case { float Shininess; float Alpha; float ExpectedShininess; float ExpectedTransparency; };
    const Case aCases[] = {
        { 64.f, 1.f, 0.5f, 0.f }, { 128.f, 0.25f, 1.f, 0.75f }, { 0.f, 0.f, 0.f, 1.f },
        { 500.f, 1.5f, 1.f, 0.f }, { -10.f, -1.f, 0.f, 1.f }
    };
    for (const Case& aCase : aCases) {
        const ModelData_Material aMaterial (ModelData_Color (0.1f, 0.2f, 0.3f), ModelData_Color (0.5f, 0.25f, 1.f, aCase.Alpha),
                                            ModelData_Color (1.f, 1.f, 1.f), ModelData_Color (0.f, 0.f, 0.f),
                                            aCase.Shininess);
        Graphic3d_MaterialAspect anAspect;
        ASSERT_NO_THROW (ModelPrs_AppearanceHelper::Convert (ModelData_MaterialObject (aMaterial), anAspect));
        EXPECT_EQ (anAspect.MaterialType(), Graphic3d_MATERIAL_PHYSIC);
        EXPECT_NEAR (anAspect.Shininess(), aCase.ExpectedShininess, 1e-6);
        EXPECT_NEAR (anAspect.Transparency(), aCase.ExpectedTransparency, 1e-6);
        // Checked for every alpha, including 0, to show that transparency does not scale the
        // colour itself.
        EXPECT_NEAR (anAspect.DiffuseColor().Green(), SRGBToLinear (0.25), 1e-5);
        EXPECT_NEAR (anAspect.AmbientColor().Blue(), SRGBToLinear (0.3), 1e-5);
    }
}

TEST (AppearanceHelperTest, ColorToMaterialUsesAmbientFactorAndAlpha)
{
    Graphic3d_MaterialAspect anAspect;
    ModelPrs_AppearanceHelper::ConvertColorToMaterial (ModelData_ColorObject (ModelData_Color (1.f, 0.5f, 0.f, 0.4f)), anAspect, 0.2f);
    EXPECT_NEAR (anAspect.Transparency(), 0.6f, 1e-6);
    EXPECT_NEAR (anAspect.DiffuseColor().Green(), SRGBToLinear (0.5), 1e-5);
    EXPECT_NEAR (anAspect.AmbientColor().Red(), SRGBToLinear (0.2), 1e-5);
    EXPECT_NEAR (anAspect.AmbientColor().Green(), SRGBToLinear (0.1), 1e-5);
    EXPECT_NEAR (anAspect.AmbientColor().Blue(), 0.0, 1e-6);
}

TEST (AppearanceHelperTest, HasSameColorComparesLinearValues)
{
    const Quantity_ColorRGBA aRed (Quantity_Color (1.0, 0.0, 0.0, Quantity_TOC_RGB), 1.f);
    EXPECT_TRUE (ModelPrs_AppearanceHelper::HasSameColor (ColorAppearance (1.f, 0.f, 0.f), aRed));
    // Alpha takes part in the comparison, so the same red at half opacity is a different colour.
    EXPECT_FALSE (ModelPrs_AppearanceHelper::HasSameColor (ColorAppearance (1.f, 0.f, 0.f, 0.5f), aRed));
    EXPECT_FALSE (ModelPrs_AppearanceHelper::HasSameColor (ColorAppearance (0.9f, 0.f, 0.f), aRed));
    // a material alone never has the same colour
    ModelData_Material aMaterial;
    aMaterial.SetDiffuseColor (ModelData_Color (1.f, 0.f, 0.f));
    EXPECT_FALSE (ModelPrs_AppearanceHelper::HasSameColor (ModelData_Appearance (aMaterial), aRed));
    // colour and material must both match
    ModelData_Appearance aBoth = ColorAppearance (1.f, 0.f, 0.f);
    aBoth.Set (aMaterial);
    EXPECT_TRUE (ModelPrs_AppearanceHelper::HasSameColor (aBoth, aRed));
    aMaterial.SetDiffuseColor (ModelData_Color (0.f, 1.f, 0.f));
    aBoth.Set (aMaterial);
    EXPECT_FALSE (ModelPrs_AppearanceHelper::HasSameColor (aBoth, aRed));
    // A null appearance has no colour to compare, so the answer is false and not an error.
    EXPECT_FALSE (ModelPrs_AppearanceHelper::HasSameColor (ModelData_Appearance(), aRed));
}

// Pins the defaults that other tests rely on as their starting point, such as the solid 1.5 wide
// lines that MaterialWinsOverColorAndLineProperties expects to find untouched.
TEST (AppearanceHelperTest, SetupInstallsDefaults)
{
    const Handle(Prs3d_Drawer) aDrawer = SetUpDrawer();
    const Quantity_Color aDefault (Quantity_NOC_GRAY75);
    const Quantity_Color aBoundary (Quantity_NOC_GRAY5);

    const Graphic3d_MaterialAspect& aFront = aDrawer->ShadingAspect()->Aspect()->FrontMaterial();
    EXPECT_NEAR (aFront.SpecularColor().Red(), SRGBToLinear (0.4), 1e-5);
    EXPECT_NEAR (aFront.Shininess(), 0.8f, 1e-6);
    EXPECT_NEAR (aFront.DiffuseColor().Red(), SRGBToLinear (205. / 255.), 1e-5);
    EXPECT_TRUE (aDrawer->ShadingAspect()->Aspect()->BackMaterial().IsEqual (aFront));

    // Own records whether the aspect sits on the drawer itself. Without it, a value inherited from
    // the link could satisfy the other checks while later changes would reach the shared aspect.
    struct LineCase { Handle(Prs3d_LineAspect) Aspect; Quantity_Color Color; double Width; bool Own; };
    // Face boundaries alone get the darker GRAY5, and the two iso aspects alone get width 0.5. The
    // iso aspects are converted to their base handle type so that they fit the same table.
    const LineCase aLines[] = {
        { aDrawer->FreeBoundaryAspect(), aDefault, 1.5, aDrawer->HasOwnFreeBoundaryAspect() },
        { aDrawer->FaceBoundaryAspect(), aBoundary, 1.5, aDrawer->HasOwnFaceBoundaryAspect() },
        { aDrawer->UnFreeBoundaryAspect(), aDefault, 1.5, aDrawer->HasOwnUnFreeBoundaryAspect() },
        { aDrawer->WireAspect(), aDefault, 1.5, aDrawer->HasOwnWireAspect() },
        { aDrawer->LineAspect(), aDefault, 1.5, aDrawer->HasOwnLineAspect() },
        { Handle(Prs3d_LineAspect) (aDrawer->UIsoAspect()), aDefault, 0.5, aDrawer->HasOwnUIsoAspect() },
        { Handle(Prs3d_LineAspect) (aDrawer->VIsoAspect()), aDefault, 0.5, aDrawer->HasOwnVIsoAspect() },
    };
    for (const LineCase& aCase : aLines) {
        EXPECT_TRUE (aCase.Own);
        EXPECT_TRUE (aCase.Aspect->Aspect()->Color().IsEqual (aCase.Color));
        EXPECT_EQ (aCase.Aspect->Aspect()->Type(), Aspect_TOL_SOLID);
        EXPECT_NEAR (aCase.Aspect->Aspect()->Width(), aCase.Width, 1e-6);
    }
    // Zero iso lines by default, so the iso aspects have a colour and width ready but add no lines
    // until a number is set.
    EXPECT_EQ (aDrawer->UIsoAspect()->Number(), 0);
    EXPECT_EQ (aDrawer->VIsoAspect()->Number(), 0);
    EXPECT_TRUE (aDrawer->HasOwnPointAspect());
    EXPECT_EQ (aDrawer->PointAspect()->Aspect()->Type(), Aspect_TOM_POINT);
    EXPECT_NEAR (aDrawer->PointAspect()->Aspect()->Scale(), 2.0, 1e-6);
}

TEST (AppearanceHelperTest, ApplyingAnAppearanceNeverWritesIntoSharedAspects)
{
    // The link plays the context's default drawer.
    const Handle(Prs3d_Drawer) aDrawer = SetUpDrawer();
    const Handle(Prs3d_Drawer)& aLink = aDrawer->Link();
    // ApplyToDrawer recolours text as well. Setup must therefore have given the drawer its own
    // text aspect, or the new colour would go to the one owned by the link.
    EXPECT_TRUE (aDrawer->HasOwnTextAspect());
    EXPECT_TRUE (aDrawer->HasOwnSeenLineAspect());
    const Handle(Graphic3d_AspectText3d) aLinkText = aLink->TextAspect()->Aspect();
    // The colour is copied by value before the change. The handle refers to the live object, so
    // reading the colour only afterwards could not reveal a write in place.
    const Quantity_ColorRGBA aLinkTextColor = aLinkText->ColorRGBA();
    const Handle(Graphic3d_AspectLine3d) aLinkFree = aLink->FreeBoundaryAspect()->Aspect();
    const Quantity_ColorRGBA aLinkFreeColor = aLinkFree->ColorRGBA();

    ModelPrs_AppearanceHelper::ApplyToDrawer (ColorAppearance (1.f, 0.f, 0.f), aDrawer);

    // Two separate checks: the link still holds the same text aspect, and that aspect still has
    // its old colour.
    EXPECT_EQ (aLink->TextAspect()->Aspect(), aLinkText);
    EXPECT_TRUE (aLinkText->ColorRGBA().GetRGB().IsEqual (aLinkTextColor.GetRGB()));
    EXPECT_TRUE (aLinkFree->ColorRGBA().GetRGB().IsEqual (aLinkFreeColor.GetRGB()));
    // Shows that the appearance really was applied; the checks on the link would also pass if
    // nothing had happened.
    EXPECT_TRUE (aDrawer->TextAspect()->Aspect()->Color().IsEqual (Quantity_Color (Quantity_NOC_RED)));
}

// With a material present, lines take its diffuse colour, blue, and not the plain red. The line
// properties are skipped too: code 9 with width 4 would give pattern 0x7777 and width 4, but the
// solid pattern and 1.5 width from Setup remain.
TEST (AppearanceHelperTest, MaterialWinsOverColorAndLineProperties)
{
    const Handle(Prs3d_Drawer) aDrawer = SetUpDrawer();
    ModelData_Material aMaterial;
    aMaterial.SetDiffuseColor (ModelData_Color (0.f, 0.f, 1.f));
    ModelData_Appearance anAppearance (aMaterial);
    anAppearance.Set (ModelData_Color (1.f, 0.f, 0.f));
    anAppearance.Set (ModelData_LineProperties (9, 4.f));
    ModelPrs_AppearanceHelper::ApplyToDrawer (anAppearance, aDrawer);

    const Handle(Graphic3d_AspectLine3d)& aLine = aDrawer->LineAspect()->Aspect();
    EXPECT_TRUE (aLine->Color().IsEqual (Quantity_Color (Quantity_NOC_BLUE1)));
    EXPECT_EQ (aLine->LinePattern(), 0xFFFF);
    EXPECT_NEAR (aLine->Width(), 1.5, 1e-6);
    EXPECT_NEAR (aDrawer->ShadingAspect()->Aspect()->FrontMaterial().DiffuseColor().Blue(), 1.0, 1e-6);
}

// Width and code are resolved independently. Code 7 falls back to solid but keeps its width of 2,
// while code 2 keeps its pattern when its width is unusable. Zero, negative and NaN widths all
// become 1.
TEST (AppearanceHelperTest, LinePropertiesTable)
{
    struct Case { int Code; float Width; std::uint16_t Pattern; std::uint16_t Factor; float ExpectedWidth; };
    const float aNaN = std::numeric_limits<float>::quiet_NaN();
    const Case aCases[] = {
        { 9, 3.f, 0x7777, 2, 3.f }, { 7, 2.f, 0xFFFF, 1, 2.f }, { 2, 0.f, 0xFFC0, 1, 1.f },
        { 2, -4.f, 0xFFC0, 1, 1.f }, { 319, aNaN, 0xF7AA, 12, 1.f }
    };
    for (const Case& aCase : aCases) {
        ModelData_Appearance anAppearance = ColorAppearance (0.f, 1.f, 0.f);
        anAppearance.Set (ModelData_LineProperties (aCase.Code, aCase.Width));
        Graphic3d_AspectLine3d anAspect;
        ASSERT_NO_THROW (ModelPrs_AppearanceHelper::ApplyToAspects (anAppearance, anAspect));
        EXPECT_EQ (anAspect.LinePattern(), aCase.Pattern) << aCase.Code;
        EXPECT_EQ (anAspect.LineStippleFactor(), aCase.Factor) << aCase.Code;
        EXPECT_FLOAT_EQ (anAspect.LineWidth(), aCase.ExpectedWidth) << aCase.Code;
        EXPECT_TRUE (anAspect.Color().IsEqual (Quantity_Color (Quantity_NOC_GREEN)));
    }
}

// Handles compare by identity, so equality here means the same fill aspect object stayed in place
// and was not swapped for an equal copy.
TEST (AppearanceHelperTest, UnchangedAppearanceKeepsTheFillAspect)
{
    const Handle(Prs3d_Drawer) aDrawer = SetUpDrawer();
    const ModelData_Appearance aRed = ColorAppearance (1.f, 0.f, 0.f, 0.4f);
    ModelPrs_AppearanceHelper::ApplyToDrawer (aRed, aDrawer);
    // Holding this handle keeps the first aspect alive, so a replacement could not be allocated at
    // the same address and pass for it.
    const Handle(Graphic3d_AspectFillArea3d) aFill = aDrawer->ShadingAspect()->Aspect();
    EXPECT_NEAR (aFill->FrontMaterial().Transparency(), 0.6f, 1e-6);
    ModelPrs_AppearanceHelper::ApplyToDrawer (aRed, aDrawer);
    EXPECT_EQ (aDrawer->ShadingAspect()->Aspect(), aFill);
    // a null appearance changes nothing
    ModelPrs_AppearanceHelper::ApplyToDrawer (ModelData_Appearance(), aDrawer);
    EXPECT_EQ (aDrawer->ShadingAspect()->Aspect(), aFill);
}

// The saver works by scope: it is built before the appearance is applied, and its destructor puts
// the previous aspects back on the drawer.
TEST (AppearanceHelperTest, SaverRestoresEveryAspectAnAppearanceChanges)
{
    const Handle(Prs3d_Drawer) aDrawer = SetUpDrawer();
    // The order of this list matters: the checks below use index 4 for text and 6 for free
    // boundaries, and the final loop runs over exactly nine entries. Adding an aspect means
    // updating that count.
    auto anAspects = [&aDrawer]() {
        std::vector<Handle(Graphic3d_Aspects)> aList;
        aList.push_back (aDrawer->LineAspect()->Aspect());
        aList.push_back (aDrawer->WireAspect()->Aspect());
        aList.push_back (aDrawer->PointAspect()->Aspect());
        aList.push_back (aDrawer->ShadingAspect()->Aspect());
        aList.push_back (aDrawer->TextAspect()->Aspect());
        aList.push_back (aDrawer->UnFreeBoundaryAspect()->Aspect());
        aList.push_back (aDrawer->FreeBoundaryAspect()->Aspect());
        aList.push_back (aDrawer->UIsoAspect()->Aspect());
        aList.push_back (aDrawer->VIsoAspect()->Aspect());
        return aList;
    };
    const std::vector<Handle(Graphic3d_Aspects)> aBefore = anAspects();
    {
        DrawerAspectsSaver aSaver (aDrawer);
        ModelData_Appearance anAppearance = ColorAppearance (1.f, 0.f, 0.f);
        anAppearance.Set (ModelData_LineProperties (3, 5.f));
        ModelPrs_AppearanceHelper::ApplyToDrawer (anAppearance, aDrawer);
        // Proves that the aspects were replaced inside the scope, so the equality after it shows a
        // restore and not an appearance that had no effect.
        EXPECT_NE (aDrawer->TextAspect()->Aspect(), aBefore[4]);
        EXPECT_NE (aDrawer->FreeBoundaryAspect()->Aspect(), aBefore[6]);
    }
    const std::vector<Handle(Graphic3d_Aspects)> anAfter = anAspects();
    for (int anIndex = 0; anIndex < 9; ++anIndex) {
        EXPECT_EQ (anAfter[anIndex], aBefore[anIndex]) << "aspect " << anIndex;
    }
    // the originals were never written
    EXPECT_TRUE (aDrawer->FreeBoundaryAspect()->Aspect()->Color().IsEqual (Quantity_Color (Quantity_NOC_GRAY75)));
    // Building and destroying a saver on a null drawer must do nothing harmful. The extra
    // parentheses keep the line from being parsed as a function declaration.
    DrawerAspectsSaver aNullSaver ((Handle(Prs3d_Drawer)()));
}

TEST (AppearanceHelperTest, BadAppearanceValuesNeverThrow)
{
    const Handle(Prs3d_Drawer) aDrawer = SetUpDrawer();
    // Values out of range are clamped; values that are not finite are refused
    // where they enter, so they never reach the conversion.
    const float aHuge = std::numeric_limits<float>::max();
    ModelData_Material aMaterial (ModelData_Color (-1.f, 2.f, aHuge), ModelData_Color (3.f, -3.f, 0.5f, 9.f),
                                  ModelData_Color (aHuge, 0.f, 0.f), ModelData_Color (-aHuge, 5.f, 0.f), 1.0e6f);
    ModelData_Appearance aBadMaterial (aMaterial);
    ModelData_Appearance aBadColor = ColorAppearance (-5.f, 5.f, -aHuge, -2.f);
    // The refusal happens while the appearance is being built. A bare ModelData_Color accepts NaN,
    // which is how ColorConversionIsSRGBAndDropsAlpha can hand one straight to Convert.
    EXPECT_THROW (ColorAppearance (0.f, std::nanf (""), 0.f, 1.f), movri::Base_Exception);
    aBadColor.Set (ModelData_LineProperties (-7, -1.f));
    EXPECT_NO_THROW (ModelPrs_AppearanceHelper::ApplyToDrawer (aBadMaterial, aDrawer));
    EXPECT_NO_THROW (ModelPrs_AppearanceHelper::ApplyToDrawer (aBadColor, aDrawer));
    // The colour is applied last, so its alpha decides: -2 is clamped to 0, giving transparency 1.
    // The material's alpha of 9 would have given 0, so this also shows that the second call took
    // effect.
    EXPECT_NEAR (aDrawer->ShadingAspect()->Aspect()->FrontMaterial().Transparency(), 1.f, 1e-6);
}

// The OCCT image uses the core pixel buffer directly without copying it, so the image must share
// ownership of that buffer for as long as it lives.
TEST (AppearanceHelperTest, PixMapTextureWrapsTheCorePixels)
{
    const Handle(Prs3d_Drawer) aDrawer = SetUpDrawer();
    ModelData_PixMap aPixMap = RedPixMap (4, 2);
    ModelData_PixMapTexture aTexture (aPixMap);
    ModelPrs_AppearanceHelper::ApplyToDrawer (TexturedAppearance (aTexture), aDrawer);

    const Handle(Graphic3d_AspectFillArea3d)& aFill = aDrawer->ShadingAspect()->Aspect();
    ASSERT_TRUE (aFill->ToMapTexture());
    const Handle(Graphic3d_Texture2Dmanual) anOcc = Handle(Graphic3d_Texture2Dmanual)::DownCast (aFill->TextureMap());
    ASSERT_FALSE (anOcc.IsNull());
    const Handle(Image_PixMap) anImage = anOcc->GetImage (Handle(Image_SupportedFormats)());
    ASSERT_FALSE (anImage.IsNull());
    EXPECT_EQ (anImage->Format(), Image_Format_RGB);
    EXPECT_EQ (anImage->SizeX(), 4u);
    EXPECT_EQ (anImage->SizeY(), 2u);
    // Compares addresses, not contents; a copy with equal pixels would fail.
    EXPECT_EQ (anImage->Data(), aPixMap.Data());
    // the image keeps the pixels alive after the core handles are gone
    const std::uint8_t* aData = aPixMap.Data();
    aPixMap = ModelData_PixMap();
    aTexture = ModelData_PixMapTexture();
    EXPECT_EQ (anImage->Data(), aData);
    // Reads through the pointer, because an unchanged address alone would not show that the memory
    // is still held.
    EXPECT_EQ (anImage->Data()[0], 255);
}

TEST (AppearanceHelperTest, EmptyPixMapGivesNoTextureAndAWarning)
{
    // The capture must exist before the appearance is applied, or the message would be missed.
    brep_test::LogCapture aLog;
    const Handle(Prs3d_Drawer) aDrawer = SetUpDrawer();
    ModelPrs_AppearanceHelper::ApplyToDrawer (TexturedAppearance (ModelData_PixMapTexture (ModelData_PixMap())), aDrawer);
    EXPECT_FALSE (aDrawer->ShadingAspect()->Aspect()->ToMapTexture());
    EXPECT_TRUE (aLog.Has (3, "Texture could not be applied or not supported"));
}

// The texture map is created and success is logged for a path whose directory is not meant to
// exist, so creation does not depend on the file being readable. OSD_Path splits off directory and
// extension, which leaves "tex" as the name.
TEST (AppearanceHelperTest, FileTextureTakesThePathAndLogs)
{
    brep_test::LogCapture aLog;
    const Handle(Prs3d_Drawer) aDrawer = SetUpDrawer();
    ModelPrs_AppearanceHelper::ApplyToDrawer (TexturedAppearance (ModelData_FileTexture (Base_UTF16String ("/tmp/no such dir/tex.png"))), aDrawer);
    const Handle(Graphic3d_TextureMap) aMap = aDrawer->ShadingAspect()->Aspect()->TextureMap();
    ASSERT_FALSE (aMap.IsNull());
    EXPECT_STREQ (aMap->Path().Name().ToCString(), "tex");
    EXPECT_TRUE (aLog.Has (0, "Texture2D successfully created: [/tmp/no such dir/tex.png]"));
}

// Filter choice depends on both settings: with minification 0, magnification 0 gives nearest and 1
// gives trilinear, while minification 4 gives bilinear for either. Blend modes 1 and 2 modulate, 0
// and 3 do not. Only wrap mode 1 repeats; 0 and 2 do not.
TEST (AppearanceHelperTest, TextureParametersTable)
{
    struct Case { int Mag; int Min; int Blend; int Wrap; Graphic3d_TypeOfTextureFilter Filter; bool Modulate; bool Repeat; };
    const Case aCases[] = {
        { 0, 0, 0, 0, Graphic3d_TOTF_NEAREST, false, false },
        { 1, 0, 1, 1, Graphic3d_TOTF_TRILINEAR, true, true },
        { 1, 4, 2, 1, Graphic3d_TOTF_BILINEAR, true, true },
        { 0, 4, 3, 0, Graphic3d_TOTF_BILINEAR, false, false },
        { 0, 5, 1, 2, Graphic3d_TOTF_TRILINEAR, true, false },
        { 1, 3, 0, 1, Graphic3d_TOTF_TRILINEAR, false, true },
    };
    for (const Case& aCase : aCases) {
        // A fresh drawer for each row, so no texture or parameters carry over from the row before.
        const Handle(Prs3d_Drawer) aDrawer = SetUpDrawer();
        ModelData_PixMapTexture aTexture (RedPixMap (2, 2));
        ModelData_TextureParameters aParameters;
        aParameters.MagnificationFilter = aCase.Mag;
        aParameters.MinificationFilter = aCase.Min;
        aParameters.BlendMode = aCase.Blend;
        aParameters.WrapModeU = aCase.Wrap;
        aParameters.ScaleU = 2.f;
        aParameters.TranslationV = 0.5f;
        aParameters.Rotation = 30.f;
        aTexture.SetParameters (aParameters);
        ModelPrs_AppearanceHelper::ApplyToDrawer (TexturedAppearance (aTexture), aDrawer);
        const Handle(Graphic3d_TextureMap) aMap = aDrawer->ShadingAspect()->Aspect()->TextureMap();
        ASSERT_FALSE (aMap.IsNull());
        const Handle(Graphic3d_TextureParams)& aParams = aMap->GetParams();
        EXPECT_EQ (aParams->Filter(), aCase.Filter) << aCase.Mag << " " << aCase.Min;
        EXPECT_EQ (aParams->IsModulate(), aCase.Modulate) << aCase.Blend;
        EXPECT_EQ (aParams->IsRepeat(), aCase.Repeat) << aCase.Wrap;
        // Scale, translation and rotation pass through unchanged; 30 goes in and 30 comes out,
        // with no change of unit.
        EXPECT_FLOAT_EQ (aParams->Scale().x(), 2.f);
        EXPECT_FLOAT_EQ (aParams->Translation().y(), 0.5f);
        EXPECT_FLOAT_EQ (aParams->Rotation(), 30.f);
    }
}

// Pins constants by value. The specular 0.4 and the 205/255 entry are the same sRGB numbers that
// SetupInstallsDefaults expects on the front material, so a change to either should be checked
// against both tests.
TEST (AppearanceHelperTest, ConstantGlobals)
{
    EXPECT_STREQ (ModelPrs_StandardFont.ToCString(), "ModelPrs_StandardFont");
    EXPECT_STREQ (ModelPrs_PMIFont.ToCString(), "ModelPrs_PMIFont");
    EXPECT_FLOAT_EQ (DefaultSpecularColor.R(), 0.4f);
    EXPECT_FLOAT_EQ (DefaultSpecularColor.A(), 0.f);
    EXPECT_FLOAT_EQ (X3DDefaultMaterialColors[1].G(), 205.f / 255.f);
    EXPECT_FLOAT_EQ (X3DDefaultMaterialColors[2].B(), 34.f / 255.f);
    EXPECT_FLOAT_EQ (X3DDefaultMaterialColors[3].R(), 0.f);
}
