#include "X3DAIS_FeatureEdgeMap.hxx"

#include <gp_Dir.hxx>
#include <gp_Vec.hxx>

#include <cfloat>
#include <cmath>
#include <cstring>

namespace movri {
namespace internal {

namespace {

const std::uint32_t THE_UNSET = static_cast<std::uint32_t> (-1);

std::uint64_t Bits (double theValue)
{
    std::uint64_t aBits = 0;
    std::memcpy (&aBits, &theValue, sizeof (aBits));
    return aBits;
}

// Boost's 64-bit hash_combine: seed = mix (seed + 0x9e3779b9 + hash (v)).
std::uint64_t HashMix (std::uint64_t theX)
{
    const std::uint64_t aM = 0xe9846af9b1a615dULL;
    theX ^= theX >> 32;
    theX *= aM;
    theX ^= theX >> 32;
    theX *= aM;
    theX ^= theX >> 28;
    return theX;
}

void HashCombine (std::uint64_t& theSeed, double theValue)
{
    theSeed = HashMix (theSeed + 0x9e3779b9ULL + Bits (theValue));
}

double NoNegativeZero (double theValue)
{
    return theValue == 0.0 ? 0.0 : theValue;
}

bool Less (const gp_XYZ& theA, const gp_XYZ& theB)
{
    if (theA.X() != theB.X()) { return theA.X() < theB.X(); }
    if (theA.Y() != theB.Y()) { return theA.Y() < theB.Y(); }
    return theA.Z() < theB.Z();
}

bool Same (const gp_XYZ& theA, const gp_XYZ& theB)
{
    return theA.X() == theB.X() && theA.Y() == theB.Y() && theA.Z() == theB.Z();
}

gp_XYZ Normalised (const gp_XYZ& theP)
{
    return gp_XYZ (NoNegativeZero (theP.X()), NoNegativeZero (theP.Y()), NoNegativeZero (theP.Z()));
}

const gp_XYZ& Position (const X3DGeometry3D_IndexedFaceSet& theSet, int theFace, int theVertex)
{
    return theSet.Coord()->XYZ (theSet.CoordinateIndex (theFace, theVertex));
}

}

std::size_t X3DAIS_FeatureEdgeMap::KeyHash::operator() (const Key& theKey) const noexcept
{
    std::uint64_t aSeed = 0;
    HashCombine (aSeed, theKey.A.X());
    HashCombine (aSeed, theKey.B.X());
    HashCombine (aSeed, theKey.A.Y());
    HashCombine (aSeed, theKey.B.Y());
    HashCombine (aSeed, theKey.A.Z());
    HashCombine (aSeed, theKey.B.Z());
    return static_cast<std::size_t> (aSeed);
}

bool X3DAIS_FeatureEdgeMap::KeyEqual::operator() (const Key& theA, const Key& theB) const noexcept
{
    // Keys are ordered, so equal in either direction means equal end by end.
    return Same (theA.A, theB.A) && Same (theA.B, theB.B);
}

X3DAIS_FeatureEdgeMap::Key X3DAIS_FeatureEdgeMap::MakeKey (const gp_XYZ& theA, const gp_XYZ& theB)
{
    const gp_XYZ anA = Normalised (theA), aB = Normalised (theB);
    return Less (aB, anA) ? Key { aB, anA } : Key { anA, aB };
}

X3DAIS_FeatureEdgeMap::X3DAIS_FeatureEdgeMap (const X3DGeometry3D_IndexedFaceSet& theFaceSet,
                                              bool theToReportIndices, double theAngleTolerance)
    : myFaceSet (theFaceSet), myToReportIndices (theToReportIndices), myTolerance (theAngleTolerance),
      myStarted (false), myFirst (THE_UNSET), mySecond (THE_UNSET), myFace (-1)
{}

void X3DAIS_FeatureEdgeMap::AddUniqueEdge (int theFace, int theA, int theB)
{
    const Key aKey = MakeKey (Position (myFaceSet, theFace, theA), Position (myFaceSet, theFace, theB));
    std::vector<int>& aFaces = myMap[aKey];
    for (int aFace : aFaces) {
        if (aFace == theFace) {
            return;
        }
    }
    aFaces.push_back (theFace);
}

void X3DAIS_FeatureEdgeMap::AddAllEdges()
{
    const int aNbFaces = myFaceSet.NumberOfFaces();
    myMap.reserve (static_cast<std::size_t> (myFaceSet.TotalNumberOfFaceVertices()));
    for (int aFace = 0; aFace < aNbFaces; ++aFace) {
        const int aCount = myFaceSet.NumberOfVertices (aFace);
        if (aCount < 2) {
            continue; // a lone vertex has no edge
        }
        for (int k = 0; k + 1 < aCount; ++k) {
            AddUniqueEdge (aFace, k, k + 1);
        }
        if (aCount > 2) {
            AddUniqueEdge (aFace, aCount - 1, 0);
        }
    }
}

bool X3DAIS_FeatureEdgeMap::IsFeature (const std::vector<int>& theFaces) const
{
    if (theFaces.size() <= 1) {
        return true; // a border edge
    }
    std::vector<gp_Vec> aNormals;
    aNormals.reserve (theFaces.size());
    for (int aFace : theFaces) {
        const NCollection_Vec3<float> aN = myFaceSet.FaceNormal (aFace);
        aNormals.emplace_back (aN.x(), aN.y(), aN.z());
    }
    double aLargest = 0.0;
    for (std::size_t i = 0; i < aNormals.size(); ++i) {
        if (aNormals[i].SquareMagnitude() <= DBL_MIN) { continue; }
        for (std::size_t j = i + 1; j < aNormals.size(); ++j) {
            if (aNormals[j].SquareMagnitude() <= DBL_MIN) { continue; }
            const double anAngle = gp_Dir (aNormals[i]).Angle (gp_Dir (aNormals[j]));
            if (anAngle > aLargest) {
                aLargest = anAngle;
            }
        }
    }
    return aLargest > myTolerance && aLargest < M_PI - myTolerance;
}

bool X3DAIS_FeatureEdgeMap::Next()
{
    myFirst = THE_UNSET;
    mySecond = THE_UNSET;
    if (!myStarted) {
        myCursor = myMap.cbegin();
        myStarted = true;
    }
    for (; myCursor != myMap.cend(); ++myCursor) {
        const Key& aKey = myCursor->first;
        const std::vector<int>& aFaces = myCursor->second;
        if (aFaces.empty() || !IsFeature (aFaces)) {
            continue;
        }
        const int aFace = aFaces.front();
        const int aCount = myFaceSet.NumberOfVertices (aFace);
        std::uint32_t aFirst = THE_UNSET, aSecond = THE_UNSET;
        // The walk stays inside the face: an end that is not found (which a
        // degenerate edge may cause) leaves the edge out.
        for (int k = 0; k < aCount && (aFirst == THE_UNSET || aSecond == THE_UNSET); ++k) {
            const gp_XYZ aP = Normalised (Position (myFaceSet, aFace, k));
            if (aFirst == THE_UNSET && Same (aP, aKey.A)) {
                aFirst = static_cast<std::uint32_t> (k);
            } else if (aSecond == THE_UNSET && Same (aP, aKey.B)) {
                aSecond = static_cast<std::uint32_t> (k);
            }
        }
        if (aFirst == THE_UNSET || aSecond == THE_UNSET) {
            continue;
        }
        myFace = aFace;
        if (myToReportIndices) {
            myFirst = static_cast<std::uint32_t> (myFaceSet.CoordinateIndex (aFace, static_cast<int> (aFirst)));
            mySecond = static_cast<std::uint32_t> (myFaceSet.CoordinateIndex (aFace, static_cast<int> (aSecond)));
        } else {
            myFirst = aFirst;
            mySecond = aSecond;
        }
        ++myCursor;
        return true;
    }
    return false;
}

}
}
