#include <movri/core/ModelData_STLReader.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_Logger.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/ModelData_Model.hxx>
#include <movri/core/ModelData_Part.hxx>
#include <movri/core/ModelData_Point.hxx>
#include <movri/core/ModelData_PolyRepresentation.hxx>

#include <Precision.hxx>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace movri {

namespace {

//! A binary file: an 80-byte header and a 32-bit count, then one record per triangle.
constexpr std::uint64_t THE_BINARY_HEADER_SIZE = 84;
constexpr std::uint64_t THE_BINARY_RECORD_SIZE = 50;
//! How many first bytes tell text from binary.
constexpr std::size_t THE_TEXT_PROBE_SIZE = 512;

//! Messages quote tokens up to this length whole.
constexpr std::size_t THE_LONGEST_QUOTE = 32;

//! A token as messages show it: a long one is cut short.
std::string quotedToken (const std::string& theToken)
{
    if (theToken.size() <= THE_LONGEST_QUOTE) {
        return "\"" + theToken + "\"";
    }
    return "\"" + theToken.substr (0, THE_LONGEST_QUOTE / 2) + "...\" (" + std::to_string (theToken.size()) + " characters)";
}

//! A number in short form, as "1e+308".
std::string shortNumber (double theValue)
{
    std::ostringstream aStream;
    aStream << theValue;
    return aStream.str();
}

//! Gathers triangles, merging vertices with equal coordinates.
class TriangleCollector
{
public:
    explicit TriangleCollector (const std::string& theError) : myError (theError) {}

    //! Adds a triangle. Its corners are reordered when the facet normal, where one
    //! is given, points against the corner order: shading takes the front side
    //! from the order, and some writers store clockwise corners with a correct normal.
    void AddTriangle (const std::array<double, 9>& theCoords, const std::array<double, 3>& theNormal)
    {
        std::uint32_t anIndices[3];
        for (int i = 0; i < 3; ++i) {
            anIndices[i] = vertex (theCoords[3 * i], theCoords[3 * i + 1], theCoords[3 * i + 2]);
        }
        if (anIndices[0] == anIndices[1] || anIndices[1] == anIndices[2] || anIndices[0] == anIndices[2]
            || isFlat (theCoords)) {
            return;
        }
        if (isAgainstNormal (theCoords, theNormal)) {
            std::swap (anIndices[1], anIndices[2]);
        }
        myIndices.insert (myIndices.end(), anIndices, anIndices + 3);
    }

    ModelData_Model MakeModel (const std::string& theName) const
    {
        const Base_UTF16String aName (theName);
        ModelData_Model aModel (aName);
        ModelData_Part  aPart (aName);
        if (!myIndices.empty()) {
            ModelData_IndexedTriangleSet aSet;
            aSet.AddTriangles (myPoints, myIndices);
            ModelData_PolyRepresentation aRep (Base_PublicObject::initialized{});
            aRep.Add (aSet);
            aPart.AddRepresentation (aRep);
        }
        aModel.AddRoot (aPart);
        return aModel;
    }

private:
    //! True when a usable facet normal (finite, not zero) and the normal of the
    //! corner order point into opposite half-spaces. A zero or degenerate
    //! normal decides nothing.
    static bool isAgainstNormal (const std::array<double, 9>& theCoords, const std::array<double, 3>& theNormal)
    {
        double aNormalLength = 0.;
        for (double aValue : theNormal) {
            if (!std::isfinite (aValue)) {
                return false;
            }
            aNormalLength += aValue * aValue;
        }
        if (!(aNormalLength > 0.)) {
            return false;
        }
        const std::array<double, 3> aCross = cornerCross (theCoords);
        const double aDot = aCross[0] * theNormal[0] + aCross[1] * theNormal[1] + aCross[2] * theNormal[2];
        return aDot < 0.;
    }

    //! The cross product of the edges from the first corner: the normal of the corner order.
    static std::array<double, 3> cornerCross (const std::array<double, 9>& theCoords)
    {
        const double aU[3] = { theCoords[3] - theCoords[0], theCoords[4] - theCoords[1], theCoords[5] - theCoords[2] };
        const double aV[3] = { theCoords[6] - theCoords[0], theCoords[7] - theCoords[1], theCoords[8] - theCoords[2] };
        return { aU[1] * aV[2] - aU[2] * aV[1], aU[2] * aV[0] - aU[0] * aV[2], aU[0] * aV[1] - aU[1] * aV[0] };
    }

    //! True for a triangle of no area: its corners lie on one line. Decided in
    //! double precision, where the products of differences of single-precision
    //! corners of like scale are exact.
    static bool isFlat (const std::array<double, 9>& theCoords)
    {
        const std::array<double, 3> aCross = cornerCross (theCoords);
        return aCross[0] == 0. && aCross[1] == 0. && aCross[2] == 0.;
    }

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

float readFloat (const char* theData)
{
    float aValue;
    std::memcpy (&aValue, theData, sizeof (aValue));
    return aValue;
}

void readBinary (const std::string& theData, std::uint32_t theCount, TriangleCollector& theCollector)
{
    const char* aRecord = theData.data() + THE_BINARY_HEADER_SIZE;
    std::array<double, 9> aCoords;
    std::array<double, 3> aNormal;
    for (std::uint32_t i = 0; i < theCount; ++i, aRecord += THE_BINARY_RECORD_SIZE) {
        // Record: normal (3 floats), three vertices (9 floats), 2 attribute bytes.
        for (int k = 0; k < 3; ++k) {
            aNormal[k] = readFloat (aRecord + 4 * k);
        }
        for (int k = 0; k < 9; ++k) {
            aCoords[k] = readFloat (aRecord + 12 + 4 * k);
        }
        theCollector.AddTriangle (aCoords, aNormal);
    }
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
    static bool isSpace (char theChar)
    {
        return theChar == ' ' || theChar == '\t' || theChar == '\r' || theChar == '\n' || theChar == '\f' || theChar == '\v';
    }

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
    std::size_t aNbMalformed = 0;
    int aFirstMalformed = 0;
    bool anInLoop = false, anInSolid = false;
    while (aTokens.Next (aToken)) {
        if (aToken == "solid") {
            anInSolid = true;
            aTokens.SkipLine();
        } else if (aToken == "endsolid") {
            anInSolid = false;
            aTokens.SkipLine();
        } else if (!anInSolid) {
            fail ("\"" + aToken + "\" outside a solid");
        } else if (aToken == "facet") {
            if (!aTokens.Next (aToken) || aToken != "normal") {
                fail ("\"normal\" expected");
            }
            for (double& aValue : aNormal) {
                aValue = number();
            }
        } else if (aToken == "outer") {
            if (!aTokens.Next (aToken) || aToken != "loop") {
                fail ("\"loop\" expected");
            }
            anInLoop = true;
            aLoop.clear();
        } else if (aToken == "vertex") {
            if (!anInLoop) {
                fail ("vertex outside a loop");
            }
            for (int k = 0; k < 3; ++k) {
                aLoop.push_back (number());
            }
        } else if (aToken == "endloop") {
            const std::size_t aNbVertices = aLoop.size() / 3;
            if (!anInLoop) {
                fail ("\"endloop\" outside a loop");
            }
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
        } else if (aToken == "endfacet") {
            aNormal = { 0., 0., 0. };
        } else {
            fail ("unexpected \"" + aToken + "\"");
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

//! True when the file's first bytes hold no control character that text has
//! no use for: the padding and the numbers of a binary file hold some.
bool isText (const std::string& theData)
{
    const std::size_t anEnd = std::min (theData.size(), THE_TEXT_PROBE_SIZE);
    for (std::size_t i = 0; i < anEnd; ++i) {
        const unsigned char aChar = static_cast<unsigned char> (theData[i]);
        if (aChar < 0x20 && aChar != '\t' && aChar != '\n' && aChar != '\r' && aChar != '\f' && aChar != '\v') {
            return false;
        }
    }
    return true;
}

bool startsWithSolid (const std::string& theData)
{
    std::size_t aPos = hasUTF8Bom (theData) ? THE_UTF8_BOM_SIZE : 0;
    while (aPos < theData.size() && (theData[aPos] == ' ' || theData[aPos] == '\t' || theData[aPos] == '\r' || theData[aPos] == '\n')) {
        ++aPos;
    }
    return theData.compare (aPos, 5, "solid") == 0;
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
    std::ifstream aStream (aPath, std::ios::in | std::ios::binary);
    if (!aStream) {
        throw Base_Exception (anError + ": the file cannot be opened");
    }
    std::string aData;
    aStream.seekg (0, std::ios::end);
    const std::streamoff aSize = aStream.tellg();
    if (aSize < 0) {
        throw Base_Exception (anError + ": the file cannot be read");
    }
    aData.resize (static_cast<std::size_t> (aSize));
    aStream.seekg (0, std::ios::beg);
    if (aSize > 0 && !aStream.read (&aData[0], aSize)) {
        throw Base_Exception (anError + ": the file cannot be read");
    }

    TriangleCollector aCollector (anError);
    std::uint32_t aCount = 0;
    const bool aHasHeader = aData.size() >= THE_BINARY_HEADER_SIZE;
    if (aHasHeader) {
        std::memcpy (&aCount, aData.data() + THE_BINARY_HEADER_SIZE - sizeof (aCount), sizeof (aCount));
    }
    const std::uint64_t aBinarySize = THE_BINARY_HEADER_SIZE + THE_BINARY_RECORD_SIZE * static_cast<std::uint64_t> (aCount);
    // Some binary files start with "solid" too; an exact size match, or bytes
    // that no text holds, decide for binary.
    if (aHasHeader && aBinarySize == aData.size()) {
        readBinary (aData, aCount, aCollector);
    } else if (startsWithSolid (aData) && isText (aData)) {
        if (hasUTF8Bom (aData)) {
            aData.erase (0, THE_UTF8_BOM_SIZE);
        }
        readAscii (aData, aPath, anError, aCollector);
    } else if (!aHasHeader) {
        throw Base_Exception (anError + ": the file is too short for an STL file");
    } else {
        // The count and the size disagree: every whole triangle is read.
        const std::uint64_t aBytes = aData.size() - THE_BINARY_HEADER_SIZE;
        const std::uint64_t aWhole = aBytes / THE_BINARY_RECORD_SIZE, aRest = aBytes % THE_BINARY_RECORD_SIZE;
        if (aWhole > std::numeric_limits<std::uint32_t>::max()) {
            throw Base_Exception (anError + ": the file holds more triangles than a binary STL file can count");
        }
        if (aWhole == 0 && aCount > 0) {
            throw Base_Exception (anError + ": the file is truncated (" + std::to_string (aCount)
                                + " triangles announced, not one whole)");
        }
        auto aTriangles = [] (std::uint64_t theCount) {
            return std::to_string (theCount) + (theCount == 1 ? " triangle" : " triangles");
        };
        MOVRI_LOG (3, "ModelData_STLReader: \"" << aPath << "\": the header announces " << aTriangles (aCount)
                   << ", the file holds " << aTriangles (aWhole)
                   << (aRest != 0 ? " and " + std::to_string (aRest) + " bytes more" : std::string())
                   << "; every whole triangle is read");
        readBinary (aData, static_cast<std::uint32_t> (aWhole), aCollector);
    }
    return aCollector.MakeModel (fileStem (aPath));
}

}
