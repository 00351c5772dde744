/*
 * Keeps two complete sets of shading values, front and back, in two instances of one private
 * struct, with a flag that tells whether the back set counts. Accessors without a prefix belong to
 * the front side, those named Back to the other. The inline back getters do not look at the flag,
 * so a reader has to test SeparateBackColor first and use the front values when it is false.
 */
#ifndef _X3DShape_TwoSidedMaterial_HeaderFile
#define _X3DShape_TwoSidedMaterial_HeaderFile

#include <movri/core/X3DShape_X3DMaterialNode.hxx>

#include <NCollection_Vec4.hxx>

namespace movri {

class ModelData_Color;

//! Material with separate front and back sides. The back values are used only
//! when SeparateBackColor is set (false by default). Defaults and ranges as for
//! X3DShape_Material, for both sides.
class MOVRICORE_EXPORT X3DShape_TwoSidedMaterial : public X3DShape_X3DMaterialNode
{
    DEFINE_STANDARD_RTTIEXT (X3DShape_TwoSidedMaterial, X3DShape_X3DMaterialNode)
public:
    X3DShape_TwoSidedMaterial();
    ~X3DShape_TwoSidedMaterial() override;

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    float AmbientIntensity() const { return myFront.Ambient; }
    void SetAmbientIntensity (float theValue);
    ModelData_Color DiffuseColor() const;
    void SetDiffuseColor (const ModelData_Color& theColor);
    ModelData_Color EmissiveColor() const;
    void SetEmissiveColor (const ModelData_Color& theColor);
    ModelData_Color SpecularColor() const;
    void SetSpecularColor (const ModelData_Color& theColor);
    float Shininess() const { return myFront.Shininess; }
    void SetShininess (float theValue);
    float Transparency() const { return myFront.Transparency; }
    void SetTransparency (float theValue);

    // Returns the stored back value even while SeparateBackColor is false.
    float BackAmbientIntensity() const { return myBack.Ambient; }
    void SetBackAmbientIntensity (float theValue);
    ModelData_Color BackDiffuseColor() const;
    void SetBackDiffuseColor (const ModelData_Color& theColor);
    ModelData_Color BackEmissiveColor() const;
    void SetBackEmissiveColor (const ModelData_Color& theColor);
    ModelData_Color BackSpecularColor() const;
    void SetBackSpecularColor (const ModelData_Color& theColor);
    float BackShininess() const { return myBack.Shininess; }
    void SetBackShininess (float theValue);
    float BackTransparency() const { return myBack.Transparency; }
    void SetBackTransparency (float theValue);

    bool SeparateBackColor() const { return mySeparateBackColor; }
    // Changes the flag alone: neither side is copied or reset, so back values set earlier count
    // again once it is turned back on.
    void SetSeparateBackColor (bool theValue) { mySeparateBackColor = theValue; }

private:
    // One layout for both sides. It has no initialisers, so the floats are indeterminate until the
    // constructor has filled myFront and myBack.
    struct Side
    {
        float                   Ambient;
        NCollection_Vec4<float> Diffuse;
        NCollection_Vec4<float> Emissive;
        NCollection_Vec4<float> Specular;
        float                   Shininess;
        float                   Transparency;
    };
    Side myFront;
    Side myBack;
    bool mySeparateBackColor;
};

}

#endif
