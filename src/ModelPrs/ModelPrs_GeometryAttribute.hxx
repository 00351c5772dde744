#ifndef _ModelPrs_GeometryAttribute_HeaderFile
#define _ModelPrs_GeometryAttribute_HeaderFile

#include <movri/ModelPrs_SceneNodeValueAttribute.hxx>
#include <movri/ModelPrs_Geometry.hxx>

namespace movri {
namespace internal {

//! Geometry of a node.
class ModelPrs_GeometryAttribute : public ModelPrs_SceneNodeValueAttribute<ModelPrs_Geometry>
{
public:
    using ModelPrs_SceneNodeValueAttribute<ModelPrs_Geometry>::ModelPrs_SceneNodeValueAttribute;
};

}
}

#endif
