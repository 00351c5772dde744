/*
 * Owns an image as a block of bytes whose rows follow each other without padding. Both
 * constructors validate the format and size first and create storage only for a non-empty image,
 * so an image with a zero side stays a null handle. The getters then report 0, an undefined format
 * or a null pointer.
 */
#include <movri/core/ModelData_PixMap.hxx>

#include "ModelData_PixMapImpl.hxx"

#include <movri/core/Base_Exception.hxx>

#include <cstring>
#include <limits>
#include <string>

namespace movri {

namespace {

std::size_t CheckedRowSize (std::size_t theWidth, std::size_t theHeight, ModelData_PixelFormat theFormat)
{
    // An unlisted format has pixel size 0. It must be refused before the divisions below, which
    // would otherwise divide by zero.
    const std::size_t aPixelSize = ModelData_PixMap::PixelSize (theFormat);
    if (aPixelSize == 0) {
        throw Base_Exception ("ModelData_PixMap: undefined pixel format " + std::to_string (int (theFormat)));
    }
    const std::size_t aMax = std::numeric_limits<std::size_t>::max();
    // Dividing the maximum avoids computing a product that could wrap around. The width is tested
    // first, so the row product in the second test is exact, and the height test avoids dividing
    // by 0.
    if (theWidth > aMax / aPixelSize || (theHeight != 0 && theWidth * aPixelSize > aMax / theHeight)) {
        throw Base_Exception ("ModelData_PixMap: the image size " + std::to_string (theWidth) + "x"
                              + std::to_string (theHeight) + " is too large");
    }
    // An RGBA image 5 pixels wide and 3 high gives 5 * 4 = 20 bytes per row and so 60 bytes in
    // all.
    return theWidth * aPixelSize;
}

}

ModelData_PixMap::ModelData_PixMap (std::size_t theWidth, std::size_t theHeight, ModelData_PixelFormat theFormat)
{
    // Runs even if a side is 0, so an undefined format throws for an empty image too.
    const std::size_t aRowSize = CheckedRowSize (theWidth, theHeight, theFormat);
    if (theWidth != 0 && theHeight != 0) {
        SetImpl (new ModelData_PixMapImpl (theWidth, theHeight, theFormat, aRowSize));
    }
}

ModelData_PixMap::ModelData_PixMap (const std::uint8_t* theData, std::size_t theWidth, std::size_t theHeight,
                                    ModelData_PixelFormat theFormat)
{
    const std::size_t aRowSize = CheckedRowSize (theWidth, theHeight, theFormat);
    if (theWidth == 0 || theHeight == 0) {
        return;
    }
    // Reached only for a non-empty image; an empty one may come with null data.
    if (theData == nullptr) {
        throw Base_Exception ("ModelData_PixMap: the pixel data is null");
    }
    ModelData_PixMapImpl* anImpl = new ModelData_PixMapImpl (theWidth, theHeight, theFormat, aRowSize);
    SetImpl (anImpl);
    // Reads height times row size bytes, so the caller's buffer must be at least that long and
    // tightly packed.
    std::memcpy (anImpl->myData.data(), theData, anImpl->myData.size());
}

std::size_t ModelData_PixMap::Width() const noexcept
{
    const ModelData_PixMapImpl* anImpl = Impl<ModelData_PixMapImpl>();
    return anImpl ? anImpl->myWidth : 0;
}

std::size_t ModelData_PixMap::Height() const noexcept
{
    const ModelData_PixMapImpl* anImpl = Impl<ModelData_PixMapImpl>();
    return anImpl ? anImpl->myHeight : 0;
}

ModelData_PixelFormat ModelData_PixMap::PixelFormat() const noexcept
{
    const ModelData_PixMapImpl* anImpl = Impl<ModelData_PixMapImpl>();
    return anImpl ? anImpl->myFormat : ModelData_PF_Undefined;
}

std::size_t ModelData_PixMap::PixelSize() const noexcept
{
    // A null image has the undefined format, for which the static overload returns 0.
    return PixelSize (PixelFormat());
}

std::size_t ModelData_PixMap::RowSize() const noexcept
{
    const ModelData_PixMapImpl* anImpl = Impl<ModelData_PixMapImpl>();
    return anImpl ? anImpl->myRowSize : 0;
}

std::size_t ModelData_PixMap::DataSize() const noexcept
{
    const ModelData_PixMapImpl* anImpl = Impl<ModelData_PixMapImpl>();
    return anImpl ? anImpl->myData.size() : 0;
}

const std::uint8_t* ModelData_PixMap::Data() const noexcept
{
    const ModelData_PixMapImpl* anImpl = Impl<ModelData_PixMapImpl>();
    return anImpl ? anImpl->myData.data() : nullptr;
}

std::uint8_t* ModelData_PixMap::ChangeData() noexcept
{
    ModelData_PixMapImpl* anImpl = Impl<ModelData_PixMapImpl>();
    // Writes through this pointer change the stored bytes directly; stay within DataSize bytes.
    return anImpl ? anImpl->myData.data() : nullptr;
}

std::size_t ModelData_PixMap::PixelSize (ModelData_PixelFormat theFormat) noexcept
{
    switch (theFormat) {
        case ModelData_PF_RGB:   return 3;
        case ModelData_PF_RGBA:  return 4;
        case ModelData_PF_Alpha: return 1;
        case ModelData_PF_Gray:  return 1;
        default: break;
    }
    return 0;
}

}
