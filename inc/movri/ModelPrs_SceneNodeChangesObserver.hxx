#ifndef _ModelPrs_SceneNodeChangesObserver_HeaderFile
#define _ModelPrs_SceneNodeChangesObserver_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

namespace movri {

class ModelPrs_SceneNode;

namespace internal {

//! Callback through which the scene display backend reports the progress of a
//! node's presentation. Codes: 0 a new presentation is about to be built, 1 the
//! existing presentation was posted for display again, 2 building starts, 3 built
//! and displayed (or nothing to display), 4 a pending representation computation
//! succeeded with nothing to display, 5 cancelled, 6 failed.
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
