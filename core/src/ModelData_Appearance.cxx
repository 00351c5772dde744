/*
 * Holds the optional look of an object: colour, material, line properties and texture set, kept in
 * a shared implementation object. Null (no implementation) and empty (an implementation with
 * nothing set) are different states, and equality and hashing keep them apart. Setters create the
 * implementation when needed and otherwise change it in place, so holders of the same object see
 * the change. The two CopyAnd methods instead put a new implementation in place before they merge,
 * which leaves other holders untouched.
 */
#include <movri/core/ModelData_Appearance.hxx>

#include "ModelData_AppearanceImpl.hxx"

#include <functional>

namespace movri {

namespace {

// Mixes one more value into the seed. The old seed takes part in the shifts and the sum, so the
// order of calls matters and has to stay the same for all appearances.
void Combine (std::size_t& theSeed, std::size_t theValue)
{
    theSeed ^= theValue + 0x9e3779b97f4a7c15ULL + (theSeed << 6) + (theSeed >> 2);
}

}

ModelData_Appearance::ModelData_Appearance (Base_PublicObject::initialized)
    : Base_PublicObject (new ModelData_AppearanceImpl())
{}

ModelData_Appearance::ModelData_Appearance (const ModelData_Color& theColor)
{
    // The check comes before the implementation is created and passes the constructor's name; Set
    // checks again under its own name.
    theColor.CheckFinite ("ModelData_Appearance");
    *this = ModelData_Appearance (Base_PublicObject::initialized{});
    Set (theColor);
}

ModelData_Appearance::ModelData_Appearance (const ModelData_Material& theMaterial)
{
    ModelData_MaterialObject::CheckFinite (theMaterial, "ModelData_Appearance");
    *this = ModelData_Appearance (Base_PublicObject::initialized{});
    Set (theMaterial);
}

ModelData_Appearance::ModelData_Appearance (const ModelData_LineProperties& theLineProperties)
    : ModelData_Appearance (Base_PublicObject::initialized{})
{
    Set (theLineProperties);
}

// False for a null appearance: empty means that an implementation exists and none of its four
// components is set.
bool ModelData_Appearance::IsEmpty() const noexcept
{
    const ModelData_AppearanceImpl* anImpl = Impl<ModelData_AppearanceImpl>();
    return anImpl && anImpl->myColor.IsNull() && anImpl->myMaterial.IsNull() && !anImpl->myHasLineProperties
        && anImpl->myTextureSet.IsNull();
}

ModelData_ColorObject ModelData_Appearance::GenericColor() const noexcept
{
    const ModelData_AppearanceImpl* anImpl = Impl<ModelData_AppearanceImpl>();
    return anImpl ? anImpl->myColor : ModelData_ColorObject();
}

ModelData_MaterialObject ModelData_Appearance::Material() const noexcept
{
    const ModelData_AppearanceImpl* anImpl = Impl<ModelData_AppearanceImpl>();
    return anImpl ? anImpl->myMaterial : ModelData_MaterialObject();
}

bool ModelData_Appearance::HasLineProperties() const noexcept
{
    const ModelData_AppearanceImpl* anImpl = Impl<ModelData_AppearanceImpl>();
    return anImpl && anImpl->myHasLineProperties;
}

// Returns default properties when none are set, so HasLineProperties is needed to tell these from
// properties set to the default values.
ModelData_LineProperties ModelData_Appearance::LineProperties() const noexcept
{
    const ModelData_AppearanceImpl* anImpl = Impl<ModelData_AppearanceImpl>();
    return anImpl && anImpl->myHasLineProperties ? anImpl->myLineProperties : ModelData_LineProperties();
}

ModelData_TextureSet ModelData_Appearance::TextureSet() const noexcept
{
    const ModelData_AppearanceImpl* anImpl = Impl<ModelData_AppearanceImpl>();
    return anImpl ? anImpl->myTextureSet : ModelData_TextureSet();
}

void ModelData_Appearance::Set (const ModelData_Color& theColor)
{
    theColor.CheckFinite ("ModelData_Appearance::Set");
    Set (ModelData_ColorObject (theColor));
}

// Passing a null colour object clears the colour, since null is how an unset colour is stored. A
// null appearance becomes non-null even then.
void ModelData_Appearance::Set (const ModelData_ColorObject& theColor)
{
    if (IsNull()) {
        SetImpl (new ModelData_AppearanceImpl());
    }
    Impl<ModelData_AppearanceImpl>()->myColor = theColor;
}

void ModelData_Appearance::Set (const ModelData_Material& theMaterial)
{
    ModelData_MaterialObject::CheckFinite (theMaterial, "ModelData_Appearance::Set");
    Set (ModelData_MaterialObject (theMaterial));
}

void ModelData_Appearance::Set (const ModelData_MaterialObject& theMaterial)
{
    if (IsNull()) {
        SetImpl (new ModelData_AppearanceImpl());
    }
    Impl<ModelData_AppearanceImpl>()->myMaterial = theMaterial;
}

void ModelData_Appearance::Set (const ModelData_LineProperties& theLineProperties)
{
    if (IsNull()) {
        SetImpl (new ModelData_AppearanceImpl());
    }
    ModelData_AppearanceImpl* anImpl = Impl<ModelData_AppearanceImpl>();
    anImpl->myLineProperties = theLineProperties;
    // The flag makes the stored properties count; without it the getter, the merges and the
    // comparison would ignore them.
    anImpl->myHasLineProperties = true;
}

// Puts the value back to its default along with the flag. A null appearance stays null, as no
// implementation is created here.
void ModelData_Appearance::RemoveLineProperties()
{
    if (ModelData_AppearanceImpl* anImpl = Impl<ModelData_AppearanceImpl>()) {
        anImpl->myHasLineProperties = false;
        anImpl->myLineProperties = ModelData_LineProperties();
    }
}

void ModelData_Appearance::SetTextureSet (const ModelData_TextureSet& theTextureSet)
{
    if (IsNull()) {
        SetImpl (new ModelData_AppearanceImpl());
    }
    Impl<ModelData_AppearanceImpl>()->myTextureSet = theTextureSet;
}

// Lays theInner over this appearance, with the inner components winning. A null theInner changes
// nothing, and this object then goes on sharing its implementation.
ModelData_Appearance& ModelData_Appearance::CopyAndCombineWith (const ModelData_Appearance& theInner)
{
    const ModelData_AppearanceImpl* anInner = theInner.Impl<ModelData_AppearanceImpl>();
    if (!anInner) {
        return *this;
    }
    // A fresh copy so that other holders of the old object see no change.
    const ModelData_AppearanceImpl* anOuter = Impl<ModelData_AppearanceImpl>();
    ModelData_AppearanceImpl* aResult = anOuter ? new ModelData_AppearanceImpl (*anOuter) : new ModelData_AppearanceImpl();
    SetImpl (aResult);
    // Colour and material are replaced as a pair if the inner appearance has either. An outer
    // material under an inner colour alone is dropped, because the inner null material is copied
    // too; otherwise the outer material would remain beside the inner colour.
    if (!anInner->myColor.IsNull() || !anInner->myMaterial.IsNull()) {
        aResult->myColor = anInner->myColor;
        aResult->myMaterial = anInner->myMaterial;
    }
    if (anInner->myHasLineProperties) {
        aResult->myLineProperties = anInner->myLineProperties;
        aResult->myHasLineProperties = true;
    }
    if (!anInner->myTextureSet.IsNull()) {
        aResult->myTextureSet = anInner->myTextureSet;
    }
    return *this;
}

// Merges component by component, unlike CopyAndCombineWith: if theOther has just a colour, the
// material already here is kept. Components unset in theOther never clear anything.
ModelData_Appearance& ModelData_Appearance::CopyAndOverrideWith (const ModelData_Appearance& theOther)
{
    const ModelData_AppearanceImpl* anOther = theOther.Impl<ModelData_AppearanceImpl>();
    if (!anOther) {
        return *this;
    }
    const ModelData_AppearanceImpl* aThis = Impl<ModelData_AppearanceImpl>();
    ModelData_AppearanceImpl* aResult = aThis ? new ModelData_AppearanceImpl (*aThis) : new ModelData_AppearanceImpl();
    SetImpl (aResult);
    if (!anOther->myColor.IsNull()) {
        aResult->myColor = anOther->myColor;
    }
    if (!anOther->myMaterial.IsNull()) {
        aResult->myMaterial = anOther->myMaterial;
    }
    if (anOther->myHasLineProperties) {
        aResult->myLineProperties = anOther->myLineProperties;
        aResult->myHasLineProperties = true;
    }
    if (!anOther->myTextureSet.IsNull()) {
        aResult->myTextureSet = anOther->myTextureSet;
    }
    return *this;
}

bool ModelData_Appearance::operator== (const ModelData_Appearance& theOther) const noexcept
{
    const ModelData_AppearanceImpl* aThis = Impl<ModelData_AppearanceImpl>();
    const ModelData_AppearanceImpl* anOther = theOther.Impl<ModelData_AppearanceImpl>();
    // Covers two null appearances as well as two that share one implementation.
    if (aThis == anOther) {
        return true;
    }
    // Exactly one side is null here, and null does not equal even an empty appearance.
    if (!aThis || !anOther) {
        return false;
    }
    // Line properties are compared just when both sides have them; the flags must agree in any
    // case.
    if (aThis->myHasLineProperties != anOther->myHasLineProperties
     || (aThis->myHasLineProperties && aThis->myLineProperties != anOther->myLineProperties)) {
        return false;
    }
    // Texture sets are equal when they share the same implementation object; their contents are
    // not compared. The hash below uses the same pointer, so the two must change together.
    return aThis->myColor == anOther->myColor && aThis->myMaterial == anOther->myMaterial
        && aThis->myTextureSet.Impl() == anOther->myTextureSet.Impl();
}

// Feeds in the components that equality compares, so that equal appearances get equal hashes. Any
// component added to operator== can be added here too, but one that equality ignores must stay
// out.
std::size_t ModelData_AppearanceHash::operator() (const ModelData_Appearance& theAppearance) const noexcept
{
    if (theAppearance.IsNull()) {
        return 0;
    }
    // Starting at 1 rather than 0 sets an empty appearance apart from the 0 returned for null.
    std::size_t aSeed = 1;
    const ModelData_ColorObject aColor = theAppearance.GenericColor();
    // The | 1 binds tighter than the conditional, so it applies to the colour's hash alone. It
    // makes that value odd and never 0, which is kept for an unset colour: a hash of 6 goes in as
    // 7.
    Combine (aSeed, aColor.IsNull() ? 0 : ModelData_ColorHash() (aColor.Value()) | 1);
    const ModelData_MaterialObject aMaterial = theAppearance.Material();
    Combine (aSeed, aMaterial.IsNull() ? 0 : ModelData_MaterialHash() (aMaterial.Value()) | 1);
    if (theAppearance.HasLineProperties()) {
        const ModelData_LineProperties aLine = theAppearance.LineProperties();
        Combine (aSeed, std::hash<int>() (aLine.LineType()));
        // Adding 0.f turns -0.f into +0.f. The two compare equal as floats, so they must not reach
        // the hash as different values.
        Combine (aSeed, std::hash<float>() (aLine.Width() + 0.f));
    } else {
        Combine (aSeed, 0);
    }
    Combine (aSeed, std::hash<const void*>() (theAppearance.TextureSet().Impl()));
    return aSeed;
}

}
