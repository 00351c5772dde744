#ifndef _ModelPrs_OCCBaseOpenGlGraphicDriver_HeaderFile
#define _ModelPrs_OCCBaseOpenGlGraphicDriver_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <OpenGl_GraphicDriver.hxx>

namespace movri {
namespace internal {

//! OCCT OpenGL graphic driver of the library: views are made by the derived
//! driver's DoCreateView and then registered and given every Z layer exactly
//! as OCCT's own driver does. Held by an OCCT handle.
class ModelPrs_OCCBaseOpenGlGraphicDriver : public OpenGl_GraphicDriver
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

protected:
    //! Makes a new view of the derived driver's own class.
    virtual Handle(OpenGl_View) DoCreateView (const Handle(Graphic3d_StructureManager)& theMgr) = 0;
};

}
}

#endif
