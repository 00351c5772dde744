#ifndef _ModelPrs_OCCViewPortAnimation_HeaderFile
#define _ModelPrs_OCCViewPortAnimation_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <cstdint>

namespace movri {
namespace internal {

//! A running camera move of a view port, stepped once per frame on the
//! rendering thread. Each step computes the camera from stored start values
//! and changes at the elapsed time, so the last step lands on the target.
class MOVRIVIEW_EXPORT ModelPrs_OCCViewPortAnimation
{
public:
    explicit ModelPrs_OCCViewPortAnimation (int theDuration) noexcept
        : myStart (0), myDuration (theDuration), myElapsed (0) {}
    virtual ~ModelPrs_OCCViewPortAnimation();

    //! True for the fit animation, false for the orbit.
    virtual bool IsFit() const = 0;
    //! Puts the camera where it belongs at the stored elapsed time.
    virtual void Step() = 0;

    //! Start time in steady-clock nanoseconds; 0 while not started and after the last step.
    std::int64_t Start() const noexcept { return myStart; }
    void SetStart (std::int64_t theStart) noexcept { myStart = theStart; }
    //! Milliseconds.
    int Duration() const noexcept { return myDuration; }
    int Elapsed() const noexcept { return myElapsed; }
    //! Clamped to 0 .. duration.
    void SetElapsed (std::int64_t theElapsed) noexcept;

    //! The cubic ease-in-out of the stored elapsed time.
    double Eased() const noexcept { return Ease (Fraction()); }
    //! elapsed / duration in single precision.
    float Fraction() const noexcept;
    //! 0.5 s^3 for s = 2t < 1, else 0.5 ((s - 2)^3 + 2).
    static double Ease (float theFraction) noexcept;

private:
    std::int64_t myStart;
    int          myDuration;
    int          myElapsed;
};

}
}

#endif
