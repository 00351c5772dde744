#ifndef _ModelPrs_VisibilityModeAttribute_HeaderFile
#define _ModelPrs_VisibilityModeAttribute_HeaderFile

#include <movri/ModelPrs_SceneNodeValueAttribute.hxx>
#include <movri/ModelPrs_VisibilityMode.hxx>

namespace movri {
namespace internal {

//! Own visibility mode of a node.
class ModelPrs_VisibilityModeAttribute : public ModelPrs_SceneNodeValueAttribute<ModelPrs_VisibilityMode>
{
public:
    using ModelPrs_SceneNodeValueAttribute<ModelPrs_VisibilityMode>::ModelPrs_SceneNodeValueAttribute;
};

}
}

#endif
