#ifndef _ModelPrs_OCCView_HeaderFile
#define _ModelPrs_OCCView_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <OpenGl_View.hxx>

#include <memory>

namespace movri {
namespace internal {

class ModelPrs_ViewCube;
struct ModelPrs_ViewCubeRenderingData;

//! OCCT view of a view port: draws the scene and then, while the view port's
//! rendering data is enabled, the navigation cube over it in a viewport of its
//! own (laid out from the data's rectangle and device pixel ratio), with a
//! fresh depth buffer and the camera's rotation only. The cube is skipped,
//! and the scene still drawn, on a context without OpenGL 2.0 or vertex
//! buffers. The cube's OpenGL resources are made in the first frame that
//! draws it and given back in ReleaseGlResources. Held by an OCCT handle;
//! rendering thread.
class MOVRIVIEW_EXPORT ModelPrs_OCCView : public OpenGl_View
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCView, OpenGl_View)

public:
    ModelPrs_OCCView (const Handle(Graphic3d_StructureManager)& theMgr,
                                       const Handle(OpenGl_GraphicDriver)& theDriver,
                                       const Handle(OpenGl_Caps)& theCaps,
                                       OpenGl_StateCounter* theCounter);
    ~ModelPrs_OCCView() override;

    //! Resizes the view and marks the cube's layout dirty.
    void Resized() override;

    //! Gives back the cube's OpenGL resources (its elements are made again
    //! by the next frame that draws it), then the view's own.
    void ReleaseGlResources (const Handle(OpenGl_Context)& theCtx) override;

    //! The view's cube; never empty.
    const std::shared_ptr<ModelPrs_ViewCube>& ViewCube() const noexcept { return myViewCube; }

    //! The record shared with the view port; empty until the view port hands it over.
    const std::shared_ptr<ModelPrs_ViewCubeRenderingData>& RenderingData() const noexcept { return myRenderingData; }
    void SetRenderingData (const std::shared_ptr<ModelPrs_ViewCubeRenderingData>& theData) { myRenderingData = theData; }

    //! Lays the cube out when the rendering data is dirty and draws it with
    //! the view's context current, leaving every OpenGL state it changes as
    //! it found it (the depth buffer is cleared). Called by each frame after
    //! the scene; nothing while the cube has never been laid out.
    void DrawViewCube();

protected:
    //! Draws the scene, then the cube (see DrawViewCube) while the rendering
    //! data is enabled.
    void renderScene (Graphic3d_Camera::Projection theProjection,
                                       OpenGl_FrameBuffer* theReadDrawFbo,
                                       OpenGl_FrameBuffer* theOitAccumFbo,
                                       const Standard_Boolean theToDrawImmediate) override;

    //! Marks the shared rendering data dirty, when there is any.
    void MarkViewCubeDirty();

private:
    //! The cube's viewport from the rendering data, when it is dirty and finite.
    void layoutViewCube();

private:
    std::shared_ptr<ModelPrs_ViewCube>              myViewCube;
    std::shared_ptr<ModelPrs_ViewCubeRenderingData> myRenderingData;
};

}
}

#endif
