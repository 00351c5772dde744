#ifndef _ModelPrs_OpenGlText_HeaderFile
#define _ModelPrs_OpenGlText_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <OpenGl_Text.hxx>

namespace movri {
namespace internal {

//! An OCCT OpenGL text as the view cube owns it: by value (the trihedron's
//! axis letters) or through std::shared_ptr (the face labels). Draws as
//! OpenGl_Text does. Its owner gives its OpenGL resources back with Release
//! and the view's context; the destructor makes no OpenGL call.
class MOVRIVIEW_EXPORT ModelPrs_OpenGlText : public OpenGl_Text
{
public:
    ModelPrs_OpenGlText();
    explicit ModelPrs_OpenGlText (const Handle(Graphic3d_Text)& theText);
    ~ModelPrs_OpenGlText() override;
};

}
}

#endif
