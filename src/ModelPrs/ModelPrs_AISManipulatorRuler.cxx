/*
 * Draws the measuring aid for a running manipulator drag: a ticked line for a translation, a
 * filled sector for a rotation. StartTransform picks the axis and mode and stores the start
 * placement; Transform measures from that start in local coordinates and redisplays; Compute then
 * builds the geometry and, while doing so, sets the distance or angle that the getters return.
 * StopTransform erases the object and clears the values. Changes of position end in
 * updateTransformation, which keeps the local transformation and the zoom anchor in step.
 */
#include <movri/ModelPrs_AISManipulatorRuler.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/helpers/ModelPrs_AISManipulatorPlacement.hxx>

#include <AIS_InteractiveContext.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Precision.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>

#include <algorithm>
#include <cmath>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_AISManipulatorRuler, AIS_InteractiveObject)

namespace {

// The library's numbers are pinned at compile time, so a release that renumbers these enumerations
// stops the build instead of quietly changing colour, kind or layer.
static_assert (Quantity_NOC_WHITE == 508, "the ruler's line colour");
static_assert (Quantity_NOC_LIGHTGRAY == 284, "the protractor's colour");
static_assert (AIS_KindOfInteractive_Dimension == 5, "the kind of interactive object reported");
static_assert (Graphic3d_ZLayerId_Topmost == -3, "the layer drawn in");

constexpr Quantity_NameOfColor THE_LINE_COLOR = Quantity_NOC_WHITE;
constexpr Quantity_NameOfColor THE_SHADING_COLOR = Quantity_NOC_LIGHTGRAY;
constexpr double THE_LINE_WIDTH = 1.0;
constexpr float  THE_TICK_STEP = 5.f;          // model units between ticks, from the drag's start
constexpr double THE_TICK_HALF_LENGTH = 1.0;
constexpr double THE_SECTOR_RADIUS = 245.0;
constexpr double THE_ARC_STEP = 0.1;
// Room for the longest sector: a whole circle takes two walks of 490 / 0.1 = 4900 steps, about
// 9804 vertices with the centre and the closing point.
constexpr int    THE_FAN_CAPACITY = 9901;
constexpr int    THE_DISPLAY_PRIORITY = 10;
constexpr int    THE_DISPLAY_MODE = 1;

void checkAxisIndex (int theIndex, const char* theWhere)
{
    ModelPrs_AISManipulatorPlacement::CheckAxisIndex (theIndex, (std::string ("ModelPrs_AISManipulatorRuler::") + theWhere).c_str());
}

//! One tick across the ruler of axis theIndex at coordinate theAt along it.
Handle(Graphic3d_ArrayOfPolylines) tick (int theIndex, double theAt)
{
    Handle(Graphic3d_ArrayOfPolylines) anArray = new Graphic3d_ArrayOfPolylines (2);
    const double aHalf = THE_TICK_HALF_LENGTH;
    switch (theIndex) {
    case 0:
        anArray->AddVertex (theAt, aHalf, 0.0);
        anArray->AddVertex (theAt, -aHalf, 0.0);
        break;
    case 1:
        anArray->AddVertex (0.0, theAt, aHalf);
        anArray->AddVertex (0.0, theAt, -aHalf);
        break;
    default:
        anArray->AddVertex (aHalf, 0.0, theAt);
        anArray->AddVertex (-aHalf, 0.0, theAt);
        break;
    }
    return anArray;
}

}

ModelPrs_AISManipulatorRuler::ModelPrs_AISManipulatorRuler (const Handle(ModelPrs_AISManipulator)& theManipulator)
    : AIS_InteractiveObject (PrsMgr_TOP_AllView),
      myManipulator (theManipulator),
      myPosition (gp::XOY()),
      myActiveIndex (-1),
      myActiveMode (ModelPrs_AMM_None),
      myIsZoomPersistent (true),
      myStartPosition (gp::XOY())
{
    if (theManipulator.IsNull()) {
        throw Base_Exception ("ModelPrs_AISManipulatorRuler: the manipulator is null");
    }
    SetInfiniteState (Standard_True);
    SetMutable (Standard_True);
    // Must match the one mode that Compute accepts, as any other mode draws nothing.
    SetDisplayMode (THE_DISPLAY_MODE);
    InitAxes();
    InitDrawer (THE_LINE_COLOR, THE_SHADING_COLOR);
    SetZLayer (Graphic3d_ZLayerId_Topmost);
}

ModelPrs_AISManipulatorRuler::~ModelPrs_AISManipulatorRuler() = default;

void ModelPrs_AISManipulatorRuler::InitAxes()
{
    const gp_Ax1 aReferences[3] = { gp::OX(), gp::OY(), gp::OZ() };
    for (int anIndex = 0; anIndex < 3; ++anIndex) {
        // A fresh Axis also drops groups, part flags and measured values. Reference axes stay at
        // the local origin, while position axes later follow SetPosition.
        myAxes[anIndex] = Axis();
        myAxes[anIndex].ReferenceAxis = aReferences[anIndex];
        myAxes[anIndex].PositionAxis = aReferences[anIndex];
    }
}

void ModelPrs_AISManipulatorRuler::InitDrawer (const Quantity_Color& theLineColor, const Quantity_Color& theShadingColor)
{
    // The drawer may hand out an aspect shared through its link, so the ruler makes its own before
    // changing colours; otherwise other objects would be recoloured too.
    if (!myDrawer->HasOwnLineAspect()) {
        myDrawer->SetLineAspect (new Prs3d_LineAspect (theLineColor, Aspect_TOL_SOLID, THE_LINE_WIDTH));
    }
    myDrawer->LineAspect()->SetColor (theLineColor);
    if (!myDrawer->HasOwnShadingAspect()) {
        myDrawer->SetShadingAspect (new Prs3d_ShadingAspect());
    }
    myDrawer->ShadingAspect()->SetColor (theShadingColor, Aspect_TOFM_BOTH_SIDE);
    myDrawer->ShadingAspect()->Aspect()->SetDistinguishOff();
}

void ModelPrs_AISManipulatorRuler::SetColor (const Quantity_Color& theLineColor, const Quantity_Color& theShadingColor)
{
    InitDrawer (theLineColor, theShadingColor);
    SetToUpdate();
}

Handle(ModelPrs_AISManipulator) ModelPrs_AISManipulatorRuler::Manipulator() const
{
    return Handle(ModelPrs_AISManipulator)::DownCast (myManipulator);
}

Handle(AIS_InteractiveContext) ModelPrs_AISManipulatorRuler::manipulatorContext() const
{
    return myManipulator->GetContext();
}

// Answers null instead of throwing for a bad index, and also for a part that Compute has not drawn
// yet, so callers must test the handle.
Handle(Graphic3d_Group) ModelPrs_AISManipulatorRuler::getGroup (int theAxisIndex, ModelPrs_AISManipulatorMode theMode) const
{
    if (theAxisIndex < 0 || theAxisIndex > 2) {
        return Handle(Graphic3d_Group)();
    }
    switch (theMode) {
    case ModelPrs_AMM_Translation: return myAxes[theAxisIndex].TranslationGroup;
    case ModelPrs_AMM_Rotation:    return myAxes[theAxisIndex].RotationGroup;
    default: break;
    }
    return Handle(Graphic3d_Group)();
}

// Sets a flag that the next Compute reads; modes other than translation and rotation change
// nothing. StartTransform overwrites the flags of all three axes.
void ModelPrs_AISManipulatorRuler::SetPart (int theAxisIndex, ModelPrs_AISManipulatorMode theMode, bool theEnabled)
{
    checkAxisIndex (theAxisIndex, "SetPart");
    if (theMode == ModelPrs_AMM_Translation) {
        myAxes[theAxisIndex].HasTranslation = theEnabled;
    } else if (theMode == ModelPrs_AMM_Rotation) {
        myAxes[theAxisIndex].HasRotation = theEnabled;
    }
}

void ModelPrs_AISManipulatorRuler::Attach()
{
    SetPosition (Manipulator()->Position());
}

void ModelPrs_AISManipulatorRuler::Detach()
{
    DeactivateCurrentMode();
    const Handle(ModelPrs_AISManipulator) aManipulator = Manipulator();
    // Removal relies on the manipulator still being attached and having a context, so Detach has
    // to run before the manipulator itself is detached; otherwise the ruler stays in the context.
    if (aManipulator->IsAttached() && aManipulator->HasInteractiveContext()) {
        aManipulator->GetContext()->Remove (this, Standard_False);
    }
}

void ModelPrs_AISManipulatorRuler::DeactivateCurrentMode()
{
    myActiveIndex = -1;
    myActiveMode = ModelPrs_AMM_None;
}

void ModelPrs_AISManipulatorRuler::StartTransform (const ModelPrs_AISManipulatorMode& theMode, const int& theAxisIndex)
{
    checkAxisIndex (theAxisIndex, "StartTransform");
    myActiveMode = theMode;
    myActiveIndex = theAxisIndex;
    // One drag shows one part, so flags from an earlier drag or from SetPart are cleared first. A
    // mode other than translation or rotation leaves them all off.
    for (Axis& anAxis : myAxes) {
        anAxis.HasTranslation = false;
        anAxis.HasRotation = false;
    }
    if (theMode == ModelPrs_AMM_Translation) {
        myAxes[theAxisIndex].HasTranslation = true;
    } else if (theMode == ModelPrs_AMM_Rotation) {
        myAxes[theAxisIndex].HasRotation = true;
    }

    // a ruler is drawn in model units, a protractor keeps its screen size
    const bool toPersist = theMode != ModelPrs_AMM_Translation;
    if (toPersist != myIsZoomPersistent) {
        SetToUpdate();
    }
    myIsZoomPersistent = toPersist;
    if (!toPersist) {
        // Has to come before updateTransformation, which sets an anchor only in persistent mode
        // and would leave an old one in place.
        setTransformPersistence (Handle(Graphic3d_TransformPers)());
    }
    // The local transformation must be current before it is stored, because Transform takes the
    // rotation relative to myStartTrsf.
    updateTransformation();
    myStartPosition = myPosition;
    myStartTrsf = LocalTransformation();

    const Handle(AIS_InteractiveContext) aContext = manipulatorContext();
    if (!aContext.IsNull()) {
        if (aContext->IsDisplayed (this)) {
            aContext->Update (this, Standard_False);
        } else {
            aContext->Display (this, Standard_False);
        }
        aContext->Load (this, -1);
    }
    // Comes last because building the presentation above writes the angle, side and
    // PreviousSecond, and the first Transform has to start from cleared values.
    resetMeasurements();
}

void ModelPrs_AISManipulatorRuler::Transform (const gp_Trsf& theTrsf)
{
    if (!ModelPrs_AISManipulatorPlacement::IsFinite (theTrsf)) {
        throw Base_Exception ("ModelPrs_AISManipulatorRuler::Transform: the transformation is not finite");
    }
    if (myActiveMode == ModelPrs_AMM_Translation || myActiveMode == ModelPrs_AMM_Rotation) {
        // theTrsf is the whole movement since StartTransform, not a step from the last call, as it
        // is applied to the stored start position.
        SetPosition (ModelPrs_AISManipulatorPlacement::Transformed (myStartPosition, theTrsf));
        Axis& anAxis = myAxes[myActiveIndex];
        if (myActiveMode == ModelPrs_AMM_Translation) {
            gp_Vec aShift (myStartPosition.Location(), myPosition.Location());
            // Turns the shift from world into local axes; a vector ignores the translation, so the
            // location plays no part.
            aShift.Transform (LocalTransformation().Inverted());
            anAxis.TranslationVector = aShift;
            // Stays 0 until computeTranslation sets the signed distance during the redisplay
            // below, which needs a context.
            anAxis.TranslationDistance = 0.f;
        } else {
            anAxis.Rotation = myStartTrsf.Inverted() * LocalTransformation();
            anAxis.SectorData.Angle = 0.f;
        }
    }
    const Handle(AIS_InteractiveContext) aContext = manipulatorContext();
    if (!aContext.IsNull()) {
        aContext->Redisplay (this, Standard_False, Standard_False);
    }
}

void ModelPrs_AISManipulatorRuler::StopTransform()
{
    const Handle(AIS_InteractiveContext) aContext = manipulatorContext();
    if (!aContext.IsNull()) {
        // Erase hides the object but keeps it in the context, so the next StartTransform can show
        // it again. The active mode and axis stay set until DeactivateCurrentMode.
        aContext->Erase (this, Standard_False);
    }
    resetMeasurements();
}

void ModelPrs_AISManipulatorRuler::resetMeasurements()
{
    for (Axis& anAxis : myAxes) {
        anAxis.TranslationVector = gp_Vec (0.0, 0.0, 0.0);
        anAxis.TranslationDistance = 0.f;
        anAxis.Rotation = gp_Trsf();
        anAxis.SectorData.Angle = 0.f;
        anAxis.SectorData.Side = false;
        anAxis.SectorData.PreviousSecond = 0.0;
    }
}

void ModelPrs_AISManipulatorRuler::SetPosition (const gp_Ax2& thePosition)
{
    // Checked before the comparison, since NaN compares false and would otherwise be stored as a
    // new position.
    if (!ModelPrs_AISManipulatorPlacement::IsFinite (thePosition)) {
        throw Base_Exception ("ModelPrs_AISManipulatorRuler::SetPosition: the position is not finite");
    }
    if (ModelPrs_AISManipulatorPlacement::IsSame (myPosition, thePosition)) {
        return;
    }
    myPosition = thePosition;
    myAxes[0].PositionAxis = gp_Ax1 (myPosition.Location(), myPosition.XDirection());
    myAxes[1].PositionAxis = gp_Ax1 (myPosition.Location(), myPosition.YDirection());
    myAxes[2].PositionAxis = gp_Ax1 (myPosition.Location(), myPosition.Direction());
    updateTransformation();
}

void ModelPrs_AISManipulatorRuler::updateTransformation()
{
    AIS_InteractiveObject::setLocalTransformation (
        new TopLoc_Datum3D (ModelPrs_AISManipulatorPlacement::LocalTransformation (myPosition, myIsZoomPersistent)));
    if (myIsZoomPersistent) {
        const Handle(Graphic3d_TransformPers) aPers =
            ModelPrs_AISManipulatorPlacement::ZoomPersistence (TransformPersistence(), myPosition.Location());
        if (!aPers.IsNull()) {
            setTransformPersistence (aPers);
        }
    }
}

void ModelPrs_AISManipulatorRuler::SetZoomPersistence (bool theToEnable)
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

// Ignored while zoom persistence is on, because updateTransformation manages the anchor then.
// Internal callers use setTransformPersistence, which has no such test.
void ModelPrs_AISManipulatorRuler::SetTransformPersistence (const Handle(Graphic3d_TransformPers)& theTrsfPers)
{
    if (myIsZoomPersistent) {
        return;
    }
    setTransformPersistence (theTrsfPers);
}

void ModelPrs_AISManipulatorRuler::setTransformPersistence (const Handle(Graphic3d_TransformPers)& theTrsfPers)
{
    AIS_InteractiveObject::SetTransformPersistence (theTrsfPers);
}

// Refers to the live field, so a kept reference follows later drags. The value has the opposite
// sign of the movement along the axis.
const float& ModelPrs_AISManipulatorRuler::TranslationDistance (const int& theAxisIndex) const
{
    checkAxisIndex (theAxisIndex, "TranslationDistance");
    return myAxes[theAxisIndex].TranslationDistance;
}

const float& ModelPrs_AISManipulatorRuler::RotationAngle (const int& theAxisIndex) const
{
    checkAxisIndex (theAxisIndex, "RotationAngle");
    return myAxes[theAxisIndex].SectorData.Angle;
}

void ModelPrs_AISManipulatorRuler::Compute (const Handle(PrsMgr_PresentationManager)&,
                                            const Handle(Prs3d_Presentation)& thePrs,
                                            const Standard_Integer            theMode)
{
    if (theMode != THE_DISPLAY_MODE) {
        return;
    }
    thePrs->SetInfiniteState (Standard_True);
    thePrs->SetMutable (Standard_True);
    for (int anIndex = 0; anIndex < 3; ++anIndex) {
        Axis& anAxis = myAxes[anIndex];
        if (anAxis.HasTranslation) {
            computeTranslation (anIndex, thePrs);
        }
        if (anAxis.HasRotation) {
            computeRotation (anAxis, thePrs);
        }
    }
    thePrs->SetDisplayPriority (THE_DISPLAY_PRIORITY);
    updateTransformation();
}

void ModelPrs_AISManipulatorRuler::computeTranslation (int theIndex, const Handle(Prs3d_Presentation)& thePrs)
{
    Axis& anAxis = myAxes[theIndex];
    anAxis.TranslationGroup = thePrs->NewGroup();
    const gp_Vec& aShift = anAxis.TranslationVector;
    const gp_Dir& aDir = anAxis.ReferenceAxis.Direction();
    anAxis.RulerDirection[0] = aDir.X();
    anAxis.RulerDirection[1] = aDir.Y();
    anAxis.RulerDirection[2] = aDir.Z();

    // the ruler runs from the gizmo (the local origin) back to the drag's start
    const double aDot = aShift.Dot (gp_Vec (aDir));
    // The start lies opposite to the movement, hence the sign: a shift of 12 along +X gives -12
    // and a line from (-12, 0, 0) to the origin. The length is that of the whole shift, not of its
    // part along the axis, and a shift square to the axis gives 0.
    const double aDistance = aDot > 0.0 ? -aShift.Magnitude() : (aDot < 0.0 ? aShift.Magnitude() : 0.0);
    anAxis.TranslationDistance = static_cast<float> (aDistance);

    anAxis.RulerArrays.clear();
    Handle(Graphic3d_ArrayOfPolylines) aLine = new Graphic3d_ArrayOfPolylines (2);
    aLine->AddVertex (gp_Pnt (aDir.XYZ() * aDistance));
    aLine->AddVertex (gp::Origin());
    anAxis.RulerArrays.push_back (aLine);

    if (aDistance != 0.0) {
        const float aCount = std::trunc (std::fabs (static_cast<float> (aDistance)) / THE_TICK_STEP);
        // Ticks begin at the drag's start and step towards the gizmo: for -12 the count is trunc
        // (12 / 5) = 2 and the step is -5, so they stand at -12, -7 and -2.
        const double aStep = std::copysign (static_cast<double> (THE_TICK_STEP), aDistance);
        for (int aTick = 0; aTick <= static_cast<int> (aCount); ++aTick) {
            anAxis.RulerArrays.push_back (tick (theIndex, aDistance - aStep * aTick));
        }
    }

    anAxis.TranslationGroup->SetGroupPrimitivesAspect (myDrawer->LineAspect()->Aspect());
    for (const Handle(Graphic3d_ArrayOfPolylines)& anArray : anAxis.RulerArrays) {
        anAxis.TranslationGroup->AddPrimitiveArray (anArray);
    }
}

void ModelPrs_AISManipulatorRuler::computeRotation (Axis& theAxis, const Handle(Prs3d_Presentation)& thePrs)
{
    theAxis.RotationGroup = thePrs->NewGroup();
    Sector& aSector = theAxis.SectorData;
    gp_Pnt aReference;
    // The zero direction runs along the next axis in the cycle, Y for X, Z for Y and X for Z.
    // PlaneName tells BuildSectorArc which coordinates to read.
    if (theAxis.ReferenceAxis.IsCoaxial (gp::OX(), Precision::Angular(), Precision::Confusion())) {
        aSector.PlaneName = "YZ";
        aReference = gp_Pnt (0.0, THE_SECTOR_RADIUS, 0.0);
    } else if (theAxis.ReferenceAxis.IsCoaxial (gp::OY(), Precision::Angular(), Precision::Confusion())) {
        aSector.PlaneName = "ZX";
        aReference = gp_Pnt (0.0, 0.0, THE_SECTOR_RADIUS);
    } else {
        aSector.PlaneName = "XY";
        aReference = gp_Pnt (THE_SECTOR_RADIUS, 0.0, 0.0);
    }
    // where the reference direction stood when the drag started, seen now
    const gp_Pnt anEnd = aReference.Transformed (theAxis.Rotation.Inverted());
    // The inverse is used because the local axes turn with the gizmo: after +30 degrees about Z
    // the start direction appears at (212.2, -122.5, 0).
    aSector.EndPoint[0] = anEnd.X();
    aSector.EndPoint[1] = anEnd.Y();
    aSector.EndPoint[2] = anEnd.Z();

    Handle(Graphic3d_ArrayOfTriangleFans) aFan = new Graphic3d_ArrayOfTriangleFans (THE_FAN_CAPACITY);
    aFan->AddVertex (gp::Origin());
    BuildSectorArc (aSector, aFan);
    aSector.FanArrays.clear();
    aSector.FanArrays.push_back (aFan);
    theAxis.RotationGroup->AddPrimitiveArray (aFan);
    theAxis.RotationGroup->SetGroupPrimitivesAspect (myDrawer->ShadingAspect()->Aspect());
}

// Appends the arc to a fan that already holds its centre, and updates the sector's angle and
// memory. The result depends on Side and PreviousSecond as the preceding call left them, so the
// order of calls matters.
void ModelPrs_AISManipulatorRuler::BuildSectorArc (Sector& theSector, const Handle(Graphic3d_ArrayOfTriangleFans)& theFan)
{
    const double aRadius = THE_SECTOR_RADIUS;
    const double* anEnd = theSector.EndPoint;
    // in-plane coordinates: u along the reference direction, w across it
    double anU = 0.0, aW = 0.0;
    if (theSector.PlaneName == "YZ") {
        anU = anEnd[1]; aW = anEnd[2];
    } else if (theSector.PlaneName == "ZX") {
        anU = anEnd[2]; aW = anEnd[0];
    } else {
        anU = anEnd[0]; aW = anEnd[1];
    }
    const auto aPoint = [&theSector] (double theC, double theW) {
        if (theSector.PlaneName == "YZ") {
            return gp_Pnt (0.0, theC, theW);
        }
        if (theSector.PlaneName == "ZX") {
            return gp_Pnt (theW, 0.0, theC);
        }
        return gp_Pnt (theC, theW, 0.0);
    };

    float anAngle = static_cast<float> (std::atan2 (std::fabs (aW), anU) * 180.0 / M_PI);
    const double aPrevious = theSector.PreviousSecond;
    // atan2 of |w| gives only 0 to 180 degrees, so past half a turn the angle is taken the long
    // way round. With Side false, a previous w above 0, u = -230.2 and w = 83.8, the 160 degrees
    // become 360 - 160 = 200.
    if (anAngle != 0.f && ((!theSector.Side && aPrevious > 0.0) || (theSector.Side && aPrevious < 0.0))) {
        anAngle = 360.f - anAngle;
    }
    theSector.Angle = anAngle;

    // the side records in which sense the end point last crossed the reference half-line
    if (aPrevious >= 0.0 && aW <= 0.0 && anU >= 0.0) {
        // Only a crossing with u at or above 0 changes the side. Crossing the far half-line at 180
        // degrees keeps it, which lets the angle grow on towards 360.
        theSector.Side = false;
    } else if (aPrevious <= 0.0 && aW >= 0.0 && anU >= 0.0) {
        theSector.Side = true;
    }

    // an end point a rounding beyond the circle walks from the circle's edge
    const double aStart = std::clamp (anU, -aRadius, aRadius);
    const auto aHalf = [aRadius] (double theC) { return std::sqrt (std::max (0.0, aRadius * aRadius - theC * theC)); };
    const auto anAdd = [&] (double theC, double theW) {
        // Vertices beyond the allocated number are dropped rather than written past the array.
        if (theFan->VertexNumber() < theFan->VertexNumberAllocated()) {
            theFan->AddVertex (aPoint (theC, theW));
        }
    };
    const auto aWalkUp = [&] (double theFrom, double theSign) {
        for (double aC = theFrom; aC <= aRadius; aC += THE_ARC_STEP) {
            anAdd (aC, theSign * aHalf (aC));
        }
    };
    const auto aWalkDown = [&] (double theFrom, double theSign) {
        for (double aC = theFrom; aC >= -aRadius; aC -= THE_ARC_STEP) {
            anAdd (aC, theSign * aHalf (aC));
        }
    };
    // The arc runs from the end point to the reference direction. With Side false and w at or
    // below 0, one walk along the negative half is enough; with w above 0 it goes down to -245 and
    // back up the other half, covering more than half a turn. Side true mirrors this.
    if (!theSector.Side) {
        if (aW <= 0.0) {
            aWalkUp (aStart, -1.0);
        } else {
            aWalkDown (aStart, 1.0);
            aWalkUp (-aRadius, -1.0);
        }
    } else {
        if (aW > 0.0) {
            aWalkUp (aStart, 1.0);
        } else {
            aWalkDown (aStart, -1.0);
            aWalkUp (-aRadius, 1.0);
        }
    }
    // Steps of 0.1 from an arbitrary start seldom land on the radius, so this point closes the
    // sector.
    anAdd (aRadius, 0.0);
    // Stored last, as the angle and the side above need the value of the preceding call.
    theSector.PreviousSecond = aW;
}

}
}
