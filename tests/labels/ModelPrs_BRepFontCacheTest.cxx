/*
 * Tests the cache that turns a font name and size into a StdPrs_BRepFont, together with the key
 * type and its equality and hash. The cache is one object for the whole process, so its entries
 * outlive a test and the tests use names and sizes that do not depend on what it already holds.
 * Whether a request was answered from the cache is seen by comparing handles: the same handle is a
 * hit, a different one a new font. The embedded fonts must be registered before the first lookup,
 * which the fixture does once.
 */
#include "BRepFontCache.hxx"
#include "LabelTestTools.hxx"
#include "ModelPrs_FontRegistration.hxx"

#include <movri/ModelPrs_ResourceManager.hxx>

#include <Font_FontMgr.hxx>
#include <Font_SystemFont.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace movri;
using namespace movri::internal;

namespace {

class ModelPrs_BRepFontCacheTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { test::RegisterLabelFonts(); }

    static void Register (const char* theName, const std::string& thePath)
    {
        // The font manager is shared by the whole process, so it is changed only with the mutex
        // held.
        std::lock_guard<std::recursive_mutex> aLock (ModelPrs_FontRegistration::FontManagerMutex());
        Handle(Font_SystemFont) aFont = new Font_SystemFont (theName);
        aFont->SetFontPath (Font_FontAspect_Regular, thePath.c_str(), 0);
        // The last argument lets the new entry replace an existing one. MissingFontIsCachedAsNull
        // needs this when it registers the same name a second time.
        Font_FontMgr::GetInstance()->RegisterFont (aFont, Standard_True);
    }

    // The fixture is made anew for each test, but this refers to the same cache every time.
    BRepFontCache& myCache = BRepFontCache::Instance();
};

BRepFontKey Key (const char* theName, double theSize)
{
    BRepFontKey aKey;
    aKey.name = theName;
    aKey.aspect = Font_FA_Regular;
    aKey.size = theSize;
    return aKey;
}

}

TEST_F (ModelPrs_BRepFontCacheTest, EmptyNameIsThePMIFont)
{
    const Handle(StdPrs_BRepFont) aFont = myCache.FindOrCreate (Base_String(), 10.);
    ASSERT_FALSE (aFont.IsNull());
    // Equal handles mean one font object: the empty name and the alias lead to the same font, not
    // to two equal ones.
    EXPECT_EQ (aFont, myCache.FindOrCreate (Base_String (ModelPrs_FontRegistration::PMIFontAlias()), 10.));
    // The PMI font is monospaced with a half-em advance.
    EXPECT_NEAR (5., aFont->AdvanceX ('M', 'M'), 1e-6);
    EXPECT_NEAR (5., aFont->AdvanceX ('i', 'i'), 1e-6);
    EXPECT_NE (aFont, myCache.FindOrCreate (Base_String (ModelPrs_FontRegistration::StandardFontAlias()), 10.));
}

TEST_F (ModelPrs_BRepFontCacheTest, OneFontPerNameAndSize)
{
    const Handle(StdPrs_BRepFont) aFont = myCache.FindOrCreate ("ModelPrs_StandardFont", 7.);
    ASSERT_FALSE (aFont.IsNull());
    EXPECT_EQ (aFont, myCache.FindOrCreate ("ModelPrs_StandardFont", 7.));
    const Handle(StdPrs_BRepFont) aLarger = myCache.FindOrCreate ("ModelPrs_StandardFont", 7.001);
    ASSERT_FALSE (aLarger.IsNull());
    EXPECT_NE (aFont, aLarger);
    // The scale follows the size: 7.001 / 7 is about 1.000143, so the larger font was really built
    // for its own size and not rounded to 7.
    EXPECT_NEAR (7.001 / 7., aLarger->Scale() / aFont->Scale(), 1e-9);
}

TEST_F (ModelPrs_BRepFontCacheTest, EmptiedWhenANewEntryFindsMoreThanTwenty)
{
    // Sizes no other test asks for; whatever the map holds now, after at most
    // 21 new requests it has been emptied once.
    const Handle(StdPrs_BRepFont) aFirst = myCache.FindOrCreate ("ModelPrs_PMIFont", 101.);
    ASSERT_EQ (aFirst, myCache.FindOrCreate ("ModelPrs_PMIFont", 101.));
    bool anEvicted = false;
    // At worst the map starts with 101 alone. Rounds 1 to 20 bring it to 21 entries, and round 21
    // finds more than twenty and empties it, so 22 rounds are enough. Each round asks for 101
    // again; after an emptying that builds a new font. aFirst still holds the old one, so the new
    // font cannot have the same address.
    for (int i = 1; i <= 22 && !anEvicted; ++i) {
        myCache.FindOrCreate ("ModelPrs_PMIFont", 101. + i);
        anEvicted = myCache.FindOrCreate ("ModelPrs_PMIFont", 101.) != aFirst;
    }
    EXPECT_TRUE (anEvicted);
    // Emptying left the request that caused it and the one for 101: nineteen
    // more entries make 21, the most the map holds, without emptying it again.
    const Handle(StdPrs_BRepFont) aSecond = myCache.FindOrCreate ("ModelPrs_PMIFont", 101.);
    for (int i = 0; i < 19; ++i) {
        myCache.FindOrCreate ("ModelPrs_PMIFont", 201. + i);
    }
    // This lookup is a hit and adds nothing, so the map still has 21 entries when 301 is
    // requested.
    EXPECT_EQ (aSecond, myCache.FindOrCreate ("ModelPrs_PMIFont", 101.)) << "21 entries are kept";
    // With 21 entries, the next new one empties the map first.
    myCache.FindOrCreate ("ModelPrs_PMIFont", 301.);
    EXPECT_NE (aSecond, myCache.FindOrCreate ("ModelPrs_PMIFont", 101.)) << "the 22nd entry empties the map";
    // The handle given out earlier stays usable.
    EXPECT_NEAR (0.5 * 101., aFirst->AdvanceX ('M', 'M'), 1e-6);
}

TEST_F (ModelPrs_BRepFontCacheTest, MissingFontIsCachedAsNull)
{
    Register ("MovriTest_UnreadableFont", "/nonexistent/movri/unreadable.ttf");
    // The failed load is stored too, as a null handle under this name and size.
    EXPECT_TRUE (myCache.FindOrCreate ("MovriTest_UnreadableFont", 3.).IsNull());
    // Even once the name becomes loadable, the cached failure answers.
    Register ("MovriTest_UnreadableFont", ModelPrs_ResourceManager::Instance().Path ("fonts/font_PMI.ttf").ToUTF8());
    EXPECT_TRUE (myCache.FindOrCreate ("MovriTest_UnreadableFont", 3.).IsNull());
    // Size 4 is a different key with no stored failure, so it is loaded from the path registered
    // last.
    EXPECT_FALSE (myCache.FindOrCreate ("MovriTest_UnreadableFont", 4.).IsNull());
}

TEST_F (ModelPrs_BRepFontCacheTest, SizesThatAreNotPositiveAndFiniteFindNothing)
{
    // NaN needs its own case because each ordered comparison with it is false: a test for size <=
    // 0 alone would let it through.
    for (double aSize : { 0., -3., std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() }) {
        EXPECT_TRUE (myCache.FindOrCreate ("ModelPrs_PMIFont", aSize).IsNull()) << aSize;
    }
}

TEST (ModelPrs_BRepFontKeyTest, EqualKeysHashAlike)
{
    const double aTol = BRepFontKey::SizeTolerance;
    struct Case { BRepFontKey A, B; bool Equal; };
    // Keys that compare equal must hash alike, or a hashed lookup would miss them. Zero and minus
    // zero are equal but differ in their bits, and 3 and 3.3 tolerances are only 0.3 of a
    // tolerance apart, so hashing the raw size would separate both pairs. Name and aspect each
    // make keys differ on their own.
    const Case aCases[] = {
        { Key ("F", 12.), Key ("F", 12.), true },
        { Key ("F", 0.), Key ("F", -0.), true },
        { Key ("F", 3. * aTol), Key ("F", 3.3 * aTol), true },
        { Key ("F", 12.), Key ("F", 12.001), false },
        { Key ("F", 12.), Key ("G", 12.), false },
        { Key ("F", 12.), [] { BRepFontKey aKey = Key ("F", 12.); aKey.aspect = Font_FA_Bold; return aKey; }(), false },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.A.size);
        EXPECT_EQ (aCase.Equal, BRepFontKeyEqual() (aCase.A, aCase.B));
        // Unequal keys may share a hash, so the hashes are compared only for equal ones.
        if (aCase.Equal) {
            EXPECT_EQ (BRepFontKeyHash() (aCase.A), BRepFontKeyHash() (aCase.B));
        }
    }
    const BRepFontKey aDefault;
    // A default key has no usable aspect, which is why Key() sets the regular one itself.
    EXPECT_EQ (Font_FA_Undefined, aDefault.aspect);
    EXPECT_EQ (12., aDefault.size);
}
