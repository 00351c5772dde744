#ifndef _VisAlgo_TextUtils_HeaderFile
#define _VisAlgo_TextUtils_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_Box2d.hxx>
#include <movri/core/ModelData_PolyShapeList.hxx>
#include <movri/core/ModelData_TextProperties.hxx>

namespace movri {
namespace internal {

class Font_FontProperties;

//! A text in a font request as meshed triangle sets or as a 2D box, through
//! the shared text toolkit (TextAlgo_Text). Stateless; any thread.
class MOVRIVIEW_EXPORT VisAlgo_TextUtils
{
public:
    //! The text laid out with the justification on the XOY plane and meshed:
    //! one entry per glyph face, in model coordinates. An empty (non-null) list
    //! when no font matches the request.
    static ModelData_PolyShapeList ConvertTextToITS (const Base_UTF16String&                     theText,
                                                     const Font_FontProperties&                  theProperties,
                                                     ModelData_TextProperties::JustificationType theJustification);

    //! The box of the laid-out text in its own frame, in model units: the
    //! justification places the text block relative to the origin as OCCT's
    //! text alignment does. The empty (default) box when no font matches.
    static ModelData_Box2d ComputeBox (const Base_UTF16String&                     theText,
                                       const Font_FontProperties&                  theProperties,
                                       ModelData_TextProperties::JustificationType theJustification);
};

}
}

#endif
