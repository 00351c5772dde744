/*
 * Pins down how an appearance behaves as a value: null against empty handles, equality and hashing
 * by content, and the two ways of merging one appearance into another. Handles may share one
 * object, so the merge tests keep a second handle to the outer appearance and check that merging
 * writes to a copy. The two merges differ in how they treat a material when a colour comes in:
 * combining clears it, overriding keeps it beside the colour.
 */
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_FileTexture.hxx>

#include <gtest/gtest.h>

#include <unordered_set>
#include <vector>

using namespace movri;

namespace {

const ModelData_Color THE_RED (1.f, 0.f, 0.f, 1.f);
const ModelData_Color THE_BLUE (0.f, 0.f, 1.f, 0.5f);

// The diffuse colour is fixed, so two results differ in shininess alone. Kinds 3 and 4 below
// depend on that to show that equality looks inside the material.
ModelData_Material Material (float theShininess)
{
    ModelData_Material aMaterial;
    aMaterial.SetDiffuseColor (ModelData_Color (0.1f, 0.6f, 0.1f, 1.f));
    aMaterial.SetShininess (theShininess);
    return aMaterial;
}

}

TEST (ModelData_AppearanceTest, NullDiffersFromEmpty)
{
    ModelData_Appearance aNull;
    ModelData_Appearance anEmpty (Base_PublicObject::initialized{});
    EXPECT_TRUE (aNull.IsNull());
    // Null is not a form of empty here: IsEmpty is true for an object that exists and has no
    // components. Code that asks whether anything is set has to test both.
    EXPECT_FALSE (aNull.IsEmpty());
    EXPECT_FALSE (anEmpty.IsNull());
    EXPECT_TRUE (anEmpty.IsEmpty());
    EXPECT_NE (aNull, anEmpty);
    EXPECT_EQ (anEmpty, ModelData_Appearance (Base_PublicObject::initialized{}));
    // Reading from a null handle gives null components instead of throwing, so callers can query
    // without checking the handle first.
    EXPECT_TRUE (aNull.GenericColor().IsNull());
    EXPECT_TRUE (aNull.Material().IsNull());
    EXPECT_FALSE (aNull.HasLineProperties());

    // A setter on a null handle makes it an appearance of its own.
    aNull.Set (THE_RED);
    EXPECT_FALSE (aNull.IsNull());
    EXPECT_EQ (aNull.GenericColor().Value(), THE_RED);
}

TEST (ModelData_AppearanceTest, EqualityAndHashAgree)
{
    // Texture sets compare by identity: two sets of the same file are different sets.
    const ModelData_TextureSet aTextures (ModelData_FileTexture (Base_UTF16String ("a.png")));
    const ModelData_TextureSet anOtherTextures (ModelData_FileTexture (Base_UTF16String ("a.png")));
    // Every call builds a new object, but the texture sets are captured from outside. Two calls
    // with kind 7 therefore refer to the same set and compare equal, while kinds 7 and 8 differ.
    auto aMake = [&] (int theKind) {
        ModelData_Appearance anApp (Base_PublicObject::initialized{});
        switch (theKind) {
            case 0: break;
            case 1: anApp.Set (THE_RED); break;
            case 2: anApp.Set (THE_BLUE); break;
            case 3: anApp.Set (Material (10.f)); break;
            case 4: anApp.Set (Material (20.f)); break;
            case 5: anApp.Set (ModelData_LineProperties (3, 2.f)); break;
            case 6: anApp.Set (ModelData_LineProperties (3, 1.f)); break;
            case 7: anApp.SetTextureSet (aTextures); break;
            case 8: anApp.SetTextureSet (anOtherTextures); break;
            // Shares its colour with kind 1 and its line properties with kind 5, so a comparison
            // that stopped at the first matching component would be caught.
            case 9: anApp.Set (THE_RED); anApp.Set (ModelData_LineProperties (3, 2.f)); break;
        }
        return anApp;
    };
    const int aKinds = 10;
    const ModelData_AppearanceHash aHash;
    for (int i = 0; i < aKinds; ++i) {
        // Built twice: separate objects with equal values are equal and hash alike.
        EXPECT_EQ (aMake (i), aMake (i)) << i;
        EXPECT_EQ (aHash (aMake (i)), aHash (aMake (i))) << i;
        for (int j = 0; j < aKinds; ++j) {
            if (i != j) {
                // Different kinds must be unequal, but nothing is asked of their hashes, since a
                // collision between unequal values is allowed.
                EXPECT_NE (aMake (i), aMake (j)) << i << " vs " << j;
            }
        }
    }
    std::unordered_set<ModelData_Appearance, ModelData_AppearanceHash> aSet;
    // The second round inserts equal values from new objects, so it must add nothing.
    for (int aRound = 0; aRound < 2; ++aRound) {
        for (int i = 0; i < aKinds; ++i) {
            aSet.insert (aMake (i));
        }
    }
    // A null handle can be hashed too and is a key of its own, apart from the empty appearance of
    // kind 0. That gives 10 + 1 = 11 entries.
    aSet.insert (ModelData_Appearance());
    EXPECT_EQ (aSet.size(), std::size_t (aKinds + 1));
}

TEST (ModelData_AppearanceTest, CombineLetsTheInnerValueOverride)
{
    ModelData_Appearance anOuter (THE_RED);
    anOuter.Set (ModelData_LineProperties (2, 3.f));
    const ModelData_Appearance aShared = anOuter;

    ModelData_Appearance anInner (THE_BLUE);
    ModelData_Appearance aResult = anOuter;
    // aResult still shares its object with anOuter and aShared at this point, so it has to detach
    // before the blue is written. The inner appearance has no line properties, so those of the
    // outer one survive.
    aResult.CopyAndCombineWith (anInner);
    EXPECT_EQ (aResult.GenericColor().Value(), THE_BLUE);
    EXPECT_TRUE (aResult.HasLineProperties());
    EXPECT_EQ (aResult.LineProperties(), ModelData_LineProperties (2, 3.f));
    // The object the outer handles share is left alone.
    EXPECT_EQ (aShared.GenericColor().Value(), THE_RED);
    EXPECT_EQ (anOuter, aShared);

    // An inner colour is not hidden by an outer material.
    ModelData_Appearance aMaterialOuter (Material (5.f));
    aMaterialOuter.CopyAndCombineWith (ModelData_Appearance (THE_RED));
    // The incoming colour clears the material; if both stayed, the material could hide the colour.
    EXPECT_TRUE (aMaterialOuter.Material().IsNull());
    EXPECT_EQ (aMaterialOuter.GenericColor().Value(), THE_RED);

    // A null inner changes nothing; a null outer becomes a copy of the inner.
    ModelData_Appearance aCopy = anOuter;
    aCopy.CopyAndCombineWith (ModelData_Appearance());
    EXPECT_EQ (aCopy, anOuter);
    ModelData_Appearance aNull;
    aNull.CopyAndCombineWith (anInner);
    EXPECT_EQ (aNull, anInner);
    // Equal in value but a separate object, so a later change through one handle does not reach
    // the other.
    EXPECT_FALSE (aNull.IsSame (anInner));

    // Stacked from outermost to innermost, as the display attributes do.
    ModelData_Appearance aStack (Base_PublicObject::initialized{});
    // Each call returns the appearance it changed, which allows the chain. Blue comes last and
    // replaces red, while line type 4 from the middle step stays because the last step brings no
    // line properties.
    aStack.CopyAndCombineWith (ModelData_Appearance (THE_RED)).CopyAndCombineWith (ModelData_Appearance (ModelData_LineProperties (4, 1.f)))
          .CopyAndCombineWith (ModelData_Appearance (THE_BLUE));
    EXPECT_EQ (aStack.GenericColor().Value(), THE_BLUE);
    EXPECT_EQ (aStack.LineProperties().LineType(), 4);
}

TEST (ModelData_AppearanceTest, OverrideReplacesOnlyWhatTheOtherHas)
{
    ModelData_Appearance aBase (Material (5.f));
    aBase.Set (ModelData_LineProperties (2, 3.f));
    ModelData_Appearance aResult = aBase;
    // aBase has a material and line properties but no colour. The result ends up with all three,
    // and aBase still has no colour because the write went to a copy.
    aResult.CopyAndOverrideWith (ModelData_Appearance (THE_RED));
    EXPECT_EQ (aResult.GenericColor().Value(), THE_RED);
    EXPECT_FALSE (aResult.Material().IsNull());
    EXPECT_EQ (aResult.LineProperties(), ModelData_LineProperties (2, 3.f));
    EXPECT_TRUE (aBase.GenericColor().IsNull());

    ModelData_Appearance anEmpty (Base_PublicObject::initialized{});
    anEmpty.CopyAndOverrideWith (aBase);
    EXPECT_EQ (anEmpty, aBase);
}

TEST (ModelData_AppearanceTest, RemovingComponents)
{
    ModelData_Appearance anApp (THE_RED);
    // Setting a default-constructed colour object takes the colour away; the IsEmpty check at the
    // end relies on it.
    anApp.Set (ModelData_ColorObject());
    anApp.Set (ModelData_LineProperties (2, 2.f));
    anApp.RemoveLineProperties();
    // No texture set was present, so setting a null one must leave no trace that would make the
    // appearance count as non-empty.
    anApp.SetTextureSet (ModelData_TextureSet());
    EXPECT_TRUE (anApp.IsEmpty());
}
