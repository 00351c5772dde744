#include <movri/core/ModelData_STLReader.hxx>

#include "ModelData_STLBinaryReader.hxx"
#include "ModelData_STLFacet.hxx"

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_Logger.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/ModelData_IndexedTriangleSetImpl.hxx>
#include <movri/core/ModelData_Model.hxx>
#include <movri/core/ModelData_Part.hxx>
#include <movri/core/ModelData_Point.hxx>
#include <movri/core/ModelData_PolyRepresentation.hxx>

#include <Precision.hxx>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace movri {

namespace {

constexpr std::uint64_t THE_BINARY_HEADER_SIZE = ModelData_STLBinaryReader::HeaderSize;
constexpr std::uint64_t THE_BINARY_RECORD_SIZE = ModelData_STLBinaryReader::RecordSize;
//! How many first bytes tell text from binary.
constexpr std::size_t THE_TEXT_PROBE_SIZE = 512;
//! The length of the word "solid" that starts ASCII STL text.
constexpr std::size_t THE_SOLID_SIZE = 5;

//! Messages quote tokens up to this length whole.
constexpr std::size_t THE_LONGEST_QUOTE = 32;

//! The characters of a token as a message shows them: control bytes as \xNN.
std::string printable (const std::string& theText)
{
    static const char THE_HEX_DIGITS[] = "0123456789ABCDEF";
    std::string aText;
    for (const char aChar : theText) {
        const unsigned char aByte = static_cast<unsigned char> (aChar);
        if (aByte < 0x20 || aByte == 0x7F) {
            aText += "\\x";
            aText += THE_HEX_DIGITS[aByte >> 4];
            aText += THE_HEX_DIGITS[aByte & 0xF];
        } else {
            aText += aChar;
        }
    }
    return aText;
}

//! A token as messages show it: a long one is cut short.
std::string quotedToken (const std::string& theToken)
{
    if (theToken.size() <= THE_LONGEST_QUOTE) {
        return "\"" + printable (theToken) + "\"";
    }
    return "\"" + printable (theToken.substr (0, THE_LONGEST_QUOTE / 2)) + "...\" (" + std::to_string (theToken.size()) + " characters)";
}

//! True when the token is the keyword, in any case: writers differ.
bool isKeyword (const std::string& theToken, const char* theKeyword)
{
    const std::size_t aSize = std::strlen (theKeyword);
    if (theToken.size() != aSize) {
        return false;
    }
    for (std::size_t i = 0; i < aSize; ++i) {
        if (std::tolower (static_cast<unsigned char> (theToken[i])) != theKeyword[i]) {
            return false;
        }
    }
    return true;
}

//! A number in short form, as "1e+308".
std::string shortNumber (double theValue)
{
    std::ostringstream aStream;
    aStream << theValue;
    return aStream.str();
}

//! Gathers the triangles of ASCII text, merging vertices with equal coordinates.
class TriangleCollector
{
public:
    explicit TriangleCollector (const std::string& theError) : myError (theError) {}

    //! Adds a triangle, left out when it has no area, its corners reordered
    //! when they run against the facet normal (see ModelData_STLFacet).
    void AddTriangle (const ModelData_STLFacet::Corners& theCoords, const ModelData_STLFacet::Normal& theNormal)
    {
        std::uint32_t anIndices[3];
        for (int i = 0; i < 3; ++i) {
            anIndices[i] = vertex (theCoords[3 * i], theCoords[3 * i + 1], theCoords[3 * i + 2]);
        }
        if (anIndices[0] == anIndices[1] || anIndices[1] == anIndices[2] || anIndices[0] == anIndices[2]
            || ModelData_STLFacet::IsFlat (theCoords)) {
            return;
        }
        if (ModelData_STLFacet::IsAgainstNormal (theCoords, theNormal)) {
            std::swap (anIndices[1], anIndices[2]);
        }
        myIndices.insert (myIndices.end(), anIndices, anIndices + 3);
    }

    std::vector<ModelData_Point>& Points() { return myPoints; }
    std::vector<std::uint32_t>& Indices() { return myIndices; }

private:
    struct Key
    {
        std::uint64_t myBits[3];
        bool operator== (const Key& theOther) const { return std::memcmp (myBits, theOther.myBits, sizeof (myBits)) == 0; }
    };
    struct KeyHash
    {
        std::size_t operator() (const Key& theKey) const
        {
            std::uint64_t aHash = 1469598103934665603ull;
            for (std::uint64_t aBits : theKey.myBits) {
                aHash = (aHash ^ aBits) * 1099511628211ull;
                aHash ^= aHash >> 29;
            }
            return static_cast<std::size_t> (aHash);
        }
    };

    std::uint32_t vertex (double theX, double theY, double theZ)
    {
        if (!std::isfinite (theX) || !std::isfinite (theY) || !std::isfinite (theZ)) {
            throw Base_Exception (myError + ": a coordinate is not a finite number");
        }
        // +0 and -0 are the same vertex.
        const double aCoords[3] = { theX + 0.0, theY + 0.0, theZ + 0.0 };
        Key aKey;
        std::memcpy (aKey.myBits, aCoords, sizeof (aCoords));
        const auto anInserted = myIndex.emplace (aKey, static_cast<std::uint32_t> (myPoints.size()));
        if (anInserted.second) {
            if (myPoints.size() >= 0xFFFFFFFFu) {
                throw Base_Exception (myError + ": too many vertices");
            }
            myPoints.emplace_back (theX, theY, theZ);
        }
        return anInserted.first->second;
    }

    std::string                                    myError;
    std::vector<ModelData_Point>                   myPoints;
    std::vector<std::uint32_t>                     myIndices;
    std::unordered_map<Key, std::uint32_t, KeyHash> myIndex;
};

//! White space between the words of ASCII STL text.
bool isSpace (char theChar)
{
    return theChar == ' ' || theChar == '\t' || theChar == '\r' || theChar == '\n' || theChar == '\f' || theChar == '\v';
}

//! Splits ASCII STL text into whitespace-separated tokens, counting lines for messages.
class Tokenizer
{
public:
    explicit Tokenizer (const std::string& theText) : myText (theText), myPos (0), myLine (1) {}

    bool Next (std::string& theToken)
    {
        while (myPos < myText.size() && isSpace (myText[myPos])) {
            if (myText[myPos] == '\n') {
                ++myLine;
            }
            ++myPos;
        }
        if (myPos >= myText.size()) {
            return false;
        }
        const std::size_t aStart = myPos;
        while (myPos < myText.size() && !isSpace (myText[myPos])) {
            ++myPos;
        }
        theToken.assign (myText, aStart, myPos - aStart);
        return true;
    }

    //! Skips the rest of the current line (names after "solid" and "endsolid").
    void SkipLine()
    {
        while (myPos < myText.size() && myText[myPos] != '\n') {
            ++myPos;
        }
    }

    int Line() const { return myLine; }

private:
    const std::string& myText;
    std::size_t        myPos;
    int                myLine;
};

void readAscii (const std::string& theData, const std::string& thePath, const std::string& theError,
                TriangleCollector& theCollector)
{
    Tokenizer   aTokens (theData);
    std::string aToken;
    auto fail = [&] (const std::string& theWhat) {
        throw Base_Exception (theError + ": " + theWhat + " at line " + std::to_string (aTokens.Line()));
    };
    auto number = [&]() {
        if (!aTokens.Next (aToken)) {
            fail ("unexpected end of file");
        }
        double aValue = 0.;
        const char* aBegin = aToken.data();
        const char* anEnd  = aBegin + aToken.size();
        if (aBegin != anEnd && *aBegin == '+') {
            ++aBegin;
        }
        const std::from_chars_result aResult = std::from_chars (aBegin, anEnd, aValue);
        if (aResult.ec == std::errc::invalid_argument || aResult.ptr != anEnd) {
            fail (quotedToken (aToken) + " is not a number");
        }
        if (aResult.ec == std::errc::result_out_of_range) {
            fail ("the number " + quotedToken (aToken) + " is out of range");
        }
        if (!std::isfinite (aValue)) {
            fail ("the number " + quotedToken (aToken) + " is not finite");
        }
        if (std::abs (aValue) > Precision::Infinite()) {
            fail ("the number " + shortNumber (aValue) + " is larger in magnitude than " + shortNumber (Precision::Infinite()));
        }
        return aValue;
    };

    std::vector<double> aLoop;
    std::array<double, 3> aNormal = { 0., 0., 0. };
    std::size_t aNbMalformed = 0, aNbUnclosed = 0;
    int aFirstMalformed = 0, aFirstUnclosed = 0;
    bool anInLoop = false, anInSolid = false;
    auto endLoop = [&]() {
        const std::size_t aNbVertices = aLoop.size() / 3;
        if (aNbVertices != 3 && aNbMalformed++ == 0) {
            aFirstMalformed = aTokens.Line();
        }
        // A polygon with more vertices is split into a fan; fewer make nothing.
        for (std::size_t i = 1; i + 1 < aNbVertices; ++i) {
            const std::array<double, 9> aCoords = {
                aLoop[0], aLoop[1], aLoop[2],
                aLoop[3 * i], aLoop[3 * i + 1], aLoop[3 * i + 2],
                aLoop[3 * i + 3], aLoop[3 * i + 4], aLoop[3 * i + 5] };
            theCollector.AddTriangle (aCoords, aNormal);
        }
        anInLoop = false;
    };
    // A keyword after the vertices other than "endloop" ends a loop whose
    // "endloop" is missing: its vertices are whole, so the facet is read.
    auto endUnclosedLoop = [&]() {
        if (anInLoop) {
            if (aNbUnclosed++ == 0) {
                aFirstUnclosed = aTokens.Line();
            }
            endLoop();
        }
    };
    while (aTokens.Next (aToken)) {
        if (isKeyword (aToken, "solid")) {
            endUnclosedLoop();
            anInSolid = true;
            aTokens.SkipLine();
        } else if (isKeyword (aToken, "endsolid")) {
            endUnclosedLoop();
            anInSolid = false;
            aTokens.SkipLine();
        } else if (!anInSolid) {
            fail (quotedToken (aToken) + " outside a solid");
        } else if (isKeyword (aToken, "facet")) {
            endUnclosedLoop();
            if (!aTokens.Next (aToken) || !isKeyword (aToken, "normal")) {
                fail ("\"normal\" expected");
            }
            for (double& aValue : aNormal) {
                aValue = number();
            }
        } else if (isKeyword (aToken, "outer")) {
            endUnclosedLoop();
            if (!aTokens.Next (aToken) || !isKeyword (aToken, "loop")) {
                fail ("\"loop\" expected");
            }
            anInLoop = true;
            aLoop.clear();
        } else if (isKeyword (aToken, "vertex")) {
            if (!anInLoop) {
                fail ("vertex outside a loop");
            }
            for (int k = 0; k < 3; ++k) {
                aLoop.push_back (number());
            }
        } else if (isKeyword (aToken, "endloop")) {
            if (!anInLoop) {
                fail ("\"endloop\" outside a loop");
            }
            endLoop();
        } else if (isKeyword (aToken, "endfacet")) {
            endUnclosedLoop();
            aNormal = { 0., 0., 0. };
        } else {
            fail ("unexpected " + quotedToken (aToken));
        }
    }
    if (anInLoop) {
        fail ("unexpected end of file");
    }
    if (aNbMalformed > 0) {
        MOVRI_LOG (3, "ModelData_STLReader: \"" << thePath << "\": " << aNbMalformed << (aNbMalformed == 1 ? " facet has" : " facets have")
                   << " other than three vertices (the first ends at line " << aFirstMalformed
                   << "); more are read as a fan of triangles, fewer are left out");
    }
    if (aNbUnclosed > 0) {
        MOVRI_LOG (3, "ModelData_STLReader: \"" << thePath << "\": " << aNbUnclosed << (aNbUnclosed == 1 ? " facet lacks" : " facets lack")
                   << " \"endloop\" (the first ends at line " << aFirstUnclosed << "); read as if the loop ended there");
    }
    if (anInSolid) {
        // Some writers stop after the last facet: what was read is kept.
        MOVRI_LOG (3, "ModelData_STLReader: \"" << thePath << "\" ends without \"endsolid\"; read as it is");
    }
}

std::string fileStem (const std::string& thePath)
{
    const std::size_t aSlash = thePath.find_last_of ('/');
    std::string aName = aSlash == std::string::npos ? thePath : thePath.substr (aSlash + 1);
    const std::size_t aDot = aName.find_last_of ('.');
    if (aDot != std::string::npos && aDot > 0) {
        aName.erase (aDot);
    }
    return aName;
}

//! The UTF-8 byte-order mark some editors put before ASCII STL text.
const char THE_UTF8_BOM[] = "\xEF\xBB\xBF";
constexpr std::size_t THE_UTF8_BOM_SIZE = 3;

bool hasUTF8Bom (const std::string& theData)
{
    return theData.compare (0, THE_UTF8_BOM_SIZE, THE_UTF8_BOM) == 0;
}

//! True for a byte text may hold: not a control character other than white space.
bool isTextByte (unsigned int theByte)
{
    return theByte >= 0x20 || isSpace (static_cast<char> (theByte));
}

//! True when the file's first bytes hold no control character that text has
//! no use for: the padding and the numbers of a binary file hold some.
bool isText (const std::string& theData)
{
    const std::size_t anEnd = std::min (theData.size(), THE_TEXT_PROBE_SIZE);
    for (std::size_t i = 0; i < anEnd; ++i) {
        if (!isTextByte (static_cast<unsigned char> (theData[i]))) {
            return false;
        }
    }
    return true;
}

//! Where the text starts: past a byte-order mark and white space.
std::size_t textStart (const std::string& theData)
{
    std::size_t aPos = hasUTF8Bom (theData) ? THE_UTF8_BOM_SIZE : 0;
    while (aPos < theData.size() && isSpace (theData[aPos])) {
        ++aPos;
    }
    return aPos;
}

//! The word at a position, up to white space.
std::string wordAt (const std::string& theData, std::size_t thePos)
{
    std::size_t aPos = thePos;
    const std::size_t anEnd = theData.size();
    while (aPos < anEnd && !isSpace (theData[aPos])) {
        ++aPos;
    }
    return theData.substr (thePos, aPos - thePos);
}

//! True when the text starts with "solid", in any case.
bool startsWithSolid (const std::string& theData)
{
    return isKeyword (theData.substr (textStart (theData), THE_SOLID_SIZE), "solid");
}

//! Where the line after the one at thePos starts.
std::size_t nextLine (const std::string& theData, std::size_t thePos)
{
    std::size_t aPos = thePos;
    while (aPos < theData.size() && theData[aPos] != '\n' && theData[aPos] != '\r') {
        ++aPos;
    }
    return aPos;
}

//! True when a word of the facets of ASCII STL text follows the line at
//! thePos: text with a stray control byte is still text, and no binary
//! header is followed by such words.
bool facetWordsFollow (const std::string& theData, std::size_t thePos)
{
    static const char* const THE_FACET_WORDS[] = { "facet", "outer", "vertex", "endloop", "endfacet", "endsolid" };
    std::size_t aPos = nextLine (theData, thePos);
    while (aPos < theData.size()) {
        if (isSpace (theData[aPos])) {
            ++aPos;
            continue;
        }
        const std::string aWord = wordAt (theData, aPos);
        for (const char* aFacetWord : THE_FACET_WORDS) {
            if (isKeyword (aWord, aFacetWord)) {
                return true;
            }
        }
        aPos += aWord.size();
    }
    return false;
}

//! Where a line of the text starting with "solid" and followed by facet words
//! starts, or npos.
std::size_t solidLine (const std::string& theData)
{
    for (std::size_t aLine = 0; aLine < theData.size(); aLine = nextLine (theData, aLine) + 1) {
        std::size_t aPos = aLine;
        while (aPos < theData.size() && isSpace (theData[aPos])) {
            ++aPos;
        }
        if (isKeyword (theData.substr (aPos, THE_SOLID_SIZE), "solid") && facetWordsFollow (theData, aPos)) {
            return aPos;
        }
    }
    return std::string::npos;
}

//! True for UTF-16 text: after its byte-order mark, or, without one, when it
//! starts with "solid"; every code unit of the first bytes is a text character.
bool isUTF16Text (const std::string& theData)
{
    if (theData.size() < 2) {
        return false;
    }
    const unsigned char aFirst = static_cast<unsigned char> (theData[0]), aSecond = static_cast<unsigned char> (theData[1]);
    const bool aHasBom = (aFirst == 0xFF && aSecond == 0xFE) || (aFirst == 0xFE && aSecond == 0xFF);
    const bool aLittleEndian = aHasBom ? aFirst == 0xFF : aFirst != 0 && aSecond == 0;
    if (!aHasBom && !aLittleEndian && !(aFirst == 0 && aSecond != 0)) {
        return false;
    }
    // The code units below 0x80 as bytes, others as a letter that is not in a keyword.
    std::string aNarrow;
    const std::size_t anEnd = std::min (theData.size(), THE_TEXT_PROBE_SIZE) & ~std::size_t (1);
    for (std::size_t i = aHasBom ? 2 : 0; i < anEnd; i += 2) {
        const unsigned int aLow = static_cast<unsigned char> (theData[aLittleEndian ? i : i + 1]);
        const unsigned int aHigh = static_cast<unsigned char> (theData[aLittleEndian ? i + 1 : i]);
        if (aHigh == 0 && !isTextByte (aLow)) {
            return false;
        }
        aNarrow += aHigh == 0 && aLow < 0x80 ? static_cast<char> (aLow) : '?';
    }
    return aHasBom || startsWithSolid (aNarrow);
}

//! What a file is, by its size and first bytes.
enum FileKind
{
    FileKind_Binary,    //!< binary, with or without the right count
    FileKind_Ascii,     //!< ASCII text starting with "solid"
    FileKind_Empty,     //!< no bytes
    FileKind_UTF16,     //!< UTF-16 text, not an STL file
    FileKind_OtherText, //!< text not starting with "solid", not an STL file
    FileKind_TooShort   //!< neither text nor as long as a binary header
};

FileKind fileKind (const std::string& theStart, std::uint64_t theSize)
{
    if (theSize == 0) {
        return FileKind_Empty;
    }
    if (theSize >= THE_BINARY_HEADER_SIZE) {
        std::uint32_t aCount = 0;
        std::memcpy (&aCount, theStart.data() + THE_BINARY_HEADER_SIZE - sizeof (aCount), sizeof (aCount));
        // Some binary files start with "solid" too: an exact size decides.
        if (THE_BINARY_HEADER_SIZE + THE_BINARY_RECORD_SIZE * std::uint64_t (aCount) == theSize) {
            return FileKind_Binary;
        }
    }
    if (isUTF16Text (theStart)) {
        return FileKind_UTF16;
    }
    // Text, also with a stray control byte, starts with "solid" or is no STL
    // file; bytes that no text holds are binary.
    const bool anIsText = isText (theStart);
    if (startsWithSolid (theStart) && (anIsText || facetWordsFollow (theStart, textStart (theStart)))) {
        return FileKind_Ascii;
    }
    if (anIsText || solidLine (theStart) != std::string::npos) {
        return FileKind_OtherText;
    }
    return theSize < THE_BINARY_HEADER_SIZE ? FileKind_TooShort : FileKind_Binary;
}

//! The model of one part named after the file, holding the triangles where there are some.
ModelData_Model makeModel (const std::string& thePath, std::vector<ModelData_Point>&& thePoints,
                           std::vector<std::uint32_t>&& theIndices)
{
    const Base_UTF16String aName (fileStem (thePath));
    ModelData_Model aModel (aName);
    ModelData_Part  aPart (aName);
    if (!theIndices.empty()) {
        ModelData_IndexedTriangleSetImpl* aSetImpl = new ModelData_IndexedTriangleSetImpl();
        const ModelData_IndexedTriangleSet aSet (aSetImpl);
        aSetImpl->Add (std::move (thePoints), std::move (theIndices));
        ModelData_PolyRepresentation aRep (Base_PublicObject::initialized{});
        aRep.Add (aSet);
        aPart.AddRepresentation (aRep);
    }
    aModel.AddRoot (aPart);
    return aModel;
}

//! An open file, closed when it goes.
class OpenFile
{
public:
    explicit OpenFile (const std::string& thePath) : myFile (::open (thePath.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~OpenFile()
    {
        if (myFile >= 0) {
            ::close (myFile);
        }
    }
    OpenFile (const OpenFile&) = delete;
    OpenFile& operator= (const OpenFile&) = delete;

    int Descriptor() const { return myFile; }

private:
    int myFile;
};

//! The number of triangles to read from a binary file: the count its header
//! announces, or, where the file's size disagrees, every whole triangle it holds.
std::uint32_t binaryTriangleCount (const std::string& theStart, std::uint64_t theSize, const std::string& theError)
{
    std::uint32_t aCount = 0;
    std::memcpy (&aCount, theStart.data() + THE_BINARY_HEADER_SIZE - sizeof (aCount), sizeof (aCount));
    const std::uint64_t aBytes = theSize - THE_BINARY_HEADER_SIZE;
    if (aBytes == THE_BINARY_RECORD_SIZE * std::uint64_t (aCount)) {
        return aCount;
    }
    const std::uint64_t aWhole = aBytes / THE_BINARY_RECORD_SIZE;
    if (aWhole > std::numeric_limits<std::uint32_t>::max()) {
        throw Base_Exception (theError + ": the file holds more triangles than a binary STL file can count");
    }
    if (aWhole == 0 && aCount > 0) {
        throw Base_Exception (theError + ": the file is truncated (" + std::to_string (aCount)
                            + " triangles announced, not one whole)");
    }
    return static_cast<std::uint32_t> (aWhole);
}

//! Warns, once the triangles are read, where the header's count and the file's size disagree.
void warnOfBinaryCount (const std::string& theStart, std::uint64_t theSize, std::uint32_t theRead, const std::string& thePath)
{
    std::uint32_t aCount = 0;
    std::memcpy (&aCount, theStart.data() + THE_BINARY_HEADER_SIZE - sizeof (aCount), sizeof (aCount));
    if (aCount == theRead) {
        return;
    }
    const std::uint64_t aRest = (theSize - THE_BINARY_HEADER_SIZE) % THE_BINARY_RECORD_SIZE;
    auto aTriangles = [] (std::uint64_t theNumber) {
        return std::to_string (theNumber) + (theNumber == 1 ? " triangle" : " triangles");
    };
    MOVRI_LOG (3, "ModelData_STLReader: \"" << thePath << "\": the header announces " << aTriangles (aCount)
               << ", the file holds " << aTriangles (theRead)
               << (aRest != 0 ? " and " + std::to_string (aRest) + " bytes more" : std::string())
               << "; every whole triangle is read");
}
}

ModelData_Model ModelData_STLReader::Read (const Base_UTF16String& thePath)
{
    return Read (thePath.ToUTF8());
}

ModelData_Model ModelData_STLReader::Read (const char* thePath)
{
    return Read (std::string (thePath ? thePath : ""));
}

ModelData_Model ModelData_STLReader::Read (const std::string& thePath)
{
    const std::string& aPath  = thePath;
    const std::string anError = "ModelData_STLReader: cannot read \"" + aPath + "\"";

    std::error_code aStatusError;
    // The path's bytes as they are: the file system's names need not be UTF-8.
    if (!std::filesystem::is_regular_file (std::filesystem::path (aPath), aStatusError)) {
        throw Base_Exception (anError + ": no such file");
    }
    const OpenFile aFile (aPath);
    struct ::stat aStatus;
    if (aFile.Descriptor() < 0 || ::fstat (aFile.Descriptor(), &aStatus) != 0) {
        throw Base_Exception (anError + ": the file cannot be opened");
    }
    const std::uint64_t aSize = static_cast<std::uint64_t> (aStatus.st_size);
    // The first bytes tell what the file is; a binary file's records are read
    // from the file as they are taken, text is read whole.
    std::string aStart (static_cast<std::size_t> (std::min<std::uint64_t> (aSize, THE_TEXT_PROBE_SIZE)), '\0');
    ModelData_STLBinaryReader::ReadBytes (aFile.Descriptor(), &aStart[0], aStart.size(), 0, anError);
    const std::string aNotSTL = anError + ": not an STL file: ";
    std::vector<ModelData_Point> aPoints;
    std::vector<std::uint32_t> anIndices;
    switch (fileKind (aStart, aSize)) {
    case FileKind_Empty:
        throw Base_Exception (anError + ": the file is empty");
    case FileKind_UTF16:
        throw Base_Exception (aNotSTL + "its text is UTF-16, where ASCII STL text is 8-bit");
    case FileKind_OtherText: {
        const std::string aWord = wordAt (aStart, textStart (aStart));
        throw Base_Exception (aNotSTL + (aWord.empty() ? std::string ("it holds only white space")
                                                       : "its text begins with " + quotedToken (aWord)
                                                             + " where ASCII STL text begins with \"solid\""));
    }
    case FileKind_TooShort:
        throw Base_Exception (anError + ": the file is too short for an STL file");
    case FileKind_Ascii: {
        const std::size_t aBom = hasUTF8Bom (aStart) ? THE_UTF8_BOM_SIZE : 0;
        std::string aText (static_cast<std::size_t> (aSize - aBom), '\0');
        ModelData_STLBinaryReader::ReadBytes (aFile.Descriptor(), &aText[0], aText.size(), aBom, anError);
        TriangleCollector aCollector (anError);
        readAscii (aText, aPath, anError, aCollector);
        aPoints = std::move (aCollector.Points());
        anIndices = std::move (aCollector.Indices());
        break;
    }
    case FileKind_Binary: {
        // The warning of a count that disagrees comes after the triangles are
        // read: a read that fails says only why.
        const std::uint32_t aCount = binaryTriangleCount (aStart, aSize, anError);
        ModelData_STLBinaryReader::Read (aFile.Descriptor(), aCount, anError, aPoints, anIndices);
        warnOfBinaryCount (aStart, aSize, aCount, aPath);
        break;
    }
    }
    return makeModel (aPath, std::move (aPoints), std::move (anIndices));
}

}
