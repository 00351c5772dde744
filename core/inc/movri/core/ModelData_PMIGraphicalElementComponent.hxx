#ifndef _ModelData_PMIGraphicalElementComponent_HeaderFile
#define _ModelData_PMIGraphicalElementComponent_HeaderFile

#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/ModelData_TypeId.hxx>

namespace movri {

class ModelData_PMIGraphicalElementComponentImpl;
class ModelData_PMIGraphicalElementComponentVisitor;

//! Base handle of the pieces of a PMI graphical element: filled triangles,
//! texts and outlines, in the plane coordinates of the element. Null by default.
class MOVRICORE_EXPORT ModelData_PMIGraphicalElementComponent : public Base_PublicObject
{
public:
    ModelData_PMIGraphicalElementComponent() noexcept = default;

    //! 0 for a null component.
    ModelData_TypeId TypeId() const;
    //! Calls the visitor's operation for the component's kind; nothing for a null component.
    void Accept (ModelData_PMIGraphicalElementComponentVisitor& theVisitor) const;

    ModelData_PMIGraphicalElementComponentImpl* ComponentImpl() const noexcept;

protected:
    explicit ModelData_PMIGraphicalElementComponent (ModelData_TypeId theType);
    //! Takes an implementation of a kind of its own (a symbol).
    explicit ModelData_PMIGraphicalElementComponent (ModelData_PMIGraphicalElementComponentImpl* theImpl);
};

}

#endif
