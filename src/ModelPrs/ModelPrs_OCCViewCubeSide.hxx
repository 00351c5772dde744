#ifndef _ModelPrs_OCCViewCubeSide_HeaderFile
#define _ModelPrs_OCCViewCubeSide_HeaderFile

#include "ModelPrs_OCCViewCubeElement.hxx"
#include "ModelPrs_OCCViewCubeHelper.hxx"

#include <memory>

class OpenGl_PrimitiveArray;

namespace movri {
namespace internal {

class ModelPrs_PlaneText3d;

//! One of the cube's 26 pickable elements: its triangles with vertex normals,
//! drawn in the colour of its state, and for a face its name on the face.
class MOVRIVIEW_EXPORT ModelPrs_OCCViewCubeSide : public ModelPrs_OCCViewCubeElement
{
public:
    explicit ModelPrs_OCCViewCubeSide (ViewCubeElement theSide) noexcept : mySide (theSide) {}
    ~ModelPrs_OCCViewCubeSide() override;

    ViewCubeElement Side() const noexcept { return mySide; }

    //! Makes the triangle array and, for a face, the label (text height 16),
    //! from the element's mesh record.
    void Build (const Handle(OpenGl_Workspace)& theWorkspace);

    //! Builds when needed, draws the triangles with the aspect of the state
    //! and the label with the text aspect while its height is above 2.
    void Render (const Handle(OpenGl_Workspace)& theWorkspace, const ModelPrs_OCCViewCubeAspects& theAspects) override;

    //! Gives back the array's and the label's resources and drops both.
    void Release (OpenGl_Context* theContext) override;

    const std::shared_ptr<OpenGl_PrimitiveArray>& Array() const noexcept { return myArray; }
    const std::shared_ptr<ModelPrs_PlaneText3d>& Label() const noexcept { return myLabel; }

private:
    ViewCubeElement                        mySide;
    std::shared_ptr<OpenGl_PrimitiveArray> myArray;
    std::shared_ptr<ModelPrs_PlaneText3d>  myLabel;
};

}
}

#endif
