#ifndef _ModelPrs_SceneNodeChangesObserver_HeaderFile
#define _ModelPrs_SceneNodeChangesObserver_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_NodeChangeCode.hxx>

namespace movri {

class ModelPrs_SceneNode;

namespace internal {

//! Callback through which the scene display backend reports the progress of a
//! node's presentation, as a ModelPrs_NodeChangeCode.
//! Called on the updating thread and, during a concurrent update, on oneTBB
//! worker threads: an implementation must be safe to call from any of them.
class MOVRIVIEW_EXPORT ModelPrs_SceneNodeChangesObserver
{
public:
    virtual ~ModelPrs_SceneNodeChangesObserver();
    virtual void NodeChanged (const ModelPrs_SceneNode& theNode, int theCode) = 0;
};

}
}

#endif
