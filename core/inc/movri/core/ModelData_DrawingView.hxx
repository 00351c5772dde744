#ifndef _ModelData_DrawingView_HeaderFile
#define _ModelData_DrawingView_HeaderFile

#include <movri/core/Base_PublicObject.hxx>

#include <cstddef>

namespace movri {

class Base_UTF16String;
class ModelData_Appearance;
class ModelData_DrawingElement;
class ModelData_DrawingElementVisitor;

//! One view of a drawing sheet: an ordered list of drawing elements, each with
//! an optional appearance given by the view. Null by default.
class MOVRICORE_EXPORT ModelData_DrawingView : public Base_PublicObject
{
public:
    ModelData_DrawingView() noexcept = default;
    explicit ModelData_DrawingView (initialized);
    explicit ModelData_DrawingView (const Base_UTF16String& theName);

    Base_UTF16String Name() const;

    //! Appends an element (a null one is ignored) with its appearance (may be null).
    //! Throws Base_Exception on a null view.
    void AddElement (const ModelData_DrawingElement& theElement, const ModelData_Appearance& theAppearance);
    void AddElement (const ModelData_DrawingElement& theElement);
    std::size_t NumberOfElements() const;
    //! Throws Base_Exception when out of range.
    ModelData_DrawingElement Element (std::size_t theIndex) const;

    //! The appearance the view gives the element; null when none or when the element is not in the view.
    ModelData_Appearance ElementAppearance (const ModelData_DrawingElement& theElement) const;
    //! Sets the appearance of an element of the view; elements not in the view are ignored.
    void SetElementAppearance (const ModelData_DrawingElement& theElement, const ModelData_Appearance& theAppearance);

    //! Offers every element to the visitor, in order. A null view visits nothing.
    void Accept (ModelData_DrawingElementVisitor& theVisitor) const;
};

}

#endif
