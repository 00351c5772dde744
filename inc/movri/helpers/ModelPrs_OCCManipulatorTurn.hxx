#ifndef _ModelPrs_OCCManipulatorTurn_HeaderFile
#define _ModelPrs_OCCManipulatorTurn_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <gp_Dir.hxx>

namespace movri {
namespace internal {

//! The angle a gizmo's ring shows during a drag: 0 to 360 degrees in the
//! sense the ring was turned, which it remembers from step to step through
//! the sine of the last step. Each gizmo has its own; Reset at the start of a
//! drag. Not synchronised: the gizmo's drag lock guards it.
class MOVRIVIEW_EXPORT ModelPrs_OCCManipulatorTurn
{
public:
    ModelPrs_OCCManipulatorTurn() noexcept : myPreviousSine (0.0), myIsPositive (true) {}

    //! The shown angle in degrees of the turn from theStart to theCurrent,
    //! whose cosine and sine in the ring's plane are theCosine and theSine.
    //! Within one degree of the start the angle is never shown as its mirror.
    double ShownAngle (const gp_Dir& theStart, const gp_Dir& theCurrent, double theCosine, double theSine);

    //! Whether the turn shown runs in the positive sense.
    bool IsPositive() const noexcept { return myIsPositive; }
    double PreviousSine() const noexcept { return myPreviousSine; }

    //! As made: sine 0, positive.
    void Reset() noexcept { myPreviousSine = 0.0; myIsPositive = true; }

private:
    double myPreviousSine;
    bool   myIsPositive;
};

}
}

#endif
