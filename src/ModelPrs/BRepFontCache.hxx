#ifndef _BRepFontCache_HeaderFile
#define _BRepFontCache_HeaderFile

#include "BRepFontKey.hxx"

#include <movri/ModelPrs_Macro.hxx>
#include <movri/core/Base_Allocator.hxx>
#include <movri/helpers/ModelPrs_SpinLock.hxx>

#include <StdPrs_BRepFont.hxx>

#include <unordered_map>
#include <utility>

namespace movri {
namespace internal {

//! The process's OCCT B-rep fonts by (name, regular aspect, size), shared by
//! every label text and text box. Made on first use, released at unloading.
//!
//! Any thread. Lookups take a one-byte spin lock for the map only; a font file
//! loads under the font manager's lock (ModelPrs_FontRegistration::FontManagerMutex)
//! and never under the spin lock. A font is shared by all its holders: lay out,
//! measure and mesh with it only under its own mutex (StdPrs_BRepFont::Mutex).
class BRepFontCache
{
public:
    //! Entries past which the next new font empties the map (fonts handed out stay alive).
    static constexpr std::size_t MaxEntries = 20;

    MOVRIVIEW_EXPORT static BRepFontCache& Instance();

    //! The font of the name (empty: the PMI font alias "ModelPrs_PMIFont") at the
    //! size; null when OCCT finds no font, which is remembered like a found one
    //! until the map is next emptied. A size that is not positive and finite
    //! gives null and is not cached.
    MOVRIVIEW_EXPORT Handle(StdPrs_BRepFont) FindOrCreate (const Base_String& theName, double theSize);

private:
    typedef std::unordered_map<BRepFontKey, Handle(StdPrs_BRepFont), BRepFontKeyHash, BRepFontKeyEqual,
                               Base_Allocator<std::pair<const BRepFontKey, Handle(StdPrs_BRepFont)> > >
        FontMap;

    BRepFontCache();

    //! The cached entry, if any (takes the spin lock).
    bool Find (const BRepFontKey& theKey, Handle(StdPrs_BRepFont)& theFont);

    ModelPrs_SpinLock mySpinLock;
    FontMap           myFonts;
};

}
}

#endif
