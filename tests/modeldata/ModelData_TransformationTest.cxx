/*
 * Checks the 3D and 2D transformations by moving points whose images can be worked out by hand.
 * The 3D tests go from the identity to composition, inversion, reading and setting the parts,
 * equality with hashing, and change of frame; the 2D test covers a rotation with a move and two
 * frames. Point results are compared with a tolerance of 1e-12, because a quarter turn built from
 * THE_PI leaves rounding residue. Input that cannot form a valid transformation must raise
 * Base_Exception.
 */
#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Axis1Placement.hxx>
#include <movri/core/ModelData_Axis2Placement2d.hxx>
#include <movri/core/ModelData_Axis3Placement.hxx>
#include <movri/core/ModelData_Point.hxx>
#include <movri/core/ModelData_Point2d.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/ModelData_Transformation2d.hxx>

#include <gtest/gtest.h>

#include <unordered_set>

using namespace movri;

namespace {

const double THE_PI = 3.14159265358979323846;

// Compares coordinate by coordinate, so a failure tells which axis is off.
void ExpectNear (const ModelData_Point& theActual, const ModelData_Point& theExpected)
{
    EXPECT_NEAR (theActual.X(), theExpected.X(), 1e-12);
    EXPECT_NEAR (theActual.Y(), theExpected.Y(), 1e-12);
    EXPECT_NEAR (theActual.Z(), theExpected.Z(), 1e-12);
}

}

TEST (ModelData_TransformationTest, DefaultIsIdentity)
{
    ModelData_Transformation aTrsf;
    EXPECT_TRUE (aTrsf.IsIdentity());
    EXPECT_EQ (aTrsf.ScaleFactor(), 1.);
    EXPECT_EQ (aTrsf.TranslationPart(), ModelData_Vector());
    EXPECT_EQ (ModelData_Point (1., 2., 3.).Transformed (aTrsf), ModelData_Point (1., 2., 3.));
    EXPECT_FALSE (ModelData_Transformation (ModelData_Vector (0., 0., 1.)).IsIdentity());
}

TEST (ModelData_TransformationTest, OutermostTimesInnermostGivesWorldPlacement)
{
    // A parent moved by (10, 0, 0), a child turned a quarter about Z under it: the
    // child's local point (1, 0, 0) is first turned to (0, 1, 0), then moved.
    const ModelData_Transformation anOuter (ModelData_Vector (10., 0., 0.));
    // The default axis has to be the Z axis through the origin for the turn described above to
    // come out.
    const ModelData_Transformation anInner (ModelData_Axis1Placement(), THE_PI / 2.);

    ModelData_Transformation aWorld;
    // Multiply appends on the right, so starting from the identity the product is outer * inner
    // and the factor added last acts on the point first.
    aWorld.Multiply (anOuter).Multiply (anInner);
    ExpectNear (ModelData_Point (1., 0., 0.).Transformed (aWorld), ModelData_Point (10., 1., 0.));

    // The other order places the point elsewhere: composition is not commutative.
    ModelData_Transformation aWrong;
    // Here the move acts first: (1, 0, 0) goes to (11, 0, 0), and the quarter turn then takes it
    // to (0, 11, 0).
    aWrong.Multiply (anInner).Multiply (anOuter);
    ExpectNear (ModelData_Point (1., 0., 0.).Transformed (aWrong), ModelData_Point (0., 11., 0.));

    EXPECT_EQ (anOuter * anInner, aWorld);
    ModelData_Transformation aPre = anInner;
    // PreMultiply puts its argument on the left, so inner becomes outer * inner, the same product
    // as the two forms above.
    aPre.PreMultiply (anOuter);
    EXPECT_EQ (aPre, aWorld);
}

TEST (ModelData_TransformationTest, InverseUndoes)
{
    // The axis misses the origin, so the transformation has a translation part besides its
    // rotation; with the scale of 2 added, the inverse has three parts to undo.
    ModelData_Transformation aTrsf (ModelData_Axis1Placement (ModelData_Point (1., 2., 3.), ModelData_Direction (1., 1., 0.)), 0.3);
    aTrsf.SetScaleFactor (2.);
    const ModelData_Point aPoint (4., -5., 6.);
    ExpectNear (aPoint.Transformed (aTrsf).Transformed (aTrsf.Inverted()), aPoint);
}

TEST (ModelData_TransformationTest, PartsAsOcct)
{
    ModelData_Transformation aTrsf (ModelData_Axis1Placement(), THE_PI / 2.);
    aTrsf.SetTranslationPart (ModelData_Vector (1., 2., 3.));
    EXPECT_EQ (aTrsf.TranslationPart(), ModelData_Vector (1., 2., 3.));
    aTrsf.SetScaleFactor (3.);
    EXPECT_DOUBLE_EQ (aTrsf.ScaleFactor(), 3.);
    // The rotation is read without the scale: after the factor of 3 the entries are still -1 and
    // 1, not -3 and 3.
    const gp_Mat aRotation = aTrsf.RotationPart();
    EXPECT_NEAR (aRotation.Value (1, 2), -1., 1e-12);
    EXPECT_NEAR (aRotation.Value (2, 1), 1., 1e-12);
    EXPECT_THROW (aTrsf.SetScaleFactor (0.), Base_Exception);
    // The first column has length 2, so this matrix stretches along X and is not a rotation.
    EXPECT_THROW (aTrsf.SetRotationPart (gp_Mat (2., 0., 0., 0., 1., 0., 0., 0., 1.)), Base_Exception);

    // The nine values run row by row. The first column (0, 1, 0) is the image of (1, 0, 0), and
    // the translation then gives (1, 1, 0).
    const double aMatrix[9] = { 0., -1., 0., 1., 0., 0., 0., 0., 1. };
    const ModelData_Transformation aFromMatrix (aMatrix, ModelData_Vector (1., 0., 0.));
    ExpectNear (ModelData_Point (1., 0., 0.).Transformed (aFromMatrix), ModelData_Point (1., 1., 0.));
}

TEST (ModelData_TransformationTest, EqualityAndHashAgree)
{
    const ModelData_Transformation aA (ModelData_Vector (1., 2., 3.));
    const ModelData_Transformation aB (ModelData_Vector (1., 2., 3.));
    const ModelData_Transformation aC (ModelData_Vector (1., 2., 3.5));
    EXPECT_EQ (aA, aB);
    EXPECT_NE (aA, aC);
    EXPECT_EQ (ModelData_TransformationHash() (aA), ModelData_TransformationHash() (aB));
    // aB falls together with aA only if equal values also hash alike; aC differs in Z, which
    // leaves two elements.
    std::unordered_set<ModelData_Transformation, ModelData_TransformationHash> aSet { aA, aB, aC };
    EXPECT_EQ (aSet.size(), 2u);
}

TEST (ModelData_TransformationTest, PlacementFromFrames)
{
    // From the default frame to a plane frame at z = 5 facing +X: local (1, 0, 0) goes along the new X.
    const ModelData_Axis3Placement aPlane (ModelData_Point (0., 0., 5.), ModelData_Direction (1., 0., 0.),
                                           ModelData_Direction (0., 1., 0.));
    const ModelData_Transformation aTrsf (ModelData_Axis3Placement(), aPlane);
    ExpectNear (ModelData_Point (1., 0., 0.).Transformed (aTrsf), ModelData_Point (0., 1., 5.));
    // The local Z axis becomes the plane's normal +X, so one unit along it from (0, 0, 5) ends at
    // (1, 0, 5).
    ExpectNear (ModelData_Point (0., 0., 1.).Transformed (aTrsf), ModelData_Point (1., 0., 5.));
}

TEST (ModelData_Transformation2dTest, RotationPartAndFrame)
{
    const double anAngle = THE_PI / 2.;
    // The four numbers are the matrix row by row. (1, 0) turns to (0, 1), and the move by (5, 0)
    // gives (5, 1).
    const ModelData_Transformation2d aTrsf (std::cos (anAngle), -std::sin (anAngle), std::sin (anAngle), std::cos (anAngle),
                                            ModelData_Vector2d (5., 0.));
    const ModelData_Point2d aPoint = ModelData_Point2d (1., 0.).Transformed (aTrsf);
    EXPECT_NEAR (aPoint.X(), 5., 1e-12);
    EXPECT_NEAR (aPoint.Y(), 1., 1e-12);
    EXPECT_THROW (ModelData_Transformation2d (2., 0., 0., 1., ModelData_Vector2d()), Base_Exception);

    // Coordinates in a frame at (1, 1) with X along +Y map to global ones.
    const ModelData_Axis2Placement2d aFrame (ModelData_Point2d (1., 1.), ModelData_Direction2d (0., 1.));
    // Two units along the frame's X, which is global +Y, lead from (1, 1) to (1, 3).
    const ModelData_Point2d aGlobal = ModelData_Point2d (2., 0.).Transformed (ModelData_Transformation2d (aFrame));
    EXPECT_NEAR (aGlobal.X(), 1., 1e-12);
    EXPECT_NEAR (aGlobal.Y(), 3., 1e-12);
    // The false flag makes the frame left-handed: with X along +X its Y axis points to -Y, so
    // local (0, 1) lands at (0, -1).
    const ModelData_Axis2Placement2d anIndirect (ModelData_Point2d(), ModelData_Direction2d (1., 0.), false);
    const ModelData_Point2d aMirrored = ModelData_Point2d (0., 1.).Transformed (ModelData_Transformation2d (anIndirect));
    EXPECT_NEAR (aMirrored.Y(), -1., 1e-12);
}
