#ifndef _ModelPrs_UserDataAttribute_HeaderFile
#define _ModelPrs_UserDataAttribute_HeaderFile

#include <movri/ModelPrs_SceneNodeValueAttribute.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <memory>

namespace movri {
namespace internal {

//! Host data of a node.
class ModelPrs_UserDataAttribute : public ModelPrs_SceneNodeValueAttribute<std::shared_ptr<ModelPrs_SceneNode::Data>>
{
public:
    using ModelPrs_SceneNodeValueAttribute<std::shared_ptr<ModelPrs_SceneNode::Data>>::ModelPrs_SceneNodeValueAttribute;
};

}
}

#endif
