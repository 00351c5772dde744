/*
 * Represents a text element made of a string, an origin and text properties, each in its own field
 * of the shared element implementation. The constructor fills all three, and each can later be
 * replaced on its own without touching the other two. Getters return default-constructed values
 * when there is no implementation; setters reach the fields through CheckedImpl.
 */
#include <movri/core/ModelData_DrawingText.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_DrawingElementImpl.hxx>

namespace movri {

ModelData_TypeId ModelData_DrawingText::GetTypeId()
{
    // The address, not the value 0, is the type id, so each class needs a static of its own.
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_DrawingText ModelData_DrawingText::Cast (const ModelData_DrawingElement& theElement)
{
    // An element whose id differs gives a default-constructed text instead of an exception.
    return theElement.TypeId() == GetTypeId() ? static_cast<const ModelData_DrawingText&> (theElement) : ModelData_DrawingText();
}

ModelData_DrawingText::ModelData_DrawingText (const Base_UTF16String&         theText,
                                              const ModelData_Point2d&        theOrigin,
                                              const ModelData_TextProperties& theProperties)
    : ModelData_DrawingElement (GetTypeId())
{
    // The base constructor has already run with the text type id, so the implementation can be
    // fetched and filled here.
    ModelData_DrawingElementImpl* anImpl = CheckedImpl();
    anImpl->myText           = theText;
    anImpl->myOrigin         = theOrigin;
    anImpl->myTextProperties = theProperties;
}

Base_UTF16String ModelData_DrawingText::Text() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myText : Base_UTF16String();
}

void ModelData_DrawingText::SetText (const Base_UTF16String& theText)
{
    CheckedImpl()->myText = theText;
}

ModelData_Point2d ModelData_DrawingText::TextOrigin() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myOrigin : ModelData_Point2d();
}

void ModelData_DrawingText::SetTextOrigin (const ModelData_Point2d& theOrigin)
{
    CheckedImpl()->myOrigin = theOrigin;
}

ModelData_TextProperties ModelData_DrawingText::TextProperties() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myTextProperties : ModelData_TextProperties();
}

void ModelData_DrawingText::SetTextProperties (const ModelData_TextProperties& theProperties)
{
    CheckedImpl()->myTextProperties = theProperties;
}

}
