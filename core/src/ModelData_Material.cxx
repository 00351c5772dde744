/*
 * Holds the four colours and the shininess of a surface, and hashes them for use as a key. The
 * hash starts from the ambient colour and mixes in the other values one by one.
 */
#include <movri/core/ModelData_Material.hxx>

#include <functional>

namespace movri {

ModelData_Material::ModelData_Material() noexcept
    : myAmbient (0.2f, 0.2f, 0.2f, 1.f), myDiffuse (0.8f, 0.8f, 0.8f, 1.f),
      mySpecular (0.f, 0.f, 0.f, 1.f), myEmission (0.f, 0.f, 0.f, 1.f), myShininess (0.f)
{}

ModelData_Material::ModelData_Material (const ModelData_Color& theAmbient, const ModelData_Color& theDiffuse,
                                        const ModelData_Color& theSpecular, const ModelData_Color& theEmission,
                                        float theShininess) noexcept
    : myAmbient (theAmbient), myDiffuse (theDiffuse), mySpecular (theSpecular), myEmission (theEmission),
      myShininess (theShininess)
{}

std::size_t ModelData_MaterialHash::operator() (const ModelData_Material& theMaterial) const noexcept
{
    ModelData_ColorHash aColorHash;
    std::size_t aSeed = aColorHash (theMaterial.AmbientColor());
    // Adding 0.f turns -0 into +0, so shininess values that compare equal enter the hash alike.
    const std::size_t aValues[4] = { aColorHash (theMaterial.DiffuseColor()), aColorHash (theMaterial.SpecularColor()),
                                     aColorHash (theMaterial.EmissionColor()),
                                     std::hash<float>() (theMaterial.Shininess() + 0.f) };
    for (std::size_t aValue : aValues) {
        // The running seed takes part in each step, so the order counts: swapping diffuse and
        // specular normally changes the result.
        aSeed ^= aValue + 0x9e3779b97f4a7c15ULL + (aSeed << 6) + (aSeed >> 2);
    }
    return aSeed;
}

}
