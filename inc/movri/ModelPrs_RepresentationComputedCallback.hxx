#ifndef _ModelPrs_RepresentationComputedCallback_HeaderFile
#define _ModelPrs_RepresentationComputedCallback_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

namespace movri {

class ModelData_Representation;
class ModelPrs_SceneNode;

namespace internal {

//! Host callback of a pending representation computation (see
//! ModelPrs_SceneNodeFlushData): called on the updating thread after the scene
//! display backend has computed the representation of a flushed node.
class MOVRIVIEW_EXPORT ModelPrs_RepresentationComputedCallback
{
public:
    virtual ~ModelPrs_RepresentationComputedCallback();
    virtual void RepresentationComputed (ModelData_Representation& theRepresentation,
                                         const ModelPrs_SceneNode& theNode) = 0;
};

}
}

#endif
