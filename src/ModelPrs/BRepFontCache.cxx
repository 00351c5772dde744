#include "BRepFontCache.hxx"

#include "ModelPrs_FontRegistration.hxx"

#include <cmath>
#include <mutex>

namespace movri {
namespace internal {

BRepFontCache::BRepFontCache() : myFonts (8)
{
    myFonts.max_load_factor (1.f);
}

BRepFontCache& BRepFontCache::Instance()
{
    static BRepFontCache aCache;
    return aCache;
}

bool BRepFontCache::Find (const BRepFontKey& theKey, Handle(StdPrs_BRepFont)& theFont)
{
    ModelPrs_SpinLock::ScopedLock aLock (mySpinLock);
    const FontMap::const_iterator aFound = myFonts.find (theKey);
    if (aFound == myFonts.end()) {
        return false;
    }
    theFont = aFound->second;
    return true;
}

Handle(StdPrs_BRepFont) BRepFontCache::FindOrCreate (const Base_String& theName, double theSize)
{
    if (!(theSize > 0.) || !std::isfinite (theSize)) {
        return Handle(StdPrs_BRepFont)();
    }
    BRepFontKey aKey;
    aKey.name = theName.IsEmpty() ? Base_String (ModelPrs_FontRegistration::PMIFontAlias()) : theName;
    aKey.aspect = Font_FA_Regular;
    aKey.size = theSize;

    Handle(StdPrs_BRepFont) aFont;
    if (Find (aKey, aFont)) {
        return aFont;
    }
    // Loading reads the font manager (which has no lock of its own) and a font
    // file: it runs under the manager's blocking lock, which also makes a
    // second thread asking for the same font wait and then find it.
    std::lock_guard<std::recursive_mutex> aManagerLock (ModelPrs_FontRegistration::FontManagerMutex());
    if (Find (aKey, aFont)) {
        return aFont;
    }
    aFont = StdPrs_BRepFont::FindAndCreate (TCollection_AsciiString (aKey.name.Data()), Font_FA_Regular, theSize,
                                            Font_StrictLevel_Any);
    FontMap anEvicted;
    {
        ModelPrs_SpinLock::ScopedLock aLock (mySpinLock);
        if (myFonts.size() > MaxEntries) {
            anEvicted.swap (myFonts);
            myFonts.rehash (8);
        }
        myFonts.emplace (aKey, aFont);
    }
    // anEvicted releases its fonts here, outside the spin lock.
    return aFont;
}

}
}
