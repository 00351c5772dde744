#ifndef _ModelPrs_BRepRepresentationContent_HeaderFile
#define _ModelPrs_BRepRepresentationContent_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>

#include <AIS_InteractiveObject.hxx>
#include <TopoDS_Shape.hxx>

#include <memory>
#include <mutex>

namespace movri {
namespace internal {

class ModelPrs_PresentationRecord;

//! What the two B-rep representation objects (ModelPrs_BRepRepresentationInteractiveObject
//! and ModelPrs_OCCBRepRepresentationInteractiveObject) share: the content they
//! show (a representation, or one body of it, in one appearance, with or
//! without the sub-shape appearances taking priority) and the bodies of their
//! common operations. Each object holds one and forwards to it, keeping only
//! what differs between them. Used on the thread of its object, except
//! Precompute (see there).
class MOVRIVIEW_EXPORT ModelPrs_BRepRepresentationContent
{
public:
    //! The whole representation (theBody null) or one body of it.
    ModelPrs_BRepRepresentationContent (const ModelData_Body& theBody,
                                        const ModelData_BRepRepresentation& theRepresentation,
                                        const ModelData_Appearance& theAppearance);
    ~ModelPrs_BRepRepresentationContent();

    //! The content of either B-rep object, or null for any other object.
    static ModelPrs_BRepRepresentationContent* Of (const Handle(AIS_InteractiveObject)& theObject);

    //! What both objects' constructors do to themselves: the process-wide
    //! highlight drawers and highlight mode 0.
    static void InitObject (AIS_InteractiveObject& theObject);

    //! Stores the appearance when it differs (dropping a precomputed
    //! presentation); recomputation is the caller's.
    void SetAppearance (const ModelData_Appearance& theAppearance);
    const ModelData_Appearance& Appearance() const noexcept { return myAppearance; }

    void SetPriorityOfSubshapesAppearance (bool theValue) noexcept { myPriorityOfSubshapes = theValue; }
    bool PriorityOfSubshapesAppearance() const noexcept { return myPriorityOfSubshapes; }

    const ModelData_BRepRepresentation& Representation() const noexcept { return myRepresentation; }
    const ModelData_Body& Body() const noexcept { return myBody; }

    //! The shape that selection works on: the body, or all bodies as one compound.
    TopoDS_Shape SelectedShape() const;

    //! Clears the presentation and draws display modes 0 to 2 into it with the
    //! object's drawer; every other mode (for polygonal objects) stays empty.
    //! A presentation of theMode precomputed by Precompute is replayed instead.
    void Compute (const Handle(Prs3d_Drawer)& theDrawer, const Handle(Prs3d_Presentation)& thePrs, int theMode) const;

    //! Computes the presentation of theMode ahead, on the thread that builds
    //! theObject (its own object, not yet shown), with its drawer linked to
    //! theLink as showing it in a context links it (the context's default
    //! drawer); the first Compute replays it. Only the first call before any
    //! Compute does anything: an object already shown, or shared by a part shown
    //! meanwhile, is computed where it is shown.
    void Precompute (AIS_InteractiveObject& theObject, const Handle(Prs3d_Drawer)& theLink, int theMode);

    //! Drops a precomputed presentation (the drawer changed).
    void DropPrecomputed();

private:
    void computeInto (const Handle(Prs3d_Drawer)& theDrawer, const Handle(Prs3d_Presentation)& thePrs, int theMode) const;

    //! Guards the precomputed presentation: the building thread writes it, the
    //! displaying thread takes it.
    mutable std::mutex                                   myRecordMutex;
    mutable std::unique_ptr<ModelPrs_PresentationRecord> myRecord;
    mutable int                                          myRecordMode = -1;
    //! True until the first Precompute or Compute.
    mutable bool                                         myIsFresh = true;

    ModelData_BRepRepresentation myRepresentation;
    ModelData_Body               myBody;
    ModelData_Appearance         myAppearance;
    bool                         myPriorityOfSubshapes;
};

}
}

#endif
