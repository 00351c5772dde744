/*
 * Carries a surface's two pixel dimensions as a plain value, changed one side at a time and
 * compared as a whole.
 */
#ifndef _ModelPrs_Size_HeaderFile
#define _ModelPrs_Size_HeaderFile

#include <cstdint>

namespace movri {
namespace internal {

//! Width and height of a drawing surface, in device pixels. 0 x 0 by default.
class ModelPrs_Size
{
public:
    ModelPrs_Size() noexcept : myWidth (0), myHeight (0) {}
    ModelPrs_Size (std::uint32_t theWidth, std::uint32_t theHeight) noexcept
        : myWidth (theWidth), myHeight (theHeight) {}

    std::uint32_t Width() const noexcept { return myWidth; }
    std::uint32_t Height() const noexcept { return myHeight; }
    void SetWidth (std::uint32_t theWidth) noexcept { myWidth = theWidth; }
    void SetHeight (std::uint32_t theHeight) noexcept { myHeight = theHeight; }

    // Compares side by side, so 800 x 600 and 600 x 800 differ despite equal areas.
    bool operator== (const ModelPrs_Size& theOther) const noexcept
    {
        return myWidth == theOther.myWidth && myHeight == theOther.myHeight;
    }
    bool operator!= (const ModelPrs_Size& theOther) const noexcept { return !(*this == theOther); }

private:
    // Unsigned: subtracting 800 from 600 wraps round instead of giving -200.
    std::uint32_t myWidth;
    std::uint32_t myHeight;
};

}
}

#endif
