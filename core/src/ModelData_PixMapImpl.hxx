/*
 * Holds an image's dimensions, format, row size and bytes in one object, which is sized once at
 * construction from values the caller has already checked.
 */
#ifndef _ModelData_PixMapImpl_HeaderFile
#define _ModelData_PixMapImpl_HeaderFile

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/ModelData_PixelFormat.hxx>

#include <cstdint>
#include <vector>

namespace movri {

//! Implementation of ModelData_PixMap: the size, format and pixel bytes.
class ModelData_PixMapImpl : public Base_HandledObject
{
public:
    // The product of row size and height must not overflow, which is for the caller to ensure;
    // nothing is tested here. All bytes start as 0.
    ModelData_PixMapImpl (std::size_t theWidth, std::size_t theHeight, ModelData_PixelFormat theFormat,
                          std::size_t theRowSize)
        : myWidth (theWidth), myHeight (theHeight), myFormat (theFormat), myRowSize (theRowSize),
          myData (theRowSize * theHeight, 0)
    {}

    std::size_t               myWidth;
    std::size_t               myHeight;
    ModelData_PixelFormat     myFormat;
    std::size_t               myRowSize;
    std::vector<std::uint8_t> myData;
};

}

#endif
