#include <movri/core/ModelData_PMIPlane.hxx>

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/ModelData_Plane.hxx>

namespace movri {

namespace {

class ModelData_PMIPlaneImpl : public Base_HandledObject
{
public:
    explicit ModelData_PMIPlaneImpl (const ModelData_Plane& thePlane) : myPlane (thePlane) {}
    ModelData_Plane myPlane;
};

}

ModelData_PMIPlane::ModelData_PMIPlane (const ModelData_Plane& thePlane) : Base_PublicObject (new ModelData_PMIPlaneImpl (thePlane)) {}

ModelData_Plane ModelData_PMIPlane::Plane() const
{
    const ModelData_PMIPlaneImpl* anImpl = Impl<ModelData_PMIPlaneImpl>();
    return anImpl ? anImpl->myPlane : ModelData_Plane();
}

}
