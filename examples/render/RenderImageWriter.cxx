/*
 * Turns a pixmap into an image file, choosing the encoder by the lower-cased extension of the
 * path. WriteRenderImage rejects an empty pixmap first, as the encoders count on at least one row
 * and column, then hands the work to the PNG, BMP or OCCT writer. The PNG path streams filtered
 * rows through zlib into a file object that remembers the first failed write, while the BMP path
 * builds the whole file in memory before opening it. Failures come back as false with a reason in
 * theError. ImageFormatError checks a path against the extension list without touching the disk,
 * so it can run well before a picture exists.
 */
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
// Three channels without alpha: the fourth byte of an RGBA pixel is dropped, and a filtered row
// takes 3 bytes per pixel.
constexpr std::uint8_t THE_COLOR_TYPE_RGB = 2;

//! Bytes of compressed data per IDAT chunk.
constexpr std::size_t THE_CHUNK_SIZE = 1 << 18;

// Stores the value high byte first, the order PNG uses for lengths, sizes and checksums: 13
// becomes 00 00 00 0D. theOut needs room for four bytes.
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
    // Opening with "wb" empties an existing file at once and keeps newline bytes in the binary
    // data from being translated. Check IsOpen before any Put or Close, which use the handle
    // unchecked.
    explicit PngFile (const std::string& thePath) : myFile (std::fopen (thePath.c_str(), "wb")) {}
    // Closes the handle when an exception leaves WritePng before Close; after Close the pointer is
    // null and nothing is closed twice.
    ~PngFile()
    {
        if (myFile != nullptr) {
            std::fclose (myFile);
        }
    }
    // The object owns its FILE handle, so a copy would close the same handle a second time.
    PngFile (const PngFile&) = delete;
    PngFile& operator= (const PngFile&) = delete;

    bool IsOpen() const { return myFile != nullptr; }
    bool IsGood() const { return myIsGood; }

    // Once a write falls short, myIsGood stays false and later calls write nothing, so callers may
    // send a whole series of chunks and ask for the outcome once, from Close.
    void Put (const std::uint8_t* theData, std::size_t theSize)
    {
        if (theSize == 0) {
            return;
        }
        myIsGood = myIsGood && std::fwrite (theData, 1, theSize, myFile) == theSize;
    }

    // Lays out a chunk as length, type, data and checksum. The length counts the data alone, while
    // the checksum covers type and data but not the length, hence the start at aHead + 4. theData
    // may be null when theSize is 0, as for IEND.
    void PutChunk (const char theType[4], const std::uint8_t* theData, std::size_t theSize)
    {
        std::uint8_t aHead[8];
        PutU32 (aHead, static_cast<std::uint32_t> (theSize));
        std::memcpy (aHead + 4, theType, 4);
        Put (aHead, 8);
        Put (theData, theSize);
        uLong aCrc = crc32 (crc32 (0L, Z_NULL, 0), aHead + 4, 4);
        // Given a null buffer, crc32 returns its initial value rather than carrying on, which
        // would lose the checksum of the type in a chunk without data.
        if (theSize > 0) {
            aCrc = crc32 (aCrc, theData, static_cast<uInt> (theSize));
        }
        std::uint8_t aTail[4];
        PutU32 (aTail, static_cast<std::uint32_t> (aCrc));
        Put (aTail, 4);
    }

    // Closing flushes what stdio still buffers, so a full disk may show only here; the result
    // therefore joins the earlier writes with fclose. Call it once, on an open file.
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
    // Zeroed allocator fields make zlib use its default memory functions; deflateInit reads them,
    // so this comes first.
    std::memset (&aStream, 0, sizeof (aStream));
    if (deflateInit (&aStream, THE_COMPRESSION_LEVEL) != Z_OK) {
        theError = "cannot start the compression";
        return false;
    }
    // Frees zlib's internal state on every way out from here; the z_stream itself lives on the
    // stack.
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

    // One filter byte, then the row's RGB bytes. The buffer is reused for each row, which works
    // because the deflate loop leaves a row only when its input is used up or the compression has
    // failed.
    std::vector<std::uint8_t> aRow (3 * aWidth + 1);
    std::vector<std::uint8_t> aChunk (THE_CHUNK_SIZE);
    aStream.next_out = aChunk.data();
    aStream.avail_out = static_cast<uInt> (aChunk.size());
    bool isOk = true;
    for (std::size_t y = 0; y < aHeight && isOk; ++y) {
        const std::uint8_t* aSrc = thePixMap.Data() + y * thePixMap.RowSize();
        aRow[0] = THE_FILTER_SUB;
        // The first pixel has no left neighbour and is filtered against zeros, so it is stored as
        // it is.
        std::uint8_t aLeft[3] = { 0, 0, 0 };
        for (std::size_t x = 0; x < aWidth; ++x, aSrc += aPixel) {
            for (int c = 0; c < 3; ++c) {
                // The difference wraps modulo 256, as the filter requires: 10 after 250 gives
                // -240, stored as 16, and a reader gets 250 + 16 = 266, that is 10 again.
                aRow[1 + 3 * x + c] = static_cast<std::uint8_t> (aSrc[c] - aLeft[c]);
                aLeft[c] = aSrc[c];
            }
        }
        aStream.next_in = aRow.data();
        aStream.avail_in = static_cast<uInt> (aRow.size());
        // Only the last row ends the stream; the others let zlib hold data back for better
        // compression.
        const int aFlush = y + 1 == aHeight ? Z_FINISH : Z_NO_FLUSH;
        int aResult = Z_OK;
        do {
            aResult = deflate (&aStream, aFlush);
            if (aResult == Z_STREAM_ERROR) {
                isOk = false;
                break;
            }
            // A chunk goes out when the buffer is full or the stream ends, not per row, so one
            // IDAT usually spans many rows. The last one carries only the bytes filled, the buffer
            // size less avail_out.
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
        // The file is already closed here, so it can be removed on platforms that refuse to delete
        // an open one.
        std::remove (thePath.c_str());
        theError = isOk ? "writing the file failed" : "the compression failed";
        return false;
    }
    return true;
}

//! The image formats written: PNG and BMP here, the others through OCCT's
//! image writer (FreeImage).
const char* const THE_PNG_EXTENSION = ".png";
const char* const THE_BMP_EXTENSION = ".bmp";
// ImageFormatError accepts these and lists them in this order. WriteRenderImage doesn't consult
// the list: an extension added here goes to OCCT's writer unless it gets a branch there.
const char* const THE_IMAGE_EXTENSIONS[] = { THE_PNG_EXTENSION, ".jpg", ".jpeg", THE_BMP_EXTENSION, ".gif", ".tif", ".tiff", ".ppm", ".pgm",
                                             ".tga", ".webp", ".exr", ".jp2", ".j2k" };

//! The extension of the file name in thePath, lower case with its dot; empty without one.
std::string LowerExtension (const std::string& thePath)
{
    const std::size_t aDot = thePath.find_last_of ('.');
    const std::size_t aSlash = thePath.find_last_of ('/');
    // A dot before the last slash belongs to a folder: "out.d/picture" has no extension, while
    // "out.d/picture.PNG" gives ".png".
    if (aDot == std::string::npos || (aSlash != std::string::npos && aDot < aSlash)) {
        return std::string();
    }
    std::string anExt = thePath.substr (aDot);
    std::transform (anExt.begin(), anExt.end(), anExt.begin(), [] (unsigned char c) { return static_cast<char> (std::tolower (c)); });
    return anExt;
}

void PutU16LE (std::uint8_t* theOut, std::uint32_t theValue)
{
    theOut[0] = static_cast<std::uint8_t> (theValue & 0xFF);
    theOut[1] = static_cast<std::uint8_t> ((theValue >> 8) & 0xFF);
}

// Low byte first, as bitmap files want it, the reverse of PutU32: 54 becomes 36 00 00 00.
void PutU32LE (std::uint8_t* theOut, std::uint32_t theValue)
{
    PutU16LE (theOut, theValue & 0xFFFF);
    PutU16LE (theOut + 2, theValue >> 16);
}

//! Sizes and fields of a 24-bit Windows bitmap as OCCT's image writer makes
//! it: file header, BITMAPINFOHEADER, no palette, rows bottom-up in BGR
//! order, each padded to four bytes.
constexpr std::size_t THE_BMP_FILE_HEADER = 14;
constexpr std::size_t THE_BMP_INFO_HEADER = 40;
constexpr std::size_t THE_BMP_HEADERS = THE_BMP_FILE_HEADER + THE_BMP_INFO_HEADER;
constexpr std::uint32_t THE_BMP_PLANES = 1;
constexpr std::uint32_t THE_BMP_BITS = 24;
//! 72 dots per inch.
constexpr std::uint32_t THE_BMP_PIXELS_PER_METRE = 2835;
constexpr std::size_t THE_BMP_ROW_ALIGNMENT = 4;

//! Puts theCount pixels of theSrc (R, G, B first in each of ThePixel bytes) into theDst as B, G, R.
template <std::size_t ThePixel>
void SwapToBgr (const std::uint8_t* theSrc, std::uint8_t* theDst, std::size_t theCount)
{
    for (std::size_t x = 0; x < theCount; ++x, theSrc += ThePixel, theDst += 3) {
        theDst[0] = theSrc[2];
        theDst[1] = theSrc[1];
        theDst[2] = theSrc[0];
    }
}

//! Writes the picture's rows, converted once, into the file at one go.
bool WriteBmp (const ModelData_PixMap& thePixMap, const std::string& thePath, std::string& theError)
{
    const std::size_t aWidth = thePixMap.Width(), aHeight = thePixMap.Height();
    const std::size_t aPixel = thePixMap.PixelSize();
    if (aPixel < 3) {
        theError = "the picture is not RGB";
        return false;
    }
    // Rounds 3 bytes per pixel up to a multiple of four: a width of 5 gives 15 bytes, (15 + 3) / 4
    // * 4 = 16, and a width of 4 stays at 12.
    const std::size_t aRowSize = (3 * aWidth + THE_BMP_ROW_ALIGNMENT - 1) / THE_BMP_ROW_ALIGNMENT * THE_BMP_ROW_ALIGNMENT;
    // Reckoned in 64 bits so that the check sees the true size before it is narrowed to the
    // header's 32-bit field.
    const std::uint64_t aFileSize = THE_BMP_HEADERS + std::uint64_t (aRowSize) * aHeight;
    if (aFileSize > 0xFFFFFFFFull) {
        theError = "the picture is too large for a bitmap file";
        return false;
    }
    std::uint8_t aHeaders[THE_BMP_HEADERS] = {};
    aHeaders[0] = 'B';
    aHeaders[1] = 'M';
    PutU32LE (aHeaders + 2, static_cast<std::uint32_t> (aFileSize));
    // Where the pixels start, 14 + 40 = 54 bytes in; the reserved bytes before this field stay 0.
    PutU32LE (aHeaders + 10, static_cast<std::uint32_t> (THE_BMP_HEADERS));
    std::uint8_t* anInfo = aHeaders + THE_BMP_FILE_HEADER;
    PutU32LE (anInfo, static_cast<std::uint32_t> (THE_BMP_INFO_HEADER));
    PutU32LE (anInfo + 4, static_cast<std::uint32_t> (aWidth));
    // A positive height declares the rows bottom-up, which the copying loop below must match.
    PutU32LE (anInfo + 8, static_cast<std::uint32_t> (aHeight));
    PutU16LE (anInfo + 12, THE_BMP_PLANES);
    PutU16LE (anInfo + 14, THE_BMP_BITS);
    // 72 dots per 0.0254 m are 2834.6 per metre, rounded to 2835.
    PutU32LE (anInfo + 24, THE_BMP_PIXELS_PER_METRE);
    PutU32LE (anInfo + 28, THE_BMP_PIXELS_PER_METRE);   // compression, image size and colours stay 0

    // The file is made whole in memory and written at once: the kernel takes
    // one large write far faster than a few thousand small ones.
    std::vector<std::uint8_t> aFileData (static_cast<std::size_t> (aFileSize), 0);
    std::copy (std::begin (aHeaders), std::end (aHeaders), aFileData.begin());
    std::uint8_t* aDstRow = aFileData.data() + THE_BMP_HEADERS;
    const std::uint8_t* aData = thePixMap.Data();
    const std::size_t aSrcRowSize = thePixMap.RowSize();
    // Reads the source from its last row to row 0 while the destination moves forward. Testing
    // before the decrement keeps the unsigned y from wrapping below 0. The padding bytes after
    // each row keep the buffer's initial zeros.
    for (std::size_t y = aHeight; y-- > 0; aDstRow += aRowSize) {
        const std::uint8_t* aSrc = aData + y * aSrcRowSize;
        if (aPixel == 4) {
            SwapToBgr<4> (aSrc, aDstRow, aWidth);    // a grab's RGBA: the stride known to the compiler
        } else {
            SwapToBgr<3> (aSrc, aDstRow, aWidth);
        }
    }
    // Opened only once the data is complete, so a picture that is too large or a failed allocation
    // leaves an existing file as it was.
    std::FILE* aFile = std::fopen (thePath.c_str(), "wb");
    if (aFile == nullptr) {
        theError = "the file cannot be opened for writing";
        return false;
    }
    const bool isGood = std::fwrite (aFileData.data(), 1, aFileData.size(), aFile) == aFileData.size();
    // Closed in a statement of its own, so that a short write cannot skip it.
    const bool isClosed = std::fclose (aFile) == 0;
    if (!isGood || !isClosed) {
        std::remove (thePath.c_str());
        theError = "writing the file failed";
        return false;
    }
    return true;
}

bool WriteWithOCCT (const ModelData_PixMap& thePixMap, const std::string& thePath, std::string& theError)
{
    Image_AlienPixMap anImage;
    if (!anImage.InitZero (Image_Format_RGB, thePixMap.Width(), thePixMap.Height())) {
        theError = "cannot allocate the picture";
        return false;
    }
    // OCCT's image library keeps 24-bit pictures in its own byte order: asked
    // for RGB, the image may come back BGR, and the channels go where it says.
    const bool isBgr = anImage.Format() == Image_Format_BGR;
    // Green is the middle byte in both orders; only red and blue trade offsets 0 and 2.
    const int aRed = isBgr ? 2 : 0, aBlue = isBgr ? 0 : 2;
    // Set before the rows are filled, as ChangeRow goes by the row order; row y of the image then
    // takes row y of the pixmap.
    anImage.SetTopDown (true);
    for (std::size_t y = 0; y < thePixMap.Height(); ++y) {
        const std::uint8_t* aSrc = thePixMap.Data() + y * thePixMap.RowSize();
        Standard_Byte* aDst = anImage.ChangeRow (y);
        for (std::size_t x = 0; x < thePixMap.Width(); ++x, aSrc += thePixMap.PixelSize(), aDst += 3) {
            aDst[aRed] = aSrc[0];
            aDst[1] = aSrc[1];
            aDst[aBlue] = aSrc[2];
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
    const std::string anExt = LowerExtension (thePath);
    if (anExt == THE_PNG_EXTENSION) {
        return WritePng (thePixMap, thePath, theError);
    }
    if (anExt == THE_BMP_EXTENSION) {
        return WriteBmp (thePixMap, thePath, theError);
    }
    return WriteWithOCCT (thePixMap, thePath, theError);
}

// A path without an extension matches nothing in the list and gets the message too, which quotes
// the path as given.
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
