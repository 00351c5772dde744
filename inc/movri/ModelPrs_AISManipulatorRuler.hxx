#ifndef _ModelPrs_AISManipulatorRuler_HeaderFile
#define _ModelPrs_AISManipulatorRuler_HeaderFile

#include <movri/ModelPrs_AISManipulator.hxx>
#include <movri/ModelPrs_AISManipulatorMode.hxx>
#include <movri/ModelPrs_Macro.hxx>

#include <AIS_InteractiveObject.hxx>
#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_ArrayOfTriangleFans.hxx>
#include <Graphic3d_Group.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <string>
#include <vector>

namespace movri {
namespace internal {

//! What a host shows next to a stand-alone gizmo while it is dragged: during a
//! translation a graduated ruler from the gizmo back to where the drag started
//! (a tick every 5 model units from the start), during a rotation a filled
//! protractor sector of radius 245 from where the axis's reference direction
//! started to where it is now, with the swept angle in degrees (0 to 360).
//! The library never creates one; the host calls StartTransform, Transform and
//! StopTransform in step with the gizmo's own. Never selectable. Drawn on the
//! topmost Z-layer in the gizmo's context; lines white, sector light grey.
//! Runs on the thread that owns the interactive context.
class MOVRIVIEW_EXPORT ModelPrs_AISManipulatorRuler : public AIS_InteractiveObject
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_AISManipulatorRuler, AIS_InteractiveObject)

public:
    //! The protractor sector of one axis.
    struct Sector
    {
        double                                        EndPoint[3] = { 0.0, 0.0, 0.0 };
        std::string                                   PlaneName = "XY";
        float                                         Angle = 0.f;
        std::vector<Handle(Graphic3d_ArrayOfTriangleFans)> FanArrays;
        bool                                          Side = false;
        double                                        PreviousSecond = 0.0;
    };

    //! The measurement state of one axis.
    struct Axis
    {
        gp_Ax1                                          ReferenceAxis = gp_Ax1();
        gp_Ax1                                          PositionAxis = gp_Ax1();
        gp_Vec                                          TranslationVector = gp_Vec (0.0, 0.0, 0.0);
        gp_Trsf                                         Rotation;
        bool                                            HasTranslation = true;
        bool                                            HasRotation = true;
        float                                           TranslationDistance = 0.f;
        double                                          RulerDirection[3] = { 0.0, 0.0, 0.0 };
        std::vector<Handle(Graphic3d_ArrayOfPolylines)> RulerArrays;
        Sector                                          SectorData;
        Handle(Graphic3d_Group)                         TranslationGroup;
        Handle(Graphic3d_Group)                         RotationGroup;
    };

    explicit ModelPrs_AISManipulatorRuler (const Handle(ModelPrs_AISManipulator)& theManipulator);
    ~ModelPrs_AISManipulatorRuler() override;

    void SetColor (const Quantity_Color& theLineColor, const Quantity_Color& theShadingColor);
    Handle(ModelPrs_AISManipulator) Manipulator() const;

    //! Switches the translation (mode 1) or rotation (mode 2) part of axis 0..2;
    //! other modes do nothing. Base_Exception for another index.
    void SetPart (int theAxisIndex, ModelPrs_AISManipulatorMode theMode, bool theEnabled);

    //! Places the ruler at the gizmo's position.
    void Attach();
    //! Removes the ruler from the gizmo's context.
    void Detach();

    //! Starts a drag of the part of axis 0..2 (Base_Exception for another index).
    void StartTransform (const ModelPrs_AISManipulatorMode& theMode, const int& theAxisIndex);
    //! One drag step with the whole drag's transformation; a transformation that
    //! is not finite is refused with Base_Exception before anything changes.
    void Transform (const gp_Trsf& theTrsf);
    void StopTransform();

    void SetPosition (const gp_Ax2& thePosition);
    void DeactivateCurrentMode();
    void SetZoomPersistence (bool theToEnable);
    bool ZoomPersistence() const noexcept { return myIsZoomPersistent; }

    ModelPrs_AISManipulatorMode ActiveMode() const noexcept { return myActiveMode; }
    const gp_Ax2& Position() const noexcept { return myPosition; }
    int ActiveAxisIndex() const noexcept { return myActiveIndex; }

    //! The translation distance and sector angle of axis 0..2 as of the last Compute.
    const float& TranslationDistance (const int& theAxisIndex) const;
    const float& RotationAngle (const int& theAxisIndex) const;

    //! The measurement state of axis 0..2.
    const Axis& AxisAt (int theIndex) const { return myAxes[theIndex]; }

    //! Ignored while zoom persistence is on.
    void SetTransformPersistence (const Handle(Graphic3d_TransformPers)& theTrsfPers) override;

    //! Appends the arc of the sector to theFan (radius 245), from the end point
    //! to the reference, and updates the sector's angle, side and remembered
    //! second coordinate.
    static void BuildSectorArc (Sector& theSector, const Handle(Graphic3d_ArrayOfTriangleFans)& theFan);

    Standard_Boolean AcceptDisplayMode (const Standard_Integer) const override { return Standard_True; }
    AIS_KindOfInteractive Type() const override { return AIS_KindOfInteractive_Dimension; }
    Standard_Integer Signature() const override { return -1; }

protected:
    void InitAxes();
    void InitDrawer (const Quantity_Color& theLineColor, const Quantity_Color& theShadingColor);
    Handle(Graphic3d_Group) getGroup (int theAxisIndex, ModelPrs_AISManipulatorMode theMode) const;
    void updateTransformation();
    void setTransformPersistence (const Handle(Graphic3d_TransformPers)& theTrsfPers);

    void Compute (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                  const Handle(Prs3d_Presentation)&         thePrs,
                  const Standard_Integer                    theMode) override;
    void ComputeSelection (const Handle(SelectMgr_Selection)&, const Standard_Integer) override {}
    //! The ruler places itself.
    void setLocalTransformation (const Handle(TopLoc_Datum3D)&) override {}

private:
    void resetMeasurements();
    void computeTranslation (int theIndex, const Handle(Prs3d_Presentation)& thePrs);
    void computeRotation (Axis& theAxis, const Handle(Prs3d_Presentation)& thePrs);
    Handle(AIS_InteractiveContext) manipulatorContext() const;

    Handle(AIS_InteractiveObject) myManipulator;
    Axis                          myAxes[3];
    gp_Ax2                        myPosition;
    gp_Trsf                       myStartTrsf;
    int32_t                       myActiveIndex;
    ModelPrs_AISManipulatorMode   myActiveMode;
    bool                          myIsZoomPersistent;
    gp_Ax2                        myStartPosition;
};

DEFINE_STANDARD_HANDLE (ModelPrs_AISManipulatorRuler, AIS_InteractiveObject)

}
}

#endif
