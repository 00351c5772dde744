#ifndef _ModelData_PixMap_HeaderFile
#define _ModelData_PixMap_HeaderFile

#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/ModelData_PixelFormat.hxx>

#include <cstddef>
#include <cstdint>

namespace movri {

//! An image: width x height pixels of one format, rows of RowSize() bytes
//! (exactly width x pixel size), top row first. A shared handle: copies share
//! the pixel buffer. Null by default (width, height 0, no data).
class MOVRICORE_EXPORT ModelData_PixMap : public Base_PublicObject
{
public:
    ModelData_PixMap() = default;
    //! Allocates a zero-filled image. Throws Base_Exception for an undefined format
    //! or a size whose byte count overflows; a zero width or height gives a null pixmap.
    ModelData_PixMap (std::size_t theWidth, std::size_t theHeight, ModelData_PixelFormat theFormat);
    //! Copies theData (rows of width x pixel size bytes, top row first) into a new image.
    //! Throws Base_Exception as above, or for null data with a non-zero size.
    ModelData_PixMap (const std::uint8_t* theData, std::size_t theWidth, std::size_t theHeight,
                      ModelData_PixelFormat theFormat);

    std::size_t Width()  const noexcept;
    std::size_t Height() const noexcept;
    ModelData_PixelFormat PixelFormat() const noexcept;
    //! Bytes per pixel of the format (0 for undefined).
    std::size_t PixelSize() const noexcept;
    //! Bytes per row (0 for a null pixmap).
    std::size_t RowSize() const noexcept;
    //! RowSize() x Height().
    std::size_t DataSize() const noexcept;

    //! The pixel bytes; null for a null pixmap. The buffer lives as long as any handle.
    const std::uint8_t* Data() const noexcept;
    std::uint8_t*       ChangeData() noexcept;

    //! Bytes per pixel of a format (0 for undefined).
    static std::size_t PixelSize (ModelData_PixelFormat theFormat) noexcept;
};

}

#endif
