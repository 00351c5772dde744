/*
 * Draws a gizmo of three axis lines, three rings and three arrows, and turns mouse movement over
 * it into translations or rotations of the attached objects. Highlighting an owner makes one part
 * active. ObjectTransformation then turns screen points into a transformation measured from the
 * start of the drag, and Compute applies DragTransformation to the attached objects, moves the
 * gizmo along and refreshes the angle and distance it reports. The methods share ActiveMode,
 * ActiveAxisIndex, Dragging, StartPosition and StartTransformations. A part has to be active
 * before a drag can begin, and the first successful ObjectTransformation call only records where
 * the drag starts.
 */
#include <movri/ModelPrs_OCCManipulatorInteractiveObject.hxx>

#include <movri/ModelPrs_OCCManipulatorInteractiveObjectOwner.hxx>
#include <movri/helpers/ModelPrs_AISManipulatorPlacement.hxx>
#include <movri/helpers/ModelPrs_OCCManipulatorRules.hxx>

#include <AIS_InteractiveContext.hxx>
#include <Bnd_Box.hxx>
#include <GeomAPI_ExtremaCurveCurve.hxx>
#include <GeomAPI_IntCS.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <Select3D_SensitivePrimitiveArray.hxx>
#include <SelectMgr_Selection.hxx>
#include <TopLoc_Datum3D.hxx>
#include <gp.hxx>
#include <gp_Lin.hxx>

#include <mutex>
#include <unordered_map>

IMPLEMENT_STANDARD_RTTIEXT (movri::internal::ModelPrs_OCCManipulatorInteractiveObject, AIS_InteractiveObject)

namespace movri {
namespace internal {

namespace {

constexpr Quantity_NameOfColor THE_PART_COLOR   = Quantity_NOC_WHITE;
constexpr Quantity_NameOfColor THE_DIMMED_COLOR = Quantity_NOC_GRAY;
// These assertions tie the named enumerators to fixed numbers, so a toolkit that numbers its
// colours or layers differently stops the build instead of silently changing the look.
static_assert (THE_PART_COLOR == 508, "the parts', drawers' and texts' colour");
static_assert (THE_DIMMED_COLOR == 131, "the other parts' colour while one is active, and the axis lines'");
static_assert (Graphic3d_ZLayerId_Topmost == -3, "the gizmo's layer");
static_assert (Graphic3d_ZLayerId_Top == -2, "the highlight's layer");

constexpr double THE_AXIS_WIDTH          = 1.0;
constexpr double THE_DRAWER_LINE_WIDTH   = 2.0;
// Also compared with the rotation angle, where it counts as radians.
constexpr double THE_TOLERANCE           = 1e-7;   //!< lengths of a drag step
// Passed to IsCoplanar both as the distance limit and as the angle limit in radians.
constexpr double THE_COPLANAR_TOLERANCE  = 0.01;
constexpr int    THE_ARROW_SENSITIVITY   = 20;
constexpr int    THE_RING_SENSITIVITY    = 25;

// A null datum stands for "no local transformation" and yields the identity, so callers can
// transform or invert the result without a null check.
gp_Trsf LocalTrsf (const Handle(TopLoc_Datum3D)& theDatum)
{
    return theDatum.IsNull() ? gp_Trsf() : theDatum->Transformation();
}

// Builds a material that carries the given colour but reflects no light. SetColor also writes the
// ambient and diffuse terms, so the four black terms have to be set after it.
Graphic3d_MaterialAspect FlatMaterial (const Quantity_Color& theColor)
{
    Graphic3d_MaterialAspect aMaterial (Graphic3d_NameOfMaterial_UserDefined);
    aMaterial.SetMaterialType (Graphic3d_MATERIAL_ASPECT);
    aMaterial.SetColor (theColor);
    aMaterial.SetAmbientColor (Quantity_NOC_BLACK);
    aMaterial.SetDiffuseColor (Quantity_NOC_BLACK);
    aMaterial.SetSpecularColor (Quantity_NOC_BLACK);
    aMaterial.SetEmissiveColor (Quantity_NOC_BLACK);
    return aMaterial;
}

// Gives the drawer a shading aspect of its own before changing it. A drawer without one returns
// the aspect of the drawer it is linked to, or a default, and the colour would then leak into that
// shared aspect. The material comes last because SetColor on the aspect can touch the material as
// well.
void SetUpShading (const Handle(Prs3d_Drawer)& theDrawer, const Quantity_Color& theColor)
{
    if (!theDrawer->HasOwnShadingAspect()) {
        theDrawer->SetShadingAspect (new Prs3d_ShadingAspect());
    }
    const Handle(Prs3d_ShadingAspect)& aShading = theDrawer->ShadingAspect();
    aShading->SetColor (theColor, Aspect_TOFM_BOTH_SIDE);
    aShading->Aspect()->SetInteriorStyle (Aspect_IS_SOLID);
    aShading->Aspect()->SetInteriorColor (theColor);
    aShading->Aspect()->SetBackInteriorColor (theColor);
    aShading->SetMaterial (FlatMaterial (theColor), Aspect_TOFM_BOTH_SIDE);
}

}

// Starts idle: mode 0 and axis index -1 together mean that no part is active. The frame is the
// world XOY frame at the origin until Recentre or a drag moves it. Both kinds of part are enabled,
// as the mode constants are bits that can be combined.
ModelPrs_OCCManipulatorInteractiveObject::ModelPrs_OCCManipulatorInteractiveObject()
    : AIS_InteractiveObject (PrsMgr_TOP_AllView),
      EnabledModes (TranslationMode | RotationMode),
      ActiveMode (0),
      AxisHalfLength (ModelPrs_OCCManipulatorRules::AxisHalfLength),
      AxisColor (THE_DIMMED_COLOR),
      Changed (true),
      Angle (0.0),
      Distance (0.0),
      RingRadius (ModelPrs_OCCManipulatorRules::RingRadius),
      ActiveAxisIndex (-1),
      Dragging (false),
      StartPosition (gp::XOY()),
      PreviousAngle (0.0),
      Position (gp::XOY()),
      LastPointer (0.0, 0.0)
{
    // The main direction of each frame is the normal of its plane, so rings 0, 1 and 2 face X, Y
    // and Z.
    const gp_Ax2 aRingFrames[3]  = { gp::YOZ(), gp::ZOX(), gp::XOY() };
    // Arrow frames are shifted against the ring frames: arrows 0, 1 and 2 have the main directions
    // Y, Z and X. An arrow's index is therefore not its axis number, and the translation code
    // reads the direction from the placement rather than from the index.
    const gp_Ax2 anArrowFrames[3] = { gp::ZOX(), gp::XOY(), gp::YOZ() };
    for (int i = 0; i < 3; ++i) {
        ModelPrs_OCCManipulatorInteractiveObjectElement* aParts[2] = { &Rotators[i], &Translators[i] };
        Rotators[i].Placement    = gp_Ax3 (aRingFrames[i]);
        Translators[i].Placement = gp_Ax3 (anArrowFrames[i]);
        for (ModelPrs_OCCManipulatorInteractiveObjectElement* aPart : aParts) {
            aPart->Color      = THE_PART_COLOR;
            aPart->OtherColor = THE_DIMMED_COLOR;
            // A plain back pointer without ownership. The parts are members of the gizmo, so they
            // do not outlive it.
            aPart->Gizmo      = this;
        }
    }
    // Infinite presentations are left out when a view is fitted to its contents, so the gizmo does
    // not influence the zoom.
    SetInfiniteState (Standard_True);
    SetMutable (Standard_True);
    SetDisplayMode (DisplayModeShaded);
    SetColors (THE_PART_COLOR, THE_DIMMED_COLOR, THE_PART_COLOR);
    SetZLayer (Graphic3d_ZLayerId_Topmost);
}

ModelPrs_OCCManipulatorInteractiveObject::~ModelPrs_OCCManipulatorInteractiveObject() = default;

// Can be called repeatedly: aspects and the highlight drawer are created on the first call and
// only recoloured afterwards, which keeps the line width chosen at creation.
void ModelPrs_OCCManipulatorInteractiveObject::SetColors (const Quantity_Color& theColor, const Quantity_Color&,
                                                          const Quantity_Color& theTextColor)
{
    SetUpShading (myDrawer, theColor);
    if (!myDrawer->HasOwnLineAspect()) {
        myDrawer->SetLineAspect (new Prs3d_LineAspect (theColor, Aspect_TOL_SOLID, THE_DRAWER_LINE_WIDTH));
    }
    myDrawer->LineAspect()->SetColor (theColor);
    if (!myDrawer->HasOwnTextAspect()) {
        myDrawer->SetTextAspect (new Prs3d_TextAspect());
    }
    myDrawer->TextAspect()->SetColor (theTextColor);
    myDrawer->SetAutoTriangulation (Standard_False);

    if (myDynHilightDrawer.IsNull()) {
        myDynHilightDrawer = new Prs3d_Drawer();
        // Settings that the highlight drawer does not define itself are looked up in myDrawer. Its
        // shading is set separately below, so it gets its own aspect.
        myDynHilightDrawer->Link (myDrawer);
    }
    myDynHilightDrawer->SetColor (theColor);
    SetUpShading (myDynHilightDrawer, theColor);
    myDynHilightDrawer->SetZLayer (Graphic3d_ZLayerId_Top);
    myDynHilightDrawer->SetMethod (Aspect_TOHM_COLOR);
}

// Both arguments are bit masks of modes. A bit present in both is switched on and then off, so
// deactivation wins. Without attached objects or a context nothing happens, and the request is not
// remembered for later.
void ModelPrs_OCCManipulatorInteractiveObject::ActivateModes (unsigned theActivate, unsigned theDeactivate)
{
    if (AttachedObjects.IsEmpty() || !HasInteractiveContext()) {
        return;
    }
    for (const int aMode : { TranslationMode, RotationMode }) {
        if ((theActivate & aMode) != 0) {
            // GlobalOrLocal lets the arrow and ring modes be active side by side while excluding
            // the object's global selection mode. The viewer is not redrawn here, as the last
            // argument is false.
            GetContext()->SetSelectionModeActive (this, aMode, Standard_True, AIS_SelectionModesConcurrency_GlobalOrLocal, Standard_False);
        }
        if ((theDeactivate & aMode) != 0) {
            GetContext()->SetSelectionModeActive (this, aMode, Standard_False, AIS_SelectionModesConcurrency_Multiple, Standard_False);
        }
    }
}

// Dims all six parts first and then raises the chosen one, so at most one part is active. An index
// outside 0 to 2 leaves every part dimmed and ActivePlacement unchanged, although the mode and
// index are still stored.
void ModelPrs_OCCManipulatorInteractiveObject::SetActivePart (int theMode, Standard_Integer theIndex)
{
    ActiveMode = theMode;
    ActiveAxisIndex = theIndex;
    for (int i = 0; i < 3; ++i) {
        Rotators[i].State = Translators[i].State = ModelPrs_OCCManipulatorInteractiveObjectElement::State_Dimmed;
    }
    if (theIndex < 0 || theIndex > 2) {
        return;
    }
    ModelPrs_OCCManipulatorInteractiveObjectElement* aPart = theMode == RotationMode    ? static_cast<ModelPrs_OCCManipulatorInteractiveObjectElement*> (&Rotators[theIndex])
                                                           : theMode == TranslationMode ? &Translators[theIndex]
                                                                                        : nullptr;
    if (aPart != nullptr) {
        aPart->State = ModelPrs_OCCManipulatorInteractiveObjectElement::State_Active;
        // Copied because the drag and computeValues need the placement later. ClearActivePart does
        // not reset it, so it is meaningful only while a part is active.
        ActivePlacement = aPart->Placement;
    }
}

// Returns all parts to their normal look and ends a running drag. The next ObjectTransformation
// call then records a new start.
void ModelPrs_OCCManipulatorInteractiveObject::ClearActivePart()
{
    ActiveAxisIndex = -1;
    ActiveMode = 0;
    Dragging = false;
    for (int i = 0; i < 3; ++i) {
        Rotators[i].State = Translators[i].State = ModelPrs_OCCManipulatorInteractiveObjectElement::State_Normal;
    }
}

gp_Ax1 ModelPrs_OCCManipulatorInteractiveObject::Axis (const gp_Ax2& thePosition, Standard_Integer theIndex)
{
    return ModelPrs_AISManipulatorPlacement::AxisOfIndex (thePosition, static_cast<int> (theIndex));
}

// Returns false when the pointer gives no usable step, leaving the accumulator untouched. The
// first usable call records the pick and returns true, also without changing the accumulator.
// Later calls multiply in the whole movement since that pick, not the part since the previous
// call, so an accumulator that still holds an earlier step would count it twice.
bool ModelPrs_OCCManipulatorInteractiveObject::ObjectTransformation (const Handle(V3d_View)& theView, int theX, int theY,
                                                                     gp_Trsf& theAccumulator)
{
    // The start state is saved before any check can fail. Until a pick succeeds Dragging stays
    // false, so the state is taken again on the next call and matches the objects at the moment
    // the drag really begins.
    if (!Dragging) {
        StoreStartTransformations();
        StartPosition = Position;
    }
    if (theView.IsNull()) {
        return false;
    }
    double aPx = 0.0, aPy = 0.0, aPz = 0.0, aVx = 0.0, aVy = 0.0, aVz = 0.0;
    theView->ConvertWithProj (theX, theY, aPx, aPy, aPz, aVx, aVy, aVz);
    const gp_Vec aRayDirection (aVx, aVy, aVz);
    // gp_Dir cannot be built from a zero vector and would throw.
    if (aRayDirection.Magnitude() <= gp::Resolution()) {
        return false;
    }
    const gp_Lin aRay (gp_Pnt (aPx, aPy, aPz), gp_Dir (aRayDirection));
    const Handle(Geom_Line) aRayCurve = new Geom_Line (aRay);

    if (ActiveMode == TranslationMode) {
        // The placement is expressed in the gizmo's own frame, so its direction is turned by the
        // local transformation into the space of the view ray.
        const gp_Dir aDirection = ActivePlacement.Direction().Transformed (LocalTrsf (LocalTransformationGeom()));
        const Handle(Geom_Line) aDragLine = new Geom_Line (StartPosition.Location(), aDirection);
        // The pointer is a ray in space, so the dragged point is the place on the arrow's line
        // closest to that ray. Looking straight along the line makes the two parallel, and there
        // is no single closest point to use.
        GeomAPI_ExtremaCurveCurve anExtrema (aRayCurve, aDragLine);
        if (anExtrema.Extrema().IsParallel() || anExtrema.NbExtrema() == 0) {
            return false;
        }
        gp_Pnt anOnRay, aNew;
        anExtrema.NearestPoints (anOnRay, aNew);
        if (!Dragging) {
            StartPick = aNew;
            Dragging = true;
            return true;
        }
        // Measured from the first pick. With a pick at (2, 0, 0) and a nearest point now at (5, 0,
        // 0) the step is (3, 0, 0), however many calls came between.
        const gp_Vec aStep (StartPick, aNew);
        if (aStep.Magnitude() < THE_TOLERANCE) {
            return false;
        }
        gp_Trsf aTranslation;
        aTranslation.SetTranslation (aStep);
        theAccumulator.Multiply (aTranslation);
        return true;
    }
    if (ActiveMode == RotationMode) {
        const gp_Ax1 anAxis = Axis (StartPosition, ActiveAxisIndex);
        // The pointer is projected onto the plane through the gizmo's centre that is perpendicular
        // to the rotation axis. A ray parallel to that plane gives no point, and the step is
        // refused.
        GeomAPI_IntCS anIntersection (aRayCurve, new Geom_Plane (StartPosition.Location(), anAxis.Direction()));
        if (!anIntersection.IsDone() || anIntersection.NbPoints() == 0) {
            return false;
        }
        const gp_Pnt aNew = anIntersection.Point (1);
        const gp_Pnt aCentre = StartPosition.Location();
        if (!Dragging) {
            StartPick = aNew;
            Dragging = true;
            PreviousAngle = 0.0;
            // The turn state used for the shown angle belongs to one drag and has to be cleared
            // together with PreviousAngle.
            Turn.Reset();
            return true;
        }
        // A pointer on the centre has no direction, and building gp_Dir from it would throw.
        if (aNew.Distance (StartPick) < THE_TOLERANCE || aNew.Distance (aCentre) < THE_TOLERANCE) {
            return false;
        }
        // If the drag began on the centre itself, the next axis serves as the zero direction. It
        // is perpendicular to the rotation axis: for index 2 it is (2 + 1) % 3 = 0.
        const gp_Dir aStart = aCentre.Distance (StartPick) < THE_TOLERANCE
                            ? Axis (StartPosition, (ActiveAxisIndex + 1) % 3).Direction()
                            : gp_Dir (gp_Vec (aCentre, StartPick));
        // Continuous across the start direction and its opposite: never the mirror angle for a step.
        const double anAngle = ModelPrs_AISManipulatorPlacement::UnwrapAngle (
            aStart.AngleWithRef (gp_Dir (gp_Vec (aCentre, aNew)), anAxis.Direction()), PreviousAngle);
        if (std::abs (anAngle) < THE_TOLERANCE) {
            return false;
        }
        gp_Trsf aRotation;
        aRotation.SetRotation (anAxis, anAngle);
        theAccumulator.Multiply (aRotation);
        PreviousAngle = anAngle;
        return true;
    }
    return false;
}

// Sets each object to the drag transformation times its stored start, so repeating a call does not
// add up. The start acts first: with a start shift of (1, 0, 0) and a drag of 90 degrees about Z
// through the origin, the object's origin lands at (0, 1, 0). In the opposite order it would stay
// at (1, 0, 0). Objects and starts are paired by position, and the loop ends with the shorter
// list.
void ModelPrs_OCCManipulatorInteractiveObject::ApplyTransformation (const gp_Trsf& theTrsf)
{
    Standard_Integer anIndex = 1;
    for (AIS_ListOfInteractive::Iterator anIt (AttachedObjects); anIt.More() && anIndex <= StartTransformations.Length();
         anIt.Next(), ++anIndex) {
        const gp_Trsf aTrsf = theTrsf.Multiplied (StartTransformations.Value (anIndex));
        anIt.Value()->SetLocalTransformation (new TopLoc_Datum3D (aTrsf));
    }
}

// The order must be that of AttachedObjects, because ApplyTransformation pairs the two lists by
// position.
void ModelPrs_OCCManipulatorInteractiveObject::StoreStartTransformations()
{
    StartTransformations.Clear();
    for (AIS_ListOfInteractive::Iterator anIt (AttachedObjects); anIt.More(); anIt.Next()) {
        StartTransformations.Append (anIt.Value()->LocalTransformation());
    }
}

// Swaps the attached objects without disturbing a running drag. Objects that stay keep their
// stored start, since their current transformation already contains the drag and would receive it
// again. With starts a and b for A and B, the new list B, C gets b and the current transformation
// of C. Outside a drag the starts are left alone, because the next drag stores them afresh.
void ModelPrs_OCCManipulatorInteractiveObject::ReplaceAttachedObjects (const AIS_ListOfInteractive& theObjects)
{
    if (Dragging) {
        std::unordered_map<const AIS_InteractiveObject*, gp_Trsf> aKept;
        Standard_Integer anIndex = 1;
        for (AIS_ListOfInteractive::Iterator anIt (AttachedObjects); anIt.More() && anIndex <= StartTransformations.Length();
             anIt.Next(), ++anIndex) {
            // The raw pointers serve as keys only within this block. AttachedObjects still holds
            // the handles, as it is replaced last.
            aKept.emplace (anIt.Value().get(), StartTransformations.Value (anIndex));
        }
        NCollection_Sequence<gp_Trsf> aStarts;
        for (AIS_ListOfInteractive::Iterator anIt (theObjects); anIt.More(); anIt.Next()) {
            const auto aFound = aKept.find (anIt.Value().get());
            aStarts.Append (aFound != aKept.end() ? aFound->second : anIt.Value()->LocalTransformation());
        }
        StartTransformations = aStarts;
    }
    AttachedObjects = theObjects;
}

// Returns a frame with world axes at the middle of the box around all attached objects. This is
// not the average of their centres: extents of 0 to 2 and 4 to 10 along X give 5, not 4. With
// nothing to enclose, the frame stays at the origin.
gp_Ax2 ModelPrs_OCCManipulatorInteractiveObject::CentrePlacement() const
{
    Bnd_Box aBox;
    for (AIS_ListOfInteractive::Iterator anIt (AttachedObjects); anIt.More(); anIt.Next()) {
        Bnd_Box anObjectBox;
        anIt.Value()->BoundingBox (anObjectBox);
        aBox.Add (anObjectBox);
    }
    gp_Ax2 aPlacement = gp::XOY();
    // Bnd_Box::Get throws on a void box.
    if (!aBox.IsVoid()) {
        double x0 = 0.0, y0 = 0.0, z0 = 0.0, x1 = 0.0, y1 = 0.0, z1 = 0.0;
        aBox.Get (x0, y0, z0, x1, y1, z1);
        aPlacement.SetLocation (gp_Pnt ((x0 + x1) / 2.0, (y0 + y1) / 2.0, (z0 + z1) / 2.0));
    }
    return aPlacement;
}

// Also drops any rotation the gizmo has gained, because the new frame always has world axes.
void ModelPrs_OCCManipulatorInteractiveObject::Recentre()
{
    Position = CentrePlacement();
    UpdateLocalTransformation();
}

// Has to follow every change of Position, so that the gizmo's location and the anchor of its zoom
// persistence stay together.
void ModelPrs_OCCManipulatorInteractiveObject::UpdateLocalTransformation()
{
    // The qualified call goes straight to the base class and bypasses any override of this virtual
    // method.
    AIS_InteractiveObject::setLocalTransformation (
        new TopLoc_Datum3D (ModelPrs_AISManipulatorPlacement::LocalTransformation (Position, true)));
    const Handle(Graphic3d_TransformPers) aPersistence
        = ModelPrs_AISManipulatorPlacement::ZoomPersistence (TransformPersistence(), Position.Location());
    // A null result leaves the present persistence in force.
    if (!aPersistence.IsNull()) {
        SetTransformPersistence (aPersistence);
    }
}

void ModelPrs_OCCManipulatorInteractiveObject::UpdateValues()
{
    for (int i = 0; i < 3; ++i) {
        Rotators[i].UpdateValue();
        Translators[i].UpdateValue();
    }
}

// Derives the shown angle and distance from StartPosition and Position. Both Position and the
// local transformation must be up to date beforehand.
void ModelPrs_OCCManipulatorInteractiveObject::computeValues()
{
    // Directions compared in the frame the gizmo had when the drag started.
    const gp_Trsf aToStart = StartOrientation.Inverted();
    auto aMapped = [&aToStart] (const gp_Dir& theDir) { return theDir.Transformed (aToStart); };
    const gp_Ax2 aPlane = ActivePlacement.Ax2();
    gp_Dir anA (1.0, 0.0, 0.0), aB (1.0, 0.0, 0.0);
    double aCosine = 0.0, aSine = 0.0;
    // The plane of the active part selects an axis that the rotation moves, and the two components
    // that act as its cosine and sine. Turning 90 degrees about Z takes X to (0, 1, 0), so the
    // cosine is 0 and the sine is 1. About X the Y axis is followed, and about Y the Z axis, whose
    // sine appears in X.
    if (aPlane.IsCoplanar (gp::XOY(), THE_COPLANAR_TOLERANCE, THE_COPLANAR_TOLERANCE)) {
        anA = aMapped (StartPosition.XDirection());
        aB = aMapped (Position.XDirection());
        aCosine = aB.X();
        aSine = aB.Y();
    } else if (aPlane.IsCoplanar (gp::YOZ(), THE_COPLANAR_TOLERANCE, THE_COPLANAR_TOLERANCE)) {
        anA = aMapped (StartPosition.YDirection());
        aB = aMapped (Position.YDirection());
        aCosine = aB.Y();
        aSine = aB.Z();
    } else if (aPlane.IsCoplanar (gp::ZOX(), THE_COPLANAR_TOLERANCE, THE_COPLANAR_TOLERANCE)) {
        anA = aMapped (StartPosition.Direction());
        aB = aMapped (Position.Direction());
        aCosine = aB.Z();
        aSine = aB.X();
    }
    Angle = Turn.ShownAngle (anA, aB, aCosine, aSine);

    // Turns the move back into the gizmo's own frame, where ActivePlacement is expressed. A gp_Vec
    // ignores the translation part of the transformation.
    const gp_Vec aMove = gp_Vec (StartPosition.Location(), Position.Location())
                             .Transformed (LocalTrsf (LocalTransformationGeom()).Inverted());
    Distance = aMove.Magnitude();
    // A move along the placement's direction is reported as negative. For a direction of Y, the
    // move (0, 3, 0) gives -3 and (0, -3, 0) gives 3.
    if (aMove.Dot (gp_Vec (ActivePlacement.Direction())) > 0.0) {
        Distance = -Distance;
    }
}

// Brings the state up to date if Changed is set, then draws the axes and the enabled parts. The
// order matters: Position follows from the drag, the local transformation from Position, the shown
// values from both, and the parts are refreshed last.
void ModelPrs_OCCManipulatorInteractiveObject::Compute (const Handle(PrsMgr_PresentationManager)& theManager,
                                                        const Handle(Prs3d_Presentation)& thePrs,
                                                        const Standard_Integer theMode)
{
    if (theMode != DisplayModeShaded) {
        return;
    }
    if (Changed) {
        std::lock_guard<tbb::mutex> aLock (Mutex);
        if (!AttachedObjects.IsEmpty() && Dragging) {
            ApplyTransformation (DragTransformation);
            if (ActiveMode == TranslationMode || ActiveMode == RotationMode) {
                // Computed from StartPosition and not from the current Position, as
                // DragTransformation covers the whole drag.
                Position = ModelPrs_AISManipulatorPlacement::Transformed (StartPosition, DragTransformation);
                UpdateLocalTransformation();
                computeValues();
            }
        }
        UpdateValues();
        Changed = false;
    }
    thePrs->SetMutable (Standard_True);
    thePrs->SetInfiniteState (Standard_True);

    const Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();
    aGroup->SetGroupPrimitivesAspect (myDrawer->ShadingAspect()->Aspect());
    aGroup->SetGroupPrimitivesAspect (new Graphic3d_AspectLine3d (AxisColor, Aspect_TOL_SOLID, THE_AXIS_WIDTH));
    // Six vertices in three bounds of two. The bounds keep the lines separate instead of joining
    // them into one polyline. Each runs through the origin to both sides, so its full length is
    // twice AxisHalfLength.
    Handle(Graphic3d_ArrayOfPolylines) anAxes = new Graphic3d_ArrayOfPolylines (6, 3);
    for (const gp_Dir& aDirection : { gp::DX(), gp::DY(), gp::DZ() }) {
        anAxes->AddBound (2);
        anAxes->AddVertex (gp_Pnt (aDirection.XYZ() * AxisHalfLength));
        anAxes->AddVertex (gp_Pnt (aDirection.XYZ() * -AxisHalfLength));
    }
    aGroup->AddPrimitiveArray (anAxes);

    for (int i = 0; i < 3; ++i) {
        if ((EnabledModes & RotationMode) != 0) {
            Rotators[i].Compute (theManager, thePrs, myDrawer);
        }
        if ((EnabledModes & TranslationMode) != 0) {
            Translators[i].Compute (theManager, thePrs, myDrawer);
        }
    }
}

// Creates pickable shapes for one mode. Each gets an owner carrying its index and mode, which
// HilightOwnerWithColor reads back to find the part. Parts whose geometry is still null are
// skipped and cannot be picked.
void ModelPrs_OCCManipulatorInteractiveObject::ComputeSelection (const Handle(SelectMgr_Selection)& theSelection,
                                                                 const Standard_Integer theMode)
{
    if (theMode == TranslationMode) {
        for (Standard_Integer i = 0; i < 3; ++i) {
            const Handle(Select3D_SensitiveGroup)& aSensitive = Translators[i].Sensitive;
            if (aSensitive.IsNull()) {
                continue;
            }
            aSensitive->Set (new ModelPrs_OCCManipulatorInteractiveObjectOwner (this, i, TranslationMode));
            aSensitive->SetSensitivityFactor (THE_ARROW_SENSITIVITY);
            theSelection->Add (aSensitive);
        }
    } else if (theMode == RotationMode) {
        for (Standard_Integer i = 0; i < 3; ++i) {
            const Handle(Graphic3d_ArrayOfTriangles)& aGrip = Rotators[i].MarkerTriangles;
            if (aGrip.IsNull()) {
                continue;
            }
            Handle(Select3D_SensitivePrimitiveArray) aSensitive
                = new Select3D_SensitivePrimitiveArray (new ModelPrs_OCCManipulatorInteractiveObjectOwner (this, i, RotationMode));
            // Indexed triangles are counted by indices, others by vertices. The upper bound passed
            // below is inclusive, hence the minus one: two triangles sharing an edge have 4
            // vertices and 6 indices, giving the range 0 to 5.
            const Standard_Integer aCount = aGrip->Indices().IsNull() ? aGrip->VertexNumber() : aGrip->Indices()->NbElements;
            aSensitive->InitTriangulation (aGrip->Attributes(), aGrip->Indices(), TopLoc_Location(), 0, aCount - 1, true, 1);
            aSensitive->SetSensitivityFactor (THE_RING_SENSITIVITY);
            theSelection->Add (aSensitive);
        }
    }
}

void ModelPrs_OCCManipulatorInteractiveObject::ClearDynamicHighlight (const Handle(PrsMgr_PresentationManager)&)
{
    ClearActivePart();
    SetToUpdate();
}

// Highlights by changing the states of the parts and requesting a recompute of the gizmo itself,
// so the given colour and drawer play no role. Owners of another type are ignored.
void ModelPrs_OCCManipulatorInteractiveObject::HilightOwnerWithColor (const Handle(PrsMgr_PresentationManager)&,
                                                                      const Handle(Prs3d_Drawer)&,
                                                                      const Handle(SelectMgr_EntityOwner)& theOwner)
{
    const Handle(ModelPrs_OCCManipulatorInteractiveObjectOwner) anOwner
        = Handle(ModelPrs_OCCManipulatorInteractiveObjectOwner)::DownCast (theOwner);
    if (anOwner.IsNull()) {
        return;
    }
    // Switching from an active part ends its drag, so the new part starts from its own pick and
    // not from the old one.
    if (!AttachedObjects.IsEmpty() && ActiveMode != 0) {
        ActiveMode = 0;
        ActiveAxisIndex = -1;
        Dragging = false;
    }
    SetActivePart (anOwner->Mode(), anOwner->AxisIndex());
    SetToUpdate();
}

}
}
