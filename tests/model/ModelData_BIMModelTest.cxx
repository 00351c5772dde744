/*
 * Checks a tree of building objects: the order in which a visitor walks it, the values and casts
 * of its elements, and the refusal of loops and of writes to a null model. The fixture builds the
 * same small tree before each test. BIMRecorder turns a walk into a list of strings, so the
 * nesting can be compared as plain text. Its answer on entering a container decides whether the
 * walk goes down into it.
 */
#include <common/DemoModel.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_BIMBuilding.hxx>
#include <movri/core/ModelData_BIMColumn.hxx>
#include <movri/core/ModelData_BIMModel.hxx>
#include <movri/core/ModelData_BIMSite.hxx>
#include <movri/core/ModelData_BIMSlab.hxx>
#include <movri/core/ModelData_BIMStorey.hxx>
#include <movri/core/ModelData_BIMVisitor.hxx>
#include <movri/core/ModelData_BIMWall.hxx>
#include <movri/core/ModelData_BIMMaterial.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace movri;

namespace {

class BIMRecorder : public ModelData_BIMVisitor
{
public:
    // Grows with each call and is not cleared, so a test takes a new recorder for each walk.
    std::vector<std::string> myEvents;
    // Compared with the name alone, whatever the kind, so containers sharing this name would all
    // be skipped.
    std::string              mySkip;

    bool VisitEnter (const ModelData_BIMSite& theObject) override { return enter ("site", theObject); }
    bool VisitEnter (const ModelData_BIMBuilding& theObject) override { return enter ("building", theObject); }
    bool VisitEnter (const ModelData_BIMStorey& theObject) override { return enter ("storey", theObject); }
    void VisitLeave (const ModelData_BIMSite& theObject) override { leave ("site", theObject); }
    void VisitLeave (const ModelData_BIMBuilding& theObject) override { leave ("building", theObject); }
    void VisitLeave (const ModelData_BIMStorey& theObject) override { leave ("storey", theObject); }
    void Visit (const ModelData_BIMWall& theObject) override { myEvents.push_back ("wall " + theObject.Name().ToUTF8()); }
    void Visit (const ModelData_BIMSlab& theObject) override { myEvents.push_back ("slab " + theObject.Name().ToUTF8()); }
    void Visit (const ModelData_BIMColumn& theObject) override { myEvents.push_back ("column " + theObject.Name().ToUTF8()); }

private:
    // The event is recorded before the decision, so a skipped container still shows its "enter"
    // line. Returning false tells the walk to stay out.
    bool enter (const char* theKind, const ModelData_BIMBaseObject& theObject)
    {
        myEvents.push_back (std::string ("enter ") + theKind + " " + theObject.Name().ToUTF8());
        return theObject.Name().ToUTF8() != mySkip;
    }
    // Does not look at mySkip: it relies on the walk not calling it for a container whose entry
    // was refused.
    void leave (const char* theKind, const ModelData_BIMBaseObject& theObject)
    {
        myEvents.push_back (std::string ("leave ") + theKind + " " + theObject.Name().ToUTF8());
    }
};

class BIMModelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A default-constructed model is null and AddRoot on it throws, so a named model must be
        // assigned before the roots are added.
        myModel = ModelData_BIMModel (Base_UTF16String ("Campus"));
        ModelData_BIMSite     aSite (Base_UTF16String ("S"));
        ModelData_BIMBuilding aBuilding (Base_UTF16String ("B"));
        ModelData_BIMStorey   aGround (Base_UTF16String ("G"));
        ModelData_BIMStorey   anUpper (Base_UTF16String ("U"));
        // The order of adding is the order of visiting that the tests expect, so swapping these
        // lines changes their lists.
        aGround.AddElement (ModelData_BIMWall (Base_UTF16String ("w1")));
        aGround.AddElement (ModelData_BIMSlab (Base_UTF16String ("s1")));
        anUpper.AddElement (ModelData_BIMColumn (Base_UTF16String ("c1")));
        aBuilding.AddElement (aGround);
        aBuilding.AddElement (anUpper);
        aSite.AddElement (aBuilding);
        myModel.AddRoot (aSite);
        // A root need not be a container; this wall stands beside the site and is visited after
        // all of the site's contents.
        myModel.AddRoot (ModelData_BIMWall (Base_UTF16String ("loose")));
    }

    ModelData_BIMModel myModel;
};

}

TEST_F (BIMModelTest, VisitorEntersAndLeavesContainersAroundTheirContents)
{
    BIMRecorder aRecorder;
    myModel.Accept (aRecorder);
    const std::vector<std::string> anExpected = {
        "enter site S", "enter building B",
        "enter storey G", "wall w1", "slab s1", "leave storey G",
        "enter storey U", "column c1", "leave storey U",
        "leave building B", "leave site S",
        "wall loose" };
    EXPECT_EQ (anExpected, aRecorder.myEvents);
}

TEST_F (BIMModelTest, EnterReturningFalseSkipsContentsAndLeave)
{
    BIMRecorder aRecorder;
    aRecorder.mySkip = "G";
    myModel.Accept (aRecorder);
    // Skipping G drops w1, s1 and the "leave storey G" line, while its sibling U is walked in
    // full.
    const std::vector<std::string> anExpected = {
        "enter site S", "enter building B", "enter storey G",
        "enter storey U", "column c1", "leave storey U",
        "leave building B", "leave site S", "wall loose" };
    EXPECT_EQ (anExpected, aRecorder.myEvents);
}

TEST_F (BIMModelTest, GeometryElementValues)
{
    ModelData_BIMWall aWall (Base_UTF16String ("w"));
    // CompareType accepts an object of a derived class, so a wall passes as a geometry element. A
    // null object passes as none.
    EXPECT_TRUE (ModelData_BIMGeometryElement::CompareType (aWall));
    EXPECT_FALSE (ModelData_BIMGeometryElement::CompareType (ModelData_BIMSite (Base_UTF16String ("s"))));
    EXPECT_FALSE (ModelData_BIMGeometryElement::CompareType (ModelData_BIMBaseObject()));
    EXPECT_TRUE (ModelData_BIMContainer::CompareType (ModelData_BIMStorey (Base_UTF16String ("st"))));
    EXPECT_EQ (ModelData_BIMWall::GetTypeId(), aWall.TypeId());
    EXPECT_NE (ModelData_BIMWall::GetTypeId(), ModelData_BIMSlab::GetTypeId());

    EXPECT_TRUE (aWall.Transformation().IsIdentity());
    EXPECT_TRUE (aWall.Material().IsNull());
    EXPECT_TRUE (aWall.Geometry().IsNull());
    EXPECT_TRUE (aWall.Prototype().IsNull());

    const ModelData_Appearance aRed (ModelData_Color (1.f, 0.f, 0.f));
    aWall.SetMaterial (ModelData_BIMMaterial (Base_UTF16String ("brick"), aRed));
    aWall.SetTransformation (test::Translation (0., 0., 3.));
    aWall.SetGeometry (test::MakeDemoModel());
    EXPECT_TRUE (aWall.Material().Appearance() == aRed);
    EXPECT_DOUBLE_EQ (3., aWall.Transformation().ToOCC().TranslationPart().Z());
    EXPECT_FALSE (aWall.Geometry().IsEmpty());

    // The base-class copy is a handle to the same wall: casting it back finds the red material and
    // the same identity.
    const ModelData_BIMBaseObject anObject = aWall;
    EXPECT_TRUE (ModelData_BIMGeometryElement::Cast (anObject).Material().Appearance() == aRed);
    EXPECT_TRUE (ModelData_BIMWall::Cast (anObject).IsSame (aWall));
    // A cast to the wrong kind gives a null handle and does not throw.
    EXPECT_TRUE (ModelData_BIMSlab::Cast (anObject).IsNull());
}

TEST_F (BIMModelTest, PrototypeChainAndContainmentNeverLoop)
{
    ModelData_BIMWall aFirst (Base_UTF16String ("a"));
    ModelData_BIMWall aSecond (Base_UTF16String ("b"));
    ModelData_BIMWall aThird (Base_UTF16String ("c"));
    aFirst.SetPrototype (aSecond);
    aSecond.SetPrototype (aThird);
    // The chain is a to b to c, so linking c to a closes a loop of three. Finding it takes a walk
    // along the chain, as c and a are not directly linked before.
    EXPECT_THROW (aThird.SetPrototype (aFirst), Base_Exception);
    EXPECT_THROW (aThird.SetPrototype (aThird), Base_Exception);
    // The refused calls left c without a prototype, so the chain still ends there.
    EXPECT_TRUE (aThird.Prototype().IsNull());
    EXPECT_TRUE (aFirst.Prototype().Prototype().IsSame (aThird));

    ModelData_BIMBuilding anOuter (Base_UTF16String ("o"));
    ModelData_BIMStorey   anInner (Base_UTF16String ("i"));
    anOuter.AddElement (anInner);
    // Containment follows the same rule: neither a container's own parent nor the container itself
    // can become its content.
    EXPECT_THROW (anInner.AddElement (anOuter), Base_Exception);
    EXPECT_THROW (anOuter.AddElement (anOuter), Base_Exception);
    // Still just the storey; the failed calls added nothing.
    EXPECT_EQ (1u, anOuter.NumberOfElements());
}

TEST_F (BIMModelTest, NullModelVisitsNothing)
{
    ModelData_BIMModel aNull;
    BIMRecorder aRecorder;
    aNull.Accept (aRecorder);
    EXPECT_TRUE (aRecorder.myEvents.empty());
    EXPECT_TRUE (aNull.IsEmpty());
    // Reading a null model is quiet, but writing to it throws, so an addition cannot get lost
    // unnoticed.
    EXPECT_THROW (aNull.AddRoot (ModelData_BIMWall (Base_UTF16String ("w"))), Base_Exception);
    // Counts the top level alone: the site and the loose wall, not what the site contains.
    EXPECT_EQ (2u, myModel.NumberOfRoots());
}
