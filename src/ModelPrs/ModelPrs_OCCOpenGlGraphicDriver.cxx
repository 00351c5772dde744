/*
 * Has OCCT draw without presenting: at the end of a frame it neither swaps buffers nor waits for
 * vertical sync, so the code that owns the window must swap. The same options reach each view
 * through DoCreateView.
 */
#include <movri/ModelPrs_OCCOpenGlGraphicDriver.hxx>

#include <movri/ModelPrs_OCCOpenGlView.hxx>

#include <movri/core/Base_Logger.hxx>

#include <OpenGl_Caps.hxx>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlGraphicDriver, ModelPrs_OCCBaseOpenGlGraphicDriver)

ModelPrs_OCCOpenGlGraphicDriver::ModelPrs_OCCOpenGlGraphicDriver (const Handle(Aspect_DisplayConnection)& theConnection,
                                                                  bool theToInitialize)
    : ModelPrs_OCCBaseOpenGlGraphicDriver (theConnection, theToInitialize)
{
    // ChangeOptions returns the driver's own caps by reference, so these writes change the driver
    // itself and not a copy.
    OpenGl_Caps& aCaps = ChangeOptions();
    aCaps.sRGBDisable = Standard_True;
    aCaps.buffersNoSwap = Standard_True;
    aCaps.swapInterval = 0;
    MOVRI_LOG (2, "Graphic Driver was created");
}

Handle(OpenGl_View) ModelPrs_OCCOpenGlGraphicDriver::DoCreateView (const Handle(Graphic3d_StructureManager)& theMgr)
{
    return new ModelPrs_OCCOpenGlView (theMgr, this, myCaps, &myStateCounter);
}

}
}
