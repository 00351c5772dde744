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

//! Bytes of compressed data per IDAT chunk.
constexpr std::size_t THE_CHUNK_SIZE = 1 << 18;

void PutU32 (std::uint8_t* theOut, std::uint32_t theValue)
{
    for (int i = 0; i < 4; ++i) {
        theOut[i] = static_cast<std::uint8_t> ((theValue >> (24 - 8 * i)) & 0xFF);
    }
}

//! A PNG file written chunk by chunk.
class PngFile
{
public:
    explicit PngFile (const std::string& thePath) : myFile (std::fopen (thePath.c_str(), "wb")) {}
    ~PngFile()
    {
        if (myFile != nullptr) {
            std::fclose (myFile);
        }
    }
    PngFile (const PngFile&) = delete;
    PngFile& operator= (const PngFile&) = delete;

    bool IsOpen() const { return myFile != nullptr; }
    bool IsGood() const { return myIsGood; }

    void Put (const std::uint8_t* theData, std::size_t theSize)
    {
        if (theSize == 0) {
            return;
        }
        myIsGood = myIsGood && std::fwrite (theData, 1, theSize, myFile) == theSize;
    }

    void PutChunk (const char theType[4], const std::uint8_t* theData, std::size_t theSize)
    {
        std::uint8_t aHead[8];
        PutU32 (aHead, static_cast<std::uint32_t> (theSize));
        std::memcpy (aHead + 4, theType, 4);
        Put (aHead, 8);
        Put (theData, theSize);
        uLong aCrc = crc32 (crc32 (0L, Z_NULL, 0), aHead + 4, 4);
        if (theSize > 0) {
            aCrc = crc32 (aCrc, theData, static_cast<uInt> (theSize));
        }
        std::uint8_t aTail[4];
        PutU32 (aTail, static_cast<std::uint32_t> (aCrc));
        Put (aTail, 4);
    }

    bool Close()
    {
        const bool isClosed = std::fclose (myFile) == 0;
        myFile = nullptr;
        return myIsGood && isClosed;
    }

private:
    std::FILE* myFile;
    bool       myIsGood = true;
};

bool WritePng (const ModelData_PixMap& thePixMap, const std::string& thePath, std::string& theError)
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
    PngFile aFile (thePath);
    if (!aFile.IsOpen()) {
        theError = "the file cannot be opened for writing";
        return false;
    }
    static const std::uint8_t THE_SIGNATURE[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
    aFile.Put (THE_SIGNATURE, 8);
    std::uint8_t aHeader[13];
    PutU32 (aHeader, static_cast<std::uint32_t> (aWidth));
    PutU32 (aHeader + 4, static_cast<std::uint32_t> (aHeight));
    const std::uint8_t aRest[5] = { 8, THE_COLOR_TYPE_RGB, 0, 0, 0 };  // depth, colour type, compression, filter, interlace
    std::memcpy (aHeader + 8, aRest, 5);
    aFile.PutChunk ("IHDR", aHeader, sizeof (aHeader));

    std::vector<std::uint8_t> aRow (3 * aWidth + 1);
    std::vector<std::uint8_t> aChunk (THE_CHUNK_SIZE);
    aStream.next_out = aChunk.data();
    aStream.avail_out = static_cast<uInt> (aChunk.size());
    bool isOk = true;
    for (std::size_t y = 0; y < aHeight && isOk; ++y) {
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
        const int aFlush = y + 1 == aHeight ? Z_FINISH : Z_NO_FLUSH;
        int aResult = Z_OK;
        do {
            aResult = deflate (&aStream, aFlush);
            if (aResult == Z_STREAM_ERROR) {
                isOk = false;
                break;
            }
            if (aStream.avail_out == 0 || aResult == Z_STREAM_END) {
                aFile.PutChunk ("IDAT", aChunk.data(), aChunk.size() - aStream.avail_out);
                aStream.next_out = aChunk.data();
                aStream.avail_out = static_cast<uInt> (aChunk.size());
            }
        } while (aStream.avail_in != 0 || (aFlush == Z_FINISH && aResult != Z_STREAM_END));
    }
    aFile.PutChunk ("IEND", nullptr, 0);
    const bool isWritten = aFile.Close();
    if (!isOk || !isWritten) {
        std::remove (thePath.c_str());
        theError = isOk ? "writing the file failed" : "the compression failed";
        return false;
    }
    return true;
}

//! The image formats written: PNG here, the others through OCCT's image
//! writer (FreeImage).
const char* const THE_PNG_EXTENSION = ".png";
const char* const THE_IMAGE_EXTENSIONS[] = { THE_PNG_EXTENSION, ".jpg", ".jpeg", ".bmp", ".gif", ".tif", ".tiff", ".ppm", ".pgm",
                                             ".tga", ".webp", ".exr", ".jp2", ".j2k" };

//! The extension of the file name in thePath, lower case with its dot; empty without one.
std::string LowerExtension (const std::string& thePath)
{
    const std::size_t aDot = thePath.find_last_of ('.');
    const std::size_t aSlash = thePath.find_last_of ('/');
    if (aDot == std::string::npos || (aSlash != std::string::npos && aDot < aSlash)) {
        return std::string();
    }
    std::string anExt = thePath.substr (aDot);
    std::transform (anExt.begin(), anExt.end(), anExt.begin(), [] (unsigned char c) { return static_cast<char> (std::tolower (c)); });
    return anExt;
}

bool IsPng (const std::string& thePath)
{
    return LowerExtension (thePath) == THE_PNG_EXTENSION;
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
    return IsPng (thePath) ? WritePng (thePixMap, thePath, theError) : WriteWithOCCT (thePixMap, thePath, theError);
}

std::string ImageFormatError (const std::string& theOption, const std::string& thePath)
{
    const std::string anExt = LowerExtension (thePath);
    if (std::find (std::begin (THE_IMAGE_EXTENSIONS), std::end (THE_IMAGE_EXTENSIONS), anExt) != std::end (THE_IMAGE_EXTENSIONS)) {
        return std::string();
    }
    std::string aMessage = theOption + " wants an image file ending in";
    const char* aSeparator = " ";
    for (const char* anImageExt : THE_IMAGE_EXTENSIONS) {
        aMessage += aSeparator + std::string (anImageExt);
        aSeparator = ", ";
    }
    return aMessage + " (any case), got \"" + thePath + "\"";
}
