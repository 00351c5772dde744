#include "ModelPrs_OCCViewCube.hxx"

#include <movri/ModelPrs_ViewCubeStyle.hxx>

namespace movri {
namespace internal {

ModelPrs_ViewCube::~ModelPrs_ViewCube() = default;

void ModelPrs_OCCViewCube::SetStyle (const ModelPrs_ViewCubeStyle& theStyle)
{
    if (theStyle.IsNull()) {
        return;
    }
    myNormalColor = theStyle.NormalColor();
    myHoveredColor = theStyle.HoveredColor();
    myPressedColor = theStyle.PressedColor();
    myTextColor = theStyle.TextColor();
    myTrihedronTextColor = theStyle.TrihedronTextColor();
}

}
}
