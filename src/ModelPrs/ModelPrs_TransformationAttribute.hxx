#ifndef _ModelPrs_TransformationAttribute_HeaderFile
#define _ModelPrs_TransformationAttribute_HeaderFile

#include <movri/ModelPrs_SceneNodeValueAttribute.hxx>
#include <movri/core/ModelData_Transformation.hxx>

namespace movri {
namespace internal {

//! Own (local) transformation of a node.
class ModelPrs_TransformationAttribute : public ModelPrs_SceneNodeValueAttribute<ModelData_Transformation>
{
public:
    using ModelPrs_SceneNodeValueAttribute<ModelData_Transformation>::ModelPrs_SceneNodeValueAttribute;
};

}
}

#endif
