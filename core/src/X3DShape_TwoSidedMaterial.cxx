/*
 * Holds two full sets of material values, one for the front and one for the back. The methods
 * without Back in their names work on myFront, so they match those of the one-sided material; the
 * Back methods work on myBack. Colours are converted on the way in and out, and scalars are
 * limited to 0..1 by their setters.
 */
#include <movri/core/X3DShape_TwoSidedMaterial.hxx>

#include <movri/core/X3DBase_NodeVisitor.hxx>

#include "X3DColorUtils.hxx"

namespace movri {

using namespace x3d_detail;

IMPLEMENT_STANDARD_RTTIEXT (X3DShape_TwoSidedMaterial, X3DShape_X3DMaterialNode)

X3DShape_TwoSidedMaterial::X3DShape_TwoSidedMaterial()
    : mySeparateBackColor (false)
{
    // These starting values are the same as those of X3DShape_Material, so an untouched node of
    // either class describes the same front.
    myFront.Ambient = 0.2f;
    myFront.Diffuse = NCollection_Vec4<float> (0.8f, 0.8f, 0.8f, 1.0f);
    myFront.Emissive = NCollection_Vec4<float> (0.0f, 0.0f, 0.0f, 1.0f);
    myFront.Specular = NCollection_Vec4<float> (0.0f, 0.0f, 0.0f, 1.0f);
    myFront.Shininess = 0.2f;
    myFront.Transparency = 0.0f;
    // The copy must come after all front fields are set. It happens just this once; later changes
    // to the front are not passed on to the back.
    myBack = myFront;
}

X3DShape_TwoSidedMaterial::~X3DShape_TwoSidedMaterial() = default;

void X3DShape_TwoSidedMaterial::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    // The two sides are plain values and not child nodes, so a visitor sees a single node and
    // reads both sides from it.
    theVisitor.VisitEnter (*this);
    theVisitor.VisitLeave (*this);
}

// Changes the front only. A caller wanting equal sides must also call the matching Back setter.
void X3DShape_TwoSidedMaterial::SetAmbientIntensity (float theValue) { myFront.Ambient = Clamp01 (theValue); }
ModelData_Color X3DShape_TwoSidedMaterial::DiffuseColor() const { return ToColor (myFront.Diffuse); }
void X3DShape_TwoSidedMaterial::SetDiffuseColor (const ModelData_Color& theColor) { myFront.Diffuse = ToVec (theColor); }
ModelData_Color X3DShape_TwoSidedMaterial::EmissiveColor() const { return ToColor (myFront.Emissive); }
void X3DShape_TwoSidedMaterial::SetEmissiveColor (const ModelData_Color& theColor) { myFront.Emissive = ToVec (theColor); }
ModelData_Color X3DShape_TwoSidedMaterial::SpecularColor() const { return ToColor (myFront.Specular); }
void X3DShape_TwoSidedMaterial::SetSpecularColor (const ModelData_Color& theColor) { myFront.Specular = ToVec (theColor); }
void X3DShape_TwoSidedMaterial::SetShininess (float theValue) { myFront.Shininess = Clamp01 (theValue); }
void X3DShape_TwoSidedMaterial::SetTransparency (float theValue) { myFront.Transparency = Clamp01 (theValue); }

// The back setters write their values whatever mySeparateBackColor says; they neither test nor
// change that flag.
void X3DShape_TwoSidedMaterial::SetBackAmbientIntensity (float theValue) { myBack.Ambient = Clamp01 (theValue); }
ModelData_Color X3DShape_TwoSidedMaterial::BackDiffuseColor() const { return ToColor (myBack.Diffuse); }
void X3DShape_TwoSidedMaterial::SetBackDiffuseColor (const ModelData_Color& theColor) { myBack.Diffuse = ToVec (theColor); }
ModelData_Color X3DShape_TwoSidedMaterial::BackEmissiveColor() const { return ToColor (myBack.Emissive); }
void X3DShape_TwoSidedMaterial::SetBackEmissiveColor (const ModelData_Color& theColor) { myBack.Emissive = ToVec (theColor); }
ModelData_Color X3DShape_TwoSidedMaterial::BackSpecularColor() const { return ToColor (myBack.Specular); }
void X3DShape_TwoSidedMaterial::SetBackSpecularColor (const ModelData_Color& theColor) { myBack.Specular = ToVec (theColor); }
void X3DShape_TwoSidedMaterial::SetBackShininess (float theValue) { myBack.Shininess = Clamp01 (theValue); }
void X3DShape_TwoSidedMaterial::SetBackTransparency (float theValue) { myBack.Transparency = Clamp01 (theValue); }

}
