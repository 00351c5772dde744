#ifndef _ModelPrs_HostCallbackScope_HeaderFile
#define _ModelPrs_HostCallbackScope_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <functional>

namespace movri {
namespace internal {

//! Holds back host callbacks (selection observers, update requests) made on
//! this thread while a frame runs, so that they run after the frame has
//! released the scene's lock: a host may then call ModelPrs_Scene::Wait or
//! Update from them. The renderer opens one scope around each frame, outside
//! the lock; scopes nest, and the outermost one runs the held callbacks, in
//! order, when it closes. Without a scope Invoke calls at once.
class MOVRIVIEW_EXPORT ModelPrs_HostCallbackScope
{
public:
    ModelPrs_HostCallbackScope() noexcept;
    //! Runs the held callbacks when this is the outermost scope; an exception
    //! from one is logged and the others still run.
    ~ModelPrs_HostCallbackScope();

    ModelPrs_HostCallbackScope (const ModelPrs_HostCallbackScope&) = delete;
    ModelPrs_HostCallbackScope& operator= (const ModelPrs_HostCallbackScope&) = delete;

    //! Calls now, or at the end of the outermost scope of this thread.
    static void Invoke (std::function<void()> theCallback);
    //! Whether a scope is open on this thread.
    static bool IsActive() noexcept;
};

}
}

#endif
