/*
 * Exercises the vertex sets for triangles, polylines and points, and the list that holds them. A
 * set is a handle that starts out null and gets its object with the first successful add; further
 * adds append to it. An add checks its input before it changes anything, so a refused call leaves
 * the set as it was. Optional normals, texture coordinates and colours exist for all vertices or
 * for none. The last test covers the cached X3D node, which has to go whenever geometry,
 * appearance or list content changes.
 */
#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/ModelData_IndexedTriangleSetImpl.hxx>
#include <movri/core/ModelData_PolyLineSet.hxx>
#include <movri/core/ModelData_PolyPointSet.hxx>
#include <movri/core/ModelData_PolyShapeList.hxx>
#include <movri/core/ModelData_PolyShapeListImpl.hxx>

#include <Standard_Transient.hxx>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using namespace movri;

TEST (ModelData_PolySetTest, SetsAreNullUntilTheFirstAdd)
{
    ModelData_IndexedTriangleSet aTriangles;
    ModelData_PolyLineSet aLines;
    ModelData_PolyPointSet aPoints;
    // The array holds addresses, not copies, so the second loop below sees the same sets after
    // they have been filled.
    const ModelData_PolyVertexSet* aSets[] = { &aTriangles, &aLines, &aPoints };
    for (const ModelData_PolyVertexSet* aSet : aSets) {
        EXPECT_TRUE (aSet->IsNull());
        // A null set also counts as empty, unlike a null appearance. Counting and type queries
        // answer zero, but asking for a vertex throws.
        EXPECT_TRUE (aSet->IsEmpty());
        EXPECT_EQ (aSet->NumberOfVertices(), 0u);
        EXPECT_EQ (aSet->TypeId(), 0);
        EXPECT_FALSE (aSet->HasColors());
        EXPECT_THROW (aSet->Coordinate (0), Base_Exception);
    }
    EXPECT_EQ (aTriangles.NumberOfFaces(), 0u);
    EXPECT_EQ (aLines.NumberOfPolyLines(), 0u);
    // Appending a null set leaves the target as it was.
    aLines.AddPolyLines (ModelData_PolyLineSet());
    EXPECT_TRUE (aLines.IsNull());

    // Without indices, each run of three points makes one triangle.
    aTriangles.AddCoordinates ({ ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.), ModelData_Point (0., 1., 0.) });
    aLines.AddPolyLine (ModelData_Point(), ModelData_Point (1., 1., 1.));
    aPoints.AddPoint (ModelData_Point (2., 2., 2.));
    for (const ModelData_PolyVertexSet* aSet : aSets) {
        EXPECT_FALSE (aSet->IsNull());
        EXPECT_FALSE (aSet->IsEmpty());
    }
    EXPECT_EQ (aTriangles.TypeId(), ModelData_IndexedTriangleSet::GetTypeId());
    EXPECT_EQ (aLines.TypeId(), ModelData_PolyLineSet::GetTypeId());
    EXPECT_EQ (aPoints.TypeId(), ModelData_PolyPointSet::GetTypeId());
}

TEST (ModelData_PolySetTest, TriangleSetFacesNormalsAndErrors)
{
    ModelData_IndexedTriangleSet aSet;
    aSet.AddCoordinates ({ ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.), ModelData_Point (0., 1., 0.) });
    // The indices count from the start of the points passed in this call, so they have to be
    // shifted by the 3 vertices already present. The six indices make faces 1 and 2, and corner 1
    // of face 2 has index 3, the point (1, 1, 1).
    aSet.AddTriangles ({ ModelData_Point (0., 0., 1.), ModelData_Point (0., 1., 1.), ModelData_Point (1., 0., 1.),
                         ModelData_Point (1., 1., 1.) },
                       { 0, 1, 2, 1, 3, 2 });
    ASSERT_EQ (aSet.NumberOfFaces(), 3u);
    EXPECT_EQ (aSet.NumberOfVertices(), 7u);
    EXPECT_EQ (aSet.Coordinate (2, 1), ModelData_Point (1., 1., 1.));
    // The normal follows from the order of the corners. Face 0 runs counter-clockwise seen from
    // above and points up; face 1 goes to y first and then to x, so it points down.
    EXPECT_EQ (aSet.FaceNormal (0), ModelData_Vector (0., 0., 1.));
    EXPECT_EQ (aSet.FaceNormal (1), ModelData_Vector (0., 0., -1.));
    EXPECT_FALSE (aSet.HasNormals());
    EXPECT_FALSE (aSet.HasUVCoordinates());
    // Vertex normals are not derived from the face: a set without stored ones throws.
    EXPECT_THROW (aSet.VertexNormal (0, 0), Base_Exception);
    EXPECT_THROW (aSet.Coordinate (3, 0), Base_Exception);
    EXPECT_THROW (aSet.Coordinate (0, 3), Base_Exception);
    // One point cannot form a triangle, so the number of points must be a multiple of three.
    EXPECT_THROW (aSet.AddCoordinates ({ ModelData_Point() }), Base_Exception);
    // There is one new point, so index 1 is already out of range. It must not be taken as a vertex
    // of the set from earlier adds.
    EXPECT_THROW (aSet.AddTriangles ({ ModelData_Point() }, { 0, 0, 1 }), Base_Exception);
    // Neither refused add left a partial face behind.
    EXPECT_EQ (aSet.NumberOfFaces(), 3u);

    ModelData_IndexedTriangleSet aDegenerate;
    // Two corners coincide, so the cross product is zero. The normal must be the zero vector and
    // not the result of dividing by a zero length.
    aDegenerate.AddCoordinates ({ ModelData_Point(), ModelData_Point(), ModelData_Point (1., 0., 0.) });
    EXPECT_EQ (aDegenerate.FaceNormal (0), ModelData_Vector());
}

// The readers hand their arrays over: an empty set takes them as they are, a
// set with triangles appends them; bad indices are refused, whichever index
// is the bad one, and leave the set as it was.
TEST (ModelData_PolySetTest, TriangleSetTakesArraysWithoutACopy)
{
    ModelData_IndexedTriangleSetImpl* anImpl = new ModelData_IndexedTriangleSetImpl();
    // The handle takes hold of the new object, so the raw pointer can be used while aSet lives.
    // Data added through anImpl is visible through aSet.
    const ModelData_IndexedTriangleSet aSet (anImpl);
    std::vector<ModelData_Point> aPoints = { ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.), ModelData_Point (0., 1., 0.) };
    std::vector<std::uint32_t> anIndices = { 0, 1, 2 };
    // The addresses are noted before the arrays are handed over. Finding them again inside the set
    // proves that the buffers moved and were not copied.
    const ModelData_Point* aPointData = aPoints.data();
    const std::uint32_t* anIndexData = anIndices.data();
    anImpl->Add (std::move (aPoints), std::move (anIndices));
    EXPECT_EQ (anImpl->Coordinates().data(), aPointData);
    EXPECT_EQ (anImpl->Indices().data(), anIndexData);
    EXPECT_TRUE (aPoints.empty() && anIndices.empty());

    // The set now has 3 vertices, so the indices 2, 1, 0 are stored as 5, 4, 3. Corner 0 of face 1
    // is therefore vertex 5, the last point given here.
    anImpl->Add ({ ModelData_Point (5., 0., 0.), ModelData_Point (6., 0., 0.), ModelData_Point (5., 1., 0.) }, { 2, 1, 0 });
    ASSERT_EQ (aSet.NumberOfFaces(), 2u);
    EXPECT_EQ (aSet.CoordinateIndex (1, 0), 5u);
    EXPECT_EQ (aSet.Coordinate (1, 0), ModelData_Point (5., 1., 0.));

    // The cases are an index that is too high in first place, the same in last place, and a number
    // of indices that is not a multiple of three.
    for (const std::vector<std::uint32_t>& aBad : { std::vector<std::uint32_t> { 3, 0, 1 }, { 0, 1, 3 }, { 0, 1 } }) {
        ModelData_IndexedTriangleSetImpl* anEmpty = new ModelData_IndexedTriangleSetImpl();
        const ModelData_IndexedTriangleSet anEmptySet (anEmpty);
        // Add takes over the vector it is given, and aBad is const, so a temporary copy is passed.
        EXPECT_THROW (anEmpty->Add ({ ModelData_Point(), ModelData_Point (1., 0., 0.), ModelData_Point (0., 1., 0.) },
                                    std::vector<std::uint32_t> (aBad)), Base_Exception);
        EXPECT_EQ (anEmptySet.NumberOfVertices(), 0u);
    }
    try {
        // The bad index sits in the second triangle, after a valid first one. The message must
        // name that index and the count of points in this call, which is 1, not the 6 vertices of
        // the set.
        anImpl->Add ({ ModelData_Point() }, { 0, 0, 0, 0, 7, 0 });
        ADD_FAILURE() << "no exception";
    } catch (const Base_Exception& theError) {
        EXPECT_NE (std::string (theError.What()).find ("index 7 is out of range (1 vertices)"), std::string::npos) << theError.What();
    }
    EXPECT_EQ (aSet.NumberOfFaces(), 2u);
}

TEST (ModelData_PolySetTest, OptionalPerVertexDataIsAllOrNothing)
{
    ModelData_IndexedTriangleSet aSet;
    const std::vector<ModelData_Point> aPoints { ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.), ModelData_Point (0., 1., 0.) };
    // The length is 2 on purpose: the check on VertexNormal below shows that normals are returned
    // as given and not normalised.
    const std::vector<ModelData_Vector> aNormals (3, ModelData_Vector (0., 0., 2.));
    const std::vector<ModelData_Point2d> anUV { ModelData_Point2d (0., 0.), ModelData_Point2d (1., 0.), ModelData_Point2d (0., 1.) };
    const std::vector<ModelData_Color> aColors (3, ModelData_Color (1.f, 0.f, 0.f));
    aSet.AddTriangles (aPoints, { 0, 1, 2 }, aNormals, anUV, aColors);
    EXPECT_TRUE (aSet.HasNormals());
    EXPECT_TRUE (aSet.HasUVCoordinates());
    EXPECT_TRUE (aSet.HasColors());
    EXPECT_EQ (aSet.VertexNormal (0, 2), ModelData_Vector (0., 0., 2.));
    EXPECT_EQ (aSet.UVCoordinate (0, 1), ModelData_Point2d (1., 0.));
    EXPECT_EQ (aSet.VertexColor (0, 0), ModelData_Color (1.f, 0.f, 0.f));
    // One normal for three points is refused. The set keeps its normals, or the HasNormals check
    // after the next add would fail.
    EXPECT_THROW (aSet.AddTriangles (aPoints, { 0, 1, 2 }, { ModelData_Vector() }), Base_Exception);

    // An add without normals or colours drops them rather than leaving holes.
    aSet.AddTriangles (aPoints, { 0, 1, 2 }, aNormals, anUV);
    EXPECT_TRUE (aSet.HasNormals());
    EXPECT_FALSE (aSet.HasColors());
    // Bare coordinates bring no normals and no texture coordinates, so both are dropped for the
    // earlier triangles too.
    aSet.AddCoordinates (aPoints);
    EXPECT_FALSE (aSet.HasNormals());
    EXPECT_FALSE (aSet.HasUVCoordinates());
    // Three adds succeeded with one triangle each; the refused one added nothing.
    EXPECT_EQ (aSet.NumberOfFaces(), 3u);
}

TEST (ModelData_PolySetTest, PolyLinesCountAndAppend)
{
    ModelData_PolyLineSet aSet;
    aSet.AddPolyLine ({ ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.), ModelData_Point (1., 1., 0.) });
    // A polyline of a single point is accepted and counts as one line with one vertex.
    aSet.AddPolyLine (std::vector<ModelData_Point> { ModelData_Point (5., 5., 5.) });
    aSet.AddPolyLine (ModelData_Point (2., 0., 0.), ModelData_Point (3., 0., 0.));
    ASSERT_EQ (aSet.NumberOfPolyLines(), 3u);
    EXPECT_EQ (aSet.NumberOfVertices (0), 3u);
    EXPECT_EQ (aSet.NumberOfVertices (1), 1u);
    EXPECT_EQ (aSet.NumberOfVertices(), 6u);
    EXPECT_EQ (aSet.Coordinate (2, 1), ModelData_Point (3., 0., 0.));
    EXPECT_EQ (aSet.Coordinate (4), ModelData_Point (2., 0., 0.));
    EXPECT_THROW (aSet.NumberOfVertices (3), Base_Exception);
    EXPECT_THROW (aSet.Coordinate (1, 1), Base_Exception);

    ModelData_PolyLineSet aTarget;
    aTarget.AddPolyLines (aSet);
    aTarget.AddPolyLines (aTarget);
    EXPECT_EQ (aTarget.NumberOfPolyLines(), 6u);
    EXPECT_EQ (aTarget.Coordinate (5, 1), ModelData_Point (3., 0., 0.));

    // Casting to the wrong kind gives a null handle and does not throw.
    EXPECT_FALSE (ModelData_PolyLineSet::Cast (aSet).IsNull());
    EXPECT_TRUE (ModelData_IndexedTriangleSet::Cast (aSet).IsNull());
}

TEST (ModelData_PolySetTest, PointsWithColours)
{
    ModelData_PolyPointSet aSet;
    aSet.AddPoint (ModelData_Point (1., 0., 0.), ModelData_Color (0.f, 1.f, 0.f));
    aSet.AddPoints ({ ModelData_Point (2., 0., 0.) }, { ModelData_Color (0.f, 0.f, 1.f) });
    EXPECT_TRUE (aSet.HasColors());
    EXPECT_EQ (aSet.Color (1), ModelData_Color (0.f, 0.f, 1.f));
    // Two colours for one point are refused; the counts have to match.
    EXPECT_THROW (aSet.AddPoints ({ ModelData_Point() }, { ModelData_Color(), ModelData_Color() }), Base_Exception);
    // One point without a colour drops the colours of all points, after which reading any of them
    // throws.
    aSet.AddPoint (ModelData_Point (3., 0., 0.));
    EXPECT_FALSE (aSet.HasColors());
    EXPECT_THROW (aSet.Color (0), Base_Exception);
}

TEST (ModelData_PolySetTest, CachedX3DNodeIsDroppedOnChange)
{
    ModelData_IndexedTriangleSet aSet;
    aSet.AddCoordinates ({ ModelData_Point(), ModelData_Point (1., 0., 0.), ModelData_Point (0., 1., 0.) });
    ModelData_PolyVertexSetImpl* anImpl = aSet.VertexSetImpl();
    // Only the identity of the node matters here, so a plain transient object is enough.
    Handle(Standard_Transient) aNode = new Standard_Transient();
    anImpl->SetX3DNode (aNode);
    EXPECT_EQ (anImpl->X3DNode(), aNode);
    aSet.AddCoordinates ({ ModelData_Point(), ModelData_Point (1., 0., 0.), ModelData_Point (0., 1., 0.) });
    EXPECT_TRUE (anImpl->X3DNode().IsNull());
    // The node is put back first, because the previous change has already cleared it and the check
    // would pass without testing SetAppearance.
    anImpl->SetX3DNode (aNode);
    aSet.SetAppearance (ModelData_Appearance (ModelData_Color (1.f, 0.f, 0.f)));
    EXPECT_TRUE (anImpl->X3DNode().IsNull());

    ModelData_PolyShapeList aList;
    EXPECT_TRUE (aList.IsNull());
    aList.Append (aSet);
    // A null set is skipped, so the list never has to hand out null entries from it.
    aList.Append (ModelData_PolyVertexSet());
    EXPECT_EQ (aList.Size(), 1u);
    aList.ListImpl()->SetX3DNode (aNode);
    // Appending a list to itself doubles it once, from 1 to 2, and counts as a change that drops
    // the cached node.
    aList.Append (aList);
    EXPECT_EQ (aList.Size(), 2u);
    EXPECT_TRUE (aList.ListImpl()->X3DNode().IsNull());
    EXPECT_THROW (aList[2], Base_Exception);
}
