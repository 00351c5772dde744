#ifndef _ModelPrs_OCCOpenGlGraphicDriver_HeaderFile
#define _ModelPrs_OCCOpenGlGraphicDriver_HeaderFile

#include <movri/ModelPrs_OCCBaseOpenGlGraphicDriver.hxx>

namespace movri {
namespace internal {

//! The view port's graphic driver: its views are ModelPrs_OCCOpenGlView, which
//! render every frame into a framebuffer of their own. Colours are used
//! unconverted (no sRGB rendering), and OCCT neither swaps buffers nor waits
//! for vertical sync: the host or the blits present each frame.
class MOVRIVIEW_EXPORT ModelPrs_OCCOpenGlGraphicDriver : public ModelPrs_OCCBaseOpenGlGraphicDriver
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlGraphicDriver, ModelPrs_OCCBaseOpenGlGraphicDriver)

public:
    MOVRIVIEW_EXPORT ModelPrs_OCCOpenGlGraphicDriver (const Handle(Aspect_DisplayConnection)& theConnection,
                                                      bool theToInitialize);

protected:
    Handle(OpenGl_View) DoCreateView (const Handle(Graphic3d_StructureManager)& theMgr) override;
};

}
}

#endif
