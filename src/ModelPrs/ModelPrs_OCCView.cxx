#include <movri/ModelPrs_OCCView.hxx>

#include <movri/ModelPrs_ViewCubeRenderingData.hxx>

#include "ModelPrs_OCCViewCube.hxx"

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCView, OpenGl_View)

ModelPrs_OCCView::ModelPrs_OCCView (const Handle(Graphic3d_StructureManager)& theMgr,
                                    const Handle(OpenGl_GraphicDriver)& theDriver,
                                    const Handle(OpenGl_Caps)& theCaps,
                                    OpenGl_StateCounter* theCounter)
    : OpenGl_View (theMgr, theDriver, theCaps, theCounter),
      myViewCube (std::make_shared<ModelPrs_OCCViewCube>())
{
}

ModelPrs_OCCView::~ModelPrs_OCCView() = default;

void ModelPrs_OCCView::Resized()
{
    OpenGl_View::Resized();
    MarkViewCubeDirty();
}

void ModelPrs_OCCView::MarkViewCubeDirty()
{
    if (myRenderingData) {
        myRenderingData->myIsDirty = true;
    }
}

}
}
