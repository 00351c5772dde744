/*
 * Draws three coloured axes with arrows and rings over the scene and turns pointer drags on them
 * into moves of the attached objects. Attach stores the objects as the owner, centres the tool on
 * their box and displays it. Highlighting or selecting a part records its axis index and mode,
 * which the drag then reads. StartTransform anchors the drag, Transform applies a transformation
 * measured from that anchor, and StopTransform keeps the result or puts the starting state back.
 * Placement and persistence changes are also passed to the separate highlight structures, so they
 * stay aligned with the parts.
 */
#include <movri/ModelPrs_AISManipulator.hxx>

#include <movri/ModelPrs_AISManipulatorOwner.hxx>
#include <movri/core/Base_Exception.hxx>
#include <movri/helpers/ModelPrs_AISManipulatorPlacement.hxx>

#include <AIS_InteractiveContext.hxx>
#include <Bnd_Box.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <GeomAPI_ExtremaCurveCurve.hxx>
#include <GeomAPI_IntCS.hxx>
#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <Select3D_SensitivePoint.hxx>
#include <Select3D_SensitivePrimitiveArray.hxx>
#include <Select3D_SensitiveSegment.hxx>
#include <SelectMgr_Selection.hxx>
#include <Standard_ProgramError.hxx>
#include <V3d_View.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>
#include <gp_Lin.hxx>

#include <boost/math/special_functions/trunc.hpp>

#include <cmath>
#include <string>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_AISManipulator, AIS_InteractiveObject)

namespace {

// Pins the numeric values of these library enumerators, so a library whose numbering differs stops
// the build instead of quietly changing colours, kind or layer.
static_assert (Quantity_NOC_WHITE == 508, "the parts' colour");
static_assert (Quantity_NOC_GRAY == 131, "the dimmed parts' and the centre cross's colour");
static_assert (Quantity_NOC_BLACK == 0, "black");
static_assert (AIS_KindOfInteractive_Dimension == 5, "the kind of interactive object reported");
static_assert (Graphic3d_ZLayerId_Topmost == -3, "the layer drawn in");

constexpr Quantity_NameOfColor THE_PART_COLOR = Quantity_NOC_WHITE;
constexpr Quantity_NameOfColor THE_DIMMED_COLOR = Quantity_NOC_GRAY;
constexpr Quantity_NameOfColor THE_TEXT_COLOR = Quantity_NOC_WHITE;
// Model units from the centre to each tip, so a line of the cross is 300 long and its tips lie
// where the pickable arrow segments begin.
constexpr double  THE_CENTRE_HALF_LENGTH = 150.0;
constexpr double  THE_CENTRE_LINE_WIDTH = 1.0;
constexpr double  THE_DRAWER_LINE_WIDTH = 2.0;
constexpr int     THE_OWNER_PRIORITY = 9;
constexpr int     THE_SENSITIVITY = 15;
constexpr double  THE_ARROW_OFFSET = 150.0;     // where the arrows start, as the axes build them
// Used both as a length in model units and as an angle in radians; smaller drags count as no
// movement.
constexpr double  THE_TOLERANCE = 1e-7;         // lengths and angles of a drag
constexpr int     THE_DISPLAY_MODE = 1;         // shaded; the only mode that is computed

gp_Ax1 axisOfIndex (const gp_Ax2& thePosition, int theIndex)
{
    return ModelPrs_AISManipulatorPlacement::AxisOfIndex (thePosition, theIndex);
}

void checkAxisIndex (int theIndex, const char* theWhere)
{
    ModelPrs_AISManipulatorPlacement::CheckAxisIndex (theIndex, (std::string ("ModelPrs_AISManipulator::") + theWhere).c_str());
}

bool isFinite (const gp_XYZ& theXYZ)
{
    return std::isfinite (theXYZ.X()) && std::isfinite (theXYZ.Y()) && std::isfinite (theXYZ.Z());
}

//! The pick ray under the cursor; a null view or a ray that is not finite is
//! refused before the caller changes anything.
gp_Lin pickRay (int theX, int theY, const Handle(V3d_View)& theView, const char* theWhere)
{
    if (theView.IsNull()) {
        throw Base_Exception (std::string ("ModelPrs_AISManipulator::") + theWhere + ": the view is null");
    }
    double aPx = 0.0, aPy = 0.0, aPz = 0.0, aVx = 0.0, aVy = 0.0, aVz = 0.0;
    theView->ConvertWithProj (theX, theY, aPx, aPy, aPz, aVx, aVy, aVz);
    const gp_XYZ aPoint (aPx, aPy, aPz);
    const gp_XYZ aDirection (aVx, aVy, aVz);
    // The length test comes before gp_Dir is built, because gp_Dir raises its own exception for a
    // vector of zero length.
    if (!isFinite (aPoint) || !isFinite (aDirection) || aDirection.Modulus() <= gp::Resolution()) {
        throw Base_Exception (std::string ("ModelPrs_AISManipulator::") + theWhere
                              + ": the pointer position gives no finite pick ray");
    }
    return gp_Lin (gp_Pnt (aPoint), gp_Dir (aDirection));
}

double unwrapAngle (double theAngle, double thePrevious)
{
    return ModelPrs_AISManipulatorPlacement::UnwrapAngle (theAngle, thePrevious);
}

}

// Starts with no current part (index -1, mode none) and with activation by selection rather than
// by detection. The drawer has to be filled before the first Compute, which takes its shading
// aspect from it.
ModelPrs_AISManipulator::ModelPrs_AISManipulator()
    : AIS_InteractiveObject (PrsMgr_TOP_AllView),
      myAxes { Axis (gp::OX(), THE_PART_COLOR, THE_DIMMED_COLOR),
               Axis (gp::OY(), THE_PART_COLOR, THE_DIMMED_COLOR),
               Axis (gp::OZ(), THE_PART_COLOR, THE_DIMMED_COLOR) },
      myCentreColor (THE_DIMMED_COLOR),
      myCentreHalfLength (THE_CENTRE_HALF_LENGTH),
      myPosition (gp::XOY()),
      myCurrentIndex (-1),
      myCurrentMode (ModelPrs_AMM_None),
      myIsActivationOnDetection (false),
      myIsZoomPersistent (true),
      myStarted (false),
      myStartPosition (gp::XOY()),
      myStartPick (0.0, 0.0, 0.0),
      myPrevAngle (0.0)
{
    SetInfiniteState (Standard_True);
    SetMutable (Standard_True);
    SetDisplayMode (THE_DISPLAY_MODE);
    InitDrawer (THE_PART_COLOR, THE_DIMMED_COLOR, THE_TEXT_COLOR);
    InitAxes (THE_PART_COLOR, THE_DIMMED_COLOR);
    InitCentre (THE_DIMMED_COLOR);
    SetZLayer (Graphic3d_ZLayerId_Topmost);
}

ModelPrs_AISManipulator::~ModelPrs_AISManipulator() = default;

// Fills the normal drawer and the dynamic highlight drawer with the first colour. The second
// colour is accepted but not used here; it reaches the axes and the centre through InitAxes,
// InitCentre and SetColor.
void ModelPrs_AISManipulator::InitDrawer (const Quantity_Color& theColor1, const Quantity_Color&,
                                          const Quantity_Color& theTextColor)
{
    Graphic3d_MaterialAspect aMaterial;
    aMaterial.SetMaterialType (Graphic3d_MATERIAL_ASPECT);
    aMaterial.SetColor (theColor1);
    // With ambient, diffuse and specular all black, light sources contribute nothing through these
    // terms, so the look does not depend on the lighting.
    aMaterial.SetAmbientColor (Quantity_NOC_BLACK);
    aMaterial.SetDiffuseColor (Quantity_NOC_BLACK);
    aMaterial.SetSpecularColor (Quantity_NOC_BLACK);

    // A drawer without its own aspect answers with the one of the drawer it is linked to. Creating
    // an own aspect first keeps the changes below from recolouring other objects that share the
    // linked one.
    if (!myDrawer->HasOwnShadingAspect()) {
        myDrawer->SetShadingAspect (new Prs3d_ShadingAspect());
    }
    const Handle(Prs3d_ShadingAspect)& aShading = myDrawer->ShadingAspect();
    aShading->SetColor (theColor1, Aspect_TOFM_BOTH_SIDE);
    aShading->Aspect()->SetInteriorStyle (Aspect_IS_SOLID);
    aShading->Aspect()->SetInteriorColor (theColor1);
    aShading->Aspect()->SetBackInteriorColor (theColor1);
    aShading->SetMaterial (aMaterial, Aspect_TOFM_BOTH_SIDE);

    if (!myDrawer->HasOwnLineAspect()) {
        myDrawer->SetLineAspect (new Prs3d_LineAspect (theColor1, Aspect_TOL_SOLID, THE_DRAWER_LINE_WIDTH));
    }
    // Set outside the branch because SetColor runs this method again, and an aspect that already
    // exists must take the new colour as well.
    myDrawer->LineAspect()->SetColor (theColor1);

    if (!myDrawer->HasOwnTextAspect()) {
        myDrawer->SetTextAspect (new Prs3d_TextAspect());
    }
    myDrawer->TextAspect()->SetColor (theTextColor);

    if (myDynHilightDrawer.IsNull()) {
        myDynHilightDrawer = new Prs3d_Drawer();
    }
    myDynHilightDrawer->SetColor (theColor1);
    if (!myDynHilightDrawer->HasOwnShadingAspect()) {
        myDynHilightDrawer->SetShadingAspect (new Prs3d_ShadingAspect());
    }
    const Handle(Prs3d_ShadingAspect)& aHighlight = myDynHilightDrawer->ShadingAspect();
    aHighlight->Aspect()->SetInteriorStyle (Aspect_IS_SOLID);
    aHighlight->Aspect()->SetInteriorColor (theColor1);
    aHighlight->Aspect()->SetBackInteriorColor (theColor1);
    aHighlight->SetMaterial (aMaterial, Aspect_TOFM_BOTH_SIDE);
    myDynHilightDrawer->SetZLayer (Graphic3d_ZLayerId_Top);
    myDynHilightDrawer->SetMethod (Aspect_TOHM_COLOR);
}

// Assigns fresh Axis objects, which discards the values, switches and presentations held by the
// old ones. SetColor therefore changes the colours on the existing axes and does not come through
// here.
void ModelPrs_AISManipulator::InitAxes (const Quantity_Color& theColor1, const Quantity_Color& theColor2)
{
    myAxes[0] = Axis (gp::OX(), theColor1, theColor2);
    myAxes[1] = Axis (gp::OY(), theColor1, theColor2);
    myAxes[2] = Axis (gp::OZ(), theColor1, theColor2);
}

void ModelPrs_AISManipulator::InitCentre (const Quantity_Color& theColor)
{
    myCentreColor = theColor;
    myCentreHalfLength = THE_CENTRE_HALF_LENGTH;
}

// Marks the presentation as outdated and does not redisplay it, so the new colours show once the
// context next updates the object. The second colour also becomes the colour of the centre cross.
void ModelPrs_AISManipulator::SetColor (const Quantity_Color& theColor1, const Quantity_Color& theColor2,
                                        const Quantity_Color& theTextColor)
{
    InitDrawer (theColor1, theColor2, theTextColor);
    for (Axis& anAxis : myAxes) {
        anAxis.SetFirstColor (theColor1);
        anAxis.SetSecondColor (theColor2);
    }
    myCentreColor = theColor2;
    SetToUpdate();
}

// Rebuilds the presentation without redrawing the viewer, so the caller has to update the viewer
// to see the change. Before the object has a context there is nothing to rebuild and the call does
// nothing.
void ModelPrs_AISManipulator::redisplay()
{
    if (HasInteractiveContext()) {
        GetContext()->Redisplay (this, Standard_False, Standard_False);
    }
}

// Switches one arrow or ring on or off for an axis index from 0 to 2. A mode other than
// translation or rotation leaves everything as it is, without a redisplay.
void ModelPrs_AISManipulator::SetPart (int theAxisIndex, ModelPrs_AISManipulatorMode theMode, bool theEnabled)
{
    checkAxisIndex (theAxisIndex, "SetPart");
    switch (theMode) {
    case ModelPrs_AMM_Translation: myAxes[theAxisIndex].SetTranslation (theEnabled); break;
    case ModelPrs_AMM_Rotation:    myAxes[theAxisIndex].SetRotation (theEnabled); break;
    default: return;
    }
    redisplay();
}

// The mode's numeric value doubles as the selection mode number and arrives in ComputeSelection as
// theMode. Without an attachment or a context the request is dropped, not remembered for later.
void ModelPrs_AISManipulator::EnableMode (ModelPrs_AISManipulatorMode theMode)
{
    if (!IsAttached() || !HasInteractiveContext()) {
        return;
    }
    // This concurrency setting lets local selection modes stay active side by side, so enabling
    // translation after rotation leaves both kinds of part pickable.
    GetContext()->SetSelectionModeActive (this, static_cast<Standard_Integer> (theMode), Standard_True,
                                          AIS_SelectionModesConcurrency_GlobalOrLocal, Standard_False);
}

// Stores a value on the axis for its presentation and rebuilds it; no attached object is moved.
// StopTransform sets the value back to zero for the axis that was dragged in translation mode.
void ModelPrs_AISManipulator::SetTranslationDistance (float theValue, int theAxisIndex)
{
    checkAxisIndex (theAxisIndex, "SetTranslationDistance");
    myAxes[theAxisIndex].SetTranslationValue (theValue);
    redisplay();
}

// Like the translation distance, this value belongs to the axis presentation; the drag keeps its
// own angle in myPrevAngle and does not read this one.
void ModelPrs_AISManipulator::SetRotationAngle (float theValue, int theAxisIndex)
{
    checkAxisIndex (theAxisIndex, "SetRotationAngle");
    myAxes[theAxisIndex].SetRotationValue (theValue);
    redisplay();
}

// Wraps the object in a sequence of one and hands it to the other overload. Passing a manipulator
// is ignored without an exception, so a manipulator cannot be attached to itself this way.
void ModelPrs_AISManipulator::Attach (const Handle(AIS_InteractiveObject)& theObject, int theModes)
{
    if (theObject.IsNull()) {
        throw Base_Exception ("ModelPrs_AISManipulator::Attach: the object is null");
    }
    if (theObject->IsKind (STANDARD_TYPE (ModelPrs_AISManipulator))) {
        return;
    }
    Handle(ModelPrs_AISManipulatorObjectSequence) aSequence = new ModelPrs_AISManipulatorObjectSequence();
    aSequence->Append (theObject);
    Attach (aSequence, theModes);
}

// All entries are checked before the owner is replaced, so a null sequence or a null entry throws
// with the earlier attachment still in place. An empty sequence also leaves that attachment alone.
void ModelPrs_AISManipulator::Attach (const Handle(ModelPrs_AISManipulatorObjectSequence)& theObjects, int theModes)
{
    if (theObjects.IsNull()) {
        throw Base_Exception ("ModelPrs_AISManipulator::Attach: the object sequence is null");
    }
    for (ModelPrs_AISManipulatorObjectSequence::Iterator anIt (*theObjects); anIt.More(); anIt.Next()) {
        if (anIt.Value().IsNull()) {
            throw Base_Exception ("ModelPrs_AISManipulator::Attach: the object sequence holds a null object");
        }
    }
    if (theObjects->IsEmpty()) {
        return;
    }
    // The owner slot of the base class holds the sequence itself, by handle. Objects reads it
    // back, and IsAttached tests whether the slot is filled.
    SetOwner (theObjects);

    Bnd_Box aBox;
    for (ModelPrs_AISManipulatorObjectSequence::Iterator anIt (*theObjects); anIt.More(); anIt.Next()) {
        Bnd_Box anObjectBox;
        anIt.Value()->BoundingBox (anObjectBox);
        aBox.Add (anObjectBox);
    }
    attachToBox (aBox);

    // The first object decides the context. If it has none, the manipulator is placed but not
    // displayed here.
    const Handle(AIS_InteractiveContext) aContext = theObjects->First()->GetContext();
    if (!aContext.IsNull()) {
        if (aContext->IsDisplayed (this)) {
            aContext->Update (this, Standard_False);
            aContext->RecomputeSelectionOnly (this);
        } else {
            aContext->Display (this, Standard_False);
        }
        // Mode -1 loads the object for selection without activating a selection mode; the
        // EnableMode calls below do that. They need the context that Display has just provided, so
        // they must stay after this block.
        aContext->Load (this, -1);
    }

    // attaching never switches a part back on
    if ((theModes & ModelPrs_AMM_Rotation) != 0) {
        EnableMode (ModelPrs_AMM_Rotation);
    } else {
        // A mode missing from theModes is switched off on all three axes and stays off for later
        // attachments. For instance, after attaching with translation alone, getting the rings
        // back takes SetPart with true as well as the rotation bit.
        for (int anIndex = 0; anIndex < 3; ++anIndex) {
            SetPart (anIndex, ModelPrs_AMM_Rotation, false);
        }
    }
    if ((theModes & ModelPrs_AMM_Translation) != 0) {
        EnableMode (ModelPrs_AMM_Translation);
    } else {
        for (int anIndex = 0; anIndex < 3; ++anIndex) {
            SetPart (anIndex, ModelPrs_AMM_Translation, false);
        }
    }
}

// Removes the manipulator from the context and forgets the objects, which keep whatever
// transformation they have at that moment. To cancel a running drag, call StopTransform with false
// first, because it does nothing once the owner is gone.
void ModelPrs_AISManipulator::Detach()
{
    DeactivateCurrentMode();
    if (!IsAttached()) {
        return;
    }
    // The context is found through the first object, so this has to be read before SetOwner clears
    // the sequence.
    const Handle(AIS_InteractiveObject) aFirst = Object();
    if (!aFirst.IsNull()) {
        const Handle(AIS_InteractiveContext) aContext = aFirst->GetContext();
        if (!aContext.IsNull()) {
            aContext->Remove (this, Standard_False);
        }
    }
    SetOwner (Handle(Standard_Transient)());
}

// The downcast gives a null handle when nothing is attached, so callers that can run unattached
// have to test the result.
Handle(ModelPrs_AISManipulatorObjectSequence) ModelPrs_AISManipulator::Objects() const
{
    return Handle(ModelPrs_AISManipulatorObjectSequence)::DownCast (GetOwner());
}

// Indices run from 1 to the length, as in the library's sequences. With nothing attached the
// result is a null handle whatever the index; an exception is raised only when there are objects
// and the index misses them.
Handle(AIS_InteractiveObject) ModelPrs_AISManipulator::Object (int theIndex) const
{
    const Handle(ModelPrs_AISManipulatorObjectSequence) anObjects = Objects();
    if (anObjects.IsNull() || anObjects->IsEmpty()) {
        return Handle(AIS_InteractiveObject)();
    }
    if (theIndex < 1 || theIndex > anObjects->Length()) {
        throw Base_Exception ("ModelPrs_AISManipulator::Object: the index " + std::to_string (theIndex)
                              + " is outside 1 to " + std::to_string (anObjects->Length()));
    }
    return anObjects->Value (theIndex);
}

Handle(AIS_InteractiveObject) ModelPrs_AISManipulator::Object() const
{
    return Object (1);
}

bool ModelPrs_AISManipulator::IsAttached() const
{
    return !GetOwner().IsNull();
}

bool ModelPrs_AISManipulator::HasActiveMode() const
{
    return IsAttached() && myCurrentMode != ModelPrs_AMM_None;
}

// Gives the first object's transformation as it was when the drag began. The list is not cleared
// when a drag stops, so the answer remains available until the next drag begins; before the first
// drag it is the identity.
gp_Trsf ModelPrs_AISManipulator::StartTransformation() const
{
    return myStartTrsfs.IsEmpty() ? gp_Trsf() : myStartTrsfs.First();
}

// Uses the same 1-based index as Object, with the identity in place of a null handle while nothing
// has been recorded.
gp_Trsf ModelPrs_AISManipulator::StartTransformation (int theIndex) const
{
    if (myStartTrsfs.IsEmpty()) {
        return gp_Trsf();
    }
    if (theIndex < 1 || theIndex > myStartTrsfs.Length()) {
        throw Base_Exception ("ModelPrs_AISManipulator::StartTransformation: the index " + std::to_string (theIndex)
                              + " is outside 1 to " + std::to_string (myStartTrsfs.Length()));
    }
    return myStartTrsfs.Value (theIndex);
}

// Moves to the middle of the box while the directions stay those of the world axes. A box from (0,
// 0, 0) to (100, 50, 20) gives the location (50, 25, 10).
void ModelPrs_AISManipulator::attachToBox (const Bnd_Box& theBox)
{
    // Bnd_Box::Get raises an exception on a void box, so in that case the position is left as it
    // was.
    if (theBox.IsVoid()) {
        return;
    }
    double aXmin = 0.0, aYmin = 0.0, aZmin = 0.0, aXmax = 0.0, aYmax = 0.0, aZmax = 0.0;
    theBox.Get (aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
    gp_Ax2 aPosition = gp::XOY();
    aPosition.SetLocation (gp_Pnt ((aXmin + aXmax) / 2.0, (aYmin + aYmax) / 2.0, (aZmin + aZmax) / 2.0));
    SetPosition (aPosition);
}

// Refuses a position that is not finite before anything changes, and skips the update when the
// position is the same as the current one.
void ModelPrs_AISManipulator::SetPosition (const gp_Ax2& thePosition)
{
    if (!ModelPrs_AISManipulatorPlacement::IsFinite (thePosition)) {
        throw Base_Exception ("ModelPrs_AISManipulator::SetPosition: the position is not finite");
    }
    if (ModelPrs_AISManipulatorPlacement::IsSame (myPosition, thePosition)) {
        return;
    }
    // Has to be stored first, since both the axes and updateTransformation below are derived from
    // myPosition.
    myPosition = thePosition;
    for (int anIndex = 0; anIndex < 3; ++anIndex) {
        myAxes[anIndex].SetCurrentAxis (axisOfIndex (myPosition, anIndex));
    }
    updateTransformation();
}

// Derives the local transformation from the position and the zoom persistence flag. Call it after
// changing either of them, otherwise the drawing and the stored state drift apart.
void ModelPrs_AISManipulator::updateTransformation()
{
    const Handle(TopLoc_Datum3D) aDatum =
        new TopLoc_Datum3D (ModelPrs_AISManipulatorPlacement::LocalTransformation (myPosition, myIsZoomPersistent));
    AIS_InteractiveObject::setLocalTransformation (aDatum);
    // The highlights are structures of their own and do not follow the object's transformation, so
    // without this step they would be drawn at the old place.
    for (const Handle(Graphic3d_Structure)& aHighlight : highlights()) {
        aHighlight->SetTransformation (aDatum);
    }

    if (myIsZoomPersistent) {
        const Handle(Graphic3d_TransformPers) aPers =
            ModelPrs_AISManipulatorPlacement::ZoomPersistence (TransformPersistence(), myPosition.Location());
        // A null result leaves the present persistence in force instead of clearing it.
        if (!aPers.IsNull()) {
            setTransformPersistence (aPers);
        }
    }
}

// Turning the option off removes the persistence here; turning it on installs one through
// updateTransformation. The flag must therefore be stored before that call, which branches on it.
void ModelPrs_AISManipulator::SetZoomPersistence (bool theToEnable)
{
    if (theToEnable != myIsZoomPersistent) {
        SetToUpdate();
    }
    myIsZoomPersistent = theToEnable;
    if (!theToEnable) {
        setTransformPersistence (Handle(Graphic3d_TransformPers)());
    }
    updateTransformation();
}

// Ignored while zoom persistence is on, because updateTransformation then manages the persistence
// itself. Internal code goes through setTransformPersistence, which has no such check.
void ModelPrs_AISManipulator::SetTransformPersistence (const Handle(Graphic3d_TransformPers)& theTrsfPers)
{
    if (myIsZoomPersistent) {
        return;
    }
    setTransformPersistence (theTrsfPers);
}

void ModelPrs_AISManipulator::setTransformPersistence (const Handle(Graphic3d_TransformPers)& theTrsfPers)
{
    AIS_InteractiveObject::SetTransformPersistence (theTrsfPers);
    for (const Handle(Graphic3d_Structure)& aHighlight : highlights()) {
        aHighlight->SetTransformPersistence (theTrsfPers);
    }
}

// Collects at most six structures, two for each of the three axes. Axes whose highlight handles
// are still null add nothing, so the result can be empty.
std::vector<Handle(Graphic3d_Structure)> ModelPrs_AISManipulator::highlights() const
{
    std::vector<Handle(Graphic3d_Structure)> aHighlights;
    for (const Axis& anAxis : myAxes) {
        for (const Handle(Graphic3d_Structure)& aHighlight : { anAxis.TranslationHighlight(), anAxis.RotationHighlight() }) {
            if (!aHighlight.IsNull()) {
                aHighlights.push_back (aHighlight);
            }
        }
    }
    return aHighlights;
}

// Clears the first-colour flags on all axes, marks the current part and rebuilds the presentation.
// The index and mode must already be set; resetParts is the counterpart that sets the flags again.
void ModelPrs_AISManipulator::showActivePart()
{
    for (Axis& anAxis : myAxes) {
        anAxis.SetFirstColorFlags (false);
    }
    markActivePart();
    redisplay();
}

void ModelPrs_AISManipulator::markActivePart()
{
    // An index of -1 stands for no current part and must not reach the array.
    if (myCurrentIndex < 0 || myCurrentIndex > 2) {
        return;
    }
    if (myCurrentMode == ModelPrs_AMM_Rotation) {
        myAxes[myCurrentIndex].SetRotationActive (true);
    } else if (myCurrentMode == ModelPrs_AMM_Translation) {
        myAxes[myCurrentIndex].SetTranslationActive (true);
    }
}

// Anchors the drag at the pointer. If the ray gives no usable point, myStarted stays false and the
// next call with a pointer position tries again. A call during a running drag changes nothing.
void ModelPrs_AISManipulator::StartTransform (int theX, int theY, const Handle(V3d_View)& theView)
{
    if (myStarted) {
        return;
    }
    // Taken first, so that a null view or an unusable ray throws before a part is marked as
    // active.
    const gp_Lin aRay = pickRay (theX, theY, theView, "StartTransform");
    markActivePart();
    // Receives no result worth keeping: the call that anchors a drag records the pick point and
    // leaves the transformation untouched.
    gp_Trsf anIdentity;
    objectTransformation (aRay, anIdentity);
}

bool ModelPrs_AISManipulator::ObjectTransformation (int theX, int theY, const Handle(V3d_View)& theView, gp_Trsf& theTrsf)
{
    return objectTransformation (pickRay (theX, theY, theView, "ObjectTransformation"), theTrsf);
}

// Computes the drag measured from its start, not from the previous call, so rounding does not
// build up from one pointer move to the next. The first call that finds a point stores it and
// returns true with theTrsf unchanged; later calls multiply the movement into theTrsf. False means
// there is no movement to apply.
bool ModelPrs_AISManipulator::objectTransformation (const gp_Lin& theRay, gp_Trsf& theTrsf)
{
    if (!myStarted) {
        // Captured again on each call until an anchor is found, so the recorded transformations
        // and position belong to the moment the drag really begins.
        myStartTrsfs.Clear();
        const Handle(ModelPrs_AISManipulatorObjectSequence) anObjects = Objects();
        if (!anObjects.IsNull()) {
            for (ModelPrs_AISManipulatorObjectSequence::Iterator anIt (*anObjects); anIt.More(); anIt.Next()) {
                myStartTrsfs.Append (anIt.Value()->LocalTransformation());
            }
        }
        myStartPosition = myPosition;
    }

    const Handle(Geom_Line) aRayCurve = new Geom_Line (theRay);
    if (myCurrentMode == ModelPrs_AMM_Translation) {
        if (myCurrentIndex < 0 || myCurrentIndex > 2) {
            return false;
        }
        // The line runs through the starting location, so a manipulator that follows its objects
        // does not shift the reference it is measured against.
        const gp_Lin anAxisLine (myStartPosition.Location(), myAxes[myCurrentIndex].CurrentAxis().Direction());
        GeomAPI_ExtremaCurveCurve anExtrema (aRayCurve, new Geom_Line (anAxisLine));
        // A ray parallel to the axis has no single nearest point, and asking for one without a
        // solution would raise an exception.
        if (anExtrema.Extrema().IsParallel() || anExtrema.NbExtrema() == 0) {
            return false;
        }
        gp_Pnt anOnRay, aNew;
        // The second point lies on the axis, so the movement stays on it wherever the pointer is.
        // With the X axis through the origin, an anchor at (10, 0, 0) and a new point at (35, 0,
        // 0), the shift is (25, 0, 0).
        anExtrema.NearestPoints (anOnRay, aNew);
        if (!myStarted) {
            myStartPick = aNew;
            myStarted = true;
            return true;
        }
        const gp_Vec aShift (myStartPick, aNew);
        if (aShift.Magnitude() < THE_TOLERANCE) {
            return false;
        }
        gp_Trsf aTranslation;
        aTranslation.SetTranslation (aShift);
        theTrsf.Multiply (aTranslation);
        return true;
    }

    if (myCurrentMode == ModelPrs_AMM_Rotation) {
        const gp_Ax1 anAxis = axisOfIndex (myStartPosition, myCurrentIndex);
        const gp_Pnt& aCentre = myStartPosition.Location();
        // The pointer is projected onto the plane through the centre at right angles to the axis.
        // A ray parallel to that plane yields no point and the call returns false; otherwise a
        // line meets a plane once, hence Point (1).
        GeomAPI_IntCS anIntersection (aRayCurve, new Geom_Plane (aCentre, anAxis.Direction()));
        if (!anIntersection.IsDone() || anIntersection.NbPoints() == 0) {
            return false;
        }
        const gp_Pnt aNew = anIntersection.Point (1);
        if (!myStarted) {
            myStartPick = aNew;
            myStarted = true;
            // Each rotation drag begins from zero, as the angle of an earlier drag would otherwise
            // serve as the reference for unwrapping.
            myPrevAngle = 0.0;
            return true;
        }
        if (aNew.Distance (myStartPick) < THE_TOLERANCE) {
            return false;
        }
        const gp_Vec aToNew (aCentre, aNew);
        if (aToNew.Magnitude() < THE_TOLERANCE) {
            // at the centre the pointer gives no direction
            return false;
        }
        // An anchor on the centre gives no direction either, so the direction of the next axis
        // serves as angle zero. For index 2 that is (2 + 1) % 3 = 0, the first axis.
        const gp_Dir aStart = myStartPick.Distance (aCentre) < THE_TOLERANCE
                                  ? axisOfIndex (myStartPosition, (myCurrentIndex + 1) % 3).Direction()
                                  : gp_Dir (gp_Vec (aCentre, myStartPick));
        // AngleWithRef is signed by the axis direction and stays between -pi and pi, so it jumps
        // from 179 to -179 degrees when the pointer passes half a turn. The last angle is handed
        // over as the reference for that jump.
        const double anAngle = unwrapAngle (aStart.AngleWithRef (gp_Dir (aToNew), anAxis.Direction()), myPrevAngle);
        if (std::fabs (anAngle) < THE_TOLERANCE) {
            return false;
        }
        gp_Trsf aRotation;
        aRotation.SetRotation (anAxis, anAngle);
        theTrsf.Multiply (aRotation);
        myPrevAngle = anAngle;
        return true;
    }
    return false;
}

// Cuts the drag to steps of 0.1 units or whole degrees, towards zero. Rotation is taken from
// myPrevAngle and not from theTrsf, so objectTransformation has to run first.
void ModelPrs_AISManipulator::GetTrsfWithRoundedValues (gp_Trsf& theTrsf)
{
    if (myCurrentMode == ModelPrs_AMM_Translation) {
        // Each world component is cut on its own: 12.37 becomes 12.3 and -12.37 becomes -12.3.
        const gp_XYZ aShift = theTrsf.TranslationPart();
        const gp_XYZ aRounded (boost::math::trunc (aShift.X() * 10.0) / 10.0,
                               boost::math::trunc (aShift.Y() * 10.0) / 10.0,
                               boost::math::trunc (aShift.Z() * 10.0) / 10.0);
        theTrsf.SetTranslationPart (gp_Vec (aRounded));
    } else if (myCurrentMode == ModelPrs_AMM_Rotation) {
        // An angle of 0.8 radians is about 45.84 degrees and becomes 45. The shortened angle is
        // stored back, so the next unwrapping starts from the angle that was applied.
        const double aDegrees = boost::math::trunc (myPrevAngle * 180.0 / M_PI);
        myPrevAngle = aDegrees * M_PI / 180.0;
        // Replaces the whole transformation with a rotation about the starting axis, dropping
        // whatever theTrsf held before.
        theTrsf.SetRotation (axisOfIndex (myStartPosition, myCurrentIndex), myPrevAngle);
    }
}

// Computes, rounds and applies the drag for one pointer position, and returns what was applied.
// The result is the identity when there was no movement and on the call that anchors the drag.
gp_Trsf ModelPrs_AISManipulator::Transform (int theX, int theY, const Handle(V3d_View)& theView)
{
    const gp_Lin aRay = pickRay (theX, theY, theView, "Transform");
    gp_Trsf aTrsf;
    if (objectTransformation (aRay, aTrsf)) {
        GetTrsfWithRoundedValues (aTrsf);
        Transform (aTrsf);
    }
    return aTrsf;
}

// Places the objects relative to where the drag began, replacing the effect of earlier calls: a
// shift of 5 followed by a shift of 8 along the same axis leaves them 8 from the start, not 13.
// Nothing happens unless objects are attached and a drag is running.
void ModelPrs_AISManipulator::Transform (const gp_Trsf& theTrsf)
{
    if (!ModelPrs_AISManipulatorPlacement::IsFinite (theTrsf)) {
        throw Base_Exception ("ModelPrs_AISManipulator::Transform: the transformation is not finite");
    }
    if (!IsAttached() || !myStarted) {
        return;
    }
    const Handle(ModelPrs_AISManipulatorObjectSequence) anObjects = Objects();
    NCollection_Sequence<gp_Trsf>::Iterator aStartIt (myStartTrsfs);
    // Both sequences are walked in step and the loop ends with the shorter one, so an object
    // without a recorded start is not touched.
    for (ModelPrs_AISManipulatorObjectSequence::Iterator anIt (*anObjects); anIt.More() && aStartIt.More();
         anIt.Next(), aStartIt.Next()) {
        // The recorded transformation acts first and the drag second, so the drag is expressed in
        // the space around the object, not along the object's own turned axes.
        anIt.Value()->SetLocalTransformation (theTrsf * aStartIt.Value());
    }
    if ((myCurrentMode == ModelPrs_AMM_Translation && myBehavior.FollowTranslation)
        || (myCurrentMode == ModelPrs_AMM_Rotation && myBehavior.FollowRotation)) {
        // Also computed from the starting position, for the same reason; moving on from the
        // current position would add the drag up again with each call.
        SetPosition (ModelPrs_AISManipulatorPlacement::Transformed (myStartPosition, theTrsf));
    }
}

// Ends the drag but keeps the current index and mode, so the same part can be dragged again. With
// false, the objects and the manipulator go back to where the drag began.
void ModelPrs_AISManipulator::StopTransform (bool theToApply)
{
    if (!IsAttached() || !myStarted) {
        return;
    }
    myStarted = false;
    if (myCurrentIndex >= 0 && myCurrentIndex <= 2) {
        Axis& anAxis = myAxes[myCurrentIndex];
        anAxis.SetRotationActive (false);
        anAxis.SetTranslationActive (false);
        if (myCurrentMode == ModelPrs_AMM_Rotation) {
            anAxis.SetRotationValue (0.f);
        } else if (myCurrentMode == ModelPrs_AMM_Translation) {
            anAxis.SetTranslationValue (0.f);
        }
    }
    if (theToApply) {
        return;
    }
    const Handle(ModelPrs_AISManipulatorObjectSequence) anObjects = Objects();
    NCollection_Sequence<gp_Trsf>::Iterator aStartIt (myStartTrsfs);
    for (ModelPrs_AISManipulatorObjectSequence::Iterator anIt (*anObjects); anIt.More() && aStartIt.More();
         anIt.Next(), aStartIt.Next()) {
        anIt.Value()->SetLocalTransformation (aStartIt.Value());
    }
    // If the manipulator did not follow the drag, it is still at this position and SetPosition
    // returns early.
    SetPosition (myStartPosition);
}

// Forgets the current part and ends the drag without moving the objects back. With activation by
// selection, it first gives the part its normal shading again, undoing the aspect set in
// HilightSelected; when no group is found it returns with the state unchanged.
void ModelPrs_AISManipulator::DeactivateCurrentMode()
{
    if (!myIsActivationOnDetection) {
        const Handle(Graphic3d_Group) aGroup = getGroup (myCurrentIndex, myCurrentMode);
        if (aGroup.IsNull()) {
            return;
        }
        aGroup->SetGroupPrimitivesAspect (myDrawer->ShadingAspect()->Aspect());
    }
    myCurrentIndex = -1;
    myCurrentMode = ModelPrs_AMM_None;
    myStarted = false;
}

// Builds the centre cross and lets the three axes add their parts, in local coordinates around the
// origin. The placement comes from updateTransformation at the end, so moving the manipulator
// needs no new geometry.
void ModelPrs_AISManipulator::Compute (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                                       const Handle(Prs3d_Presentation)&         thePrs,
                                       const Standard_Integer                    theMode)
{
    if (theMode != THE_DISPLAY_MODE) {
        return;
    }
    thePrs->SetInfiniteState (Standard_True);
    thePrs->SetMutable (Standard_True);

    const Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();
    aGroup->SetGroupPrimitivesAspect (myDrawer->ShadingAspect()->Aspect());
    aGroup->SetGroupPrimitivesAspect (new Graphic3d_AspectLine3d (myCentreColor, Aspect_TOL_SOLID, THE_CENTRE_LINE_WIDTH));
    Handle(Graphic3d_ArrayOfPolylines) aCross = new Graphic3d_ArrayOfPolylines (6, 3);
    const double aHalf = myCentreHalfLength;
    const gp_Pnt anEnds[6] = { gp_Pnt (aHalf, 0.0, 0.0), gp_Pnt (-aHalf, 0.0, 0.0), gp_Pnt (0.0, aHalf, 0.0),
                               gp_Pnt (0.0, -aHalf, 0.0), gp_Pnt (0.0, 0.0, aHalf), gp_Pnt (0.0, 0.0, -aHalf) };
    for (int aLine = 0; aLine < 3; ++aLine) {
        aCross->AddBound (2);
        aCross->AddVertex (anEnds[2 * aLine]);
        aCross->AddVertex (anEnds[2 * aLine + 1]);
    }
    aGroup->AddPrimitiveArray (aCross);

    for (Axis& anAxis : myAxes) {
        anAxis.Compute (thePrsMgr, thePrs, myDrawer);
    }
    for (const Handle(Graphic3d_Structure)& aHighlight : highlights()) {
        // Needed besides updateTransformation, which passes on a persistence only when zoom
        // persistence is on and a new one is returned. It comes after the axes are computed, so
        // that it reaches the highlight structures they hold by then.
        aHighlight->SetTransformPersistence (TransformPersistence());
    }
    updateTransformation();
}

// Each pickable shape carries an owner with the axis index and mode, and the highlight methods
// read these back to find the part. A mode other than translation or rotation adds nothing to the
// selection.
void ModelPrs_AISManipulator::ComputeSelection (const Handle(SelectMgr_Selection)& theSelection, const Standard_Integer theMode)
{
    if (theMode == ModelPrs_AMM_Translation) {
        for (int anIndex = 0; anIndex < 3; ++anIndex) {
            const Axis& anAxis = myAxes[anIndex];
            Handle(ModelPrs_AISManipulatorOwner) anOwner =
                new ModelPrs_AISManipulatorOwner (this, anIndex, ModelPrs_AMM_Translation, THE_OWNER_PRIORITY);
            const gp_XYZ aReference = anAxis.ReferenceAxis().Direction().XYZ();
            // The arrow is picked along a segment in local coordinates that starts 150 units from
            // the centre. With an arrow length of 100 it runs from 150 to 250 on the reference
            // axis.
            Handle(Select3D_SensitiveSegment) aSegment = new Select3D_SensitiveSegment (
                anOwner, gp_Pnt (aReference * THE_ARROW_OFFSET),
                gp_Pnt (aReference * (static_cast<double> (anAxis.ArrowData().Length) + THE_ARROW_OFFSET)));
            aSegment->SetSensitivityFactor (THE_SENSITIVITY);
            theSelection->Add (aSegment);
        }
    } else if (theMode == ModelPrs_AMM_Rotation) {
        for (int anIndex = 0; anIndex < 3; ++anIndex) {
            const Axis& anAxis = myAxes[anIndex];
            // a ring that was never built has no marker to pick
            if (anAxis.RingData().Arrays.empty()) {
                continue;
            }
            Handle(ModelPrs_AISManipulatorOwner) anOwner =
                new ModelPrs_AISManipulatorOwner (this, anIndex, ModelPrs_AMM_Rotation, THE_OWNER_PRIORITY);
            // The point and the triangles below share one owner, so hitting either selects the
            // same ring.
            Handle(Select3D_SensitivePoint) aPoint = new Select3D_SensitivePoint (anOwner, anAxis.RingHandlePoint());
            aPoint->SetSensitivityFactor (THE_SENSITIVITY);
            theSelection->Add (aPoint);

            const Handle(Graphic3d_ArrayOfPrimitives)& aMarker = anAxis.RingData().Arrays.front();
            // An indexed array is measured by its indices, an unindexed one by its vertices. The
            // upper bound passed below is inclusive, so 36 indices give the range 0 to 35.
            const int aCount = !aMarker->Indices().IsNull() ? aMarker->Indices()->NbElements : aMarker->Attributes()->NbElements;
            Handle(Select3D_SensitivePrimitiveArray) aTriangles = new Select3D_SensitivePrimitiveArray (anOwner);
            aTriangles->InitTriangulation (aMarker->Attributes(), aMarker->Indices(), TopLoc_Location(), 0, aCount - 1, true, 1);
            theSelection->Add (aTriangles);
        }
    }
}

// Finds the part's group inside the main presentation. The result is null for an index outside 0
// to 2, for another mode, or while the axis has no group yet, so callers test it.
Handle(Graphic3d_Group) ModelPrs_AISManipulator::getGroup (int theAxisIndex, ModelPrs_AISManipulatorMode theMode) const
{
    if (theAxisIndex < 0 || theAxisIndex > 2) {
        return Handle(Graphic3d_Group)();
    }
    switch (theMode) {
    case ModelPrs_AMM_Translation: return myAxes[theAxisIndex].TranslationGroup();
    case ModelPrs_AMM_Rotation:    return myAxes[theAxisIndex].RotationGroup();
    default: break;
    }
    return Handle(Graphic3d_Group)();
}

// Unlike getGroup, it returns a separate structure that can be drawn over the part while the main
// presentation stays as it is. An owner of another type gives null.
Handle(Graphic3d_Structure) ModelPrs_AISManipulator::getHighlightPresentation (const Handle(SelectMgr_EntityOwner)& theOwner) const
{
    const Handle(ModelPrs_AISManipulatorOwner) anOwner = Handle(ModelPrs_AISManipulatorOwner)::DownCast (theOwner);
    if (anOwner.IsNull() || anOwner->Index() < 0 || anOwner->Index() > 2) {
        return Handle(Graphic3d_Structure)();
    }
    switch (anOwner->Mode()) {
    case ModelPrs_AMM_Translation: return myAxes[anOwner->Index()].TranslationHighlight();
    case ModelPrs_AMM_Rotation:    return myAxes[anOwner->Index()].RotationHighlight();
    default: break;
    }
    return Handle(Graphic3d_Structure)();
}

// Makes the first selected part current when activation is by selection; with activation on
// detection, HilightOwnerWithColor does that instead. An owner that is not one of the parts gets
// the whole object coloured.
void ModelPrs_AISManipulator::HilightSelected (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                                               const SelectMgr_SequenceOfOwner&          theOwners)
{
    if (theOwners.IsEmpty() || myIsActivationOnDetection) {
        return;
    }
    const Handle(ModelPrs_AISManipulatorOwner) anOwner = Handle(ModelPrs_AISManipulatorOwner)::DownCast (theOwners.First());
    if (anOwner.IsNull()) {
        thePrsMgr->Color (this, myDynHilightDrawer, 0, Handle(PrsMgr_PresentableObject)(), Graphic3d_ZLayerId_Topmost);
        return;
    }
    const Handle(Graphic3d_Group) aGroup = getGroup (anOwner->Index(), anOwner->Mode());
    if (aGroup.IsNull()) {
        return;
    }
    aGroup->SetGroupPrimitivesAspect (myDynHilightDrawer->ShadingAspect()->Aspect());
    // Index and mode must be set before showActivePart, which marks the part they name.
    myCurrentIndex = anOwner->Index();
    myCurrentMode = anOwner->Mode();
    showActivePart();
}

// Highlights the part under the pointer and, with activation on detection, makes it current.
// Otherwise the hover leaves the current index and mode alone.
void ModelPrs_AISManipulator::HilightOwnerWithColor (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                                                     const Handle(Prs3d_Drawer)&               theStyle,
                                                     const Handle(SelectMgr_EntityOwner)&      theOwner)
{
    const Handle(Graphic3d_Structure) aPresentation = getHighlightPresentation (theOwner);
    if (aPresentation.IsNull()) {
        return;
    }
    // Cannot be null here: a highlight presentation was found above, which requires an owner of
    // this type with an index from 0 to 2.
    const Handle(ModelPrs_AISManipulatorOwner) anOwner = Handle(ModelPrs_AISManipulatorOwner)::DownCast (theOwner);
    aPresentation->Highlight (theStyle);
    for (Graphic3d_SequenceOfGroup::Iterator aGroupIt (aPresentation->Groups()); aGroupIt.More(); aGroupIt.Next()) {
        aGroupIt.Value()->SetGroupPrimitivesAspect (myDynHilightDrawer->ShadingAspect()->Aspect());
    }
    aPresentation->SetZLayer (Graphic3d_ZLayerId_Topmost);
    // Immediate structures are drawn on top without rebuilding the scene; ClearDynamicHighlight
    // takes them away again.
    thePrsMgr->AddToImmediateList (aPresentation);

    if (myIsActivationOnDetection) {
        if (HasActiveMode()) {
            // The previous part is released before the new one is stored, because this call resets
            // the index and mode.
            DeactivateCurrentMode();
        }
        myCurrentIndex = anOwner->Index();
        myCurrentMode = anOwner->Mode();
    }
    showActivePart();
}

// Returns to the idle look. The active mark has to be cleared first, since DeactivateCurrentMode
// sets the index to -1 and the part could no longer be found.
void ModelPrs_AISManipulator::resetParts()
{
    if (myCurrentIndex >= 0 && myCurrentIndex <= 2) {
        if (myCurrentMode == ModelPrs_AMM_Rotation) {
            myAxes[myCurrentIndex].SetRotationActive (false);
        } else if (myCurrentMode == ModelPrs_AMM_Translation) {
            myAxes[myCurrentIndex].SetTranslationActive (false);
        }
    }
    DeactivateCurrentMode();
    for (Axis& anAxis : myAxes) {
        anAxis.SetFirstColorFlags (true);
    }
    if (HasInteractiveContext()) {
        // Recomputes the presentation but not the selection, because the pickable shapes do not
        // depend on the colours; the viewer is not redrawn here.
        GetContext()->RecomputePrsOnly (this, Standard_False, Standard_False);
    }
}

// Works with ClearDynamicHighlight: the activation setting decides which of the two releases the
// current part, so it is let go by the same kind of event that chose it.
void ModelPrs_AISManipulator::ClearSelected()
{
    if (!myIsActivationOnDetection) {
        resetParts();
    }
}

// The immediate drawing is cleared in both settings, since hovering adds to it in both.
void ModelPrs_AISManipulator::ClearDynamicHighlight (const Handle(PrsMgr_PresentationManager)& thePrsMgr)
{
    thePrsMgr->ClearImmediateDraw();
    if (myIsActivationOnDetection) {
        resetParts();
    }
}

}
}
