// The cube's triangle hit test on a triangle's side, where rounding puts the
// cosine of the straight angle at the point just below -1.

#include "ModelPrs_OCCViewCubeHelper.hxx"

#include <gtest/gtest.h>

using namespace movri;
using namespace movri::internal;

namespace {

gp_XYZ Unit (const gp_XYZ& theVector)
{
    return theVector / theVector.Modulus();
}

}

TEST (ViewCubeHitTest, PointOnASideWhoseStraightAngleRoundsPastMinusOneHits)
{
    // A slanted triangle like the cube's corner patches.
    const gp_XYZ anA (0.371635, 0.3141, 0.3141), aB (0.393488, 0.299434, 0.254229), aC (0.364853, 0.364853, 0.16);
    int aFound = 0;
    for (int i = 1; i < 1000 && aFound < 3; ++i) {
        const gp_XYZ aP = anA + (aB - anA) * (i / 1000.);
        if (Unit (anA - aP).Dot (Unit (aB - aP)) >= -1.) {
            continue;
        }
        ++aFound;
        EXPECT_TRUE (ModelPrs_OCCViewCubeHelper::IsPointInTriangle (aP, anA, aB, aC)) << i;
        EXPECT_TRUE (ModelPrs_OCCViewCubeHelper::IsPointInTriangle (aP, anA, aC, aB)) << i;
    }
    ASSERT_GT (aFound, 0) << "no point of the side rounds past -1";
}
