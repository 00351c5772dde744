/*
 * Tests the handles around OCCT shapes: comparison and hashing, iteration over subshapes, checked
 * casts, and the sorting of shapes into bodies. Two notions of equality run through it: the
 * equality operator respects orientation, IsSame ignores it, and each has a hash of its own to go
 * with it. Null shapes are accepted by comparison, hashing, iteration and body creation, whereas a
 * cast to a concrete type throws on them.
 */
#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_BodyList.hxx>
#include <movri/core/ModelData_Edge.hxx>
#include <movri/core/ModelData_Face.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>
#include <movri/core/ModelData_ShapeList.hxx>
#include <movri/core/ModelData_Vertex.hxx>

#include <BRep_Builder.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <unordered_map>

using namespace movri;

namespace {

// Each call builds a new shape, so two results have equal geometry but are never the same shape.
// The comparison cases below depend on that.
TopoDS_Shape MakeBox() { return BRepPrimAPI_MakeBox (1., 2., 3.).Shape(); }

}

TEST (ModelData_ShapeTest, NullHandles)
{
    ModelData_Shape aNull;
    EXPECT_TRUE (aNull.IsNull());
    EXPECT_TRUE (aNull.ToOCC().IsNull());
    EXPECT_EQ (aNull.Type(), ModelData_ST_Undefined);
    EXPECT_TRUE (ModelData_Shape (TopoDS_Shape()).IsNull());
    EXPECT_EQ (aNull, ModelData_Shape());
    // Null handles compare equal, so they must hash alike as well to be usable as keys.
    EXPECT_EQ (ModelData_OrientedShapeHash() (aNull), ModelData_OrientedShapeHash() (ModelData_Shape()));
    EXPECT_THROW (ModelData_Face::Cast (aNull), Base_Exception);
}

TEST (ModelData_ShapeTest, EqualityIsOrientationAwareAndHashAgrees)
{
    const TopoDS_Shape aBox = MakeBox();
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (5., 0., 0.));

    // The column "equal" is the verdict of the equality operator and "same" that of IsSame. The
    // reversed box separates the two; a moved box fails both, because the location is part of the
    // identity.
    struct Case { const char* name; ModelData_Shape other; bool equal; bool same; };
    const ModelData_Shape aShape (aBox);
    const Case aCases[] = {
        { "another handle of the same shape", ModelData_Shape (aBox),                          true,  true },
        { "reversed",                         ModelData_Shape (aBox.Reversed()),               false, true },
        { "moved",                            ModelData_Shape (aBox.Moved (TopLoc_Location (aMove))), false, false },
        { "another box",                      ModelData_Shape (MakeBox()),                     false, false },
        { "null",                             ModelData_Shape(),                               false, false },
    };
    const ModelData_OrientedShapeHash aHash;
    const ModelData_UnorientedShapeHash anUnorientedHash;
    for (const Case& aCase : aCases) {
        EXPECT_EQ (aShape == aCase.other, aCase.equal) << aCase.name;
        EXPECT_EQ (ModelData_OrientedShapeEqual() (aShape, aCase.other), aCase.equal) << aCase.name;
        EXPECT_EQ (aShape.IsSame (aCase.other), aCase.same) << aCase.name;
        // The hashes are checked in one direction only: equal shapes must hash alike, while
        // unequal ones may collide.
        if (aCase.equal) {
            EXPECT_EQ (aHash (aShape), aHash (aCase.other)) << aCase.name;
        }
        if (aCase.same) {
            EXPECT_EQ (anUnorientedHash (aShape), anUnorientedHash (aCase.other)) << aCase.name;
        }
    }

    std::unordered_map<ModelData_Shape, int, ModelData_OrientedShapeHash, ModelData_OrientedShapeEqual> aMap;
    aMap[aShape] = 1;
    // A second handle to the same shape finds the existing entry and overwrites 1 with 2. The
    // reversed shape gets an entry of its own, so the map ends with 2.
    aMap[ModelData_Shape (aBox)] = 2;
    aMap[aShape.Reversed()] = 3;
    EXPECT_EQ (aMap.size(), 2u);
    EXPECT_EQ (aMap[aShape], 2);
    EXPECT_EQ (aMap[ModelData_Shape (aBox.Reversed())], 3);
}

TEST (ModelData_ShapeTest, IteratorAndCasts)
{
    const ModelData_Shape aBox (MakeBox());
    int aFaces = 0;
    for (ModelData_Shape::Iterator anIt (aBox, ModelData_ST_Face); anIt.HasNext();) {
        const ModelData_Shape aFace = anIt.Next();
        EXPECT_FALSE (ModelData_Face::Cast (aFace).ToOCC().IsNull());
        // Cast checks the actual shape type and throws on a mismatch, unlike the casts of
        // representations and vertex sets, which return null.
        EXPECT_THROW (ModelData_Edge::Cast (aFace), Base_Exception);
        ++aFaces;
    }
    EXPECT_EQ (aFaces, 6);
    ModelData_Shape::Iterator anIt (aBox, ModelData_ST_Vertex);
    // Cast returns a reference to its argument: keep the shape alive.
    const ModelData_Shape aShape = anIt.Next();
    const ModelData_Vertex& aVertex = ModelData_Vertex::Cast (aShape);
    // The farthest corner of the box lies at the square root of 1 + 4 + 9, about 3.74, from the
    // origin, so the limit holds for whichever vertex comes first.
    EXPECT_LE (aVertex.Point().Distance (ModelData_Point()), 4.);
    // A null shape gives an iterator with nothing in it. Next throws when nothing is left, so
    // HasNext has to be asked first.
    ModelData_Shape::Iterator anEmpty (ModelData_Shape(), ModelData_ST_Face);
    EXPECT_FALSE (anEmpty.HasNext());
    EXPECT_THROW (anEmpty.Next(), Base_Exception);

    const ModelData_Edge anEdge (BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (2., 0., 0.)).Edge());
    // Both are outputs of Curve, which fills in the parameter range of the edge. The starting
    // value 1 for aLast would give x = 1 below, so the check for 2 shows that it was overwritten.
    double aFirst = 0., aLast = 1.;
    const ModelData_Curve aCurve = anEdge.Curve (aFirst, aLast);
    ASSERT_FALSE (aCurve.IsNull());
    EXPECT_NEAR (aCurve.Value (aLast).X(), 2., 1e-12);
}

TEST (ModelData_ShapeTest, BodiesAndBodyLists)
{
    const ModelData_Body aSolid = ModelData_Body::Create (ModelData_Shape (MakeBox()));
    EXPECT_EQ (aSolid.BodyType(), ModelData_BT_Solid);
    // The number is pinned too, so reordering the enumeration makes this test fail.
    EXPECT_EQ (int (aSolid.BodyType()), 4);
    EXPECT_TRUE (ModelData_Body::Create (ModelData_Shape()).IsNull());

    ModelData_Shape::Iterator aFaceIt (aSolid, ModelData_ST_Face);
    // The kind of body follows from the shape it is made from: a face gives a sheet, an edge a
    // wireframe.
    EXPECT_EQ (ModelData_Body::Create (aFaceIt.Next()).BodyType(), ModelData_BT_Sheet);
    const ModelData_Body aWire (BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (1., 0., 0.)).Edge());
    EXPECT_EQ (aWire.BodyType(), ModelData_BT_Wireframe);

    BRep_Builder aBuilder;
    TopoDS_Compound aCompound, aNested;
    aBuilder.MakeCompound (aCompound);
    aBuilder.MakeCompound (aNested);
    // One box sits directly in the outer compound and one in a compound inside it. The body list
    // has to descend into the nested one and return two solids, not a solid and a compound.
    aBuilder.Add (aNested, MakeBox());
    aBuilder.Add (aCompound, MakeBox());
    aBuilder.Add (aCompound, aNested);
    const ModelData_BodyList aList = ModelData_ShapeFactory::CreateBodyList (ModelData_Shape (aCompound));
    ASSERT_EQ (aList.Size(), 2u);
    EXPECT_EQ (aList[0].Type(), ModelData_ST_Solid);
    EXPECT_EQ (aList[1].Type(), ModelData_ST_Solid);
    EXPECT_THROW (aList[2], Base_Exception);
    int aSolids = 0;
    // The list converts back to a single OCCT shape that contains both solids. Next serves as the
    // loop step here, since the solid itself is not needed.
    for (ModelData_Shape::Iterator anIt (ModelData_Shape (aList.ToOCC()), ModelData_ST_Solid); anIt.HasNext(); anIt.Next()) {
        ++aSolids;
    }
    EXPECT_EQ (aSolids, 2);

    ModelData_BodyList aNull;
    EXPECT_EQ (aNull.Size(), 0u);
    EXPECT_TRUE (aNull.ToOCC().IsNull());
    // The first Append gives the null list its object, as Add does for a null representation.
    aNull.Append (aSolid);
    EXPECT_EQ (aNull.Size(), 1u);
    // A null shape still yields a list object, whereas creating a single body from it gives null.
    EXPECT_FALSE (ModelData_ShapeFactory::CreateBodyList (ModelData_Shape()).IsNull());

    ModelData_ShapeList aShapes;
    aShapes.Append (aSolid);
    EXPECT_EQ (aShapes.Size(), 1u);
    EXPECT_EQ (aShapes[0], aSolid);
}
