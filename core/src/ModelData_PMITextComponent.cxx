/*
 * Stores a text with its placement, font size and outline in the implementation fields common to
 * PMI components. The constructor lets the base class create the tagged object, checks the size
 * and then fills the fields; the getters read them back, or give defaults for a null component.
 */
#include <movri/core/ModelData_PMITextComponent.hxx>

#include <movri/core/ModelData_PMIGraphicalElementComponentImpl.hxx>

#include "ModelData_PMISizeCheck.hxx"

namespace movri {

ModelData_PMITextComponent::ModelData_PMITextComponent (const Base_UTF16String&      theText,
                                                        const ModelData_Point2d&     theOrigin,
                                                        const ModelData_Direction2d& theDirection,
                                                        float                        theFontSize,
                                                        const ModelData_Shape&       theOutline)
    : ModelData_PMIGraphicalElementComponent (GetTypeId())
{
    // The base part already exists at this point, so a throw destroys it again and the caller gets
    // no component. A size of 12 passes; 0, -1, NaN and infinity do not.
    ModelData_CheckPMISize ("ModelData_PMITextComponent: the font size", theFontSize);
    // No null test is needed, since the base constructor has just created the implementation.
    ModelData_PMIGraphicalElementComponentImpl* anImpl = ComponentImpl();
    anImpl->myText      = theText;
    anImpl->myOrigin    = theOrigin;
    anImpl->myDirection = theDirection;
    anImpl->myFontSize  = theFontSize;
    anImpl->myOutline   = theOutline;
}

ModelData_TypeId ModelData_PMITextComponent::GetTypeId()
{
    // A static local to this function has an address of its own, different from those in the other
    // component classes, even though they share its name and value.
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

Base_UTF16String ModelData_PMITextComponent::Text() const
{
    const ModelData_PMIGraphicalElementComponentImpl* anImpl = ComponentImpl();
    return anImpl ? anImpl->myText : Base_UTF16String();
}

ModelData_Point2d ModelData_PMITextComponent::TextOrigin() const
{
    const ModelData_PMIGraphicalElementComponentImpl* anImpl = ComponentImpl();
    return anImpl ? anImpl->myOrigin : ModelData_Point2d();
}

ModelData_Direction2d ModelData_PMITextComponent::TextDirection() const
{
    const ModelData_PMIGraphicalElementComponentImpl* anImpl = ComponentImpl();
    return anImpl ? anImpl->myDirection : ModelData_Direction2d();
}

float ModelData_PMITextComponent::FontSize() const
{
    const ModelData_PMIGraphicalElementComponentImpl* anImpl = ComponentImpl();
    // 0 can be told apart from a real font size because the constructor accepts only positive
    // ones.
    return anImpl ? anImpl->myFontSize : 0.f;
}

ModelData_Shape ModelData_PMITextComponent::Outline() const
{
    const ModelData_PMIGraphicalElementComponentImpl* anImpl = ComponentImpl();
    return anImpl ? anImpl->myOutline : ModelData_Shape();
}

}
