/*
 * Represents a surface finish mark by one curve set, kept in the myGeometry field of the shared
 * element implementation. The constructor and setter write it through CheckedImpl, and the getter
 * casts it back or returns a default-constructed set when there is no implementation.
 */
#include <movri/core/ModelData_DrawingSurfaceFinish.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_DrawingElementImpl.hxx>

namespace movri {

ModelData_TypeId ModelData_DrawingSurfaceFinish::GetTypeId()
{
    // A distinct address per class makes this static usable as a type id.
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_DrawingSurfaceFinish ModelData_DrawingSurfaceFinish::Cast (const ModelData_DrawingElement& theElement)
{
    // The id is compared first because static_cast would accept any element.
    return theElement.TypeId() == GetTypeId() ? static_cast<const ModelData_DrawingSurfaceFinish&> (theElement) : ModelData_DrawingSurfaceFinish();
}

ModelData_DrawingSurfaceFinish::ModelData_DrawingSurfaceFinish (const ModelData_DrawingCurveSet& theSignGeometry)
    : ModelData_DrawingElement (GetTypeId())
{
    CheckedImpl()->myGeometry = theSignGeometry;
}

ModelData_DrawingCurveSet ModelData_DrawingSurfaceFinish::SignGeometry() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? static_cast<const ModelData_DrawingCurveSet&> (anImpl->myGeometry) : ModelData_DrawingCurveSet();
}

void ModelData_DrawingSurfaceFinish::SetSignGeometry (const ModelData_DrawingCurveSet& theSignGeometry)
{
    CheckedImpl()->myGeometry = theSignGeometry;
}

}
