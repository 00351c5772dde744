#ifndef _ModelPrs_OCCViewCubeElement_HeaderFile
#define _ModelPrs_OCCViewCubeElement_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <Standard_Handle.hxx>

class OpenGl_Context;
class OpenGl_Workspace;

namespace movri {
namespace internal {

struct ModelPrs_OCCViewCubeAspects;

//! One OpenGL element of the view cube (a side or the trihedron), drawn by
//! the view itself over the scene. Render builds what is missing and draws
//! with the cube's aspects; Release gives the OpenGL resources back to the
//! view's context; the destructor makes no OpenGL call. Rendering thread.
class MOVRIVIEW_EXPORT ModelPrs_OCCViewCubeElement
{
public:
    virtual ~ModelPrs_OCCViewCubeElement();

    virtual void Render (const Handle(OpenGl_Workspace)& theWorkspace, const ModelPrs_OCCViewCubeAspects& theAspects) = 0;
    virtual void Release (OpenGl_Context* theContext) = 0;

    //! 0 normal, 1 hovered, 2 pressed (ModelPrs_ViewCubeElementState); 0 when made.
    int myState = 0;
};

}
}

#endif
