/*
 * Draws the gizmo's turning handle: a filled triangular grip, an arc of the ring beside it and,
 * while active, the whole ring with the angle as a label. UpdateValue copies the angle and the
 * ring's radius from the gizmo, and Compute draws from these copies, so it has to run first for
 * the drawing to follow the gizmo.
 */
#include <movri/ModelPrs_OCCManipulatorInteractiveObjectRotator.hxx>

#include <movri/ModelPrs_OCCManipulatorInteractiveObject.hxx>
#include <movri/helpers/ModelPrs_OCCManipulatorRules.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <TopoDS_Edge.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <StdPrs_WFShape.hxx>
#include <gp_Circ.hxx>

namespace movri {
namespace internal {

namespace {
// The idle arc spans 0.4 radians in all; on a ring of radius 100 that is an arc 40 long.
constexpr double THE_ARC_HALF_SPAN     = 0.2;  //!< radians either side of the grip while not active
constexpr double THE_ACTIVE_RING_WIDTH = 1.0;
constexpr double THE_RING_WIDTH        = 3.0;
}

ModelPrs_OCCManipulatorInteractiveObjectRotator::ModelPrs_OCCManipulatorInteractiveObjectRotator()
    : Value (0.0),
      Radius (0.0)
{}

ModelPrs_OCCManipulatorInteractiveObjectRotator::~ModelPrs_OCCManipulatorInteractiveObjectRotator() = default;

void ModelPrs_OCCManipulatorInteractiveObjectRotator::UpdateValue()
{
    // A part without a gizmo keeps its last values, which are zero after construction.
    if (Gizmo != nullptr) {
        Value  = Gizmo->Angle;
        Radius = Gizmo->RingRadius;
    }
}

void ModelPrs_OCCManipulatorInteractiveObjectRotator::Compute (const Handle(PrsMgr_PresentationManager)&,
                                                               const Handle(Prs3d_Presentation)& thePrs,
                                                               const Handle(Prs3d_Drawer)& theDrawer)
{
    const Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();

    const std::array<gp_Pnt, 3> aGrip = ModelPrs_OCCManipulatorRules::RotatorGrip (Placement.Axis(), Radius);
    // The triangle is kept in a member, so it stays within reach after Compute; each Compute
    // replaces it.
    MarkerTriangles = new Graphic3d_ArrayOfTriangles (3);
    for (const gp_Pnt& aPoint : aGrip) {
        MarkerTriangles->AddVertex (aPoint);
    }
    aGroup->AddPrimitiveArray (MarkerTriangles);

    // The drawer's aspect is copied before it is coloured, because the drawer may serve other
    // shapes that must keep their colour.
    Handle(Graphic3d_AspectFillArea3d) aFill = new Graphic3d_AspectFillArea3d (*theDrawer->ShadingAspect()->Aspect());
    Graphic3d_MaterialAspect aFront = aFill->FrontMaterial();
    aFront.SetColor (StateColor());
    aFill->SetFrontMaterial (aFront);
    Graphic3d_MaterialAspect aBack = aFill->BackMaterial();
    aBack.SetColor (StateColor());
    aFill->SetBackMaterial (aBack);
    aFill->SetInteriorColor (StateColor());
    aFill->SetBackInteriorColor (StateColor());
    // This aspect belongs to the group as a whole, so it also applies to the triangle added before
    // it.
    aGroup->SetGroupPrimitivesAspect (aFill);

    const bool isActive = State == State_Active;
    const double aFirst = isActive ? 0.0 : -THE_ARC_HALF_SPAN;
    const double aLast  = isActive ? 2.0 * M_PI : THE_ARC_HALF_SPAN;
    // A radius of zero, as before the first UpdateValue, or below it is replaced by a tiny
    // positive one, so that the circle can be built.
    const gp_Circ aCircle (Placement.Ax2(), Radius > 0.0 ? Radius : Precision::Confusion());
    const GC_MakeArcOfCircle anArc (aCircle, aFirst, aLast, Standard_True);
    if (anArc.IsDone()) {
        const TopoDS_Edge anEdge = BRepBuilderAPI_MakeEdge (anArc.Value()).Edge();
        StdPrs_WFShape::Add (thePrs, anEdge, theDrawer, Standard_False);
        // StdPrs_WFShape adds its lines to the presentation itself and hands nothing back, so the
        // ring is looked up as the last group. Adding another group between these two calls would
        // give the line style to the wrong one.
        const Handle(Graphic3d_Group) aRingGroup = thePrs->Groups().IsEmpty() ? thePrs->NewGroup() : thePrs->Groups().Last();
        Handle(Graphic3d_AspectLine3d) aLine = new Graphic3d_AspectLine3d (*theDrawer->WireAspect()->Aspect());
        aLine->SetLineWidth (static_cast<float> (isActive ? THE_ACTIVE_RING_WIDTH : THE_RING_WIDTH));
        aLine->SetColor (StateColor());
        aRingGroup->SetGroupPrimitivesAspect (aLine);
    }

    if (isActive) {
        const ModelPrs_OCCManipulatorRules::LabelPlace aPlace
            = ModelPrs_OCCManipulatorRules::RotatorLabel (Placement.Direction(), Radius);
        drawLabel (thePrs, theDrawer, Value, aPlace.Position, aPlace.TextDirection, aPlace.PlaneNormal);
    }
}

}
}
