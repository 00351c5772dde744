#ifndef _ModelPrs_OCCOpenGlRendererHighlightCopy_HeaderFile
#define _ModelPrs_OCCOpenGlRendererHighlightCopy_HeaderFile

#include <movri/ModelPrs_OCCOpenGlRendererArrayToken.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererMatrixToken.hxx>

#include <Graphic3d_PresentationAttributes.hxx>

#include <memory>
#include <vector>

namespace movri {
namespace internal {

//! A second placement of a structure's arrays under highlight aspects with a
//! slot of its own, drawn while OCCT highlights the structure. Owned by its
//! struct token; destroyed under the renderer lock, style first, then the
//! ranges, then the slot.
struct ModelPrs_OCCOpenGlRendererHighlightCopy
{
    std::shared_ptr<ModelPrs_OCCOpenGlRendererMatrixToken>             Matrix;
    std::vector<std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>> Arrays;
    Handle(Graphic3d_PresentationAttributes)                           Style;

    ~ModelPrs_OCCOpenGlRendererHighlightCopy()
    {
        Style.Nullify();
        Arrays.clear();
        Matrix.reset();
    }
};

}
}

#endif
