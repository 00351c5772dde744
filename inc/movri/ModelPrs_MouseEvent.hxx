#ifndef _ModelPrs_MouseEvent_HeaderFile
#define _ModelPrs_MouseEvent_HeaderFile

#include <movri/ModelPrs_HoverEvent.hxx>
#include <movri/ModelPrs_MouseButton.hxx>

namespace movri {
namespace internal {

//! A mouse press, move or release. Buttons are those held, or for a press or
//! release the button concerned. A mouse event stands for a hover event too.
class ModelPrs_MouseEvent : public ModelPrs_HoverEvent
{
public:
    ModelPrs_MouseEvent (const ModelData_Point2d& thePosition, ModelPrs_MouseButton theButtons,
                         ModelPrs_KeyboardModifier theModifiers) noexcept
        : ModelPrs_HoverEvent (thePosition, theModifiers), myButtons (theButtons) {}

    ModelPrs_MouseButton Buttons() const noexcept { return myButtons; }

protected:
    ModelPrs_MouseButton myButtons;
};

}
}

#endif
