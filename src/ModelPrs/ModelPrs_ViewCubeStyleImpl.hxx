/*
 * Holds the five colours of a view cube style, with in-class initialisers that also define how a
 * nullified style reads.
 */
#ifndef _ModelPrs_ViewCubeStyleImpl_HeaderFile
#define _ModelPrs_ViewCubeStyleImpl_HeaderFile

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/ModelData_Color.hxx>

namespace movri {
namespace internal {

//! The colours behind a ModelPrs_ViewCubeStyle handle.
class ModelPrs_ViewCubeStyleImpl : public Base_HandledObject
{
public:
    // Components are 8-bit levels scaled to the range 0 to 1, so 240 becomes about 0.941. The f
    // suffix matters, as integer division would give 0.
    ModelData_Color myNormalColor        { 240.f / 255.f, 240.f / 255.f, 240.f / 255.f, 0.f };
    ModelData_Color myHoveredColor       { 168.f / 255.f, 200.f / 255.f, 226.f / 255.f, 0.f };
    ModelData_Color myPressedColor       { 108.f / 255.f, 162.f / 255.f, 206.f / 255.f, 0.f };
    ModelData_Color myTextColor          { 17.f / 255.f, 17.f / 255.f, 17.f / 255.f, 0.f };
    ModelData_Color myTrihedronTextColor { 17.f / 255.f, 17.f / 255.f, 17.f / 255.f, 0.f };
};

}
}

#endif
