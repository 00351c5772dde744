/*
 * Draws a navigation cube on top of the scene of an OCCT view. After OCCT has rendered the scene,
 * renderScene calls DrawViewCube if the cube is enabled. That call recomputes the cube's viewport
 * if the layout is marked dirty, hands the camera matrix to the cube, builds the elements when
 * they are not built yet, and draws them with matrices of their own. OverlayGlState brackets the
 * drawing and puts the frame's state back at the end. Resizing marks the layout dirty, and
 * releasing the OpenGL resources makes a later frame build the elements again.
 */
#include <movri/ModelPrs_OCCView.hxx>

#include <movri/ModelPrs_OCCWindow.hxx>
#include <movri/ModelPrs_ViewCubeRenderingData.hxx>

#include "ModelPrs_OCCViewCube.hxx"
#include "ModelPrs_OCCViewCubeSide.hxx"
#include "ModelPrs_OCCViewCubeTrihedron.hxx"
#include "ModelPrs_PlaneText3d.hxx"

#include <OpenGl_Context.hxx>
#include <OpenGl_GlCore15.hxx>
#include <OpenGl_ShaderProgram.hxx>
#include <OpenGl_Window.hxx>
#include <OpenGl_Workspace.hxx>

#include <algorithm>
#include <cmath>
#include <limits>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCView, OpenGl_View)

namespace {

//! The cube's label text height is its viewport width divided by this.
const int THE_FONT_SIZE_DIVISOR = 12;

//! A layout value (device pixels) as the viewport's int, kept within range.
int ToPixels (double theValue)
{
    // NaN and the infinities have no int value to convert to, so they become 0.
    if (!std::isfinite (theValue)) {
        return 0;
    }
    // Clamping comes before the cast because converting a double outside the int range is
    // undefined: 1e12 becomes 2147483647. The cast truncates, so callers round beforehand.
    const double aLimit = static_cast<double> (std::numeric_limits<int>::max());
    return static_cast<int> (std::max (-aLimit, std::min (aLimit, theValue)));
}

//! Every OpenGL state that drawing the cube changes, saved before it and put
//! back after it, so that what is drawn after the cube sees the frame's state.
class OverlayGlState
{
public:
    // Only reads state, so it has to be constructed before the first change that is to be undone.
    // The program, polygon offset and culling flag come from OCCT's context, the rest from OpenGL
    // queries.
    explicit OverlayGlState (const Handle(OpenGl_Context)& theCtx)
        : myCtx (theCtx),
          myProgram (theCtx->ActiveProgram()),
          myPolygonOffset (theCtx->PolygonOffset()),
          myIsCulled (theCtx->ToCullBackFaces())
    {
        OpenGl_GlCore11Fwd* aGl = theCtx->core11fwd;
        for (std::size_t i = 0; i < THE_CAPS_COUNT; ++i) {
            // A core profile rejects queries for fixed-function capabilities with GL_INVALID_ENUM,
            // so there they are recorded as disabled without asking. The destructor skips the same
            // entries.
            myCaps[i] = isFixedOnly (i) && theCtx->core11ffp == nullptr ? GL_FALSE : aGl->glIsEnabled (THE_CAPS[i]);
        }
        aGl->glGetIntegerv (GL_DEPTH_FUNC, &myDepthFunc);
        aGl->glGetBooleanv (GL_DEPTH_WRITEMASK, &myDepthMask);
        aGl->glGetIntegerv (GL_CULL_FACE_MODE, &myCullFaceMode);
        aGl->glGetIntegerv (GL_BLEND_SRC_RGB, &myBlend[0]);
        aGl->glGetIntegerv (GL_BLEND_DST_RGB, &myBlend[1]);
        aGl->glGetIntegerv (GL_BLEND_SRC_ALPHA, &myBlend[2]);
        aGl->glGetIntegerv (GL_BLEND_DST_ALPHA, &myBlend[3]);
        aGl->glGetFloatv (GL_LINE_WIDTH, &myLineWidth);
        if (theCtx->core15fwd != nullptr) {
            aGl->glGetIntegerv (GL_ACTIVE_TEXTURE, &myActiveTexture);
        }
        // This is the binding of the texture unit active at this moment; 2D textures bound to
        // other units are not saved.
        aGl->glGetIntegerv (GL_TEXTURE_BINDING_2D, &myTexture2d);
        if (OpenGl_GlCore11* aFfp = theCtx->core11ffp) {
            aGl->glGetIntegerv (GL_ALPHA_TEST_FUNC, &myAlphaFunc);
            aGl->glGetFloatv (GL_ALPHA_TEST_REF, &myAlphaRef);
            aFfp->glGetTexEnviv (GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &myTexEnvMode);
            aGl->glGetFloatv (GL_CURRENT_COLOR, myColor);
        }
        aGl->glGetIntegerv (GL_VIEWPORT, myViewport);
    }

    ~OverlayGlState()
    {
        OpenGl_GlCore11Fwd* aGl = myCtx->core11fwd;
        // OCCT's setters run first because they can touch the same OpenGL state, as
        // SetCullBackFaces does with GL_CULL_FACE. The direct calls after them then have the last
        // word.
        myCtx->BindProgram (myProgram);
        myCtx->SetPolygonOffset (myPolygonOffset);
        myCtx->SetCullBackFaces (myIsCulled);
        for (std::size_t i = 0; i < THE_CAPS_COUNT; ++i) {
            if (isFixedOnly (i) && myCtx->core11ffp == nullptr) {
                continue;
            }
            if (myCaps[i] == GL_TRUE) {
                aGl->glEnable (THE_CAPS[i]);
            } else {
                aGl->glDisable (THE_CAPS[i]);
            }
        }
        aGl->glDepthFunc (static_cast<GLenum> (myDepthFunc));
        aGl->glDepthMask (myDepthMask);
        aGl->glCullFace (static_cast<GLenum> (myCullFaceMode));
        // With separate blending all four factors return; the fallback can set only one pair and
        // takes the colour factors.
        if (myCtx->core15fwd != nullptr) {
            myCtx->core15fwd->glBlendFuncSeparate (static_cast<GLenum> (myBlend[0]), static_cast<GLenum> (myBlend[1]),
                                                   static_cast<GLenum> (myBlend[2]), static_cast<GLenum> (myBlend[3]));
        } else {
            aGl->glBlendFunc (static_cast<GLenum> (myBlend[0]), static_cast<GLenum> (myBlend[1]));
        }
        aGl->glLineWidth (myLineWidth);
        // The unit must be selected before the bind below, which acts on the active unit. In the
        // other order the saved texture would land on whichever unit the drawing left active.
        if (myCtx->core15fwd != nullptr) {
            myCtx->core15fwd->glActiveTexture (static_cast<GLenum> (myActiveTexture));
        }
        aGl->glBindTexture (GL_TEXTURE_2D, static_cast<GLuint> (myTexture2d));
        if (OpenGl_GlCore11* aFfp = myCtx->core11ffp) {
            myCtx->core11fwd->glAlphaFunc (static_cast<GLenum> (myAlphaFunc), myAlphaRef);
            aFfp->glTexEnvi (GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, myTexEnvMode);
            aFfp->glColor4fv (myColor);
        }
        // Set through the context rather than with glViewport, so that OCCT's own record of the
        // viewport changes too.
        myCtx->ResizeViewport (myViewport);
    }

    // A copy would put the same state back a second time when it is destroyed.
    OverlayGlState (const OverlayGlState&) = delete;
    OverlayGlState& operator= (const OverlayGlState&) = delete;

private:
    static constexpr std::size_t THE_CAPS_COUNT = 10;
    static const GLenum THE_CAPS[THE_CAPS_COUNT];
    //! The capabilities from GL_LIGHTING on exist on fixed-function contexts only.
    static bool isFixedOnly (std::size_t theIndex) { return theIndex >= 6; }

private:
    // Holding handles keeps the context and the program alive until the destructor has used them.
    Handle(OpenGl_Context)       myCtx;
    Handle(OpenGl_ShaderProgram) myProgram;
    Graphic3d_PolygonOffset      myPolygonOffset;
    bool                         myIsCulled;
    GLboolean                    myCaps[THE_CAPS_COUNT] = {};
    GLint                        myDepthFunc = GL_LESS;
    GLboolean                    myDepthMask = GL_TRUE;
    GLint                        myCullFaceMode = GL_BACK;
    // In order: source and destination factors for colour, then source and destination factors for
    // alpha.
    GLint                        myBlend[4] = { GL_ONE, GL_ZERO, GL_ONE, GL_ZERO };
    GLfloat                      myLineWidth = 1.f;
    GLint                        myActiveTexture = GL_TEXTURE0;
    GLint                        myTexture2d = 0;
    GLint                        myAlphaFunc = GL_ALWAYS;
    GLfloat                      myAlphaRef = 0.f;
    GLint                        myTexEnvMode = GL_MODULATE;
    GLfloat                      myColor[4] = { 1.f, 1.f, 1.f, 1.f };
    GLint                        myViewport[4] = { 0, 0, 0, 0 };
};

// The order matters: isFixedOnly treats index 6 and up as fixed-function. A capability that exists
// on every context belongs before GL_LIGHTING, and adding one means changing both THE_CAPS_COUNT
// and that limit.
const GLenum OverlayGlState::THE_CAPS[OverlayGlState::THE_CAPS_COUNT] = {
    GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_STENCIL_TEST, GL_COLOR_LOGIC_OP, GL_LINE_SMOOTH,
    GL_LIGHTING, GL_ALPHA_TEST, GL_TEXTURE_1D, GL_TEXTURE_2D
};

}

// The new cube has no side elements or trihedron yet; the first frame that draws it creates them.
ModelPrs_OCCView::ModelPrs_OCCView (const Handle(Graphic3d_StructureManager)& theMgr,
                                    const Handle(OpenGl_GraphicDriver)& theDriver,
                                    const Handle(OpenGl_Caps)& theCaps,
                                    OpenGl_StateCounter* theCounter)
    : OpenGl_View (theMgr, theDriver, theCaps, theCounter),
      myViewCube (std::make_shared<ModelPrs_OCCViewCube>())
{
}

// The cube's OpenGL resources are given back in ReleaseGlResources, which
// OCCT calls with the context current when the view is removed.
ModelPrs_OCCView::~ModelPrs_OCCView() = default;

void ModelPrs_OCCView::Resized()
{
    OpenGl_View::Resized();
    // The viewport's y is measured from the window's height, so it goes stale on a resize even
    // when the cube's rectangle stays the same.
    MarkViewCubeDirty();
}

void ModelPrs_OCCView::MarkViewCubeDirty()
{
    if (myRenderingData) {
        myRenderingData->myIsDirty = true;
    }
}

void ModelPrs_OCCView::ReleaseGlResources (const Handle(OpenGl_Context)& theCtx)
{
    // The cast holds because the constructor puts a ModelPrs_OCCViewCube behind the base pointer;
    // replacing myViewCube with another type would break it here and in DrawViewCube.
    ModelPrs_OCCViewCube& aCube = static_cast<ModelPrs_OCCViewCube&> (*myViewCube);
    if (aCube.IsBuilt()) {
        if (const std::shared_ptr<ModelPrs_OCCViewCubeTrihedron>& aTrihedron = aCube.Trihedron()) {
            aTrihedron->Release (theCtx.get());
        }
        for (const std::shared_ptr<ModelPrs_OCCViewCubeSide>& aSide : aCube.SideElements()) {
            if (aSide) {
                aSide->Release (theCtx.get());
            }
        }
        // The element objects stay alive and only lose their OpenGL resources. With the flag
        // cleared, the next DrawViewCube builds those same objects again.
        aCube.SetBuilt (false);
    }
    OpenGl_View::ReleaseGlResources (theCtx);
}

void ModelPrs_OCCView::renderScene (Graphic3d_Camera::Projection theProjection,
                                    OpenGl_FrameBuffer* theReadDrawFbo,
                                    OpenGl_FrameBuffer* theOitAccumFbo,
                                    const Standard_Boolean theToDrawImmediate)
{
    // The scene has to be drawn first, since the cube is laid over it.
    OpenGl_View::renderScene (theProjection, theReadDrawFbo, theOitAccumFbo, theToDrawImmediate);
    if (!myRenderingData || !myRenderingData->myIsEnabled) {
        return;
    }
    // The labels need shaders or vertex buffers: without them only the cube is left out.
    const Handle(OpenGl_Context)& aCtx = myWorkspace->GetGlContext();
    if (aCtx->core20fwd == nullptr || aCtx->core15fwd == nullptr) {
        return;
    }
    DrawViewCube();
}

void ModelPrs_OCCView::layoutViewCube()
{
    // An infinite rectangle leaves the dirty flag set, so the layout is tried again in the next
    // frame and the previous viewport stays until then.
    if (!myRenderingData || !myRenderingData->myIsDirty || myRenderingData->myRectangle.IsInfinite()) {
        return;
    }
    double aHeight = 0.;
    if (!myWindow.IsNull()) {
        const Handle(ModelPrs_OCCWindow) aWindow = Handle(ModelPrs_OCCWindow)::DownCast (myWindow->PlatformWindow());
        aHeight = aWindow.IsNull() ? static_cast<double> (myWindow->Height())
                                   : static_cast<double> (aWindow->DrawingAreaSize().Height());
    }
    const ModelData_Box2d& aRect = myRenderingData->myRectangle;
    const double aRatio = myRenderingData->myDevicePixelRatio;
    // The rectangle counts y downwards from the top, the OpenGL viewport upwards from the bottom,
    // so the lower edge YMax gives the viewport's y. With height 600, ratio 2 and a rectangle from
    // (10, 10) to (110, 110), the result is x 20, y 600 - 220 = 380, width 200 and height 200.
    // Adding 0.5 before floor rounds to the nearest pixel.
    myViewCube->SetCubeViewport ({ { ToPixels (std::floor (aRect.XMin() * aRatio + 0.5)),
                                     ToPixels (aHeight - std::floor (aRect.YMax() * aRatio + 0.5)),
                                     ToPixels (std::floor ((aRect.XMax() - aRect.XMin()) * aRatio + 0.5)),
                                     ToPixels (std::floor ((aRect.YMax() - aRect.YMin()) * aRatio + 0.5)) } });
    myRenderingData->myIsDirty = false;
}

void ModelPrs_OCCView::DrawViewCube()
{
    if (myWorkspace.IsNull() || myWorkspace->GetGlContext().IsNull()) {
        return;
    }
    layoutViewCube();
    const ModelPrs_ViewCube::Viewport& aViewport = myViewCube->CubeViewport();
    // Only a viewport of four -1 values skips the drawing; a single -1, such as an x just outside
    // the window, is a valid position.
    if (std::all_of (aViewport.begin(), aViewport.end(), [] (int theValue) { return theValue == -1; })) {
        return;
    }
    const Handle(OpenGl_Context)& aCtx = myWorkspace->GetGlContext();
    ModelPrs_OCCViewCube& aCube = static_cast<ModelPrs_OCCViewCube&> (*myViewCube);
    aCube.CheckThread();
    // Has to be read before the matrix stacks are changed below: this is still the scene's camera.
    // Pick later tests against the same matrix, so it matches what the frame showed.
    aCube.SetOrientation (aCtx->WorldViewState.Current());
    if (!aCube.IsBuilt()) {
        aCube.CreateElements();
        for (const std::shared_ptr<ModelPrs_OCCViewCubeSide>& aSide : aCube.SideElements()) {
            aSide->Build (myWorkspace);
        }
        aCube.Trihedron()->Build (myWorkspace);
        // Set only after every Build has returned, so a build that throws is repeated in the next
        // frame.
        aCube.SetBuilt (true);
    }

    // Destroyed when the function returns, which is after the matrices have been popped and
    // applied again.
    const OverlayGlState aSaved (aCtx);
    aCtx->WorldViewState.Push();
    aCtx->ProjectionState.Push();
    aCtx->ModelWorldState.Push();
    // The elements are placed by the cube's own world-view matrix alone, so a model transformation
    // left by the scene must not take part.
    aCtx->ModelWorldState.SetIdentity();
    aCtx->ProjectionState.SetCurrent (ModelPrs_OCCViewCube::CubeProjection());
    // Changing the matrix stacks does not reach OpenGL by itself; the Apply calls pass the new
    // current matrices on.
    aCtx->ApplyProjectionMatrix();
    aCtx->WorldViewState.SetCurrent (aCube.CubeWorldView());
    aCtx->ApplyWorldViewMatrix();
    aCtx->ApplyModelViewMatrix();

    OpenGl_GlCore11Fwd* aGl = aCtx->core11fwd;
    aGl->glEnable (GL_DEPTH_TEST);
    aGl->glClear (GL_DEPTH_BUFFER_BIT);
    aGl->glDepthFunc (GL_LEQUAL);
    aGl->glDepthMask (GL_TRUE);
    // Back faces are culled whatever the aspects say: OCCT decides per aspect
    // only where the workspace allows it.
    const bool wasCullingAllowed = myWorkspace->SetAllowFaceCulling (true);
    aCtx->SetCullBackFaces (true);
    aGl->glCullFace (GL_BACK);
    aGl->glEnable (GL_CULL_FACE);
    const Standard_Integer aRect[4] = { aViewport[0], aViewport[1], aViewport[2], aViewport[3] };
    aCtx->ResizeViewport (aRect);

    // Integer division: a viewport 120 pixels wide gives size 10, one 100 pixels wide gives 8.
    const Standard_Integer aFontSize = aViewport[2] / THE_FONT_SIZE_DIVISOR;
    for (const std::shared_ptr<ModelPrs_OCCViewCubeSide>& aSide : aCube.SideElements()) {
        const std::shared_ptr<ModelPrs_PlaneText3d>& aLabel = aSide->Label();
        // The size is set only when it differs from the current one, so frames with an unchanged
        // viewport leave the label alone. Sides without a label are skipped.
        if (aLabel && aLabel->Text()->Height() != static_cast<Standard_ShortReal> (aFontSize)) {
            aLabel->SetFontSize (aCtx, aFontSize);
        }
        aSide->Render (myWorkspace, aCube.Aspects());
    }
    ModelPrs_OCCViewCubeTrihedron& aTrihedron = *aCube.Trihedron();
    // The X label stands for all three, because they are resized together here; changing one of
    // them elsewhere would defeat this test.
    if (aTrihedron.XLabel().Text()->Height() != static_cast<Standard_ShortReal> (aFontSize)) {
        aTrihedron.XLabel().SetFontSize (aCtx, aFontSize);
        aTrihedron.YLabel().SetFontSize (aCtx, aFontSize);
        aTrihedron.ZLabel().SetFontSize (aCtx, aFontSize);
    }
    aTrihedron.Render (myWorkspace, aCube.Aspects());

    myWorkspace->SetAllowFaceCulling (wasCullingAllowed);
    aCtx->ModelWorldState.Pop();
    aCtx->WorldViewState.Pop();
    aCtx->ProjectionState.Pop();
    // After the pops the scene's matrices are current again but still have to be applied, or later
    // drawing would use the cube's.
    aCtx->ApplyProjectionMatrix();
    aCtx->ApplyWorldViewMatrix();
    aCtx->ApplyModelViewMatrix();
}

}
}
