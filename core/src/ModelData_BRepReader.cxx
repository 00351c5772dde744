#include <movri/core/ModelData_BRepReader.hxx>

#include "ModelData_BRepPCurveCheck.hxx"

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
#include <BRep_Tool.hxx>
#include <BRepTools.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <GeomTools_Curve2dSet.hxx>
#include <GeomTools_CurveSet.hxx>
#include <GeomTools_SurfaceSet.hxx>
#include <NCollection_DataMap.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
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
#include <limits>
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
//! install), dereferences the basis of a trimmed or offset curve or surface
//! that it could not read, and allocates an array for whatever count it reads.
//! This pass refuses all of these: a number anywhere in the file that is not
//! finite or so large that no mesh can follow it, and, in the location,
//! geometry, polygon and triangulation sections (which it follows record by
//! record as OCCT writes them), a record it cannot follow or a count of
//! entries, poles, knots, nodes or triangles larger than the rest of the file
//! can hold (each needs one number at least). The shapes section is left to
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
        try {
            for (std::size_t i = 0; i < myTokens.size(); ++i) {
                checkNumber (i);
            }
            followSections();
        } catch (const Refusal& theRefusal) {
            return theRefusal.Before + " at line " + lineOf (theRefusal.Token) + theRefusal.After;
        }
        return std::string();
    }

private:
    //! What the pass refuses, and the token the message names the line of.
    struct Refusal
    {
        std::string Before;
        std::size_t Token;
        std::string After;
    };

    static bool isSpace (char theChar)
    {
        return theChar == ' ' || theChar == '\t' || theChar == '\r' || theChar == '\n' || theChar == '\f' || theChar == '\v';
    }

    //! A token as messages show it: a long one is cut short.
    static std::string quoted (std::string_view theToken)
    {
        if (theToken.size() <= THE_LONGEST_QUOTE) {
            return "\"" + std::string (theToken) + "\"";
        }
        return "\"" + std::string (theToken.substr (0, THE_LONGEST_QUOTE / 2)) + "...\" (" + std::to_string (theToken.size())
             + " characters)";
    }

    //! A number in short form, as "1e+308".
    static std::string shortNumber (double theValue)
    {
        std::ostringstream aStream;
        aStream << theValue;
        return aStream.str();
    }

    //! Refuses a token that reads wholly as a number (as strtod would read it)
    //! that is infinite, not a number, or larger in magnitude than the bound
    //! OCCT takes for infinite (too large for a double among them).
    void checkNumber (std::size_t theToken) const
    {
        const std::string_view aToken = myTokens[theToken];
        const char* aBegin = aToken.data();
        const char* anEnd  = aBegin + aToken.size();
        if (aBegin != anEnd && (*aBegin == '+' || *aBegin == '-')) {
            ++aBegin;
        }
        std::chars_format aFormat = std::chars_format::general;
        if (anEnd - aBegin > 2 && aBegin[0] == '0' && (aBegin[1] == 'x' || aBegin[1] == 'X')) {
            aBegin += 2;
            aFormat = std::chars_format::hex;
        }
        if (aBegin == anEnd || *aBegin == '+' || *aBegin == '-') {
            return;
        }
        double aValue = 0.;
        const std::from_chars_result aResult = std::from_chars (aBegin, anEnd, aValue, aFormat);
        if (aResult.ptr != anEnd) {
            return;
        }
        if (aResult.ec == std::errc() && !std::isfinite (aValue)) {
            throw Refusal { "the number " + quoted (aToken), theToken, " is not finite" };
        }
        // Out of range by a negative exponent is an underflow: a finite zero.
        const char anExponent = aFormat == std::chars_format::hex ? 'p' : 'e';
        const std::string_view aDigits (aBegin, static_cast<std::size_t> (anEnd - aBegin));
        const std::size_t aMark = std::min (aDigits.find (anExponent), aDigits.find (static_cast<char> (anExponent - 32)));
        const bool isUnderflow = aMark != std::string_view::npos && aMark + 1 < aDigits.size() && aDigits[aMark + 1] == '-';
        const bool isOverflow = aResult.ec == std::errc::result_out_of_range && !isUnderflow;
        if (isOverflow || (aResult.ec == std::errc() && std::abs (aValue) > Precision::Infinite())) {
            // Meshing a curve or surface this far out runs for ever.
            const std::string aNumber = isOverflow ? quoted (aToken) : shortNumber (aToken[0] == '-' ? -aValue : aValue);
            throw Refusal { "the number " + aNumber, theToken, " is larger in magnitude than " + shortNumber (Precision::Infinite()) };
        }
    }

    std::string lineOf (std::size_t theToken) const
    {
        const std::size_t anOffset = theToken < myTokens.size()
                                       ? static_cast<std::size_t> (myTokens[theToken].data() - myText.data())
                                       : myText.size();
        return std::to_string (1 + std::count (myText.begin(), myText.begin() + static_cast<std::ptrdiff_t> (anOffset), '\n'));
    }

    std::size_t remaining() const { return myTokens.size() - myPos; }

    [[noreturn]] void endOfFile() const
    {
        throw Refusal { "the file is truncated or malformed: it ends", myTokens.empty() ? 0 : myTokens.size() - 1,
                        " in the middle of its " + std::string (mySection) + " section" };
    }

    std::string_view next()
    {
        if (myPos >= myTokens.size()) {
            endOfFile();
        }
        return myTokens[myPos++];
    }

    //! An integer as OCCT reads one: it must fit in an int.
    long long integer()
    {
        const std::size_t aToken = myPos;
        const std::string_view aText = next();
        // A stream reads a leading plus sign too.
        const char* aBegin = aText.data() + (aText.size() > 1 && aText[0] == '+' && aText[1] != '-' ? 1 : 0);
        long long aValue = 0;
        const std::from_chars_result aResult = std::from_chars (aBegin, aText.data() + aText.size(), aValue);
        if (aResult.ptr != aText.data() + aText.size() || aResult.ec == std::errc::invalid_argument) {
            throw Refusal { quoted (aText), aToken, " is not an integer, which the " + std::string (mySection) + " section has there" };
        }
        if (aResult.ec != std::errc() || aValue < std::numeric_limits<int>::min() || aValue > std::numeric_limits<int>::max()) {
            throw Refusal { "the integer " + quoted (aText), aToken, " is out of range" };
        }
        return aValue;
    }

    //! An integer that counts something: not negative.
    long long nonNegative (const char* theWhat)
    {
        const std::size_t aToken = myPos;
        const long long aValue = integer();
        if (aValue < 0) {
            throw Refusal { "the " + std::string (theWhat) + " " + std::to_string (aValue), aToken, " is negative" };
        }
        return aValue;
    }

    //! A count whose entries of theSize numbers each fit in the rest.
    long long count (double theSize = 1.)
    {
        const std::size_t aToken = myPos;
        const long long aValue = nonNegative ("count");
        need (static_cast<double> (aValue) * theSize, aValue, aToken);
        return aValue;
    }

    void need (double theNumbers, long long theCount, std::size_t theToken) const
    {
        if (theNumbers > static_cast<double> (remaining())) {
            throw Refusal { "the count " + std::to_string (theCount), theToken, " is larger than the rest of the file can hold" };
        }
    }

    void skip (double theNumbers)
    {
        if (theNumbers > static_cast<double> (remaining())) {
            endOfFile();
        }
        myPos += static_cast<std::size_t> (theNumbers);
    }

    [[noreturn]] void unknown (const char* theWhat, long long theType, std::size_t theToken) const
    {
        throw Refusal { "the " + std::string (theWhat) + " type " + std::to_string (theType), theToken,
                        " is not one a B-rep file holds" };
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
            const std::size_t aToken = myPos;
            const std::string_view aSection = next();
            mySection = aSection;
            if (aSection == "Locations") {
                const long long aCount = count();
                for (long long i = 1; i <= aCount; ++i) {
                    location (i);
                }
            } else if (aSection == "Curve2ds") {
                for (long long i = count(); i > 0; --i) {
                    madeCurve (2, 0);
                }
            } else if (aSection == "Curves") {
                for (long long i = count(); i > 0; --i) {
                    madeCurve (3, 0);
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
                    const std::size_t aMark = myPos;
                    if (next() != "p") {
                        throw Refusal { quoted (myTokens[aMark]), aMark, " stands where a polygon's \"p\" belongs" };
                    }
                    skip (1.);                         // deflection
                    if (integer() != 0) {
                        skip (aNodes);                 // parameters
                    }
                }
            } else if (aSection == "Surfaces") {
                for (long long i = count(); i > 0; --i) {
                    madeSurface (0);
                }
            } else if (aSection == "Triangulations") {
                for (long long i = count(); i > 0; --i) {
                    triangulation();
                }
            } else if (aSection == "TShapes") {
                count();
                return;
            } else if (myPos == myTokens.size()) {
                endOfFile();                           // cut in the middle of a section name
            } else {
                throw Refusal { "the section " + quoted (aSection), aToken, " is not one a B-rep file holds" };
            }
        }
    }

    //! Location theIndex: a transformation, or a product of powers of the locations before it.
    //! OCCT raises a product of several factors to a power one factor at a
    //! time, recursively: a large power of one overflows the stack.
    void location (long long theIndex)
    {
        const std::size_t aToken = myPos;
        const long long aType = integer();
        if (aType == 1) {
            skip (12.);
            myIsSingleFactor.push_back (true);
        } else if (aType == 2) {
            int aNbFactors = 0;
            bool isSingle = true;
            for (;;) {
                const std::size_t aReference = myPos;
                const long long anOther = integer();
                if (anOther == 0) {
                    break;
                }
                if (anOther < 0 || anOther >= theIndex) {
                    throw Refusal { "the location " + std::to_string (anOther), aReference,
                                    " is not one defined before location " + std::to_string (theIndex) };
                }
                const std::size_t aPowerToken = myPos;
                const long long aPower = integer();
                const bool isOtherSingle = myIsSingleFactor[static_cast<std::size_t> (anOther - 1)];
                if (!isOtherSingle && (aPower > 1 || aPower < -1)) {
                    throw Refusal { "the power " + std::to_string (aPower), aPowerToken,
                                    " applies to location " + std::to_string (anOther)
                                        + ", a product of locations, which only powers -1, 0 and 1 can apply to" };
                }
                isSingle = isSingle && isOtherSingle && ++aNbFactors == 1;
            }
            myIsSingleFactor.push_back (isSingle);
        } else {
            unknown ("location", aType, aToken);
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

    void checkDepth (int theDepth, std::size_t theToken) const
    {
        if (theDepth > THE_MAX_DEPTH) {
            throw Refusal { "the basis", theToken, " is nested deeper than " + std::to_string (THE_MAX_DEPTH) + " levels" };
        }
    }

    void curve (int theDimension, int theDepth)
    {
        const std::size_t aToken = myPos;
        checkDepth (theDepth, aToken);
        const bool is3d = theDimension == 3;
        const long long aType = integer();
        switch (aType) {
            case 1: skip (is3d ? 6. : 4.);  return;   // line
            case 2: skip (is3d ? 13. : 7.); return;   // circle
            case 3: skip (is3d ? 14. : 8.); return;   // ellipse
            case 4: skip (is3d ? 13. : 7.); return;   // parabola
            case 5: skip (is3d ? 14. : 8.); return;   // hyperbola
            case 6: {                                  // Bezier
                const bool isRational = integer() != 0;
                const std::size_t aDegree = myPos;
                bSpline (theDimension, isRational, nonNegative ("degree") + 1, 0, aDegree);
                return;
            }
            case 7: {                                  // B-spline
                const bool isRational = integer() != 0;
                skip (2.);                             // periodic, degree
                const std::size_t aCounts = myPos;
                const long long aNbPoles = nonNegative ("count"), aNbKnots = nonNegative ("count");
                bSpline (theDimension, isRational, aNbPoles, aNbKnots, aCounts);
                return;
            }
            case 8: skip (2.); madeCurve (theDimension, theDepth + 1); return;              // trimmed
            case 9: skip (is3d ? 4. : 1.); madeCurve (theDimension, theDepth + 1); return;  // offset
            default: unknown (is3d ? "curve" : "2D curve", aType, aToken);
        }
    }

    //! A read-only stream buffer over the text from theFirst token to the one before theEnd.
    class RecordBuffer : public std::streambuf
    {
    public:
        RecordBuffer (const BRepTextCheck& theCheck, std::size_t theFirst, std::size_t theEnd)
        {
            char* aBegin = const_cast<char*> (theCheck.myTokens[theFirst].data());
            setg (aBegin, aBegin, const_cast<char*> (theCheck.myTokens[theEnd - 1].data() + theCheck.myTokens[theEnd - 1].size()));
        }
    };

    //! Follows a curve record and makes the curve as OCCT will: OCCT's reader
    //! drops a record that it cannot make (a zero direction, a negative radius,
    //! knots out of order) where the exception left the stream, and so goes on
    //! reading in the middle of a record, or with a null basis that it crashes on.
    void madeCurve (int theDimension, int theDepth)
    {
        const std::size_t aFirst = myPos;
        curve (theDimension, theDepth);
        RecordBuffer aBuffer (*this, aFirst, myPos);
        std::istream aStream (&aBuffer);
        aStream.exceptions (std::ios::failbit | std::ios::badbit);
        bool isMade = false;
        try {
            isMade = theDimension == 3 ? !GeomTools_CurveSet::ReadCurve (aStream).IsNull()
                                       : !GeomTools_Curve2dSet::ReadCurve2d (aStream).IsNull();
        } catch (const std::ios_base::failure&) {
        } catch (const Standard_Failure&) {
        }
        if (!isMade) {
            throw Refusal { theDimension == 3 ? "the curve" : "the 2D curve", aFirst, " cannot be made from its numbers" };
        }
    }

    //! Follows a surface record and makes the surface, as madeCurve does a curve.
    void madeSurface (int theDepth)
    {
        const std::size_t aFirst = myPos;
        surface (theDepth);
        RecordBuffer aBuffer (*this, aFirst, myPos);
        std::istream aStream (&aBuffer);
        aStream.exceptions (std::ios::failbit | std::ios::badbit);
        bool isMade = false;
        try {
            isMade = !GeomTools_SurfaceSet::ReadSurface (aStream).IsNull();
        } catch (const std::ios_base::failure&) {
        } catch (const Standard_Failure&) {
        }
        if (!isMade) {
            throw Refusal { "the surface", aFirst, " cannot be made from its numbers" };
        }
    }

    void surface (int theDepth)
    {
        const std::size_t aToken = myPos;
        checkDepth (theDepth, aToken);
        const long long aType = integer();
        switch (aType) {
            case 1: skip (12.); return;                // plane
            case 2: skip (13.); return;                // cylinder
            case 3: skip (14.); return;                // cone
            case 4: skip (13.); return;                // sphere
            case 5: skip (14.); return;                // torus
            case 6: skip (3.); madeCurve (3, theDepth + 1); return;  // linear extrusion
            case 7: skip (6.); madeCurve (3, theDepth + 1); return;  // revolution
            case 8: {                                  // Bezier
                const bool isRational = (integer() | integer()) != 0;
                const std::size_t aDegrees = myPos;
                const long long aUDegree = nonNegative ("degree"), aVDegree = nonNegative ("degree");
                bSpline (3, isRational, (aUDegree + 1) * (aVDegree + 1), 0, aDegrees);
                return;
            }
            case 9: {                                  // B-spline
                const bool isRational = (integer() | integer()) != 0;
                skip (4.);                             // periodic flags, degrees
                const std::size_t aCounts = myPos;
                const long long aNbUPoles = nonNegative ("count"), aNbVPoles = nonNegative ("count");
                const long long aNbUKnots = nonNegative ("count"), aNbVKnots = nonNegative ("count");
                const double aNbPoles = static_cast<double> (aNbUPoles) * static_cast<double> (aNbVPoles);
                const double aNumbers = aNbPoles * (isRational ? 4. : 3.) + 2. * static_cast<double> (aNbUKnots + aNbVKnots);
                need (aNumbers, std::max ({aNbUPoles, aNbVPoles, aNbUKnots, aNbVKnots}), aCounts);
                skip (aNumbers);
                return;
            }
            case 10: skip (4.); madeSurface (theDepth + 1); return;  // rectangular trimmed
            case 11: skip (1.); madeSurface (theDepth + 1); return;  // offset
            default: unknown ("surface", aType, aToken);
        }
    }

    void triangulation()
    {
        const std::size_t aToken = myPos;
        const long long aNbNodes = nonNegative ("count"), aNbTriangles = nonNegative ("count");
        const bool hasUV = integer() != 0;
        const bool hasNormals = myHasNormals && integer() != 0;
        skip (1.);                                     // deflection
        const double aNumbers = static_cast<double> (aNbNodes) * (3. + (hasUV ? 2. : 0.) + (hasNormals ? 3. : 0.))
                              + 3. * static_cast<double> (aNbTriangles);
        need (aNumbers, std::max (aNbNodes, aNbTriangles), aToken);
        skip (aNumbers - 3. * static_cast<double> (aNbTriangles));
        // Corners are taken as they stand wherever the triangles are drawn.
        for (long long i = 3 * aNbTriangles; i > 0; --i) {
            const std::size_t aCorner = myPos;
            const long long aNode = integer();
            if (aNode < 1 || aNode > aNbNodes) {
                throw Refusal { "the triangle corner " + std::to_string (aNode), aCorner,
                                " is not one of the " + std::to_string (aNbNodes) + " nodes" };
            }
        }
    }

    //! Basis curves and surfaces nest no deeper than this.
    static constexpr int THE_MAX_DEPTH = 64;
    //! Messages quote tokens up to this length whole.
    static constexpr std::size_t THE_LONGEST_QUOTE = 32;

    const std::string&            myText;
    std::vector<std::string_view> myTokens;
    std::size_t                   myPos = 0;
    std::string_view              mySection = "header";
    std::vector<bool>             myIsSingleFactor;   //!< per location: one transformation to a power
    bool                          myHasNormals = false;
};

//! What is wrong with the shapes OCCT's reader made, or an empty text: an edge
//! of a face with a surface but no curve on it (OCCT's mesher crashes on one),
//! which a shapes section read out of step leaves behind, or an edge polygon
//! whose nodes are not nodes of the face's triangulation (drawn as they stand).
std::string shapeProblem (const TopoDS_Shape& theShape)
{
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (theShape, TopAbs_FACE, aFaces);
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaces (i));
        TopLoc_Location aLocation;
        const bool hasSurface = !BRep_Tool::Surface (aFace, aLocation).IsNull();
        const Handle(Poly_Triangulation)& aTri = BRep_Tool::Triangulation (aFace, aLocation);
        for (TopExp_Explorer anEdges (aFace, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges.Current());
            double aFirst = 0., aLast = 0.;
            if (hasSurface && BRep_Tool::CurveOnSurface (anEdge, aFace, aFirst, aLast).IsNull()) {
                return "an edge of a face has no curve on the face's surface (the shapes are malformed)";
            }
            if (aTri.IsNull()) {
                continue;
            }
            TopLoc_Location aPolygonLocation;
            const Handle(Poly_PolygonOnTriangulation)& aPolygon = BRep_Tool::PolygonOnTriangulation (anEdge, aTri, aPolygonLocation);
            if (aPolygon.IsNull()) {
                continue;
            }
            for (int aNode = 1; aNode <= aPolygon->NbNodes(); ++aNode) {
                const int anIndex = aPolygon->Node (aNode);
                if (anIndex < 1 || anIndex > aTri->NbNodes()) {
                    return "an edge's polygon refers to node " + std::to_string (anIndex) + " of a triangulation of "
                         + std::to_string (aTri->NbNodes()) + " nodes";
                }
            }
        }
    }
    return std::string();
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
        // Out of step in the shapes section, which refers to entries by number.
        throw Base_Exception (aPrefix + ": its shapes cannot be built (" + theFailure.GetMessageString() + ")");
    } catch (const std::bad_alloc&) {
        throw Base_Exception (aPrefix + ": not enough memory for what the file announces");
    }
    if (aShape.IsNull()) {
        throw Base_Exception (aPrefix + ": no B-rep shape in the file");
    }
    std::string aShapeProblem = shapeProblem (aShape);
    if (aShapeProblem.empty()) {
        aShapeProblem = ModelData_BRepPCurveCheck::Problem (aShape);
    }
    if (!aShapeProblem.empty()) {
        throw Base_Exception (aPrefix + ": " + aShapeProblem);
    }
    return Convert (aShape, Base_UTF16String (fileStem (thePath)));
}

}
