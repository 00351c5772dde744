#ifndef _ModelData_DrawingText_HeaderFile
#define _ModelData_DrawingText_HeaderFile

#include <movri/core/ModelData_DrawingElement.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_Point2d.hxx>
#include <movri/core/ModelData_TextProperties.hxx>

namespace movri {

//! A text placed on a drawing at its origin, with font size, justification and rotation.
//! Null by default; copies share the element.
class MOVRICORE_EXPORT ModelData_DrawingText : public ModelData_DrawingElement
{
public:
    ModelData_DrawingText() noexcept = default;
    //! A new text; default properties when none are given.
    ModelData_DrawingText (const Base_UTF16String&        theText,
                           const ModelData_Point2d&       theOrigin,
                           const ModelData_TextProperties& theProperties = ModelData_TextProperties());

    static ModelData_TypeId GetTypeId();
    //! The element as this kind; null when it is null or of another kind.
    static ModelData_DrawingText Cast (const ModelData_DrawingElement& theElement);

    //! Empty for a null text.
    Base_UTF16String Text() const;
    void SetText (const Base_UTF16String& theText);
    //! The point the text is placed at, in sheet coordinates.
    ModelData_Point2d TextOrigin() const;
    void SetTextOrigin (const ModelData_Point2d& theOrigin);
    //! Shared with the text; null for a null text.
    ModelData_TextProperties TextProperties() const;
    void SetTextProperties (const ModelData_TextProperties& theProperties);
};

}

#endif
