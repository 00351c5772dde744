#ifndef _TextAlgo_Text_HeaderFile
#define _TextAlgo_Text_HeaderFile

#include <movri/Font_FontProperties.hxx>
#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/ModelData_TextProperties.hxx>

#include <Graphic3d_HorizontalTextAlignment.hxx>
#include <Graphic3d_VerticalTextAlignment.hxx>

#include <memory>
#include <utility>

namespace movri {
namespace internal {

class TextAlgo_TextShapeFactory;
class TextAlgo_TextShapeFactoryCache;

//! The process-wide entry of the text toolkit: owns the text-shape factory
//! cache (released at process exit) and converts justifications into OCCT
//! text alignments. Any thread may use it.
class MOVRIVIEW_EXPORT TextAlgo_Text
{
public:
    typedef std::pair<Graphic3d_HorizontalTextAlignment, Graphic3d_VerticalTextAlignment> Alignment;

    //! The singleton, made on first call.
    static TextAlgo_Text& Instance();

    //! The shared factory of a font request; empty when no font matches.
    std::shared_ptr<TextAlgo_TextShapeFactory> TextShapeFactory (const Font_FontProperties& theProperties);

    //! Justification 0 to 8 (a 3 x 3 grid of anchors row by row from the top)
    //! to horizontal and vertical alignment; any other value acts as 0 (left, top).
    static Alignment ConvertAlignment (ModelData_TextProperties::JustificationType theJustification) noexcept;

private:
    TextAlgo_Text();

    std::shared_ptr<TextAlgo_TextShapeFactoryCache> myCache;
};

}
}

#endif
