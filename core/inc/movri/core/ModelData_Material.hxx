/*
 * Keeps the four colours and the shininess of a surface together as members held by value. The
 * setters replace one member at a time and check nothing, so a range has to be enforced by whoever
 * supplies or reads the values. Equality and the separate hash functor let a material be the key
 * of an unordered container.
 */
#ifndef _ModelData_Material_HeaderFile
#define _ModelData_Material_HeaderFile

#include <movri/core/ModelData_Color.hxx>

#include <cstddef>

namespace movri {

//! A surface material: ambient, diffuse, specular and emission colours and a
//! shininess in 0..128. The diffuse alpha is the material's opacity.
//! Default: ambient (0.2, 0.2, 0.2), diffuse (0.8, 0.8, 0.8), specular and emission black, shininess 0.
class MOVRICORE_EXPORT ModelData_Material
{
public:
    ModelData_Material() noexcept;
    ModelData_Material (const ModelData_Color& theAmbient, const ModelData_Color& theDiffuse,
                        const ModelData_Color& theSpecular, const ModelData_Color& theEmission,
                        float theShininess) noexcept;

    // The colour getters return references into this object: they must not outlive it, and they
    // show later setter calls.
    const ModelData_Color& AmbientColor()  const noexcept { return myAmbient; }
    const ModelData_Color& DiffuseColor()  const noexcept { return myDiffuse; }
    const ModelData_Color& SpecularColor() const noexcept { return mySpecular; }
    const ModelData_Color& EmissionColor() const noexcept { return myEmission; }
    //! Shininess, 0..128 (not clamped on input).
    float Shininess() const noexcept { return myShininess; }

    void SetAmbientColor  (const ModelData_Color& theColor) noexcept { myAmbient = theColor; }
    void SetDiffuseColor  (const ModelData_Color& theColor) noexcept { myDiffuse = theColor; }
    void SetSpecularColor (const ModelData_Color& theColor) noexcept { mySpecular = theColor; }
    void SetEmissionColor (const ModelData_Color& theColor) noexcept { myEmission = theColor; }
    // A value of 200 is stored as 200 and compares unequal to 128.
    void SetShininess (float theShininess) noexcept { myShininess = theShininess; }

    bool operator== (const ModelData_Material& theOther) const noexcept
    {
        // Shininess is compared exactly, without tolerance: 10 and 10.001 make different
        // materials, and a NaN makes a material unequal to itself.
        return myAmbient == theOther.myAmbient && myDiffuse == theOther.myDiffuse
            && mySpecular == theOther.mySpecular && myEmission == theOther.myEmission
            && myShininess == theOther.myShininess;
    }
    bool operator!= (const ModelData_Material& theOther) const noexcept { return !(*this == theOther); }

private:
    ModelData_Color myAmbient;
    ModelData_Color myDiffuse;
    ModelData_Color mySpecular;
    ModelData_Color myEmission;
    float           myShininess;
};

//! Hash agreeing with ModelData_Material::operator==.
struct MOVRICORE_EXPORT ModelData_MaterialHash
{
    // Equal materials must hash alike; since 0 and -0 shininess compare equal, hashing raw float
    // bits would break this.
    std::size_t operator() (const ModelData_Material& theMaterial) const noexcept;
};

}

#endif
