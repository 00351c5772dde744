/*
 * Wraps a material in an object that may be null. The constructor lets in only finite values, and
 * the accessors read either the stored material or, for a null object, one shared default.
 */
#include <movri/core/ModelData_MaterialObject.hxx>

#include "ModelData_MaterialObjectImpl.hxx"

#include <movri/core/Base_Exception.hxx>

#include <cmath>
#include <string>

namespace movri {

namespace {

// Static, so that the colour references handed out for a null object stay valid after the accessor
// returns.
const ModelData_Material& DefaultMaterial()
{
    static const ModelData_Material aDefault;
    return aDefault;
}

}

ModelData_MaterialObject::ModelData_MaterialObject (const ModelData_Material& theMaterial)
{
    // Checked before the implementation is created, so a bad material never gets stored by this
    // constructor.
    CheckFinite (theMaterial, "ModelData_MaterialObject");
    SetImpl (new ModelData_MaterialObjectImpl (theMaterial));
}

// Throws at the first value that is infinite or not a number; theCall names the caller in the
// message.
void ModelData_MaterialObject::CheckFinite (const ModelData_Material& theMaterial, const char* theCall)
{
    theMaterial.AmbientColor().CheckFinite (theCall);
    theMaterial.DiffuseColor().CheckFinite (theCall);
    theMaterial.SpecularColor().CheckFinite (theCall);
    theMaterial.EmissionColor().CheckFinite (theCall);
    if (!std::isfinite (theMaterial.Shininess())) {
        throw Base_Exception (std::string (theCall) + ": the shininess is not a finite number");
    }
}

ModelData_Material ModelData_MaterialObject::Value() const noexcept
{
    const ModelData_MaterialObjectImpl* anImpl = Impl<ModelData_MaterialObjectImpl>();
    return anImpl ? anImpl->myMaterial : DefaultMaterial();
}

// The reference points into the implementation, or into the static default, so it must not outlive
// the object that holds the material.
const ModelData_Color& ModelData_MaterialObject::AmbientColor() const noexcept
{
    const ModelData_MaterialObjectImpl* anImpl = Impl<ModelData_MaterialObjectImpl>();
    // Both branches are const lvalues of one type, so the conditional selects a material without
    // copying it. A temporary here would leave the returned reference dangling.
    return (anImpl ? anImpl->myMaterial : DefaultMaterial()).AmbientColor();
}

const ModelData_Color& ModelData_MaterialObject::DiffuseColor() const noexcept
{
    const ModelData_MaterialObjectImpl* anImpl = Impl<ModelData_MaterialObjectImpl>();
    return (anImpl ? anImpl->myMaterial : DefaultMaterial()).DiffuseColor();
}

const ModelData_Color& ModelData_MaterialObject::SpecularColor() const noexcept
{
    const ModelData_MaterialObjectImpl* anImpl = Impl<ModelData_MaterialObjectImpl>();
    return (anImpl ? anImpl->myMaterial : DefaultMaterial()).SpecularColor();
}

const ModelData_Color& ModelData_MaterialObject::EmissionColor() const noexcept
{
    const ModelData_MaterialObjectImpl* anImpl = Impl<ModelData_MaterialObjectImpl>();
    return (anImpl ? anImpl->myMaterial : DefaultMaterial()).EmissionColor();
}

float ModelData_MaterialObject::Shininess() const noexcept
{
    const ModelData_MaterialObjectImpl* anImpl = Impl<ModelData_MaterialObjectImpl>();
    return (anImpl ? anImpl->myMaterial : DefaultMaterial()).Shininess();
}

// Two null objects are equal, but a null object differs from one that holds the default material,
// although both read the same values. Two non-null objects are compared by value, not by identity.
bool ModelData_MaterialObject::operator== (const ModelData_MaterialObject& theOther) const noexcept
{
    if (IsNull() || theOther.IsNull()) {
        return IsNull() && theOther.IsNull();
    }
    return Value() == theOther.Value();
}

}
