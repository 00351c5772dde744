/*
 * Holds the values of a one-sided material, starting from a light grey diffuse colour with no
 * emission, no specular part and full opacity. Colours are stored as vectors and converted through
 * ToVec and ToColor, while the scalar setters limit their input to 0..1. Readers can therefore
 * rely on the range of the scalars without checking again.
 */
#include <movri/core/X3DShape_Material.hxx>

#include <movri/core/X3DBase_NodeVisitor.hxx>

#include "X3DColorUtils.hxx"

namespace movri {

using namespace x3d_detail;

IMPLEMENT_STANDARD_RTTIEXT (X3DShape_Material, X3DShape_X3DMaterialNode)

X3DShape_Material::X3DShape_Material()
    : myAmbientIntensity (0.2f),
      myDiffuse (0.8f, 0.8f, 0.8f, 1.0f),
      myEmissive (0.0f, 0.0f, 0.0f, 1.0f),
      mySpecular (0.0f, 0.0f, 0.0f, 1.0f),
      myShininess (0.2f),
      myTransparency (0.0f)
{}

X3DShape_Material::~X3DShape_Material() = default;

void X3DShape_Material::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    // There is nothing below a material to descend into, so the answer of VisitEnter has no
    // effect.
    theVisitor.VisitEnter (*this);
    theVisitor.VisitLeave (*this);
}

void X3DShape_Material::SetAmbientIntensity (float theValue) { myAmbientIntensity = Clamp01 (theValue); }
ModelData_Color X3DShape_Material::DiffuseColor() const { return ToColor (myDiffuse); }
void X3DShape_Material::SetDiffuseColor (const ModelData_Color& theColor) { myDiffuse = ToVec (theColor); }
ModelData_Color X3DShape_Material::EmissiveColor() const { return ToColor (myEmissive); }
void X3DShape_Material::SetEmissiveColor (const ModelData_Color& theColor) { myEmissive = ToVec (theColor); }
ModelData_Color X3DShape_Material::SpecularColor() const { return ToColor (mySpecular); }
void X3DShape_Material::SetSpecularColor (const ModelData_Color& theColor) { mySpecular = ToVec (theColor); }
void X3DShape_Material::SetShininess (float theValue) { myShininess = Clamp01 (theValue); }
// Transparency is the opposite of alpha: 0 is opaque and 1 is invisible. It is stored apart from
// the diffuse colour, and setting one does not alter the other.
void X3DShape_Material::SetTransparency (float theValue) { myTransparency = Clamp01 (theValue); }

}
