#ifndef _ModelPrs_NodeChangeCode_HeaderFile
#define _ModelPrs_NodeChangeCode_HeaderFile

namespace movri {
namespace internal {

//! The codes ModelPrs_SceneNodeChangesObserver::NodeChanged reports for a
//! node's presentation during an update. BuildQueued and Redisplayed come
//! from the updating thread, the others also from oneTBB worker threads.
enum ModelPrs_NodeChangeCode : int
{
    NodeChange_BuildQueued = 0, //!< a new presentation is about to be built (before any building starts)
    NodeChange_Redisplayed = 1, //!< the existing presentation was posted for display again
    NodeChange_BuildStarts = 2, //!< building the presentation starts
    NodeChange_Displayed   = 3, //!< built and displayed, or built with nothing to display
    NodeChange_Computed    = 4, //!< a pending representation computation succeeded with nothing to display
    NodeChange_Canceled    = 5, //!< cancelled through the update's progress status
    NodeChange_Failed      = 6  //!< building or the pending computation failed
};

}
}

#endif
