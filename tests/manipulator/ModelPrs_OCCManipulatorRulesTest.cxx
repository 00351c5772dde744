/*
 * Pins the numbers behind a drag gizmo: how moves are snapped, where grips, arrows, labels and
 * ruler ticks lie, and which angle is shown during a turn. The functions of Rules are static, so
 * those tests pass input and compare output. The turn object is different: its answer depends on
 * the directions it was given before, so Sweep feeds it a drag in one-degree steps. Between drags
 * it must be reset or replaced by a fresh one.
 */
#include <movri/helpers/ModelPrs_OCCManipulatorRules.hxx>
#include <movri/helpers/ModelPrs_OCCManipulatorTurn.hxx>

#include <boost/math/policies/error_handling.hpp>

#include <gp.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace movri::internal;

namespace {

typedef ModelPrs_OCCManipulatorRules Rules;

// Checks the coordinates one by one, so a failure names the one that is off. The tolerance is
// absolute.
void ExpectPoint (const gp_Pnt& thePoint, double x, double y, double z)
{
    EXPECT_NEAR (thePoint.X(), x, 1e-9);
    EXPECT_NEAR (thePoint.Y(), y, 1e-9);
    EXPECT_NEAR (thePoint.Z(), z, 1e-9);
}

// gp_Dir scales its arguments to unit length, so just the direction counts, and three zeros would
// throw. The tolerance is an angle in radians; an opposite direction fails.
void ExpectDir (const gp_Dir& theDir, double x, double y, double z)
{
    EXPECT_TRUE (theDir.IsEqual (gp_Dir (x, y, z), 1e-12)) << theDir.X() << " " << theDir.Y() << " " << theDir.Z();
}

double Degrees (double theRadians) { return theRadians * 180.0 / M_PI; }
double Radians (double theDegrees) { return theDegrees * M_PI / 180.0; }

}

TEST (ManipulatorRules, DragsSnapTowardZero)
{
    // SnapAngle takes and returns radians but cuts to whole degrees. Truncation gives -10 for
    // -10.7, where rounding down would give -11.
    EXPECT_NEAR (Degrees (Rules::SnapAngle (Radians (10.7))), 10.0, 1e-9);
    EXPECT_NEAR (Degrees (Rules::SnapAngle (Radians (-10.7))), -10.0, 1e-9);
    EXPECT_NEAR (Degrees (Rules::SnapAngle (Radians (0.9))), 0.0, 1e-12);
    // Translations are cut to tenths per component: 12.37 becomes 12.3, and -0.05 is less than one
    // step, so it becomes 0.
    const gp_Vec aSnapped = Rules::SnapTranslation (gp_Vec (12.37, 0.0, -0.05));
    EXPECT_TRUE (aSnapped.IsEqual (gp_Vec (12.3, 0.0, 0.0), 1e-12, 1e-12));
    EXPECT_EQ (aSnapped.Z(), 0.0);

    // A step that is not a number cannot be rounded.
    const double aNaN = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW (Rules::SnapAngle (aNaN), boost::math::rounding_error);
    // One infinite component is enough to throw, even though the other two could be snapped.
    EXPECT_THROW (Rules::SnapTranslation (gp_Vec (0.0, std::numeric_limits<double>::infinity(), 0.0)),
                  boost::math::rounding_error);
}

TEST (ManipulatorRules, ValueLabelsShowWholeUnitsWithoutSign)
{
    // The fraction is cut, not rounded, so 359.9 stays "359". The sign is dropped even where
    // nothing else is left, as in -0.4.
    const struct { double value; const char* text; } aCases[] = {
        { -40.7, "40" }, { 359.9, "359" }, { -0.4, "0" }, { -360.0, "360" }, { 123.99, "123" }, { 0.0, "0" }, { 40.0, "40" },
    };
    for (const auto& aCase : aCases) {
        EXPECT_EQ (Rules::ValueText (aCase.value), aCase.text) << aCase.value;
    }
}

TEST (ManipulatorRules, RingGripsAndLabels)
{
    // The ring about Z.
    const auto aGrip = Rules::RotatorGrip (gp::OZ(), Rules::RingRadius);
    // The tip lies 8 beyond the radius; the base lies 20 beyond it and reaches 20 to either side.
    // A radius of 250 gives 258 and 270.
    ExpectPoint (aGrip[0], 258, 0, 0);
    ExpectPoint (aGrip[1], 270, 20, 0);
    ExpectPoint (aGrip[2], 270, -20, 0);
    const Rules::LabelPlace aLabel = Rules::RotatorLabel (gp::DZ(), Rules::RingRadius);
    // The label sits 28 beyond the radius, past the grip's base, and its text runs along the
    // ring's tangent.
    ExpectPoint (aLabel.Position, 278, 0, 0);
    ExpectDir (aLabel.TextDirection, 0, 1, 0);
    ExpectDir (aLabel.PlaneNormal, 0, 0, -1);

    // About X: the tip on Y, the base across Z.
    const auto aGripX = Rules::RotatorGrip (gp::OX(), 250);
    ExpectPoint (aGripX[0], 0, 258, 0);
    ExpectPoint (aGripX[1], 0, 270, 20);
    ExpectPoint (aGripX[2], 0, 270, -20);
    const Rules::LabelPlace aLabelX = Rules::RotatorLabel (gp::DX(), 250);
    ExpectPoint (aLabelX.Position, 0, 278, 0);
    ExpectDir (aLabelX.TextDirection, 0, 0, 1);

    // About Y: the tip on Z.
    const auto aGripY = Rules::RotatorGrip (gp::OY(), 250);
    ExpectPoint (aGripY[0], 0, 0, 258);
    ExpectPoint (aGripY[1], 20, 0, 270);
    ExpectPoint (aGripY[2], -20, 0, 270);

    // An axis off the world axes has its grip collapsed at the origin.
    const auto aNone = Rules::RotatorGrip (gp_Ax1 (gp_Pnt (1, 0, 0), gp::DZ()), 250);
    for (const gp_Pnt& aPoint : aNone) {
        ExpectPoint (aPoint, 0, 0, 0);
    }
}

TEST (ManipulatorRules, ArrowsAndTheirLabels)
{
    const Rules::Arrow anX = Rules::TranslatorArrow (gp::DX());
    ExpectPoint (anX.A, 150, 0, 0);
    ExpectPoint (anX.B, 220, 0, 0);
    // These four corners go round a square of side 30 centred at 185 on the axis. The labels below
    // use the same 185 and stand 20 to the side, 5 clear of its edge.
    ExpectPoint (anX.C1, 200, 15, 0);
    ExpectPoint (anX.C2, 200, -15, 0);
    ExpectPoint (anX.C3, 170, -15, 0);
    ExpectPoint (anX.C4, 170, 15, 0);

    const Rules::LabelPlace aY = Rules::TranslatorLabel (gp::DY());
    ExpectPoint (aY.Position, 0, 185, -20);
    ExpectDir (aY.PlaneNormal, -1, 0, 0);
    ExpectDir (aY.TextDirection, 0, 1, 0);
    const Rules::LabelPlace aZ = Rules::TranslatorLabel (gp::DZ());
    ExpectPoint (aZ.Position, -20, 0, 185);
    ExpectDir (aZ.PlaneNormal, 0, -1, 0);
    const Rules::LabelPlace anXLabel = Rules::TranslatorLabel (gp::DX());
    ExpectPoint (anXLabel.Position, 185, -20, 0);
    ExpectDir (anXLabel.PlaneNormal, 0, 0, -1);
}

TEST (ManipulatorRules, RulerTicksRunTowardsTheGizmo)
{
    // Flattens ticks to pairs so that whole lists compare with ==, order included. Exact
    // comparison works because the positions are whole numbers.
    auto aTicks = [] (double theDistance) {
        std::vector<std::pair<double, double>> aResult;
        for (const Rules::Tick& aTick : Rules::RulerTicks (theDistance)) {
            aResult.emplace_back (aTick.Z, aTick.Length);
        }
        return aResult;
    };
    typedef std::vector<std::pair<double, double>> Ticks;
    EXPECT_EQ (aTicks (0.0), (Ticks { { 0, 4 } }));
    // Long ticks at multiples of 10 come first, then short ones halfway between. Their sign is
    // opposite to the distance, and 25 is left out because it exceeds 23.
    EXPECT_EQ (aTicks (-23.0), (Ticks { { 0, 4 }, { 10, 4 }, { 20, 4 }, { 5, 2 }, { 15, 2 } }));
    EXPECT_EQ (aTicks (23.0), (Ticks { { 0, 4 }, { -10, 4 }, { -20, 4 }, { -5, 2 }, { -15, 2 } }));
    EXPECT_EQ (aTicks (4.9), (Ticks { { 0, 4 } }));
    // A tick exactly at the end of the move is included, while 4.9 falls short of it.
    EXPECT_EQ (aTicks (5.0), (Ticks { { 0, 4 }, { -5, 2 } }));

    EXPECT_TRUE (Rules::IsProtractorEmpty (0.9));
    EXPECT_TRUE (Rules::IsProtractorEmpty (-0.9));
    // The limit of 1 itself already counts as something to draw.
    EXPECT_FALSE (Rules::IsProtractorEmpty (1.0));
    EXPECT_EQ (Rules::ProtractorTransparency, 0.7);
}

TEST (ManipulatorRules, RulerTicksOfAFarMoveAreOnlyThoseInTheSeenStretch)
{
    typedef std::vector<std::pair<double, double>> Ticks;
    auto aTicks = [] (double theDistance, double theFrom, double theTo) {
        Ticks aResult;
        for (const Rules::Tick& aTick : Rules::RulerTicks (theDistance, theFrom, theTo)) {
            aResult.emplace_back (aTick.Z, aTick.Length);
        }
        return aResult;
    };
    // A window inside the ruler, on either side, and one beside it.
    EXPECT_EQ (aTicks (-23.0, 8.0, 100.0), (Ticks { { 10, 4 }, { 20, 4 }, { 15, 2 } }));
    // A tick on the window's bound, here -5, is kept.
    EXPECT_EQ (aTicks (23.0, -16.0, -5.0), (Ticks { { -10, 4 }, { -5, 2 }, { -15, 2 } }));
    EXPECT_EQ (aTicks (23.0, 1.0, 50.0), Ticks());
    // 2^31 pixels off screen make a move of some 1e10 units: beyond an int's
    // count of ticks, yet the stretch in view has its few.
    const double aFar = -1.0e10;
    // 5.0e9 is a multiple of 10 and gets the long tick; its neighbours 5 away are short, and those
    // 10 away are outside the window.
    EXPECT_EQ (aTicks (aFar, 5.0e9 - 6.0, 5.0e9 + 6.0), (Ticks { { 5.0e9, 4 }, { 5.0e9 - 5.0, 2 }, { 5.0e9 + 5.0, 2 } }));
    // More ticks than can be told apart in any view, or a move that is not a number: none.
    EXPECT_TRUE (Rules::RulerTicks (aFar).empty());
    EXPECT_TRUE (Rules::RulerTicks (10.0 * Rules::MaxRulerTicks).empty());
    // The tick at 0 counts too, so a distance of 10 has 10 / 5 + 1 = 3 ticks. Taking off 5
    // therefore lands exactly on the limit, which is still allowed.
    EXPECT_EQ (Rules::RulerTicks (5.0 * Rules::MaxRulerTicks - 5.0).size(), std::size_t (Rules::MaxRulerTicks));
    EXPECT_TRUE (Rules::RulerTicks (std::nan ("")).empty());
    EXPECT_TRUE (Rules::RulerTicks (std::numeric_limits<double>::infinity()).empty());
}

namespace {

//! The angles a ring about Z shows while it is turned in whole-degree steps
//! from 0 to theEnd (a drag's steps), with a fresh turn.
std::vector<double> Sweep (ModelPrs_OCCManipulatorTurn& theTurn, int theEnd, std::vector<int> theReport)
{
    std::vector<double> aShown;
    // An end of 0 gives a step of -1 and a loop that stops at once, so nothing is shown.
    const int aStep = theEnd > 0 ? 1 : -1;
    for (int aDegrees = aStep; aDegrees != theEnd + aStep; aDegrees += aStep) {
        const double anAngle = Radians (aDegrees);
        const gp_Dir aCurrent (std::cos (anAngle), std::sin (anAngle), 0.0);
        // Called at each step, even for angles that are not reported, because the turn follows the
        // drag from one call to the next.
        const double aValue = theTurn.ShownAngle (gp::DX(), aCurrent, aCurrent.X(), aCurrent.Y());
        for (int aReport : theReport) {
            // Reported angles carry the sign of the sweep. Values come out in sweep order, and an
            // angle outside the sweep adds nothing, hence the size checks in the callers.
            if (aReport == aDegrees) {
                aShown.push_back (aValue);
            }
        }
    }
    return aShown;
}

}

TEST (ManipulatorRules, TheShownAngleCountsInTheSenseOfTheTurn)
{
    ModelPrs_OCCManipulatorTurn aTurn;
    const std::vector<double> aPositive = Sweep (aTurn, 200, { 30, 90, 179, 181, 200 });
    ASSERT_EQ (aPositive.size(), 5u);
    EXPECT_NEAR (aPositive[0], 30, 1e-9);
    EXPECT_NEAR (aPositive[1], 90, 1e-9);
    EXPECT_NEAR (aPositive[2], 179, 1e-9);
    // Past the half turn the count goes on; the plain angle between the two directions would fall
    // back to 179.
    EXPECT_NEAR (aPositive[3], 181, 1e-9);
    EXPECT_NEAR (aPositive[4], 200, 1e-9);
    EXPECT_TRUE (aTurn.IsPositive());

    aTurn.Reset();
    const std::vector<double> aNegative = Sweep (aTurn, -200, { -30, -200 });
    ASSERT_EQ (aNegative.size(), 2u);
    // A negative turn shows its size, and its sense is found in IsPositive.
    EXPECT_NEAR (aNegative[0], 30, 1e-9);
    EXPECT_NEAR (aNegative[1], 200, 1e-9);
    EXPECT_FALSE (aTurn.IsPositive());

    // Half a degree on the other side of the start is not shown as 359.5.
    aTurn.Reset();
    const gp_Dir aBack (std::cos (Radians (-0.5)), std::sin (Radians (-0.5)), 0.0);
    EXPECT_NEAR (aTurn.ShownAngle (gp::DX(), aBack, aBack.X(), aBack.Y()), 0.5, 1e-9);
}

TEST (ManipulatorRules, EachGizmoRemembersItsOwnTurn)
{
    ModelPrs_OCCManipulatorTurn aFirst, aSecond;
    // Nothing is reported; the sweep is run for the state it leaves, a sine of about -0.64 at -40
    // degrees.
    Sweep (aFirst, -40, {});
    EXPECT_LT (aFirst.PreviousSine(), 0.0);
    // The second gizmo's drag starts from a fresh sine, whatever the first did.
    EXPECT_EQ (aSecond.PreviousSine(), 0.0);
    EXPECT_NEAR (Sweep (aSecond, 30, { 30 }).at (0), 30, 1e-9);
}
