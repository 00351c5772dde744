/*
 * Draws a set of texts, lines and triangles as one AIS object that is picked and highlighted as a
 * whole. The label data is turned into texts and primitive arrays under a mutex, and both the
 * presentation and the selection begin by asking for that step, so either may come first. An
 * appearance with a colour is applied to the drawer just for the length of a presentation compute.
 * Selected labels share one highlight drawer, while hovering is left to the context's drawer.
 */
#include <movri/ModelPrs_OCCLabelInteractiveObject.hxx>

#include <movri/DrawerAspectsSaver.hxx>
#include <movri/ModelPrs_AppearanceHelper.hxx>

#include <Graphic3d_AspectMarker3d.hxx>
#include <Graphic3d_AspectText3d.hxx>
#include <Poly_Triangulation.hxx>
#include <Prs3d_DimensionAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <Select3D_SensitiveTriangulation.hxx>
#include <SelectMgr_EntityOwner.hxx>

#include <optional>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCLabelInteractiveObject, AIS_InteractiveObject)

namespace {

// This check and the one on the Z layer stop compilation if OCCT renumbers the constants, instead
// of letting the selected look change unnoticed.
static_assert (Quantity_NOC_CHARTREUSE4 == 45, "selected labels are drawn in OCCT colour 45");
constexpr Quantity_NameOfColor THE_HIGHLIGHT_COLOR = Quantity_NOC_CHARTREUSE4;
static_assert (Graphic3d_ZLayerId_Top == -2, "selected labels are drawn on the top Z layer");

//! Owner priority of a label object's one owner.
constexpr Standard_Integer THE_OWNER_PRIORITY = 0;

//! Gives the drawer, while it lives, own copies of the aspects an appearance
//! is applied to that it only inherits, so that applying an appearance never
//! writes into the interactive context's default aspects; then lets the drawer
//! inherit them again.
class OwnAspectsScope
{
public:
    // Each aspect is tested on its own. A flag is set only when a copy was installed, so the
    // destructor resets just those and leaves aspects the drawer already owned alone.
    explicit OwnAspectsScope (const Handle(Prs3d_Drawer)& theDrawer) : myDrawer (theDrawer)
    {
        myPoint = !myDrawer->HasOwnPointAspect();
        if (myPoint) {
            // The Graphic3d aspect itself is copied by value. Wrapping the inherited handle in a
            // new Prs3d aspect would still share the colour with its source.
            myDrawer->SetPointAspect (new Prs3d_PointAspect (new Graphic3d_AspectMarker3d (*myDrawer->PointAspect()->Aspect())));
        }
        myLine = OwnLine (myDrawer->HasOwnLineAspect(), myDrawer->LineAspect(), &Prs3d_Drawer::SetLineAspect);
        myWire = OwnLine (myDrawer->HasOwnWireAspect(), myDrawer->WireAspect(), &Prs3d_Drawer::SetWireAspect);
        myUnFree = OwnLine (myDrawer->HasOwnUnFreeBoundaryAspect(), myDrawer->UnFreeBoundaryAspect(),
                            &Prs3d_Drawer::SetUnFreeBoundaryAspect);
        myFree = OwnLine (myDrawer->HasOwnFreeBoundaryAspect(), myDrawer->FreeBoundaryAspect(),
                          &Prs3d_Drawer::SetFreeBoundaryAspect);
        myText = !myDrawer->HasOwnTextAspect();
        if (myText) {
            myDrawer->SetTextAspect (new Prs3d_TextAspect (new Graphic3d_AspectText3d (*myDrawer->TextAspect()->Aspect())));
        }
    }

    ~OwnAspectsScope()
    {
        // A null handle makes the drawer look up the aspect in its linked drawer again.
        if (myPoint) { myDrawer->SetPointAspect (Handle(Prs3d_PointAspect)()); }
        if (myLine) { myDrawer->SetLineAspect (Handle(Prs3d_LineAspect)()); }
        if (myWire) { myDrawer->SetWireAspect (Handle(Prs3d_LineAspect)()); }
        if (myUnFree) { myDrawer->SetUnFreeBoundaryAspect (Handle(Prs3d_LineAspect)()); }
        if (myFree) { myDrawer->SetFreeBoundaryAspect (Handle(Prs3d_LineAspect)()); }
        if (myText) { myDrawer->SetTextAspect (Handle(Prs3d_TextAspect)()); }
    }

    // A copy would reset the same aspects a second time, and the first reset would come while the
    // other scope still needed them.
    OwnAspectsScope (const OwnAspectsScope&) = delete;
    OwnAspectsScope& operator= (const OwnAspectsScope&) = delete;

private:
    // Installs a copy of one line aspect and returns whether it did. The setter comes in as a
    // member pointer, so the four line aspects share this code; an aspect the drawer already owns
    // gives false and is not touched.
    bool OwnLine (bool theIsOwn, const Handle(Prs3d_LineAspect)& theInherited,
                  void (Prs3d_Drawer::*theSetter) (const Handle(Prs3d_LineAspect)&))
    {
        if (theIsOwn) {
            return false;
        }
        ((*myDrawer).*theSetter) (new Prs3d_LineAspect (new Graphic3d_AspectLine3d (*theInherited->Aspect())));
        return true;
    }

    Handle(Prs3d_Drawer) myDrawer;
    bool myPoint, myLine, myWire, myUnFree, myFree, myText;
};

Handle(Prs3d_Drawer) MakeCustomizedHighlightDrawer()
{
    Handle(Prs3d_Drawer) aDrawer = new Prs3d_Drawer();
    aDrawer->SetColor (Quantity_Color (THE_HIGHLIGHT_COLOR));
    aDrawer->SetZLayer (Graphic3d_ZLayerId_Top);
    // Highlights by recolouring the object, not by drawing its bounding box.
    aDrawer->SetMethod (Aspect_TOHM_COLOR);
    return aDrawer;
}

}

ModelPrs_OCCLabelInteractiveObject::ModelPrs_OCCLabelInteractiveObject (const ModelPrs_LabelSet& theLabelSet)
    : AIS_InteractiveObject (PrsMgr_TOP_AllView)
{
    // The aspects are made the drawer's own before they are changed, so that the black set below
    // stays with this object.
    if (!myDrawer->HasOwnDimensionAspect()) {
        myDrawer->SetDimensionAspect (new Prs3d_DimensionAspect());
    }
    const Handle(Prs3d_DimensionAspect)& aDimension = myDrawer->DimensionAspect();
    aDimension->SetTextAspect (new Prs3d_TextAspect());
    aDimension->MakeTextShaded (true);
    aDimension->LineAspect()->SetColor (Quantity_NOC_BLACK);

    if (!myDrawer->HasOwnShadingAspect()) {
        myDrawer->SetShadingAspect (new Prs3d_ShadingAspect());
    }
    const Handle(Prs3d_ShadingAspect)& aShading = myDrawer->ShadingAspect();
    // The material first: setting it resets the colours it carries.
    aShading->SetMaterial (Graphic3d_NameOfMaterial_DEFAULT, Aspect_TOFM_BOTH_SIDE);
    aShading->SetColor (Quantity_NOC_BLACK, Aspect_TOFM_BOTH_SIDE);

    // Texts are meshed when they are built, never by the presentation.
    myDrawer->SetAutoTriangulation (Standard_False);

    SetLabelData (theLabelSet);
    SetHilightMode (0);
    // Has to follow SetHilightMode: the other way round, that call would write its display mode
    // into the drawer that all labels share.
    SetHilightAttributes (CustomizedHighlightDrawer());
    // OCCT's SetHilightMode also makes a private hover drawer (cyan); hovering
    // keeps the interactive context's own drawer instead.
    SetDynamicHilightAttributes (Handle(Prs3d_Drawer)());
}

ModelPrs_OCCLabelInteractiveObject::~ModelPrs_OCCLabelInteractiveObject() = default;

Handle(Prs3d_Drawer) ModelPrs_OCCLabelInteractiveObject::CustomizedHighlightDrawer()
{
    // Created on the first call, which C++ guards against concurrent threads. Callers get a handle
    // to the same drawer, so changing it changes the highlight of all labels using it.
    static const Handle(Prs3d_Drawer) THE_DRAWER = MakeCustomizedHighlightDrawer();
    return THE_DRAWER;
}

void ModelPrs_OCCLabelInteractiveObject::SetLabelData (const ModelPrs_LabelSet& theLabelSet)
{
    myLabels = theLabelSet.labels;
    myPolyLines = theLabelSet.polyLines;
    myTriangles = theLabelSet.triangles;
    SetToUpdate();
}

// Only stores the appearance; Compute applies it the next time it runs.
void ModelPrs_OCCLabelInteractiveObject::SetAppearance (const ModelData_Appearance& theAppearance)
{
    if (!myAppearance.IsSame (theAppearance)) {
        myAppearance = theAppearance;
    }
}

// Fills texts and arrays under the lock, so that calls from different threads do not build them
// twice. Each part has its own computed flag and is skipped once that is set.
void ModelPrs_OCCLabelInteractiveObject::Precompute()
{
    std::lock_guard<std::mutex> aLock (myPrecomputeMutex);
    if (!myTexts.IsComputed()) {
        for (const std::shared_ptr<ModelPrs_LabelData>& aLabel : myLabels) {
            myTexts.PrecomputeText (aLabel);
        }
    }
    if (!myArrays.IsComputed) {
        if (!myPolyLines.IsNull()) {
            ModelPrs_OCCHelper::ToPrimitiveArray (myArrays, myPolyLines);
        }
        if (!myTriangles.IsNull()) {
            ModelPrs_OCCHelper::ToPrimitiveArray (myArrays, myTriangles);
        }
        // Set even when there are no lines or triangles, so an empty set also counts as done.
        myArrays.IsComputed = true;
    }
}

void ModelPrs_OCCLabelInteractiveObject::Compute (const Handle(PrsMgr_PresentationManager)&,
                                                  const Handle(Prs3d_Presentation)& thePrs,
                                                  const Standard_Integer)
{
    // Removes the groups of an earlier compute, which would otherwise be drawn together with the
    // new ones.
    thePrs->Clear (Standard_True);
    Precompute();
    const DrawerAspectsSaver aSaver (myDrawer);
    const bool hasColor = !myAppearance.IsNull() && !myAppearance.GenericColor().IsNull();
    // Declared after aSaver and therefore destroyed before it: the temporary copies are gone when
    // aSaver's destructor runs. Without a colour it stays empty and the drawer is used as it
    // stands.
    std::optional<OwnAspectsScope> anOwnAspects;
    if (hasColor) {
        anOwnAspects.emplace (myDrawer);
        ModelPrs_AppearanceHelper::ApplyToDrawer (myAppearance, myDrawer);
    }
    ModelPrs_OCCHelper::AddPrimitiveArrays (myArrays, thePrs, this);
    myTexts.Compute (thePrs, myDrawer);
}

void ModelPrs_OCCLabelInteractiveObject::ComputeSelection (const Handle(SelectMgr_Selection)& theSelection,
                                                           const Standard_Integer)
{
    Precompute();
    // The lines, triangles and text boxes below share this one owner, so a hit on any of them
    // selects the whole label.
    const Handle(SelectMgr_EntityOwner) anOwner = new SelectMgr_EntityOwner (this, THE_OWNER_PRIORITY);
    ModelPrs_OCCHelper::AddSensitivePrimitives (myArrays, theSelection, anOwner);
    for (const NCollection_Array1<gp_Pnt>& aRectangle : myTexts.Rectangles()) {
        // Texts are picked by their box, not by their strokes. The corners 1 to 4 must run around
        // the rim: triangles 1-2-3 and 1-3-4 then share the diagonal 1-3 and cover the box. The
        // last constructor argument makes the interior sensitive, not just the edges.
        Handle(Poly_Triangulation) aTriangulation = new Poly_Triangulation (4, 2, Standard_False);
        for (int i = 1; i <= 4; ++i) {
            aTriangulation->SetNode (i, aRectangle (i));
        }
        aTriangulation->SetTriangle (1, Poly_Triangle (1, 2, 3));
        aTriangulation->SetTriangle (2, Poly_Triangle (1, 3, 4));
        theSelection->Add (new Select3D_SensitiveTriangulation (anOwner, aTriangulation, TopLoc_Location(), Standard_True));
    }
}

}
}
