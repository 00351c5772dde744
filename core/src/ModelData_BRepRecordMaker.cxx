/*
 * Decides whether the text of one OCCT curve or surface record can be turned into geometry, by
 * reading it as OCCT's own readers would and constructing the object. CanMake wraps the text in a
 * RecordStream and starts the reader for a plane curve, a space curve or a surface; readers of
 * trimmed, offset and swept shapes call a reader again on the same stream for the basis that
 * follows. The stream's position and end flag are the state they share, so fields must be read in
 * exactly the record's order. A Standard_Failure becomes a null handle at the level where it
 * happens, while a ReadFailure unwinds through all levels to CanMake. Number turns a token into a
 * double and needs no stream.
 */
#include "ModelData_BRepRecordMaker.hxx"

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Ax3.hxx>

#include <charconv>
#include <limits>
#include <system_error>

namespace movri {

namespace {

//! The record types, numbered as OCCT writes them.
enum CurveType { THE_LINE = 1, THE_CIRCLE, THE_ELLIPSE, THE_PARABOLA, THE_HYPERBOLA,
                 // Position sets the value here, so inserting or reordering a name changes how
                 // records are read: the B-spline curve is 7 and the offset curve 9.
                 THE_BEZIER_CURVE, THE_BSPLINE_CURVE, THE_TRIMMED_CURVE, THE_OFFSET_CURVE };
// Numbered apart from the curves: 7 is a surface of revolution here but a B-spline curve above.
// The last, the offset surface, is 11.
enum SurfaceType { THE_PLANE = 1, THE_CYLINDER, THE_CONE, THE_SPHERE, THE_TORUS, THE_LINEAR_EXTRUSION,
                   THE_REVOLUTION, THE_BEZIER_SURFACE, THE_BSPLINE_SURFACE, THE_RECTANGULAR_TRIMMED, THE_OFFSET_SURFACE };

//! OCCT reads a real's token into a buffer of this size (its last character ends the text).
constexpr std::ptrdiff_t THE_REAL_BUFFER = 256;
//! The base of decimal digits, and the bits a hexadecimal digit holds.
constexpr int THE_DECIMAL_BASE = 10;
constexpr int THE_HEX_DIGIT_BITS = 4;
//! Exponents are read up to this magnitude; any beyond puts a number out of range alike.
constexpr long long THE_LARGEST_EXPONENT = 1000000000;

//! What a read that sets a failure flag of OCCT's stream (which throws then) throws.
struct ReadFailure
{
};

bool isSpace (char theChar)
{
    // The six characters that isspace accepts in the C locale, spelled out so that neither the
    // locale nor a negative char matters.
    return theChar == ' ' || theChar == '\t' || theChar == '\n' || theChar == '\r' || theChar == '\f' || theChar == '\v';
}

bool isDigit (char theChar) { return theChar >= '0' && theChar <= '9'; }

bool isHexDigit (char theChar)
{
    return isDigit (theChar) || (theChar >= 'a' && theChar <= 'f') || (theChar >= 'A' && theChar <= 'F');
}

//! The signed exponent that starts at thePos (after its letter), clamped; 0 if there is none.
long long exponentAt (const char* thePos, const char* theEnd)
{
    // The sign is noted before the step over it, because the loop below meets digits alone.
    const bool isNegative = thePos != theEnd && *thePos == '-';
    if (thePos != theEnd && (*thePos == '-' || *thePos == '+')) {
        ++thePos;
    }
    long long anExponent = 0;
    for (; thePos != theEnd && isDigit (*thePos); ++thePos) {
        // Clamping at every digit keeps the next step in range: at most 1000000000 * 10 + 9, which
        // a long long holds, however many digits follow.
        anExponent = std::min (THE_LARGEST_EXPONENT, anExponent * THE_DECIMAL_BASE + (*thePos - '0'));
    }
    return isNegative ? -anExponent : anExponent;
}

//! Whether the number from theBegin to theEnd, which is out of a double's
//! range, is too large (rather than too small): whether its first significant
//! digit stands above the units once the exponent applies. A decimal's
//! exponent counts digits; a hexadecimal's counts bits.
bool isTooLarge (const char* theBegin, const char* theEnd, bool theIsHex)
{
    // Works on the text because the conversion gave no value to compare. "1e400" counts 1 for its
    // digit and 400 for the exponent, 401 in all, so it is too large; "1e-400" comes to -399, so
    // it is too small.
    const int aDigitWeight = theIsHex ? THE_HEX_DIGIT_BITS : 1;
    // In hexadecimal 'e' is itself a digit, so the exponent is marked by 'p' there.
    const char anExponentMark = theIsHex ? 'p' : 'e';
    long long aPlace = 0;                              // of the first significant digit, as the exponent counts
    bool isSignificant = false;
    bool isFraction = false;
    const char* aPos = theBegin;
    for (; aPos != theEnd; ++aPos) {
        const char aChar = *aPos;
        if (aChar == '.') {
            isFraction = true;
            continue;
        }
        if (!(theIsHex ? isHexDigit (aChar) : isDigit (aChar))) {
            break;
        }
        // Tested before isSignificant is updated, so the first significant digit of a fraction
        // counts its own place too: "0.001" ends at -3. Later fraction digits change nothing.
        if (isFraction && !isSignificant) {
            aPlace -= aDigitWeight;
        }
        isSignificant = isSignificant || aChar != '0';
        // Tested after the update, so leading zeros add nothing while the first significant digit
        // and those after it do: "0012" gives 2.
        if (!isFraction && isSignificant) {
            aPlace += aDigitWeight;
        }
    }
    // The subtraction turns the mark into its capital, so 'E' and 'P' are accepted as well.
    if (aPos != theEnd && (*aPos == anExponentMark || *aPos == anExponentMark - ('a' - 'A'))) {
        aPlace += exponentAt (aPos + 1, theEnd);
    }
    return aPlace > 0;
}

//! Reads a record as OCCT's record readers read it from a stream: integers
//! and flags with the stream's number reading, reals as a token of at most
//! 255 characters converted as OCCT's converter does (GeomTools::GetReal,
//! which reads 0 once the stream has reached its end).
class RecordStream
{
public:
    // Keeps pointers into the caller's text and copies nothing, so the text must outlive the
    // stream. On empty text the end flag is still false, and the first read of any kind throws.
    RecordStream (const char* theBegin, const char* theEnd) : myPos (theBegin), myEnd (theEnd) {}

    //! An int as a stream reads one: a sign and decimal digits, in range.
    int Integer()
    {
        skipSpace();
        bool isNegative = false;
        if (myPos != myEnd && (*myPos == '-' || *myPos == '+')) {
            isNegative = *myPos == '-';
            ++myPos;
        }
        // The digits are gathered as a positive magnitude, and the negative side reaches one
        // further: "-2147483648" is read, "2147483648" fails. The minimum is widened before it is
        // negated because its negation does not fit an int.
        const long long aLimit = isNegative ? -static_cast<long long> (std::numeric_limits<int>::min())
                                            : static_cast<long long> (std::numeric_limits<int>::max());
        long long aValue = 0;
        bool hasDigits = false, isOutOfRange = false;
        for (; myPos != myEnd && isDigit (*myPos); ++myPos) {
            hasDigits = true;
            aValue = aValue * THE_DECIMAL_BASE + (*myPos - '0');
            if (aValue > aLimit) {
                isOutOfRange = true;
                // Holding the value at the limit also keeps the next multiplication by ten within
                // a long long.
                aValue = aLimit;                       // the digits that follow are read all the same
            }
        }
        // Set when the digits run up to the very end of the text, and set before the throw below.
        // A following Real then returns 0, while a following Integer or Flag throws.
        myIsAtEnd = myPos == myEnd;
        // A lone sign counts as a failure. Digits stop at the first other character, which stays
        // for the next read: "3.5" gives 3 and leaves ".5".
        if (!hasDigits || isOutOfRange) {
            throw ReadFailure();
        }
        return static_cast<int> (isNegative ? -aValue : aValue);
    }

    //! A flag as a stream reads one: an integer that is 0 or 1.
    bool Flag()
    {
        // Goes through Integer, so "01" and "+1" are accepted as set, while "2" fails rather than
        // counting as true.
        const int aValue = Integer();
        if (aValue != 0 && aValue != 1) {
            throw ReadFailure();
        }
        return aValue == 1;
    }

    double Real()
    {
        // Must come before skipSpace, which throws on the same flag. A record cut short among its
        // reals is thus filled with zeros: "1 0 0 1" as a plane curve is a line through the origin
        // with direction (1, 0). With a space after the last 1 the flag is not yet set, so the
        // next read finds no token and throws.
        if (myIsAtEnd) {
            return 0.;
        }
        skipSpace();
        const char* aBegin = myPos;
        // Stops after 255 characters even inside a token; the rest is taken as the next token. A
        // run of 300 characters gives two reads, of 255 and 45.
        while (myPos != myEnd && myPos - aBegin < THE_REAL_BUFFER - 1 && !isSpace (*myPos)) {
            ++myPos;
        }
        myIsAtEnd = myPos == myEnd;
        // Text that is no number gives 0 and not a failure, and its token is used up all the same.
        return ModelData_BRepRecordMaker::Number (aBegin, myPos);
    }

    gp_Pnt Point()
    {
        // Named locals fix the order of the reads. Calls to Real written as constructor arguments
        // could run in any order and swap the coordinates; the readers below keep to the same
        // pattern.
        const double aX = Real(), aY = Real(), aZ = Real();
        return gp_Pnt (aX, aY, aZ);
    }

    //! A direction as OCCT reads one into gp_Dir (1, 0, 0): not of zero length.
    gp_Dir Direction()
    {
        const double aX = Real(), aY = Real(), aZ = Real();
        gp_Dir aDir (1., 0., 0.);
        // SetCoord scales to unit length, so a record's (0, 0, 5) becomes (0, 0, 1).
        aDir.SetCoord (aX, aY, aZ);
        return aDir;
    }

    gp_Pnt2d Point2d()
    {
        const double aX = Real(), aY = Real();
        return gp_Pnt2d (aX, aY);
    }

    gp_Dir2d Direction2d()
    {
        const double aX = Real(), aY = Real();
        gp_Dir2d aDir (1., 0.);
        aDir.SetCoord (aX, aY);
        return aDir;
    }

    //! Placement of a conic: location, main direction, X direction (the Y direction is read and not used).
    gp_Ax2 Placement()
    {
        const gp_Pnt aLocation = Point();
        const gp_Dir aMain = Direction();
        const gp_Dir anX = Direction();
        // Needed to move past three numbers; without it they would be taken for the radius or
        // focal length that follows. gp_Ax2 derives its own Y direction from the other two, so it
        // is right-handed.
        Direction();
        return gp_Ax2 (aLocation, aMain, anX);
    }

    //! Placement of an elementary surface, left-handed when its Y direction says so.
    gp_Ax3 Placement3()
    {
        const gp_Pnt aLocation = Point();
        const gp_Dir aMain = Direction();
        const gp_Dir anX = Direction();
        const gp_Dir anY = Direction();
        gp_Ax3 aPlacement (aLocation, aMain, anX);
        // The triple product is Y · (Z × X). With Z = (0, 0, 1) and X = (1, 0, 0) the cross
        // product is (0, 1, 0), so a Y of (0, -1, 0) gives -1 and the placement is mirrored.
        // gp_Ax3 starts right-handed, hence the reversal afterwards.
        if (anY.DotCross (aMain, anX) < 0.) {
            aPlacement.YReverse();
        }
        return aPlacement;
    }

    gp_Ax22d Placement2d()
    {
        const gp_Pnt2d aLocation = Point2d();
        const gp_Dir2d anX = Direction2d();
        const gp_Dir2d anY = Direction2d();
        // The Y direction decides just the sense of rotation here: gp_Ax22d makes its Y axis
        // perpendicular to X, on the side where the given one lies.
        return gp_Ax22d (aLocation, anX, anY);
    }

private:
    //! Skips white space before a token; a stream fails when none follows.
    void skipSpace()
    {
        // Mirrors a stream whose end-of-file flag makes the next read fail, even though the read
        // that set it succeeded.
        if (myIsAtEnd) {
            throw ReadFailure();
        }
        while (myPos != myEnd && isSpace (*myPos)) {
            ++myPos;
        }
        if (myPos == myEnd) {
            myIsAtEnd = true;
            throw ReadFailure();
        }
    }

    const char* myPos;
    const char* myEnd;
    // Once set it stays set: Real returns early and the other reads throw before they could change
    // it.
    bool        myIsAtEnd = false;                     //!< a read has reached the end (the stream's end-of-file flag)
};

//! Knots and multiplicities of a B-spline.
void readKnots (RecordStream& theStream, TColStd_Array1OfReal& theKnots, TColStd_Array1OfInteger& theMults)
{
    // Each knot is followed at once by its multiplicity. Both arrays must start at 1 and have the
    // same length, as the callers allocate them.
    for (int i = 1; i <= theKnots.Upper(); ++i) {
        theKnots (i) = theStream.Real();
        theMults (i) = theStream.Integer();
    }
}

// Lets readPoles serve plane and space curves alike: the element type of the pole array picks how
// many coordinates are read.
template <typename Point>
Point readPoint (RecordStream& theStream);

template <>
gp_Pnt readPoint<gp_Pnt> (RecordStream& theStream) { return theStream.Point(); }

template <>
gp_Pnt2d readPoint<gp_Pnt2d> (RecordStream& theStream) { return theStream.Point2d(); }

//! Poles of a curve, each with a weight when rational.
template <typename Poles>
void readPoles (RecordStream& theStream, bool theIsRational, Poles& thePoles, TColStd_Array1OfReal& theWeights)
{
    for (int i = 1; i <= thePoles.Upper(); ++i) {
        thePoles (i) = readPoint<typename Poles::value_type> (theStream);
        // A weight stands right after its pole. Without weights in the record the array is left
        // unfilled, so callers must then choose a constructor that takes none.
        if (theIsRational) {
            theWeights (i) = theStream.Real();
        }
    }
}

//! A Bezier or B-spline curve of the plane or of space, as OCCT reads them.
template <typename Bezier, typename BSpline, typename Poles>
opencascade::handle<Standard_Transient> readPolynomialCurve (RecordStream& theStream, bool theIsBSpline)
{
    const bool isRational = theStream.Flag();
    if (!theIsBSpline) {
        const int aDegree = theStream.Integer();
        // A Bezier record gives no pole count; it follows from the degree, so degree 3 means 4
        // poles.
        Poles aPoles (1, aDegree + 1);
        TColStd_Array1OfReal aWeights (1, aDegree + 1);
        readPoles (theStream, isRational, aPoles, aWeights);
        return isRational ? new Bezier (aPoles, aWeights) : new Bezier (aPoles);
    }
    const bool isPeriodic = theStream.Flag();
    const int aDegree = theStream.Integer();
    const int aNbPoles = theStream.Integer();
    const int aNbKnots = theStream.Integer();
    Poles aPoles (1, aNbPoles);
    TColStd_Array1OfReal aWeights (1, aNbPoles);
    readPoles (theStream, isRational, aPoles, aWeights);
    TColStd_Array1OfReal aKnots (1, aNbKnots);
    TColStd_Array1OfInteger aMults (1, aNbKnots);
    readKnots (theStream, aKnots, aMults);
    // The constructor throws when the counts do not fit together. A non-periodic curve of degree 3
    // with 4 poles needs multiplicities that add up to 4 + 3 + 1 = 8, for example two knots of 4
    // each.
    return isRational ? new BSpline (aPoles, aWeights, aKnots, aMults, aDegree, isPeriodic)
                      : new BSpline (aPoles, aKnots, aMults, aDegree, isPeriodic);
}

Handle(Geom2d_Curve) readCurve2d (RecordStream& theStream);
Handle(Geom_Curve) readCurve (RecordStream& theStream);
Handle(Geom_Surface) readSurface (RecordStream& theStream);

//! A record's curve or surface, or a null one where OCCT's record reader
//! catches what its constructors throw; a failed read (ReadFailure) goes
//! through, as the stream's exception goes through OCCT's reader. A record
//! whose basis is null is not made here: OCCT's reader would build it on the
//! null basis and crash (the check refuses the basis first).
template <typename Result, typename Make>
Result made (const Make& theMake)
{
    try {
        return theMake();
    } catch (const Standard_Failure&) {
        // The stream stays where the failure left it, perhaps in the middle of a record. Nothing
        // reads on from there, because a basis is the last part of the record that holds it.
        return Result();
    }
}

Handle(Geom2d_Curve) readCurve2d (RecordStream& theStream)
{
    // The return type is spelled out because the branches return pointers to different classes,
    // from which no common type could be deduced.
    return made<Handle(Geom2d_Curve)> ([&]() -> Handle(Geom2d_Curve) {
        const int aType = theStream.Integer();
        switch (aType) {
            case THE_LINE: {
                const gp_Pnt2d aLocation = theStream.Point2d();
                const gp_Dir2d aDirection = theStream.Direction2d();
                return new Geom2d_Line (aLocation, aDirection);
            }
            case THE_CIRCLE: {
                const gp_Ax22d aPlacement = theStream.Placement2d();
                const double aRadius = theStream.Real();
                return new Geom2d_Circle (aPlacement, aRadius);
            }
            case THE_ELLIPSE: {
                const gp_Ax22d aPlacement = theStream.Placement2d();
                // A major radius below the minor one makes the constructor throw, so radii "2 5"
                // end as a null curve.
                const double aMajor = theStream.Real(), aMinor = theStream.Real();
                return new Geom2d_Ellipse (aPlacement, aMajor, aMinor);
            }
            case THE_PARABOLA: {
                const gp_Ax22d aPlacement = theStream.Placement2d();
                const double aFocal = theStream.Real();
                return new Geom2d_Parabola (aPlacement, aFocal);
            }
            case THE_HYPERBOLA: {
                const gp_Ax22d aPlacement = theStream.Placement2d();
                const double aMajor = theStream.Real(), aMinor = theStream.Real();
                return new Geom2d_Hyperbola (aPlacement, aMajor, aMinor);
            }
            case THE_BEZIER_CURVE:
            case THE_BSPLINE_CURVE:
                // The shared reader returns a handle to the common base class, hence the cast back
                // to a curve.
                return Handle(Geom2d_Curve)::DownCast (
                    readPolynomialCurve<Geom2d_BezierCurve, Geom2d_BSplineCurve, TColgp_Array1OfPnt2d> (theStream, aType == THE_BSPLINE_CURVE));
            case THE_TRIMMED_CURVE: {
                // The bounds precede the basis, which is a whole record with its own type number:
                // "8 0 1 1 0 0 1 0" is the part from 0 to 1 of a line through the origin along X.
                // Equal bounds make the constructor throw.
                const double aFirst = theStream.Real(), aLast = theStream.Real();
                const Handle(Geom2d_Curve) aBasis = readCurve2d (theStream);
                return aBasis.IsNull() ? Handle(Geom2d_Curve)() : new Geom2d_TrimmedCurve (aBasis, aFirst, aLast);
            }
            case THE_OFFSET_CURVE: {
                const double anOffset = theStream.Real();
                const Handle(Geom2d_Curve) aBasis = readCurve2d (theStream);
                return aBasis.IsNull() ? Handle(Geom2d_Curve)() : new Geom2d_OffsetCurve (aBasis, anOffset);
            }
            default:
                return Handle(Geom2d_Curve)();
        }
    });
}

Handle(Geom_Curve) readCurve (RecordStream& theStream)
{
    // Follows the plane version, but a conic's placement takes 12 reals here against 6 there, so a
    // circle has 13 reals after its type and not 7.
    return made<Handle(Geom_Curve)> ([&]() -> Handle(Geom_Curve) {
        const int aType = theStream.Integer();
        switch (aType) {
            case THE_LINE: {
                const gp_Pnt aLocation = theStream.Point();
                const gp_Dir aDirection = theStream.Direction();
                return new Geom_Line (aLocation, aDirection);
            }
            case THE_CIRCLE: {
                const gp_Ax2 aPlacement = theStream.Placement();
                const double aRadius = theStream.Real();
                return new Geom_Circle (aPlacement, aRadius);
            }
            case THE_ELLIPSE: {
                const gp_Ax2 aPlacement = theStream.Placement();
                const double aMajor = theStream.Real(), aMinor = theStream.Real();
                return new Geom_Ellipse (aPlacement, aMajor, aMinor);
            }
            case THE_PARABOLA: {
                const gp_Ax2 aPlacement = theStream.Placement();
                const double aFocal = theStream.Real();
                return new Geom_Parabola (aPlacement, aFocal);
            }
            case THE_HYPERBOLA: {
                const gp_Ax2 aPlacement = theStream.Placement();
                const double aMajor = theStream.Real(), aMinor = theStream.Real();
                return new Geom_Hyperbola (aPlacement, aMajor, aMinor);
            }
            case THE_BEZIER_CURVE:
            case THE_BSPLINE_CURVE:
                return Handle(Geom_Curve)::DownCast (
                    readPolynomialCurve<Geom_BezierCurve, Geom_BSplineCurve, TColgp_Array1OfPnt> (theStream, aType == THE_BSPLINE_CURVE));
            case THE_TRIMMED_CURVE: {
                const double aFirst = theStream.Real(), aLast = theStream.Real();
                const Handle(Geom_Curve) aBasis = readCurve (theStream);
                return aBasis.IsNull() ? Handle(Geom_Curve)() : new Geom_TrimmedCurve (aBasis, aFirst, aLast);
            }
            case THE_OFFSET_CURVE: {
                const double anOffset = theStream.Real();
                // Stands between the offset and the basis; the plane record has no such field,
                // since a plane curve's normal needs no reference direction.
                const gp_Dir aDirection = theStream.Direction();
                const Handle(Geom_Curve) aBasis = readCurve (theStream);
                return aBasis.IsNull() ? Handle(Geom_Curve)() : new Geom_OffsetCurve (aBasis, anOffset, aDirection);
            }
            default:
                return Handle(Geom_Curve)();
        }
    });
}

//! Poles of a Bezier or B-spline surface, row by row, each with a weight when rational.
void readPoles (RecordStream& theStream, bool theIsRational, TColgp_Array2OfPnt& thePoles, TColStd_Array2OfReal& theWeights)
{
    for (int i = 1; i <= thePoles.UpperRow(); ++i) {
        // The column, which is the V index, runs fastest: a grid of 2 by 3 is read as (1,1),
        // (1,2), (1,3), (2,1) and so on.
        for (int j = 1; j <= thePoles.UpperCol(); ++j) {
            thePoles (i, j) = theStream.Point();
            if (theIsRational) {
                theWeights (i, j) = theStream.Real();
            }
        }
    }
}

Handle(Geom_Surface) readBezierSurface (RecordStream& theStream)
{
    const bool isURational = theStream.Flag();
    const bool isVRational = theStream.Flag();
    const int aUDegree = theStream.Integer();
    const int aVDegree = theStream.Integer();
    // The grid's size follows from the degrees: 2 in U and 3 in V give 3 by 4 poles.
    TColgp_Array2OfPnt aPoles (1, aUDegree + 1, 1, aVDegree + 1);
    TColStd_Array2OfReal aWeights (1, aUDegree + 1, 1, aVDegree + 1);
    // One grid of weights serves both directions, so a single set flag means that every pole is
    // followed by a weight.
    const bool isRational = isURational || isVRational;
    readPoles (theStream, isRational, aPoles, aWeights);
    return isRational ? new Geom_BezierSurface (aPoles, aWeights) : new Geom_BezierSurface (aPoles);
}

Handle(Geom_Surface) readBSplineSurface (RecordStream& theStream)
{
    const bool isURational = theStream.Flag();
    const bool isVRational = theStream.Flag();
    const bool isUPeriodic = theStream.Flag();
    const bool isVPeriodic = theStream.Flag();
    const int aUDegree = theStream.Integer();
    const int aVDegree = theStream.Integer();
    const int aNbUPoles = theStream.Integer();
    const int aNbVPoles = theStream.Integer();
    const int aNbUKnots = theStream.Integer();
    const int aNbVKnots = theStream.Integer();
    TColgp_Array2OfPnt aPoles (1, aNbUPoles, 1, aNbVPoles);
    TColStd_Array2OfReal aWeights (1, aNbUPoles, 1, aNbVPoles);
    const bool isRational = isURational || isVRational;
    readPoles (theStream, isRational, aPoles, aWeights);
    TColStd_Array1OfReal aUKnots (1, aNbUKnots);
    TColStd_Array1OfInteger aUMults (1, aNbUKnots);
    // All U knots with their multiplicities come before the first V knot.
    readKnots (theStream, aUKnots, aUMults);
    TColStd_Array1OfReal aVKnots (1, aNbVKnots);
    TColStd_Array1OfInteger aVMults (1, aNbVKnots);
    readKnots (theStream, aVKnots, aVMults);
    if (isRational) {
        // The constructor wants both knot arrays first and then both multiplicity arrays, which is
        // not the order of reading. U and V have the same types, so the compiler would not notice
        // a swap.
        return new Geom_BSplineSurface (aPoles, aWeights, aUKnots, aVKnots, aUMults, aVMults,
                                        aUDegree, aVDegree, isUPeriodic, isVPeriodic);
    }
    return new Geom_BSplineSurface (aPoles, aUKnots, aVKnots, aUMults, aVMults, aUDegree, aVDegree, isUPeriodic, isVPeriodic);
}

Handle(Geom_Surface) readSurface (RecordStream& theStream)
{
    return made<Handle(Geom_Surface)> ([&]() -> Handle(Geom_Surface) {
        switch (theStream.Integer()) {
            case THE_PLANE:
                return new Geom_Plane (theStream.Placement3());
            case THE_CYLINDER: {
                const gp_Ax3 aPlacement = theStream.Placement3();
                const double aRadius = theStream.Real();
                return new Geom_CylindricalSurface (aPlacement, aRadius);
            }
            case THE_CONE: {
                const gp_Ax3 aPlacement = theStream.Placement3();
                const double aRadius = theStream.Real(), anAngle = theStream.Real();
                // The record gives the radius before the angle, but the constructor takes the
                // angle first; both are doubles, so a swap would compile.
                return new Geom_ConicalSurface (aPlacement, anAngle, aRadius);
            }
            case THE_SPHERE: {
                const gp_Ax3 aPlacement = theStream.Placement3();
                const double aRadius = theStream.Real();
                return new Geom_SphericalSurface (aPlacement, aRadius);
            }
            case THE_TORUS: {
                const gp_Ax3 aPlacement = theStream.Placement3();
                const double aMajor = theStream.Real(), aMinor = theStream.Real();
                return new Geom_ToroidalSurface (aPlacement, aMajor, aMinor);
            }
            case THE_LINEAR_EXTRUSION: {
                const gp_Dir aDirection = theStream.Direction();
                // The basis of a swept surface is a space curve in the same stream, read after the
                // direction. If it cannot be built, the surface is null too.
                const Handle(Geom_Curve) aBasis = readCurve (theStream);
                return aBasis.IsNull() ? Handle(Geom_Surface)() : new Geom_SurfaceOfLinearExtrusion (aBasis, aDirection);
            }
            case THE_REVOLUTION: {
                const gp_Pnt aLocation = theStream.Point();
                const gp_Dir aDirection = theStream.Direction();
                const Handle(Geom_Curve) aBasis = readCurve (theStream);
                return aBasis.IsNull() ? Handle(Geom_Surface)()
                                       : new Geom_SurfaceOfRevolution (aBasis, gp_Ax1 (aLocation, aDirection));
            }
            case THE_BEZIER_SURFACE:
                return readBezierSurface (theStream);
            case THE_BSPLINE_SURFACE:
                return readBSplineSurface (theStream);
            case THE_RECTANGULAR_TRIMMED: {
                // Both U bounds come first, then both V bounds, and after them the complete record
                // of the surface to trim.
                const double aU1 = theStream.Real(), aU2 = theStream.Real(), aV1 = theStream.Real(), aV2 = theStream.Real();
                const Handle(Geom_Surface) aBasis = readSurface (theStream);
                return aBasis.IsNull() ? Handle(Geom_Surface)() : new Geom_RectangularTrimmedSurface (aBasis, aU1, aU2, aV1, aV2);
            }
            case THE_OFFSET_SURFACE: {
                const double anOffset = theStream.Real();
                const Handle(Geom_Surface) aBasis = readSurface (theStream);
                // OCCT's reader leaves out the check that the basis is smooth enough.
                return aBasis.IsNull() ? Handle(Geom_Surface)() : new Geom_OffsetSurface (aBasis, anOffset, true);
            }
            default:
                return Handle(Geom_Surface)();
        }
    });
}

}

double ModelData_BRepRecordMaker::Number (const char* theBegin, const char* theEnd)
{
    const char* aPos = theBegin;
    // The sign is taken off here because std::from_chars accepts no '+', and because a sign may
    // stand before "0x", a prefix it does not know either.
    const bool isNegative = aPos != theEnd && *aPos == '-';
    if (aPos != theEnd && (*aPos == '-' || *aPos == '+')) {
        ++aPos;
    }
    // The length test comes first so that aPos[1] is not read past the end when the token is "0".
    const bool isHex = theEnd - aPos > 1 && aPos[0] == '0' && (aPos[1] == 'x' || aPos[1] == 'X');
    if (isHex) {
        aPos += 2;
        if (aPos == theEnd || !(isHexDigit (*aPos) || *aPos == '.')) {
            return 0.;                                 // "0x" alone reads as 0 (no infinity written in hexadecimal)
        }
    }
    double aValue = 0.;
    // Independent of the locale, so the decimal mark is a point. The longest prefix that forms a
    // number is converted and the rest ignored: "1.5abc" gives 1.5.
    const std::from_chars_result aResult = std::from_chars (aPos, theEnd, aValue, isHex ? std::chars_format::hex
                                                                                        : std::chars_format::general);
    // The same error code stands for too large and too small, so the matched text has to tell:
    // "1e400" becomes infinity and "1e-400" becomes 0.
    if (aResult.ec == std::errc::result_out_of_range) {
        aValue = isTooLarge (aPos, aResult.ptr, isHex) ? std::numeric_limits<double>::infinity() : 0.;
    } else if (aResult.ec != std::errc() || (aPos != theEnd && *aPos == '-')) {
        // std::from_chars takes a '-' by itself, so without this test "+-5" would read as -5.
        aValue = 0.;                                   // no number, or a second sign
    }
    // Applied last, so it also reaches infinity and zero: "-1e400" gives minus infinity and "-0" a
    // negative zero.
    return isNegative ? -aValue : aValue;
}

bool ModelData_BRepRecordMaker::CanMake (int theDimension, const char* theBegin, const char* theEnd)
{
    // Text after the record is not looked at, so a true result says nothing about what follows it.
    RecordStream aStream (theBegin, theEnd);
    try {
        switch (theDimension) {
            case 2:  return !readCurve2d (aStream).IsNull();
            case 3:  return !readCurve (aStream).IsNull();
            // Dimensions other than 2 and 3 are all read as a surface.
            default: return !readSurface (aStream).IsNull();
        }
    } catch (const ReadFailure&) {
    } catch (const Standard_Failure&) {
    }
    // Reached after either exception. ReadFailure has no base class, so the handler for
    // Standard_Failure would not catch it.
    return false;
}

}
