#ifndef _ModelPrs_OCCSceneDataToTransform_HeaderFile
#define _ModelPrs_OCCSceneDataToTransform_HeaderFile

#include <movri/ModelPrs_SceneNodeData.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace movri {
namespace internal {

//! Element of a scene event list: the node data with its accumulated transformation from the scene root (transform event).
struct ModelPrs_OCCSceneDataToTransform
{
    boost::intrusive_ptr<ModelPrs_SceneNodeData> Data;
    ModelData_Transformation Transformation;
};

}
}

#endif
