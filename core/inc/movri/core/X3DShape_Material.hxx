/*
 * Stores the shading values of a one-sided material, keeping colours as float vectors while the
 * interface speaks ModelData_Color. Scalars are read straight from the fields, whereas scalar
 * setters and colour accessors are defined out of line.
 */
#ifndef _X3DShape_Material_HeaderFile
#define _X3DShape_Material_HeaderFile

#include <movri/core/X3DShape_X3DMaterialNode.hxx>

#include <NCollection_Vec4.hxx>

namespace movri {

// A forward declaration is enough here, as the colour appears only as a return type and a
// reference parameter. Callers of the colour methods need its full definition.
class ModelData_Color;

//! One-sided material. Colours are RGBA floats; intensities, shininess and
//! transparency lie in 0..1 (setters clamp). X3D defaults: ambient intensity
//! 0.2, diffuse (0.8, 0.8, 0.8), emissive and specular black, shininess 0.2,
//! transparency 0.
class MOVRICORE_EXPORT X3DShape_Material : public X3DShape_X3DMaterialNode
{
    DEFINE_STANDARD_RTTIEXT (X3DShape_Material, X3DShape_X3DMaterialNode)
public:
    X3DShape_Material();
    ~X3DShape_Material() override;

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    float AmbientIntensity() const { return myAmbientIntensity; }
    void SetAmbientIntensity (float theValue);

    ModelData_Color DiffuseColor() const;
    void SetDiffuseColor (const ModelData_Color& theColor);

    ModelData_Color EmissiveColor() const;
    void SetEmissiveColor (const ModelData_Color& theColor);

    ModelData_Color SpecularColor() const;
    void SetSpecularColor (const ModelData_Color& theColor);

    float Shininess() const { return myShininess; }
    void SetShininess (float theValue);

    float Transparency() const { return myTransparency; }
    void SetTransparency (float theValue);

private:
    // This float, the shininess and the transparency have no initialiser here, so the constructor
    // must set them or they hold indeterminate values.
    float                   myAmbientIntensity;
    NCollection_Vec4<float> myDiffuse;
    NCollection_Vec4<float> myEmissive;
    NCollection_Vec4<float> mySpecular;
    float                   myShininess;
    float                   myTransparency;
};

}

#endif
