/*
 * Converts pixel maps between OCCT images and the core library. Images coming from OCCT are
 * expanded to RGBA, whatever supported format they have; in the other direction the pixel format
 * is kept, and the channel order is adjusted after the copy if the image back end stores another
 * one. Both directions work row by row, because the two sides may pad their rows differently. Null
 * or empty input gives an empty result, while an unsupported format raises Base_Exception.
 */
#include <movri/VisAlgo_PixMap.hxx>

#include <movri/core/Base_Exception.hxx>

#include <algorithm>
#include <cstring>
#include <string>

namespace movri {
namespace internal {

namespace {

static_assert (ModelData_PF_RGB == 1 && ModelData_PF_RGBA == 2 && ModelData_PF_Alpha == 3 && ModelData_PF_Gray == 4,
               "core pixel formats");
static_assert (Image_Format_UNKNOWN == 0 && Image_Format_Gray == 1 && Image_Format_Alpha == 2
               && Image_Format_RGB == 3 && Image_Format_RGBA == 7, "OCCT image formats");

//! OCCT's format of a core pixel format.
Image_Format ImageFormat (ModelData_PixelFormat theFormat) noexcept
{
    switch (theFormat) {
        case ModelData_PF_RGB:   return Image_Format_RGB;
        case ModelData_PF_RGBA:  return Image_Format_RGBA;
        case ModelData_PF_Alpha: return Image_Format_Alpha;
        case ModelData_PF_Gray:  return Image_Format_Gray;
        // Formats without a counterpart become UNKNOWN, which Convert() reports as an exception.
        default: break;
    }
    return Image_Format_UNKNOWN;
}

//! Byte offsets of red, green, blue and alpha in a pixel of an 8-bit colour
//! format (alpha -1 when the pixel has none, all -1 for a format not read here).
struct ChannelLayout
{
    int Red, Green, Blue, Alpha;
    // Red alone marks a known layout; Alpha cannot, since -1 there is also valid for formats
    // without alpha.
    bool IsKnown() const noexcept { return Red >= 0; }
};

ChannelLayout Layout (Image_Format theFormat) noexcept
{
    switch (theFormat) {
        case Image_Format_RGBA:  return { 0, 1, 2, 3 };
        case Image_Format_BGRA:  return { 2, 1, 0, 3 };
        // The fourth byte of the 32-bit formats without alpha is padding. It is not read, and the
        // pixel becomes opaque.
        case Image_Format_RGB32: return { 0, 1, 2, -1 };
        case Image_Format_BGR32: return { 2, 1, 0, -1 };
        case Image_Format_RGB:   return { 0, 1, 2, -1 };
        case Image_Format_BGR:   return { 2, 1, 0, -1 };
        // One byte feeds red, green and blue, so grey stays grey.
        case Image_Format_Gray:  return { 0, 0, 0, -1 };
        default: break;
    }
    return { -1, -1, -1, -1 };
}

constexpr std::uint8_t Opaque = 255;
constexpr std::size_t  RGBAPixelSize = 4;

}

ModelData_PixMap VisAlgo_PixMap::Convert (const Handle(Image_PixMap)& theImage)
{
    if (theImage.IsNull() || theImage->IsEmpty()) {
        return ModelData_PixMap();
    }
    const ChannelLayout aLayout = Layout (theImage->Format());
    if (!aLayout.IsKnown()) {
        throw Base_Exception ("VisAlgo_PixMap::Convert: unsupported image pixel format "
                              + std::to_string (static_cast<int> (theImage->Format())));
    }
    const std::size_t aWidth = theImage->SizeX(), aHeight = theImage->SizeY();
    const std::size_t aPixelSize = theImage->SizePixelBytes();
    // Keeps the loops below from reading past the end of a row. An RGB image 3 pixels wide needs 9
    // bytes: rows of 12 pass as padded, rows of 8 are refused.
    if (theImage->SizeRowBytes() < aWidth * aPixelSize) {
        throw Base_Exception ("VisAlgo_PixMap::Convert: the image rows are shorter than its pixels");
    }
    ModelData_PixMap aPixMap (aWidth, aHeight, ModelData_PF_RGBA);
    std::uint8_t* aData = aPixMap.ChangeData();
    const std::size_t aRowSize = aPixMap.RowSize();
    for (std::size_t aRow = 0; aRow < aHeight; ++aRow) {
        // Image_PixMap::Row counts from the top whatever the storage order.
        const Standard_Byte* aSrc = theImage->Row (aRow);
        std::uint8_t* aDst = aData + aRow * aRowSize;
        // The layout already matches the target, so the row is copied whole, without its padding.
        if (theImage->Format() == Image_Format_RGBA) {
            std::memcpy (aDst, aSrc, aWidth * RGBAPixelSize);
            continue;
        }
        for (std::size_t x = 0; x < aWidth; ++x, aSrc += aPixelSize, aDst += RGBAPixelSize) {
            // For a BGR pixel with bytes 10, 20, 30 the offsets 2, 1, 0 give 30, 20, 10, and alpha
            // becomes 255.
            aDst[0] = aSrc[aLayout.Red];
            aDst[1] = aSrc[aLayout.Green];
            aDst[2] = aSrc[aLayout.Blue];
            aDst[3] = aLayout.Alpha >= 0 ? aSrc[aLayout.Alpha] : Opaque;
        }
    }
    return aPixMap;
}

Handle(Image_AlienPixMap) VisAlgo_PixMap::Convert (const ModelData_PixMap& thePixMap)
{
    if (thePixMap.IsNull() || thePixMap.Data() == nullptr) {
        return Handle(Image_AlienPixMap)();
    }
    const Image_Format aFormat = ImageFormat (thePixMap.PixelFormat());
    const std::size_t aWidth = thePixMap.Width(), aHeight = thePixMap.Height();
    Handle(Image_AlienPixMap) anImage = new Image_AlienPixMap();
    // The format is tested first, so nothing is allocated for an unknown one. InitTrash leaves the
    // pixels unset; the row loop below fills them.
    if (aFormat == Image_Format_UNKNOWN || !anImage->InitTrash (aFormat, aWidth, aHeight, 0) || anImage->IsEmpty()) {
        throw Base_Exception ("VisAlgo_PixMap::Convert: cannot allocate an image of " + std::to_string (aWidth) + "x"
                              + std::to_string (aHeight) + " pixels in format "
                              + std::to_string (static_cast<int> (thePixMap.PixelFormat())));
    }
    // The back end may store another channel order, never another pixel size.
    if (anImage->SizePixelBytes() != thePixMap.PixelSize()) {
        throw Base_Exception ("VisAlgo_PixMap::Convert: the image back end cannot store pixel format "
                              + std::to_string (static_cast<int> (thePixMap.PixelFormat())));
    }
    const std::size_t aSrcRowSize = thePixMap.RowSize();
    // Either side may have the longer rows, so the shorter length bounds the copy. For RGB at
    // width 3, source rows of 9 bytes and image rows of 12 give 9.
    const std::size_t aCopySize = std::min (aSrcRowSize, anImage->SizeRowBytes());
    const std::uint8_t* aData = thePixMap.Data();
    for (std::size_t aRow = 0; aRow < aHeight; ++aRow) {
        std::memcpy (anImage->ChangeRow (aRow), aData + aRow * aSrcRowSize, aCopySize);
    }
    // The back end may have chosen another format than the one requested, while the copied bytes
    // are still in the source's order. Swapping red and blue brings them in line with the image's
    // own label: 10, 20, 30 copied into a BGR image becomes 30, 20, 10.
    if (anImage->Format() != aFormat) {
        if (thePixMap.PixelSize() == 1) {
            // A one-channel image the back end labels otherwise (alpha kept as grey).
            anImage->SetFormat (aFormat);
        } else if (!Image_PixMap::SwapRgbaBgra (*anImage)) {
            throw Base_Exception ("VisAlgo_PixMap::Convert: the image back end stores an unsupported channel order");
        }
    }
    return anImage;
}

}
}
