/*
 * Plain storage for the top and bottom colour, which ModelPrs_BackgroundStyle reads and writes
 * directly.
 */
#ifndef _ModelPrs_BackgroundStyleImpl_HeaderFile
#define _ModelPrs_BackgroundStyleImpl_HeaderFile

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/ModelData_Color.hxx>

namespace movri {
namespace internal {

//! The two colours of a ModelPrs_BackgroundStyle.
class ModelPrs_BackgroundStyleImpl : public Base_HandledObject
{
public:
    // Stores the colours unchecked; the public constructors call CheckFinite before they get here.
    ModelPrs_BackgroundStyleImpl (const ModelData_Color& theTop, const ModelData_Color& theBottom)
        : myTopColor (theTop), myBottomColor (theBottom) {}

    ModelData_Color myTopColor;
    ModelData_Color myBottomColor;
};

}
}

#endif
