/*
 * Checks the distances, angles, radii and diameters that a measurement factory computes from
 * shapes. A failed computation gives a null handle, so the tests assert IsNull() before they read
 * a result. The measurement keeps an internal value, and Value() converts it to the chosen unit on
 * each read. The factory also remembers the counterpart of a radius it has computed, which makes
 * the order of calls on one factory matter; tests of that cache start with a new factory.
 */
#include <movri/ModelPrs_DistanceMeasurementImpl.hxx>
#include <movri/ModelPrs_Measurement.hxx>
#include <movri/ModelPrs_MeasurementFactory.hxx>
#include <movri/ModelPrs_MeasurementImpl.hxx>
#include <movri/ModelPrs_RadiusMeasurementImpl.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_Helper.hxx>
#include <movri/core/ModelAlgo_MeasurementHelper.hxx>
#include <movri/core/ModelData_Face.hxx>
#include <movri/core/ModelData_Shape.hxx>
#include <movri/core/ModelData_Vertex.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace movri;
using namespace movri::internal;

namespace {

// Each call builds a new vertex, so two calls with equal coordinates give different shapes. Tests
// that compare shapes keep the handle and pass it again.
ModelData_Vertex Vertex (double x, double y, double z)
{
    return ModelData_Vertex (BRepBuilderAPI_MakeVertex (gp_Pnt (x, y, z)).Vertex());
}

// A square from -1 to 1 in both directions of a plane through the origin; only the normal differs
// between calls, and it decides the angle.
ModelData_Face PlaneFace (const gp_Dir& theNormal)
{
    return ModelData_Face (BRepBuilderAPI_MakeFace (gp_Pln (gp_Pnt (0, 0, 0), theNormal), -1, 1, -1, 1).Face());
}

//! The first face of revolution of a shape.
ModelData_Shape FirstFaceOf (const TopoDS_Shape& theShape)
{
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        ModelData_Shape aFace (anExp.Current());
        // Skips faces without a radius, such as the flat caps of a cylinder, so the result does
        // not depend on the order in which the faces are explored.
        if (ModelAlgo_MeasurementHelper::IsRadialSurface (aFace)) {
            return aFace;
        }
    }
    return ModelData_Shape();
}

ModelData_Shape TorusFace()
{
    // Major radius 10 and minor radius 2: far enough apart that a mix-up of the two shows in the
    // value.
    return FirstFaceOf (BRepPrimAPI_MakeTorus (10.0, 2.0).Shape());
}

}

TEST (Measurement, DistanceValueAndUnits)
{
    ModelPrs_MeasurementFactory aFactory;
    // Differences of 30 and 40 along two axes give sqrt (900 + 1600) = 50.
    ModelPrs_Measurement aDistance = aFactory.CreateDistance (Vertex (0, 0, 0), Vertex (0, 30, 40));
    ASSERT_FALSE (aDistance.IsNull());
    EXPECT_EQ (ModelPrs_MT_Distance, aDistance.Type());
    EXPECT_NEAR (50.0, aDistance.Value(), 1e-9);
    EXPECT_EQ (1.0, aDistance.Size());
    EXPECT_EQ (0.0, aDistance.SizeOfFlyOut());
    // The units start at enumerator 0, under which the distance above reads as the plain 50.
    EXPECT_EQ (0, static_cast<int> (aDistance.LengthUnit()));
    EXPECT_EQ (0, static_cast<int> (aDistance.AngleUnit()));

    aDistance.SetLengthUnit (Base_LU_Centimeters);
    // Value() divides by the coefficient of the unit; a coefficient of 10 would turn 50 into 5.
    EXPECT_NEAR (50.0 / Base_Helper::UnitCoef (Base_LU_Centimeters), aDistance.Value(), 1e-9);
    aDistance.SetAngleUnit (Base_AU_Radians);  // an angle unit changes nothing for a distance
    EXPECT_NEAR (50.0 / Base_Helper::UnitCoef (Base_LU_Centimeters), aDistance.Value(), 1e-9);
    // The stored value stays as computed, so repeated unit changes cannot add up rounding errors.
    EXPECT_NEAR (50.0, aDistance.Impl()->InternalValue(), 1e-9);

    // The end points belong to the distance implementation, not to the general handle, hence the
    // cast and the check before its use.
    auto aData = dynamic_cast<ModelPrs_DistanceMeasurementImpl*> (aDistance.Impl());
    ASSERT_NE (nullptr, aData);
    EXPECT_NEAR (30.0, aData->SecondPoint().Y(), 1e-9);
    ASSERT_EQ (2u, aDistance.Impl()->Shapes().size());

    aDistance.SetSize (2.5);
    aDistance.SetSizeOfFlyOut (4.0);
    EXPECT_EQ (2.5, aDistance.Size());
    EXPECT_EQ (4.0, aDistance.SizeOfFlyOut());
}

TEST (Measurement, TouchingShapesGiveANullDistance)
{
    ModelPrs_MeasurementFactory aFactory;
    // Squared difference 1e-12 on one axis: the points coincide.
    EXPECT_TRUE (aFactory.CreateDistance (Vertex (0, 0, 0), Vertex (0, 0, 0)).IsNull());
    // 0.9e-6 squared is 8.1e-13, still below the limit of 1e-12, so the points coincide although
    // their coordinates differ.
    EXPECT_TRUE (aFactory.CreateDistance (Vertex (0, 0, 0), Vertex (0.9e-6, 0, 0)).IsNull());
    // 1e-6 along each of the three axes: 3e-12 in sum, a measurement.
    EXPECT_FALSE (aFactory.CreateDistance (Vertex (0, 0, 0), Vertex (1e-6, 1e-6, 1e-6)).IsNull());
    // Failed computations are null results, not exceptions.
    EXPECT_TRUE (aFactory.CreateDistance (ModelData_Shape(), Vertex (1, 0, 0)).IsNull());
}

TEST (Measurement, NullMeasurement)
{
    ModelPrs_Measurement aNull;
    EXPECT_EQ (ModelPrs_MT_Undefined, aNull.Type());
    EXPECT_EQ (0.0, aNull.Value());
    // Getters answer with defaults on a null handle, but a setter throws. Scene nodes differ here:
    // their setters create the implementation.
    EXPECT_THROW (aNull.SetSize (1.0), Base_Exception);
    EXPECT_TRUE (aNull == ModelPrs_Measurement());
}

TEST (Measurement, Angles)
{
    ModelPrs_MeasurementFactory aFactory;
    // The normals DZ and DX are perpendicular, which gives the pi / 2 expected below.
    ModelPrs_Measurement aPlanes = aFactory.CreateAngle (PlaneFace (gp::DZ()), PlaneFace (gp::DX()));
    ASSERT_FALSE (aPlanes.IsNull());
    EXPECT_EQ (ModelPrs_MT_AngleBetweenPlanes, aPlanes.Type());
    // Angle values depend only on the angle unit.
    const double aRadians = M_PI / 2.0;
    EXPECT_NEAR (aRadians / Base_Helper::UnitCoef (static_cast<Base_AngleUnit> (0)), aPlanes.Value(), 1e-9);
    aPlanes.SetLengthUnit (Base_LU_Meters);
    EXPECT_NEAR (aRadians / Base_Helper::UnitCoef (static_cast<Base_AngleUnit> (0)), aPlanes.Value(), 1e-9);
    aPlanes.SetAngleUnit (Base_AU_Radians);
    EXPECT_NEAR (aRadians / Base_Helper::UnitCoef (Base_AU_Radians), aPlanes.Value(), 1e-9);

    // The second vertex is the apex: from the origin, (1, 0, 0) and (1, 1, 0) enclose 45 degrees.
    // With the first vertex as apex the result would be 90 degrees.
    ModelPrs_Measurement aVertexes = aFactory.CreateAngle (Vertex (1, 0, 0), Vertex (0, 0, 0), Vertex (1, 1, 0));
    ASSERT_FALSE (aVertexes.IsNull());
    EXPECT_EQ (ModelPrs_MT_AngleBetweenVertexes, aVertexes.Type());
    EXPECT_NEAR (M_PI / 4.0, aVertexes.Impl()->InternalValue(), 1e-9);
    ASSERT_EQ (3u, aVertexes.Impl()->Shapes().size());

    // Coinciding vertexes and a non-planar face: null.
    EXPECT_TRUE (aFactory.CreateAngle (Vertex (0, 0, 0), Vertex (0, 0, 0), Vertex (1, 1, 0)).IsNull());
    EXPECT_TRUE (aFactory.CreateAngle (ModelData_Face::Cast (TorusFace()), PlaneFace (gp::DX())).IsNull());
}

TEST (Measurement, RadiusPairsAreCachedAsCounterparts)
{
    // Both blocks use this one shape, since a cached counterpart serves only the shape it was
    // computed for.
    const ModelData_Shape aTorus = TorusFace();
    // Major first: the minor counterpart is kept and handed out next.
    {
        ModelPrs_MeasurementFactory aFactory;
        ModelPrs_Measurement aMajor = aFactory.CreateMajorRadius (aTorus);
        ASSERT_FALSE (aMajor.IsNull());
        EXPECT_EQ (ModelPrs_MT_Radius, aMajor.Type());
        EXPECT_NEAR (10.0, aMajor.Value(), 1e-9);
        ModelPrs_Measurement aMinor = aFactory.CreateMinorRadius (aTorus);
        EXPECT_NEAR (2.0, aMinor.Value(), 1e-9);
        // Radii 10 and 2 differ, so the pair consists of two objects, unlike the circle in the
        // next test.
        EXPECT_NE (aMajor.Impl(), aMinor.Impl());
        // A hit leaves the cache as it was.
        EXPECT_EQ (aMinor.Impl(), aFactory.CreateMinorRadius (aTorus).Impl());
        // The major member is not cached: computed again, equal but new.
        ModelPrs_Measurement aMajorAgain = aFactory.CreateMajorRadius (aTorus);
        EXPECT_NE (aMajor.Impl(), aMajorAgain.Impl());
        // Equality looks at the content, so a recomputed measurement equals the first one despite
        // its new implementation.
        EXPECT_TRUE (aMajor == aMajorAgain);
    }
    // Minor first: the major counterpart is kept.
    {
        // The factory must be new. The one above still holds the minor radius, so asking it for
        // the minor would be a hit, no major counterpart would be stored, and the identity check
        // at the end would fail.
        ModelPrs_MeasurementFactory aFactory;
        ModelPrs_Measurement aMinor = aFactory.CreateMinorRadius (aTorus);
        EXPECT_NEAR (2.0, aMinor.Value(), 1e-9);
        ModelPrs_Measurement aMajor = aFactory.CreateMajorRadius (aTorus);
        EXPECT_NEAR (10.0, aMajor.Value(), 1e-9);
        // The previous call was already served from the cache, and a hit does not use up the
        // entry.
        EXPECT_EQ (aMajor.Impl(), aFactory.CreateMajorRadius (aTorus).Impl());
    }
}

TEST (Measurement, CounterpartOfEqualRadiiIsTheSameObject)
{
    ModelPrs_MeasurementFactory aFactory;
    // A circle has a single radius, so major and minor are both 5 and one object can stand for
    // both.
    const ModelData_Shape aCircle (BRepBuilderAPI_MakeEdge (gp_Circ (gp::XOY(), 5.0)).Edge());
    ModelPrs_Measurement aMajor = aFactory.CreateMajorRadius (aCircle);
    ASSERT_FALSE (aMajor.IsNull());
    EXPECT_EQ (aMajor.Impl(), aFactory.CreateMinorRadius (aCircle).Impl());
    auto aData = dynamic_cast<ModelPrs_RadiusMeasurementImpl*> (aMajor.Impl());
    ASSERT_NE (nullptr, aData);
    EXPECT_FALSE (aData->Circle().IsNull());
}

TEST (Measurement, DiameterIsComputedAgainAfterARadius)
{
    ModelPrs_MeasurementFactory aFactory;
    const ModelData_Shape aTorus = TorusFace();
    ModelPrs_Measurement aMinor = aFactory.CreateMinorRadius (aTorus);
    // The cache now holds the major radius of this same torus. It must not answer a request for a
    // diameter: that would give type Radius and 10 where Diameter and 2 * 10 = 20 are expected.
    ModelPrs_Measurement aDiameter = aFactory.CreateMajorDiameter (aTorus);
    ASSERT_FALSE (aDiameter.IsNull());
    EXPECT_EQ (ModelPrs_MT_Diameter, aDiameter.Type());
    EXPECT_NEAR (20.0, aDiameter.Value(), 1e-9);
    // Another shape replaces the cache entry.
    const ModelData_Shape aCylinder = FirstFaceOf (BRepPrimAPI_MakeCylinder (3.0, 10.0).Shape());
    // The cylinder has one radius, 3, so its minor diameter is 6; the torus would give 4.
    ModelPrs_Measurement aCylinderRadius = aFactory.CreateMinorDiameter (aCylinder);
    EXPECT_NEAR (6.0, aCylinderRadius.Value(), 1e-9);
    // A shape without radius: null.
    EXPECT_TRUE (aFactory.CreateMajorRadius (Vertex (0, 0, 0)).IsNull());
}

TEST (Measurement, EqualityTolerancesAndShapeOrder)
{
    ModelPrs_MeasurementFactory aFactory;
    const ModelData_Vertex a = Vertex (0, 0, 0), b = Vertex (10, 0, 0), c = Vertex (10.00000005, 0, 0);
    ModelPrs_Measurement ab = aFactory.CreateDistance (a, b);
    ModelPrs_Measurement ab2 = aFactory.CreateDistance (a, b);
    ModelPrs_Measurement ba = aFactory.CreateDistance (b, a);
    EXPECT_TRUE (ab == ab2);
    EXPECT_FALSE (ab == ba);  // shapes in another order
    // Values 5e-8 apart with equal shapes: equal.
    ModelPrs_Measurement aShifted (new ModelPrs_DistanceMeasurementImpl (10.00000005, ModelData_Point(), ModelData_Point(), a, b));
    // The hand-made measurement has default points instead of those of a and b, so equality passes
    // over the points and rests on value and shapes.
    EXPECT_TRUE (ab == aShifted);
    ModelPrs_Measurement aFar (new ModelPrs_DistanceMeasurementImpl (10.001, ModelData_Point(), ModelData_Point(), a, b));
    EXPECT_FALSE (ab == aFar);
    // Values compared in each measurement's own unit.
    ab2.SetLengthUnit (Base_LU_Centimeters);
    // Both still hold 10 internally, but Value() now differs, and that is what is compared.
    EXPECT_FALSE (ab == ab2);
    (void) c;
    EXPECT_FALSE (ab == ModelPrs_Measurement());
}
