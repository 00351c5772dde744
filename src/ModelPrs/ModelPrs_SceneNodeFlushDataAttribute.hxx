#ifndef _ModelPrs_SceneNodeFlushDataAttribute_HeaderFile
#define _ModelPrs_SceneNodeFlushDataAttribute_HeaderFile

#include <movri/ModelPrs_SceneNodeValueAttribute.hxx>
#include <movri/ModelPrs_SceneNodeFlushData.hxx>

namespace movri {
namespace internal {

//! Pending representation computation of a node.
class ModelPrs_SceneNodeFlushDataAttribute : public ModelPrs_SceneNodeValueAttribute<ModelPrs_SceneNodeFlushData>
{
public:
    using ModelPrs_SceneNodeValueAttribute<ModelPrs_SceneNodeFlushData>::ModelPrs_SceneNodeValueAttribute;
};

}
}

#endif
