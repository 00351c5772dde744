#ifndef _ModelPrs_OCCBaseOpenGlGraphicDriver_HeaderFile
#define _ModelPrs_OCCBaseOpenGlGraphicDriver_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <OpenGl_GraphicDriver.hxx>

namespace movri {
namespace internal {

class ModelPrs_OCCOpenGlStructure;

//! OCCT OpenGL graphic driver of the library: views are made by the derived
//! driver's DoCreateView and then registered and given every Z layer exactly
//! as OCCT's own driver does. While the driver holds a batching-renderer
//! structure, every new presentation structure is a proxy of it; otherwise
//! an OCCT structure. Held by an OCCT handle.
class MOVRIVIEW_EXPORT ModelPrs_OCCBaseOpenGlGraphicDriver : public OpenGl_GraphicDriver
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCBaseOpenGlGraphicDriver, OpenGl_GraphicDriver)

public:
    //! theConnection may be null (no X server: presentations and selection
    //! only); theToInitialize creates the shared OpenGL context at once.
    MOVRIVIEW_EXPORT ModelPrs_OCCBaseOpenGlGraphicDriver (const Handle(Aspect_DisplayConnection)& theConnection,
                                                          bool theToInitialize);
    MOVRIVIEW_EXPORT ~ModelPrs_OCCBaseOpenGlGraphicDriver() override;

    //! Creates a view through DoCreateView, registers it and inserts the
    //! driver's Z layers into it.
    MOVRIVIEW_EXPORT Handle(Graphic3d_CView) CreateView (const Handle(Graphic3d_StructureManager)& theMgr) override;

    //! Before the last view goes, and its OpenGL context with it, the renderer
    //! structure is emptied (ModelPrs_OCCOpenGlRendererCStructure::ReleaseForLostContext).
    MOVRIVIEW_EXPORT void RemoveView (const Handle(Graphic3d_CView)& theView) override;

    //! A proxy of the renderer structure while the driver holds one, else OCCT's structure.
    MOVRIVIEW_EXPORT Handle(Graphic3d_CStructure) CreateStructure (const Handle(Graphic3d_StructureManager)& theManager) override;

    //! Lets go of the renderer structure when it is the one removed.
    MOVRIVIEW_EXPORT void RemoveStructure (Handle(Graphic3d_CStructure)& theCStructure) override;

    //! The batching renderer's structure for theHost, now also held by the
    //! driver; null without a shared OpenGL context or when the GPU cannot
    //! run the renderer. The first call that finds a context runs the GPU
    //! check once for the process, with that context current.
    MOVRIVIEW_EXPORT Handle(Graphic3d_CStructure) CreateRendererStruct (ModelPrs_OCCOpenGlStructure& theHost,
                                                                        const Handle(Graphic3d_StructureManager)& theManager);

    //! The renderer structure the driver holds, or null.
    const Handle(Graphic3d_CStructure)& RendererStructure() const noexcept { return myRendererStructure; }

    //! Capability of the process: -1 not checked yet, 0 the GPU cannot run
    //! the batching renderer, 1 it can.
    MOVRIVIEW_EXPORT static int RendererCapability() noexcept;

    //! The GPU check on the current context; logs the reason of a failure at level 4.
    MOVRIVIEW_EXPORT static bool CheckIsCompatibleWithMovriRenderer (const OpenGl_Context& theCtx);

protected:
    //! Makes a new view of the derived driver's own class.
    virtual Handle(OpenGl_View) DoCreateView (const Handle(Graphic3d_StructureManager)& theMgr) = 0;

private:
    Handle(Graphic3d_CStructure) myRendererStructure;
};

}
}

#endif
