#ifndef _TextAlgo_BRepTextBuilder_HeaderFile
#define _TextAlgo_BRepTextBuilder_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_Axis3Placement.hxx>
#include <movri/core/ModelData_Shape.hxx>
#include <movri/core/ModelData_TextProperties.hxx>

#include <BRep_Builder.hxx>
#include <Standard_Handle.hxx>

class Font_TextFormatter;

namespace movri {
namespace internal {

class Font_BRepGlyphMaker;

//! Lays out a text with OCCT's text formatter and assembles its glyphs (from a
//! glyph maker) into one compound: each glyph placed at its pen position,
//! meshed once per maker and character, and the whole moved onto a placement
//! (the text's XOY frame lands on the placement). Keeps no state between
//! calls; any thread may use it, the maker's glyph lock serialising the work
//! on a shared maker.
class MOVRIVIEW_EXPORT TextAlgo_BRepTextBuilder
{
public:
    //! The glyphs of an already formatted text. Holds the maker's glyph lock
    //! throughout. A null maker or formatter gives a null shape. A glyph whose
    //! meshing fails is logged and kept unmeshed; an exception from building a
    //! glyph leaves the call (the lock released).
    ModelData_Shape Perform (const Handle(Font_BRepGlyphMaker)& theMaker,
                             const Handle(Font_TextFormatter)&  theFormatter,
                             const ModelData_Axis3Placement&    thePlacement);

    //! Formats theText (decoded from UTF-16 into code points) with the alignment
    //! of theJustification (TextAlgo_Text::ConvertAlignment), then the first
    //! Perform. A null maker gives a null shape.
    ModelData_Shape Perform (const Handle(Font_BRepGlyphMaker)&          theMaker,
                             const Base_UTF16String&                     theText,
                             ModelData_TextProperties::JustificationType theJustification,
                             const ModelData_Axis3Placement&             thePlacement);

private:
    BRep_Builder myBuilder;
};

}
}

#endif
