#ifndef _ModelPrs_OCCSceneDataToUpdateAppearance_HeaderFile
#define _ModelPrs_OCCSceneDataToUpdateAppearance_HeaderFile

#include <movri/ModelPrs_SceneNodeData.hxx>
#include <movri/core/ModelData_Appearance.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace movri {
namespace internal {

//! Element of a scene event list: the node data with its inherited appearance (appearance event).
struct ModelPrs_OCCSceneDataToUpdateAppearance
{
    boost::intrusive_ptr<ModelPrs_SceneNodeData> Data;
    ModelData_Appearance Appearance;
};

}
}

#endif
