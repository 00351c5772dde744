#ifndef _ModelPrs_DisplayModeAttribute_HeaderFile
#define _ModelPrs_DisplayModeAttribute_HeaderFile

#include <movri/ModelPrs_SceneNodeValueAttribute.hxx>
#include <movri/ModelPrs_DisplayMode.hxx>

namespace movri {
namespace internal {

//! Own display mode of a node.
class ModelPrs_DisplayModeAttribute : public ModelPrs_SceneNodeValueAttribute<ModelPrs_DisplayMode>
{
public:
    using ModelPrs_SceneNodeValueAttribute<ModelPrs_DisplayMode>::ModelPrs_SceneNodeValueAttribute;
};

}
}

#endif
