#ifndef _ModelPrs_PlaneText3d_HeaderFile
#define _ModelPrs_PlaneText3d_HeaderFile

#include "ModelPrs_OCCViewCubeHelper.hxx"
#include "ModelPrs_OpenGlText.hxx"

class OpenGl_View;

namespace movri {
namespace internal {

//! The name of one cube face, drawn flat in the plane of that face so that it
//! reads correctly seen from outside, at a size in window pixels (one unit of
//! the glyph layout covers one pixel at the anchor unless the aspects' text
//! is zoomable) and depth-tested against the cube. Drawn with the workspace's
//! current aspects (their font and colour) inside the cube's own projection,
//! view matrix and viewport. Rendering thread, the view's context current.
class MOVRIVIEW_EXPORT ModelPrs_PlaneText3d : public ModelPrs_OpenGlText
{
public:
    explicit ModelPrs_PlaneText3d (const Handle(Graphic3d_Text)& theText);
    ~ModelPrs_PlaneText3d() override;

    //! The face the text lies on (0 to 5); any other value lays the text in
    //! the cube's x-y plane facing +Z. Set once by the owner before the first frame.
    ViewCubeElement Face() const noexcept { return myFace; }
    void SetFace (ViewCubeElement theFace) noexcept { myFace = theFace; }

    //! Draws the text. Leaves no program bound, the polygon mode and hatching
    //! as they were and the world-view matrix as it was.
    void Render (const Handle(OpenGl_Workspace)& theWorkspace) const override;

private:
    //! Finds the font and builds the glyphs when needed; false when there is nothing to draw.
    bool prepareGlyphs (const Handle(OpenGl_Context)& theCtx, const OpenGl_Aspects& theAspects,
                        const OpenGl_View* theView) const;
    void drawGlyphs (const Handle(OpenGl_Context)& theCtx, const OpenGl_Aspects& theAspects,
                     const OpenGl_Vec4& theColor) const;
    //! The turn that lays the glyphs (x reading, y up, normal +z) onto the face.
    void rotateOntoFace (OpenGl_Mat4d& theMatrix) const;

private:
    ViewCubeElement myFace;
};

}
}

#endif
