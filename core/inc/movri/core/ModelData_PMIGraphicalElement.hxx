#ifndef _ModelData_PMIGraphicalElement_HeaderFile
#define _ModelData_PMIGraphicalElement_HeaderFile

#include <movri/core/Base_PublicObject.hxx>

#include <cstddef>

namespace movri {

class ModelData_PMIGraphicalElementComponent;
class ModelData_PMIGraphicalElementComponentVisitor;
class ModelData_PMIPlane;

//! The graphical presentation of one PMI item (a dimension, a tolerance, a
//! note): an ordered list of components on a PMI plane. Null by default.
class MOVRICORE_EXPORT ModelData_PMIGraphicalElement : public Base_PublicObject
{
public:
    //! Iterates the components in order.
    class MOVRICORE_EXPORT ComponentIterator
    {
    public:
        explicit ComponentIterator (const ModelData_PMIGraphicalElement& theElement);
        bool HasNext() const;
        //! Throws Base_Exception past the end.
        ModelData_PMIGraphicalElementComponent Next();

    private:
        Base_Handle myElement;
        std::size_t myIndex;
    };

    ModelData_PMIGraphicalElement() noexcept = default;
    explicit ModelData_PMIGraphicalElement (initialized);

    //! Appends a component; a null one is ignored. Throws Base_Exception on a null element.
    void AddComponent (const ModelData_PMIGraphicalElementComponent& theComponent);
    std::size_t NumberOfComponents() const;
    //! Throws Base_Exception when out of range.
    ModelData_PMIGraphicalElementComponent Component (std::size_t theIndex) const;

    //! Null when none is set.
    ModelData_PMIPlane Plane() const;
    void SetPlane (const ModelData_PMIPlane& thePlane);

    //! Offers every component to the visitor, in order.
    void Accept (ModelData_PMIGraphicalElementComponentVisitor& theVisitor) const;
};

}

#endif
