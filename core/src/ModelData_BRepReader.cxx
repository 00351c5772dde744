#include <movri/core/ModelData_BRepReader.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_Assembly.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Instance.hxx>
#include <movri/core/ModelData_Model.hxx>
#include <movri/core/ModelData_Part.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <BRep_Builder.hxx>
#include <BRepTools.hxx>
#include <NCollection_DataMap.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shape.hxx>
#include <TopTools_OrientedShapeMapHasher.hxx>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ios>
#include <sstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace movri {

namespace {

class ShapeConverter
{
public:
    ModelData_SceneGraphElement Element (const TopoDS_Shape& theShape)
    {
        const TopoDS_Shape aKey = theShape.Located (TopLoc_Location());
        if (theShape.ShapeType() == TopAbs_COMPOUND) {
            if (const int* anIndex = myAssemblyIndex.Seek (aKey)) {
                return myAssemblies[*anIndex];
            }
            ModelData_Assembly anAssembly (Base_UTF16String ("Assembly " + std::to_string (myAssemblies.size() + 1)));
            myAssemblyIndex.Bind (aKey, static_cast<int> (myAssemblies.size()));
            myAssemblies.push_back (anAssembly);
            Fill (anAssembly, aKey);
            return anAssembly;
        }
        if (const int* anIndex = myPartIndex.Seek (aKey)) {
            return myParts[*anIndex];
        }
        ModelData_Part aPart (ModelData_BRepRepresentation (ModelData_ShapeFactory::Create (aKey)),
                              Base_UTF16String ("Part " + std::to_string (myParts.size() + 1)));
        myPartIndex.Bind (aKey, static_cast<int> (myParts.size()));
        myParts.push_back (aPart);
        return aPart;
    }

    //! Adds one instance per child; each child's own location becomes the instance's transformation.
    void Fill (ModelData_Assembly& theAssembly, const TopoDS_Shape& theCompound)
    {
        for (TopoDS_Iterator anIt (theCompound, true, true); anIt.More(); anIt.Next()) {
            const TopoDS_Shape& aChild = anIt.Value();
            if (aChild.IsNull()) {
                continue;
            }
            ModelData_Instance anInstance = theAssembly.AddInstance (Element (aChild));
            if (!aChild.Location().IsIdentity()) {
                anInstance.SetTransformation (ModelData_Transformation (aChild.Location().Transformation()));
            }
        }
    }

private:
    NCollection_DataMap<TopoDS_Shape, int, TopTools_OrientedShapeMapHasher> myPartIndex;
    NCollection_DataMap<TopoDS_Shape, int, TopTools_OrientedShapeMapHasher> myAssemblyIndex;
    std::vector<ModelData_Part>                                             myParts;
    std::vector<ModelData_Assembly>                                         myAssemblies;
};

//! A first pass over the text of a B-rep file, before OCCT reads it.
//!
//! OCCT's reader takes a number that is not finite into curves and surfaces
//! that then crash (without its signal handler, which a library must not
//! install), and allocates an array for whatever count it reads. This pass
//! refuses both: a number that is not finite anywhere in the file, and a count
//! of entries, poles, knots, nodes or triangles larger than the rest of the
//! file can hold (each needs one number at least). It follows the location,
//! geometry, polygon and triangulation sections as OCCT writes them; where it
//! meets a record it does not know, it stops following and leaves the rest to
//! OCCT's reader, whose stream throws on a failed read.
class BRepTextCheck
{
public:
    explicit BRepTextCheck (const std::string& theText) : myText (theText)
    {
        std::size_t aPos = 0;
        while (aPos < myText.size()) {
            while (aPos < myText.size() && isSpace (myText[aPos])) {
                ++aPos;
            }
            const std::size_t aStart = aPos;
            while (aPos < myText.size() && !isSpace (myText[aPos])) {
                ++aPos;
            }
            if (aPos > aStart) {
                myTokens.emplace_back (myText.data() + aStart, aPos - aStart);
            }
        }
    }

    //! What is wrong with the file, or an empty text.
    std::string Problem()
    {
        for (std::size_t i = 0; i < myTokens.size(); ++i) {
            if (isNonFinite (myTokens[i])) {
                return "the number \"" + std::string (myTokens[i]) + "\" at line " + lineOf (i) + " is not finite";
            }
        }
        try {
            followSections();
        } catch (const CountTooLarge& theCount) {
            return "the count " + std::to_string (theCount.Value) + " at line " + lineOf (theCount.Token)
                 + " is larger than the rest of the file can hold";
        } catch (const LostTrack&) {
            // Not a layout this pass knows: OCCT's reader decides.
        }
        return std::string();
    }

private:
    struct CountTooLarge { long long Value; std::size_t Token; };
    struct LostTrack {};

    static bool isSpace (char theChar)
    {
        return theChar == ' ' || theChar == '\t' || theChar == '\r' || theChar == '\n' || theChar == '\f' || theChar == '\v';
    }

    //! True for a token that reads wholly as a number (as strtod would read it)
    //! that is infinite, not a number, or too large for a double.
    static bool isNonFinite (std::string_view theToken)
    {
        const char* aBegin = theToken.data();
        const char* anEnd  = aBegin + theToken.size();
        if (aBegin != anEnd && (*aBegin == '+' || *aBegin == '-')) {
            ++aBegin;
        }
        std::chars_format aFormat = std::chars_format::general;
        if (anEnd - aBegin > 2 && aBegin[0] == '0' && (aBegin[1] == 'x' || aBegin[1] == 'X')) {
            aBegin += 2;
            aFormat = std::chars_format::hex;
        }
        if (aBegin == anEnd || *aBegin == '+' || *aBegin == '-') {
            return false;
        }
        double aValue = 0.;
        const std::from_chars_result aResult = std::from_chars (aBegin, anEnd, aValue, aFormat);
        if (aResult.ptr != anEnd) {
            return false;
        }
        if (aResult.ec == std::errc::result_out_of_range) {
            // Out of range by a negative exponent is an underflow: a finite zero.
            const char anExponent = aFormat == std::chars_format::hex ? 'p' : 'e';
            const std::string_view aDigits (aBegin, static_cast<std::size_t> (anEnd - aBegin));
            const std::size_t aMark = std::min (aDigits.find (anExponent), aDigits.find (static_cast<char> (anExponent - 32)));
            return aMark == std::string_view::npos || aMark + 1 >= aDigits.size() || aDigits[aMark + 1] != '-';
        }
        return aResult.ec == std::errc() && !std::isfinite (aValue);
    }

    std::string lineOf (std::size_t theToken) const
    {
        const std::size_t anOffset = static_cast<std::size_t> (myTokens[theToken].data() - myText.data());
        return std::to_string (1 + std::count (myText.begin(), myText.begin() + static_cast<std::ptrdiff_t> (anOffset), '\n'));
    }

    std::size_t remaining() const { return myTokens.size() - myPos; }

    std::string_view next()
    {
        if (myPos >= myTokens.size()) {
            throw LostTrack();
        }
        return myTokens[myPos++];
    }

    long long integer()
    {
        const std::string_view aToken = next();
        long long aValue = 0;
        const std::from_chars_result aResult = std::from_chars (aToken.data(), aToken.data() + aToken.size(), aValue);
        if (aResult.ec != std::errc() || aResult.ptr != aToken.data() + aToken.size()) {
            throw LostTrack();
        }
        return aValue;
    }

    //! A count: not negative (else OCCT decides), and its entries of theSize numbers each fit in the rest.
    long long count (double theSize = 1.)
    {
        const std::size_t aToken = myPos;
        const long long aValue = integer();
        if (aValue < 0) {
            throw LostTrack();
        }
        need (static_cast<double> (aValue) * theSize, aValue, aToken);
        return aValue;
    }

    void need (double theNumbers, long long theCount, std::size_t theToken) const
    {
        if (theNumbers > static_cast<double> (remaining())) {
            throw CountTooLarge {theCount, theToken};
        }
    }

    void skip (double theNumbers)
    {
        if (theNumbers > static_cast<double> (remaining())) {
            throw LostTrack();
        }
        myPos += static_cast<std::size_t> (theNumbers);
    }

    void followSections()
    {
        // Header: everything up to the first section; the version tells the triangulation layout.
        while (myPos < myTokens.size() && myTokens[myPos] != "Locations") {
            if (myTokens[myPos].size() >= 2 && myTokens[myPos][0] == 'V' && myTokens[myPos][1] == '3') {
                myHasNormals = true;
            }
            ++myPos;
        }
        while (myPos < myTokens.size()) {
            const std::string_view aSection = next();
            if (aSection == "Locations") {
                for (long long i = count(); i > 0; --i) {
                    location();
                }
            } else if (aSection == "Curve2ds") {
                for (long long i = count(); i > 0; --i) {
                    curve (2, 0);
                }
            } else if (aSection == "Curves") {
                for (long long i = count(); i > 0; --i) {
                    curve (3, 0);
                }
            } else if (aSection == "Polygon3D") {
                for (long long i = count(); i > 0; --i) {
                    const long long aNodes = count (3.);
                    const long long hasParameters = integer();
                    skip (1. + 3. * static_cast<double> (aNodes) + (hasParameters ? static_cast<double> (aNodes) : 0.));
                }
            } else if (aSection == "PolygonOnTriangulations") {
                for (long long i = count(); i > 0; --i) {
                    const double aNodes = static_cast<double> (count());
                    skip (aNodes);
                    if (next() != "p") {
                        throw LostTrack();
                    }
                    skip (1.);                         // deflection
                    if (integer() != 0) {
                        skip (aNodes);                 // parameters
                    }
                }
            } else if (aSection == "Surfaces") {
                for (long long i = count(); i > 0; --i) {
                    surface (0);
                }
            } else if (aSection == "Triangulations") {
                for (long long i = count(); i > 0; --i) {
                    triangulation();
                }
            } else if (aSection == "TShapes") {
                count();
                return;
            } else {
                throw LostTrack();
            }
        }
    }

    void location()
    {
        const long long aType = integer();
        if (aType == 1) {
            skip (12.);
        } else if (aType == 2) {
            while (integer() != 0) {
                skip (1.);
            }
        } else {
            throw LostTrack();
        }
    }

    //! Poles of a Bezier or B-spline: each with theDimension coordinates and a weight when rational.
    void bSpline (int theDimension, bool theIsRational, long long theNbPoles, long long theNbKnots, std::size_t theToken)
    {
        const double aNumbers = static_cast<double> (theNbPoles) * (theDimension + (theIsRational ? 1 : 0))
                              + 2. * static_cast<double> (theNbKnots);
        need (aNumbers, std::max (theNbPoles, theNbKnots), theToken);
        skip (aNumbers);
    }

    void curve (int theDimension, int theDepth)
    {
        if (theDepth > THE_MAX_DEPTH) {
            throw LostTrack();
        }
        const bool is3d = theDimension == 3;
        switch (integer()) {
            case 1: skip (is3d ? 6. : 4.);  return;   // line
            case 2: skip (is3d ? 13. : 7.); return;   // circle
            case 3: skip (is3d ? 14. : 8.); return;   // ellipse
            case 4: skip (is3d ? 13. : 7.); return;   // parabola
            case 5: skip (is3d ? 14. : 8.); return;   // hyperbola
            case 6: {                                  // Bezier
                const bool isRational = integer() != 0;
                const std::size_t aToken = myPos;
                const long long aDegree = integer();
                if (aDegree < 0) {
                    throw LostTrack();
                }
                bSpline (theDimension, isRational, aDegree + 1, 0, aToken);
                return;
            }
            case 7: {                                  // B-spline
                const bool isRational = integer() != 0;
                skip (2.);                             // periodic, degree
                const std::size_t aToken = myPos;
                const long long aNbPoles = integer(), aNbKnots = integer();
                if (aNbPoles < 0 || aNbKnots < 0) {
                    throw LostTrack();
                }
                bSpline (theDimension, isRational, aNbPoles, aNbKnots, aToken);
                return;
            }
            case 8: skip (2.); curve (theDimension, theDepth + 1); return;              // trimmed
            case 9: skip (is3d ? 4. : 1.); curve (theDimension, theDepth + 1); return;  // offset
            default: throw LostTrack();
        }
    }

    void surface (int theDepth)
    {
        if (theDepth > THE_MAX_DEPTH) {
            throw LostTrack();
        }
        switch (integer()) {
            case 1: skip (12.); return;                // plane
            case 2: skip (13.); return;                // cylinder
            case 3: skip (14.); return;                // cone
            case 4: skip (13.); return;                // sphere
            case 5: skip (14.); return;                // torus
            case 6: skip (3.); curve (3, theDepth + 1); return;  // linear extrusion
            case 7: skip (6.); curve (3, theDepth + 1); return;  // revolution
            case 8: {                                  // Bezier
                const bool isRational = (integer() | integer()) != 0;
                const std::size_t aToken = myPos;
                const long long aUDegree = integer(), aVDegree = integer();
                if (aUDegree < 0 || aVDegree < 0) {
                    throw LostTrack();
                }
                bSpline (3, isRational, (aUDegree + 1) * (aVDegree + 1), 0, aToken);
                return;
            }
            case 9: {                                  // B-spline
                const bool isRational = (integer() | integer()) != 0;
                skip (4.);                             // periodic flags, degrees
                const std::size_t aToken = myPos;
                const long long aNbUPoles = integer(), aNbVPoles = integer(), aNbUKnots = integer(), aNbVKnots = integer();
                if (aNbUPoles < 0 || aNbVPoles < 0 || aNbUKnots < 0 || aNbVKnots < 0) {
                    throw LostTrack();
                }
                const double aNbPoles = static_cast<double> (aNbUPoles) * static_cast<double> (aNbVPoles);
                const double aNumbers = aNbPoles * (isRational ? 4. : 3.) + 2. * static_cast<double> (aNbUKnots + aNbVKnots);
                need (aNumbers, std::max ({aNbUPoles, aNbVPoles, aNbUKnots, aNbVKnots}), aToken);
                skip (aNumbers);
                return;
            }
            case 10: skip (4.); surface (theDepth + 1); return;  // rectangular trimmed
            case 11: skip (1.); surface (theDepth + 1); return;  // offset
            default: throw LostTrack();
        }
    }

    void triangulation()
    {
        const std::size_t aToken = myPos;
        const long long aNbNodes = integer(), aNbTriangles = integer();
        if (aNbNodes < 0 || aNbTriangles < 0) {
            throw LostTrack();
        }
        const bool hasUV = integer() != 0;
        const bool hasNormals = myHasNormals && integer() != 0;
        skip (1.);                                     // deflection
        const double aNumbers = static_cast<double> (aNbNodes) * (3. + (hasUV ? 2. : 0.) + (hasNormals ? 3. : 0.))
                              + 3. * static_cast<double> (aNbTriangles);
        need (aNumbers, std::max (aNbNodes, aNbTriangles), aToken);
        skip (aNumbers);
    }

    static constexpr int THE_MAX_DEPTH = 64;

    const std::string&            myText;
    std::vector<std::string_view> myTokens;
    std::size_t                   myPos = 0;
    bool                          myHasNormals = false;
};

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

}

ModelData_Model ModelData_BRepReader::Convert (const TopoDS_Shape& theShape, const Base_UTF16String& theName)
{
    ModelData_Model aModel (theName);
    if (theShape.IsNull()) {
        return aModel;
    }
    ShapeConverter aConverter;
    if (theShape.ShapeType() == TopAbs_COMPOUND) {
        // The root keeps the compound's own location on its children, so it needs no instance.
        ModelData_Assembly aRoot (theName);
        aConverter.Fill (aRoot, theShape);
        aModel.AddRoot (aRoot);
    } else {
        ModelData_Part aPart (ModelData_BRepRepresentation (ModelData_ShapeFactory::Create (theShape)), theName);
        aModel.AddRoot (aPart);
    }
    return aModel;
}

ModelData_Model ModelData_BRepReader::Read (const Base_UTF16String& thePath)
{
    return Read (thePath.ToUTF8());
}

ModelData_Model ModelData_BRepReader::Read (const char* thePath)
{
    return Read (std::string (thePath ? thePath : ""));
}

ModelData_Model ModelData_BRepReader::Read (const std::string& thePath)
{
    const std::string aPrefix = "ModelData_BRepReader: cannot read \"" + thePath + "\"";
    std::error_code aStatusError;
    // The path's bytes as they are: the file system's names need not be UTF-8.
    if (!std::filesystem::is_regular_file (std::filesystem::path (thePath), aStatusError)) {
        throw Base_Exception (aPrefix + ": no such file");
    }
    std::ifstream aFile (thePath, std::ios::in | std::ios::binary);
    if (!aFile) {
        throw Base_Exception (aPrefix + ": the file cannot be opened");
    }
    const std::string aText ((std::istreambuf_iterator<char> (aFile)), std::istreambuf_iterator<char>());
    if (aFile.bad()) {
        throw Base_Exception (aPrefix + ": the file cannot be read");
    }
    const std::string aProblem = BRepTextCheck (aText).Problem();
    if (!aProblem.empty()) {
        throw Base_Exception (aPrefix + ": " + aProblem);
    }

    // OCCT's reader loops for ever on a stream that has failed (a truncated
    // file, an integer too long for its type): this one throws instead.
    std::istringstream aStream (aText);
    aStream.exceptions (std::ios::failbit | std::ios::badbit);
    TopoDS_Shape aShape;
    try {
        BRep_Builder aBuilder;
        BRepTools::Read (aShape, aStream, aBuilder);
    } catch (const std::ios_base::failure&) {
        throw Base_Exception (aPrefix + ": the file is truncated or malformed");
    } catch (const Standard_Failure& theFailure) {
        throw Base_Exception (aPrefix + ": " + theFailure.GetMessageString());
    } catch (const std::bad_alloc&) {
        throw Base_Exception (aPrefix + ": not enough memory for what the file announces");
    }
    if (aShape.IsNull()) {
        throw Base_Exception (aPrefix + ": no B-rep shape in the file");
    }
    return Convert (aShape, Base_UTF16String (fileStem (thePath)));
}

}
