#ifndef _BRepFontKey_HeaderFile
#define _BRepFontKey_HeaderFile

#include <movri/core/Base_String.hxx>

#include <Font_FontAspect.hxx>

#include <boost/container_hash/hash.hpp>

#include <cmath>
#include <cstddef>

namespace movri {
namespace internal {

//! Key of the B-rep font cache: font name (UTF-8), aspect and size in model units.
struct BRepFontKey
{
    //! Sizes closer than this are one size.
    static constexpr double SizeTolerance = 2.220446049250313e-16;

    Base_String     name;
    Font_FontAspect aspect = Font_FA_Undefined;
    double          size = 12.0;

    //! The size on the grid of SizeTolerance. Equality and hash both use it, so
    //! that equal keys always hash alike (a plain tolerance test would make
    //! sizes on either side of a hashed value equal but hash them apart);
    //! -0.0 rounds to 0.0.
    double RoundedSize() const noexcept
    {
        const double aRounded = std::nearbyint (size / SizeTolerance);
        return aRounded == 0. ? 0. : aRounded;
    }
};

//! Boost's hash_combine from seed 0 of the name's hash, the aspect and the rounded size.
struct BRepFontKeyHash
{
    std::size_t operator() (const BRepFontKey& theKey) const noexcept
    {
        std::size_t aSeed = 0;
        boost::hash_combine (aSeed, Base_StringHash() (theKey.name));
        boost::hash_combine (aSeed, static_cast<int> (theKey.aspect));
        boost::hash_combine (aSeed, theKey.RoundedSize());
        return aSeed;
    }
};

//! Equal names and aspects, and sizes equal after rounding (agrees with BRepFontKeyHash).
struct BRepFontKeyEqual
{
    bool operator() (const BRepFontKey& theLeft, const BRepFontKey& theRight) const noexcept
    {
        return theLeft.name == theRight.name && theLeft.aspect == theRight.aspect
            && theLeft.RoundedSize() == theRight.RoundedSize();
    }
};

}
}

#endif
