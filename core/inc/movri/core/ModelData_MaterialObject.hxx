#ifndef _ModelData_MaterialObject_HeaderFile
#define _ModelData_MaterialObject_HeaderFile

#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/ModelData_Material.hxx>

namespace movri {

//! A shared material object (an appearance's material). Null (no material) by default.
class MOVRICORE_EXPORT ModelData_MaterialObject : public Base_PublicObject
{
public:
    ModelData_MaterialObject() = default;
    //! Throws Base_Exception when a colour channel or the shininess is not finite.
    explicit ModelData_MaterialObject (const ModelData_Material& theMaterial);

    //! Throws Base_Exception, naming theCall, when a colour channel or the
    //! shininess of the material is not a finite number.
    static void CheckFinite (const ModelData_Material& theMaterial, const char* theCall);

    //! The material; the default material for a null object.
    ModelData_Material Value() const noexcept;

    const ModelData_Color& AmbientColor()  const noexcept;
    const ModelData_Color& DiffuseColor()  const noexcept;
    const ModelData_Color& SpecularColor() const noexcept;
    const ModelData_Color& EmissionColor() const noexcept;
    float Shininess() const noexcept;

    //! Value equality; two null objects are equal.
    bool operator== (const ModelData_MaterialObject& theOther) const noexcept;
    bool operator!= (const ModelData_MaterialObject& theOther) const noexcept { return !(*this == theOther); }
};

}

#endif
