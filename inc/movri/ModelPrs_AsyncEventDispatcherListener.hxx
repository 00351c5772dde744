#ifndef _ModelPrs_AsyncEventDispatcherListener_HeaderFile
#define _ModelPrs_AsyncEventDispatcherListener_HeaderFile

#include <movri/ModelPrs_DispatcherEvent.hxx>

namespace movri {
namespace internal {

//! Receiver of scene events on the scene's worker thread.
class MOVRIVIEW_EXPORT ModelPrs_AsyncEventDispatcherListener
{
public:
    virtual ~ModelPrs_AsyncEventDispatcherListener();

    //! Called on the worker thread, one event at a time, in posting order.
    //! Returns true when the event is handled; it then goes to no further listener.
    virtual bool OnEvent (const DispatcherEvent& theEvent) = 0;
};

}
}

#endif
