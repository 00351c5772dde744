#include "X3DAIS_FeatureEdgeMap.hxx"

#include <gp_Dir.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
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

//! A power of two at least twice theCount (16 at least): an open-addressing table at most half full.
std::size_t TableSize (std::size_t theCount)
{
    std::size_t aSize = 16;
    while (aSize < 2 * theCount) {
        aSize *= 2;
    }
    return aSize;
}

std::size_t EdgeHash (std::uint32_t theA, std::uint32_t theB)
{
    return static_cast<std::size_t> (HashMix ((static_cast<std::uint64_t> (theA) << 32) | theB));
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
      myCursor (0), myFirst (THE_UNSET), mySecond (THE_UNSET), myFace (-1)
{
    numberPositions();
}

void X3DAIS_FeatureEdgeMap::numberPositions()
{
    const X3DRendering_Coordinate* aCoord = myFaceSet.Coord().get();
    const int aCount = aCoord == nullptr ? 0 : aCoord->Size();
    myPositions.resize (static_cast<std::size_t> (aCount));
    std::vector<std::int32_t> aSlots (TableSize (static_cast<std::size_t> (aCount)), -1);
    const std::size_t aMask = aSlots.size() - 1;
    for (int i = 0; i < aCount; ++i) {
        const gp_XYZ aP = Normalised (aCoord->XYZ (i));
        std::uint64_t aSeed = 0;
        HashCombine (aSeed, aP.X());
        HashCombine (aSeed, aP.Y());
        HashCombine (aSeed, aP.Z());
        for (std::size_t aSlot = static_cast<std::size_t> (aSeed) & aMask;; aSlot = (aSlot + 1) & aMask) {
            const std::int32_t anOther = aSlots[aSlot];
            if (anOther < 0) {
                aSlots[aSlot] = i;
                myPositions[static_cast<std::size_t> (i)] = static_cast<std::uint32_t> (i);
                break;
            }
            if (Same (Normalised (aCoord->XYZ (anOther)), aP)) {
                myPositions[static_cast<std::size_t> (i)] = static_cast<std::uint32_t> (anOther);
                break;
            }
        }
    }
}

std::uint32_t X3DAIS_FeatureEdgeMap::positionOf (int theFace, int theVertex) const
{
    const int anIndex = myFaceSet.CoordinateIndex (theFace, theVertex);
    if (anIndex < 0 || static_cast<std::size_t> (anIndex) >= myPositions.size()) {
        Position (myFaceSet, theFace, theVertex);  // throws as a corner outside the coordinates does
        return THE_UNSET;
    }
    return myPositions[static_cast<std::size_t> (anIndex)];
}

void X3DAIS_FeatureEdgeMap::AddUniqueEdge (int theFace, int theA, int theB)
{
    std::uint32_t anA = positionOf (theFace, theA), aB = positionOf (theFace, theB);
    if (aB < anA) {
        std::swap (anA, aB);
    }
    if (2 * (myEdges.size() + 1) > mySlots.size()) {
        // Grow (or make) the table: at most half full.
        mySlots.assign (TableSize (std::max<std::size_t> (2 * myEdges.size() + 2, 16)), -1);
        for (std::size_t i = 0; i < myEdges.size(); ++i) {
            std::size_t aSlot = EdgeHash (myEdges[i].A, myEdges[i].B) & (mySlots.size() - 1);
            while (mySlots[aSlot] >= 0) {
                aSlot = (aSlot + 1) & (mySlots.size() - 1);
            }
            mySlots[aSlot] = static_cast<std::int32_t> (i);
        }
    }
    const std::size_t aMask = mySlots.size() - 1;
    for (std::size_t aSlot = EdgeHash (anA, aB) & aMask;; aSlot = (aSlot + 1) & aMask) {
        const std::int32_t anIndex = mySlots[aSlot];
        if (anIndex < 0) {
            mySlots[aSlot] = static_cast<std::int32_t> (myEdges.size());
            myEdges.push_back (Edge { anA, aB, { theFace, -1 }, 1, -1 });
            return;
        }
        Edge& anEdge = myEdges[static_cast<std::size_t> (anIndex)];
        if (anEdge.A != anA || anEdge.B != aB) {
            continue;
        }
        // The face joins the edge's list unless the list holds it already.
        for (int i = 0; i < std::min (anEdge.NbFaces, 2); ++i) {
            if (anEdge.Faces[i] == theFace) {
                return;
            }
        }
        if (anEdge.NbFaces < 2) {
            anEdge.Faces[anEdge.NbFaces++] = theFace;
            return;
        }
        if (anEdge.More < 0) {
            anEdge.More = static_cast<int> (myMoreFaces.size());
            myMoreFaces.emplace_back();
        }
        std::vector<int>& aMore = myMoreFaces[static_cast<std::size_t> (anEdge.More)];
        if (std::find (aMore.begin(), aMore.end(), theFace) == aMore.end()) {
            aMore.push_back (theFace);
            ++anEdge.NbFaces;
        }
        return;
    }
}

void X3DAIS_FeatureEdgeMap::AddAllEdges()
{
    const int aNbFaces = myFaceSet.NumberOfFaces();
    // A closed mesh has half as many edges as face corners; the table grows for more.
    const std::size_t anEdges = static_cast<std::size_t> (myFaceSet.TotalNumberOfFaceVertices()) / 2 + 1;
    myEdges.reserve (anEdges);
    mySlots.assign (TableSize (anEdges), -1);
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

const NCollection_Vec3<float>& X3DAIS_FeatureEdgeMap::faceNormal (int theFace)
{
    const std::size_t anIndex = static_cast<std::size_t> (theFace);
    if (anIndex >= myNormals.size()) {
        const std::size_t aSize = std::max (anIndex + 1, static_cast<std::size_t> (myFaceSet.NumberOfFaces()));
        myNormals.resize (aSize);
        myHasNormal.resize (aSize, false);
    }
    if (!myHasNormal[anIndex]) {
        myNormals[anIndex] = myFaceSet.FaceNormal (theFace);
        myHasNormal[anIndex] = true;
    }
    return myNormals[anIndex];
}

bool X3DAIS_FeatureEdgeMap::isFeature (const Edge& theEdge)
{
    if (theEdge.NbFaces <= 1) {
        return true; // a border edge
    }
    std::vector<gp_Vec> aNormals;
    aNormals.reserve (static_cast<std::size_t> (theEdge.NbFaces));
    auto anAdd = [this, &aNormals] (int theFace) {
        const NCollection_Vec3<float>& aN = faceNormal (theFace);
        aNormals.emplace_back (aN.x(), aN.y(), aN.z());
    };
    anAdd (theEdge.Faces[0]);
    anAdd (theEdge.Faces[1]);
    if (theEdge.More >= 0) {
        for (int aFace : myMoreFaces[static_cast<std::size_t> (theEdge.More)]) {
            anAdd (aFace);
        }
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
    for (; myCursor < myEdges.size(); ++myCursor) {
        const Edge& anEdge = myEdges[myCursor];
        if (!isFeature (anEdge)) {
            continue;
        }
        // The first end is the smaller position (x, then y, then z).
        std::uint32_t anA = anEdge.A, aB = anEdge.B;
        if (Less (myFaceSet.Coord()->XYZ (static_cast<int> (aB)), myFaceSet.Coord()->XYZ (static_cast<int> (anA)))) {
            std::swap (anA, aB);
        }
        const int aFace = anEdge.Faces[0];
        const int aCount = myFaceSet.NumberOfVertices (aFace);
        std::uint32_t aFirst = THE_UNSET, aSecond = THE_UNSET;
        // The walk stays inside the face: an end that is not found (which a
        // degenerate edge may cause) leaves the edge out.
        for (int k = 0; k < aCount && (aFirst == THE_UNSET || aSecond == THE_UNSET); ++k) {
            const std::uint32_t aP = positionOf (aFace, k);
            if (aFirst == THE_UNSET && aP == anA) {
                aFirst = static_cast<std::uint32_t> (k);
            } else if (aSecond == THE_UNSET && aP == aB) {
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
