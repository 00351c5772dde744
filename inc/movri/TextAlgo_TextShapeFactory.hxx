#ifndef _TextAlgo_TextShapeFactory_HeaderFile
#define _TextAlgo_TextShapeFactory_HeaderFile

#include <movri/Font_BRepGlyphMaker.hxx>
#include <movri/TextAlgo_BRepTextBuilder.hxx>

namespace movri {
namespace internal {

class TextAlgo_TextShapeFactoryCache;

//! One glyph maker and one text builder: the shapes of texts in one font
//! request. Made by the text-shape factory cache and shared (std::shared_ptr)
//! by every user of equal font properties; a default-constructed factory has
//! no maker and makes null shapes.
class MOVRIVIEW_EXPORT TextAlgo_TextShapeFactory
{
public:
    TextAlgo_TextShapeFactory() = default;

    //! The shape of a text laid out with the justification at the default
    //! placement (origin, Z up); null without a maker.
    ModelData_Shape TextShape (const Base_UTF16String& theText,
                               ModelData_TextProperties::JustificationType theJustification);

    //! Null for a default-constructed factory.
    const Handle(Font_BRepGlyphMaker)& GlyphMaker() const noexcept { return myMaker; }
    TextAlgo_BRepTextBuilder&          Builder() noexcept { return myBuilder; }

private:
    friend class TextAlgo_TextShapeFactoryCache;
    explicit TextAlgo_TextShapeFactory (const Handle(Font_BRepGlyphMaker)& theMaker) : myMaker (theMaker) {}

    Handle(Font_BRepGlyphMaker) myMaker;
    TextAlgo_BRepTextBuilder    myBuilder;
};

}
}

#endif
