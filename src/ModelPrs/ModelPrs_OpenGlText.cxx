/*
 * Defines construction and destruction out of line; drawing and release stay with OpenGl_Text.
 */
#include "ModelPrs_OpenGlText.hxx"

namespace movri {
namespace internal {

ModelPrs_OpenGlText::ModelPrs_OpenGlText() = default;

ModelPrs_OpenGlText::ModelPrs_OpenGlText (const Handle(Graphic3d_Text)& theText)
    : OpenGl_Text (theText)
{
}

ModelPrs_OpenGlText::~ModelPrs_OpenGlText() = default;

}
}
