#ifndef _HiddenWindowViewPort_HeaderFile
#define _HiddenWindowViewPort_HeaderFile

#include <movri/ModelPrs_OpenGlRenderer.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>

namespace movri {
namespace test {

//! An on-screen view port (input, gestures and view cube as a host's) that
//! draws into a hidden window of its own.
class HiddenWindowViewPort : public internal::ModelPrs_ViewPortImpl
{
public:
    explicit HiddenWindowViewPort (internal::ModelPrs_ViewPortNotifyer& theNotifyer)
        : internal::ModelPrs_ViewPortImpl (theNotifyer) {}

    void InitializeRenderer() override
    {
        internal::ModelPrs_OpenGlRenderer aRenderer { internal::ModelPrs_OpenGlRenderer::initialized() };
        aRenderer.Initialize (internal::ModelPrs_RT_Virtual);
        Renderer() = aRenderer;
    }
};

}
}

#endif
