/*
 * Splits one progress status into nested scopes, each holding a span, a fraction of the whole that
 * the root sets to 1. A child takes its span from the parent's free part when constructed. When
 * destroyed it adds to the shared status what its own children did not report, then marks its full
 * span done in the parent. It keeps a plain pointer to the parent, so it must end first.
 */
#include <movri/core/Base_ProgressScope.hxx>

#include <movri/core/Base_Exception.hxx>

#include <algorithm>
#include <cmath>

namespace movri {

Base_ProgressScope::Base_ProgressScope (const Base_ProgressStatus& theStatus, float)
    : myOwner (theStatus),
      myParent (nullptr),
      mySpan (1.0),
      myMin (0.0),
      myMax (100.0),
      myAllocated (0.0),
      myDone (0.0)
{}

Base_ProgressScope::Base_ProgressScope (Base_ProgressScope& theParent, float theShare)
    : myOwner (theParent.myOwner),
      myParent (&theParent),
      mySpan (0.0),
      myMin (0.0),
      myMax (100.0),
      myAllocated (0.0),
      myDone (0.0)
{
    if (std::isnan (theShare)) {
        throw Base_Exception ("Base_ProgressScope: the share is not a number");
    }
    // Shares are in units of the parent's range: with 0 to 100 and a span of 0.5, a share of 20
    // gets 0.1.
    const double aUnit = theParent.mySpan / (theParent.myMax - theParent.myMin);
    const bool isRest = theShare < 0.f;
    mySpan = theParent.Allocate (isRest ? 0.0 : static_cast<double> (theShare) * aUnit, isRest);
}

Base_ProgressScope::~Base_ProgressScope()
{
    // Children reported their own spans; only the remainder is added here.
    myOwner.AddDone (std::max (0.0, mySpan - myDone.load (std::memory_order_relaxed)));
    if (myParent) {
        myParent->ChildDone (mySpan);
    }
}

void Base_ProgressScope::SetRange (double theMin, double theMax)
{
    if (!std::isfinite (theMin) || !std::isfinite (theMax) || !(theMax > theMin)) {
        throw Base_Exception ("Base_ProgressScope::SetRange: the maximum must be greater than the minimum");
    }
    myMin = theMin;
    myMax = theMax;
}

double Base_ProgressScope::Allocate (double theSpan, bool theRest) noexcept
{
    double anOld = myAllocated.load (std::memory_order_relaxed);
    double aGot = 0.0;
    do {
        const double aFree = std::max (0.0, mySpan - anOld);
        // A negative share ends up here as theRest and takes all that is free; other requests are
        // cut to it.
        aGot = theRest ? aFree : std::min (std::max (0.0, theSpan), aFree);
    } while (!myAllocated.compare_exchange_weak (anOld, anOld + aGot, std::memory_order_relaxed));
    return aGot;
}

void Base_ProgressScope::ChildDone (double theSpan) noexcept
{
    double anOld = myDone.load (std::memory_order_relaxed);
    while (!myDone.compare_exchange_weak (anOld, anOld + theSpan, std::memory_order_relaxed)) {
    }
}

}
