/*
 * Keeps an axis-aligned 3D box as two corners, the smaller coordinates in one and the larger in
 * the other. The default box spans the whole double range and counts as infinite, and this state
 * also serves as "nothing added yet": the first point or finite box added replaces it. Ranges,
 * centre, containment and conversion to OCCT each treat the infinite state apart, so that its huge
 * limits do not enter the arithmetic.
 */
#include <movri/core/ModelData_Box.hxx>

#include <movri/core/ModelData_Transformation.hxx>

#include <Bnd_Box.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace movri {

ModelData_Box::ModelData_Box() noexcept
    : myMin (-DBL_MAX, -DBL_MAX, -DBL_MAX), myMax (DBL_MAX, DBL_MAX, DBL_MAX)
{}

// The corners may come in any order: (5,0,2) and (1,3,2) give the minimum (1,0,2) and the maximum
// (5,3,2).
ModelData_Box::ModelData_Box (const ModelData_Point& theCorner1, const ModelData_Point& theCorner2) noexcept
    : myMin (std::min (theCorner1.X(), theCorner2.X()), std::min (theCorner1.Y(), theCorner2.Y()),
             std::min (theCorner1.Z(), theCorner2.Z())),
      myMax (std::max (theCorner1.X(), theCorner2.X()), std::max (theCorner1.Y(), theCorner2.Y()),
             std::max (theCorner1.Z(), theCorner2.Z()))
{}

ModelData_Box::ModelData_Box (const Bnd_Box& theBox) : ModelData_Box()
{
    // Void and whole boxes both end as the infinite box. The test has to come first, since Get()
    // raises an exception on a void box. For others Get() includes the box's gap, so the gap
    // becomes part of the corners.
    if (theBox.IsVoid() || theBox.IsWhole()) {
        return;
    }
    double aXMin, aYMin, aZMin, aXMax, aYMax, aZMax;
    theBox.Get (aXMin, aYMin, aZMin, aXMax, aYMax, aZMax);
    *this = ModelData_Box (ModelData_Point (aXMin, aYMin, aZMin), ModelData_Point (aXMax, aYMax, aZMax));
}

// Without the test, DBL_MAX minus -DBL_MAX would overflow to infinity.
double ModelData_Box::XRange() const noexcept { return IsInfinite() ? 0. : myMax.X() - myMin.X(); }
double ModelData_Box::YRange() const noexcept { return IsInfinite() ? 0. : myMax.Y() - myMin.Y(); }
double ModelData_Box::ZRange() const noexcept { return IsInfinite() ? 0. : myMax.Z() - myMin.Z(); }

ModelData_Point ModelData_Box::Center() const noexcept
{
    if (IsInfinite()) {
        return ModelData_Point();
    }
    return ModelData_Point ((myMin.X() + myMax.X()) * 0.5, (myMin.Y() + myMax.Y()) * 0.5, (myMin.Z() + myMax.Z()) * 0.5);
}

// One side at the limit is enough to make the whole box infinite, even if the other five are
// finite.
bool ModelData_Box::IsInfinite() const noexcept
{
    return myMin.X() <= -DBL_MAX || myMin.Y() <= -DBL_MAX || myMin.Z() <= -DBL_MAX
        || myMax.X() >= DBL_MAX || myMax.Y() >= DBL_MAX || myMax.Z() >= DBL_MAX;
}

void ModelData_Box::Clear() noexcept
{
    *this = ModelData_Box();
}

ModelData_Box& ModelData_Box::Add (const ModelData_Point& thePoint) noexcept
{
    // The first point sets both corners. Adding (1,2,3) to a new box and then (4,0,3) gives the
    // minimum (1,0,3) and the maximum (4,2,3).
    if (IsInfinite()) {
        myMin = thePoint;
        myMax = thePoint;
        return *this;
    }
    myMin.SetCoord (std::min (myMin.X(), thePoint.X()), std::min (myMin.Y(), thePoint.Y()), std::min (myMin.Z(), thePoint.Z()));
    myMax.SetCoord (std::max (myMax.X(), thePoint.X()), std::max (myMax.Y(), thePoint.Y()), std::max (myMax.Z(), thePoint.Z()));
    return *this;
}

ModelData_Box& ModelData_Box::Add (const ModelData_Box& theBox) noexcept
{
    // An infinite box adds nothing here; it does not widen this one to infinity.
    if (theBox.IsInfinite()) {
        return *this;
    }
    if (IsInfinite()) {
        *this = theBox;
        return *this;
    }
    // The two extreme corners are enough, because the other box has its coordinates already in
    // order.
    Add (theBox.myMin);
    Add (theBox.myMax);
    return *this;
}

ModelData_Box& ModelData_Box::Transform (const ModelData_Transformation& theTrsf)
{
    if (IsInfinite() || theTrsf.IsIdentity()) {
        return *this;
    }
    ModelData_Box aResult;
    // The bits of i pick the corner: i = 5 takes the maximum X, minimum Y and maximum Z. All eight
    // are needed, since after a rotation any of them may be the extreme one. A unit cube turned 45
    // degrees about Z gets ranges of about 1.414 in X and Y and 1 in Z.
    for (int i = 0; i < 8; ++i) {
        ModelData_Point aCorner ((i & 1) ? myMax.X() : myMin.X(),
                                 (i & 2) ? myMax.Y() : myMin.Y(),
                                 (i & 4) ? myMax.Z() : myMin.Z());
        aResult.Add (aCorner.Transform (theTrsf));
    }
    *this = aResult;
    return *this;
}

ModelData_Box ModelData_Box::Transformed (const ModelData_Transformation& theTrsf) const
{
    ModelData_Box aCopy (*this);
    return aCopy.Transform (theTrsf);
}

ModelData_Box& ModelData_Box::Multiply (double theFactor) noexcept
{
    if (IsInfinite() || !std::isfinite (theFactor)) {
        return *this;
    }
    // The sign is dropped, as a negative factor would swap the minimum and maximum.
    const double aFactor = std::abs (theFactor);
    // Centre and half sizes are taken before either corner changes, since they are derived from
    // both. For X from 2 to 6 and a factor of 0.5 the centre is 4 and the half size 1, giving 3 to
    // 5.
    const ModelData_Point aCenter = Center();
    const double aHalfX = XRange() * 0.5 * aFactor, aHalfY = YRange() * 0.5 * aFactor, aHalfZ = ZRange() * 0.5 * aFactor;
    myMin.SetCoord (aCenter.X() - aHalfX, aCenter.Y() - aHalfY, aCenter.Z() - aHalfZ);
    myMax.SetCoord (aCenter.X() + aHalfX, aCenter.Y() + aHalfY, aCenter.Z() + aHalfZ);
    return *this;
}

ModelData_Box ModelData_Box::operator* (double theFactor) const noexcept
{
    ModelData_Box aCopy (*this);
    return aCopy.Multiply (theFactor);
}

bool ModelData_Box::Contains (const ModelData_Point& thePoint) const noexcept
{
    // An infinite box contains no point, in line with its role as an empty one. For a finite box
    // the faces count as inside.
    if (IsInfinite()) {
        return false;
    }
    return thePoint.X() >= myMin.X() && thePoint.X() <= myMax.X()
        && thePoint.Y() >= myMin.Y() && thePoint.Y() <= myMax.Y()
        && thePoint.Z() >= myMin.Z() && thePoint.Z() <= myMax.Z();
}

Bnd_Box ModelData_Box::ToOCC() const
{
    Bnd_Box aBox;
    // An infinite box becomes a void Bnd_Box, so a whole OCCT box does not survive the way here
    // and back.
    if (!IsInfinite()) {
        aBox.Update (myMin.X(), myMin.Y(), myMin.Z(), myMax.X(), myMax.Y(), myMax.Z());
    }
    return aBox;
}

}
