#ifndef _ModelData_GeometryImpl_HeaderFile
#define _ModelData_GeometryImpl_HeaderFile

#include <movri/core/Base_HandledObject.hxx>

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>

namespace movri {

//! Implementation of the geometry handles (curves, surfaces): holds the OCCT
//! geometry object. The object is not changed after construction.
class MOVRICORE_EXPORT ModelData_GeometryImpl : public Base_HandledObject
{
public:
    explicit ModelData_GeometryImpl (const Handle(Standard_Transient)& theGeometry) : myGeometry (theGeometry) {}
    ~ModelData_GeometryImpl() override;

    const Handle(Standard_Transient)& Geometry() const noexcept { return myGeometry; }

private:
    Handle(Standard_Transient) myGeometry;
};

}

#endif
