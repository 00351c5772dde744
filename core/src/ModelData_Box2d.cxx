/*
 * Keeps an axis-aligned rectangle as a minimum and a maximum corner, by the same rules as the 3D
 * box. A default rectangle reaches the double limits, counts as infinite and stands for "nothing
 * added yet". Adding a point or a finite rectangle to it replaces it, and later additions only
 * widen it. Transform() relies on this by starting from a default rectangle and adding the moved
 * corners.
 */
#include <movri/core/ModelData_Box2d.hxx>

#include <movri/core/ModelData_Transformation2d.hxx>

#include <Bnd_Box2d.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace movri {

ModelData_Box2d::ModelData_Box2d() noexcept : myMin (-DBL_MAX, -DBL_MAX), myMax (DBL_MAX, DBL_MAX) {}

// Sorts each coordinate separately, so any two opposite corners will do: (4,1) and (0,3) give the
// minimum (0,1) and the maximum (4,3).
ModelData_Box2d::ModelData_Box2d (const ModelData_Point2d& theCorner1, const ModelData_Point2d& theCorner2) noexcept
    : myMin (std::min (theCorner1.X(), theCorner2.X()), std::min (theCorner1.Y(), theCorner2.Y())),
      myMax (std::max (theCorner1.X(), theCorner2.X()), std::max (theCorner1.Y(), theCorner2.Y()))
{}

ModelData_Box2d::ModelData_Box2d (const Bnd_Box2d& theBox) : ModelData_Box2d()
{
    // Get() raises an exception on a void box, so void and whole boxes stop here and stay
    // infinite.
    if (theBox.IsVoid() || theBox.IsWhole()) {
        return;
    }
    double aXMin, aYMin, aXMax, aYMax;
    theBox.Get (aXMin, aYMin, aXMax, aYMax);
    *this = ModelData_Box2d (ModelData_Point2d (aXMin, aYMin), ModelData_Point2d (aXMax, aYMax));
}

double ModelData_Box2d::XRange() const noexcept { return IsInfinite() ? 0. : myMax.X() - myMin.X(); }
double ModelData_Box2d::YRange() const noexcept { return IsInfinite() ? 0. : myMax.Y() - myMin.Y(); }

ModelData_Point2d ModelData_Box2d::Center() const noexcept
{
    // The default point is returned, because the midpoint of a box with a side at the limit has no
    // meaning.
    if (IsInfinite()) {
        return ModelData_Point2d();
    }
    return ModelData_Point2d ((myMin.X() + myMax.X()) * 0.5, (myMin.Y() + myMax.Y()) * 0.5);
}

bool ModelData_Box2d::IsInfinite() const noexcept
{
    // A single coordinate at the limit makes the whole rectangle infinite, and its ranges then
    // read as 0.
    return myMin.X() <= -DBL_MAX || myMin.Y() <= -DBL_MAX || myMax.X() >= DBL_MAX || myMax.Y() >= DBL_MAX;
}

void ModelData_Box2d::Clear() noexcept
{
    *this = ModelData_Box2d();
}

ModelData_Box2d& ModelData_Box2d::Add (const ModelData_Point2d& thePoint) noexcept
{
    // Taking the minimum and maximum with the limits would leave the box infinite for good, so the
    // first point replaces both corners. The ranges are then 0, but the box is finite.
    if (IsInfinite()) {
        myMin = thePoint;
        myMax = thePoint;
        return *this;
    }
    myMin.SetCoord (std::min (myMin.X(), thePoint.X()), std::min (myMin.Y(), thePoint.Y()));
    myMax.SetCoord (std::max (myMax.X(), thePoint.X()), std::max (myMax.Y(), thePoint.Y()));
    return *this;
}

ModelData_Box2d& ModelData_Box2d::Add (const ModelData_Box2d& theBox) noexcept
{
    // Skipped, since merging its limits would make this box infinite.
    if (theBox.IsInfinite()) {
        return *this;
    }
    if (IsInfinite()) {
        *this = theBox;
        return *this;
    }
    Add (theBox.myMin);
    Add (theBox.myMax);
    return *this;
}

ModelData_Box2d& ModelData_Box2d::Transform (const ModelData_Transformation2d& theTrsf)
{
    if (IsInfinite()) {
        return *this;
    }
    ModelData_Box2d aResult;
    // Bit 0 of i picks X and bit 1 picks Y, so i = 2 is the corner of minimum X and maximum Y. A
    // box with X from 0 to 2 and Y from 0 to 1, turned 90 degrees counter-clockwise about the
    // origin, gets X from -1 to 0 and Y from 0 to 2.
    for (int i = 0; i < 4; ++i) {
        ModelData_Point2d aCorner ((i & 1) ? myMax.X() : myMin.X(), (i & 2) ? myMax.Y() : myMin.Y());
        aResult.Add (aCorner.Transform (theTrsf));
    }
    *this = aResult;
    return *this;
}

ModelData_Box2d ModelData_Box2d::Transformed (const ModelData_Transformation2d& theTrsf) const
{
    ModelData_Box2d aCopy (*this);
    return aCopy.Transform (theTrsf);
}

ModelData_Box2d& ModelData_Box2d::Multiply (double theFactor) noexcept
{
    // A NaN or infinite factor leaves the box as it is, which keeps such values out of the
    // corners.
    if (IsInfinite() || !std::isfinite (theFactor)) {
        return *this;
    }
    // Only the size of the factor counts: with X from 0 to 4, both 2 and -2 give -2 to 6. A factor
    // of 0 shrinks the box to its centre.
    const double aFactor = std::abs (theFactor);
    const ModelData_Point2d aCenter = Center();
    const double aHalfX = XRange() * 0.5 * aFactor, aHalfY = YRange() * 0.5 * aFactor;
    myMin.SetCoord (aCenter.X() - aHalfX, aCenter.Y() - aHalfY);
    myMax.SetCoord (aCenter.X() + aHalfX, aCenter.Y() + aHalfY);
    return *this;
}

ModelData_Box2d ModelData_Box2d::operator* (double theFactor) const noexcept
{
    ModelData_Box2d aCopy (*this);
    return aCopy.Multiply (theFactor);
}

bool ModelData_Box2d::Contains (const ModelData_Point2d& thePoint) const noexcept
{
    // Points on the border count as inside a finite box; an infinite one contains none.
    if (IsInfinite()) {
        return false;
    }
    return thePoint.X() >= myMin.X() && thePoint.X() <= myMax.X() && thePoint.Y() >= myMin.Y() && thePoint.Y() <= myMax.Y();
}

Bnd_Box2d ModelData_Box2d::ToOCC() const
{
    Bnd_Box2d aBox;
    // A new Bnd_Box2d is void, and that is what an infinite box is turned into.
    if (!IsInfinite()) {
        aBox.Update (myMin.X(), myMin.Y(), myMax.X(), myMax.Y());
    }
    return aBox;
}

}
