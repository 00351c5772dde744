#include <movri/ModelPrs_OCCRulerInteractiveObject.hxx>

#include <movri/helpers/ModelPrs_OCCManipulatorRules.hxx>

#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_CView.hxx>
#include <Graphic3d_Camera.hxx>
#include <Graphic3d_StructureManager.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <Graphic3d_Group.hxx>
#include <Prs3d_LineAspect.hxx>
#include <TopLoc_Datum3D.hxx>
#include <gp_Ax3.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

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

namespace {

//! How far the stretch of the ruler that is drawn reaches past the one that
//! can be seen, in lengths of the seen one on each side: room for the camera
//! to move a little before the ruler is computed again.
constexpr double THE_WINDOW_MARGIN = 1.0;

//! Narrows [theFrom, theTo] to the parameters z of theOrigin + z theDirection
//! that lie inside the side planes of theCamera's frustum (clip space, so a
//! perspective camera keeps only points before the eye). False when none do.
bool ClipToFrustum (const Handle(Graphic3d_Camera)& theCamera, const gp_Pnt& theOrigin, const gp_Dir& theDirection,
                    double& theFrom, double& theTo)
{
    const Graphic3d_Mat4d aMatrix = theCamera->ProjectionMatrix() * theCamera->OrientationMatrix();
    const Graphic3d_Vec4d aStart = aMatrix * Graphic3d_Vec4d (theOrigin.X(), theOrigin.Y(), theOrigin.Z(), 1.0);
    const Graphic3d_Vec4d aStep  = aMatrix * Graphic3d_Vec4d (theDirection.X(), theDirection.Y(), theDirection.Z(), 0.0);
    // w - x, w + x, w - y, w + y, each a + b z, must not be negative.
    const double anA[4] = { aStart.w() - aStart.x(), aStart.w() + aStart.x(), aStart.w() - aStart.y(), aStart.w() + aStart.y() };
    const double aB[4]  = { aStep.w() - aStep.x(), aStep.w() + aStep.x(), aStep.w() - aStep.y(), aStep.w() + aStep.y() };
    for (int i = 0; i < 4; ++i) {
        if (aB[i] == 0.0) {
            if (anA[i] < 0.0) {
                return false;
            }
        } else if (aB[i] > 0.0) {
            theFrom = std::max (theFrom, -anA[i] / aB[i]);
        } else {
            theTo = std::min (theTo, -anA[i] / aB[i]);
        }
    }
    return theFrom <= theTo;
}

//! The stretch of the ruler, a line from theOrigin along theDirection, that
//! the active views of theManager show, widened by the margin and the ticks'
//! reach; the whole line when no view is known.
std::pair<double, double> VisibleStretch (const Handle(PrsMgr_PresentationManager)& theManager,
                                          const gp_Pnt& theOrigin, const gp_Dir& theDirection, double theReach)
{
    const double anInfinity = std::numeric_limits<double>::infinity();
    if (theManager.IsNull() || theManager->StructureManager().IsNull()) {
        return { -anInfinity, anInfinity };
    }
    const Graphic3d_IndexedMapOfView& aViews = theManager->StructureManager()->DefinedViews();
    double aFrom = anInfinity, aTo = -anInfinity;
    bool isAnyView = false;
    for (Graphic3d_IndexedMapOfView::Iterator anIter (aViews); anIter.More(); anIter.Next()) {
        Graphic3d_CView* aView = anIter.Value();
        if (aView == nullptr || !aView->IsActive() || aView->Camera().IsNull()) {
            continue;
        }
        isAnyView = true;
        double aViewFrom = -anInfinity, aViewTo = anInfinity;
        if (ClipToFrustum (aView->Camera(), theOrigin, theDirection, aViewFrom, aViewTo)) {
            const double aMargin = std::isfinite (aViewTo - aViewFrom) ? THE_WINDOW_MARGIN * (aViewTo - aViewFrom) : 0.0;
            aFrom = std::min (aFrom, aViewFrom - aMargin - theReach);
            aTo   = std::max (aTo, aViewTo + aMargin + theReach);
        }
    }
    if (!isAnyView) {
        return { -anInfinity, anInfinity };
    }
    return { aFrom, aTo };
}

}

void ModelPrs_OCCRulerInteractiveObject::Compute (const Handle(PrsMgr_PresentationManager)& theManager,
                                                  const Handle(Prs3d_Presentation)& thePrs, const Standard_Integer)
{
    thePrs->SetInfiniteState (Standard_True);
    thePrs->SetMutable (Standard_True);
    const Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();

    // Along the active arrow, from the gizmo's centre at the start of the drag.
    const Handle(TopLoc_Datum3D)& aGizmoLocation = myGizmo->LocalTransformationGeom();
    const gp_Trsf aGizmoTrsf = aGizmoLocation.IsNull() ? gp_Trsf() : aGizmoLocation->Transformation();
    gp_Ax3 aPlacement = myGizmo->ActivePlacement.Transformed (aGizmoTrsf);
    aPlacement.Translate (gp_Vec (myGizmo->StartPosition.Location().XYZ()));

    const double aDistance = myGizmo->Distance;
    // Only the ticks that a view shows: a pointer far off screen makes a
    // distance of millions of ticks.
    const std::pair<double, double> aStretch
        = VisibleStretch (theManager, aPlacement.Location(), aPlacement.Direction(), ModelPrs_OCCManipulatorRules::MaxTickLength);
    const std::vector<ModelPrs_OCCManipulatorRules::Tick> aTicks
        = ModelPrs_OCCManipulatorRules::RulerTicks (aDistance, aStretch.first, aStretch.second);
    const Standard_Integer aBounds = static_cast<Standard_Integer> (aTicks.size()) + 1;
    Handle(Graphic3d_ArrayOfPolylines) aLines = new Graphic3d_ArrayOfPolylines (2 * aBounds, aBounds);
    aLines->AddBound (2);
    aLines->AddVertex (gp_Pnt (0.0, 0.0, 0.0));
    aLines->AddVertex (gp_Pnt (0.0, 0.0, std::isfinite (aDistance) ? -aDistance : 0.0));
    for (const ModelPrs_OCCManipulatorRules::Tick& aTick : aTicks) {
        aLines->AddBound (2);
        aLines->AddVertex (gp_Pnt (aTick.Length / 2.0, 0.0, aTick.Z));
        aLines->AddVertex (gp_Pnt (-aTick.Length / 2.0, 0.0, aTick.Z));
    }
    aGroup->SetGroupPrimitivesAspect (myDrawer->LineAspect()->Aspect());
    aGroup->AddPrimitiveArray (aLines);

    gp_Trsf aTrsf;
    aTrsf.SetDisplacement (gp_Ax3(), aPlacement);
    SetLocalTransformation (new TopLoc_Datum3D (aTrsf));
}

}
}
