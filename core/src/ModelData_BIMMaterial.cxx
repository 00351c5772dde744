/*
 * Pairs a name with an appearance behind a shared handle type. Reading a null material yields an
 * empty name or a default appearance, while changing one throws. The name is fixed at construction
 * here, and the appearance can be replaced later.
 */
#include <movri/core/ModelData_BIMMaterial.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_Appearance.hxx>

namespace movri {

namespace {

// Local to this unit, so the rest of the code reaches these fields through the public material
// methods.
class ModelData_BIMMaterialImpl : public Base_HandledObject
{
public:
    ModelData_BIMMaterialImpl (const Base_UTF16String& theName, const ModelData_Appearance& theAppearance)
        : myName (theName), myAppearance (theAppearance) {}

    Base_UTF16String     myName;
    ModelData_Appearance myAppearance;
};

}

ModelData_BIMMaterial::ModelData_BIMMaterial (const Base_UTF16String& theName, const ModelData_Appearance& theAppearance)
    : Base_PublicObject (new ModelData_BIMMaterialImpl (theName, theAppearance))
{
}

Base_UTF16String ModelData_BIMMaterial::Name() const
{
    const ModelData_BIMMaterialImpl* anImpl = Impl<ModelData_BIMMaterialImpl>();
    return anImpl ? anImpl->myName : Base_UTF16String();
}

ModelData_Appearance ModelData_BIMMaterial::Appearance() const
{
    const ModelData_BIMMaterialImpl* anImpl = Impl<ModelData_BIMMaterialImpl>();
    return anImpl ? anImpl->myAppearance : ModelData_Appearance();
}

void ModelData_BIMMaterial::SetAppearance (const ModelData_Appearance& theAppearance)
{
    ModelData_BIMMaterialImpl* anImpl = Impl<ModelData_BIMMaterialImpl>();
    // Silently ignoring a null material would lose the appearance, so this setter throws where the
    // getters fall back.
    if (!anImpl) {
        throw Base_Exception ("ModelData_BIMMaterial: the material is null");
    }
    anImpl->myAppearance = theAppearance;
}

}
