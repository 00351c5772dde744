/*
 * Supplies neutral behaviour for a node's backend data: it reports itself as null, belongs to no
 * scene node and ignores updates.
 */
#include <movri/ModelPrs_SceneNodeData.hxx>

namespace movri {
namespace internal {

ModelPrs_SceneNodeData::~ModelPrs_SceneNodeData() = default;

bool ModelPrs_SceneNodeData::IsNull() const { return true; }
// False even when an object is compared with itself.
bool ModelPrs_SceneNodeData::IsEqual (const ModelPrs_SceneNodeData&) const { return false; }
// The result is an empty pointer, so test it before use.
boost::intrusive_ptr<ModelPrs_SceneNodeData> ModelPrs_SceneNodeData::CreateInstance (const ModelData_Transformation&)
{
    return boost::intrusive_ptr<ModelPrs_SceneNodeData>();
}
void ModelPrs_SceneNodeData::SetTransformation (const ModelData_Transformation&) {}
void ModelPrs_SceneNodeData::SetSceneNode (const ModelPrs_SceneNode&) {}
void ModelPrs_SceneNodeData::Remove() {}
void ModelPrs_SceneNodeData::Invalidate() {}
ModelPrs_SceneNodeImpl* ModelPrs_SceneNodeData::SceneNode() const { return nullptr; }

}
}
