// Bad input to measurements: null and unfit shapes, null measurements,
// units outside their enumerations and sizes that are not finite.

#include "ApiTestTools.hxx"

#include <movri/ModelPrs_Measurement.hxx>
#include <movri/ModelPrs_MeasurementFactory.hxx>

#include <movri/core/ModelData_Face.hxx>
#include <movri/core/ModelData_Shape.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>
#include <movri/core/ModelData_Vertex.hxx>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <limits>

using namespace movri;
using apitest::ExpectAllThrow;

namespace {

const double THE_NAN = std::numeric_limits<double>::quiet_NaN();
const double THE_INF = std::numeric_limits<double>::infinity();

//! A valid distance measurement between two separate boxes.
ModelPrs_Measurement MakeDistance()
{
    ModelPrs_MeasurementFactory aFactory;
    const TopoDS_Shape aFirst = BRepPrimAPI_MakeBox (1., 1., 1.).Shape();
    const TopoDS_Shape aSecond = BRepPrimAPI_MakeBox (gp_Pnt (3., 0., 0.), 1., 1., 1.).Shape();
    // The first box spans x from 0 to 1 and the second from 3 to 4, with equal y and z ranges, so
    // the distance is 3 - 1 = 2. The tests below rely on that number.
    return aFactory.CreateDistance (ModelData_ShapeFactory::Create (aFirst), ModelData_ShapeFactory::Create (aSecond));
}

}

// Unsuitable shapes are an ordinary outcome for the factory: it answers with a null measurement
// and does not throw, so callers test IsNull().
TEST (ApiMeasurement, FactoryGivesNullForNullOrUnfitShapes)
{
    ModelPrs_MeasurementFactory aFactory;
    const ModelData_Shape aNull;
    const ModelData_Vertex aNullVertex;
    const ModelData_Face aNullFace;
    const ModelData_Shape aBox = ModelData_ShapeFactory::Create (BRepPrimAPI_MakeBox (1., 1., 1.).Shape());
    // Used for all three points of an angle, this leaves both arms with zero length, so no angle
    // is defined although the vertex itself is valid.
    const ModelData_Vertex aVertex (TopoDS::Vertex (BRepBuilderAPI_MakeVertex (gp_Pnt (0., 0., 0.)).Shape()));
    // The lambdas capture the shapes above by reference, so they have to be called within this
    // test.
    const struct { const char* Name; std::function<ModelPrs_Measurement()> Call; } aCases[] = {
        { "distance null, null",   [&] { return aFactory.CreateDistance (aNull, aNull); } },
        { "distance null, box",    [&] { return aFactory.CreateDistance (aNull, aBox); } },
        { "major radius null",     [&] { return aFactory.CreateMajorRadius (aNull); } },
        { "minor radius null",     [&] { return aFactory.CreateMinorRadius (aNull); } },
        { "major diameter null",   [&] { return aFactory.CreateMajorDiameter (aNull); } },
        { "minor diameter null",   [&] { return aFactory.CreateMinorDiameter (aNull); } },
        { "radius of a box",       [&] { return aFactory.CreateMajorRadius (aBox); } },
        { "angle null faces",      [&] { return aFactory.CreateAngle (aNullFace, aNullFace); } },
        { "angle null vertexes",   [&] { return aFactory.CreateAngle (aNullVertex, aNullVertex, aNullVertex); } },
        { "angle same vertex",     [&] { return aFactory.CreateAngle (aVertex, aVertex, aVertex); } },
    };
    for (const auto& aCase : aCases) {
        // A new object for each case keeps one result from leaking into the next.
        ModelPrs_Measurement aResult;
        // Needed next to the null check: a call that throws leaves aResult as constructed, and the
        // null check alone would not show it. The label tells which case failed.
        EXPECT_NO_THROW (aResult = aCase.Call()) << aCase.Name;
        EXPECT_TRUE (aResult.IsNull()) << aCase.Name;
    }
}

// A nullified factory is refused by every call, the radius and diameter
// calls included.
TEST (ApiMeasurement, NullFactoryThrows)
{
    ModelPrs_MeasurementFactory aFactory;
    aFactory.Nullify();
    // A working factory answers a radius request for a box with a null measurement, as the test
    // above shows. An exception here therefore proves that the factory is checked before the
    // shape.
    const ModelData_Shape aBox = ModelData_ShapeFactory::Create (BRepPrimAPI_MakeBox (1., 1., 1.).Shape());
    ExpectAllThrow ({
        { "CreateMajorRadius",   [&] { aFactory.CreateMajorRadius (aBox); },   "factory is null" },
        { "CreateMinorDiameter", [&] { aFactory.CreateMinorDiameter (aBox); }, "factory is null" },
    });
}

// Reading a null measurement gives neutral values, while writing to it throws, so that a setting
// is not lost unnoticed.
TEST (ApiMeasurement, NullMeasurementGettersAndSetters)
{
    ModelPrs_Measurement aNull;
    EXPECT_EQ (aNull.Type(), ModelPrs_MT_Undefined);
    EXPECT_EQ (aNull.Value(), 0.0);
    // The neutral size is 1 and not 0, the same as the size of a new measurement.
    EXPECT_EQ (aNull.Size(), 1.0);
    EXPECT_EQ (aNull.SizeOfFlyOut(), 0.0);
    ExpectAllThrow ({
        { "SetLengthUnit",   [&] { aNull.SetLengthUnit (Base_LU_Meters); }, "null measurement" },
        { "SetAngleUnit",    [&] { aNull.SetAngleUnit (Base_AU_Radians); }, "null measurement" },
        { "SetSize",         [&] { aNull.SetSize (2.0); },                  "null measurement" },
        { "SetSizeOfFlyOut", [&] { aNull.SetSizeOfFlyOut (2.0); },          "null measurement" },
    });
}

// Units outside their enumerations and sizes that are not finite must be
// refused when set, not stored for Value() or the dimension builder to trip on.
TEST (ApiMeasurement, SettersRejectOutOfRangeValues)
{
    ModelPrs_Measurement aMeasurement = MakeDistance();
    // A null measurement would make every setter below throw for another reason, so the test stops
    // here if the factory gave one.
    ASSERT_FALSE (aMeasurement.IsNull());
    // The angle unit is checked even though this measurement is a distance. A negative size is
    // refused, but the fly-out rows use only NaN and infinity, because a finite negative fly-out
    // is valid.
    ExpectAllThrow ({
        { "length unit 99",   [&] { aMeasurement.SetLengthUnit (static_cast<Base_LengthUnit> (99)); }, "unit" },
        { "length unit -1",   [&] { aMeasurement.SetLengthUnit (static_cast<Base_LengthUnit> (-1)); }, "unit" },
        { "angle unit 2",     [&] { aMeasurement.SetAngleUnit (static_cast<Base_AngleUnit> (2)); },    "unit" },
        { "size NaN",         [&] { aMeasurement.SetSize (THE_NAN); },                                  "size" },
        { "size inf",         [&] { aMeasurement.SetSize (THE_INF); },                                  "size" },
        { "size negative",    [&] { aMeasurement.SetSize (-1.0); },                                     "size" },
        { "fly-out NaN",      [&] { aMeasurement.SetSizeOfFlyOut (THE_NAN); },                          "size" },
        { "fly-out inf",      [&] { aMeasurement.SetSizeOfFlyOut (-THE_INF); },                         "size" },
    });
    // After all the refusals the measurement must still have its initial state: millimetres, the
    // distance of 2 between the boxes, size 1 and no fly-out.
    EXPECT_EQ (aMeasurement.LengthUnit(), Base_LU_Millimeters);
    EXPECT_NEAR (aMeasurement.Value(), 2.0, 1e-7);
    EXPECT_EQ (aMeasurement.Size(), 1.0);
    EXPECT_EQ (aMeasurement.SizeOfFlyOut(), 0.0);
}

// Guards against checks that are too strict: valid units and a negative fly-out must still be
// accepted.
TEST (ApiMeasurement, ValidMeasurementKeepsWorkingAfterValidChanges)
{
    ModelPrs_Measurement aMeasurement = MakeDistance();
    ASSERT_FALSE (aMeasurement.IsNull());
    aMeasurement.SetLengthUnit (Base_LU_Centimeters);
    // The distance stays 2 mm and only the unit it is reported in changes: 2 / 10 = 0.2 cm.
    EXPECT_NEAR (aMeasurement.Value(), 0.2, 1e-9);
    EXPECT_NO_THROW (aMeasurement.SetSizeOfFlyOut (-3.0)) << "a fly-out may point either way";
}
