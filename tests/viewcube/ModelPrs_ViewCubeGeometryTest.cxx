// The cube's element meshes and the point-in-triangle test of its picking.

#include "ModelPrs_OCCViewCubeHelper.hxx"

#include "ViewCubeDirections.hxx"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

using namespace movri;
using namespace movri::internal;
namespace Helper = movri::internal::ModelPrs_OCCViewCubeHelper;

namespace {

// Reads one vertex from a flat x, y, z array: index 2 takes the values 6, 7 and 8. The index is
// not checked here, so callers have to stay below a third of the array's size.
gp_XYZ VertexOf (const std::vector<double>& theValues, std::uint64_t theIndex)
{
    return gp_XYZ (theValues[3 * theIndex], theValues[3 * theIndex + 1], theValues[3 * theIndex + 2]);
}

TEST (ViewCubeGeometry, EveryElementIsAWellFormedPatchOnItsSideOfTheCube)
{
    // Indexed by element id, so 2 is Top and 4 is Front. Edges and corners are expected to have an
    // empty label.
    const char* const aLabels[6] = { "Right", "Back", "Top", "Left", "Front", "Bottom" };
    for (int anId = 0; anId < 26; ++anId) {
        SCOPED_TRACE ("element " + std::to_string (anId));
        const Helper::SideParameters aRecord = Helper::SideParams (static_cast<ViewCubeElement> (anId));
        // Ids 0 to 5 are the 6 faces, 6 to 17 the 12 edges and 18 to 25 the 8 corners, 26 in all.
        const bool isFace = anId < 6, isEdge = anId >= 6 && anId < 18;
        const std::size_t aVertices = isFace ? 29 : (isEdge ? 14 : 102);
        const std::size_t aTriangles = isFace ? 28 : (isEdge ? 12 : 126);
        // The sizes are checked fatally first, because the loops below index the arrays by these
        // expected counts.
        ASSERT_EQ (aRecord.Coordinates.size(), 3 * aVertices);
        ASSERT_EQ (aRecord.Normals.size(), 3 * aVertices);
        ASSERT_EQ (aRecord.CoordinateIndices.size(), 3 * aTriangles);
        // With equal index lists, normal v belongs to vertex v. The winding check below depends on
        // this when it looks up normals by coordinate index.
        EXPECT_EQ (aRecord.NormalIndices, aRecord.CoordinateIndices);
        EXPECT_EQ (aRecord.Label, isFace ? std::string (aLabels[anId]) : std::string());
        for (int c = 0; c < 3; ++c) {
            // A face's label stands 0.001 outside the face, which lies at 0.4, half the cube's
            // size. For Top this gives (0, 0, 0.401).
            EXPECT_EQ (aRecord.LabelPosition[c], isFace ? 0.401 * test::THE_CUBE_DIRECTIONS[anId][c] : 0.);
        }

        gp_XYZ aMean (0., 0., 0.);
        for (std::size_t v = 0; v < aVertices; ++v) {
            const gp_XYZ aPoint = VertexOf (aRecord.Coordinates, v);
            aMean += aPoint / static_cast<double> (aVertices);
            EXPECT_NEAR (VertexOf (aRecord.Normals, v).Modulus(), 1., 1e-6);
            // On the cube's rounded surface: within the cube, out of its inner core.
            EXPECT_LE (std::max ({ std::abs (aPoint.X()), std::abs (aPoint.Y()), std::abs (aPoint.Z()) }), 0.4 + 1e-12);
            // The bound leaves room for the rounded corners, whose tip has all three coordinates
            // at 0.337662, well inside the 0.4 of the flat faces.
            EXPECT_GE (std::max ({ std::abs (aPoint.X()), std::abs (aPoint.Y()), std::abs (aPoint.Z()) }), 0.33);
        }
        for (int c = 0; c < 3; ++c) {
            // The mean lies towards the outward direction and nowhere else.
            if (test::THE_CUBE_DIRECTIONS[anId][c] == 0) {
                // Coord counts from 1, hence c + 1.
                EXPECT_NEAR (aMean.Coord (c + 1), 0., 1e-9);
            } else {
                // Multiplying by the direction's sign lets one bound serve both sides: a mean of
                // -0.4 on a side facing -X gives +0.4.
                EXPECT_GT (aMean.Coord (c + 1) * test::THE_CUBE_DIRECTIONS[anId][c], 0.2);
            }
        }

        std::vector<bool> isUsed (aVertices, false);
        for (std::size_t t = 0; t < aRecord.CoordinateIndices.size(); t += 3) {
            const std::uint64_t anA = aRecord.CoordinateIndices[t], aB = aRecord.CoordinateIndices[t + 1],
                                aC = aRecord.CoordinateIndices[t + 2];
            // Fatal, since the indices are used unchecked on the next lines.
            ASSERT_TRUE (anA < aVertices && aB < aVertices && aC < aVertices);
            isUsed[anA] = isUsed[aB] = isUsed[aC] = true;
            // The cross product of AB and AC serves twice: half its length is the triangle's area,
            // and its direction tells from which side the corners run counter-clockwise.
            const gp_XYZ aCross = (VertexOf (aRecord.Coordinates, aB) - VertexOf (aRecord.Coordinates, anA))
                                      .Crossed (VertexOf (aRecord.Coordinates, aC) - VertexOf (aRecord.Coordinates, anA));
            EXPECT_GT (aCross.Modulus() / 2., 1e-4) << "triangle " << t / 3;
            // Counter-clockwise seen from outside: along the normals of all three corners.
            for (std::uint64_t aCorner : { anA, aB, aC }) {
                // A dot product above 0.5 means less than 60 degrees between the flat triangle's
                // normal and the vertex normal. That leaves room for the curved patches but
                // rejects a reversed triangle, whose product is negative.
                EXPECT_GT (aCross.Normalized().Dot (VertexOf (aRecord.Normals, aCorner)), 0.5) << "triangle " << t / 3;
            }
        }
        // A vertex that no triangle refers to would still pass the checks on position and normal,
        // so it is looked for separately.
        EXPECT_EQ (std::count (isUsed.begin(), isUsed.end(), false), 0);
    }
}

TEST (ViewCubeGeometry, TheElementsCloseTheCubeSurfaceWithOneWinding)
{
    // Vertices merged by position (to 1e-6): every edge of the whole surface
    // is walked once in each direction, by two different triangles.
    std::map<std::tuple<long, long, long>, int> aPoints;
    // Gives each distinct position a number, because neighbouring elements have their own copies
    // of the vertices they share. A new position gets the map's size before the insertion, so
    // numbers run 0, 1, 2; emplace leaves a known position alone and returns its earlier number.
    auto aKey = [&aPoints] (const gp_XYZ& thePoint) {
        const auto aRounded = std::make_tuple (std::lround (thePoint.X() * 1e6), std::lround (thePoint.Y() * 1e6),
                                               std::lround (thePoint.Z() * 1e6));
        return aPoints.emplace (aRounded, static_cast<int> (aPoints.size())).first->second;
    };
    std::map<std::pair<int, int>, int> aDirected;
    for (int anId = 0; anId < 26; ++anId) {
        const Helper::SideParameters aRecord = Helper::SideParams (static_cast<ViewCubeElement> (anId));
        for (std::size_t t = 0; t < aRecord.CoordinateIndices.size(); t += 3) {
            int aCorners[3];
            for (int k = 0; k < 3; ++k) {
                aCorners[k] = aKey (VertexOf (aRecord.Coordinates, aRecord.CoordinateIndices[t + k]));
            }
            for (int k = 0; k < 3; ++k) {
                // The remainder closes the triangle: its edges are 0-1, 1-2 and 2-0, each counted
                // in the direction walked.
                ++aDirected[std::make_pair (aCorners[k], aCorners[(k + 1) % 3])];
            }
        }
    }
    int aBad = 0;
    for (const auto& anEdge : aDirected) {
        const auto aReverse = aDirected.find (std::make_pair (anEdge.first.second, anEdge.first.first));
        // An edge is good when it and its reverse are each walked once. A missing reverse means a
        // gap or a neighbour split at another point; a count of two means a doubled or reversed
        // triangle. The end test has to come before the iterator is read.
        aBad += (anEdge.second != 1 || aReverse == aDirected.end() || aReverse->second != 1) ? 1 : 0;
    }
    EXPECT_EQ (aBad, 0) << "of " << aDirected.size() << " directed edges";
    // Euler characteristic of a sphere: V - E + F = 2.
    const long aFaces = 6 * 28 + 12 * 12 + 8 * 126;
    // With 1320 triangles there are 3960 directed edges, so 1980 edges, and the sum requires 662
    // distinct positions.
    EXPECT_EQ (static_cast<long> (aPoints.size()) - static_cast<long> (aDirected.size() / 2) + aFaces, 2);
}

TEST (ViewCubeGeometry, TopFaceLiesFlatAtTheTopAndTheCubeHasItsSize)
{
    EXPECT_EQ (Helper::CubeSize(), 0.8);
    const Helper::SideParameters aTop = Helper::SideParams (ModelPrs_VCE_Zpos);
    for (std::size_t v = 0; v < aTop.Coordinates.size() / 3; ++v) {
        // Exact equality is intended: the whole face, rim included, lies in the plane at half of
        // 0.8, with its normals straight up.
        EXPECT_EQ (aTop.Coordinates[3 * v + 2], 0.4);
        EXPECT_EQ (VertexOf (aTop.Normals, v).Coord (3), 1.);
    }
    // The corner blend meets the diagonal at its centre vertex, once in each of its six pieces.
    const Helper::SideParameters aCorner = Helper::SideParams (ModelPrs_VCE_XposYposZpos);
    int aCentres = 0;
    for (std::size_t v = 0; v < aCorner.Coordinates.size() / 3; ++v) {
        // The pieces do not share vertices, so the same position is stored once per piece: 102
        // vertices are 6 times 17.
        aCentres += VertexOf (aCorner.Coordinates, v).IsEqual (gp_XYZ (0.337662, 0.337662, 0.337662), 1e-12) ? 1 : 0;
    }
    EXPECT_EQ (aCentres, 6);
}

TEST (ViewCubeGeometry, IdsOutsideTheCubeGiveAnEmptyRecordAndAnErrorLine)
{
    // The first id past the last corner, one below zero, and one far outside.
    for (int anId : { 26, -1, 1000 }) {
        // Capturing has to be ended before it can start again, so each pass reads the text back
        // straight after the call.
        testing::internal::CaptureStderr();
        const Helper::SideParameters aRecord = Helper::SideParams (static_cast<ViewCubeElement> (anId));
        EXPECT_EQ (testing::internal::GetCapturedStderr(),
                   "ModelPrs_OCCViewCubeHelper::SideParams (ViewCubeElement theSide): invalid cube side\n");
        EXPECT_TRUE (aRecord.Coordinates.empty() && aRecord.Normals.empty() && aRecord.CoordinateIndices.empty()
                     && aRecord.NormalIndices.empty() && aRecord.Label.empty());
        EXPECT_EQ (aRecord.LabelPosition, (std::array<double, 3> { { 0., 0., 0. } }));
    }
}

TEST (ViewCubeGeometry, PointInTriangleByTheAngleSum)
{
    const gp_XYZ anA (0., 0., 0.), aB (1., 0., 0.), aC (0., 1., 0.);
    const double aNaN = std::nan ("");
    struct Case { gp_XYZ myP; bool myIsInside; const char* myWhat; };
    const Case aCases[] = {
        { gp_XYZ (0.25, 0.25, 0.), true,  "inside" },
        { gp_XYZ (0.5, 0., 0.),    true,  "on the side AB" },
        { gp_XYZ (1., 1., 0.),     false, "outside in the plane" },
        { gp_XYZ (0.25, 0.25, 0.1), false, "off the plane" },
        // On a vertex the angles are not defined; the point counts as inside,
        // so that a picking ray through a mesh vertex (a face's centre in a
        // standard view) hits its element.
        { anA,                     true,  "on the vertex A" },
        { aC,                      true,  "on the vertex C" },
        { gp_XYZ (aNaN, 0.2, 0.),  false, "not a number" },
    };
    for (const Case& aCase : aCases) {
        // Seen from a point inside or on a side, the three corners span angles that add up to 360
        // degrees. From (1, 1, 0) they are 45, 45 and 90, only 180, so that point is outside.
        // Exchanging B and C reverses the winding, which must not change the answer.
        EXPECT_EQ (Helper::IsPointInTriangle (aCase.myP, anA, aB, aC), aCase.myIsInside) << aCase.myWhat;
        EXPECT_EQ (Helper::IsPointInTriangle (aCase.myP, anA, aC, aB), aCase.myIsInside) << aCase.myWhat << ", B and C exchanged";
    }
}

}
