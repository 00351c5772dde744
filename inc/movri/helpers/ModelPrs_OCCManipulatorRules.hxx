#ifndef _ModelPrs_OCCManipulatorRules_HeaderFile
#define _ModelPrs_OCCManipulatorRules_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <gp_Ax1.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace movri {
namespace internal {

//! The fixed rules of a view port's transform gizmo, its ruler and its
//! protractor: drag snapping, the value labels' text, and the geometry of the
//! parts in the gizmo's own frame (one unit is one pixel there, the gizmo
//! being zoom persistent; the ruler's ticks are model units).
class MOVRIVIEW_EXPORT ModelPrs_OCCManipulatorRules
{
public:
    //! Radius of the rings and of the protractor.
    static constexpr double RingRadius     = 250.0;
    //! Half length of the three axis lines.
    static constexpr double AxisHalfLength = 150.0;
    //! Font size of the value labels.
    static constexpr double LabelFontSize  = 25.0;
    //! Below this angle (degrees) the protractor draws nothing.
    static constexpr double ProtractorMinimumAngle = 1.0;
    //! Transparency of the protractor's sector.
    static constexpr double ProtractorTransparency = 0.7;

    //! A rotation (radians) snapped to whole degrees toward zero (10.7 degrees
    //! gives 10, -10.7 gives -10). A value that is not finite raises Boost.Math's
    //! rounding error.
    static double SnapAngle (double theRadians);
    //! Each component snapped to tenths toward zero ((12.37, 0, -0.05) gives
    //! (12.3, 0, 0)); a component that is not finite raises the rounding error.
    static gp_Vec SnapTranslation (const gp_Vec& theTranslation);

    //! The text of a value label: the value rounded toward zero, without its
    //! sign (-40.7 gives "40", 359.9 "359", -0.4 "0").
    static std::string ValueText (double theValue);

    //! The grip triangle of the ring about theAxis (tip first): the tip 8 past
    //! the ring on the axis that follows theAxis, the base 12 further out.
    static std::array<gp_Pnt, 3> RotatorGrip (const gp_Ax1& theAxis, double theRadius);

    //! Where a value label goes and which way its text runs.
    struct LabelPlace
    {
        gp_Pnt Position;
        gp_Dir TextDirection;
        gp_Dir PlaneNormal;
    };
    //! The label of the ring turning about theMain: 28 past the ring.
    static LabelPlace RotatorLabel (const gp_Dir& theMain, double theRadius);

    //! A double-headed arrow along theMain: shaft from A (150 out) to B (70
    //! further), heads (C1, B, C2) and (C3, A, C4).
    struct Arrow
    {
        gp_Pnt A, B, C1, C2, C3, C4;
    };
    static Arrow TranslatorArrow (const gp_Dir& theMain);
    //! The label of the arrow along theMain, beside its middle.
    static LabelPlace TranslatorLabel (const gp_Dir& theMain);

    //! One ruler tick: its place along the ruler's Z axis and its length.
    struct Tick
    {
        double Z;
        double Length;
    };
    //! At most this many ruler ticks are drawn: more in the visible stretch
    //! are closer than a pixel on the largest view (16384 pixels a side).
    static constexpr double MaxRulerTicks = 65536.0;
    //! Length of the ruler's major ticks, its longest.
    static constexpr double MaxTickLength = 4.0;

    //! The ruler of a move by theDistance (negative along the arrow): major
    //! ticks of length 4 every 10 units from 0 towards -theDistance, minor
    //! ticks of length 2 halfway between; majors first. Only the ticks whose
    //! place lies in [theFrom, theTo] (the stretch that can be seen) are
    //! returned; none when they would be more than MaxRulerTicks or the
    //! distance is not finite.
    static std::vector<Tick> RulerTicks (double theDistance,
                                         double theFrom = -std::numeric_limits<double>::infinity(),
                                         double theTo = std::numeric_limits<double>::infinity());

    //! Whether the protractor shows nothing for a turn of theDegrees.
    static bool IsProtractorEmpty (double theDegrees) { return std::abs (theDegrees) < ProtractorMinimumAngle; }
};

}
}

#endif
