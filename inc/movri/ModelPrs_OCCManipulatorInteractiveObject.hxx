#ifndef _ModelPrs_OCCManipulatorInteractiveObject_HeaderFile
#define _ModelPrs_OCCManipulatorInteractiveObject_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_OCCManipulatorInteractiveObjectRotator.hxx>
#include <movri/ModelPrs_OCCManipulatorInteractiveObjectTranslator.hxx>
#include <movri/helpers/ModelPrs_OCCManipulatorTurn.hxx>

#include <AIS_InteractiveObject.hxx>
#include <AIS_ListOfInteractive.hxx>
#include <NCollection_Sequence.hxx>
#include <V3d_View.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>
#include <gp_XY.hxx>

#include <oneapi/tbb/mutex.h>

namespace movri {
namespace internal {

class ModelPrs_OCCManipulatorInteractiveObjectOwner;

//! The transform gizmo of a view port: three axis lines, three rings and
//! three double-headed arrows around the centre of the objects it is attached
//! to, of constant pixel size (zoom persistence) and drawn above the scene.
//! Hovering a part (OCCT's dynamic highlighting of its owners) makes it the
//! active one; a drag turns pointer positions into a translation along the
//! active arrow or a rotation about the active ring's axis, which each Compute
//! applies to the attached objects' local transformations. The manipulator
//! backend reads and writes the fields directly, on the host's GUI thread,
//! which also draws the frames; Mutex guards the drag transformation, Changed
//! and the values computed from them against the frame's Compute.
class MOVRIVIEW_EXPORT ModelPrs_OCCManipulatorInteractiveObject : public AIS_InteractiveObject
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCManipulatorInteractiveObject, AIS_InteractiveObject)
public:
    //! Selection modes (and bits of EnabledModes): the arrows, the rings.
    static constexpr int TranslationMode = 1;
    static constexpr int RotationMode    = 2;
    //! The only display mode computed.
    static constexpr int DisplayModeShaded = 1;

    ModelPrs_OCCManipulatorInteractiveObject();
    ~ModelPrs_OCCManipulatorInteractiveObject() override;

    //! Drawers of the parts and texts; the other colour is not used here.
    void SetColors (const Quantity_Color& theColor, const Quantity_Color& theOtherColor, const Quantity_Color& theTextColor);
    //! Switches selection modes 1 and 2 on and off in the context (attached only).
    void ActivateModes (unsigned theActivate, unsigned theDeactivate);
    //! Makes the part of the mode and index active and dims the others.
    void SetActivePart (int theMode, Standard_Integer theIndex);
    //! Back to idle: no active part, not dragging, all parts normal.
    void ClearActivePart();

    //! The axis at the placement's location along its X (0), Y (1) or main
    //! (2) direction; Standard_ProgramError for another index.
    static gp_Ax1 Axis (const gp_Ax2& thePosition, Standard_Integer theIndex);

    //! One drag step at the view pixel (x, y) of theView: multiplies
    //! theAccumulator by the step; true when it changed it or the drag started.
    bool ObjectTransformation (const Handle(V3d_View)& theView, int theX, int theY, gp_Trsf& theAccumulator);
    //! Every attached object gets theTrsf x its start transformation.
    void ApplyTransformation (const gp_Trsf& theTrsf);
    void StoreStartTransformations();
    //! Attaches theObjects in place of the attached ones. During a drag an
    //! object attached already keeps its start transformation (it carries the
    //! drag so far); a new one, built from its node (which a drag moves only
    //! when it ends), starts where it is.
    void ReplaceAttachedObjects (const AIS_ListOfInteractive& theObjects);
    //! The centre of the attached objects' boxes with the world axes.
    gp_Ax2 CentrePlacement() const;
    void Recentre();
    //! Places the gizmo at Position (orientation and zoom persistence anchor).
    void UpdateLocalTransformation();
    void UpdateValues();

    // AIS_InteractiveObject.
    void Compute (const Handle(PrsMgr_PresentationManager)& theManager, const Handle(Prs3d_Presentation)& thePrs,
                  const Standard_Integer theMode) override;
    void ComputeSelection (const Handle(SelectMgr_Selection)& theSelection, const Standard_Integer theMode) override;
    void HilightSelected (const Handle(PrsMgr_PresentationManager)&, const SelectMgr_SequenceOfOwner&) override {}
    void ClearSelected() override {}
    void ClearDynamicHighlight (const Handle(PrsMgr_PresentationManager)& theManager) override;
    void HilightOwnerWithColor (const Handle(PrsMgr_PresentationManager)& theManager, const Handle(Prs3d_Drawer)& theStyle,
                                const Handle(SelectMgr_EntityOwner)& theOwner) override;
    Standard_Boolean IsAutoHilight() const override { return Standard_False; }
    AIS_KindOfInteractive Type() const override { return AIS_KindOfInteractive_Datum; }

protected:
    //! Ignored: the gizmo places itself (UpdateLocalTransformation), so OCCT's
    //! generic ways of moving an object leave it where it is.
    void setLocalTransformation (const Handle(TopLoc_Datum3D)&) override {}

private:
    //! Angle and distance of the drag (under Mutex, inside Compute).
    void computeValues();

public:
    unsigned                                          EnabledModes;
    int                                               ActiveMode;
    ModelPrs_OCCManipulatorInteractiveObjectRotator   Rotators[3];    //!< about X, Y, Z
    ModelPrs_OCCManipulatorInteractiveObjectTranslator Translators[3]; //!< along Y, Z, X
    double                                            AxisHalfLength;
    Quantity_Color                                    AxisColor;
    bool                                              Changed;
    ModelPrs_OCCManipulatorTurn                       Turn;           //!< sense and last sine of the shown turn
    double                                            Angle;          //!< degrees, 0 to 360
    double                                            Distance;       //!< negative along the active arrow
    double                                            RingRadius;
    gp_Ax3                                            ActivePlacement;
    Standard_Integer                                  ActiveAxisIndex;
    bool                                              Dragging;
    gp_Trsf                                           DragTransformation; //!< the whole drag, world
    AIS_ListOfInteractive                             AttachedObjects;
    gp_Pnt                                            StartPick;
    NCollection_Sequence<gp_Trsf>                     StartTransformations;
    gp_Ax2                                            StartPosition;
    gp_Trsf                                           StartOrientation;
    double                                            PreviousAngle;  //!< radians
    gp_Ax2                                            Position;
    gp_XY                                             LastPointer;
    tbb::mutex                                        Mutex;
};

}
}

#endif
