#ifndef _ModelPrs_OCCTextInteractiveObjectBuilder_HeaderFile
#define _ModelPrs_OCCTextInteractiveObjectBuilder_HeaderFile

#include <movri/ModelPrs_LabelData.hxx>
#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/ModelData_Shape.hxx>

#include <NCollection_Array1.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_Presentation.hxx>
#include <StdPrs_BRepTextBuilder.hxx>
#include <gp_Pnt.hxx>

#include <memory>
#include <vector>

namespace movri {
namespace internal {

//! Builds the texts of one presentation object as meshed glyph faces placed in
//! each label's plane, and keeps, for each text, a rectangle in model space
//! that the owner selects the text by.
//!
//! Owners call PrecomputeText once per label before their first Compute (label
//! objects), or Clear, PrecomputeText and Compute each time they compute
//! (gizmo elements). Used by its owner only, on one thread at a time; the
//! fonts come from the process-wide font cache and are shared safely between
//! threads. Never copied.
class ModelPrs_OCCTextInteractiveObjectBuilder
{
public:
    MOVRIVIEW_EXPORT ModelPrs_OCCTextInteractiveObjectBuilder();
    MOVRIVIEW_EXPORT ~ModelPrs_OCCTextInteractiveObjectBuilder();

    ModelPrs_OCCTextInteractiveObjectBuilder (const ModelPrs_OCCTextInteractiveObjectBuilder&) = delete;
    ModelPrs_OCCTextInteractiveObjectBuilder& operator= (const ModelPrs_OCCTextInteractiveObjectBuilder&) = delete;

    //! Lays out, meshes and places the label's text, and appends its shape and
    //! its selection rectangle (the text box enlarged by 1.1 about its centre).
    //! True when both were appended; false, with nothing appended, for a null
    //! label, a font that is not found, a text without glyph faces (empty or
    //! spaces only) or a label whose frame is undefined. A meshing failure is
    //! logged ("BuildTriangulation ...") and the text is kept as it is.
    //! Marks the builder computed in every case.
    MOVRIVIEW_EXPORT bool PrecomputeText (const std::shared_ptr<ModelPrs_LabelData>& theLabel);

    //! Draws every text, one group each, shaded with the drawer's shading aspect.
    MOVRIVIEW_EXPORT void Compute (const Handle(Prs3d_Presentation)& thePrs, const Handle(Prs3d_Drawer)& theDrawer) const;

    //! Forgets the texts and clears the computed mark.
    MOVRIVIEW_EXPORT void Clear();

    //! True after any PrecomputeText since construction or the last Clear.
    bool IsComputed() const noexcept { return myComputed; }
    //! Placed text shapes, in build order.
    const std::vector<ModelData_Shape>& Shapes() const noexcept { return myShapes; }
    //! One rectangle per shape (bounds 1 to 4: corners in model space).
    const std::vector<NCollection_Array1<gp_Pnt> >& Rectangles() const noexcept { return myRectangles; }

private:
    bool                                     myComputed;
    std::vector<ModelData_Shape>             myShapes;
    std::vector<NCollection_Array1<gp_Pnt> > myRectangles;
    StdPrs_BRepTextBuilder                   myTextBuilder;
};

}
}

#endif
