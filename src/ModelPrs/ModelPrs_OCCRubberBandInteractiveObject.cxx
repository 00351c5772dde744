#include <movri/ModelPrs_OCCRubberBandInteractiveObject.hxx>

#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Precision.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>

#include <cmath>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCRubberBandInteractiveObject, AIS_InteractiveObject)

ModelPrs_OCCRubberBandInteractiveObject::ModelPrs_OCCRubberBandInteractiveObject()
    : AIS_InteractiveObject (PrsMgr_TOP_AllView),
      myX1 (0.0), myY1 (0.0),
      myX2 (0.0), myY2 (0.0),
      myDrawOutline (true),
      myDrawFill (true)
{
    // The band's fill lets most of the scene through.
    constexpr Standard_Real THE_FILL_TRANSPARENCY = 0.9;
    static_assert (Quantity_NOC_LIGHTBLUE == 268, "the rubber band is drawn in OCCT colour 268");
    const Quantity_Color aColor (Quantity_NOC_LIGHTBLUE);

    Handle(Prs3d_ShadingAspect) aShading = new Prs3d_ShadingAspect();
    aShading->SetMaterial (Graphic3d_MaterialAspect (Graphic3d_NameOfMaterial_Plastified));
    aShading->Aspect()->SetAlphaMode (Graphic3d_AlphaMode_Blend, 0.5f);
    aShading->SetTransparency (THE_FILL_TRANSPARENCY);
    aShading->SetColor (aColor);
    myDrawer->SetShadingAspect (aShading);

    myDrawer->SetLineAspect (new Prs3d_LineAspect (aColor, Aspect_TOL_SOLID, 1.0));

    SetTransformPersistence (new Graphic3d_TransformPers (Graphic3d_TMF_2d, Aspect_TOTP_LEFT_LOWER, Graphic3d_Vec2i (0, 0)));
    SetZLayer (Graphic3d_ZLayerId_TopOSD);
    SetDisplayMode (1);
}

ModelPrs_OCCRubberBandInteractiveObject::~ModelPrs_OCCRubberBandInteractiveObject() = default;

bool ModelPrs_OCCRubberBandInteractiveObject::SetCorners (double theX1, double theY1, double theX2, double theY2)
{
    const double aTolerance = Precision::Confusion();
    if (std::abs (theX1 - myX1) <= aTolerance && std::abs (theY1 - myY1) <= aTolerance
     && std::abs (theX2 - myX2) <= aTolerance && std::abs (theY2 - myY2) <= aTolerance) {
        return false;
    }
    myX1 = theX1; myY1 = theY1; myX2 = theX2; myY2 = theY2;
    SetToUpdate();
    return true;
}

void ModelPrs_OCCRubberBandInteractiveObject::SetDrawOutline (bool theValue)
{
    if (theValue != myDrawOutline) {
        myDrawOutline = theValue;
        SetToUpdate();
    }
}

void ModelPrs_OCCRubberBandInteractiveObject::SetDrawFill (bool theValue)
{
    if (theValue != myDrawFill) {
        myDrawFill = theValue;
        SetToUpdate();
    }
}

void ModelPrs_OCCRubberBandInteractiveObject::Compute (const Handle(PrsMgr_PresentationManager)&,
                                                       const Handle(Prs3d_Presentation)& thePrs,
                                                       const Standard_Integer)
{
    if (myDrawOutline) {
        Handle(Graphic3d_ArrayOfSegments) aLines = new Graphic3d_ArrayOfSegments (4, 8);
        aLines->AddVertex (myX1, myY1, 0.0);
        aLines->AddVertex (myX2, myY1, 0.0);
        aLines->AddVertex (myX2, myY2, 0.0);
        aLines->AddVertex (myX1, myY2, 0.0);
        aLines->AddEdges (1, 2);
        aLines->AddEdges (2, 3);
        aLines->AddEdges (3, 4);
        aLines->AddEdges (4, 1);
        Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();
        aGroup->SetGroupPrimitivesAspect (myDrawer->LineAspect()->Aspect());
        aGroup->AddPrimitiveArray (aLines);
    }
    if (myDrawFill) {
        Handle(Graphic3d_ArrayOfTriangles) aFill = new Graphic3d_ArrayOfTriangles (8);
        aFill->AddVertex (myX1, myY1, 0.0);
        aFill->AddVertex (myX2, myY1, 0.0);
        aFill->AddVertex (myX2, myY2, 0.0);
        aFill->AddVertex (myX1, myY1, 0.0);
        aFill->AddVertex (myX2, myY2, 0.0);
        aFill->AddVertex (myX1, myY2, 0.0);
        Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();
        aGroup->SetGroupPrimitivesAspect (myDrawer->ShadingAspect()->Aspect());
        aGroup->AddPrimitiveArray (aFill);
    }
}

}
}
