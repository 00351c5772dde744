#ifndef _ModelPrs_AppearanceAttribute_HeaderFile
#define _ModelPrs_AppearanceAttribute_HeaderFile

#include <movri/ModelPrs_SceneNodeValueAttribute.hxx>
#include <movri/core/ModelData_Appearance.hxx>

namespace movri {
namespace internal {

//! Own appearance of a node.
class ModelPrs_AppearanceAttribute : public ModelPrs_SceneNodeValueAttribute<ModelData_Appearance>
{
public:
    using ModelPrs_SceneNodeValueAttribute<ModelData_Appearance>::ModelPrs_SceneNodeValueAttribute;
};

}
}

#endif
