#include <movri/ModelPrs_OCCProtractorInteractiveObject.hxx>

#include <movri/ModelPrs_BRepRepresentationHelper.hxx>
#include <movri/helpers/ModelPrs_OCCManipulatorRules.hxx>

#include <movri/core/Base_AnalyticsCollector.hxx>
#include <movri/core/ModelAlgo_BRepMesher.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_Shape.hxx>

#include <BRep_Tool.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <TopExp.hxx>
#include <TopLoc_Datum3D.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Circ.hxx>

IMPLEMENT_STANDARD_RTTIEXT (movri::internal::ModelPrs_OCCProtractorInteractiveObject, AIS_InteractiveObject)

namespace movri {
namespace internal {

namespace {
constexpr Quantity_NameOfColor THE_COLOR = Quantity_NOC_WHITE;
static_assert (THE_COLOR == 508, "the protractor's colour");
static_assert (Graphic3d_AlphaMode_Blend == 2, "the sector is blended");
constexpr float THE_ALPHA_CUTOFF = 0.5f;
constexpr int   THE_SHADED_MODE = 1;
}

ModelPrs_OCCProtractorInteractiveObject::ModelPrs_OCCProtractorInteractiveObject (const Handle(ModelPrs_OCCManipulatorInteractiveObject)& theGizmo)
    : AIS_InteractiveObject (PrsMgr_TOP_AllView),
      myGizmo (theGizmo)
{
    SetInfiniteState (Standard_True);
    SetMutable (Standard_True);
    SetZLayer (Graphic3d_ZLayerId_Topmost);
    SetDisplayMode (THE_SHADED_MODE);
    myDrawer->SetAutoTriangulation (Standard_False);
    Handle(Prs3d_ShadingAspect) aShading = new Prs3d_ShadingAspect();
    aShading->SetColor (THE_COLOR, Aspect_TOFM_BOTH_SIDE);
    aShading->SetTransparency (ModelPrs_OCCManipulatorRules::ProtractorTransparency, Aspect_TOFM_BOTH_SIDE);
    aShading->Aspect()->SetAlphaMode (Graphic3d_AlphaMode_Blend, THE_ALPHA_CUTOFF);
    myDrawer->SetShadingAspect (aShading);
}

ModelPrs_OCCProtractorInteractiveObject::~ModelPrs_OCCProtractorInteractiveObject() = default;

void ModelPrs_OCCProtractorInteractiveObject::SetColor (const Quantity_Color& theColor)
{
    myDrawer->ShadingAspect()->SetColor (theColor, Aspect_TOFM_BOTH_SIDE);
    SetToUpdate();
}

void ModelPrs_OCCProtractorInteractiveObject::Compute (const Handle(PrsMgr_PresentationManager)&,
                                                       const Handle(Prs3d_Presentation)& thePrs, const Standard_Integer)
{
    const double anAngle = myGizmo->Angle;
    if (ModelPrs_OCCManipulatorRules::IsProtractorEmpty (anAngle)) {
        return;
    }
    thePrs->SetInfiniteState (Standard_True);
    thePrs->SetMutable (Standard_True);
    SetTransformPersistence (new Graphic3d_TransformPers (Graphic3d_TMF_ZoomPers, myGizmo->StartPosition.Location()));
    SetLocalTransformation (myGizmo->LocalTransformationGeom().IsNull()
                                ? Handle(TopLoc_Datum3D)()
                                : new TopLoc_Datum3D (myGizmo->LocalTransformationGeom()->Transformation()));

    const gp_Circ aCircle (myGizmo->ActivePlacement.Ax2(), myGizmo->RingRadius);
    const double aPhi = anAngle * M_PI / 180.0;
    const bool isPositive = myGizmo->Turn.IsPositive();
    const double aFirst = isPositive ? 2.0 * M_PI - aPhi : 0.0;
    const double aLast  = isPositive ? 2.0 * M_PI : aPhi;
    BRepBuilderAPI_MakeEdge anArc (aCircle, aFirst, aLast);
    if (!anArc.IsDone()) {
        return;
    }
    const gp_Pnt aCentre = aCircle.Location();
    const TopoDS_Edge aFirstRadius = BRepBuilderAPI_MakeEdge (aCentre, BRep_Tool::Pnt (anArc.Vertex1())).Edge();
    const TopoDS_Edge aLastRadius  = BRepBuilderAPI_MakeEdge (BRep_Tool::Pnt (anArc.Vertex2()), aCentre).Edge();
    BRepBuilderAPI_MakeWire aWire (aFirstRadius, anArc.Edge(), aLastRadius);
    if (!aWire.IsDone()) {
        return;
    }
    BRepBuilderAPI_MakeFace aFace (aWire.Wire(), Standard_False);
    if (!aFace.IsDone()) {
        return;
    }
    {
        const Base_AnalyticsCollector aBlocker;
        ModelAlgo_BRepMesher aMesher;
        aMesher.Compute (ModelData_Body::Create (ModelData_Shape (aFace.Face())));
    }
    ModelPrs_BRepRepresentationHelper::ComputeShape (aFace.Face(), myDrawer, thePrs, THE_SHADED_MODE);
}

}
}
