/*
 * Turns core appearances into OCCT drawing attributes and pushes appearance changes into objects
 * that are already built. Setup gives a drawer its defaults and its own aspects, and ApplyToDrawer
 * then writes an appearance into those aspects, so Setup has to come first. For built objects,
 * UpdateAppearance resolves connected and multiple instances, then goes through the Apply
 * overloads to ApplyAppearance or ApplyX3DAppearance, which choose the setter by object type. Both
 * paths share the colour, material and line conversions, which bring values into the ranges OCCT
 * accepts.
 */
#include <movri/ModelPrs_AppearanceHelper.hxx>

#include <movri/ModelPrs_BRepRepresentationContent.hxx>
#include <movri/ModelPrs_OCCDrawingInteractiveObject.hxx>
#include <movri/ModelPrs_OCCLabelInteractiveObject.hxx>
#include <movri/X3DAIS_Geometry.hxx>
#include <movri/core/Base_Logger.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_ColorObject.hxx>
#include <movri/core/ModelData_FileTexture.hxx>
#include <movri/core/ModelData_MaterialObject.hxx>
#include <movri/core/ModelData_PixMap.hxx>
#include <movri/core/ModelData_PixMapTexture.hxx>
#include <movri/core/ModelData_Texture.hxx>
#include <movri/core/ModelData_TextureSet.hxx>
#include <movri/core/ModelData_TextureSetImpl.hxx>
#include <movri/core/ModelData_TextureVisitor.hxx>
#include <movri/core/X3DBase_SceneGraph.hxx>
#include <movri/core/X3DGeometry3D_IndexedFaceSet.hxx>
#include <movri/core/X3DShape_AppearanceHelper.hxx>

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_MultipleConnectedInteractive.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_AspectMarker3d.hxx>
#include <Graphic3d_AspectText3d.hxx>
#include <Graphic3d_Texture2Dmanual.hxx>
#include <Graphic3d_TextureParams.hxx>
#include <Graphic3d_TextureSet.hxx>
#include <Image_PixMap.hxx>
#include <Prs3d_IsoAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>

#include <algorithm>
#include <cmath>

namespace movri {
namespace internal {

// Setup passes on just the red, green and blue parts, so the zero alpha has no effect there.
const ModelData_Color DefaultSpecularColor (0.4f, 0.4f, 0.4f, 0.0f);
const TCollection_AsciiString ModelPrs_StandardFont ("ModelPrs_StandardFont");
const TCollection_AsciiString ModelPrs_PMIFont ("ModelPrs_PMIFont");
// SetupX3DDefaults reads these by index as ambient, diffuse, specular and emissive, so the order
// of the entries must not change.
const ModelData_Color X3DDefaultMaterialColors[4] = {
    ModelData_Color (0.2f, 0.2f, 0.2f, 1.0f),
    ModelData_Color (205.f / 255.f, 205.f / 255.f, 205.f / 255.f, 1.0f),
    ModelData_Color (34.f / 255.f, 34.f / 255.f, 34.f / 255.f, 1.0f),
    ModelData_Color (0.0f, 0.0f, 0.0f, 1.0f)
};
// Read once during static initialisation; a later change in what UnitCoef returns is not picked
// up.
const double X3DUnitCoefficient = X3DBase_SceneGraph::UnitCoef();

namespace {

constexpr Quantity_NameOfColor THE_DEFAULT_LINE_COLOR = Quantity_NOC_GRAY75;
constexpr Quantity_NameOfColor THE_FACE_BOUNDARY_COLOR = Quantity_NOC_GRAY5;
// The colour names are OCCT enumerators, so their numbers depend on its enumeration. These checks
// stop the build if the numbering shifts, instead of letting the default colours change silently.
static_assert (THE_DEFAULT_LINE_COLOR == 207, "lines without a colour are drawn in OCCT colour 207");
static_assert (THE_FACE_BOUNDARY_COLOR == 137, "face boundaries are drawn in OCCT colour 137");

// OCCT throws for values outside 0..1; NaN becomes 0.
float Clamp01 (float theValue)
{
    // The negated test is what catches NaN, because every comparison with NaN is false; a plain
    // "less than zero" test would let it through. So -0.3 and NaN give 0, 0.7 stays, and 1.7 gives
    // 1.
    if (!(theValue >= 0.f)) {
        return 0.f;
    }
    return theValue > 1.f ? 1.f : theValue;
}

// Zero, negative, NaN and infinite widths all become 1, because OCCT's SetLineWidth throws for a
// width that is not positive.
float SafeLineWidth (float theWidth)
{
    return (theWidth > 0.f && std::isfinite (theWidth)) ? theWidth : 1.f;
}

// Takes the components as sRGB, clamps them first, and lets OCCT convert them to the linear values
// it stores. An input of 0.5 is therefore held as about 0.214, not 0.5.
Quantity_Color ToSRGB (float theR, float theG, float theB)
{
    return Quantity_Color (Clamp01 (theR), Clamp01 (theG), Clamp01 (theB), Quantity_TOC_sRGB);
}

bool IsSameColor (const ModelData_Color& theCore, const Quantity_ColorRGBA& theOcc)
{
    // The core colour is taken as linear here, as OCCT stores its colours.
    const NCollection_Vec3<float>& aRgb = theOcc.GetRGB().Rgb();
    const float aDR = theCore.R() - aRgb.r();
    const float aDG = theCore.G() - aRgb.g();
    const float aDB = theCore.B() - aRgb.b();
    const double anEps = Quantity_Color::Epsilon();
    // Squared distances are compared, which avoids a square root. Channels that differ by 0.3 and
    // 0.4 epsilon lie 0.5 epsilon apart and still match. Alpha is tested on its own with the same
    // tolerance, so it does not add to the colour distance.
    const double aSqDist = double (aDR) * aDR + double (aDG) * aDG + double (aDB) * aDB;
    return aSqDist <= anEps * anEps && std::abs (double (theCore.A()) - theOcc.Alpha()) <= anEps;
}

//! Wraps the pixels of a core pixmap without copying; keeps them alive.
class ModelPrsOCC_PixMap : public Image_PixMap
{
public:
    explicit ModelPrsOCC_PixMap (const ModelData_PixMap& thePixMap) : myPixMap (thePixMap) {}
    // A destructor body runs before the members are destroyed, so Clear lets go of the wrapped
    // pointer while myPixMap still holds the pixels.
    ~ModelPrsOCC_PixMap() override
    {
        // The buffer belongs to the core pixmap; drop the wrapper first.
        Clear();
    }

private:
    ModelData_PixMap myPixMap;
};

// Maps the core format codes 1 to 4 to their OCCT counterparts; any other code gives
// Image_Format_UNKNOWN.
Image_Format ToOCCFormat (ModelData_PixelFormat theFormat)
{
    switch (static_cast<int> (theFormat)) {
    case 1: return Image_Format_RGB;
    case 2: return Image_Format_RGBA;
    case 3: return Image_Format_Alpha;
    case 4: return Image_Format_Gray;
    default: return Image_Format_UNKNOWN;
    }
}

// Converts the visited texture and leaves the result in myTexture, as the visitor calls return
// nothing. The handle stays null when no texture could be made, so the caller must test it after
// Accept. Use a fresh converter for each texture, since a failed visit does not reset an earlier
// result.
class TextureToOCCConverter : public ModelData_TextureVisitor
{
public:
    Handle(Graphic3d_Texture2Dmanual) myTexture;

    ~TextureToOCCConverter() override = default;

    void operator() (const ModelData_PixMapTexture& theTexture) override
    {
        ModelData_PixMap aPixMap = theTexture.PixMap();
        // An empty pixmap has nothing to wrap, so the visit ends here with myTexture still null.
        if (aPixMap.IsNull() || aPixMap.Width() == 0 || aPixMap.Height() == 0 || aPixMap.Data() == nullptr) {
            return;
        }
        Handle(ModelPrsOCC_PixMap) anImage = new ModelPrsOCC_PixMap (aPixMap);
        const Image_Format aFormat = ToOCCFormat (aPixMap.PixelFormat());
        // The wrapper gets the row size of the source, so rows with padding at the end are read
        // correctly.
        if (!anImage->InitWrapper (aFormat, aPixMap.ChangeData(), aPixMap.Width(), aPixMap.Height(), aPixMap.RowSize())) {
            return;
        }
        myTexture = new Graphic3d_Texture2Dmanual (Handle(Image_PixMap) (anImage));
        MOVRI_LOG (0, "Texture2D successfully created: [" << aPixMap.Width() << "x" << aPixMap.Height() << "]");
    }

    // The path is handed to OCCT as UTF-8. No check is made here, so myTexture is set whatever the
    // path is.
    void operator() (const ModelData_FileTexture& theTexture) override
    {
        const std::string aPath = theTexture.FilePath().ToUTF8();
        myTexture = new Graphic3d_Texture2Dmanual (TCollection_AsciiString (aPath.c_str()));
        MOVRI_LOG (0, "Texture2D successfully created: [" << aPath << "]");
    }
};

// Reduces the two core filter settings to the single filter OCCT takes. The tests run in order and
// a later one overrides an earlier one: magnification 1 with minification 4 gives bilinear,
// magnification 0 with minification 5 gives trilinear, and 0 with 0 stays nearest.
Graphic3d_TypeOfTextureFilter TextureFilter (const ModelData_TextureParameters& theParameters)
{
    Graphic3d_TypeOfTextureFilter aFilter = Graphic3d_TOTF_NEAREST;
    if (theParameters.MagnificationFilter != 0) {
        aFilter = Graphic3d_TOTF_TRILINEAR;
    }
    if (theParameters.MinificationFilter == 4) {
        aFilter = Graphic3d_TOTF_BILINEAR;
    }
    if (theParameters.MinificationFilter == 5) {
        aFilter = Graphic3d_TOTF_TRILINEAR;
    }
    return aFilter;
}

// Returns a null handle for a null aspect or one without a texture, so that two aspects can be
// compared by texture identity.
Handle(Graphic3d_TextureMap) FirstTexture (const Handle(Graphic3d_AspectFillArea3d)& theAspect)
{
    return theAspect.IsNull() ? Handle(Graphic3d_TextureMap)() : theAspect->TextureMap();
}

// The X3D defaults of a drawer: point markers, solid lines and a shading
// aspect with the X3D default material and black edges.
void SetupX3DDefaults (const Handle(Prs3d_Drawer)& theDrawer)
{
    theDrawer->SetPointAspect (new Prs3d_PointAspect (Aspect_TOM_POINT, THE_DEFAULT_LINE_COLOR, 2.0));
    theDrawer->SetLineAspect (new Prs3d_LineAspect (THE_DEFAULT_LINE_COLOR, Aspect_TOL_SOLID, 1.0));

    // OCCT takes the colour of an ASPECT material from the aspect's interior colour, while a
    // PHYSIC material keeps its own. The type is therefore set to PHYSIC at the end, so that the
    // four colours set here are the ones drawn.
    Graphic3d_MaterialAspect aMaterial;
    aMaterial.SetMaterialType (Graphic3d_MATERIAL_ASPECT);
    aMaterial.SetAmbientColor (ModelPrs_AppearanceHelper::Convert (X3DDefaultMaterialColors[0]));
    aMaterial.SetDiffuseColor (ModelPrs_AppearanceHelper::Convert (X3DDefaultMaterialColors[1]));
    aMaterial.SetSpecularColor (ModelPrs_AppearanceHelper::Convert (X3DDefaultMaterialColors[2]));
    aMaterial.SetEmissiveColor (ModelPrs_AppearanceHelper::Convert (X3DDefaultMaterialColors[3]));
    aMaterial.SetShininess (0.2f);
    aMaterial.SetTransparency (0.f);
    aMaterial.SetMaterialType (Graphic3d_MATERIAL_PHYSIC);

    Handle(Prs3d_ShadingAspect) aShading = new Prs3d_ShadingAspect();
    aShading->Aspect()->SetFrontMaterial (aMaterial);
    aShading->Aspect()->SetBackMaterial (aMaterial);
    // With distinguishing off, both sides of a face are drawn with the front material.
    aShading->Aspect()->SetDistinguishOff();
    aShading->Aspect()->SetEdgeColor (Quantity_Color (Quantity_NOC_BLACK));
    theDrawer->SetShadingAspect (aShading);
}

}

Quantity_Color ModelPrs_AppearanceHelper::Convert (const ModelData_Color& theColor)
{
    return ToSRGB (theColor.R(), theColor.G(), theColor.B());
}

// Quantity_Color has no alpha, so the result is always opaque.
ModelData_Color ModelPrs_AppearanceHelper::Convert (const Quantity_Color& theColor)
{
    return ModelData_Color (static_cast<float> (theColor.Red()), static_cast<float> (theColor.Green()),
                            static_cast<float> (theColor.Blue()), 1.f);
}

// Overwrites the four colours, the shininess and the transparency of the target. It finishes as a
// PHYSIC material so that these colours are used and not the interior colour of the aspect.
void ModelPrs_AppearanceHelper::Convert (const ModelData_MaterialObject& theMaterial, Graphic3d_MaterialAspect& theTarget)
{
    theTarget.SetMaterialType (Graphic3d_MATERIAL_ASPECT);
    theTarget.SetAmbientColor (Convert (theMaterial.AmbientColor()));
    theTarget.SetDiffuseColor (Convert (theMaterial.DiffuseColor()));
    theTarget.SetSpecularColor (Convert (theMaterial.SpecularColor()));
    theTarget.SetEmissiveColor (Convert (theMaterial.EmissionColor()));
    // The factor is 1/128: a core shininess of 64 becomes 0.5, and 200 would give 1.5625 and is
    // clamped to 1.
    theTarget.SetShininess (Clamp01 (theMaterial.Shininess() * 0.0078125f));
    // Alpha is opacity and OCCT wants transparency, so a diffuse alpha of 0.25 becomes 0.75.
    theTarget.SetTransparency (Clamp01 (1.f - theMaterial.DiffuseColor().A()));
    theTarget.SetMaterialType (Graphic3d_MATERIAL_PHYSIC);
}

// Builds a material from a single colour. Specular colour, emissive colour and shininess are not
// written, so the target keeps the ones it came with; in ApplyToDrawer these are the ones already
// in the drawer.
void ModelPrs_AppearanceHelper::ConvertColorToMaterial (const ModelData_ColorObject& theColor,
                                                        Graphic3d_MaterialAspect& theTarget,
                                                        float theAmbientFactor)
{
    const ModelData_Color aColor = theColor.Value();
    theTarget.SetMaterialType (Graphic3d_MATERIAL_ASPECT);
    theTarget.SetDiffuseColor (Convert (aColor));
    // The factor scales the sRGB components before OCCT makes them linear. With a factor of 0.2, a
    // red of 0.5 gives an ambient red of 0.1 in sRGB. Clamping first keeps an oversized component
    // from raising the ambient share.
    theTarget.SetAmbientColor (ToSRGB (theAmbientFactor * Clamp01 (aColor.R()),
                                       theAmbientFactor * Clamp01 (aColor.G()),
                                       theAmbientFactor * Clamp01 (aColor.B())));
    theTarget.SetTransparency (Clamp01 (1.f - aColor.A()));
    theTarget.SetMaterialType (Graphic3d_MATERIAL_PHYSIC);
}

// Returns the factor first and the pattern second, the reverse of the table's columns: type 10
// gives (3, 0xFF18). The factor stretches the 16-bit pattern, so a factor of 3 makes it repeat
// after 48 pixels instead of 16. A type that is not in the table gets (1, 0xFFFF), a solid line.
std::pair<std::uint16_t, std::uint16_t> ModelPrs_AppearanceHelper::LineStipple (int theLineType)
{
    // (code, pattern, factor)
    static const struct { int Code; std::uint16_t Pattern; std::uint16_t Factor; } THE_TABLE[] = {
        { 2,   0xFFC0, 1 }, { 3,   0x3333, 1 }, { 4,   0xFF18, 1 }, { 5,   0xFF24, 1 },
        { 9,   0x7777, 2 }, { 10,  0xFF18, 3 }, { 11,  0xFF9C, 4 }, { 12,  0xFF80, 1 },
        { 13,  0xFF24, 3 }, { 301, 0xFFCC, 5 }, { 302, 0xFCCC, 3 }, { 303, 0xFFE0, 1 },
        { 304, 0xFF18, 3 }, { 305, 0xFFE0, 1 }, { 306, 0xFFF8, 3 }, { 307, 0xFE00, 8 },
        { 308, 0xFFE4, 8 }, { 309, 0xFF24, 8 }, { 310, 0xF924, 8 }, { 311, 0xC000, 1 },
        { 312, 0xFFEE, 8 }, { 313, 0xFFB6, 9 }, { 314, 0xFF88, 4 }, { 315, 0xFDFA, 8 },
        { 316, 0xFF24, 5 }, { 317, 0xF924, 6 }, { 318, 0xFBEA, 8 }, { 319, 0xF7AA, 12 }
    };
    for (const auto& anEntry : THE_TABLE) {
        if (anEntry.Code == theLineType) {
            return std::make_pair (anEntry.Factor, anEntry.Pattern);
        }
    }
    return std::make_pair (std::uint16_t (1), std::uint16_t (0xFFFF));
}

// The callers use this to skip aspects that need no new colour. An appearance without a generic
// colour never matches, and if there is a material, its diffuse colour has to match as well. The
// appearance must not be null; the callers test that first.
bool ModelPrs_AppearanceHelper::HasSameColor (const ModelData_Appearance& theAppearance, const Quantity_ColorRGBA& theColor)
{
    const ModelData_ColorObject aColor = theAppearance.GenericColor();
    if (aColor.IsNull() || !IsSameColor (aColor.Value(), theColor)) {
        return false;
    }
    const ModelData_MaterialObject aMaterial = theAppearance.Material();
    return aMaterial.IsNull() || IsSameColor (aMaterial.DiffuseColor(), theColor);
}

// Gives the drawer a full set of defaults. Each line aspect is a separate object, so that a later
// change to one, such as the wire, does not show up in another. A null drawer is ignored.
void ModelPrs_AppearanceHelper::Setup (const Handle(Prs3d_Drawer)& theDrawer)
{
    if (theDrawer.IsNull()) {
        return;
    }
    SetupX3DDefaults (theDrawer);

    // The material is copied by value from the aspect that SetupX3DDefaults has just installed, so
    // that call must come first. Only the specular colour and the shininess differ from the X3D
    // defaults; ambient, diffuse and emissive carry over.
    Graphic3d_MaterialAspect aMaterial = theDrawer->ShadingAspect()->Aspect()->FrontMaterial();
    aMaterial.SetSpecularColor (ToSRGB (DefaultSpecularColor.R(), DefaultSpecularColor.G(), DefaultSpecularColor.B()));
    aMaterial.SetShininess (0.8f);

    Handle(Prs3d_ShadingAspect) aShading = new Prs3d_ShadingAspect();
    aShading->SetMaterial (aMaterial, Aspect_TOFM_BOTH_SIDE);
    theDrawer->SetShadingAspect (aShading);

    theDrawer->SetFreeBoundaryAspect (new Prs3d_LineAspect (THE_DEFAULT_LINE_COLOR, Aspect_TOL_SOLID, 1.5));
    theDrawer->SetFaceBoundaryAspect (new Prs3d_LineAspect (THE_FACE_BOUNDARY_COLOR, Aspect_TOL_SOLID, 1.5));
    theDrawer->SetUnFreeBoundaryAspect (new Prs3d_LineAspect (THE_DEFAULT_LINE_COLOR, Aspect_TOL_SOLID, 1.5));
    theDrawer->SetWireAspect (new Prs3d_LineAspect (THE_DEFAULT_LINE_COLOR, Aspect_TOL_SOLID, 1.5));
    // Replaces the X3D line aspect of width 1.0 set above; the point aspect from that step stays
    // in place.
    theDrawer->SetLineAspect (new Prs3d_LineAspect (THE_DEFAULT_LINE_COLOR, Aspect_TOL_SOLID, 1.5));

    // The last argument is the number of isolines: zero means none are drawn until someone raises
    // it.
    theDrawer->SetUIsoAspect (new Prs3d_IsoAspect (THE_DEFAULT_LINE_COLOR, Aspect_TOL_SOLID, 0.5, 0));
    theDrawer->SetVIsoAspect (new Prs3d_IsoAspect (THE_DEFAULT_LINE_COLOR, Aspect_TOL_SOLID, 0.5, 0));

    // Own copies of the aspects that appearances and SetWidth change, so that
    // nothing is written into aspects shared through the drawer's link.
    Handle(Prs3d_TextAspect) aText = new Prs3d_TextAspect (new Graphic3d_AspectText3d (*theDrawer->TextAspect()->Aspect()));
    aText->SetHorizontalJustification (theDrawer->TextAspect()->HorizontalJustification());
    aText->SetVerticalJustification (theDrawer->TextAspect()->VerticalJustification());
    aText->SetOrientation (theDrawer->TextAspect()->Orientation());
    aText->SetHeight (theDrawer->TextAspect()->Height());
    aText->SetAngle (theDrawer->TextAspect()->Angle());
    theDrawer->SetTextAspect (aText);
    theDrawer->SetSeenLineAspect (new Prs3d_LineAspect (new Graphic3d_AspectLine3d (*theDrawer->SeenLineAspect()->Aspect())));
}

// Writes the appearance into the aspect objects the drawer returns, without replacing those
// objects. If the drawer does not own them, the change reaches the linked drawer too, which is why
// Setup gives it its own. Face boundary, seen line and isoline aspects are left as they are.
void ModelPrs_AppearanceHelper::ApplyToDrawer (const ModelData_Appearance& theAppearance, const Handle(Prs3d_Drawer)& theDrawer)
{
    if (theAppearance.IsNull() || theDrawer.IsNull()) {
        return;
    }

    // Shading.
    const Handle(Prs3d_ShadingAspect)& aShading = theDrawer->ShadingAspect();
    const Handle(Graphic3d_AspectFillArea3d)& aCurrentFill = aShading->Aspect();
    // Work goes on in a copy, so the current fill aspect, which presentations may still hold,
    // stays unchanged and can be compared with the result further down.
    Handle(Graphic3d_AspectFillArea3d) aFill = new Graphic3d_AspectFillArea3d (*aCurrentFill);
    Graphic3d_MaterialAspect aMaterial = aFill->FrontMaterial();
    bool aMaterialSet = false;
    const ModelData_MaterialObject aCoreMaterial = theAppearance.Material();
    const ModelData_ColorObject aCoreColor = theAppearance.GenericColor();
    // A material takes precedence over the generic colour. With neither, aMaterialSet stays false
    // and the drawer's material is kept.
    if (!aCoreMaterial.IsNull()) {
        Convert (aCoreMaterial, aMaterial);
        aMaterialSet = true;
    } else if (!aCoreColor.IsNull()) {
        ConvertColorToMaterial (aCoreColor, aMaterial, 0.2f);
        aMaterialSet = true;
    }

    const ModelData_TextureSet aTextureSet = theAppearance.TextureSet();
    const ModelData_TextureSetImpl* aTextureSetImpl = aTextureSet.Impl<ModelData_TextureSetImpl>();
    // Without a diffuse texture this block is skipped, and the copy keeps the texture it took over
    // from the current aspect.
    if (aTextureSetImpl && !aTextureSetImpl->DiffuseTexture().IsNull()) {
        const ModelData_Texture& aCoreTexture = aTextureSetImpl->DiffuseTexture();
        TextureToOCCConverter aConverter;
        aCoreTexture.Accept (aConverter);
        if (!aConverter.myTexture.IsNull()) {
            const ModelData_TextureParameters aParameters = aCoreTexture.Parameters();
            // These parameters belong to the newly made texture, so setting them cannot affect a
            // texture used elsewhere.
            const Handle(Graphic3d_TextureParams)& aParams = aConverter.myTexture->GetParams();
            aParams->SetScale (Graphic3d_Vec2 (aParameters.ScaleU, aParameters.ScaleV));
            aParams->SetTranslation (Graphic3d_Vec2 (aParameters.TranslationU, aParameters.TranslationV));
            aParams->SetRotation (aParameters.Rotation);
            aParams->SetRepeat (aParameters.WrapModeU == 1);
            aParams->SetFilter (TextureFilter (aParameters));
            aParams->SetModulate (aParameters.BlendMode == 1 || aParameters.BlendMode == 2);
            aFill->SetTextureMap (aConverter.myTexture);
            aFill->SetTextureMapOn();
        } else {
            aFill->SetTextureMapOff();
            MOVRI_LOG (3, "Texture could not be applied or not supported");
        }
    }

    if (aMaterialSet) {
        aFill->SetFrontMaterial (aMaterial);
        aFill->SetBackMaterial (aMaterial);
        aFill->SetDistinguishOff();
    }

    // The new fill is installed only if a material or the texture differs. Textures are compared
    // by handle and each conversion makes a new one, so a converted texture always counts as a
    // change.
    if (aFill->FrontMaterial() != aCurrentFill->FrontMaterial()
        || aFill->BackMaterial() != aCurrentFill->BackMaterial()
        || FirstTexture (aFill) != FirstTexture (aCurrentFill)) {
        aShading->SetAspect (aFill);
    }

    // Points.
    const Handle(Prs3d_PointAspect)& aPoint = theDrawer->PointAspect();
    if (!HasSameColor (theAppearance, aPoint->Aspect()->ColorRGBA())) {
        // The marker is copied before it is changed, for the same reason as the fill aspect, and
        // then put into the existing point aspect.
        Handle(Graphic3d_AspectMarker3d) aMarker = new Graphic3d_AspectMarker3d (*aPoint->Aspect());
        ApplyToAspects (theAppearance, *aMarker);
        aPoint->SetAspect (aMarker);
    }

    ApplyToLineAspect (theAppearance, theDrawer->LineAspect());
    ApplyToLineAspect (theAppearance, theDrawer->WireAspect());
    ApplyToTextAspect (theAppearance, theDrawer->TextAspect());
    ApplyToLineAspect (theAppearance, theDrawer->UnFreeBoundaryAspect());
    ApplyToLineAspect (theAppearance, theDrawer->FreeBoundaryAspect());
}

// Markers, lines and text all take their colour from the interior colour of the common base class,
// so one method serves all three. A material's diffuse colour has precedence over the generic
// colour. The aspect is changed in place, so callers pass a copy.
void ModelPrs_AppearanceHelper::ApplyToAspects (const ModelData_Appearance& theAppearance, Graphic3d_Aspects& theAspects)
{
    if (theAppearance.IsNull()) {
        return;
    }
    const ModelData_MaterialObject aMaterial = theAppearance.Material();
    if (!aMaterial.IsNull()) {
        theAspects.SetInteriorColor (Convert (aMaterial.DiffuseColor()));
        return;
    }
    const ModelData_ColorObject aColor = theAppearance.GenericColor();
    if (!aColor.IsNull()) {
        theAspects.SetInteriorColor (Convert (aColor.Value()));
    }
    if (theAppearance.HasLineProperties()) {
        const ModelData_LineProperties aLine = theAppearance.LineProperties();
        const std::pair<std::uint16_t, std::uint16_t> aStipple = LineStipple (aLine.LineType());
        // LineStipple returns (factor, pattern), so the pattern is the second element.
        theAspects.SetLinePattern (aStipple.second);
        theAspects.SetLineStippleFactor (aStipple.first);
        theAspects.SetLineWidth (SafeLineWidth (aLine.Width()));
    }
}

// Swaps a changed copy of the graphic aspect into the same Prs3d object. Whoever holds the Prs3d
// aspect sees the change, while holders of the old graphic aspect do not.
void ModelPrs_AppearanceHelper::ApplyToLineAspect (const ModelData_Appearance& theAppearance,
                                                   const Handle(Prs3d_LineAspect)& theAspect)
{
    if (theAppearance.IsNull() || theAspect.IsNull()) {
        return;
    }
    if (HasSameColor (theAppearance, theAspect->Aspect()->ColorRGBA())) {
        return;
    }
    Handle(Graphic3d_AspectLine3d) aCopy = new Graphic3d_AspectLine3d (*theAspect->Aspect());
    ApplyToAspects (theAppearance, *aCopy);
    theAspect->SetAspect (aCopy);
}

// Same copy and swap as for lines; the text height and justification live in the Prs3d aspect and
// so are not touched.
void ModelPrs_AppearanceHelper::ApplyToTextAspect (const ModelData_Appearance& theAppearance,
                                                   const Handle(Prs3d_TextAspect)& theAspect)
{
    if (theAppearance.IsNull() || theAspect.IsNull()) {
        return;
    }
    if (HasSameColor (theAppearance, theAspect->Aspect()->ColorRGBA())) {
        return;
    }
    Handle(Graphic3d_AspectText3d) aCopy = new Graphic3d_AspectText3d (*theAspect->Aspect());
    ApplyToAspects (theAppearance, *aCopy);
    theAspect->SetAspect (aCopy);
}

// The appearance update of built objects.

namespace {

// True for a geometry node that is not an indexed face set. An object without a node counts as
// lit. The object itself must not be null.
bool IsUnlit (const Handle(X3DAIS_Geometry)& theObject)
{
    const Handle(X3DRendering_X3DGeometryNode)& aNode = theObject->GeometryNode();
    return !aNode.IsNull() && !aNode->IsKind (STANDARD_TYPE (X3DGeometry3D_IndexedFaceSet));
}

// A null appearance or one without a generic colour leaves the object's present colour alone; it
// does not reset it.
void ApplyColor (const Handle(AIS_InteractiveObject)& theObject, const ModelData_Appearance& theAppearance)
{
    const ModelData_ColorObject aColor = theAppearance.IsNull() ? ModelData_ColorObject() : theAppearance.GenericColor();
    if (!aColor.IsNull()) {
        theObject->SetColor (ModelPrs_AppearanceHelper::Convert (aColor.Value()));
    }
}

// These two overloads let the template below call one name; the type of the appearance decides
// which public method runs.
void Apply (const Handle(AIS_InteractiveObject)& theObject, const ModelData_Appearance& theAppearance, bool thePriority)
{
    ModelPrs_AppearanceHelper::ApplyAppearance (theObject, theAppearance, thePriority);
}

void Apply (const Handle(AIS_InteractiveObject)& theObject, const Handle(X3DShape_Appearance)& theAppearance, bool thePriority)
{
    ModelPrs_AppearanceHelper::ApplyX3DAppearance (theObject, theAppearance, thePriority);
}

}

// Finds the objects that really carry the appearance and passes each to Apply. The unnamed int has
// no effect. Objects are only marked as outdated here, so the caller still has to trigger the
// redisplay.
template <typename AppearanceType>
void ModelPrs_AppearanceHelper::UpdateAppearance (const Handle(AIS_InteractiveObject)& theObject,
                                                  const AppearanceType& theAppearance,
                                                  int,
                                                  bool thePriorityOfSubshapes)
{
    if (theObject.IsNull()) {
        return;
    }
    if (const Handle(AIS_ConnectedInteractive) aConnected = Handle(AIS_ConnectedInteractive)::DownCast (theObject)) {
        // The shared object changes, so every instance of it follows.
        aConnected->SetToUpdate (-1);
        // An instance that is not connected to anything has no target, so it is just marked for
        // update.
        if (aConnected->HasConnection()) {
            Apply (aConnected->ConnectedTo(), theAppearance, thePriorityOfSubshapes);
        }
        return;
    }
    if (const Handle(AIS_MultipleConnectedInteractive) aMulti = Handle(AIS_MultipleConnectedInteractive)::DownCast (theObject)) {
        // Children go through this method again, so a child that is itself a connected instance
        // leads to its shared object. Children that are not interactive objects are skipped.
        for (PrsMgr_ListOfPresentableObjectsIter anIter (aMulti->Children()); anIter.More(); anIter.Next()) {
            const Handle(AIS_InteractiveObject) aChild = Handle(AIS_InteractiveObject)::DownCast (anIter.Value());
            if (!aChild.IsNull()) {
                UpdateAppearance (aChild, theAppearance, -1, true);
            }
        }
        return;
    }
    Apply (theObject, theAppearance, thePriorityOfSubshapes);
}

// The template body is visible only in this source, so callers elsewhere can link just against
// these two types. A third appearance type needs its own instantiation and an Apply overload.
template MOVRIVIEW_EXPORT void ModelPrs_AppearanceHelper::UpdateAppearance<ModelData_Appearance> (
    const Handle(AIS_InteractiveObject)&, const ModelData_Appearance&, int, bool);
template MOVRIVIEW_EXPORT void ModelPrs_AppearanceHelper::UpdateAppearance<Handle(X3DShape_Appearance)> (
    const Handle(AIS_InteractiveObject)&, const Handle(X3DShape_Appearance)&, int, bool);

// The first matching type in the chain takes the appearance. X3D geometry stores the X3D form, so
// the core appearance is converted for it; the B-Rep, drawing and label objects take the core form
// directly.
void ModelPrs_AppearanceHelper::ApplyAppearance (const Handle(AIS_InteractiveObject)& theObject,
                                                 const ModelData_Appearance& theAppearance,
                                                 bool thePriorityOfSubshapes)
{
    if (theObject.IsNull()) {
        return;
    }
    if (const Handle(X3DAIS_Geometry) aGeometry = Handle(X3DAIS_Geometry)::DownCast (theObject)) {
        aGeometry->SetAppearance (X3DShape_AppearanceHelper::Convert (theAppearance, IsUnlit (aGeometry)));
    } else if (ModelPrs_BRepRepresentationContent* aBRep = ModelPrs_BRepRepresentationContent::Of (theObject)) {
        // The flag is set first, so it already holds the new value when SetAppearance runs.
        aBRep->SetPriorityOfSubshapesAppearance (thePriorityOfSubshapes);
        aBRep->SetAppearance (theAppearance);
    } else if (const Handle(ModelPrs_OCCDrawingInteractiveObject) aDrawing =
                   Handle(ModelPrs_OCCDrawingInteractiveObject)::DownCast (theObject)) {
        aDrawing->SetAppearance (theAppearance);
    } else if (const Handle(ModelPrs_OCCLabelInteractiveObject) aLabel =
                   Handle(ModelPrs_OCCLabelInteractiveObject)::DownCast (theObject)) {
        aLabel->SetAppearance (theAppearance);
    } else {
        // Every other object (dimensions and the like) takes its colour.
        ApplyColor (theObject, theAppearance);
    }
    // The mode -1 marks the presentations of all display modes as outdated, not just the current
    // one.
    theObject->SetToUpdate (-1);
}

// Counterpart of ApplyAppearance for X3D input, with the conversion the other way round: X3D
// geometry takes the handle as it is, and the remaining types get a core appearance.
void ModelPrs_AppearanceHelper::ApplyX3DAppearance (const Handle(AIS_InteractiveObject)& theObject,
                                                    const Handle(X3DShape_Appearance)& theAppearance,
                                                    bool thePriorityOfSubshapes)
{
    if (theObject.IsNull()) {
        return;
    }
    if (const Handle(X3DAIS_Geometry) aGeometry = Handle(X3DAIS_Geometry)::DownCast (theObject)) {
        aGeometry->SetAppearance (theAppearance);
        theObject->SetToUpdate (-1);
        return;
    }
    // Done after the geometry branch has returned, since only the types below need the core form.
    const ModelData_Appearance aConverted = X3DShape_AppearanceHelper::Convert (theAppearance);
    if (ModelPrs_BRepRepresentationContent* aBRep = ModelPrs_BRepRepresentationContent::Of (theObject)) {
        aBRep->SetPriorityOfSubshapesAppearance (thePriorityOfSubshapes);
        aBRep->SetAppearance (aConverted);
    } else if (const Handle(ModelPrs_OCCDrawingInteractiveObject) aDrawing =
                   Handle(ModelPrs_OCCDrawingInteractiveObject)::DownCast (theObject)) {
        aDrawing->SetAppearance (aConverted);
    } else if (const Handle(ModelPrs_OCCLabelInteractiveObject) aLabel =
                   Handle(ModelPrs_OCCLabelInteractiveObject)::DownCast (theObject)) {
        aLabel->SetAppearance (aConverted);
    } else {
        ApplyColor (theObject, aConverted);
    }
    theObject->SetToUpdate (-1);
}

}
}
