/*
 * Tests the two kinds of representation, exact B-Rep shapes and polygon lists, through their
 * common base handle. Visiting and casting depend on the object behind the handle, and hashing on
 * its identity, not its content. A B-Rep representation splits its shape into bodies and can carry
 * appearances and names for subshapes, while a polygon representation collects vertex sets. Both
 * may start null and come into being with the first Add.
 */
#include <movri/core/Base_ProgressStatus.hxx>
#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_BRepRepresentationImpl.hxx>
#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/ModelData_PolyRepresentation.hxx>
#include <movri/core/ModelData_RepresentationVisitor.hxx>

#include <BRep_Builder.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

#include <unordered_set>

using namespace movri;

namespace {

// Counts the calls for each kind and keeps the last handle received. That handle has the base type
// so that either kind fits, and comparing it by identity shows that the visitor got the original
// object and not a copy.
class RecordingVisitor : public ModelData_RepresentationVisitor
{
public:
    void Visit (const ModelData_PolyRepresentation& theRep) override { ++myPoly; myLast = theRep; }
    void Visit (const ModelData_BRepRepresentation& theRep) override { ++myBRep; myLast = theRep; }

    int myPoly = 0;
    int myBRep = 0;
    ModelData_Representation myLast;
};

}

TEST (ModelData_RepresentationTest, AcceptVisitsTheConcreteKind)
{
    const ModelData_BRepRepresentation aBRep (ModelData_Shape (BRepPrimAPI_MakeBox (1., 1., 1.).Shape()));
    ModelData_PolyRepresentation aPoly (Base_PublicObject::initialized{});
    RecordingVisitor aVisitor;
    // The wrap into a base handle hides the static type, so Accept has to pick the overload from
    // the object itself.
    ModelData_Representation (aBRep).Accept (aVisitor);
    EXPECT_EQ (aVisitor.myBRep, 1);
    EXPECT_TRUE (aVisitor.myLast.IsSame (aBRep));
    ModelData_Representation (aPoly).Accept (aVisitor);
    EXPECT_EQ (aVisitor.myPoly, 1);
    EXPECT_TRUE (aVisitor.myLast.IsSame (aPoly));
    // A null representation calls neither overload, so the total stays at 2.
    ModelData_Representation().Accept (aVisitor);
    EXPECT_EQ (aVisitor.myPoly + aVisitor.myBRep, 2);

    EXPECT_FALSE (ModelData_BRepRepresentation::Cast (aBRep).IsNull());
    EXPECT_TRUE (ModelData_PolyRepresentation::Cast (aBRep).IsNull());
    EXPECT_TRUE (ModelData_BRepRepresentation::Cast (ModelData_Representation()).IsNull());
}

TEST (ModelData_RepresentationTest, IdentityHashing)
{
    const ModelData_BRepRepresentation aBRep (ModelData_Shape (BRepPrimAPI_MakeBox (1., 1., 1.).Shape()));
    const ModelData_Representation aCopy = aBRep;
    const ModelData_BRepRepresentation anOther (ModelData_Shape (BRepPrimAPI_MakeBox (1., 1., 1.).Shape()));
    // aCopy is a second handle to the object of aBRep and falls together with it. anOther has the
    // same geometry but is a different object, which leaves 2 entries.
    std::unordered_set<ModelData_Representation, Base_HandleHash, Base_HandleEqual> aSet { aBRep, aCopy, anOther };
    EXPECT_EQ (aSet.size(), 2u);
    EXPECT_TRUE (aCopy.Compute());
    EXPECT_FALSE (ModelData_Representation().Compute());
    Base_ProgressStatus aStatus;
    // The status is cancelled before the call, so Compute must report false even though the shape
    // is valid.
    aStatus.Cancel();
    EXPECT_FALSE (aBRep.Compute (aStatus));
}

TEST (ModelData_RepresentationTest, BRepContentAppearancesAndNames)
{
    BRep_Builder aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    const TopoDS_Shape aBox1 = BRepPrimAPI_MakeBox (1., 1., 1.).Shape();
    aBuilder.Add (aCompound, aBox1);
    aBuilder.Add (aCompound, BRepPrimAPI_MakeBox (2., 2., 2.).Shape());
    // The compound is split into one body per box. The braces matter: with parentheses around
    // aCompound this line would declare a function, not an object.
    ModelData_BRepRepresentation aRep (ModelData_Shape { aCompound });
    ASSERT_EQ (aRep.Get().Size(), 2u);
    EXPECT_TRUE (aRep.BRepImpl()->HasShape());
    EXPECT_FALSE (aRep.HasSubshapes());

    const ModelData_Body& aBody = aRep.Get()[0];
    ModelData_Shape::Iterator aFaces (aBody, ModelData_ST_Face);
    const ModelData_Shape aFace = aFaces.Next();
    const ModelData_Appearance aRed (ModelData_Color (1.f, 0.f, 0.f));
    // A face is not in the body list itself, yet it can carry an appearance. The first such entry
    // turns HasSubshapes true.
    aRep.SetAppearance (aFace, aRed);
    EXPECT_TRUE (aRep.HasSubshapes());
    EXPECT_EQ (aRep.Appearance (aFace), aRed);
    // Looked up ignoring orientation, by core or OCCT shape.
    EXPECT_EQ (aRep.Appearance (aFace.Reversed()), aRed);
    EXPECT_EQ (aRep.Appearance (aFace.ToOCC()), aRed);
    // The lookup is exact: an appearance on a face says nothing about the body that contains it.
    EXPECT_TRUE (aRep.Appearance (aBody).IsNull());
    EXPECT_TRUE (aRep.Appearance (ModelData_Shape()).IsNull());
    // Setting a null appearance removes the entry and does not store a null one, so HasSubshapes
    // goes back to false.
    aRep.SetAppearance (aFace, ModelData_Appearance());
    EXPECT_FALSE (aRep.HasSubshapes());

    // With a shape as first argument the name belongs to that shape, and the other body stays
    // unnamed. Without one, as further down, it names the representation.
    aRep.SetName (aBody, Base_UTF16String ("Body 1"));
    EXPECT_EQ (aRep.Name (aBody).ToUTF8(), "Body 1");
    EXPECT_TRUE (aRep.Name (aRep.Get()[1]).IsEmpty());
    aRep.SetName (Base_UTF16String ("rep"));
    EXPECT_EQ (aRep.Name().ToUTF8(), "rep");

    ModelData_BRepRepresentation aSingle (ModelData_Shape { aBox1 });
    ASSERT_EQ (aSingle.Get().Size(), 1u);
    // A lone solid is taken as it is and not rebuilt, so shapes held elsewhere still match the
    // body.
    EXPECT_TRUE (aSingle.Get()[0].IsSame (ModelData_Shape (aBox1)));

    ModelData_BRepRepresentation aNull;
    EXPECT_TRUE (aNull.Get().IsNull());
    EXPECT_TRUE (aNull.Appearance (aFace).IsNull());
    aNull.Add (ModelData_Body (aBox1));
    EXPECT_EQ (aNull.Get().Size(), 1u);
}

TEST (ModelData_RepresentationTest, PolyRepresentationList)
{
    ModelData_PolyRepresentation aRep;
    EXPECT_TRUE (aRep.Get().IsNull());
    ModelData_IndexedTriangleSet aSet;
    aSet.AddCoordinates ({ ModelData_Point(), ModelData_Point (1., 0., 0.), ModelData_Point (0., 1., 0.) });
    aRep.Add (aSet);
    // A null set is skipped, so the size checked next is 1.
    aRep.Add (ModelData_PolyVertexSet());
    ASSERT_EQ (aRep.Get().Size(), 1u);
    EXPECT_TRUE (aRep.Get()[0].IsSame (aSet));
    ModelData_PolyShapeList aList;
    aList.Append (aSet);
    // The sets of the list are appended one by one. aSet is already present and is added again,
    // since duplicates are not filtered, which gives 2.
    aRep.Add (aList);
    EXPECT_EQ (aRep.Get().Size(), 2u);
}
