#ifndef _ModelPrs_OCCViewCube_HeaderFile
#define _ModelPrs_OCCViewCube_HeaderFile

#include <movri/ModelPrs_ViewCube.hxx>
#include <movri/core/ModelData_Color.hxx>

namespace movri {
namespace internal {

//! The OCCT view's navigation cube. It keeps the colours it is given; the
//! cube and its trihedron are not drawn yet.
class ModelPrs_OCCViewCube : public ModelPrs_ViewCube
{
public:
    void SetStyle (const ModelPrs_ViewCubeStyle& theStyle) override;

    const ModelData_Color& NormalColor() const noexcept { return myNormalColor; }

private:
    ModelData_Color myNormalColor;
    ModelData_Color myHoveredColor;
    ModelData_Color myPressedColor;
    ModelData_Color myTextColor;
    ModelData_Color myTrihedronTextColor;
};

}
}

#endif
