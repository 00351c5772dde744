/*
 * Checks how selections are built, merged, compared and passed between a manager, its backend and
 * an observer. The fixture supplies two scene nodes and the faces of one box, and turns a
 * selection into a map of names, so that tests compare plain values instead of handles. The first
 * tests treat the selection as a value, the table then covers the difference between a previous
 * and a current selection, and the last tests follow requests down to a recording backend and
 * notifications up to a recording observer. Within a test the steps build on each other, so moving
 * one changes the results expected further down.
 */
#include "ContentTestBackends.hxx"

#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_Selection.hxx>
#include <movri/ModelPrs_SelectionChangesObserver.hxx>
#include <movri/ModelPrs_SelectionImpl.hxx>
#include <movri/ModelPrs_SelectionManager.hxx>
#include <movri/ModelPrs_SelectionManagerImpl.hxx>
#include <movri/ModelPrs_SelectionVisitor.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>
#include <movri/core/ModelData_ShapeList.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace movri;
using namespace movri::internal;
using namespace contenttest;

namespace {

//! Node name -> sorted face names ("" for a whole node), from a selection.
typedef std::map<std::string, std::set<std::string>> Content;

class Fixture : public ::testing::Test
{
protected:
    // Both nodes are created initialized, because Append throws on a null node and the two must be
    // distinct objects for NodeName to tell them apart.
    Fixture()
        : myA (Base_PublicObject::initialized{}), myB (Base_PublicObject::initialized{})
    {
        // A box has six faces, so f0 to f5 exist. The names follow the order of iteration, and no
        // test depends on which side of the box a name stands for.
        const ModelData_Shape aBox = ModelData_ShapeFactory::Create (BRepPrimAPI_MakeBox (1., 1., 1.).Shape());
        for (ModelData_Shape::Iterator anIt (aBox, ModelData_ST_Face); anIt.HasNext();) {
            myFaces.push_back (anIt.Next());
        }
    }

    //! A readable form of a selection; "null" marks a null selection.
    Content Read (const ModelPrs_Selection& theSelection) const
    {
        // Writes both kinds of visit into one map. A whole node leaves "" in its set and faces
        // leave their names, so an entry that wrongly kept both would read as { "", "f0" } and
        // fail the comparison.
        class Reader : public ModelPrs_SelectionVisitor
        {
        public:
            Reader (const Fixture& theOwner, Content& theContent) : myOwner (theOwner), myContent (theContent) {}
            void Visit (const ModelPrs_SceneNode& theNode, const ModelData_ShapeList& theShapes) override
            {
                // The lookup creates the entry before any face is read, so a node visited with an
                // empty list still appears in the result, with an empty set.
                std::set<std::string>& aSet = myContent[myOwner.NodeName (theNode)];
                for (const ModelData_Shape& aShape : theShapes) {
                    aSet.insert (myOwner.FaceName (aShape));
                }
                EXPECT_FALSE (theShapes.IsEmpty());
            }
            void Visit (const ModelPrs_SceneNode& theNode) override { myContent[myOwner.NodeName (theNode)].insert (""); }
        private:
            const Fixture& myOwner;
            Content&       myContent;
        };
        Content aContent;
        if (theSelection.IsNull()) {
            // The lookup alone inserts the key with an empty set. This keeps a null selection, {
            // "null", {} }, distinct from an initialized one without entries, which reads as an
            // empty map.
            aContent["null"];
            return aContent;
        }
        Reader aReader (*this, aContent);
        theSelection.Accept (aReader);
        return aContent;
    }

    std::string NodeName (const ModelPrs_SceneNode& theNode) const
    {
        // Nodes are matched by identity. An unknown node becomes "?", which no expected content
        // holds, so it shows up as a failed comparison.
        return theNode.IsSame (myA) ? "A" : theNode.IsSame (myB) ? "B" : "?";
    }

    std::string FaceName (const ModelData_Shape& theShape) const
    {
        // The index of the first equal face gives the name. A shape that is not one of the box
        // faces becomes "?".
        for (std::size_t i = 0; i < myFaces.size(); ++i) {
            if (myFaces[i] == theShape) {
                return "f" + std::to_string (i);
            }
        }
        return "?";
    }

    ModelPrs_SceneNode           myA;
    ModelPrs_SceneNode           myB;
    std::vector<ModelData_Shape> myFaces;
};

// TEST_F uses the fixture's name as the suite name, so this alias decides how the tests are
// reported.
typedef Fixture ModelPrs_SelectionTest;

}

TEST_F (ModelPrs_SelectionTest, AppendKeepsWholeNodeAndSubShapeEntriesApart)
{
    ModelPrs_Selection aSelection;
    EXPECT_TRUE (aSelection.IsNull());
    // The default-constructed selection is a null handle, so this call has to create the
    // implementation as well as the entry.
    aSelection.Append (myA, myFaces[0]);
    EXPECT_FALSE (aSelection.IsNull()) << "the first Append gives the selection an implementation";
    // A whole node replaces the faces held so far: f0 is dropped here and does not come back when
    // f1 is appended next.
    aSelection.Append (myA);
    EXPECT_EQ ((Content { { "A", { "" } } }), Read (aSelection)) << "whole node after a face";

    aSelection.Append (myA, myFaces[1]);
    aSelection.Append (myA, myFaces[1]);
    EXPECT_EQ ((Content { { "A", { "f1" } } }), Read (aSelection)) << "one face after the whole node, no duplicates";

    // B has no entry yet and becomes whole, while A already holds f1 and keeps it. An empty list
    // therefore does not mean "select the whole node" for a node that is already present.
    aSelection.Append (myB, ModelData_ShapeList());
    aSelection.Append (myA, ModelData_ShapeList());
    EXPECT_EQ ((Content { { "A", { "f1" } }, { "B", { "" } } }), Read (aSelection))
        << "an empty list makes a new entry whole and leaves an existing one";

    // Faces given to a whole node replace the "" entry, and both shapes of the list arrive in one
    // call.
    aSelection.Append (myB, ModelData_ShapeList (std::vector<ModelData_Shape> { myFaces[2], myFaces[3] }));
    EXPECT_EQ ((Content { { "A", { "f1" } }, { "B", { "f2", "f3" } } }), Read (aSelection));

    // Handle copies share the value.
    ModelPrs_Selection aCopy = aSelection;
    // Appended through the copy but read back through the original, so f4 can only appear there if
    // both handles point to one implementation.
    aCopy.Append (myA, myFaces[4]);
    EXPECT_EQ ((Content { { "A", { "f1", "f4" } }, { "B", { "f2", "f3" } } }), Read (aSelection));
}

TEST_F (ModelPrs_SelectionTest, AppendRejectsNullNodes)
{
    // The selection stays null throughout, so the three overloads must reject the node even when
    // there is no implementation yet.
    ModelPrs_Selection aSelection;
    EXPECT_THROW (aSelection.Append (ModelPrs_SceneNode()), Base_Exception);
    EXPECT_THROW (aSelection.Append (ModelPrs_SceneNode(), myFaces[0]), Base_Exception);
    EXPECT_THROW (aSelection.Append (ModelPrs_SceneNode(), ModelData_ShapeList()), Base_Exception);
}

TEST_F (ModelPrs_SelectionTest, MergeAddsEveryEntry)
{
    ModelPrs_Selection aTarget;
    aTarget.Merge (ModelPrs_Selection());
    EXPECT_TRUE (aTarget.IsNull()) << "merging a null selection does nothing";

    ModelPrs_Selection aFirst (Base_PublicObject::initialized{});
    aFirst.Append (myA, myFaces[0]);
    ModelPrs_Selection aSecond (Base_PublicObject::initialized{});
    aSecond.Append (myA, myFaces[1]);
    aSecond.Append (myB);

    // The target is still null here and needs an implementation of its own. If it merely took over
    // the handle of aFirst, the next merge would add f1 to aFirst too, and the last check on
    // aFirst would fail.
    aTarget.Merge (aFirst);
    aTarget.Merge (aSecond);
    // Merging a selection into itself reads and appends to the same entries, and has to end with
    // the content unchanged.
    aTarget.Merge (aTarget);
    EXPECT_EQ ((Content { { "A", { "f0", "f1" } }, { "B", { "" } } }), Read (aTarget));
    EXPECT_EQ ((Content { { "A", { "f0" } } }), Read (aFirst)) << "the merged selection is unchanged";

    // Accept on a null selection visits nothing.
    EXPECT_EQ ((Content { { "null", {} } }), Read (ModelPrs_Selection()));
}

TEST_F (ModelPrs_SelectionTest, DifferenceTable)
{
    // Null has no implementation, while Empty is initialized but holds no entry. The difference
    // functions treat both as "nothing there", yet the results can still tell them apart.
    enum Side { Null, Empty, Whole, Face0, Face1, Faces01 };
    auto Make = [this] (Side theSide, const ModelPrs_SceneNode& theNode) {
        if (theSide == Null) {
            return ModelPrs_Selection();
        }
        ModelPrs_Selection aSelection (Base_PublicObject::initialized{});
        // Empty ends in the default branch and leaves the new selection without entries. Null has
        // already returned above.
        switch (theSide) {
            case Whole:   aSelection.Append (theNode); break;
            case Face0:   aSelection.Append (theNode, myFaces[0]); break;
            case Face1:   aSelection.Append (theNode, myFaces[1]); break;
            case Faces01: aSelection.Append (theNode, myFaces[0]); aSelection.Append (theNode, myFaces[1]); break;
            default: break;
        }
        return aSelection;
    };

    struct Case
    {
        Side        Previous;
        Side        Current;
        Content     Selected;
        Content     Deselected;
        const char* What;
    };
    const Content aNull { { "null", {} } };
    // Whole and face entries of one node count as different things: going from the whole of A to
    // f0 selects f0 and deselects "". Between two face sets only the difference counts, so f0 to
    // f0 and f1 selects f1 and deselects nothing. A difference without content is null; the {} in
    // the "from an empty selection" row is the empty previous selection handed back.
    const Case aCases[] = {
        { Whole,   Whole,   aNull,                  aNull,                  "equal whole nodes" },
        { Faces01, Faces01, aNull,                  aNull,                  "equal faces" },
        { Whole,   Face0,   { { "A", { "f0" } } },  { { "A", { "" } } },    "whole node to one face" },
        { Face0,   Whole,   { { "A", { "" } } },    { { "A", { "f0" } } },  "one face to the whole node" },
        { Face0,   Faces01, { { "A", { "f1" } } },  aNull,                  "a face added" },
        { Faces01, Face1,   aNull,                  { { "A", { "f0" } } },  "a face removed" },
        { Face0,   Face1,   { { "A", { "f1" } } },  { { "A", { "f0" } } },  "a face swapped" },
        { Null,    Face0,   { { "A", { "f0" } } },  aNull,                  "from nothing" },
        { Face0,   Null,    aNull,                  { { "A", { "f0" } } },  "to nothing" },
        { Empty,   Whole,   { { "A", { "" } } },    {},                     "from an empty selection" },
        { Null,    Null,    aNull,                  aNull,                  "both null" },
    };
    for (const Case& aCase : aCases) {
        const ModelPrs_Selection aPrevious = Make (aCase.Previous, myA);
        const ModelPrs_Selection aCurrent  = Make (aCase.Current, myA);
        EXPECT_EQ (aCase.Selected, Read (ModelPrs_SelectionImpl::Selected (aPrevious, aCurrent))) << aCase.What;
        EXPECT_EQ (aCase.Deselected, Read (ModelPrs_SelectionImpl::Deselected (aPrevious, aCurrent))) << aCase.What;
    }

    // With one side null or empty the other side is returned as it is.
    const ModelPrs_Selection aCurrent = Make (Face0, myA);
    // IsSame asks for the same implementation, not just equal content. The result is thus a second
    // handle to the current selection, and appending to it would change that selection too.
    EXPECT_TRUE (ModelPrs_SelectionImpl::Selected (ModelPrs_Selection(), aCurrent).IsSame (aCurrent));
    EXPECT_TRUE (ModelPrs_SelectionImpl::Selected (Make (Empty, myA), aCurrent).IsSame (aCurrent));

    // Nodes the other side lacks are reported whole or with all their faces.
    ModelPrs_Selection aTwo (Base_PublicObject::initialized{});
    // A is whole on both sides and cancels out, leaving B with f2. Swapping the arguments and
    // asking for the deselected part gives the same content.
    aTwo.Append (myA);
    aTwo.Append (myB, myFaces[2]);
    EXPECT_EQ ((Content { { "B", { "f2" } } }), Read (ModelPrs_SelectionImpl::Selected (Make (Whole, myA), aTwo)));
    EXPECT_EQ ((Content { { "B", { "f2" } } }), Read (ModelPrs_SelectionImpl::Deselected (aTwo, Make (Whole, myA))));
}

namespace {

// The three vectors grow together, so one index gives the current, selected and deselected parts
// of a single notification. They store handles, so a selection changed after it was sent would
// also change in the record; the tests build a new one for each step.
class RecordingObserver : public ModelPrs_SelectionChangesObserver
{
public:
    void SelectionChangedByScene (const ModelPrs_Selection&, const ModelPrs_Selection&, const ModelPrs_Selection&) override
    {
        ++ByScene;
    }
    void SelectionChangedByManager (const ModelPrs_Selection& theCurrent,
                                    const ModelPrs_Selection& theSelected,
                                    const ModelPrs_Selection& theDeselected) override
    {
        Current.push_back (theCurrent);
        Selected.push_back (theSelected);
        Deselected.push_back (theDeselected);
    }

    // Counts calls on the scene path, to show that notifications from the manager do not arrive
    // there.
    int                             ByScene = 0;
    std::vector<ModelPrs_Selection> Current;
    std::vector<ModelPrs_Selection> Selected;
    std::vector<ModelPrs_Selection> Deselected;
};

//! Exposes the protected constructors.
class TestManager : public ModelPrs_SelectionManager
{
public:
    // Default construction leaves the choice of backend to the installed factory. The other
    // constructor takes the backend as given, even a null one.
    TestManager() = default;
    explicit TestManager (const std::shared_ptr<ModelPrs_SelectionManagerBackend>& theBackend)
        : ModelPrs_SelectionManager (theBackend) {}
};

}

TEST_F (ModelPrs_SelectionTest, ManagerSendsRequestsToItsBackendInOrder)
{
    ASSERT_TRUE (IsTestFactoryInstalled());
    TestManager aManager;
    // Fetched directly after the manager is built; the checks below confirm that it is this
    // manager's own backend.
    const std::shared_ptr<RecordingSelectionBackend> aBackend = LastSelectionBackend();
    ASSERT_TRUE (aBackend != nullptr) << "the manager takes its backend from the backend factory";
    EXPECT_EQ (aBackend, aManager.Impl()->Backend());

    ModelPrs_Selection aSelection (Base_PublicObject::initialized{});
    aSelection.Append (myA);
    // Eight requests follow but six are recorded: the two null ones are dropped, and the null
    // SetSelection arrives as DeselectAll.
    aManager.Select (ModelPrs_Selection());
    aManager.Deselect (ModelPrs_Selection());
    aManager.Select (aSelection);
    aManager.Deselect (aSelection);
    aManager.SetSelection (aSelection);
    aManager.SetSelection (ModelPrs_Selection());
    // Combining two enumerators with | gives an integer, hence the cast. The combined value is the
    // 5 in the recorded "SetFilter 5".
    aManager.SetFilter (static_cast<ModelPrs_SelectionFilterType> (ModelPrs_SFT_CircleEdgeFilter | ModelPrs_SFT_RevolFaceFilter));
    aManager.DeselectAll();

    const std::vector<std::string> anExpected { "Select", "Deselect", "SetSelection", "DeselectAll", "SetFilter 5", "DeselectAll" };
    EXPECT_EQ (anExpected, aBackend->Calls) << "null selections are not sent; a null SetSelection deselects all";
    // Select, Deselect and SetSelection each carried one selection, and each must be the caller's
    // own object rather than a copy with equal content.
    ASSERT_EQ (3u, aBackend->Arguments.size());
    for (const ModelPrs_Selection& anArgument : aBackend->Arguments) {
        EXPECT_TRUE (anArgument.IsSame (aSelection));
    }

    aManager.Impl()->ChangeSendEmptySelectionChanges (true);
    EXPECT_TRUE (aBackend->SendUnchanged());

    RecordingObserver anObserver;
    aManager.Register (anObserver);
    // The slot points to the caller's observer, which therefore has to live until Unregister
    // clears the slot.
    EXPECT_EQ (&anObserver, aBackend->ObserverSlot().Current());
    aManager.Unregister();
    EXPECT_EQ (nullptr, aBackend->ObserverSlot().Current());
}

TEST_F (ModelPrs_SelectionTest, ManagerWithoutBackendDoesNothing)
{
    // The empty pointer is passed explicitly, since a default-constructed manager would ask the
    // factory for a backend.
    TestManager aManager { std::shared_ptr<ModelPrs_SelectionManagerBackend>() };
    ModelPrs_Selection aSelection (Base_PublicObject::initialized{});
    aSelection.Append (myA);
    RecordingObserver anObserver;
    EXPECT_NO_THROW ({
        aManager.Select (aSelection);
        aManager.SetSelection (ModelPrs_Selection());
        aManager.DeselectAll();
        aManager.SetFilter (ModelPrs_SFT_None);
        aManager.Register (anObserver);
        aManager.Unregister();
        aManager.Impl()->ChangeSendEmptySelectionChanges (true);
    });
}

TEST_F (ModelPrs_SelectionTest, NotificationReportsWhatChanged)
{
    // The test makes the backend itself, so it can set Current and trigger notifications by hand,
    // without the factory.
    const auto aBackend = std::make_shared<RecordingSelectionBackend>();
    TestManager aManager (aBackend);
    RecordingObserver anObserver;

    aBackend->NotifySelectionChanged();
    aManager.Register (anObserver);
    aBackend->NotifySelectionChanged();
    aBackend->NotifySelectionChanged();
    EXPECT_TRUE (anObserver.Current.empty()) << "two null selections are the same: nothing to send";

    ModelPrs_Selection aFirst (Base_PublicObject::initialized{});
    aFirst.Append (myA);
    aBackend->Current = aFirst;
    // The last notified selection is still null, so the whole of A counts as selected and the
    // deselected part is null.
    aBackend->NotifySelectionChanged();
    ASSERT_EQ (1u, anObserver.Current.size());
    EXPECT_TRUE (anObserver.Current[0].IsSame (aFirst));
    EXPECT_EQ ((Content { { "A", { "" } } }), Read (anObserver.Selected[0]));
    EXPECT_EQ ((Content { { "null", {} } }), Read (anObserver.Deselected[0]));
    EXPECT_TRUE (aBackend->LastNotifiedSelection().IsSame (aFirst));

    aBackend->NotifySelectionChanged();
    EXPECT_EQ (1u, anObserver.Current.size()) << "the same selection object is not sent again";

    ModelPrs_Selection aSecond (Base_PublicObject::initialized{});
    aSecond.Append (myA, myFaces[0]);
    aSecond.Append (myB);
    // A goes from whole to f0 and B is new. The selected part thus holds both nodes, while the
    // deselected part holds the whole of A.
    aBackend->Current = aSecond;
    aBackend->NotifySelectionChanged();
    ASSERT_EQ (2u, anObserver.Current.size());
    EXPECT_EQ ((Content { { "A", { "f0" } }, { "B", { "" } } }), Read (anObserver.Selected[1]));
    EXPECT_EQ ((Content { { "A", { "" } } }), Read (anObserver.Deselected[1]));

    // Clearing the selection is also a change: the current part is null and everything held before
    // is reported as deselected.
    aBackend->Current = ModelPrs_Selection();
    aBackend->NotifySelectionChanged();
    ASSERT_EQ (3u, anObserver.Current.size());
    EXPECT_TRUE (anObserver.Current[2].IsNull());
    EXPECT_EQ ((Content { { "A", { "f0" } }, { "B", { "" } } }), Read (anObserver.Deselected[2]));

    // The send-unchanged flag reports even an unchanged (null) selection.
    aBackend->NotifySelectionChanged();
    // Null to null sends nothing while the flag is off, so the count stays at 3. Once it is on,
    // the two further calls each send a report and bring it to 5.
    EXPECT_EQ (3u, anObserver.Current.size());
    aManager.Impl()->ChangeSendEmptySelectionChanges (true);
    aBackend->NotifySelectionChanged();
    aBackend->NotifySelectionChanged();
    EXPECT_EQ (5u, anObserver.Current.size());
    EXPECT_EQ (0, anObserver.ByScene);

    // Without an observer the last notified selection still follows.
    aManager.Unregister();
    aBackend->Current = aFirst;
    aBackend->NotifySelectionChanged();
    EXPECT_TRUE (aBackend->LastNotifiedSelection().IsSame (aFirst));
    // The count stays at 5 although the selection changed and the send-unchanged flag is still on.
    EXPECT_EQ (5u, anObserver.Current.size());
}
