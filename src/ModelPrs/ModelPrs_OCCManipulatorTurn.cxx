/*
 * Extends the angle between two directions, which ends at 180 degrees, to a full turn by
 * remembering the sense and the last sine. Calls must therefore follow the turn in order.
 */
#include <movri/helpers/ModelPrs_OCCManipulatorTurn.hxx>

#include <movri/helpers/ModelPrs_OCCManipulatorRules.hxx>

#include <cmath>

namespace movri {
namespace internal {

double ModelPrs_OCCManipulatorTurn::ShownAngle (const gp_Dir& theStart, const gp_Dir& theCurrent,
                                                double theCosine, double theSine)
{
    double anAngle = theStart.Angle (theCurrent) * 180.0 / M_PI;
    // The sense changes only while the turn is in the half-plane of the start.
    if (theCosine >= 0.0) {
        if (myPreviousSine >= 0.0 && theSine <= 0.0) {
            myIsPositive = false;
        } else if (myPreviousSine <= 0.0 && theSine >= 0.0) {
            myIsPositive = true;
        }
    }
    // Past the half turn the angle is counted on: in the positive sense, 170 with a negative sine
    // becomes 190. Small angles are left alone, so they do not jump to nearly 360.
    const bool isPastHalf = (!myIsPositive && theSine >= 0.0) || (myIsPositive && theSine < 0.0);
    if (isPastHalf && std::abs (anAngle) > ModelPrs_OCCManipulatorRules::ProtractorMinimumAngle) {
        anAngle = 360.0 - anAngle;
    }
    myPreviousSine = theSine;
    return anAngle;
}

}
}
