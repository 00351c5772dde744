// The stand-alone gizmo's ruler and protractor, computed without an X server.

#include "GizmoTestFixture.hxx"

#include <movri/ModelPrs_AISManipulatorRuler.hxx>
#include <movri/core/Base_Exception.hxx>

#include <Graphic3d_TransformPers.hxx>
#include <gp.hxx>

#include <cmath>
#include <limits>
#include <vector>

using namespace movri;
using namespace movri::internal;
using gizmo_test::ExpectPoint;

namespace {

// Each test starts with a gizmo on display and a ruler attached to it but not yet shown: the first
// test expects the ruler on display after StartTransform and gone after StopTransform. A test
// therefore has to call StartTransform before Transform.
class AISManipulatorRulerTest : public gizmo_test::ContextFixture
{
protected:
    void SetUp() override
    {
        // The inherited set-up runs first because myContext, used just below, comes from the base
        // fixture.
        gizmo_test::ContextFixture::SetUp();
        myGizmo = new ModelPrs_AISManipulator();
        myContext->Display (myGizmo, Standard_False);
        myRuler = new ModelPrs_AISManipulatorRuler (myGizmo);
        myRuler->Attach();
    }

    static gp_Trsf Translation (double theX, double theY, double theZ)
    {
        gp_Trsf aTrsf;
        aTrsf.SetTranslation (gp_Vec (theX, theY, theZ));
        return aTrsf;
    }

    // Takes degrees and converts them to the radians gp_Trsf expects; a positive angle turns X
    // towards Y.
    static gp_Trsf RotationZ (double theDegrees)
    {
        gp_Trsf aTrsf;
        aTrsf.SetRotation (gp::OZ(), theDegrees * M_PI / 180.0);
        return aTrsf;
    }

    Handle(ModelPrs_AISManipulator)      myGizmo;
    Handle(ModelPrs_AISManipulatorRuler) myRuler;
};

}

// Checks the ruler in its own moved frame, where the origin is the current position and the start
// of the drag lies behind it. That is why the sign of the distance is opposite to the shift:
// moving by 12 along X gives -12.
TEST_F (AISManipulatorRulerTest, RulerRunsBackToTheStartWithATickEveryFive)
{
    struct Case
    {
        int                 Axis;
        gp_Vec              Shift;
        float               Distance;
        std::vector<double> Ticks;
    };
    // Ticks begin at the start of the drag and step by 5 towards the origin without passing it:
    // -12, -7, -2 for a shift of 12. A tick may fall on the origin itself, as -5, 0 for a shift of
    // 5 shows.
    const Case aCases[] = {
        { 0, gp_Vec (12.0, 0.0, 0.0), -12.f, { -12.0, -7.0, -2.0 } },
        { 1, gp_Vec (0.0, 5.0, 0.0), -5.f, { -5.0, 0.0 } },
        { 2, gp_Vec (0.0, 0.0, -8.0), 8.f, { 8.0, 3.0 } },
        { 0, gp_Vec (0.0, 7.0, 0.0), 0.f, {} }, // across the axis: no length, no tick
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Axis);
        myRuler->StartTransform (ModelPrs_AMM_Translation, aCase.Axis);
        EXPECT_FALSE (myRuler->ZoomPersistence());
        EXPECT_TRUE (myRuler->TransformPersistence().IsNull());
        EXPECT_TRUE (myContext->IsDisplayed (myRuler));
        myRuler->Transform (Translation (aCase.Shift.X(), aCase.Shift.Y(), aCase.Shift.Z()));
        EXPECT_FLOAT_EQ (myRuler->TranslationDistance (aCase.Axis), aCase.Distance);

        const ModelPrs_AISManipulatorRuler::Axis& anAxis = myRuler->AxisAt (aCase.Axis);
        // The first array is the ruler line and the others hold one tick each. With no ticks the
        // line is still there, with both ends at the origin.
        ASSERT_EQ (anAxis.RulerArrays.size(), aCase.Ticks.size() + 1);
        const gp_Dir& aDir = anAxis.ReferenceAxis.Direction();
        const gp_Pnt aFrom = anAxis.RulerArrays[0]->Vertice (1);
        ExpectPoint (aFrom, aDir.X() * aCase.Distance, aDir.Y() * aCase.Distance, aDir.Z() * aCase.Distance);
        ExpectPoint (anAxis.RulerArrays[0]->Vertice (2), 0.0, 0.0, 0.0);
        for (std::size_t aTick = 0; aTick < aCase.Ticks.size(); ++aTick) {
            const gp_Pnt aStart = anAxis.RulerArrays[aTick + 1]->Vertice (1);
            const gp_Pnt anEnd = anAxis.RulerArrays[aTick + 1]->Vertice (2);
            // Projecting on the axis leaves out the sideways offset of the tick, so only its place
            // along the ruler is compared. The two checks below then require it to be 2 long and
            // square to the axis.
            EXPECT_NEAR (gp_Vec (aStart.XYZ()).Dot (gp_Vec (aDir)), aCase.Ticks[aTick], 1e-5);
            EXPECT_NEAR (aStart.Distance (anEnd), 2.0, 1e-6);
            EXPECT_NEAR (gp_Vec (aStart, anEnd).Dot (gp_Vec (aDir)), 0.0, 1e-9);
        }
        // only the active axis draws
        EXPECT_FALSE (myRuler->AxisAt ((aCase.Axis + 1) % 3).HasTranslation);

        myRuler->StopTransform();
        EXPECT_FALSE (myContext->IsDisplayed (myRuler));
        EXPECT_FLOAT_EQ (myRuler->AxisAt (aCase.Axis).TranslationVector.Magnitude(), 0.f);
        // Gives the next case a known frame to start from, whatever shift this one applied.
        myRuler->SetPosition (gp::XOY());
    }
}

TEST_F (AISManipulatorRulerTest, SectorKeepsGrowingPastHalfATurn)
{
    // Index 2 is the Z axis, so the sector lies in the XY plane.
    myRuler->StartTransform (ModelPrs_AMM_Rotation, 2);
    EXPECT_TRUE (myRuler->ZoomPersistence());
    myRuler->Transform (RotationZ (30.0));
    const ModelPrs_AISManipulatorRuler::Sector& aSector = myRuler->AxisAt (2).SectorData;
    EXPECT_EQ (aSector.PlaneName, "XY");
    EXPECT_NEAR (myRuler->RotationAngle (2), 30.f, 1e-3);
    // The sector is drawn in the turned frame, so after +30 degrees the start direction appears at
    // -30 degrees: 245 * cos 30 = 212.176 and -245 * sin 30 = -122.5.
    ExpectPoint (gp_Pnt (aSector.EndPoint[0], aSector.EndPoint[1], aSector.EndPoint[2]), 245.0 * std::cos (M_PI / 6.0),
                 -245.0 * std::sin (M_PI / 6.0), 0.0, 1e-6);
    ASSERT_EQ (aSector.FanArrays.size(), 1u);
    const Handle(Graphic3d_ArrayOfTriangleFans)& aFan = aSector.FanArrays[0];
    // A fan lists its centre first, then the rim from the start direction to the current X axis,
    // which is the last vertex.
    ExpectPoint (aFan->Vertice (1), 0.0, 0.0, 0.0);
    ExpectPoint (aFan->Vertice (2), 212.176, -122.5, 0.0, 0.05);
    ExpectPoint (aFan->Vertice (aFan->VertexNumber()), 245.0, 0.0, 0.0);

    // Each transformation counts from the start of the drag and is not added to the one before: 30
    // followed by 40 gives 40 degrees. The checks at 181 and 200 continue this same drag, so the
    // order of the calls matters.
    for (double aDegrees = 40.0; aDegrees <= 170.0; aDegrees += 10.0) {
        myRuler->Transform (RotationZ (aDegrees));
        EXPECT_NEAR (myRuler->RotationAngle (2), aDegrees, 1e-3);
    }
    // the first step past 180 still reports the complement, every later one the full angle
    myRuler->Transform (RotationZ (181.0));
    EXPECT_NEAR (myRuler->RotationAngle (2), 179.f, 1e-3);
    // At 181 degrees the short way round stays at Y of about 0 or above, while the long way passes
    // -90 degrees and reaches Y = -245. The lowest vertex thus tells which way the fan was built,
    // even though the reported angle is 179.
    double aLowest = 0.0;
    for (int aVertex = 1; aVertex <= myRuler->AxisAt (2).SectorData.FanArrays[0]->VertexNumber(); ++aVertex) {
        aLowest = std::min (aLowest, myRuler->AxisAt (2).SectorData.FanArrays[0]->Vertice (aVertex).Y());
    }
    EXPECT_LT (aLowest, -244.0); // the long way round
    myRuler->Transform (RotationZ (200.0));
    EXPECT_NEAR (myRuler->RotationAngle (2), 200.f, 1e-3);

    // the other sense of turn mirrors the sector
    myRuler->StopTransform();
    // Begins a new drag so that the turn past 180 degrees does not count here. The angle is
    // reported without a sign, 30 for -30, and Side carries the sense.
    myRuler->StartTransform (ModelPrs_AMM_Rotation, 2);
    myRuler->Transform (RotationZ (-30.0));
    EXPECT_NEAR (myRuler->RotationAngle (2), 30.f, 1e-3);
    EXPECT_TRUE (myRuler->AxisAt (2).SectorData.Side);
}

// Axis indexes run from 0 to 2, and a refused step must leave the last good state in place.
TEST_F (AISManipulatorRulerTest, RefusesBadIndexesAndNonFiniteSteps)
{
    EXPECT_THROW (new ModelPrs_AISManipulatorRuler (Handle(ModelPrs_AISManipulator)()), Base_Exception);
    EXPECT_THROW (myRuler->StartTransform (ModelPrs_AMM_Translation, 3), Base_Exception);
    EXPECT_THROW (myRuler->TranslationDistance (-1), Base_Exception);
    EXPECT_THROW (myRuler->SetPart (5, ModelPrs_AMM_Rotation, true), Base_Exception);

    myRuler->StartTransform (ModelPrs_AMM_Translation, 0);
    myRuler->Transform (Translation (3.0, 0.0, 0.0));
    // Built outside the EXPECT_THROW, so the exception has to come from Transform and not from
    // making the transformation.
    gp_Trsf aBad = Translation (std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0);
    EXPECT_THROW (myRuler->Transform (aBad), Base_Exception);
    // Position and distance still hold the shift of 3, so the refused step changed neither.
    EXPECT_NEAR (myRuler->Position().Location().X(), 3.0, 1e-12);
    EXPECT_FLOAT_EQ (myRuler->TranslationDistance (0), -3.f);

    // a transform persistence from outside is ignored while zoom persistence is on
    myRuler->SetZoomPersistence (true);
    const Handle(Graphic3d_TransformPers) aPers = myRuler->TransformPersistence();
    ASSERT_FALSE (aPers.IsNull());
    myRuler->SetTransformPersistence (new Graphic3d_TransformPers (Graphic3d_TMF_ZoomPers, gp_Pnt (9.0, 9.0, 9.0)));
    // Comparing handles compares addresses: the very same persistence object must still be set.
    EXPECT_EQ (myRuler->TransformPersistence(), aPers);

    // The translation along axis 0 was never stopped, so Detach itself has to reset the mode and
    // the index.
    myRuler->Detach();
    EXPECT_EQ (myRuler->ActiveMode(), ModelPrs_AMM_None);
    EXPECT_EQ (myRuler->ActiveAxisIndex(), -1);
}
