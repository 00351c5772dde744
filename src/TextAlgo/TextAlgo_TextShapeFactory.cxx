/*
 * Builds the shape of a text at the default placement by passing the factory's glyph maker to its
 * builder; without a maker the shape is empty.
 */
#include <movri/TextAlgo_TextShapeFactory.hxx>

namespace movri {
namespace internal {

ModelData_Shape TextAlgo_TextShapeFactory::TextShape (const Base_UTF16String& theText,
                                                      ModelData_TextProperties::JustificationType theJustification)
{
    if (myMaker.IsNull()) {
        return ModelData_Shape();
    }
    return myBuilder.Perform (myMaker, theText, theJustification, ModelData_Axis3Placement());
}

}
}
