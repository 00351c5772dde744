/*
 * Pins the fixed rules that turn the library's own values into OCCT ones: selection bits into mode
 * numbers, two points into a dimension plane, a value into a number format, and measurements into
 * dimensions. The first three are tables of inputs and expected results. The last test builds real
 * shapes, makes a measurement of each kind from them, and passes each through Build and then
 * ApplyAttributes, since the attributes are set on the dimension that Build returns. It then reads
 * the look back from that dimension.
 */
#include "ModelPrs_OCCDimensionBuilder.hxx"

#include <movri/ModelPrs_OCCSelectionManagerBackend.hxx>
#include <movri/ModelPrs_SelectionMode.hxx>

#include <movri/ModelPrs_Measurement.hxx>
#include <movri/ModelPrs_MeasurementFactory.hxx>
#include <movri/ModelPrs_RadiusMeasurementImpl.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Face.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>
#include <movri/core/ModelData_Vertex.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <ElCLib.hxx>
#include <PrsDim_DiameterDimension.hxx>
#include <Prs3d_DimensionAspect.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <vector>

using namespace movri;
using namespace movri::internal;

TEST (ModelPrs_OCCSelectionManagerBackend, ConvertSelectionModeTable)
{
    // Modes is the list the call must fill and Result the single mode it must return. The
    // undefined bit cancels any other bit, leaving an empty list and -1, as does a bit with no
    // mode such as 0x100. Node wins with 0 when present; otherwise the rows expect the highest
    // mode, so face with edge lists 2 and 4 and returns 4.
    struct Case { int Bits; std::list<int> Modes; int Result; };
    const Case aCases[] = {
        {0,                                   {},              -1},
        {ModelPrs_SM_Undefined,               {},              -1},
        {ModelPrs_SM_Face | ModelPrs_SM_Undefined, {},         -1},
        {ModelPrs_SM_Node,                    {0},              0},
        {ModelPrs_SM_Face | ModelPrs_SM_Edge, {2, 4},           4},
        {ModelPrs_SM_Node | ModelPrs_SM_Face, {0, 4},           0},
        {ModelPrs_SM_Vertex,                  {1},              1},
        {ModelPrs_SM_Solid | ModelPrs_SM_Shell | ModelPrs_SM_Wire, {3, 5, 6}, 6},
        {0x100,                               {},              -1},
    };
    for (const Case& aCase : aCases) {
        // A fresh list for each row keeps modes filled in by an earlier one out of the comparison.
        std::list<int> aModes;
        EXPECT_EQ (ModelPrs_OCCSelectionManagerBackend::ConvertSelectionMode (aCase.Bits, aModes), aCase.Result) << aCase.Bits;
        EXPECT_EQ (aModes, aCase.Modes) << aCase.Bits;
    }
}

TEST (ModelPrs_OCCDimensionBuilder, DistancePlaneThirdPoint)
{
    // The third point must lie off the line through P1 and P2, or the three would not fix a plane.
    // It is built from P2: one up in z when both heights agree, one along y when only z differs,
    // and otherwise P2 dropped to the height of P1, so (3, 4, 5) becomes (3, 4, 0). In the last
    // row a height difference of 1e-7 still counts as different, so y moves and not z.
    struct Case { gp_Pnt P1, P2, Third; };
    const Case aCases[] = {
        {gp_Pnt (0, 0, 0), gp_Pnt (10, 0, 0), gp_Pnt (10, 0, 1)},  // same z: vertical plane
        {gp_Pnt (0, 0, 0), gp_Pnt (0, 0, 5),  gp_Pnt (0, 1, 5)},   // z only
        {gp_Pnt (0, 0, 0), gp_Pnt (3, 4, 5),  gp_Pnt (3, 4, 0)},   // z and x, y differ
        {gp_Pnt (1, 1, 1), gp_Pnt (1, 1, 1 + 1e-7), gp_Pnt (1, 2, 1 + 1e-7)},
    };
    for (const Case& aCase : aCases) {
        const gp_Pnt aThird = ModelPrs_OCCDimensionBuilder::ThirdPoint (aCase.P1, aCase.P2);
        EXPECT_NEAR (aThird.Distance (aCase.Third), 0.0, 1e-12);
    }
}

TEST (ModelPrs_OCCDimensionBuilder, ValueFormat)
{
    // Very small and very large values use the exponent form, so 0.005 prints as 5.000e-03 where
    // 12.5 stays 12.5. The size decides and not the sign, and the edge values 0.01 and 1e7 still
    // take the plain form.
    EXPECT_EQ (ModelPrs_OCCDimensionBuilder::ValueFormat (0.0), "%1.3e");
    EXPECT_EQ (ModelPrs_OCCDimensionBuilder::ValueFormat (0.005), "%1.3e");
    EXPECT_EQ (ModelPrs_OCCDimensionBuilder::ValueFormat (-0.005), "%1.3e");
    EXPECT_EQ (ModelPrs_OCCDimensionBuilder::ValueFormat (12.5), "%g");
    EXPECT_EQ (ModelPrs_OCCDimensionBuilder::ValueFormat (0.01), "%g");
    EXPECT_EQ (ModelPrs_OCCDimensionBuilder::ValueFormat (1e7), "%g");
    EXPECT_EQ (ModelPrs_OCCDimensionBuilder::ValueFormat (2e7), "%1.3e");
}

namespace {

struct DimensionCase
{
    const char*            Name;
    ModelPrs_Measurement   Measurement;
    PrsDim_KindOfDimension Kind;
};

}

// Every kind of measurement becomes its OCCT dimension with the look the
// builder gives it: colour 508 without an appearance, the PMI font, the
// measurement's size and units, the diameter's text on the side of its attach point.
TEST (ModelPrs_OCCDimensionBuilder, EveryMeasurementKindEndToEnd)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (5., 10.).Shape();
    std::vector<TopoDS_Shape> aFaces, aVertices, aCircles;
    for (TopExp_Explorer anExp (aBox, TopAbs_FACE); anExp.More(); anExp.Next()) { aFaces.push_back (anExp.Current()); }
    // The explorer reaches a shared vertex again through each edge of each face, so the list holds
    // 48 entries for 8 corners. Two different indexes may therefore name the same corner; keep
    // that in mind when picking others below.
    for (TopExp_Explorer anExp (aBox, TopAbs_VERTEX); anExp.More(); anExp.Next()) { aVertices.push_back (anExp.Current()); }
    for (TopExp_Explorer anExp (aCylinder, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        // A cylinder also has a straight seam edge, which has no radius to measure.
        if (BRepAdaptor_Curve (TopoDS::Edge (anExp.Current())).GetType() == GeomAbs_Circle) {
            aCircles.push_back (anExp.Current());
        }
    }
    ASSERT_FALSE (aCircles.empty());
    ModelPrs_MeasurementFactory aFactory;
    const auto aShape = [] (const TopoDS_Shape& theShape) { return ModelData_ShapeFactory::Create (theShape); };
    const DimensionCase aCases[] = {
        { "distance",           aFactory.CreateDistance (aShape (aVertices[0]), aShape (aVertices[1])), PrsDim_KOD_LENGTH },
        { "radius",             aFactory.CreateMajorRadius (aShape (aCircles[0])),                       PrsDim_KOD_RADIUS },
        { "diameter",           aFactory.CreateMajorDiameter (aShape (aCircles[0])),                     PrsDim_KOD_DIAMETER },
        { "angle of planes",    aFactory.CreateAngle (ModelData_Face::Cast (aShape (aFaces[0])),
                                                      ModelData_Face::Cast (aShape (aFaces[2]))),       PrsDim_KOD_PLANEANGLE },
        { "angle at a vertex",  aFactory.CreateAngle (ModelData_Vertex::Cast (aShape (aVertices[1])),
                                                      ModelData_Vertex::Cast (aShape (aVertices[0])),
                                                      ModelData_Vertex::Cast (aShape (aVertices[2]))),  PrsDim_KOD_PLANEANGLE },
    };
    // Checked at compile time, so an OCCT release that renumbers its colours fails the build here.
    static_assert (Quantity_NOC_WHITE == 508, "dimensions without a colour are drawn in OCCT colour 508");
    for (const DimensionCase& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        ASSERT_FALSE (aCase.Measurement.IsNull());
        // The table is const, and the setters below need a measurement that can be changed.
        ModelPrs_Measurement aMeasurement = aCase.Measurement;
        aMeasurement.SetSize (2.5);
        aMeasurement.SetLengthUnit (Base_LU_Centimeters);
        aMeasurement.SetAngleUnit (Base_AU_Radians);
        const Handle(PrsDim_Dimension) aDimension = ModelPrs_OCCDimensionBuilder::Build (aMeasurement);
        // The lines below dereference the dimension, so a null one has to end the test here; later
        // rows are then not run.
        ASSERT_FALSE (aDimension.IsNull());
        EXPECT_EQ (aDimension->KindOfDimension(), aCase.Kind);
        // The new drawer and the empty appearance bring no colour of their own, so the builder has
        // to fall back to white.
        ModelPrs_OCCDimensionBuilder::ApplyAttributes (aDimension, new Prs3d_Drawer(), ModelData_Appearance(), aMeasurement);

        const Handle(Prs3d_DimensionAspect)& anAspect = aDimension->DimensionAspect();
        EXPECT_TRUE (anAspect->TextAspect()->Aspect()->Color().IsEqual (Quantity_NOC_WHITE));
        EXPECT_TRUE (anAspect->LineAspect()->Aspect()->Color().IsEqual (Quantity_NOC_WHITE));
        EXPECT_TRUE (anAspect->ArrowAspect()->Aspect()->Color().IsEqual (Quantity_NOC_WHITE));
        EXPECT_EQ (anAspect->TextAspect()->Aspect()->Font(), TCollection_AsciiString ("ModelPrs_PMIFont"));
        EXPECT_DOUBLE_EQ (anAspect->TextAspect()->Height(), 2.5);
        EXPECT_DOUBLE_EQ (anAspect->ArrowAspect()->Length(), 2.5);
        EXPECT_DOUBLE_EQ (anAspect->ExtensionSize(), 2.5);
        // The arrow tail is a third of the size, about 0.833 for 2.5, while text height, arrow
        // length and extension take the size unchanged.
        EXPECT_DOUBLE_EQ (anAspect->ArrowTailSize(), 2.5 / 3.0);
        // Model units stay in millimetres whatever the measurement asks for; only the display unit
        // follows it, so a length of 10 reads as 1 cm.
        EXPECT_EQ (aDimension->Attributes()->DimLengthModelUnits(), TCollection_AsciiString ("mm"));
        EXPECT_EQ (aDimension->Attributes()->DimLengthDisplayUnits(), TCollection_AsciiString ("cm"));
        EXPECT_EQ (aDimension->Attributes()->DimAngleDisplayUnits(), TCollection_AsciiString ("rad"));
        // Lengths, radii and diameters show their unit, angles don't.
        EXPECT_EQ (anAspect->IsUnitsDisplayed(), aCase.Kind != PrsDim_KOD_PLANEANGLE);
        if (aCase.Kind == PrsDim_KOD_RADIUS || aCase.Kind == PrsDim_KOD_DIAMETER) {
            EXPECT_EQ (anAspect->ArrowOrientation(), Prs3d_DAO_External);
        }
        if (aCase.Kind == PrsDim_KOD_DIAMETER) {
            // The text goes right exactly when the attach point is the circle's point at pi.
            const auto* aRadius = static_cast<const ModelPrs_RadiusMeasurementImpl*> (aMeasurement.Impl());
            const Handle(PrsDim_DiameterDimension) aDiameter = Handle(PrsDim_DiameterDimension)::DownCast (aDimension);
            const gp_Circ& aCircle = aDiameter->Circle();
            // The point at pi lies opposite the circle's own X direction, 5 from the centre here.
            // The expected side is worked out from the geometry, so the check holds wherever the
            // factory puts the attach point.
            const bool isAtPi = ElCLib::CircleValue (M_PI, aCircle.Position(), aCircle.Radius()).Distance (aRadius->Point().ToOCC()) <= 1e-7;
            EXPECT_EQ (anAspect->TextHorizontalPosition(), isAtPi ? Prs3d_DTHP_Right : Prs3d_DTHP_Left);
        }
    }
}
