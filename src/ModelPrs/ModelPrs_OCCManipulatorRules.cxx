/*
 * Works out the numbers and positions behind the gizmo's drawing: snapped values, label texts,
 * grips, arrows, label places and ruler ticks. The functions keep no state, and the shapes are
 * laid out around the origin along the main axes. The grip, label and arrow functions pick a case
 * by axis, and each case follows from the one before by cycling x, y and z, so a change to one has
 * to be carried over to the others.
 */
#include <movri/helpers/ModelPrs_OCCManipulatorRules.hxx>

#include <boost/lexical_cast.hpp>
#include <boost/math/special_functions/trunc.hpp>

#include <gp.hxx>

#include <algorithm>
#include <cmath>
#include <utility>

namespace movri {
namespace internal {

namespace {

constexpr double THE_GRIP_GAP    = 8.0;   //!< from the ring to the grip's tip
constexpr double THE_GRIP_DEPTH  = 12.0;  //!< from the tip to the grip's base
constexpr double THE_GRIP_HALF   = 20.0;  //!< half width of the grip's base
constexpr double THE_LABEL_GAP   = 28.0;  //!< from the ring to its label
constexpr double THE_SHAFT_START = 150.0;
constexpr double THE_SHAFT       = 70.0;
constexpr double THE_HEAD_LENGTH = 20.0;
constexpr double THE_HEAD_HALF   = 15.0;
constexpr double THE_LABEL_SIDE  = 20.0;  //!< an arrow's label beside its shaft
constexpr double THE_TICK_STEP   = 10.0;
constexpr double THE_MAJOR_TICK  = ModelPrs_OCCManipulatorRules::MaxTickLength;
constexpr double THE_MINOR_TICK  = 2.0;

//! Index of the first coordinate that is not zero (x, y, z); -1 for none.
int FirstNonZero (const gp_XYZ& theXYZ)
{
    // Coord counts from 1 while the result counts from 0, hence the shift here and the k + 1 in
    // TranslatorArrow.
    for (int anIndex = 1; anIndex <= 3; ++anIndex) {
        if (theXYZ.Coord (anIndex) != 0.0) {
            return anIndex - 1;
        }
    }
    return -1;
}

bool IsSameDirection (const gp_Dir& theA, const gp_Dir& theB)
{
    // The limit is on the squared length, so the two unit vectors may differ by 1e-7. Opposite
    // directions give 4 and do not match.
    const gp_XYZ aDelta = theA.XYZ() - theB.XYZ();
    return aDelta.SquareModulus() <= 1e-14;
}

}

double ModelPrs_OCCManipulatorRules::SnapAngle (double theRadians)
{
    // The angle is cut towards zero to whole degrees: 0.5 radians is 28.65 degrees and becomes 28,
    // and -0.5 becomes -28.
    return boost::math::trunc (theRadians * 180.0 / M_PI) * M_PI / 180.0;
}

gp_Vec ModelPrs_OCCManipulatorRules::SnapTranslation (const gp_Vec& theTranslation)
{
    // Each coordinate is cut towards zero to tenths, so 12.37 becomes 12.3 and -12.37 becomes
    // -12.3.
    auto aSnap = [] (double theValue) { return boost::math::trunc (theValue * 10.0) / 10.0; };
    return gp_Vec (aSnap (theTranslation.X()), aSnap (theTranslation.Y()), aSnap (theTranslation.Z()));
}

std::string ModelPrs_OCCManipulatorRules::ValueText (double theValue)
{
    // The fraction and the sign are dropped, so -12.7 reads 12. Taking the absolute value after
    // the cut also turns the negative zero left by -0.4 into a plain 0. A value that is not finite
    // makes boost's trunc throw.
    return boost::lexical_cast<std::string> (std::fabs (boost::math::trunc (theValue)));
}

// The tip lies on the next main axis, in the ring's plane, and the base further out. For the z
// axis and radius 100 the tip is (108, 0, 0) and the base corners are (120, 20, 0) and (120, -20,
// 0).
std::array<gp_Pnt, 3> ModelPrs_OCCManipulatorRules::RotatorGrip (const gp_Ax1& theAxis, double theRadius)
{
    const double aTip = theRadius + THE_GRIP_GAP;
    gp_XYZ aP;
    // With zero tolerances the axis must pass through the origin exactly along the main direction.
    // For another axis aP stays zero, no offset is chosen and all three points fall on the origin.
    if (theAxis.IsCoaxial (gp::OX(), 0.0, 0.0)) {
        aP = gp_XYZ (0.0, aTip, 0.0);
    } else if (theAxis.IsCoaxial (gp::OY(), 0.0, 0.0)) {
        aP = gp_XYZ (0.0, 0.0, aTip);
    } else if (theAxis.IsCoaxial (gp::OZ(), 0.0, 0.0)) {
        aP = gp_XYZ (aTip, 0.0, 0.0);
    }
    gp_XYZ anOffset1, anOffset2;
    switch (FirstNonZero (aP)) {
        case 0:
            anOffset1 = gp_XYZ (THE_GRIP_DEPTH, THE_GRIP_HALF, 0.0);
            anOffset2 = gp_XYZ (THE_GRIP_DEPTH, -THE_GRIP_HALF, 0.0);
            break;
        case 1:
            anOffset1 = gp_XYZ (0.0, THE_GRIP_DEPTH, THE_GRIP_HALF);
            anOffset2 = gp_XYZ (0.0, THE_GRIP_DEPTH, -THE_GRIP_HALF);
            break;
        case 2:
            anOffset1 = gp_XYZ (THE_GRIP_HALF, 0.0, THE_GRIP_DEPTH);
            anOffset2 = gp_XYZ (-THE_GRIP_HALF, 0.0, THE_GRIP_DEPTH);
            break;
        default:
            break;
    }
    return { gp_Pnt (aP), gp_Pnt (aP + anOffset1), gp_Pnt (aP + anOffset2) };
}

// The label sits on the same axis as the grip, just past its base. For the z direction and radius
// 100 it is at (128, 0, 0), while the base is at 120; the text runs along y.
ModelPrs_OCCManipulatorRules::LabelPlace ModelPrs_OCCManipulatorRules::RotatorLabel (const gp_Dir& theMain, double theRadius)
{
    gp_Dir anAxis (0.0, 0.0, 1.0), aText (0.0, 0.0, 1.0);
    if (IsSameDirection (theMain, gp::DX())) {
        anAxis = gp::DY();
        aText  = gp::DZ();
    } else if (IsSameDirection (theMain, gp::DY())) {
        anAxis = gp::DZ();
        aText  = gp::DX();
    } else if (IsSameDirection (theMain, gp::DZ())) {
        anAxis = gp::DX();
        aText  = gp::DY();
    }
    return { gp_Pnt (anAxis.XYZ() * (theRadius + THE_LABEL_GAP)), aText, theMain.Reversed() };
}

// For the x direction the shaft goes from A (150, 0, 0) to B (220, 0, 0), with head corners C1
// (200, 15, 0) and C2 (200, -15, 0).
ModelPrs_OCCManipulatorRules::Arrow ModelPrs_OCCManipulatorRules::TranslatorArrow (const gp_Dir& theMain)
{
    const int k = FirstNonZero (theMain.XYZ());
    Arrow anArrow;
    const gp_XYZ anA = theMain.XYZ() * THE_SHAFT_START;
    gp_XYZ aB = anA, aMiddle = anA;
    if (k >= 0) {
        aB.SetCoord (k + 1, aB.Coord (k + 1) + THE_SHAFT);
        aMiddle.SetCoord (k + 1, aMiddle.Coord (k + 1) + THE_SHAFT / 2.0);
    }
    gp_XYZ aC1 = aB, aC2 = aB;
    switch (k) {
        case 0:
            aC1 += gp_XYZ (-THE_HEAD_LENGTH, THE_HEAD_HALF, 0.0);
            aC2 += gp_XYZ (-THE_HEAD_LENGTH, -THE_HEAD_HALF, 0.0);
            break;
        case 1:
            aC1 += gp_XYZ (0.0, -THE_HEAD_LENGTH, THE_HEAD_HALF);
            aC2 += gp_XYZ (0.0, -THE_HEAD_LENGTH, -THE_HEAD_HALF);
            break;
        case 2:
            aC1 += gp_XYZ (THE_HEAD_HALF, 0.0, -THE_HEAD_LENGTH);
            aC2 += gp_XYZ (-THE_HEAD_HALF, 0.0, -THE_HEAD_LENGTH);
            break;
        default:
            break;
    }
    anArrow.A  = gp_Pnt (anA);
    anArrow.B  = gp_Pnt (aB);
    anArrow.C1 = gp_Pnt (aC1);
    anArrow.C2 = gp_Pnt (aC2);
    // The second head is the first one mirrored through the shaft's middle, so C1 and C2 must be
    // final here. With the middle at 185, C1 (200, 15, 0) gives C3 (170, -15, 0).
    anArrow.C3 = gp_Pnt (aMiddle * 2.0 - aC1);
    anArrow.C4 = gp_Pnt (aMiddle * 2.0 - aC2);
    return anArrow;
}

ModelPrs_OCCManipulatorRules::LabelPlace ModelPrs_OCCManipulatorRules::TranslatorLabel (const gp_Dir& theMain)
{
    // Halfway along the shaft: 150 + 35 = 185. For the x direction the label is then at (185, -20,
    // 0).
    const double aMiddle = THE_SHAFT_START + THE_SHAFT / 2.0;
    switch (FirstNonZero (theMain.XYZ())) {
        case 0:
            return { gp_Pnt (aMiddle * theMain.X(), -THE_LABEL_SIDE, aMiddle * theMain.Z()), theMain, -gp::DZ() };
        case 1:
            return { gp_Pnt (0.0, aMiddle * theMain.Y(), -THE_LABEL_SIDE), theMain, -gp::DX() };
        default:
            return { gp_Pnt (-THE_LABEL_SIDE, 0.0, aMiddle * theMain.Z()), theMain, -gp::DY() };
    }
}

// Lists the ticks from 0 against the sign of theDistance, as far as they lie between theFrom and
// theTo. A distance of 25 in a wide window gives long ticks at 0, -10, -20 and short ones at -5,
// -15, -25. The long ticks come first, so the list is not sorted by position.
std::vector<ModelPrs_OCCManipulatorRules::Tick> ModelPrs_OCCManipulatorRules::RulerTicks (double theDistance,
                                                                                       double theFrom, double theTo)
{
    std::vector<Tick> aTicks;
    const double aLength = std::fabs (theDistance);
    // The negated comparison also rejects a window with a NaN bound, not just a reversed one.
    if (!std::isfinite (aLength) || !(theFrom <= theTo)) {
        return aTicks;
    }
    // Counted in doubles: a far move has more ticks than an int holds.
    const double aMajors = 1.0 + std::trunc (aLength / THE_TICK_STEP);
    // Short ticks sit at 5, 15, 25 and so on, so adding half a step before the cut counts those
    // within the length: 25 gives 3, 24 gives 2.
    const double aMinors = std::trunc ((aLength + THE_TICK_STEP / 2.0) / THE_TICK_STEP);
    const double aSense = theDistance < 0.0 ? 1.0 : -1.0;
    // The window along the ruler's run (away from 0 towards -theDistance).
    const double anUFrom = aSense > 0.0 ? theFrom : -theTo;
    const double anUTo   = aSense > 0.0 ? theTo : -theFrom;
    auto aRange = [&] (double theOffset, double theCount) {
        // Gives the first and last tick index inside both the window and the ruler. For distance
        // 25 and a window from -12 to 3 the run is -3 to 12, which leaves long ticks 0 and 1 and
        // short tick 0.
        const double aFirst = std::max (0.0, std::ceil ((anUFrom - theOffset) / THE_TICK_STEP));
        const double aLast  = std::min (theCount - 1.0, std::floor ((anUTo - theOffset) / THE_TICK_STEP));
        return std::make_pair (aFirst, aLast);
    };
    const std::pair<double, double> aMajorRange = aRange (0.0, aMajors);
    const std::pair<double, double> aMinorRange = aRange (THE_TICK_STEP / 2.0, aMinors);
    // A window beside the ruler puts the last index before the first; the count is then held at
    // zero.
    const double aMajorCount = std::max (0.0, aMajorRange.second - aMajorRange.first + 1.0);
    const double aMinorCount = std::max (0.0, aMinorRange.second - aMinorRange.first + 1.0);
    // Too many ticks give an empty list, not a shortened one. The test comes before the reserve,
    // so the memory asked for stays bounded.
    if (aMajorCount + aMinorCount > MaxRulerTicks) {
        return aTicks;
    }
    aTicks.reserve (static_cast<std::size_t> (aMajorCount + aMinorCount));
    const long long aMajorFirst = static_cast<long long> (aMajorRange.first);
    for (long long i = 0; i < static_cast<long long> (aMajorCount); ++i) {
        aTicks.push_back ({ aSense * THE_TICK_STEP * double (aMajorFirst + i), THE_MAJOR_TICK });
    }
    const long long aMinorFirst = static_cast<long long> (aMinorRange.first);
    for (long long i = 0; i < static_cast<long long> (aMinorCount); ++i) {
        aTicks.push_back ({ aSense * (THE_TICK_STEP * double (aMinorFirst + i) + THE_TICK_STEP / 2.0), THE_MINOR_TICK });
    }
    return aTicks;
}

}
}
