#ifndef _ModelPrs_WindowContext_HeaderFile
#define _ModelPrs_WindowContext_HeaderFile

namespace movri {
namespace internal {

//! A host's native window (an X11 Window id cast to a pointer) and, optionally,
//! its current OpenGL rendering context (a GLXContext), both untyped and
//! neither owned. A renderer initialised with it draws into that window.
class ModelPrs_WindowContext
{
public:
    ModelPrs_WindowContext (void* theWindow = nullptr, void* theContext = nullptr) noexcept
        : myWindow (theWindow), myContext (theContext) {}

    void* Window() const noexcept { return myWindow; }
    void* Context() const noexcept { return myContext; }

private:
    void* myWindow;
    void* myContext;
};

}
}

#endif
