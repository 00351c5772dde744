#ifndef _ModelPrs_ConnectedInteractive_HeaderFile
#define _ModelPrs_ConnectedInteractive_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <AIS_ConnectedInteractive.hxx>

namespace movri {
namespace internal {

//! One placed instance of a shared presentation object (connected with
//! `Connect (object, transformation)`). It draws nothing of its own: its
//! presentation connects to the shared object's presentation of the same
//! display mode and takes its display priority. Its selection regroups the
//! shared object's sensitive entities under owners of its own; for the B-rep
//! objects mode 0 picks the whole instance and mode 4 (after
//! ActivateSelectionMode(4)) its faces, from one set of entities.
//!
//! Reads MOVRI_VANTIL_NEW_RENDERER (default true) when constructed. Compute and
//! ComputeSelection run under the caller's interactive-context lock; instances
//! of one shared object must not be computed concurrently.
class MOVRIVIEW_EXPORT ModelPrs_ConnectedInteractive : public AIS_ConnectedInteractive
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_ConnectedInteractive, AIS_ConnectedInteractive)

public:
    ModelPrs_ConnectedInteractive();
    ~ModelPrs_ConnectedInteractive() override;

    //! Switches this instance's mixed owners to whole-object (0) or face (4) picking.
    void ActivateSelectionMode (int theMode) const;

    void ComputeSelection (const Handle(SelectMgr_Selection)& theSelection,
                           const Standard_Integer theMode) override;

protected:
    void Compute (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                  const Handle(Prs3d_Presentation)& thePrs,
                  const Standard_Integer theMode) override;

    void computeSubShapeSelection (const Handle(SelectMgr_Selection)& theSelection, const Standard_Integer theMode);

private:
    bool IsBRepReference() const;

private:
    bool myBatching;
};

}
}

#endif
