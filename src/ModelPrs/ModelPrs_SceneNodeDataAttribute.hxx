#ifndef _ModelPrs_SceneNodeDataAttribute_HeaderFile
#define _ModelPrs_SceneNodeDataAttribute_HeaderFile

#include <movri/ModelPrs_SceneNodeValueAttribute.hxx>
#include <movri/ModelPrs_SceneNodeData.hxx>
#include <boost/intrusive_ptr.hpp>

namespace movri {
namespace internal {

//! Backend data of a node.
class ModelPrs_SceneNodeDataAttribute : public ModelPrs_SceneNodeValueAttribute<boost::intrusive_ptr<ModelPrs_SceneNodeData>>
{
public:
    using ModelPrs_SceneNodeValueAttribute<boost::intrusive_ptr<ModelPrs_SceneNodeData>>::ModelPrs_SceneNodeValueAttribute;
};

}
}

#endif
