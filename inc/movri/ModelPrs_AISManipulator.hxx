#ifndef _ModelPrs_AISManipulator_HeaderFile
#define _ModelPrs_AISManipulator_HeaderFile

#include <movri/ModelPrs_AISManipulatorMode.hxx>
#include <movri/ModelPrs_AISManipulatorObjectSequence.hxx>
#include <movri/ModelPrs_LabelData.hxx>
#include <movri/ModelPrs_Macro.hxx>

#include <AIS_InteractiveObject.hxx>
#include <Graphic3d_ArrayOfPrimitives.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_Structure.hxx>
#include <NCollection_Sequence.hxx>
#include <Quantity_Color.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <TopoDS_Shape.hxx>

#include <string>
#include <utility>
#include <vector>

class Bnd_Box;
class gp_Lin;
class V3d_View;

namespace movri {
namespace internal {

//! Three-axis transform gizmo as an OCCT interactive object, for hosts that
//! drive an OCCT interactive context themselves; the library never creates
//! one. Around its position it draws a double-headed arrow per axis
//! (translation), a ring per axis (rotation), a centre cross and, next to the
//! active part, a value label. Attached to one or more interactive objects, it
//! turns cursor positions in a view into a translation along one axis (snapped
//! to tenths of a unit) or a rotation about one axis (snapped to whole
//! degrees) and applies it to the objects' local transformations.
//!
//! Use: create, display in the context, Attach, then StartTransform on a press
//! over a detected part, Transform (x, y, view) on every move and
//! StopTransform (true) on release, or StopTransform (false) to put the objects
//! back. The geometry is built around the origin along X, Y and Z and placed
//! by the gizmo's own local transformation; with zoom persistence (default)
//! one unit is about one pixel. Colours by default: parts white, dimmed parts
//! and centre cross grey, texts white; drawn on the topmost Z-layer.
//!
//! Runs on the thread that owns the interactive context, like every OCCT
//! interactive object. A non-finite pick ray or transformation is refused with
//! Base_Exception before anything moves.
class MOVRIVIEW_EXPORT ModelPrs_AISManipulator : public AIS_InteractiveObject
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_AISManipulator, AIS_InteractiveObject)

public:
    //! Whether the gizmo follows the objects while they are dragged.
    struct BehaviorOnTransform
    {
        bool FollowTranslation = true; //!< moves with the objects during a translation drag
        bool FollowRotation = true;    //!< turns with the objects during a rotation drag
    };

    //! One axis of the gizmo: the geometry of its arrow and ring, the groups
    //! and highlight structures they are drawn in, and the value shown next to
    //! its active part. Built around the origin along the reference direction.
    class MOVRIVIEW_EXPORT Axis
    {
    public:
        //! The double-headed arrow: its length (50 until computed, then 70),
        //! its start point and its one polyline array.
        struct Arrow
        {
            float                                             Length = 50.f;
            gp_Pnt                                            Start;
            std::vector<Handle(Graphic3d_ArrayOfPrimitives)> Arrays;
        };

        //! The ring: its point and, once computed, the triangle marker, the
        //! short arc and the full circle (in this order).
        struct Ring
        {
            gp_Pnt                                            Point;
            std::vector<Handle(Graphic3d_ArrayOfPrimitives)> Arrays;
        };

        Axis (const gp_Ax1& theAxis, const Quantity_Color& theColor1, const Quantity_Color& theColor2);

        //! Computes the axis's parts into the gizmo's presentation (display mode 1).
        void Compute (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                      const Handle(Prs3d_Presentation)&         thePrs,
                      const Handle(Prs3d_Drawer)&               theDrawer);

        //! The text of the translation label: |trunc (v x 10) / 10| with six decimals.
        static std::string TranslationLabelText (float theValue);
        //! The text of the rotation label: the value truncated toward zero, signed.
        static std::string RotationLabelText (float theValue);
        //! Where the translation label of the axis along theReference is anchored.
        static gp_Pnt TranslationLabelPosition (const gp_Dir& theReference, double theFontSize);
        //! Where the rotation label of the axis along theReference is anchored.
        static gp_Pnt RotationLabelPosition (const gp_Dir& theReference, double theFontSize);
        //! The direction along which the ring handle of theReference's axis lies.
        static gp_Dir HandleDirection (const gp_Ax1& theReference);

        const gp_Ax1& ReferenceAxis() const noexcept { return myReferenceAxis; }
        const gp_Ax1& CurrentAxis() const noexcept { return myCurrentAxis; }
        void SetCurrentAxis (const gp_Ax1& theAxis) noexcept { myCurrentAxis = theAxis; }

        const Quantity_Color& FirstColor() const noexcept { return myColor1; }
        const Quantity_Color& SecondColor() const noexcept { return myColor2; }
        void SetFirstColor (const Quantity_Color& theColor) noexcept { myColor1 = theColor; }
        void SetSecondColor (const Quantity_Color& theColor) noexcept { myColor2 = theColor; }

        const gp_Pnt& RingHandlePoint() const noexcept { return myRingHandlePoint; }
        float TranslationValue() const noexcept { return myTranslationValue; }
        float RotationValue() const noexcept { return myRotationValue; }
        void SetTranslationValue (float theValue) noexcept { myTranslationValue = theValue; }
        void SetRotationValue (float theValue) noexcept { myRotationValue = theValue; }

        bool HasTranslation() const noexcept { return myHasTranslation; }
        bool HasRotation() const noexcept { return myHasRotation; }
        void SetTranslation (bool theOn) noexcept { myHasTranslation = theOn; }
        void SetRotation (bool theOn) noexcept { myHasRotation = theOn; }

        bool IsTranslationFirstColor() const noexcept { return myTranslationFirstColor; }
        bool IsRotationFirstColor() const noexcept { return myRotationFirstColor; }
        void SetFirstColorFlags (bool theOn) noexcept { myTranslationFirstColor = theOn; myRotationFirstColor = theOn; }

        bool IsRotationActive() const noexcept { return myRotationActive; }
        bool IsTranslationActive() const noexcept { return myTranslationActive; }
        void SetRotationActive (bool theOn) noexcept { myRotationActive = theOn; }
        void SetTranslationActive (bool theOn) noexcept { myTranslationActive = theOn; }

        //! Makes the axis's value labels: a copy of theLabels, each with its
        //! text laid out at the origin in the XOY plane (a null shape when the
        //! font or the glyphs are missing) and the width and height of its
        //! text box (0 when there is none).
        void SetLabels (const std::vector<ModelPrs_LabelData>& theLabels);
        const std::vector<ModelPrs_LabelData>& Labels() const noexcept { return myLabels; }
        const std::vector<TopoDS_Shape>& TextShapes() const noexcept { return myTextShapes; }
        const std::vector<std::pair<double, double> >& TextExtents() const noexcept { return myTextExtents; }

        const Arrow& ArrowData() const noexcept { return myArrow; }
        const Ring& RingData() const noexcept { return myRing; }

        const Handle(Graphic3d_Group)& TranslationGroup() const noexcept { return myTranslationGroup; }
        const Handle(Graphic3d_Group)& RotationGroup() const noexcept { return myRotationGroup; }
        const Handle(Graphic3d_Structure)& TranslationHighlight() const noexcept { return myTranslationHighlight; }
        const Handle(Graphic3d_Structure)& RotationHighlight() const noexcept { return myRotationHighlight; }

    protected:
        void buildArrow();
        void buildRing (const gp_Dir& theHandleDirection);
        void addArc (const gp_Pnt& thePoint, double theWidth);
        void setTextAspect (const Handle(Prs3d_Drawer)& theDrawer);
        //! Draws the first text shape at the label in the plane (a location and
        //! a normal), readable from either side.
        void drawLabel (const Handle(Prs3d_Presentation)& thePrs, const ModelPrs_LabelData& theLabel,
                        const Handle(Prs3d_Drawer)& theDrawer, const gp_Ax1& thePlane);

    private:
        //! Makes the one value label of a part and draws it with the drawer's text colour.
        void showLabel (const Handle(Prs3d_Presentation)& thePrs, const Handle(Prs3d_Drawer)& theDrawer,
                        const std::string& theText, const gp_Pnt& thePosition, const gp_Dir& theTextDirection,
                        const gp_Ax1& thePlane);
        void computeTranslation (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                                 const Handle(Prs3d_Presentation)&         thePrs,
                                 const Handle(Prs3d_Drawer)&               theDrawer);
        void computeRotation (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                              const Handle(Prs3d_Presentation)&         thePrs,
                              const Handle(Prs3d_Drawer)&               theDrawer);

        gp_Ax1                      myReferenceAxis;
        gp_Ax1                      myCurrentAxis;
        Quantity_Color              myColor1;
        Quantity_Color              myColor2;
        gp_Pnt                      myRingHandlePoint;
        float                       myTranslationValue;
        float                       myRotationValue;
        bool                        myHasTranslation;
        bool                        myHasRotation;
        bool                        myTranslationFirstColor;
        bool                        myRotationFirstColor;
        bool                        myRotationActive;
        bool                        myTranslationActive;
        Arrow                       myArrow;
        Ring                        myRing;
        Handle(Graphic3d_Group)     myTranslationGroup;
        Handle(Graphic3d_Group)     myRotationGroup;
        Handle(Graphic3d_Structure) myTranslationHighlight;
        Handle(Graphic3d_Structure) myRotationHighlight;
        std::vector<ModelPrs_LabelData>           myLabels;
        std::vector<TopoDS_Shape>                 myTextShapes;
        std::vector<std::pair<double, double> >   myTextExtents;
    };

public:
    ModelPrs_AISManipulator();
    ~ModelPrs_AISManipulator() override;

    //! Parts' colour, colour of the other parts while one is active and of the
    //! centre cross, and text colour of the value labels.
    void SetColor (const Quantity_Color& theColor1, const Quantity_Color& theColor2, const Quantity_Color& theTextColor);

    //! Switches the translation (mode 1) or rotation (mode 2) part of axis 0..2
    //! on or off and redisplays; other modes change nothing. Base_Exception for
    //! another index.
    void SetPart (int theAxisIndex, ModelPrs_AISManipulatorMode theMode, bool theEnabled);

    //! Activates selection mode theMode in the context when attached and displayed.
    void EnableMode (ModelPrs_AISManipulatorMode theMode);

    //! Values shown by the value labels of axis 0..2 (Base_Exception for another index).
    void SetTranslationDistance (float theValue, int theAxisIndex);
    void SetRotationAngle (float theValue, int theAxisIndex);

    //! Attaches to one object; a gizmo is refused (nothing happens).
    void Attach (const Handle(AIS_InteractiveObject)& theObject, int theModes);
    //! Attaches to a sequence of objects and centres on their boxes; theModes is
    //! a bit set of ModelPrs_AISManipulatorMode. An empty sequence changes nothing.
    void Attach (const Handle(ModelPrs_AISManipulatorObjectSequence)& theObjects, int theModes);
    void Detach();

    Handle(ModelPrs_AISManipulatorObjectSequence) Objects() const;
    //! The attached object at 1-based theIndex; null when not attached or
    //! nothing is attached; Base_Exception outside 1 to the sequence length.
    Handle(AIS_InteractiveObject) Object (int theIndex) const;
    Handle(AIS_InteractiveObject) Object() const;
    bool IsAttached() const;

    bool HasActiveMode() const;
    bool HasActiveTransformation() const noexcept { return myStarted; }
    ModelPrs_AISManipulatorMode ActiveMode() const noexcept { return myCurrentMode; }
    int& ActiveAxisIndex() noexcept { return myCurrentIndex; }
    const gp_Ax2& Position() const noexcept { return myPosition; }

    //! Local transformation of the first (or 1-based theIndex) attached object
    //! when the drag started; the identity when there is none. Base_Exception
    //! outside 1 to the number of start transformations.
    gp_Trsf StartTransformation() const;
    gp_Trsf StartTransformation (int theIndex) const;

    //! Starts a drag of the active part at the cursor (view pixels).
    void StartTransform (int theX, int theY, const Handle(V3d_View)& theView);
    //! One drag step: computes, snaps and applies the transformation of the
    //! whole drag; returns it (the identity when nothing was done).
    gp_Trsf Transform (int theX, int theY, const Handle(V3d_View)& theView);
    //! The transformation of the drag so far, multiplied onto theTrsf; false when nothing changes.
    bool ObjectTransformation (int theX, int theY, const Handle(V3d_View)& theView, gp_Trsf& theTrsf);
    //! Applies the whole drag theTrsf to the attached objects (and to the gizmo).
    void Transform (const gp_Trsf& theTrsf);
    //! Ends the drag; false puts the objects and the gizmo back where they started.
    void StopTransform (bool theToApply = true);
    void DeactivateCurrentMode();

    void SetModeActivationOnDetection (bool theToEnable) noexcept { myIsActivationOnDetection = theToEnable; }
    bool IsModeActivationOnDetection() const noexcept { return myIsActivationOnDetection; }
    void SetZoomPersistence (bool theToEnable);
    bool ZoomPersistence() const noexcept { return myIsZoomPersistent; }
    void SetTransformBehavior (const BehaviorOnTransform& theBehavior) noexcept { myBehavior = theBehavior; }
    const BehaviorOnTransform& TransformBehavior() const noexcept { return myBehavior; }
    BehaviorOnTransform& ChangeTransformBehavior() noexcept { return myBehavior; }
    void SetPosition (const gp_Ax2& thePosition);

    //! Ignored while zoom persistence is on.
    void SetTransformPersistence (const Handle(Graphic3d_TransformPers)& theTrsfPers) override;

    const Axis& AxisAt (int theIndex) const { return myAxes[theIndex]; }

    Standard_Boolean AcceptDisplayMode (const Standard_Integer) const override { return Standard_True; }
    Standard_Boolean AcceptShapeDecomposition() const override { return Standard_False; }
    void HilightSelected (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                          const SelectMgr_SequenceOfOwner&          theOwners) override;
    void ClearSelected() override;
    void ClearDynamicHighlight (const Handle(PrsMgr_PresentationManager)& thePrsMgr) override;
    void HilightOwnerWithColor (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                                const Handle(Prs3d_Drawer)&               theStyle,
                                const Handle(SelectMgr_EntityOwner)&      theOwner) override;
    Standard_Boolean IsAutoHilight() const override { return Standard_False; }
    AIS_KindOfInteractive Type() const override { return AIS_KindOfInteractive_Dimension; }
    Standard_Integer Signature() const override { return -1; }

protected:
    void InitDrawer (const Quantity_Color& theColor1, const Quantity_Color& theColor2, const Quantity_Color& theTextColor);
    void InitAxes (const Quantity_Color& theColor1, const Quantity_Color& theColor2);
    void InitCentre (const Quantity_Color& theColor);

    //! Truncates the drag: translations to tenths of a unit, rotations to whole
    //! degrees (the previous angle becomes the truncated one).
    void GetTrsfWithRoundedValues (gp_Trsf& theTrsf);

    void Compute (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                  const Handle(Prs3d_Presentation)&         thePrs,
                  const Standard_Integer                    theMode) override;
    void ComputeSelection (const Handle(SelectMgr_Selection)& theSelection, const Standard_Integer theMode) override;

    //! A local transformation set from outside is ignored: the gizmo places itself.
    void setLocalTransformation (const Handle(TopLoc_Datum3D)&) override {}

    void attachToBox (const Bnd_Box& theBox);
    Handle(Graphic3d_Group) getGroup (int theAxisIndex, ModelPrs_AISManipulatorMode theMode) const;
    Handle(Graphic3d_Structure) getHighlightPresentation (const Handle(SelectMgr_EntityOwner)& theOwner) const;
    void updateTransformation();
    void setTransformPersistence (const Handle(Graphic3d_TransformPers)& theTrsfPers);

private:
    void redisplay();
    void markActivePart();
    //! Draws every part in the second colour, marks the current part active and redisplays.
    void showActivePart();
    //! The highlight structures of the parts that have one.
    std::vector<Handle(Graphic3d_Structure)> highlights() const;
    //! Clears the active part and gives every part its first colour again.
    void resetParts();
    bool objectTransformation (const gp_Lin& theRay, gp_Trsf& theTrsf);

    Axis                           myAxes[3];
    Quantity_Color                 myCentreColor;
    double                         myCentreHalfLength;
    gp_Ax2                         myPosition;
    int32_t                        myCurrentIndex;
    ModelPrs_AISManipulatorMode    myCurrentMode;
    bool                           myIsActivationOnDetection;
    bool                           myIsZoomPersistent;
    BehaviorOnTransform            myBehavior;
    NCollection_Sequence<gp_Trsf>  myStartTrsfs;
    bool                           myStarted;
    gp_Ax2                         myStartPosition;
    gp_Pnt                         myStartPick;
    double                         myPrevAngle;
};

DEFINE_STANDARD_HANDLE (ModelPrs_AISManipulator, AIS_InteractiveObject)

}
}

#endif
