/*
 * Passes the renderer calls on to an OCCT renderer backend and supplies the OpenGL driver that
 * backend is initialized with. One driver is made on first need and kept until destruction, on the
 * host's X connection when its GLX context is current, else on the shared display connection.
 * AttachTo has to succeed before Render or PrepareGrab does any work. The two blit methods go past
 * the renderer backend straight to the OpenGL view.
 */
#include <movri/ModelPrs_OCCOpenGlRendererBackend.hxx>

#include <movri/ModelPrs_OCCOpenGlGraphicDriver.hxx>
#include <movri/ModelPrs_OCCOpenGlView.hxx>
#include <movri/ModelPrs_OCCOpenGlViewPortImplBackend.hxx>
#include <movri/ModelPrs_OCCRendererBackend.hxx>
#include <movri/ModelPrs_OCCViewPortImplBackend.hxx>
#include <movri/core/Base_Exception.hxx>

#include "ModelPrs_DisplayConnection.hxx"

#include <Standard_Failure.hxx>

// GLX defines None, Bool and Status: keep it last.
#include <GL/glx.h>

namespace movri {
namespace internal {

ModelPrs_OCCOpenGlRendererBackend::ModelPrs_OCCOpenGlRendererBackend()
    : myRenderer (new ModelPrs_OCCRendererBackend())
{
}

// The renderer backend was initialized with the driver, so it is released and destroyed before the
// driver handle is dropped.
ModelPrs_OCCOpenGlRendererBackend::~ModelPrs_OCCOpenGlRendererBackend()
{
    myRenderer->Release();
    myRenderer.reset();
    myDriver.Nullify();
}

Handle(ModelPrs_OCCOpenGlGraphicDriver) ModelPrs_OCCOpenGlRendererBackend::GraphicDriverForCurrentContext()
{
    // The first driver serves all later calls, whichever Initialize made it.
    if (!myDriver.IsNull()) {
        return myDriver;
    }
    const Handle(Aspect_DisplayConnection) aConnection = ModelPrs_DisplayConnection::Instance();
    try {
        myDriver = new ModelPrs_OCCOpenGlGraphicDriver (aConnection, true);
    } catch (const Standard_Failure& aFailure) {
        // Callers see one exception type for a failed driver; the fallback text covers an OCCT
        // failure that carries no message.
        throw Base_Exception (std::string ("cannot create the OpenGL graphic driver: ")
                              + (aFailure.GetMessageString() ? aFailure.GetMessageString() : "OCCT failure"));
    }
    return myDriver;
}

void ModelPrs_OCCOpenGlRendererBackend::Initialize (const ModelPrs_WindowContext& theContext)
{
    // OCCT adopts a host's current GLX context only through the X connection
    // the context belongs to; another connection makes GLX fail (and Xlib abort).
    if (myDriver.IsNull() && theContext.Context() != nullptr && ::glXGetCurrentContext() == theContext.Context()
        && ::glXGetCurrentDisplay() != nullptr) {
        // The connection object is made inside the try too, so an OCCT failure there is also
        // reported as a Base_Exception.
        try {
            myDriver = new ModelPrs_OCCOpenGlGraphicDriver (new Aspect_DisplayConnection (reinterpret_cast<Aspect_XDisplay*> (::glXGetCurrentDisplay())), true);
        } catch (const Standard_Failure& aFailure) {
            throw Base_Exception (std::string ("cannot create the OpenGL graphic driver: ")
                                  + (aFailure.GetMessageString() ? aFailure.GetMessageString() : "OCCT failure"));
        }
    }
    // Returns the driver made above if there is one, else makes one on the shared connection.
    const Handle(ModelPrs_OCCOpenGlGraphicDriver) aDriver = GraphicDriverForCurrentContext();
    if (!aDriver.IsNull()) {
        myRenderer->Initialize (theContext, aDriver);
    }
}

void ModelPrs_OCCOpenGlRendererBackend::Initialize (ModelPrs_RenderingType theType)
{
    const Handle(ModelPrs_OCCOpenGlGraphicDriver) aDriver = GraphicDriverForCurrentContext();
    if (!aDriver.IsNull()) {
        myRenderer->Initialize (theType, aDriver);
    }
}

void ModelPrs_OCCOpenGlRendererBackend::AttachTo (ModelPrs_ViewPortImplBackend* theViewPort)
{
    auto* aViewPort = dynamic_cast<ModelPrs_OCCOpenGlViewPortImplBackend*> (theViewPort);
    // A null view port fails the cast as well. The check comes before any member changes, so a
    // failed call leaves the earlier attachment as it was.
    if (aViewPort == nullptr) {
        throw Base_Exception ("ModelPrs_Renderer: the view port was not made by the OCCT backend factory");
    }
    myViewPort = theViewPort;
    myRenderer->AttachTo (aViewPort->OCCViewPort());
}

bool ModelPrs_OCCOpenGlRendererBackend::IsAttached() const
{
    return myViewPort != nullptr && myRenderer->IsAttached();
}

bool ModelPrs_OCCOpenGlRendererBackend::Render()
{
    // Having no view port is not reported as a failure: there is nothing to draw, and the result
    // is true.
    if (myViewPort == nullptr) {
        return true;
    }
    return myRenderer->Render (*myViewPort);
}

bool ModelPrs_OCCOpenGlRendererBackend::PrepareGrab()
{
    if (myViewPort == nullptr) {
        return true;
    }
    return myRenderer->PrepareGrab (*myViewPort);
}

ModelPrs_Size ModelPrs_OCCOpenGlRendererBackend::Size() const
{
    return myRenderer->Size();
}

void ModelPrs_OCCOpenGlRendererBackend::Resize (const ModelPrs_Size& theSize)
{
    // Applied at once when a view exists, so that camera requests queued in
    // the same frame after the resize (fits above all) see the new aspect.
    myRenderer->Resize (theSize, myRenderer->IsAttached());
}

bool ModelPrs_OCCOpenGlRendererBackend::DrawFboToScreen()
{
    // Before a view exists, or when it is of another class than ModelPrs_OCCOpenGlView, there is
    // nothing to blit and the result is false.
    const Handle(V3d_View) aView = myRenderer->ViewPortView();
    Handle(ModelPrs_OCCOpenGlView) aGlView = aView.IsNull() ? Handle(ModelPrs_OCCOpenGlView)()
                                                            : Handle(ModelPrs_OCCOpenGlView)::DownCast (aView->View());
    return !aGlView.IsNull() && aGlView->BlitToScreen();
}

bool ModelPrs_OCCOpenGlRendererBackend::DrawFboToCurrentFbo()
{
    const Handle(V3d_View) aView = myRenderer->ViewPortView();
    Handle(ModelPrs_OCCOpenGlView) aGlView = aView.IsNull() ? Handle(ModelPrs_OCCOpenGlView)()
                                                            : Handle(ModelPrs_OCCOpenGlView)::DownCast (aView->View());
    // False also when there is no OpenGL view, so a caller cannot tell that case from a blit that
    // did not happen.
    return !aGlView.IsNull() && aGlView->DoBlitFBO();
}

bool ModelPrs_OCCOpenGlRendererBackend::HasAnimation() const
{
    return myRenderer->HasAnimation();
}

}
}
