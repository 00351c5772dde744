#ifndef _ModelData_DrawingElement_HeaderFile
#define _ModelData_DrawingElement_HeaderFile

#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/ModelData_TypeId.hxx>

namespace movri {

class ModelData_DrawingElementImpl;
class ModelData_DrawingElementVisitor;
class ModelData_DrawingLayer;

//! Base handle of the elements of a 2D drawing view (texts, curve sets,
//! hatches, dimensions, ...), in sheet coordinates. Null by default; copies
//! share the element. Tell the kind by `TypeId()` or by `Accept`.
class MOVRICORE_EXPORT ModelData_DrawingElement : public Base_PublicObject
{
public:
    ModelData_DrawingElement() noexcept = default;
    explicit ModelData_DrawingElement (ModelData_DrawingElementImpl* theImpl) noexcept;

    //! 0 for a null element.
    ModelData_TypeId TypeId() const;

    //! The layer the element is on; null when none.
    ModelData_DrawingLayer Layer() const;
    void SetLayer (const ModelData_DrawingLayer& theLayer);

    //! Calls the visitor's operation for the element's kind; a null element calls nothing.
    void Accept (ModelData_DrawingElementVisitor& theVisitor) const;

    ModelData_DrawingElementImpl* ElementImpl() const noexcept;

protected:
    //! A new implementation of the given kind.
    explicit ModelData_DrawingElement (ModelData_TypeId theType);
    //! Throws Base_Exception on a null element.
    ModelData_DrawingElementImpl* CheckedImpl() const;
};

}

#endif
