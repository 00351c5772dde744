#ifndef _ModelPrs_OCCLabelInteractiveObject_HeaderFile
#define _ModelPrs_OCCLabelInteractiveObject_HeaderFile

#include <movri/ModelPrs_LabelSet.hxx>
#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_OCCHelper.hxx>
#include <movri/ModelPrs_OCCTextInteractiveObjectBuilder.hxx>

#include <movri/core/Base_NoAssignment.hxx>
#include <movri/core/ModelData_Appearance.hxx>

#include <AIS_InteractiveObject.hxx>

#include <mutex>

namespace movri {
namespace internal {

//! Shows one label set in an OCCT view: its texts as meshed glyph faces in
//! each label's plane, its polylines as lines and its triangles filled, all in
//! one presentation, selected as a whole through one owner (each text is
//! picked by its rectangle). Every display and selection mode gives the same.
//!
//! Colours: without an appearance texts and triangles are black and lines take
//! the line aspect inherited from the interactive context; an appearance with a
//! generic colour colours all of them while computing, and the drawer is given
//! back unchanged afterwards. Selected objects are highlighted with
//! CustomizedHighlightDrawer.
//!
//! Threads: Precompute may run on building threads before display; Compute,
//! ComputeSelection and SetAppearance run under the scene's interactive-context
//! lock on the thread that displays or updates the object.
class MOVRIVIEW_EXPORT ModelPrs_OCCLabelInteractiveObject : public AIS_InteractiveObject, private Base_NoAssignment
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCLabelInteractiveObject, AIS_InteractiveObject)

public:
    explicit ModelPrs_OCCLabelInteractiveObject (const ModelPrs_LabelSet& theLabelSet);
    ~ModelPrs_OCCLabelInteractiveObject() override;

    //! Shares the set's labels, lines and triangles and marks every display mode
    //! for recomputation. Texts and arrays built already are kept.
    void SetLabelData (const ModelPrs_LabelSet& theLabelSet);

    //! Stores the appearance (shared); the caller marks the presentations for recomputation.
    void SetAppearance (const ModelData_Appearance& theAppearance);
    const ModelData_Appearance& Appearance() const noexcept { return myAppearance; }

    //! Builds the texts and the primitive arrays once; later calls do nothing.
    //! Safe from several threads: nodes that show one shared object may
    //! precompute it on different building threads at once.
    void Precompute();

    //! The placed texts and their selection rectangles.
    const ModelPrs_OCCTextInteractiveObjectBuilder& Texts() const noexcept { return myTexts; }

    //! The process-wide selection highlight of label objects (and of the scene's
    //! dimensions): OCCT colour 45, top Z layer, colour highlighting. Made once,
    //! thread-safe; every call returns the same drawer.
    static Handle(Prs3d_Drawer) CustomizedHighlightDrawer();

    //! One owner (priority 0) for the arrays' entities and each text's rectangle, whatever the mode.
    void ComputeSelection (const Handle(SelectMgr_Selection)& theSelection,
                           const Standard_Integer theMode) override;

protected:
    //! Draws the arrays and the texts, whatever the mode.
    void Compute (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                  const Handle(Prs3d_Presentation)& thePrs,
                  const Standard_Integer theMode) override;

private:
    ModelPrs_LabelDataVector                  myLabels;
    ModelData_PolyLineSet                     myPolyLines;
    ModelData_IndexedTriangleSet              myTriangles;
    ModelData_Appearance                      myAppearance;
    ModelPrs_OCCHelper::PrimitiveArrayCache   myArrays;
    ModelPrs_OCCTextInteractiveObjectBuilder  myTexts;
    std::mutex                                myPrecomputeMutex;
};

}
}

#endif
