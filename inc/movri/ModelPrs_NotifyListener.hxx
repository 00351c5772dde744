#ifndef _ModelPrs_NotifyListener_HeaderFile
#define _ModelPrs_NotifyListener_HeaderFile

#include <movri/ModelPrs_DispatcherEvent.hxx>

namespace movri {
namespace internal {

struct ModelPrs_SceneState;

//! One-shot listener carried by a barrier event (code 17); the scene backend
//! calls it on the worker thread, under its mutex, when it reaches the event.
class MOVRIVIEW_EXPORT ModelPrs_NotifyListener
{
public:
    virtual ~ModelPrs_NotifyListener();

    virtual void Notify (const DispatcherEvent& theEvent, ModelPrs_SceneState& theState) = 0;
};

}
}

#endif
