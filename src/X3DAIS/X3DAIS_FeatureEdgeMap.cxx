/*
 * Collects the border and crease edges of a face set in parallel and then hands them out one at a
 * time. AddAllEdges checks the indices, numbers the distinct positions, groups the offered edges
 * by their lower number and judges each group; a last sort makes the result independent of thread
 * scheduling, and Next walks it. Corners answers for the steps which face and edge belong to a
 * corner. The face set is held by reference, so it must outlive the object and stay unchanged
 * while AddAllEdges runs.
 */
#include "X3DAIS_FeatureEdgeMap.hxx"

#include <Standard_OutOfRange.hxx>
#include <gp_Dir.hxx>
#include <gp_Vec.hxx>

#include <tbb/blocked_range.h>
#include <tbb/enumerable_thread_specific.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_reduce.h>
#include <tbb/parallel_sort.h>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <memory>

namespace movri {
namespace internal {

namespace {

// Marks an end that is not found, and First and Second while there is no current edge. It is the
// largest 32-bit value, 4294967295, so it cannot be mistaken for a corner number within a face.
const std::uint32_t THE_UNSET = static_cast<std::uint32_t> (-1);
//! Items (coordinates, corners, buckets) handed to one task.
constexpr std::size_t THE_GRAIN = 1 << 14;

// Copies the bytes with memcpy because reading a double through an integer pointer would break the
// aliasing rules.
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

// The seed is mixed at every step, so the order of the values matters: x then y gives another hash
// than y then x.
void HashCombine (std::uint64_t& theSeed, double theValue)
{
    theSeed = HashMix (theSeed + 0x9e3779b9ULL + Bits (theValue));
}

// Negative zero compares equal to zero and so comes out as plain zero; a not-a-number value fails
// the comparison and passes through unchanged.
double NoNegativeZero (double theValue)
{
    return theValue == 0.0 ? 0.0 : theValue;
}

// Compares exactly, by the first coordinate that differs. For equal points it is false both ways,
// and also when that first differing coordinate is not a number.
bool Less (const gp_XYZ& theA, const gp_XYZ& theB)
{
    if (theA.X() != theB.X()) { return theA.X() < theB.X(); }
    if (theA.Y() != theB.Y()) { return theA.Y() < theB.Y(); }
    return theA.Z() < theB.Z();
}

// There is no tolerance: two corners that differ in the last bit are different positions, and the
// faces on either side of them then share no edge.
bool Same (const gp_XYZ& theA, const gp_XYZ& theB)
{
    return theA.X() == theB.X() && theA.Y() == theB.Y() && theA.Z() == theB.Z();
}

// Must come before hashing, since 0.0 and -0.0 compare equal but have different bits and would
// start their search at different slots.
gp_XYZ Normalised (const gp_XYZ& theP)
{
    return gp_XYZ (NoNegativeZero (theP.X()), NoNegativeZero (theP.Y()), NoNegativeZero (theP.Z()));
}

//! A power of two at least twice theCount (16 at least): an open-addressing table at most half full.
std::size_t TableSize (std::size_t theCount)
{
    // For 8 items the size stays 16, for 9 it becomes 32. The power of two lets callers wrap a
    // slot with a mask, and the free half guarantees that their unbounded probe loops end.
    std::size_t aSize = 16;
    while (aSize < 2 * theCount) {
        aSize *= 2;
    }
    return aSize;
}

// Calls theBody once for each index, in no fixed order and possibly at the same time, so a body
// may write only to its own elements or to atomics. It returns when all calls are done, which
// makes even relaxed writes visible to the next step.
template <typename Body>
void ParallelOver (std::size_t theCount, const Body& theBody)
{
    tbb::parallel_for (tbb::blocked_range<std::size_t> (0, theCount, THE_GRAIN),
                       [&theBody] (const tbb::blocked_range<std::size_t>& theRange) {
                           for (std::size_t i = theRange.begin(); i != theRange.end(); ++i) {
                               theBody (i);
                           }
                       });
}

//! The faces of a set as corners: which face a corner belongs to and which
//! edge it offers (to the next corner of its face).
class Corners
{
public:
    explicit Corners (const X3DGeometry3D_IndexedFaceSet& theSet)
        : mySet (theSet), myIndices (theSet.CoordinateIndices()), myIsTriangles (theSet.IsTriangleSet())
    {
        // Three corners a face make the table needless: corner 7 belongs to face 7 / 3 = 2.
        if (myIsTriangles) {
            return;
        }
        // Sized before the loop, so the tasks fill separate ranges of a vector that no longer
        // moves.
        myFaceOfCorner.resize (myIndices.size());
        ParallelOver (static_cast<std::size_t> (theSet.NumberOfFaces()), [this] (std::size_t theFace) {
            const int aFace = static_cast<int> (theFace);
            std::fill (myFaceOfCorner.begin() + mySet.FaceStart (aFace), myFaceOfCorner.begin() + mySet.FaceStart (aFace + 1), aFace);
        });
    }

    std::size_t Size() const { return myIndices.size(); }
    // A stored value beyond the int range turns negative here, which is why AddAllEdges tests for
    // negative indices as well as large ones.
    int Index (std::size_t theCorner) const { return static_cast<int> (myIndices[theCorner]); }

    int FaceOf (std::size_t theCorner) const
    {
        return myIsTriangles ? static_cast<int> (theCorner / 3) : myFaceOfCorner[theCorner];
    }

    //! The corner that ends the edge theCorner offers; false when it offers none.
    bool EndOf (std::size_t theCorner, std::size_t& theEnd) const
    {
        if (myIsTriangles) {
            // Corners 3, 4 and 5 offer the edges 3-4, 4-5 and 5-3.
            theEnd = theCorner % 3 == 2 ? theCorner - 2 : theCorner + 1;
            return true;
        }
        const int aFace = myFaceOfCorner[theCorner];
        const std::size_t aStart = static_cast<std::size_t> (mySet.FaceStart (aFace));
        const std::size_t aCount = static_cast<std::size_t> (mySet.FaceStart (aFace + 1)) - aStart;
        if (aCount < 2 || (aCount == 2 && theCorner != aStart)) {
            return false;  // a lone corner offers nothing, a two-corner face one edge
        }
        // The last corner closes the face: with a start of 10 and four corners, corner 13 ends at
        // 10 and corner 11 at 12.
        theEnd = theCorner + 1 == aStart + aCount ? aStart : theCorner + 1;
        return true;
    }

private:
    const X3DGeometry3D_IndexedFaceSet& mySet;
    const std::vector<std::uint32_t>&   myIndices;
    bool                                myIsTriangles;
    std::vector<int>                    myFaceOfCorner;  //!< empty for a triangle set
};

//! Position numbers: each coordinate index gets the smallest index of a
//! bit-identical position (negative zero taken as zero). Filled side by side
//! through an open-addressing table whose slots keep the smallest index seen.
std::vector<std::uint32_t> NumberPositions (const std::vector<ModelData_Point>& thePoints)
{
    const std::size_t aCount = thePoints.size();
    const std::size_t aSize = TableSize (aCount), aMask = aSize - 1;
    // The atomics hold no usable value until the next line stores -1, the mark of an empty slot.
    // Indices are kept signed for that mark, so the number of points must fit in 31 bits.
    std::unique_ptr<std::atomic<std::int32_t>[]> aSlots (new std::atomic<std::int32_t>[aSize]);
    ParallelOver (aSize, [&aSlots] (std::size_t i) { aSlots[i].store (-1, std::memory_order_relaxed); });
    auto aHash = [] (const gp_XYZ& theP) {
        std::uint64_t aSeed = 0;
        HashCombine (aSeed, theP.X());
        HashCombine (aSeed, theP.Y());
        HashCombine (aSeed, theP.Z());
        return static_cast<std::size_t> (aSeed);
    };
    ParallelOver (aCount, [&] (std::size_t i) {
        const gp_XYZ aP = Normalised (thePoints[i].XYZ());
        const std::int32_t anIndex = static_cast<std::int32_t> (i);
        // Linear probing: equal points start at the same slot and pass the same occupied ones, so
        // they meet in one slot whatever the order of the threads.
        for (std::size_t aSlot = aHash (aP) & aMask;; aSlot = (aSlot + 1) & aMask) {
            std::int32_t anOther = aSlots[aSlot].load (std::memory_order_relaxed);
            for (;;) {
                if (anOther < 0) {
                    // A failed exchange puts the slot's present value into anOther. The weak form
                    // may also fail for no reason, leaving -1 there, and then the loop simply
                    // tries again.
                    if (aSlots[aSlot].compare_exchange_weak (anOther, anIndex, std::memory_order_relaxed)) {
                        return;
                    }
                    continue;  // taken meanwhile: look at what took it
                }
                if (!Same (Normalised (thePoints[static_cast<std::size_t> (anOther)].XYZ()), aP)) {
                    break;  // another position: the next slot
                }
                // A slot holds one position for good; it keeps the smallest index.
                if (anIndex > anOther || aSlots[aSlot].compare_exchange_weak (anOther, anIndex, std::memory_order_relaxed)) {
                    // With equal points 5 and 2, a stored 5 is replaced by 2, while a stored 2
                    // makes 5 leave at once. A failed exchange goes round again with the newer
                    // value.
                    return;
                }
            }
        }
    });
    // A second pass is needed because a slot's index can still fall while the first one runs.
    // Points (0,0,0), (1,0,0) and (-0.0,0,0) get the numbers 0, 1 and 0.
    std::vector<std::uint32_t> aPositions (aCount);
    ParallelOver (aCount, [&] (std::size_t i) {
        const gp_XYZ aP = Normalised (thePoints[i].XYZ());
        for (std::size_t aSlot = aHash (aP) & aMask;; aSlot = (aSlot + 1) & aMask) {
            // A point equal to none (not a number) is found as its own slot.
            const std::int32_t anOther = aSlots[aSlot].load (std::memory_order_relaxed);
            if (anOther < 0 || static_cast<std::size_t> (anOther) == i) {
                aPositions[i] = static_cast<std::uint32_t> (i);
                return;
            }
            if (Same (Normalised (thePoints[static_cast<std::size_t> (anOther)].XYZ()), aP)) {
                aPositions[i] = static_cast<std::uint32_t> (anOther);
                return;
            }
        }
    });
    return aPositions;
}

}

// Hashes the coordinates as they are, so a key must come from MakeKey; one built by hand with a
// negative zero or swapped ends could equal another key and still hash differently.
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

// Ends (2,0,0) and (1,5,0) give A = (1,5,0) whichever is passed first.
X3DAIS_FeatureEdgeMap::Key X3DAIS_FeatureEdgeMap::MakeKey (const gp_XYZ& theA, const gp_XYZ& theB)
{
    const gp_XYZ anA = Normalised (theA), aB = Normalised (theB);
    return Less (aB, anA) ? Key { aB, anA } : Key { anA, aB };
}

// Does no work on the faces: until AddAllEdges has run the list is empty and Next returns false.
X3DAIS_FeatureEdgeMap::X3DAIS_FeatureEdgeMap (const X3DGeometry3D_IndexedFaceSet& theFaceSet,
                                              bool theToReportIndices, double theAngleTolerance)
    : myFaceSet (theFaceSet), myToReportIndices (theToReportIndices), myTolerance (theAngleTolerance),
      myCursor (0), myFirst (THE_UNSET), mySecond (THE_UNSET), myFace (-1)
{}

void X3DAIS_FeatureEdgeMap::AddAllEdges()
{
    // Clearing first lets the method be called again, and leaves an empty list if the index check
    // below throws.
    myFeatures.clear();
    myCursor = 0;
    const X3DRendering_Coordinate* aCoord = myFaceSet.Coord().get();
    // A static empty list gives the reference something lasting to bind to when there is no
    // coordinate node; any offered edge then fails the range check.
    static const std::vector<ModelData_Point> THE_NO_POINTS;
    const std::vector<ModelData_Point>& aPoints = aCoord == nullptr ? THE_NO_POINTS : aCoord->Points();
    const Corners aCorners (myFaceSet);
    const std::size_t aNbCorners = aCorners.Size();

    // Every corner of an offered edge names a coordinate: else the first bad one throws.
    const std::size_t aBad = tbb::parallel_reduce (
        tbb::blocked_range<std::size_t> (0, aNbCorners, THE_GRAIN), aNbCorners,
        [&] (const tbb::blocked_range<std::size_t>& theRange, std::size_t theFound) {
            // The start value aNbCorners stands for nothing found. A range stops once it reaches a
            // bad corner already known, and joining by the minimum yields the lowest one however
            // the ranges were split.
            for (std::size_t c = theRange.begin(); c != theRange.end() && c < theFound; ++c) {
                std::size_t anEnd = 0;
                if (!aCorners.EndOf (c, anEnd)) {
                    continue;
                }
                // The end is tested too, so the corner returned may be good itself while the next
                // one is bad.
                for (const std::size_t anEndCorner : { c, anEnd }) {
                    const int anIndex = aCorners.Index (anEndCorner);
                    if (anIndex < 0 || static_cast<std::size_t> (anIndex) >= aPoints.size()) {
                        return std::min (theFound, c);
                    }
                }
            }
            return theFound;
        },
        [] (std::size_t theA, std::size_t theB) { return std::min (theA, theB); });
    if (aBad != aNbCorners) {
        if (aCoord != nullptr) {
            std::size_t anEnd = aBad;
            aCorners.EndOf (aBad, anEnd);
            // If XYZ throws for either end, the caller gets that exception; otherwise, or without
            // a coordinate node, the one below is thrown.
            aCoord->XYZ (aCorners.Index (aBad));
            aCoord->XYZ (aCorners.Index (anEnd));
        }
        throw Standard_OutOfRange ("X3DRendering_Coordinate: index out of range");
    }

    const std::vector<std::uint32_t> aPositions = NumberPositions (aPoints);
    // Valid for faces that offer an edge, as their corners have passed the range check. The index
    // of a lone corner was not checked and must not be looked up here.
    auto aPositionOf = [&] (std::size_t theCorner) { return aPositions[static_cast<std::size_t> (aCorners.Index (theCorner))]; };

    // The offered edges, bucketed by their smaller position number: a count, the bucket starts, then the corners.
    const std::size_t aNbPositions = aPositions.size();
    // One entry more than there are positions, so bucket i runs from aStarts[i] up to aStarts[i +
    // 1]. Counts of 2, 0 and 3 give the starts 0, 2, 2 and 5.
    std::vector<std::uint32_t> aStarts (aNbPositions + 1, 0);
    std::vector<std::uint32_t> anEntries;
    {
        std::unique_ptr<std::atomic<std::uint32_t>[]> aCounts (new std::atomic<std::uint32_t>[aNbPositions]);
        ParallelOver (aNbPositions, [&aCounts] (std::size_t i) { aCounts[i].store (0, std::memory_order_relaxed); });
        // Both the counting and the filling go through this loop, so they see exactly the same
        // edges and each bucket is filled completely.
        auto aForEachOffer = [&] (const auto& theBody) {
            ParallelOver (aNbCorners, [&] (std::size_t c) {
                std::size_t anEnd = 0;
                if (aCorners.EndOf (c, anEnd)) {
                    theBody (c, std::min (aPositionOf (c), aPositionOf (anEnd)));
                }
            });
        };
        aForEachOffer ([&aCounts] (std::size_t, std::uint32_t theLow) { aCounts[theLow].fetch_add (1, std::memory_order_relaxed); });
        // Runs in one thread because each start is built on the one before.
        for (std::size_t i = 0; i < aNbPositions; ++i) {
            aStarts[i + 1] = aStarts[i] + aCounts[i].load (std::memory_order_relaxed);
        }
        anEntries.resize (aStarts.back());
        aForEachOffer ([&] (std::size_t c, std::uint32_t theLow) {
            // fetch_sub returns the count before the decrease, so a bucket that starts at 2 with 3
            // edges hands out slots 4, 3 and 2, each once. Which corner gets which slot depends on
            // the threads.
            const std::uint32_t aSlot = aStarts[theLow] + aCounts[theLow].fetch_sub (1, std::memory_order_relaxed) - 1;
            anEntries[aSlot] = static_cast<std::uint32_t> (c);
        });
    }

    // Each bucket on its own: its edges by their other end, each edge's faces in the order they offered it.
    tbb::enumerable_thread_specific<std::vector<Feature>> aFound;
    tbb::parallel_for (tbb::blocked_range<std::size_t> (0, aNbPositions, THE_GRAIN), [&] (const tbb::blocked_range<std::size_t>& theRange) {
        // One list for each thread, extended by every range the thread takes, so no lock is
        // needed. The work vectors below keep their memory from bucket to bucket.
        std::vector<Feature>& aMine = aFound.local();
        std::vector<std::pair<std::uint32_t, std::uint32_t>> anEdges;  // (other end, corner)
        std::vector<int> aFaces;
        std::vector<gp_Vec> aNormals;
        for (std::size_t aLow = theRange.begin(); aLow != theRange.end(); ++aLow) {
            anEdges.clear();
            for (std::uint32_t k = aStarts[aLow]; k != aStarts[aLow + 1]; ++k) {
                const std::size_t c = anEntries[k];
                std::size_t anEnd = 0;
                aCorners.EndOf (c, anEnd);
                anEdges.emplace_back (std::max (aPositionOf (c), aPositionOf (anEnd)), static_cast<std::uint32_t> (c));
            }
            // Brings equal edges together and puts their lowest corner first, which removes the
            // chance order of the bucket. That corner later serves as Order, and its face comes
            // first in aFaces.
            std::sort (anEdges.begin(), anEdges.end());
            // aLast already stands behind the group when an edge is judged, so the continue
            // statements below still move on to the next group.
            for (std::size_t aFirst = 0, aLast = 0; aFirst < anEdges.size(); aFirst = aLast) {
                aFaces.clear();
                for (aLast = aFirst; aLast < anEdges.size() && anEdges[aLast].first == anEdges[aFirst].first; ++aLast) {
                    const int aFace = aCorners.FaceOf (anEdges[aLast].second);
                    // A face that runs along the same edge twice counts once, so the edge can
                    // still be a border.
                    if (std::find (aFaces.begin(), aFaces.end(), aFace) == aFaces.end()) {
                        aFaces.push_back (aFace);
                    }
                }
                // An edge with a single face is a border and skips the angle test.
                if (aFaces.size() > 1) {
                    // A crease: the largest angle between the faces' normals.
                    aNormals.clear();
                    for (const int aFace : aFaces) {
                        const NCollection_Vec3<float> aN = myFaceSet.FaceNormal (aFace);
                        aNormals.emplace_back (aN.x(), aN.y(), aN.z());
                    }
                    double aLargest = 0.0;
                    for (std::size_t i = 0; i < aNormals.size(); ++i) {
                        // gp_Dir cannot be built from a zero vector, so faces without a usable
                        // normal are passed over. With fewer than two normals left the angle stays
                        // 0, and a non-negative tolerance drops the edge.
                        if (aNormals[i].SquareMagnitude() <= DBL_MIN) { continue; }
                        for (std::size_t j = i + 1; j < aNormals.size(); ++j) {
                            if (aNormals[j].SquareMagnitude() <= DBL_MIN) { continue; }
                            aLargest = std::max (aLargest, gp_Dir (aNormals[i]).Angle (gp_Dir (aNormals[j])));
                        }
                    }
                    // With the tolerance 0.25 the angle must lie between 0.25 and about 2.89:
                    // faces at right angles (1.57) keep their edge, flat ones (0) and folded ones
                    // (3.14) lose it.
                    if (!(aLargest > myTolerance && aLargest < M_PI - myTolerance)) {
                        continue;
                    }
                }
                // The first end is the smaller position (x, then y, then z); both
                // are found among the corners of the first face. An end that is
                // not found (which a degenerate edge may cause) leaves the edge out.
                std::uint32_t anA = static_cast<std::uint32_t> (aLow), aB = anEdges[aFirst].first;
                if (Less (aPoints[aB].XYZ(), aPoints[anA].XYZ())) {
                    std::swap (anA, aB);
                }
                const int aFace = aFaces.front();
                const int aStart = myFaceSet.FaceStart (aFace), aCount = myFaceSet.FaceStart (aFace + 1) - aStart;
                std::uint32_t aFirstEnd = THE_UNSET, aSecondEnd = THE_UNSET;
                for (int k = 0; k < aCount && (aFirstEnd == THE_UNSET || aSecondEnd == THE_UNSET); ++k) {
                    const std::uint32_t aP = aPositionOf (static_cast<std::size_t> (aStart + k));
                    // The else matters when both ends have the same position: the first matching
                    // corner becomes the first end and a later one the second.
                    if (aFirstEnd == THE_UNSET && aP == anA) {
                        aFirstEnd = static_cast<std::uint32_t> (k);
                    } else if (aSecondEnd == THE_UNSET && aP == aB) {
                        aSecondEnd = static_cast<std::uint32_t> (k);
                    }
                }
                if (aFirstEnd == THE_UNSET || aSecondEnd == THE_UNSET) {
                    continue;
                }
                // Replaces the place within the face by that corner's own coordinate index, which
                // may be larger than its position number when points are repeated.
                if (myToReportIndices) {
                    aFirstEnd = static_cast<std::uint32_t> (aCorners.Index (static_cast<std::size_t> (aStart) + aFirstEnd));
                    aSecondEnd = static_cast<std::uint32_t> (aCorners.Index (static_cast<std::size_t> (aStart) + aSecondEnd));
                }
                aMine.push_back (Feature { anEdges[aFirst].second, aFirstEnd, aSecondEnd, aFace });
            }
        }
    });
    for (const std::vector<Feature>& aPart : aFound) {
        myFeatures.insert (myFeatures.end(), aPart.begin(), aPart.end());
    }
    // Each corner offers at most one edge, so no two features share an Order and an unstable sort
    // still gives one fixed result.
    tbb::parallel_sort (myFeatures.begin(), myFeatures.end(),
                        [] (const Feature& theA, const Feature& theB) { return theA.Order < theB.Order; });
}

// At the end the cursor stays put, so further calls keep returning false. First and Second are
// then unset, while Face keeps the value of the last edge.
bool X3DAIS_FeatureEdgeMap::Next()
{
    if (myCursor >= myFeatures.size()) {
        myFirst = THE_UNSET;
        mySecond = THE_UNSET;
        return false;
    }
    const Feature& aFeature = myFeatures[myCursor++];
    myFirst = aFeature.First;
    mySecond = aFeature.Second;
    myFace = aFeature.Face;
    return true;
}

}
}
