#ifndef _ModelPrs_OCCSceneDataToDisplay_HeaderFile
#define _ModelPrs_OCCSceneDataToDisplay_HeaderFile

#include <movri/ModelPrs_SceneNodeData.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace movri {
namespace internal {

//! Element of a scene event list: the node data to display with its inherited modes (display event).
struct ModelPrs_OCCSceneDataToDisplay
{
    boost::intrusive_ptr<ModelPrs_SceneNodeData> Data;
    std::int32_t DisplayMode = 0;    //!< a ModelPrs_DisplayMode
    std::int32_t SelectionMode = 0;  //!< ModelPrs_SelectionMode bits
    std::int32_t VisibilityMode = 0; //!< ModelPrs_VM_Visible or ModelPrs_VM_Ghost
};

}
}

#endif
