/*
 * Translates X3D appearance data into OCCT materials and aspects. The fill overload of Convert is
 * the main path: it settles material, hatch, texture and culling, then calls the line overload for
 * the modes that draw lines. Both change aspects through CopyOnWrite, so an aspect shared with
 * other objects stays as it was and the caller's handle moves to a changed copy. Materials are
 * reset before they are filled, so no earlier value survives. Append stands apart and joins
 * presentation objects into one container.
 */
#include <movri/X3DAIS_Helper.hxx>

#include "X3DAIS_LogLocation.hxx"
#include "X3DAIS_TextureConverter.hxx"

#include <movri/ModelPrs_AppearanceHelper.hxx>
#include <movri/ModelPrs_InteractiveObjectFactoryHelper.hxx>
#include <movri/core/Base_Logger.hxx>
#include <movri/core/Base_LoggerMessageBuffer.hxx>
#include <movri/core/Base_LoggerMessageConverter.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/X3DBase_SceneGraph.hxx>
#include <movri/core/X3DShape_Appearance.hxx>
#include <movri/core/X3DShape_Material.hxx>
#include <movri/core/X3DShape_TwoSidedMaterial.hxx>
#include <movri/core/X3DTexturing_TextureTransform.hxx>

#include <AIS_MultipleConnectedInteractive.hxx>
#include <Graphic3d_HatchStyle.hxx>
#include <Graphic3d_TextureMap.hxx>
#include <Graphic3d_TextureParams.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>

#include <cmath>

namespace movri {
namespace internal {

namespace {

constexpr Quantity_NameOfColor THE_X3D_LINE_COLOR = Quantity_NOC_GRAY75;
// The number behind the name comes from the OCCT enumeration, so a library that numbers its
// colours differently stops the build instead of silently changing the lines.
static_assert (THE_X3D_LINE_COLOR == 207, "lines without a colour are drawn in OCCT colour 207");

// The test is written as a negation so that a not-a-number value gives 0 as well; 1.5 gives 1 and
// -0.2 gives 0.
float Clamp01 (float theValue)
{
    if (!(theValue > 0.f)) { return 0.f; }
    return theValue > 1.f ? 1.f : theValue;
}

// Clamps first because Quantity_Color throws for components outside 0 to 1. The values are taken
// as sRGB, which OCCT converts to its linear form.
Quantity_Color SRGB (float theR, float theG, float theB)
{
    return Quantity_Color (Clamp01 (theR), Clamp01 (theG), Clamp01 (theB), Quantity_TOC_sRGB);
}

Quantity_Color SRGB (const ModelData_Color& theColor)
{
    return SRGB (theColor.R(), theColor.G(), theColor.B());
}

// One side of a material in a common form for FillMaterial. It is filled by position, so the order
// of the members must match the braces in Front, Back and Convert; swapped floats would still
// compile.
struct MaterialFields
{
    float           Ambient;
    ModelData_Color Diffuse;
    ModelData_Color Emissive;
    ModelData_Color Specular;
    float           Shininess;
    float           Transparency;
};

void FillMaterial (const MaterialFields& theFields, Graphic3d_MaterialAspect& theResult)
{
    X3DAIS_Helper::Reset (theResult);
    // Reset leaves the material physical, so the type is switched for the changes and set back at
    // the end.
    theResult.SetMaterialType (Graphic3d_MATERIAL_ASPECT);
    const ModelData_Color& aD = theFields.Diffuse;
    const float anAmbient = Clamp01 (theFields.Ambient);
    theResult.SetDiffuseColor (SRGB (aD));
    // X3D gives the ambient part as a single factor of the diffuse colour: 0.2 with a diffuse red
    // of 0.8 makes an ambient red of 0.16.
    theResult.SetAmbientColor (SRGB (anAmbient * aD.R(), anAmbient * aD.G(), anAmbient * aD.B()));
    theResult.SetSpecularColor (SRGB (theFields.Specular));
    theResult.SetEmissiveColor (SRGB (theFields.Emissive));
    theResult.SetShininess (Clamp01 (theFields.Shininess));
    theResult.SetTransparency (Clamp01 (theFields.Transparency));
    // A physical material keeps its own colours, where the other type would take the interior
    // colour of the aspect.
    theResult.SetMaterialType (Graphic3d_MATERIAL_PHYSIC);
}

MaterialFields Front (const X3DShape_TwoSidedMaterial& theMaterial)
{
    return MaterialFields { theMaterial.AmbientIntensity(), theMaterial.DiffuseColor(), theMaterial.EmissiveColor(),
                            theMaterial.SpecularColor(), theMaterial.Shininess(), theMaterial.Transparency() };
}

MaterialFields Back (const X3DShape_TwoSidedMaterial& theMaterial)
{
    return MaterialFields { theMaterial.BackAmbientIntensity(), theMaterial.BackDiffuseColor(), theMaterial.BackEmissiveColor(),
                            theMaterial.BackSpecularColor(), theMaterial.BackShininess(), theMaterial.BackTransparency() };
}

// Style 1 and every number outside 2 to 6 give horizontal lines, so an unknown style still draws a
// hatch.
Aspect_HatchStyle HatchStyle (int theX3DStyle)
{
    switch (theX3DStyle) {
        case 2: return Aspect_HS_VERTICAL;
        case 3: return Aspect_HS_DIAGONAL_45;
        case 4: return Aspect_HS_DIAGONAL_135;
        case 5: return Aspect_HS_GRID;
        case 6: return Aspect_HS_GRID_DIAGONAL;
        default: return Aspect_HS_HORIZONTAL;
    }
}

// Decides whether hatch and texture are applied at all; the line-only modes leave them out.
bool IsShaded (ModelPrs_DisplayMode theMode)
{
    return theMode == ModelPrs_DM_Shaded || theMode == ModelPrs_DM_ShadedWithBoundaries
        || theMode == ModelPrs_DM_ShadedWithFeatureEdges;
}

//! Replaces theAspect by a copy the first time it is called.
template <typename AspectType>
class CopyOnWrite
{
public:
    // Keeps a reference to the caller's handle, not a copy of it, so the caller sees the new
    // aspect. The handle must outlive this object and must not be null when Change or Get is
    // called.
    explicit CopyOnWrite (Handle(AspectType)& theAspect) : myAspect (theAspect), myCopied (false) {}

    AspectType& Change()
    {
        if (!myCopied) {
            // Other holders of the old aspect keep it unchanged. Later calls on this instance
            // reuse the copy, but another instance on the same handle copies again.
            myAspect = new AspectType (*myAspect);
            myCopied = true;
        }
        return *myAspect;
    }
    const AspectType& Get() const { return *myAspect; }

private:
    Handle(AspectType)& myAspect;
    bool                myCopied;
};

void WarnTexture()
{
    Base_Logger& aLogger = Base_Logger::GlobalInstance();
    // Asked first so that no message is built when the logger would not take it.
    if (aLogger.CanAccept (3)) {
        Base_LoggerMessageBuffer aBuffer;
        aBuffer << "Texture could not be created or not supported";
        aLogger.ForcedLog (3, Base_LoggerMessageConverter::Convert (aBuffer),
                           X3DAIS_LogLocation (__PRETTY_FUNCTION__, 552));
    }
}

// Gives the container the same highlight drawers and mode that X3DAIS_Geometry gives itself.
Handle(AIS_MultipleConnectedInteractive) NewContainer()
{
    Handle(AIS_MultipleConnectedInteractive) aContainer = new AIS_MultipleConnectedInteractive();
    aContainer->SetHilightAttributes (ModelPrs_InteractiveObjectFactoryHelper::HilightDrawer());
    aContainer->SetDynamicHilightAttributes (ModelPrs_InteractiveObjectFactoryHelper::DynamicHilightDrawer());
    aContainer->SetHilightMode (0);
    return aContainer;
}

}

double X3DAIS_Helper::UnitCoef()
{
    return X3DBase_SceneGraph::UnitCoef();
}

// Appending a, b and c to a null target gives first a itself, then a container of a and b, then
// the same container with c added. A lone object is thus never wrapped. Once there is a target,
// theObject must not be null.
void X3DAIS_Helper::Append (const Handle(AIS_InteractiveObject)& theObject, Handle(AIS_InteractiveObject)& theTarget)
{
    if (theTarget.IsNull()) {
        theTarget = theObject;
        return;
    }
    if (const Handle(AIS_MultipleConnectedInteractive) aMulti = Handle(AIS_MultipleConnectedInteractive)::DownCast (theTarget)) {
        // The placement and the transform persistence are passed on explicitly, so the connected
        // copy stands where the object itself would.
        aMulti->Connect (theObject, theObject->LocalTransformationGeom(), theObject->TransformPersistence());
        return;
    }
    Handle(AIS_MultipleConnectedInteractive) aContainer = NewContainer();
    aContainer->Connect (theTarget, theTarget->LocalTransformationGeom(), theTarget->TransformPersistence());
    aContainer->Connect (theObject, theObject->LocalTransformationGeom(), theObject->TransformPersistence());
    // Replaced last, since the former target had to be connected to the container first.
    theTarget = aContainer;
}

// Sets new aspects rather than changing those the drawer already has, which other drawers may
// share.
void X3DAIS_Helper::Setup (const Handle(Prs3d_Drawer)& theDrawer)
{
    theDrawer->SetPointAspect (new Prs3d_PointAspect (Aspect_TOM_POINT, Quantity_Color (THE_X3D_LINE_COLOR), 2.0));
    theDrawer->SetLineAspect (new Prs3d_LineAspect (Quantity_Color (THE_X3D_LINE_COLOR), Aspect_TOL_SOLID, 1.0));
    Handle(Prs3d_ShadingAspect) aShading = new Prs3d_ShadingAspect();
    // Replaces OCCT's default material with the X3D one, so a shape without a material gets the
    // X3D look.
    Reset (aShading->Aspect());
    aShading->Aspect()->SetEdgeColor (Quantity_Color (Quantity_NOC_BLACK));
    theDrawer->SetShadingAspect (aShading);
}

// The colour table is read in the order ambient, diffuse, specular, emissive. Shininess 0.2 and
// transparency 0 are the X3D defaults for a material.
void X3DAIS_Helper::Reset (Graphic3d_MaterialAspect& theMaterial)
{
    theMaterial.SetMaterialType (Graphic3d_MATERIAL_ASPECT);
    theMaterial.SetAmbientColor (SRGB (X3DDefaultMaterialColors[0]));
    theMaterial.SetDiffuseColor (SRGB (X3DDefaultMaterialColors[1]));
    theMaterial.SetSpecularColor (SRGB (X3DDefaultMaterialColors[2]));
    theMaterial.SetEmissiveColor (SRGB (X3DDefaultMaterialColors[3]));
    theMaterial.SetShininess (0.2f);
    theMaterial.SetTransparency (0.f);
    theMaterial.SetMaterialType (Graphic3d_MATERIAL_PHYSIC);
}

// Puts the same material on both sides and turns the distinction off, so back faces look like
// front faces. A null aspect is ignored.
void X3DAIS_Helper::Reset (const Handle(Graphic3d_AspectFillArea3d)& theAspect)
{
    if (theAspect.IsNull()) {
        return;
    }
    Graphic3d_MaterialAspect aMaterial;
    Reset (aMaterial);
    theAspect->SetFrontMaterial (aMaterial);
    theAspect->SetBackMaterial (aMaterial);
    theAspect->SetDistinguishOff();
}

void X3DAIS_Helper::Convert (const ModelData_Color& theColor, Quantity_Color& theResult)
{
    theResult = SRGB (theColor);
}

// Returns false and leaves theColor alone for a null node and for any node that is not an
// X3DShape_Material, such as a two-sided one, so the caller can keep its own colour.
bool X3DAIS_Helper::DiffuseColor (const opencascade::handle<X3DShape_X3DMaterialNode>& theMaterial, ModelData_Color& theColor)
{
    const X3DShape_Material* aMaterial = dynamic_cast<const X3DShape_Material*> (theMaterial.get());
    if (aMaterial == nullptr) {
        return false;
    }
    theColor = aMaterial->DiffuseColor();
    return true;
}

bool X3DAIS_Helper::EmissiveColor (const opencascade::handle<X3DShape_X3DMaterialNode>& theMaterial, ModelData_Color& theColor)
{
    const X3DShape_Material* aMaterial = dynamic_cast<const X3DShape_Material*> (theMaterial.get());
    if (aMaterial == nullptr) {
        return false;
    }
    theColor = aMaterial->EmissiveColor();
    return true;
}

void X3DAIS_Helper::Convert (const X3DShape_Material& theMaterial, Graphic3d_MaterialAspect& theResult)
{
    FillMaterial (MaterialFields { theMaterial.AmbientIntensity(), theMaterial.DiffuseColor(), theMaterial.EmissiveColor(),
                                   theMaterial.SpecularColor(), theMaterial.Shininess(), theMaterial.Transparency() },
                  theResult);
}

// For a single aspect the front side counts, and the back fields are not read.
void X3DAIS_Helper::Convert (const X3DShape_TwoSidedMaterial& theMaterial, Graphic3d_MaterialAspect& theResult)
{
    FillMaterial (Front (theMaterial), theResult);
}

void X3DAIS_Helper::Convert (const X3DShape_TwoSidedMaterial& theMaterial,
                             Graphic3d_MaterialAspect& theFront, Graphic3d_MaterialAspect& theBack)
{
    FillMaterial (Front (theMaterial), theFront);
    FillMaterial (Back (theMaterial), theBack);
}

// The texture node calls back into the converter, which then holds the result. theResult is
// overwritten in any case, so its former value is lost even if no texture was made.
void X3DAIS_Helper::Convert (const X3DTexturing_X3DTextureNode& theTexture, Handle(Graphic3d_TextureRoot)& theResult)
{
    X3DAIS_TextureConverter aConverter;
    theTexture.Accept (aConverter);
    theResult = aConverter.Texture();
}

// A null appearance leaves theLine as it is. Otherwise it is copied at the first real change, so
// an appearance that sets nothing keeps the caller's aspect.
void X3DAIS_Helper::Convert (const opencascade::handle<X3DShape_Appearance>& theAppearance,
                             bool theIgnoreColor,
                             Handle(Graphic3d_AspectLine3d)& theLine,
                             bool theUseEmissive)
{
    if (theAppearance.IsNull()) {
        return;
    }
    CopyOnWrite<Graphic3d_AspectLine3d> aLine (theLine);
    if (!theIgnoreColor) {
        ModelData_Color aColor;
        const bool aHas = theUseEmissive ? EmissiveColor (theAppearance->Material(), aColor)
                                         : DiffuseColor (theAppearance->Material(), aColor);
        if (aHas) {
            aLine.Change().SetColor (SRGB (aColor));
        }
    }
    const opencascade::handle<X3DShape_LineProperties>& aProps = theAppearance->LineProperties();
    if (!aProps.IsNull() && aProps->Applied()) {
        const float aFactor = aProps->LinewidthScaleFactor();
        // A factor of 0 means width 1, and a positive one is used as the width itself, so 2.5
        // gives 2.5. Negative, infinite and not-a-number factors keep the present width.
        if (aFactor == 0.f) {
            aLine.Change().SetWidth (1.f);
        } else if (aFactor > 0.f && std::isfinite (aFactor)) {
            aLine.Change().SetWidth (aFactor);
        }
        // The pair holds the repeat factor first and the bit pattern second. Both are set whenever
        // the line properties apply, even if the width was left alone.
        const std::pair<std::uint16_t, std::uint16_t> aStipple = ModelPrs_AppearanceHelper::LineStipple (aProps->Linetype());
        aLine.Change().SetLinePattern (aStipple.second);
        aLine.Change().SetLineStippleFactor (aStipple.first);
    }
}

// theFill must not be null, since its culling and edge flags are read in every case. theLine is
// touched only in the modes that draw lines.
void X3DAIS_Helper::Convert (const opencascade::handle<X3DShape_Appearance>& theAppearance,
                             bool theIgnoreMaterial,
                             bool theSuppressBackFaces,
                             ModelPrs_DisplayMode theMode,
                             Handle(Graphic3d_AspectFillArea3d)& theFill,
                             Handle(Graphic3d_AspectLine3d)& theLine)
{
    CopyOnWrite<Graphic3d_AspectFillArea3d> aFill (theFill);
    const bool aShaded = IsShaded (theMode);
    if (theIgnoreMaterial) {
        // The temporary handle around the raw pointer is harmless: the count is kept in the
        // object, and theFill still holds it when the temporary goes.
        Reset (Handle(Graphic3d_AspectFillArea3d) (&aFill.Change()));
    }
    // Without an appearance the material, hatch and texture stay as they are, but the culling,
    // edge and line steps below still run.
    if (!theAppearance.IsNull()) {
        const opencascade::handle<X3DShape_X3DMaterialNode>& aMaterialNode = theAppearance->Material();
        if (!theIgnoreMaterial && !aMaterialNode.IsNull()) {
            if (const X3DShape_Material* aMaterial = dynamic_cast<const X3DShape_Material*> (aMaterialNode.get())) {
                Graphic3d_MaterialAspect anAspect;
                Convert (*aMaterial, anAspect);
                aFill.Change().SetFrontMaterial (anAspect);
                aFill.Change().SetBackMaterial (anAspect);
                aFill.Change().SetDistinguishOff();
            } else if (const X3DShape_TwoSidedMaterial* aTwo = dynamic_cast<const X3DShape_TwoSidedMaterial*> (aMaterialNode.get())) {
                Graphic3d_MaterialAspect aFront, aBack;
                // Only with separate back colours are the two sides told apart; otherwise the
                // front material goes on both and the back fields are ignored.
                if (aTwo->SeparateBackColor()) {
                    Convert (*aTwo, aFront, aBack);
                    aFill.Change().SetFrontMaterial (aFront);
                    aFill.Change().SetBackMaterial (aBack);
                    aFill.Change().SetDistinguishOn();
                } else {
                    Convert (*aTwo, aFront);
                    aFill.Change().SetFrontMaterial (aFront);
                    aFill.Change().SetBackMaterial (aFront);
                    aFill.Change().SetDistinguishOff();
                }
            }
        }

        const opencascade::handle<X3DShape_FillProperties>& aFillProps = theAppearance->FillProperties();
        // Hatching needs a shaded mode and both the filled and the hatched flag.
        if (aShaded && !aFillProps.IsNull() && aFillProps->Filled() && aFillProps->Hatched()) {
            aFill.Change().SetInteriorStyle (Aspect_IS_HATCH);
            aFill.Change().SetHatchStyle (new Graphic3d_HatchStyle (HatchStyle (aFillProps->HatchStyle())));
        }

        const opencascade::handle<X3DTexturing_X3DTextureNode>& aTextureNode = theAppearance->Texture();
        Handle(Graphic3d_TextureMap) aMap;
        // The texture is converted only for shaded modes, which spares the line modes the work.
        if (aShaded && !aTextureNode.IsNull()) {
            Handle(Graphic3d_TextureRoot) aRoot;
            Convert (*aTextureNode, aRoot);
            // A result that is no texture map becomes null here and is treated like a failed
            // conversion.
            aMap = Handle(Graphic3d_TextureMap)::DownCast (aRoot);
        }
        if (!aMap.IsNull()) {
            if (const X3DTexturing_TextureTransform* aTransform =
                    dynamic_cast<const X3DTexturing_TextureTransform*> (theAppearance->TextureTransform().get())) {
                // The parameters belong to the map, so setting them here changes the map that is
                // attached below.
                const Handle(Graphic3d_TextureParams)& aParams = aMap->GetParams();
                aParams->SetScale (Graphic3d_Vec2 (static_cast<float> (aTransform->Scale().X()),
                                                   static_cast<float> (aTransform->Scale().Y())));
                aParams->SetTranslation (Graphic3d_Vec2 (static_cast<float> (aTransform->Translation().X()),
                                                         static_cast<float> (aTransform->Translation().Y())));
                aParams->SetRotation (aTransform->Rotation());
            }
            aFill.Change().SetTextureMap (aMap);
            aFill.Change().SetTextureMapOn();
        } else {
            // Tested first so that an aspect without a texture is not copied just to switch off
            // what is already off.
            if (aFill.Get().ToMapTexture()) {
                aFill.Change().SetTextureMapOff();
            }
            // Warns only if a texture was asked for in a shaded mode and could not be made; a
            // missing texture node is no failure.
            if (aShaded && !aTextureNode.IsNull()) {
                WarnTexture();
            }
        }
    }

    // Back faces are culled for solid face sets (OCCT's "auto" culling).
    const Graphic3d_TypeOfBackfacingModel aCulling = aFill.Get().FaceCulling();
    // Back-culled and automatic culling both count as suppressed, so an aspect with either is kept
    // when back faces are to be hidden, and the copy is made only on a real difference.
    const bool aSuppressed = aCulling == Graphic3d_TypeOfBackfacingModel_BackCulled
                          || aCulling == Graphic3d_TypeOfBackfacingModel_Auto;
    if (aSuppressed != theSuppressBackFaces) {
        aFill.Change().SetFaceCulling (theSuppressBackFaces ? Graphic3d_TypeOfBackfacingModel_Auto
                                                            : Graphic3d_TypeOfBackfacingModel_DoubleSided);
    }
    if (aFill.Get().ToDrawEdges()) {
        aFill.Change().SetDrawEdges (false);
    }

    if (theMode == ModelPrs_DM_Wireframe || theMode == ModelPrs_DM_ShadedWithBoundaries
     || theMode == ModelPrs_DM_FeatureEdges || theMode == ModelPrs_DM_ShadedWithFeatureEdges) {
        // The last argument picks the diffuse colour for the lines, and ignoring the material also
        // means ignoring its colour.
        Convert (theAppearance, theIgnoreMaterial, theLine, false);
        if (theMode == ModelPrs_DM_ShadedWithBoundaries || theMode == ModelPrs_DM_ShadedWithFeatureEdges) {
            CopyOnWrite<Graphic3d_AspectLine3d> aLine (theLine);
            // Comes after Convert, which may have set the diffuse colour: lines over a shaded face
            // in that same colour would hardly show. Width and pattern from the line properties
            // are kept.
            aLine.Change().SetColor (Quantity_Color (Quantity_NOC_BLACK));
        }
    }
}

}
}
