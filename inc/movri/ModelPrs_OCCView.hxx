#ifndef _ModelPrs_OCCView_HeaderFile
#define _ModelPrs_OCCView_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <OpenGl_View.hxx>

#include <memory>

namespace movri {
namespace internal {

class ModelPrs_ViewCube;
struct ModelPrs_ViewCubeRenderingData;

//! OCCT view of a view port: draws the scene and then the navigation cube's
//! overlay (the cube itself draws nothing yet). Held by an OCCT handle.
class ModelPrs_OCCView : public OpenGl_View
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCView, OpenGl_View)

public:
    MOVRIVIEW_EXPORT ModelPrs_OCCView (const Handle(Graphic3d_StructureManager)& theMgr,
                                       const Handle(OpenGl_GraphicDriver)& theDriver,
                                       const Handle(OpenGl_Caps)& theCaps,
                                       OpenGl_StateCounter* theCounter);
    MOVRIVIEW_EXPORT ~ModelPrs_OCCView() override;

    //! Resizes the view and marks the cube's layout dirty.
    MOVRIVIEW_EXPORT void Resized() override;

    //! The view's cube; never empty.
    const std::shared_ptr<ModelPrs_ViewCube>& ViewCube() const noexcept { return myViewCube; }

    //! The record shared with the view port; empty until the view port hands it over.
    const std::shared_ptr<ModelPrs_ViewCubeRenderingData>& RenderingData() const noexcept { return myRenderingData; }
    void SetRenderingData (const std::shared_ptr<ModelPrs_ViewCubeRenderingData>& theData) { myRenderingData = theData; }

protected:
    //! Marks the shared rendering data dirty, when there is any.
    void MarkViewCubeDirty();

private:
    std::shared_ptr<ModelPrs_ViewCube>              myViewCube;
    std::shared_ptr<ModelPrs_ViewCubeRenderingData> myRenderingData;
};

}
}

#endif
