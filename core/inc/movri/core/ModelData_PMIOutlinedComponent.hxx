#ifndef _ModelData_PMIOutlinedComponent_HeaderFile
#define _ModelData_PMIOutlinedComponent_HeaderFile

#include <movri/core/ModelData_PMIGraphicalElementComponent.hxx>
#include <movri/core/ModelData_Shape.hxx>

namespace movri {

//! Lines of a PMI graphical element, given as a B-rep shape of edges or wires.
class MOVRICORE_EXPORT ModelData_PMIOutlinedComponent : public ModelData_PMIGraphicalElementComponent
{
public:
    ModelData_PMIOutlinedComponent() noexcept = default;
    explicit ModelData_PMIOutlinedComponent (const ModelData_Shape& theOutline);

    static ModelData_TypeId GetTypeId();

    //! Null for a null component.
    ModelData_Shape Outline() const;
};

}

#endif
