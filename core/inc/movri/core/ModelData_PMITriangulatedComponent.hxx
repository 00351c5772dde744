#ifndef _ModelData_PMITriangulatedComponent_HeaderFile
#define _ModelData_PMITriangulatedComponent_HeaderFile

#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/ModelData_PMIGraphicalElementComponent.hxx>

namespace movri {

//! Filled parts of a PMI graphical element as a triangle set.
class MOVRICORE_EXPORT ModelData_PMITriangulatedComponent : public ModelData_PMIGraphicalElementComponent
{
public:
    ModelData_PMITriangulatedComponent() noexcept = default;
    explicit ModelData_PMITriangulatedComponent (const ModelData_IndexedTriangleSet& theTriangles);

    static ModelData_TypeId GetTypeId();

    //! Null for a null component.
    ModelData_IndexedTriangleSet TriangleSet() const;
};

}

#endif
