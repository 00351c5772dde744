/*
 * Translates appearances between the ModelData form and X3D nodes, in both directions. Colours,
 * alpha, shininess and line settings are carried across; fill properties and textures are not
 * touched by either conversion. The two models differ in scale and layout: alpha becomes
 * transparency, shininess is divided or multiplied by 128, and the ambient colour is reduced to
 * one intensity relative to the diffuse colour.
 */
#include <movri/core/X3DShape_AppearanceHelper.hxx>

#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Material.hxx>
#include <movri/core/X3DShape_Material.hxx>
#include <movri/core/X3DShape_TwoSidedMaterial.hxx>

#include <algorithm>
#include <cmath>

namespace movri {

namespace {

float Clamp01 (float theValue)
{
    // The negated test sends NaN to 0 as well as negative values.
    if (!(theValue > 0.f)) { return 0.f; }
    return theValue > 1.f ? 1.f : theValue;
}

// Forces alpha to 1, because the X3D side carries opacity separately as transparency.
ModelData_Color Opaque (const ModelData_Color& theColor)
{
    return ModelData_Color (theColor.R(), theColor.G(), theColor.B(), 1.f);
}

// Reduces an ambient colour to a single factor of the diffuse colour by dividing the component
// sums. Ambient 0.1 and diffuse 0.5 in all three channels give 0.3 / 1.5 = 0.2. The hue of the
// ambient colour is lost if it differs from the diffuse one.
float AmbientIntensity (const ModelData_Color& theAmbient, const ModelData_Color& theDiffuse)
{
    const float aDiffuse = theDiffuse.R() + theDiffuse.G() + theDiffuse.B();
    // A nearly black diffuse colour cannot serve as divisor, so the plain average of the ambient
    // channels is used.
    if (!(aDiffuse > 1e-6f)) {
        return Clamp01 ((theAmbient.R() + theAmbient.G() + theAmbient.B()) / 3.f);
    }
    return Clamp01 ((theAmbient.R() + theAmbient.G() + theAmbient.B()) / aDiffuse);
}

// Reverses AmbientIntensity: the diffuse colour times the factor gives the ambient colour again,
// so 0.5 at 0.2 returns 0.1.
ModelData_Color Scaled (const ModelData_Color& theColor, float theFactor)
{
    return ModelData_Color (theColor.R() * theFactor, theColor.G() * theFactor, theColor.B() * theFactor, 1.f);
}

}

opencascade::handle<X3DShape_Appearance> X3DShape_AppearanceHelper::Convert (const ModelData_Appearance& theAppearance,
                                                                            bool theForUnlitGeometry)
{
    if (theAppearance.IsNull()) {
        return nullptr;
    }
    opencascade::handle<X3DShape_Appearance> aResult = new X3DShape_Appearance();
    const ModelData_MaterialObject aMaterial = theAppearance.Material();
    const ModelData_ColorObject aColor = theAppearance.GenericColor();
    // A full material takes precedence; the generic colour is used only when there is none. With
    // neither, the result has no material node.
    if (!aMaterial.IsNull()) {
        opencascade::handle<X3DShape_Material> aNode = new X3DShape_Material();
        const ModelData_Color& aDiffuse = aMaterial.DiffuseColor();
        aNode->SetDiffuseColor (Opaque (aDiffuse));
        aNode->SetAmbientIntensity (AmbientIntensity (aMaterial.AmbientColor(), aDiffuse));
        aNode->SetSpecularColor (Opaque (aMaterial.SpecularColor()));
        aNode->SetEmissiveColor (Opaque (aMaterial.EmissionColor()));
        // Maps the 0..128 range to 0..1, so 64 becomes 0.5; the setter clamps anything beyond
        // that.
        aNode->SetShininess (aMaterial.Shininess() / 128.f);
        aNode->SetTransparency (1.f - Clamp01 (aDiffuse.A()));
        aResult->SetMaterial (aNode);
    } else if (!aColor.IsNull()) {
        opencascade::handle<X3DShape_Material> aNode = new X3DShape_Material();
        const ModelData_Color aValue = aColor.Value();
        aNode->SetDiffuseColor (Opaque (aValue));
        // Lighting does not reach unlit geometry such as lines and points, so the colour must also
        // be emissive to show up.
        if (theForUnlitGeometry) {
            aNode->SetEmissiveColor (Opaque (aValue));
        }
        aNode->SetTransparency (1.f - Clamp01 (aValue.A()));
        aResult->SetMaterial (aNode);
    }
    if (theAppearance.HasLineProperties()) {
        const ModelData_LineProperties aLine = theAppearance.LineProperties();
        opencascade::handle<X3DShape_LineProperties> aNode = new X3DShape_LineProperties();
        aNode->SetLinetype (aLine.LineType());
        // Widths that are not finite or not positive are written as 0, which the reverse
        // conversion reads as width 1.
        aNode->SetLinewidthScaleFactor (std::isfinite (aLine.Width()) && aLine.Width() > 0.f ? aLine.Width() : 0.f);
        aResult->SetLineProperties (aNode);
    }
    return aResult;
}

ModelData_Appearance X3DShape_AppearanceHelper::Convert (const opencascade::handle<X3DShape_Appearance>& theAppearance)
{
    if (theAppearance.IsNull()) {
        return ModelData_Appearance();
    }
    // Created in the initialized state, so an existing node gives a non-null appearance even if
    // nothing is set on it below.
    ModelData_Appearance aResult (Base_PublicObject::initialized{});
    const opencascade::handle<X3DShape_X3DMaterialNode>& aNode = theAppearance->Material();
    bool aHas = false;
    ModelData_Color aDiffuse, anEmissive, aSpecular;
    float anAmbient = 0.f, aShininess = 0.f, aTransparency = 0.f;
    // A null material node fails both casts and leaves aHas false, so no default black material is
    // written.
    if (const X3DShape_Material* aMat = dynamic_cast<const X3DShape_Material*> (aNode.get())) {
        aHas = true;
        aDiffuse = aMat->DiffuseColor(); anEmissive = aMat->EmissiveColor(); aSpecular = aMat->SpecularColor();
        // The two node classes are read separately, though through methods of the same names. For
        // a two-sided material these are the front values; the back side is not carried over.
        anAmbient = aMat->AmbientIntensity(); aShininess = aMat->Shininess(); aTransparency = aMat->Transparency();
    } else if (const X3DShape_TwoSidedMaterial* aTwo = dynamic_cast<const X3DShape_TwoSidedMaterial*> (aNode.get())) {
        aHas = true;
        aDiffuse = aTwo->DiffuseColor(); anEmissive = aTwo->EmissiveColor(); aSpecular = aTwo->SpecularColor();
        anAmbient = aTwo->AmbientIntensity(); aShininess = aTwo->Shininess(); aTransparency = aTwo->Transparency();
    }
    if (aHas) {
        const float anAlpha = 1.f - Clamp01 (aTransparency);
        // Opacity returns to the alpha channel here: transparency 0.25 gives alpha 0.75.
        const ModelData_Color aColor (aDiffuse.R(), aDiffuse.G(), aDiffuse.B(), anAlpha);
        aResult.Set (ModelData_Material (Scaled (aDiffuse, anAmbient), aColor, aSpecular, anEmissive, aShininess * 128.f));
        // The generic colour is set along with the material, so code that reads only the colour
        // sees the same diffuse value and alpha.
        aResult.Set (aColor);
    }
    const opencascade::handle<X3DShape_LineProperties>& aLine = theAppearance->LineProperties();
    // Line properties that are present but switched off are treated as absent.
    if (!aLine.IsNull() && aLine->Applied()) {
        const float aFactor = aLine->LinewidthScaleFactor();
        aResult.Set (ModelData_LineProperties (aLine->Linetype(), aFactor > 0.f ? aFactor : 1.f));
    }
    return aResult;
}

}
