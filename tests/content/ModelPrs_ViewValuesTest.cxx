/*
 * Checks the values a view works with: background colours, cursors, and clipping planes held by a
 * manager. The first two are tested on their own, while the clipping tests watch both ends of the
 * manager: a recording backend lists the calls in order, and an owning view port counts the
 * redraws asked for. A plane keeps a link to the manager that holds it, so adding, moving,
 * removing and destroying must keep that link, the backend and the view port in step.
 */
#include "ContentTestBackends.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_ClippingManager.hxx>
#include <movri/ModelPrs_ClippingManagerImpl.hxx>
#include <movri/ModelPrs_ClippingPlane.hxx>
#include <movri/ModelPrs_ClippingPlaneImpl.hxx>
#include <movri/ModelPrs_Cursor.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Plane.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace movri;
using namespace movri::internal;
using namespace contenttest;

// Two colours make a gradient only when a channel differs by more than a small tolerance, so
// rounding noise does not turn a plain background into a gradient.
TEST (ModelPrs_BackgroundStyleTest, GradientThreshold)
{
    const ModelPrs_BackgroundStyle aDefault;
    EXPECT_EQ (ModelData_Color (0.f, 0.f, 0.f, 1.f), aDefault.TopColor());
    EXPECT_EQ (aDefault.TopColor(), aDefault.BottomColor());
    EXPECT_FALSE (aDefault.IsGradient());

    const ModelData_Color aBase (0.2f, 0.4f, 0.6f, 0.5f);
    struct Case
    {
        int         Channel;
        float       Delta;
        bool        Gradient;
    };
    // Differences of 0.0002 and more count and those of 0.00009 and less do not, so the limit lies
    // between them. The sign plays no part, and channel 3, the fourth component, is compared like
    // the others.
    const Case aCases[] = {
        { 3, 0.001f,    true  }, { 3, 0.00005f, false }, { 3, -0.001f, true }, { 3, -0.00005f, false },
        { 0, 0.0002f,   true  }, { 1, 0.00009f, false }, { 2, 0.5f,    true }, { 0, 0.f,       false },
    };
    for (const Case& aCase : aCases) {
        ModelPrs_BackgroundStyle aStyle (aBase);
        EXPECT_FALSE (aStyle.IsGradient());
        ModelData_Color aTop = aBase;
        // Only one channel moves: with channel 0 and 0.0002, the top gets 0.2002 there against 0.2
        // at the bottom.
        aTop.SetValue (aCase.Channel, aBase.Value (aCase.Channel) + aCase.Delta);
        aStyle.SetTopColor (aTop);
        EXPECT_EQ (aCase.Gradient, aStyle.IsGradient()) << "channel " << aCase.Channel << " delta " << aCase.Delta;
        // The difference counts whichever side carries it.
        ModelPrs_BackgroundStyle aSwapped (aBase, aTop);
        EXPECT_EQ (aCase.Gradient, aSwapped.IsGradient()) << "channel " << aCase.Channel << " delta " << aCase.Delta;
    }

    ModelPrs_BackgroundStyle aStyle (ModelData_Color (1.f, 0.f, 0.f), ModelData_Color (0.f, 0.f, 1.f));
    EXPECT_TRUE (aStyle.IsGradient());
    ModelPrs_BackgroundStyle aCopy = aStyle;
    // SetColor writes both sides, which ends the gradient. The check reads it through the copy, so
    // it also proves that the handles share one value.
    aStyle.SetColor (ModelData_Color (0.f, 1.f, 0.f));
    EXPECT_FALSE (aCopy.IsGradient()) << "copies share the colours";
    EXPECT_EQ (ModelData_Color (0.f, 1.f, 0.f), aCopy.BottomColor());
    aStyle.SetBottomColor (ModelData_Color (0.f, 0.f, 0.f));
    EXPECT_EQ (ModelData_Color (0.f, 1.f, 0.f), aStyle.TopColor());
    EXPECT_TRUE (aStyle.IsGradient());

    // After this the handle is null, yet it can still be queried, and the next setter creates a
    // new value. White over the default black then gives a gradient.
    aStyle.Nullify();
    EXPECT_FALSE (aStyle.IsGradient());
    aStyle.SetTopColor (ModelData_Color (1.f, 1.f, 1.f));
    EXPECT_TRUE (aStyle.IsGradient()) << "a nullified style starts again from black";
}

TEST (ModelPrs_CursorTest, TypeAndResource)
{
    ModelPrs_Cursor aCursor (ModelPrs_CT_Rotation);
    EXPECT_EQ (ModelPrs_CT_Rotation, aCursor.Type());
    EXPECT_TRUE (aCursor.Resource().IsEmpty());
    aCursor.SetResource (Base_UTF16String ("cursors/cursor_rotate.cur"));
    EXPECT_EQ ("cursors/cursor_rotate.cur", aCursor.Resource().ToUTF8());
    const ModelPrs_Cursor aZoom (ModelPrs_CT_Zoom, Base_UTF16String ("cursors/cursor_zoom.cur"));
    // The numeric values are checked along with the names, so inserting or reordering enumerators
    // would fail here.
    EXPECT_EQ (1, static_cast<int> (aZoom.Type()));
    EXPECT_EQ ("cursors/cursor_zoom.cur", aZoom.Resource().ToUTF8());
    EXPECT_EQ (3, static_cast<int> (ModelPrs_CT_ClosedHand));
    EXPECT_EQ (5, static_cast<int> (ModelPrs_CT_Rotation));
}

namespace {

class ModelPrs_ClippingTest : public ::testing::Test
{
protected:
    ModelPrs_ClippingTest()
        : myOwner (std::make_shared<test::CountingViewPortBackend>())
    {
        // The manager starts without this owner; linking it before a test runs lets the redraw
        // counts begin at 0.
        myManager.Impl()->SetOwner (myOwner);
        // The owner view port makes a clipping manager of its own: take the
        // backend of the manager under test, not the last one made.
        myBackend = std::dynamic_pointer_cast<RecordingClippingBackend> (myManager.Impl()->Backend());
    }

    ModelPrs_ClippingManager                  myManager;
    std::shared_ptr<RecordingClippingBackend> myBackend;
    // Declared last and so destroyed first, which means the manager outlives its view port in each
    // of these tests.
    std::shared_ptr<test::CountingViewPortBackend>  myOwner;
};

typedef std::vector<std::string> Calls;

}

TEST_F (ModelPrs_ClippingTest, ManagerForwardsToItsBackendAndRedraws)
{
    ASSERT_TRUE (IsTestFactoryInstalled());
    ASSERT_TRUE (myBackend != nullptr);
    EXPECT_EQ (myBackend, myManager.Impl()->Backend());

    ModelPrs_ClippingPlane aPlane (ModelData_Plane (0., 0., 1., 0.));
    EXPECT_TRUE (aPlane.DrawOutline());
    EXPECT_EQ (nullptr, aPlane.Impl()->Manager());

    myManager.AddPlane (aPlane);
    EXPECT_EQ (myManager.Impl(), aPlane.Impl()->Manager());
    // Adding a plane asks for one redraw and sets the force flag.
    EXPECT_EQ (1, myOwner->myInvalidations);
    EXPECT_TRUE (myOwner->ForceRedraw());

    // A held plane passes its change on through the manager, which gives "UpdatePlane" at the
    // backend and the second redraw.
    aPlane.SetPlane (ModelData_Plane (0., 1., 0., 2.));
    EXPECT_EQ (2, myOwner->myInvalidations);
    aPlane.SetDrawOutline (false);
    EXPECT_FALSE (aPlane.DrawOutline());
    EXPECT_EQ (2, myOwner->myInvalidations) << "the outline flag is only stored";

    myManager.AddPlane (aPlane);
    EXPECT_EQ ((Calls { "AddPlane", "UpdatePlane" }), myBackend->Calls) << "adding a held plane again changes nothing";

    // Removal cuts the plane's link as well as telling the backend. The redraw count goes from 2
    // to 3 and stays there for the rest of the test.
    myManager.RemovePlane (aPlane);
    EXPECT_EQ (nullptr, aPlane.Impl()->Manager());
    EXPECT_EQ ((Calls { "AddPlane", "UpdatePlane", "RemovePlane" }), myBackend->Calls);
    EXPECT_EQ (3, myOwner->myInvalidations);

    // A plane in no manager changes only itself.
    aPlane.SetPlane (ModelData_Plane (1., 0., 0., 0.));
    myManager.RemovePlane (aPlane);
    myManager.RemovePlane (ModelPrs_ClippingPlane());
    EXPECT_EQ ((Calls { "AddPlane", "UpdatePlane", "RemovePlane" }), myBackend->Calls)
        << "removing a plane the manager does not hold changes nothing";
    EXPECT_EQ (3, myOwner->myInvalidations);

    // The cast selects the constructor that takes an implementation, giving a null plane. AddPlane
    // throws on it, whereas RemovePlane just ignores a plane it does not hold.
    EXPECT_THROW (myManager.AddPlane (ModelPrs_ClippingPlane (static_cast<ModelPrs_ClippingPlaneImpl*> (nullptr))), Base_Exception);
}

TEST_F (ModelPrs_ClippingTest, RemoveAllAndDestructionClearEveryPlane)
{
    ModelPrs_ClippingPlane aFirst (ModelData_Plane (0., 0., 1., 0.));
    ModelPrs_ClippingPlane aSecond (ModelData_Plane (1., 0., 0., 0.));
    myManager.AddPlane (aFirst);
    myManager.AddPlane (aSecond);
    // The backend gets a single "RemoveAll" instead of one call for each plane, but the manager
    // must still clear the link in both planes.
    myManager.RemoveAll();
    EXPECT_EQ (nullptr, aFirst.Impl()->Manager());
    EXPECT_EQ (nullptr, aSecond.Impl()->Manager());
    aFirst.SetPlane (ModelData_Plane (0., 1., 0., 0.));
    EXPECT_EQ ((Calls { "AddPlane", "AddPlane", "RemoveAll" }), myBackend->Calls)
        << "after RemoveAll a former plane reaches no backend";

    ModelPrs_ClippingPlane aKept (ModelData_Plane (0., 0., 1., 1.));
    {
        // This manager dies at the end of the block while the plane lives on. Its destructor has
        // to clear the link, or the later SetPlane would go through a dead manager.
        ModelPrs_ClippingManager aManager;
        aManager.AddPlane (aKept);
        EXPECT_EQ (aManager.Impl(), aKept.Impl()->Manager());
    }
    EXPECT_EQ (nullptr, aKept.Impl()->Manager()) << "a destroyed manager leaves no dangling link";
    EXPECT_NO_THROW (aKept.SetPlane (ModelData_Plane (0., 0., 1., 2.)));
}

TEST_F (ModelPrs_ClippingTest, APlaneBelongsToOneManagerAtATime)
{
    ModelPrs_ClippingManager anOther;
    // Read right after anOther is made, so the last backend created is the one that belongs to it.
    const std::shared_ptr<RecordingClippingBackend> anOtherBackend = LastClippingBackend();
    ModelPrs_ClippingPlane aPlane (ModelData_Plane (0., 0., 1., 0.));
    myManager.AddPlane (aPlane);
    // Adding a plane held elsewhere first takes it out of its old manager, which is why myBackend
    // records "RemovePlane" without a direct call.
    anOther.AddPlane (aPlane);
    EXPECT_EQ (anOther.Impl(), aPlane.Impl()->Manager());
    EXPECT_EQ ((Calls { "AddPlane", "RemovePlane" }), myBackend->Calls);
    EXPECT_EQ ((Calls { "AddPlane" }), anOtherBackend->Calls);
    EXPECT_TRUE (myBackend->Held.empty());

    // The first manager no longer holds the plane, so this must not cut the link to the second
    // one.
    myManager.RemovePlane (aPlane);
    EXPECT_EQ (anOther.Impl(), aPlane.Impl()->Manager()) << "another manager's plane is left alone";

    aPlane.SetPlane (ModelData_Plane (0., 1., 0., 0.));
    EXPECT_EQ ((Calls { "AddPlane", "UpdatePlane" }), anOtherBackend->Calls);
}

TEST_F (ModelPrs_ClippingTest, ManagerOutlivesItsViewPort)
{
    ModelPrs_ClippingPlane aPlane (ModelData_Plane (0., 0., 1., 0.));
    // The test holds the last shared pointer, so this destroys the view port. Owner then gives
    // null, which shows that the manager does not keep its view port alive.
    myOwner.reset();
    EXPECT_EQ (nullptr, myManager.Impl()->Owner());
    EXPECT_NO_THROW (myManager.AddPlane (aPlane));
    EXPECT_NO_THROW (aPlane.SetPlane (ModelData_Plane (0., 1., 0., 0.)));
    EXPECT_NO_THROW (myManager.RemoveAll());
    // The backend still receives each call in order; only the redraw has nowhere to go.
    EXPECT_EQ ((Calls { "AddPlane", "UpdatePlane", "RemoveAll" }), myBackend->Calls);
}
