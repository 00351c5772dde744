// The stand-alone gizmo draws its value labels with a dimension aspect of its
// own: the interactive context's default aspect, which every other object
// inherits, stays as the host set it.

#include "GizmoTestFixture.hxx"

#include <movri/ModelPrs_AISManipulatorOwner.hxx>

#include <Prs3d_DimensionAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <SelectMgr_SequenceOfOwner.hxx>

using namespace movri;
using namespace movri::internal;

namespace {

class AISManipulatorDrawerTest : public gizmo_test::ContextFixture
{
};

}

TEST_F (AISManipulatorDrawerTest, GizmoLabelsLeaveTheContextsDimensionAspectAlone)
{
    const Handle(Prs3d_DimensionAspect) aDefault = myContext->DefaultDrawer()->DimensionAspect();
    ASSERT_FALSE (aDefault.IsNull());
    aDefault->MakeText3d (false);
    aDefault->TextAspect()->SetHeight (7.0);
    aDefault->TextAspect()->SetColor (Quantity_NOC_GREEN);

    Handle(ModelPrs_AISManipulator) aGizmo = new ModelPrs_AISManipulator();
    myContext->Display (aGizmo, Standard_False);
    aGizmo->SetTranslationDistance (12.f, 0);
    SelectMgr_SequenceOfOwner anOwners;
    anOwners.Append (new ModelPrs_AISManipulatorOwner (aGizmo, 0, ModelPrs_AMM_Translation, 9));
    aGizmo->HilightSelected (myContext->MainPrsMgr(), anOwners);
    ASSERT_EQ (aGizmo->AxisAt (0).Labels().size(), 1u);
    myContext->Redisplay (aGizmo, Standard_False);

    // The gizmo's own aspect took the label's 3D text of height 25 ...
    ASSERT_TRUE (aGizmo->Attributes()->HasOwnDimensionAspect());
    const Handle(Prs3d_DimensionAspect) anOwn = aGizmo->Attributes()->DimensionAspect();
    EXPECT_NE (anOwn, aDefault);
    EXPECT_TRUE (anOwn->IsText3d());
    EXPECT_DOUBLE_EQ (anOwn->TextAspect()->Height(), 25.0);
    // ... and the context's default is as it was.
    EXPECT_EQ (myContext->DefaultDrawer()->DimensionAspect(), aDefault);
    EXPECT_FALSE (aDefault->IsText3d());
    EXPECT_DOUBLE_EQ (aDefault->TextAspect()->Height(), 7.0);
    EXPECT_EQ (aDefault->TextAspect()->Aspect()->Color().Name(), Quantity_NOC_GREEN);
    aGizmo->ClearSelected();
}
