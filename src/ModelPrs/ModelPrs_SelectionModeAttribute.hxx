#ifndef _ModelPrs_SelectionModeAttribute_HeaderFile
#define _ModelPrs_SelectionModeAttribute_HeaderFile

#include <movri/ModelPrs_SceneNodeValueAttribute.hxx>
#include <movri/ModelPrs_SelectionMode.hxx>

namespace movri {
namespace internal {

//! Own selection mode of a node.
class ModelPrs_SelectionModeAttribute : public ModelPrs_SceneNodeValueAttribute<ModelPrs_SelectionMode>
{
public:
    using ModelPrs_SceneNodeValueAttribute<ModelPrs_SelectionMode>::ModelPrs_SceneNodeValueAttribute;
};

}
}

#endif
