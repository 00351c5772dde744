/*
 * Draws a text flat on a cube face, sized in window pixels unless it is zoomable. Render sets the
 * polygon state and font program, prepareGlyphs finds the font and builds glyph textures and
 * vertex buffers, and drawGlyphs projects the anchor, works out the model units per pixel, turns
 * the matrix onto the face and draws one batch per texture. Font, buffers and matrices are members
 * inherited from OpenGl_Text and are updated from const methods, so later frames reuse the glyphs
 * until the font key changes.
 */
#include "ModelPrs_PlaneText3d.hxx"

#include <Font_FTFont.hxx>
#include <Font_TextFormatter.hxx>
#include <Graphic3d_TransformUtils.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_Font.hxx>
#include <OpenGl_GlCore15.hxx>
#include <OpenGl_ShaderManager.hxx>
#include <OpenGl_TextBuilder.hxx>
#include <OpenGl_VertexBuffer.hxx>
#include <OpenGl_View.hxx>
#include <OpenGl_Workspace.hxx>

namespace movri {
namespace internal {

namespace {
//! Glyph pixels less opaque than this are dropped by the fixed-function pipeline.
const GLfloat THE_ALPHA_THRESHOLD = 0.285f;
}

// Starts on the +Z face, for which rotateOntoFace makes no turn, until SetFace chooses another.
ModelPrs_PlaneText3d::ModelPrs_PlaneText3d (const Handle(Graphic3d_Text)& theText)
    : ModelPrs_OpenGlText (theText),
      myFace (ModelPrs_VCE_Zpos)
{
}

ModelPrs_PlaneText3d::~ModelPrs_PlaneText3d() = default;

void ModelPrs_PlaneText3d::Render (const Handle(OpenGl_Workspace)& theWorkspace) const
{
    const Handle(OpenGl_Context)& aCtx = theWorkspace->GetGlContext();
    // Glyphs are textured triangles and must be filled, whatever mode or hatching is in force.
    // Both setters return the former value, which is put back after drawing.
    const Standard_Integer aPolygonMode = aCtx->SetPolygonMode (GL_FILL);
    const bool isHatched = aCtx->SetPolygonHatchEnabled (false);

    const OpenGl_Aspects* anAspects = theWorkspace->ApplyAspects (true);
    // A null core20fwd means that shader programs are not available, so no font program is bound.
    if (aCtx->core20fwd != nullptr) {
        aCtx->ShaderManager()->BindFontProgram (anAspects->ShaderProgramRes (aCtx));
    }
    const OpenGl_Vec4 aColor = theWorkspace->TextColor();
    if (!myText.IsNull() && prepareGlyphs (aCtx, *anAspects, theWorkspace->View())) {
        drawGlyphs (aCtx, *anAspects, aColor);
    }

    aCtx->BindProgram (Handle(OpenGl_ShaderProgram)());
    aCtx->SetPolygonMode (aPolygonMode);
    aCtx->SetPolygonHatchEnabled (isHatched);
    if (theWorkspace->UseZBuffer()) {
        aCtx->core11fwd->glEnable (GL_DEPTH_TEST);
    }
}

bool ModelPrs_PlaneText3d::prepareGlyphs (const Handle(OpenGl_Context)& theCtx, const OpenGl_Aspects& theAspects,
                                          const OpenGl_View* theView) const
{
    if (myText->Text().IsEmpty()) {
        return false;
    }
    const unsigned int aResolution = theView != nullptr ? theView->RenderingParams().Resolution
                                                        : Graphic3d_RenderingParams::THE_DEFAULT_RESOLUTION;
    const Font_Hinting aHinting = theView != nullptr ? theView->RenderingParams().FontHinting : Font_Hinting_Off;
    // The fraction is cut off before the height enters the key and the font lookup: 12.2 and 12.7
    // both give 12, so a change between them keeps the glyphs.
    const Standard_Integer aHeight = static_cast<Standard_Integer> (myText->Height());
    const TCollection_AsciiString aKey = FontKey (theAspects, aHeight, aResolution, aHinting);
    // Release has to precede the tests below: it drops the font and the glyph buffers, so that
    // both are built again. The cast is needed because Release is not const.
    if (!myFont.IsNull() && !myFont->ResourceKey().IsEqual (aKey)) {
        // A new height or font: the glyphs are made again for it.
        const_cast<ModelPrs_PlaneText3d*> (this)->Release (theCtx.get());
    }
    if (myFont.IsNull()) {
        myFont = FindFont (theCtx, theAspects, aHeight, aResolution, aHinting, aKey);
    }
    if (myFont.IsNull() || !myFont->WasInitialized()) {
        return false;
    }
    // An empty list means that the glyphs are not built yet. The alignment and the text must be
    // given to the formatter before Format, and the builder reads the formatted result.
    if (myTextures.IsEmpty()) {
        Handle(Font_TextFormatter) aFormatter = new Font_TextFormatter();
        aFormatter->SetupAlignment (myText->HorizontalAlignment(), myText->VerticalAlignment());
        aFormatter->Reset();
        aFormatter->Append (myText->Text(), *myFont->FTFont());
        aFormatter->Format();
        OpenGl_TextBuilder aBuilder;
        aBuilder.Perform (aFormatter, theCtx, *myFont, myTextures, myVertsVbo, myTCrdsVbo);
        aFormatter->BndBox (myBndBox);
    }
    return !myTextures.IsEmpty();
}

void ModelPrs_PlaneText3d::drawGlyphs (const Handle(OpenGl_Context)& theCtx, const OpenGl_Aspects& theAspects,
                                       const OpenGl_Vec4& theColor) const
{
    OpenGl_GlCore11Fwd* aGl = theCtx->core11fwd;
    OpenGl_GlCore11* aFfp = theCtx->core11ffp;

    // The anchor in window coordinates and the model units per pixel there.
    myScaleHeight = 1.0;
    // Paired with the Pop at the end of this method; a return added in between would leave the
    // text's matrix in force for later drawing.
    theCtx->WorldViewState.Push();
    myModelMatrix.Convert (theCtx->WorldViewState.Current() * theCtx->ModelWorldState.Current());
    myProjMatrix.Convert (theCtx->ProjectionState.Current());
    const Standard_Integer* aViewport = theCtx->Viewport();
    const gp_Pnt& aPosition = myText->Position();
    Standard_Real aWinX = 0., aWinY = 0., aWinZ = 0.;
    if (Graphic3d_TransformUtils::Project<Standard_Real> (aPosition.X(), aPosition.Y(), aPosition.Z(), myModelMatrix,
                                                          myProjMatrix, aViewport, aWinX, aWinY, aWinZ)) {
        // A projection without a result keeps the previous frame's position.
        myWinXYZ.SetValues (aWinX, aWinY, aWinZ);
    }
    const OpenGl_Mat4d anIdentity;
    const Standard_Real aPointSize = static_cast<Standard_Real> (myFont->FTFont()->PointSize());
    Standard_Real aX1 = 0., aY1 = 0., aZ1 = 0., aX2 = 0., aY2 = 0., aZ2 = 0.;
    // Unprojects the anchor and a point aPointSize pixels above it at the same depth. The identity
    // stands in for the view matrix, so the difference is in view-space units: with a point size
    // of 20 and Y values of 1.0 and 1.5, the scale is 0.5 / 20 = 0.025 units per pixel. It stays 1
    // when the point size is not positive or an unprojection fails.
    if (aPointSize > 0.
        && Graphic3d_TransformUtils::UnProject<Standard_Real> (myWinXYZ.x(), myWinXYZ.y(), myWinXYZ.z(), anIdentity,
                                                               myProjMatrix, aViewport, aX1, aY1, aZ1)
        && Graphic3d_TransformUtils::UnProject<Standard_Real> (myWinXYZ.x(), myWinXYZ.y() + aPointSize, myWinXYZ.z(),
                                                               anIdentity, myProjMatrix, aViewport, aX2, aY2, aZ2)) {
        myScaleHeight = (aY2 - aY1) / aPointSize;
    }

    if (aFfp != nullptr) {
        aGl->glDisable (GL_LIGHTING);
    }
    aGl->glEnable (GL_DEPTH_TEST);
    if (theCtx->core15fwd != nullptr) {
        theCtx->core15fwd->glActiveTexture (GL_TEXTURE0);
    }
    GLint aTexEnvMode = GL_REPLACE;
    if (aFfp != nullptr) {
        // A fragment that fails the alpha test writes no depth either, so the empty margin around
        // a glyph does not hide what is drawn behind it later.
        aGl->glAlphaFunc (GL_GEQUAL, THE_ALPHA_THRESHOLD);
        aGl->glEnable (GL_ALPHA_TEST);
        aGl->glDisable (GL_TEXTURE_1D);
        aGl->glEnable (GL_TEXTURE_2D);
        // Reads the mode in force, so that it can be set again after the glyphs are drawn.
        aFfp->glGetTexEnviv (GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &aTexEnvMode);
        if (aTexEnvMode != GL_REPLACE) {
            aFfp->glTexEnvi (GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        }
    }
    aGl->glEnable (GL_BLEND);
    aGl->glBlendFunc (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    theCtx->SetColor4fv (theColor);

    // The text matrix: the anchor, the face's turn and the pixel scale.
    OpenGl_Mat4d aMatrix;
    // Holds the world-view matrix without the model-world one. The anchor is unprojected through
    // this same matrix, so translating by the result leads back to the same window position.
    aMatrix.Convert (theCtx->WorldViewState.Current());
    Standard_Real anAnchorX = 0., anAnchorY = 0., anAnchorZ = 0.;
    Graphic3d_TransformUtils::UnProject<Standard_Real> (myWinXYZ.x(), myWinXYZ.y(), myWinXYZ.z(), aMatrix, myProjMatrix,
                                                        aViewport, anAnchorX, anAnchorY, anAnchorZ);
    // Each step multiplies on the right, so a glyph vertex is scaled first, then turned, then
    // moved to the anchor. Scaling or turning after the move would shift the anchor itself.
    Graphic3d_TransformUtils::Translate<Standard_Real> (aMatrix, anAnchorX, anAnchorY, anAnchorZ);
    rotateOntoFace (aMatrix);
    // Zoomable text skips the pixel scale, so its layout units are model units and it grows and
    // shrinks with the view.
    if (!theAspects.Aspect()->IsTextZoomable()) {
        Graphic3d_TransformUtils::Scale<Standard_Real> (aMatrix, myScaleHeight, myScaleHeight, myScaleHeight);
    }
    theCtx->WorldViewState.SetCurrent<Standard_Real> (aMatrix);
    theCtx->ApplyWorldViewMatrix();
    if (!theCtx->ActiveProgram().IsNull()) {
        // Comes after the matrix change, so that the bound program receives the text's matrix and
        // not the former one.
        theCtx->ShaderManager()->PushState (theCtx->ActiveProgram(), Graphic3d_TOSM_UNLIT);
    }

    // The three lists are read with one index, so nothing is drawn unless their lengths agree.
    if (myVertsVbo.Length() == myTextures.Length() && myTCrdsVbo.Length() == myTextures.Length()) {
        for (Standard_Integer i = 0; i < myTextures.Length(); ++i) {
            const Handle(OpenGl_VertexBuffer)& aVerts = myVertsVbo.Value (i);
            const Handle(OpenGl_VertexBuffer)& aTexCoords = myTCrdsVbo.Value (i);
            aGl->glBindTexture (GL_TEXTURE_2D, myTextures.Value (i));
            aVerts->BindAttribute (theCtx, Graphic3d_TOA_POS);
            aTexCoords->BindAttribute (theCtx, Graphic3d_TOA_UV);
            aGl->glDrawArrays (GL_TRIANGLES, 0, static_cast<GLsizei> (aVerts->GetElemsNb()));
            aTexCoords->UnbindAttribute (theCtx, Graphic3d_TOA_UV);
            aVerts->UnbindAttribute (theCtx, Graphic3d_TOA_POS);
        }
        aGl->glBindTexture (GL_TEXTURE_2D, 0);
    }

    if (aFfp != nullptr) {
        aFfp->glTexEnvi (GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, aTexEnvMode);
    }
    aGl->glDisable (GL_BLEND);
    aGl->glDisable (GL_STENCIL_TEST);
    if (aFfp != nullptr) {
        aGl->glDisable (GL_ALPHA_TEST);
    }
    aGl->glDisable (GL_COLOR_LOGIC_OP);
    // Pop restores the saved matrix in the context's state; the call after it makes that matrix
    // current for OpenGL.
    theCtx->WorldViewState.Pop();
    theCtx->ApplyModelViewMatrix();
}

void ModelPrs_PlaneText3d::rotateOntoFace (OpenGl_Mat4d& theMatrix) const
{
    auto aRotate = [&theMatrix] (Standard_Real theAngle, Standard_Real theX, Standard_Real theY, Standard_Real theZ) {
        Graphic3d_TransformUtils::Rotate<Standard_Real> (theMatrix, theAngle, theX, theY, theZ);
    };
    // The turn written last acts on the glyphs first. For Xpos, the turn about y takes the normal
    // +z to +x and the reading direction +x to -z; the turn about x then takes -z to +y and the up
    // direction +y to +z. The text faces +x, reads along +y and stands upright along +z.
    switch (myFace) {
        case ModelPrs_VCE_Xpos: aRotate (90., 1., 0., 0.); aRotate (90., 0., 1., 0.); break;
        case ModelPrs_VCE_Ypos: aRotate (90., 1., 0., 0.); aRotate (180., 0., 1., 0.); break;
        case ModelPrs_VCE_Xneg: aRotate (90., 1., 0., 0.); aRotate (90., 0., -1., 0.); break;
        case ModelPrs_VCE_Yneg: aRotate (90., 1., 0., 0.); break;
        case ModelPrs_VCE_Zneg: aRotate (180., 1., 0., 0.); break;
        default: break;
    }
}

}
}
