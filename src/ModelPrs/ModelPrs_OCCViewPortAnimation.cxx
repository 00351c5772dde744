/*
 * Keeps an animation's elapsed time within its duration, turns it into a linear fraction and maps
 * such a fraction onto a cubic ease curve.
 */
#include <movri/ModelPrs_OCCViewPortAnimation.hxx>

#include <algorithm>

namespace movri {
namespace internal {

ModelPrs_OCCViewPortAnimation::~ModelPrs_OCCViewPortAnimation() = default;

void ModelPrs_OCCViewPortAnimation::SetElapsed (std::int64_t theElapsed) noexcept
{
    myElapsed = static_cast<int> (std::max<std::int64_t> (0, std::min<std::int64_t> (theElapsed, myDuration)));
}

float ModelPrs_OCCViewPortAnimation::Fraction() const noexcept
{
    // A duration of zero counts as finished, so it is never divided by.
    return myDuration <= 0 ? 1.f : static_cast<float> (myElapsed) / static_cast<float> (myDuration);
}

double ModelPrs_OCCViewPortAnimation::Ease (float theFraction) noexcept
{
    // A fraction of 0.25 gives s = 0.5 and 0.0625; 0.75 gives d = -0.5 and 0.9375.
    const double s = 2.0 * static_cast<double> (theFraction);
    if (s < 1.0) {
        return 0.5 * s * s * s;
    }
    const double d = s - 2.0;
    return 0.5 * (d * d * d + 2.0);
}

}
}
