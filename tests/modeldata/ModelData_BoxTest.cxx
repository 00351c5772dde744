/*
 * Checks box arithmetic in 3D and 2D, above all for the empty box, which is the default state and
 * answers true to IsInfinite. Empty is the neutral element of Add and has to survive transforming
 * and scaling, although its bounds are the extreme double values and plain arithmetic on them
 * would overflow or produce a box that looks real. The other tests cover joining, moving and
 * scaling real boxes and the exchange with the OCCT bounding box.
 */
#include <movri/core/ModelData_Axis1Placement.hxx>
#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Box2d.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/ModelData_Transformation2d.hxx>

#include <Bnd_Box.hxx>

#include <gtest/gtest.h>

#include <cfloat>

using namespace movri;

namespace {

const double THE_PI = 3.14159265358979323846;
// The three sides have different lengths, so a mix-up of axes shows in the results.
const ModelData_Box THE_UNIT (ModelData_Point (0., 0., 0.), ModelData_Point (1., 2., 3.));

ModelData_Transformation Translation (double theX, double theY, double theZ)
{
    return ModelData_Transformation (ModelData_Vector (theX, theY, theZ));
}

}

TEST (ModelData_BoxTest, DefaultBoxIsEmptyAndInfinite)
{
    ModelData_Box aBox;
    EXPECT_TRUE (aBox.IsInfinite());
    EXPECT_EQ (aBox.XMin(), -DBL_MAX);
    EXPECT_EQ (aBox.ZMax(), DBL_MAX);
    // The bounds span the whole double range, and subtracting them would overflow to infinity. An
    // empty box reports a range of zero and a centre at the origin instead.
    EXPECT_EQ (aBox.XRange(), 0.);
    EXPECT_EQ (aBox.Center(), ModelData_Point());
    // The origin lies between the stored bounds, so Contains has to test for emptiness before it
    // compares coordinates.
    EXPECT_FALSE (aBox.Contains (ModelData_Point()));
}

TEST (ModelData_BoxTest, AddingToAndFromAnEmptyBox)
{
    struct Case { const char* name; ModelData_Box first; ModelData_Box second; ModelData_Box expected; };
    // Overlaps THE_UNIT in x and z but lies apart from it in y. The join takes the outer bound on
    // each axis, giving x -1 to 1, y 0 to 6 and z 0 to 3, and so covers the gap between y 2 and 5.
    const ModelData_Box anOther (ModelData_Point (-1., 5., 1.), ModelData_Point (0.5, 6., 2.));
    const Case aCases[] = {
        { "empty + box gives the box",  ModelData_Box(), THE_UNIT, THE_UNIT },
        { "box + empty changes nothing", THE_UNIT, ModelData_Box(), THE_UNIT },
        { "empty + empty stays empty",   ModelData_Box(), ModelData_Box(), ModelData_Box() },
        { "box + box joins",             THE_UNIT, anOther,
          ModelData_Box (ModelData_Point (-1., 0., 0.), ModelData_Point (1., 6., 3.)) },
    };
    for (const Case& aCase : aCases) {
        ModelData_Box aBox = aCase.first;
        aBox.Add (aCase.second);
        EXPECT_EQ (aBox, aCase.expected) << aCase.name;
        EXPECT_EQ (aBox.IsInfinite(), aCase.expected.IsInfinite()) << aCase.name;
    }
}

TEST (ModelData_BoxTest, FirstPointReplacesTheEmptyBox)
{
    ModelData_Box aBox;
    // A plain minimum and maximum would not do here: the smaller of -DBL_MAX and 2 is -DBL_MAX, so
    // the box would stay unbounded. The first point has to become both corners.
    aBox.Add (ModelData_Point (2., 3., 4.));
    EXPECT_FALSE (aBox.IsInfinite());
    EXPECT_EQ (aBox.MinCorner(), ModelData_Point (2., 3., 4.));
    EXPECT_EQ (aBox.MaxCorner(), ModelData_Point (2., 3., 4.));
    aBox.Add (ModelData_Point (-1., 5., 4.));
    EXPECT_EQ (aBox, ModelData_Box (ModelData_Point (-1., 3., 4.), ModelData_Point (2., 5., 4.)));
}

TEST (ModelData_BoxTest, TransformingOrScalingAnEmptyBoxLeavesItEmpty)
{
    // A rotation mixes coordinates: adding the x and y shares of a DBL_MAX corner at 0.7 radians
    // would overflow, so the empty box must be skipped, not computed.
    ModelData_Transformation aRotation (ModelData_Axis1Placement(), 0.7);
    aRotation.Multiply (Translation (10., 0., 0.));
    ModelData_Box anEmpty;
    EXPECT_TRUE (anEmpty.Transformed (aRotation).IsInfinite());
    // Transform works in place, unlike Transformed above, so the next check looks at anEmpty
    // itself.
    EXPECT_TRUE (anEmpty.Transform (Translation (1., 1., 1.)).IsInfinite());
    EXPECT_EQ (anEmpty, ModelData_Box());
    EXPECT_TRUE ((anEmpty * 2.).IsInfinite());
    // Halving the extreme bounds would give finite values that no longer mark the box as empty.
    EXPECT_EQ (anEmpty * 0.5, ModelData_Box());
}

TEST (ModelData_BoxTest, TransformMovesAllCorners)
{
    const ModelData_Box aMoved = THE_UNIT.Transformed (Translation (10., -1., 0.));
    EXPECT_EQ (aMoved, ModelData_Box (ModelData_Point (10., -1., 0.), ModelData_Point (11., 1., 3.)));

    // A quarter turn about Z maps x to y and y to -x.
    const ModelData_Transformation aQuarter (ModelData_Axis1Placement(), THE_PI / 2.);
    const ModelData_Box aTurned = THE_UNIT.Transformed (aQuarter);
    // The corner (1, 2) goes to (-2, 1), so x runs from -2 to 0 and y from 0 to 1. The tolerance
    // is needed because the cosine of the rounded angle is not exactly zero.
    EXPECT_NEAR (aTurned.XMin(), -2., 1e-12);
    EXPECT_NEAR (aTurned.XMax(), 0., 1e-12);
    EXPECT_NEAR (aTurned.YMin(), 0., 1e-12);
    EXPECT_NEAR (aTurned.YMax(), 1., 1e-12);
    EXPECT_NEAR (aTurned.ZMax(), 3., 1e-12);
}

TEST (ModelData_BoxTest, ScalingKeepsTheCentre)
{
    // The box grows about its centre (0.5, 1, 1.5), so x runs from -0.5 to 1.5 and the range
    // becomes 2.
    const ModelData_Box aScaled = THE_UNIT * 2.;
    EXPECT_EQ (aScaled.Center(), THE_UNIT.Center());
    EXPECT_DOUBLE_EQ (aScaled.XRange(), 2.);
    EXPECT_DOUBLE_EQ (aScaled.ZRange(), 6.);
    // A factor of -1 swaps the corners about the centre. The result must still have its minimum
    // below its maximum, which makes it the same box again.
    EXPECT_EQ (THE_UNIT * -1., THE_UNIT);
}

TEST (ModelData_BoxTest, ClearEmpties)
{
    ModelData_Box aBox = THE_UNIT;
    aBox.Clear();
    EXPECT_TRUE (aBox.IsInfinite());
    EXPECT_EQ (aBox, ModelData_Box());
}

TEST (ModelData_BoxTest, OccBoxRoundTrip)
{
    // A void OCCT box and an empty box stand for each other in both directions.
    EXPECT_TRUE (ModelData_Box (Bnd_Box()).IsInfinite());
    EXPECT_TRUE (ModelData_Box().ToOCC().IsVoid());
    // The comparison is exact, so the conversion may not enlarge the box by a gap on the way out
    // or back.
    EXPECT_EQ (ModelData_Box (THE_UNIT.ToOCC()), THE_UNIT);
}

TEST (ModelData_Box2dTest, EmptySemantics)
{
    const ModelData_Box2d aBox (ModelData_Point2d (1., 1.), ModelData_Point2d (3., 2.));
    ModelData_Box2d anEmpty;
    EXPECT_TRUE (anEmpty.IsInfinite());
    // Add returns the box it changed, so the result can be compared directly. The 2D box follows
    // the same rules for empty as the 3D one.
    EXPECT_EQ (ModelData_Box2d().Add (aBox), aBox);
    EXPECT_EQ (ModelData_Box2d (aBox).Add (ModelData_Box2d()), aBox);
    EXPECT_TRUE (anEmpty.Transformed (ModelData_Transformation2d (ModelData_Vector2d (5., 5.))).IsInfinite());
    EXPECT_TRUE ((anEmpty * 0.975).IsInfinite());

    // The centre stays at (2, 1.5) and the x range shrinks from 2 to 1.
    const ModelData_Box2d aScaled = aBox * 0.5;
    EXPECT_EQ (aScaled.Center(), aBox.Center());
    EXPECT_DOUBLE_EQ (aScaled.XRange(), 1.);

    const ModelData_Box2d aMoved = aBox.Transformed (ModelData_Transformation2d (ModelData_Vector2d (-1., 0.)));
    EXPECT_EQ (aMoved, ModelData_Box2d (ModelData_Point2d (0., 1.), ModelData_Point2d (2., 2.)));
}
