#ifndef _ModelPrs_OCCSceneData_HeaderFile
#define _ModelPrs_OCCSceneData_HeaderFile

#include <movri/ModelPrs_SceneNodeData.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace movri {
namespace internal {

//! Element of a scene event list: the node data of a presented node (remove, erase, ghost events).
struct ModelPrs_OCCSceneData
{
    boost::intrusive_ptr<ModelPrs_SceneNodeData> Data;
};

}
}

#endif
