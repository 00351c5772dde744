#ifndef _ModelPrs_OCCOpenGlRendererGroupKey_HeaderFile
#define _ModelPrs_OCCOpenGlRendererGroupKey_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <Graphic3d_Aspects.hxx>
#include <Graphic3d_PresentationAttributes.hxx>

namespace movri {
namespace internal {

//! The value by which the renderer structure finds or makes one of its
//! renderer groups: matrix kind, aspect (compared by equality), the source
//! group's closed-volume flag and whether the group holds highlight copies.
struct MOVRIVIEW_EXPORT ModelPrs_OCCOpenGlRendererGroupKey
{
    int                       Kind      = 0;
    Handle(Graphic3d_Aspects) Aspect;
    bool                      Closed    = false;
    bool                      Highlight = false;
    //! The highlight style a highlight group draws with (OCCT's own rules of a
    //! highlighted structure then apply); null for normal groups.
    Handle(Graphic3d_PresentationAttributes) Style;

    //! The key of a highlight copy: a line aspect like theSource in the colour
    //! of theStyle, or theSource's fill-area aspect with theStyle's colour as
    //! interior colour (which tells the groups of different styles apart);
    //! never closed.
    static ModelPrs_OCCOpenGlRendererGroupKey ForHighlight (int theKind,
                                                            const Handle(Graphic3d_PresentationAttributes)& theStyle,
                                                            const Handle(Graphic3d_Aspects)& theSource);
};

}
}

#endif
