/*
 * Draws the gizmo's moving handle, a shaft with an open arrowhead at both ends, and builds the
 * matching shapes for picking. Both come from the same Arrow points, so what is picked agrees with
 * what is seen. While active the line is thicker and the distance, copied from the gizmo by
 * UpdateValue, is written beside the shaft.
 */
#include <movri/ModelPrs_OCCManipulatorInteractiveObjectTranslator.hxx>

#include <movri/ModelPrs_OCCManipulatorInteractiveObject.hxx>
#include <movri/helpers/ModelPrs_OCCManipulatorRules.hxx>

#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Select3D_SensitiveSegment.hxx>
#include <Select3D_SensitiveTriangle.hxx>

namespace movri {
namespace internal {

namespace {
constexpr double THE_ACTIVE_WIDTH = 3.0;
constexpr double THE_WIDTH        = 2.0;
}

ModelPrs_OCCManipulatorInteractiveObjectTranslator::ModelPrs_OCCManipulatorInteractiveObjectTranslator()
    : Value (0.0)
{}

ModelPrs_OCCManipulatorInteractiveObjectTranslator::~ModelPrs_OCCManipulatorInteractiveObjectTranslator() = default;

void ModelPrs_OCCManipulatorInteractiveObjectTranslator::UpdateValue()
{
    // Without a gizmo the last distance stays, zero after construction.
    if (Gizmo != nullptr) {
        Value = Gizmo->Distance;
    }
}

void ModelPrs_OCCManipulatorInteractiveObjectTranslator::Compute (const Handle(PrsMgr_PresentationManager)&,
                                                                  const Handle(Prs3d_Presentation)& thePrs,
                                                                  const Handle(Prs3d_Drawer)& theDrawer)
{
    const ModelPrs_OCCManipulatorRules::Arrow anArrow = ModelPrs_OCCManipulatorRules::TranslatorArrow (Placement.Direction());
    const Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();
    // The sizes must match what is added below: 2 + 3 + 3 = 8 vertices in 3 bounds, the shaft and
    // the two heads.
    Handle(Graphic3d_ArrayOfPolylines) aLines = new Graphic3d_ArrayOfPolylines (8, 3);
    aLines->AddBound (2);
    aLines->AddVertex (anArrow.A);
    aLines->AddVertex (anArrow.B);
    // The tip is the middle vertex, so one polyline draws both sides of a head and leaves its base
    // open.
    aLines->AddBound (3);
    aLines->AddVertex (anArrow.C1);
    aLines->AddVertex (anArrow.B);
    aLines->AddVertex (anArrow.C2);
    aLines->AddBound (3);
    aLines->AddVertex (anArrow.C3);
    aLines->AddVertex (anArrow.A);
    aLines->AddVertex (anArrow.C4);

    // The group is made anew on each Compute, so it follows the placement. It and its pieces have
    // no owner at this point.
    Sensitive = new Select3D_SensitiveGroup (Handle(SelectMgr_EntityOwner)(), Standard_True);
    // The heads are drawn as lines but picked as filled triangles, so a hit between the two lines
    // counts as well.
    Sensitive->Add (new Select3D_SensitiveTriangle (Handle(SelectMgr_EntityOwner)(), anArrow.C1, anArrow.B, anArrow.C2,
                                                    Select3D_TOS_INTERIOR));
    Sensitive->Add (new Select3D_SensitiveTriangle (Handle(SelectMgr_EntityOwner)(), anArrow.C3, anArrow.A, anArrow.C4,
                                                    Select3D_TOS_INTERIOR));
    Sensitive->Add (new Select3D_SensitiveSegment (Handle(SelectMgr_EntityOwner)(), anArrow.B, anArrow.A));

    const bool isActive = State == State_Active;
    aGroup->SetGroupPrimitivesAspect (new Graphic3d_AspectLine3d (StateColor(), Aspect_TOL_SOLID,
                                                                  isActive ? THE_ACTIVE_WIDTH : THE_WIDTH));
    aGroup->AddPrimitiveArray (aLines);

    if (isActive) {
        // The label's place depends on the direction alone, not on the distance shown.
        const ModelPrs_OCCManipulatorRules::LabelPlace aPlace = ModelPrs_OCCManipulatorRules::TranslatorLabel (Placement.Direction());
        drawLabel (thePrs, theDrawer, Value, aPlace.Position, aPlace.TextDirection, aPlace.PlaneNormal);
    }
}

}
}
