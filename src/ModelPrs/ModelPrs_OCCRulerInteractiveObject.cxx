#include <movri/ModelPrs_OCCRulerInteractiveObject.hxx>

#include <movri/helpers/ModelPrs_OCCManipulatorRules.hxx>

#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_Group.hxx>
#include <Prs3d_LineAspect.hxx>
#include <TopLoc_Datum3D.hxx>
#include <gp_Ax3.hxx>

IMPLEMENT_STANDARD_RTTIEXT (movri::internal::ModelPrs_OCCRulerInteractiveObject, AIS_InteractiveObject)

namespace movri {
namespace internal {

namespace {
constexpr Quantity_NameOfColor THE_COLOR = Quantity_NOC_WHITE;
static_assert (THE_COLOR == 508, "the ruler's colour");
constexpr double THE_LINE_WIDTH = 1.0;
}

ModelPrs_OCCRulerInteractiveObject::ModelPrs_OCCRulerInteractiveObject (const Handle(ModelPrs_OCCManipulatorInteractiveObject)& theGizmo)
    : AIS_InteractiveObject (PrsMgr_TOP_AllView),
      myGizmo (theGizmo)
{
    SetInfiniteState (Standard_True);
    SetMutable (Standard_True);
    SetZLayer (Graphic3d_ZLayerId_Topmost);
    myDrawer->SetAutoTriangulation (Standard_False);
    myDrawer->SetLineAspect (new Prs3d_LineAspect (THE_COLOR, Aspect_TOL_SOLID, THE_LINE_WIDTH));
}

ModelPrs_OCCRulerInteractiveObject::~ModelPrs_OCCRulerInteractiveObject() = default;

void ModelPrs_OCCRulerInteractiveObject::SetColor (const Quantity_Color& theColor)
{
    myDrawer->LineAspect()->SetColor (theColor);
    SetToUpdate();
}

void ModelPrs_OCCRulerInteractiveObject::Compute (const Handle(PrsMgr_PresentationManager)&,
                                                  const Handle(Prs3d_Presentation)& thePrs, const Standard_Integer)
{
    thePrs->SetInfiniteState (Standard_True);
    thePrs->SetMutable (Standard_True);
    const Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();

    const double aDistance = myGizmo->Distance;
    const std::vector<ModelPrs_OCCManipulatorRules::Tick> aTicks = ModelPrs_OCCManipulatorRules::RulerTicks (aDistance);
    const Standard_Integer aBounds = static_cast<Standard_Integer> (aTicks.size()) + 1;
    Handle(Graphic3d_ArrayOfPolylines) aLines = new Graphic3d_ArrayOfPolylines (2 * aBounds, aBounds);
    aLines->AddBound (2);
    aLines->AddVertex (gp_Pnt (0.0, 0.0, 0.0));
    aLines->AddVertex (gp_Pnt (0.0, 0.0, -aDistance));
    for (const ModelPrs_OCCManipulatorRules::Tick& aTick : aTicks) {
        aLines->AddBound (2);
        aLines->AddVertex (gp_Pnt (aTick.Length / 2.0, 0.0, aTick.Z));
        aLines->AddVertex (gp_Pnt (-aTick.Length / 2.0, 0.0, aTick.Z));
    }
    aGroup->SetGroupPrimitivesAspect (myDrawer->LineAspect()->Aspect());
    aGroup->AddPrimitiveArray (aLines);

    // Along the active arrow, from the gizmo's centre at the start of the drag.
    const Handle(TopLoc_Datum3D)& aGizmoLocation = myGizmo->LocalTransformationGeom();
    const gp_Trsf aGizmoTrsf = aGizmoLocation.IsNull() ? gp_Trsf() : aGizmoLocation->Transformation();
    gp_Ax3 aPlacement = myGizmo->ActivePlacement.Transformed (aGizmoTrsf);
    aPlacement.Translate (gp_Vec (myGizmo->StartPosition.Location().XYZ()));
    gp_Trsf aTrsf;
    aTrsf.SetDisplacement (gp_Ax3(), aPlacement);
    SetLocalTransformation (new TopLoc_Datum3D (aTrsf));
}

}
}
