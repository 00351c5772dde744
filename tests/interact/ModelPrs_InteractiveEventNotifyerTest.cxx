/*
 * Checks that a notifyer passes an event only to observers of the same type, in registration
 * order, and that a touch event keeps its own touches. The observers of a test write into one
 * shared log, so the order of calls across observers can be read from a single vector.
 */
#include <movri/ModelPrs_InteractiveEventNotifyer.hxx>
#include <movri/ModelPrs_TouchEvent.hxx>

#include <gtest/gtest.h>

#include <vector>

using namespace movri;
using namespace movri::internal;

namespace {

class CountingObserver : public ModelPrs_InteractiveEventObserver
{
public:
    CountingObserver (int theType, std::vector<int>& theLog, int theId)
        : ModelPrs_InteractiveEventObserver (theType), myLog (theLog), myId (theId) {}
    // Packs observer and event type into one number: observer 1 receiving type 3 logs 103.
    void Notify (const ModelPrs_InteractiveEvent& theEvent) override { myLog.push_back (myId * 100 + theEvent.TypeId()); }

private:
    std::vector<int>& myLog;
    int               myId;
};

TEST (InteractiveEventNotifyer, RoutesByTypeInRegistrationOrderAndOncePerObserver)
{
    std::vector<int> aLog;
    ModelPrs_InteractiveEventNotifyer aNotifyer;
    ModelPrs_InteractiveEventNotifyer::ObserverPtr aFirst (new CountingObserver (3, aLog, 1));
    ModelPrs_InteractiveEventNotifyer::ObserverPtr aSecond (new CountingObserver (3, aLog, 2));
    ModelPrs_InteractiveEventNotifyer::ObserverPtr aZero (new CountingObserver (0, aLog, 3));
    aNotifyer.RegisterObserver (aFirst);
    aNotifyer.RegisterObserver (aSecond);
    // Registering an observer again adds nothing: its count stays at 2, one reference here and one
    // in the notifyer.
    aNotifyer.RegisterObserver (aFirst);
    aNotifyer.RegisterObserver (aZero);
    EXPECT_EQ (aFirst->RefCount(), 2);

    aNotifyer.NotifyObservers (ModelPrs_InteractiveEvent (3));
    // A default event has type 0, so only the third observer logs it, as 300.
    aNotifyer.NotifyObservers (ModelPrs_InteractiveEvent());
    EXPECT_EQ (aLog, (std::vector<int> { 103, 203, 300 }));

    // Removal goes by identity, not by type, so this equal-looking stranger leaves all three
    // registrations alone.
    aNotifyer.UnregisterObserver (ModelPrs_InteractiveEventNotifyer::ObserverPtr (new CountingObserver (3, aLog, 9)));
    EXPECT_EQ (aNotifyer.Observers().size(), 3u);
    aNotifyer.UnregisterObserver (aFirst);
    EXPECT_EQ (aFirst->RefCount(), 1);
    aLog.clear();
    aNotifyer.NotifyObservers (ModelPrs_InteractiveEvent (3));
    EXPECT_EQ (aLog, (std::vector<int> { 203 }));
    EXPECT_EQ (aNotifyer.Observers().front(), aSecond);
}

TEST (InputValues, TouchEventFromEmptyListIsEmpty)
{
    EXPECT_TRUE (ModelPrs_TouchEvent().IsEmpty());
    EXPECT_TRUE (ModelPrs_TouchEvent (ModelPrs_TouchEvent::TouchList()).IsEmpty());
    ModelPrs_TouchEvent::TouchList aList { ModelPrs_TouchEvent::Touch (ModelData_Point2d (1, 2), 7) };
    const ModelPrs_TouchEvent anEvent (aList);
    // Emptying the source list must not reach the event built from it.
    aList.clear();
    ASSERT_FALSE (anEvent.IsEmpty());
    EXPECT_EQ (anEvent.Touches().front().Id(), 7);
}

}
