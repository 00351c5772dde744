#ifndef _ModelPrs_HoverEvent_HeaderFile
#define _ModelPrs_HoverEvent_HeaderFile

#include <movri/ModelPrs_KeyboardModifier.hxx>

#include <movri/core/ModelData_Point2d.hxx>

namespace movri {
namespace internal {

//! The pointer entered, moved over or left a view port without a button held.
//! The position is in logical window pixels, origin at the top left.
class ModelPrs_HoverEvent
{
public:
    ModelPrs_HoverEvent (const ModelData_Point2d& thePosition, ModelPrs_KeyboardModifier theModifiers) noexcept
        : myPosition (thePosition), myModifiers (theModifiers) {}

    const ModelData_Point2d& Position() const noexcept { return myPosition; }
    ModelPrs_KeyboardModifier Modifiers() const noexcept { return myModifiers; }

protected:
    ModelData_Point2d         myPosition;
    ModelPrs_KeyboardModifier myModifiers;
};

}
}

#endif
