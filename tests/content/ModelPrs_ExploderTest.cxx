/*
 * Checks how an exploder spreads the presentations of a scene: the tests set a factor on a small
 * node tree and compare the local transformations of the displayed objects with worked positions.
 * The expected move is the centre of the node's box minus the centre of the root's box, times
 * Value(), added to the stored placement. A counting view port tells whether a redraw was
 * requested. The fixture attaches root and owner before each test, while no factor has been set
 * yet.
 */
#include "ContentTestBackends.hxx"

#include <movri/ModelPrs_Exploder.hxx>
#include <movri/ModelPrs_ExploderImpl.hxx>
#include <movri/ModelPrs_OCCSceneNodeData.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>

#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Point.hxx>

#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace movri;
using namespace movri::internal;
using namespace contenttest;

namespace {

//! A presented node: OCCT node data over a box object placed at theStored,
//! with the given node box.
struct Presented
{
    ModelPrs_SceneNode                           Node;
    boost::intrusive_ptr<ModelPrs_OCCSceneNodeData> Data;

    // Reads the displayed object's own transformation, where the exploded position shows up.
    // Data->Transformation() is a separate reading that is expected to stay at the stored
    // placement.
    gp_XYZ Placement() const { return Data->Object()->LocalTransformation().TranslationPart(); }
};

Presented MakePresented (const ModelData_Box& theBox, const gp_Vec& theStored = gp_Vec())
{
    Handle(AIS_Shape) anObject = new AIS_Shape (BRepPrimAPI_MakeBox (1., 1., 1.).Shape());
    gp_Trsf aTrsf;
    aTrsf.SetTranslation (theStored);
    anObject->SetLocalTransformation (aTrsf);
    Presented aResult;
    aResult.Node = ModelPrs_SceneNode (Base_PublicObject::initialized{});
    aResult.Data = new ModelPrs_OCCSceneNodeData (anObject);
    aResult.Node.Impl()->SetData (aResult.Data);
    // The node box is set by hand and is independent of the object's own 1 x 1 x 1 shape and of
    // theStored. myRight has its box centre at (1, 0, 0) but sits at (0, 5, 0), so a move purely
    // along X shows that the box decides the direction.
    aResult.Node.Impl()->ChangeBox() = theBox;
    return aResult;
}

ModelData_Box Cube (double theX, double theY, double theZ, double theHalf = 1.)
{
    return ModelData_Box (ModelData_Point (theX - theHalf, theY - theHalf, theZ - theHalf),
                          ModelData_Point (theX + theHalf, theY + theHalf, theZ + theHalf));
}

void ExpectAt (const Presented& theNode, double theX, double theY, double theZ, const char* theWhat)
{
    const gp_XYZ aPlacement = theNode.Placement();
    EXPECT_NEAR (theX, aPlacement.X(), 1e-9) << theWhat;
    EXPECT_NEAR (theY, aPlacement.Y(), 1e-9) << theWhat;
    EXPECT_NEAR (theZ, aPlacement.Z(), 1e-9) << theWhat;
}

//! A root with a centred part, a part 1 to the right of the centre (stored at
//! (0, 5, 0)) and a group holding a part 2 below it; the scene box is centred at 0.
class ModelPrs_ExploderTest : public ::testing::Test
{
protected:
    ModelPrs_ExploderTest()
        : myRoot (Base_PublicObject::initialized{}),
          myGroup (Base_PublicObject::initialized{}),
          myCentred (MakePresented (Cube (0., 0., 0.))),
          myRight (MakePresented (Cube (1., 0., 0.), gp_Vec (0., 5., 0.))),
          myBelow (MakePresented (Cube (0., 0., -2.))),
          myOwner (std::make_shared<test::CountingViewPortBackend>())
    {
        myRoot.AddChildNode (myCentred.Node);
        myRoot.AddChildNode (myRight.Node);
        myRoot.AddChildNode (myGroup);
        myGroup.AddChildNode (myBelow.Node);
        // Both boxes are written by hand once the tree is built. The root's box supplies the
        // centre from which the moves are measured.
        myRoot.Impl()->ChangeBox() = Cube (0., 0., 0., 4.);
        myGroup.Impl()->ChangeBox() = myBelow.Node.Impl()->Box();

        myExploder.Impl()->SetRoot (myRoot);
        myExploder.Impl()->SetOwner (myOwner);
    }

    ModelPrs_SceneNode                        myRoot;
    ModelPrs_SceneNode                        myGroup;
    Presented                                 myCentred;
    Presented                                 myRight;
    Presented                                 myBelow;
    std::shared_ptr<test::CountingViewPortBackend>  myOwner;
    ModelPrs_Exploder                         myExploder;
};

}

TEST_F (ModelPrs_ExploderTest, ValueIsTenTimesTheClampedValue)
{
    ModelPrs_Exploder anExploder;
    EXPECT_EQ (0.0, anExploder.Value());
    // Input is clamped to the range 0 to 1 and then multiplied by 10: 0.5 reads 5, while 2 is
    // first cut to 1 and reads 10. NaN compares false with both bounds, so it needs a case of its
    // own and has to read 0.
    const struct { double Set; double Read; } aCases[] = {
        { 0.5, 5.0 }, { 2.0, 10.0 }, { 1.0, 10.0 }, { -1.0, 0.0 }, { 0.0, 0.0 },
        { std::numeric_limits<double>::quiet_NaN(), 0.0 },
        { std::numeric_limits<double>::infinity(), 10.0 }, { -std::numeric_limits<double>::infinity(), 0.0 },
    };
    for (const auto& aCase : aCases) {
        anExploder.SetValue (aCase.Set);
        EXPECT_EQ (aCase.Read, anExploder.Value()) << "set " << aCase.Set;
    }
    // An exploder without view port or scene only stores the factor.
    EXPECT_EQ (nullptr, anExploder.Impl()->Owner());
    EXPECT_TRUE (anExploder.Impl()->Root().IsNull());
}

TEST_F (ModelPrs_ExploderTest, MovesPresentationsAwayFromTheSceneCentre)
{
    myExploder.SetValue (1.0);
    // With Value() at 10, myRight moves (1 - 0) * 10 = 10 along X and keeps its stored Y of 5.
    // myBelow moves -2 * 10 = -20 along Z, although it hangs one level deeper in the tree.
    ExpectAt (myCentred, 0., 0., 0., "the centred part stays");
    ExpectAt (myRight, 10., 5., 0., "1 unit right of the centre moves 10 units right of its stored place");
    ExpectAt (myBelow, 0., 0., -20., "2 units below moves 20 units down");
    EXPECT_EQ (0.0, myRight.Data->Transformation().TranslationPart().X()) << "the stored placement is not changed";
    // One request covers all the moved nodes, not one per node.
    EXPECT_EQ (1, myOwner->myInvalidations);
    EXPECT_TRUE (myOwner->ForceRedraw());

    // Applying again starts from the stored placement, not the exploded one.
    myExploder.Impl()->ForceUpdate();
    // Starting from the exploded place would have given 20 along X.
    ExpectAt (myRight, 10., 5., 0., "no stacking");
    EXPECT_EQ (2, myOwner->myInvalidations);

    myExploder.SetValue (0.25);
    ExpectAt (myRight, 2.5, 5., 0., "factor 2.5");

    // The value is clamped to 0, yet SetValue still has to visit the nodes to bring them back,
    // unlike ForceUpdate at factor 0 below.
    myExploder.SetValue (-1.0);
    ExpectAt (myRight, 0., 5., 0., "back to the stored placement");
    ExpectAt (myBelow, 0., 0., 0., "back to the stored placement");
    const int aRedraws = myOwner->myInvalidations;
    myExploder.Impl()->ForceUpdate();
    EXPECT_EQ (aRedraws, myOwner->myInvalidations) << "ForceUpdate with factor 0 neither walks nor redraws";
}

TEST_F (ModelPrs_ExploderTest, LeavesNodesWithoutUsableBoxesAlone)
{
    const double anInf = std::numeric_limits<double>::infinity();
    const double aNaN  = std::numeric_limits<double>::quiet_NaN();
    Presented anEmpty = MakePresented (ModelData_Box(), gp_Vec (1., 2., 3.));
    Presented anInfinite = MakePresented (ModelData_Box (ModelData_Point (0., 0., 0.), ModelData_Point (anInf, 1., 1.)));
    Presented aNotANumber = MakePresented (ModelData_Box (ModelData_Point (aNaN, 0., 0.), ModelData_Point (1., 1., 1.)));
    myRoot.AddChildNode (anEmpty.Node);
    myRoot.AddChildNode (anInfinite.Node);
    myRoot.AddChildNode (aNotANumber.Node);

    // A centre computed from an infinite or NaN corner would carry that value into the object's
    // transformation. Such nodes keep their place, and they must not stop the walk for their
    // siblings.
    myExploder.SetValue (1.0);
    ExpectAt (anEmpty, 1., 2., 3., "empty box: not moved");
    ExpectAt (anInfinite, 0., 0., 0., "unbounded box: not moved");
    ExpectAt (aNotANumber, 0., 0., 0., "box with a NaN corner: not moved");
    ExpectAt (myRight, 10., 5., 0., "the others still explode");
}

TEST_F (ModelPrs_ExploderTest, DoesNothingWithoutASceneBox)
{
    myRoot.Impl()->ChangeBox() = ModelData_Box();
    myExploder.SetValue (1.0);
    // The factor is kept although it cannot be applied yet, which lets the later ForceUpdate
    // explode the scene without another SetValue.
    EXPECT_EQ (10.0, myExploder.Value());
    ExpectAt (myRight, 0., 5., 0., "no centre: nothing moves");
    EXPECT_EQ (0, myOwner->myInvalidations);
    for (const Presented* aNode : { &myCentred, &myRight, &myBelow }) {
        const gp_XYZ aPlacement = aNode->Placement();
        EXPECT_TRUE (std::isfinite (aPlacement.X()) && std::isfinite (aPlacement.Y()) && std::isfinite (aPlacement.Z()));
    }

    // Once the box is known the next update explodes.
    myRoot.Impl()->ChangeBox() = Cube (0., 0., 0., 4.);
    myExploder.Impl()->ForceUpdate();
    ExpectAt (myRight, 10., 5., 0., "exploded once the box is known");
}

TEST_F (ModelPrs_ExploderTest, OutlivesItsViewPortAndScene)
{
    // Drops the fixture's shared pointer. Owner() turning null shows that the exploder holds no
    // strong reference.
    myOwner.reset();
    EXPECT_EQ (nullptr, myExploder.Impl()->Owner()) << "the owner link does not keep the view port alive";
    EXPECT_NO_THROW (myExploder.SetValue (1.0));
    ExpectAt (myRight, 10., 5., 0., "still explodes its scene");

    myExploder.Impl()->SetRoot (ModelPrs_SceneNode());
    // Factor 0 would normally bring myRight back to (0, 5, 0). With a null root no node is
    // reached, so it remains where the last explosion put it.
    EXPECT_NO_THROW (myExploder.SetValue (0.0));
    ExpectAt (myRight, 10., 5., 0., "a detached exploder moves nothing");
}
