#ifndef _ModelPrs_OpenGlRendererBackend_HeaderFile
#define _ModelPrs_OpenGlRendererBackend_HeaderFile

#include <movri/ModelPrs_RendererBackend.hxx>

namespace movri {
namespace internal {

//! A renderer whose view keeps each frame in a framebuffer object of its own,
//! which the host then copies where it wants it.
class MOVRIVIEW_EXPORT ModelPrs_OpenGlRendererBackend : public ModelPrs_RendererBackend
{
public:
    ~ModelPrs_OpenGlRendererBackend() override;

    //! Copies the last frame to the window's front buffer.
    virtual bool DrawFboToScreen() = 0;
    //! Draws the last frame (colour and depth) into the framebuffer the host has bound.
    virtual bool DrawFboToCurrentFbo() = 0;
};

}
}

#endif
