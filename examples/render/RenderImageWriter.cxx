#include "RenderImageWriter.hxx"

#include <movri/core/ModelData_PixMap.hxx>

#include <Image_AlienPixMap.hxx>

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

using namespace movri;

namespace {

//! zlib level: rendered pictures (flat backgrounds, gradients, shaded areas)
//! compress nearly as well at the fastest level after the Sub filter.
constexpr int THE_COMPRESSION_LEVEL = 1;
//! PNG row filter type "Sub": each byte minus the byte of the pixel to its left.
constexpr std::uint8_t THE_FILTER_SUB = 1;
constexpr std::uint8_t THE_COLOR_TYPE_RGB = 2;

void PutU32 (std::vector<std::uint8_t>& theOut, std::uint32_t theValue)
{
    for (int aShift = 24; aShift >= 0; aShift -= 8) {
        theOut.push_back (static_cast<std::uint8_t> ((theValue >> aShift) & 0xFF));
    }
}

void PutChunk (std::vector<std::uint8_t>& theOut, const char theType[4], const std::uint8_t* theData, std::size_t theSize)
{
    PutU32 (theOut, static_cast<std::uint32_t> (theSize));
    const std::size_t aTypeAt = theOut.size();
    theOut.insert (theOut.end(), theType, theType + 4);
    theOut.insert (theOut.end(), theData, theData + theSize);
    const uLong aCrc = crc32 (crc32 (0L, Z_NULL, 0), theOut.data() + aTypeAt, static_cast<uInt> (theSize + 4));
    PutU32 (theOut, static_cast<std::uint32_t> (aCrc));
}

bool EncodePng (const ModelData_PixMap& thePixMap, std::vector<std::uint8_t>& theOut, std::string& theError)
{
    const std::size_t aWidth = thePixMap.Width(), aHeight = thePixMap.Height();
    const std::size_t aPixel = thePixMap.PixelSize();
    if (aPixel < 3) {
        theError = "the picture is not RGB";
        return false;
    }
    z_stream aStream;
    std::memset (&aStream, 0, sizeof (aStream));
    if (deflateInit (&aStream, THE_COMPRESSION_LEVEL) != Z_OK) {
        theError = "cannot start the compression";
        return false;
    }
    std::unique_ptr<z_stream, int (*) (z_stream*)> aGuard (&aStream, deflateEnd);
    std::vector<std::uint8_t> aCompressed (deflateBound (&aStream, static_cast<uLong> ((3 * aWidth + 1) * aHeight)));
    aStream.next_out = aCompressed.data();
    aStream.avail_out = static_cast<uInt> (aCompressed.size());
    std::vector<std::uint8_t> aRow (3 * aWidth + 1);
    for (std::size_t y = 0; y < aHeight; ++y) {
        const std::uint8_t* aSrc = thePixMap.Data() + y * thePixMap.RowSize();
        aRow[0] = THE_FILTER_SUB;
        std::uint8_t aLeft[3] = { 0, 0, 0 };
        for (std::size_t x = 0; x < aWidth; ++x, aSrc += aPixel) {
            for (int c = 0; c < 3; ++c) {
                aRow[1 + 3 * x + c] = static_cast<std::uint8_t> (aSrc[c] - aLeft[c]);
                aLeft[c] = aSrc[c];
            }
        }
        aStream.next_in = aRow.data();
        aStream.avail_in = static_cast<uInt> (aRow.size());
        if (deflate (&aStream, y + 1 == aHeight ? Z_FINISH : Z_NO_FLUSH) == Z_STREAM_ERROR) {
            theError = "the compression failed";
            return false;
        }
    }
    if (aStream.avail_in != 0) {
        theError = "the compression failed";
        return false;
    }
    aCompressed.resize (aStream.total_out);

    static const std::uint8_t THE_SIGNATURE[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
    theOut.assign (THE_SIGNATURE, THE_SIGNATURE + 8);
    std::vector<std::uint8_t> aHeader;
    PutU32 (aHeader, static_cast<std::uint32_t> (aWidth));
    PutU32 (aHeader, static_cast<std::uint32_t> (aHeight));
    const std::uint8_t aRest[5] = { 8, THE_COLOR_TYPE_RGB, 0, 0, 0 };  // depth, colour type, compression, filter, interlace
    aHeader.insert (aHeader.end(), aRest, aRest + 5);
    PutChunk (theOut, "IHDR", aHeader.data(), aHeader.size());
    PutChunk (theOut, "IDAT", aCompressed.data(), aCompressed.size());
    PutChunk (theOut, "IEND", nullptr, 0);
    return true;
}

bool IsPng (const std::string& thePath)
{
    if (thePath.size() < 4) {
        return false;
    }
    std::string anExt = thePath.substr (thePath.size() - 4);
    std::transform (anExt.begin(), anExt.end(), anExt.begin(), [] (unsigned char c) { return static_cast<char> (std::tolower (c)); });
    return anExt == ".png";
}

bool WriteWithOCCT (const ModelData_PixMap& thePixMap, const std::string& thePath, std::string& theError)
{
    Image_AlienPixMap anImage;
    if (!anImage.InitZero (Image_Format_RGB, thePixMap.Width(), thePixMap.Height())) {
        theError = "cannot allocate the picture";
        return false;
    }
    anImage.SetTopDown (true);
    for (std::size_t y = 0; y < thePixMap.Height(); ++y) {
        const std::uint8_t* aSrc = thePixMap.Data() + y * thePixMap.RowSize();
        Standard_Byte* aDst = anImage.ChangeRow (y);
        for (std::size_t x = 0; x < thePixMap.Width(); ++x) {
            std::memcpy (aDst + 3 * x, aSrc + thePixMap.PixelSize() * x, 3);
        }
    }
    if (!anImage.Save (TCollection_AsciiString (thePath.c_str()))) {
        theError = "the image writer failed";
        return false;
    }
    return true;
}

}

bool WriteRenderImage (const ModelData_PixMap& thePixMap, const std::string& thePath, std::string& theError)
{
    if (thePixMap.IsNull() || thePixMap.Width() == 0 || thePixMap.Height() == 0) {
        theError = "the picture is empty";
        return false;
    }
    if (!IsPng (thePath)) {
        return WriteWithOCCT (thePixMap, thePath, theError);
    }
    std::vector<std::uint8_t> aBytes;
    if (!EncodePng (thePixMap, aBytes, theError)) {
        return false;
    }
    std::FILE* aFile = std::fopen (thePath.c_str(), "wb");
    if (aFile == nullptr) {
        theError = "the file cannot be opened for writing";
        return false;
    }
    const bool isWritten = std::fwrite (aBytes.data(), 1, aBytes.size(), aFile) == aBytes.size();
    const bool isClosed = std::fclose (aFile) == 0;
    if (!isWritten || !isClosed) {
        std::remove (thePath.c_str());
        theError = "writing the file failed";
        return false;
    }
    return true;
}
