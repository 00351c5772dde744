/*
 * Keeps an ordered list of 2D points in the myPoints vector of the shared element implementation.
 * AddPoint appends, and Point reads back by zero-based index in the order of adding.
 */
#include <movri/core/ModelData_DrawingPointSet.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_DrawingElementImpl.hxx>

namespace movri {

ModelData_TypeId ModelData_DrawingPointSet::GetTypeId()
{
    // The id is the address of this static, so its value is irrelevant.
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_DrawingPointSet ModelData_DrawingPointSet::Cast (const ModelData_DrawingElement& theElement)
{
    return theElement.TypeId() == GetTypeId() ? static_cast<const ModelData_DrawingPointSet&> (theElement) : ModelData_DrawingPointSet();
}

ModelData_DrawingPointSet::ModelData_DrawingPointSet (initialized)
    : ModelData_DrawingElement (GetTypeId())
{
}

void ModelData_DrawingPointSet::AddPoint (const ModelData_Point2d& thePoint)
{
    CheckedImpl()->myPoints.push_back (thePoint);
}

std::size_t ModelData_DrawingPointSet::NumberOfPoints() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myPoints.size() : 0;
}

ModelData_Point2d ModelData_DrawingPointSet::Point (std::size_t theIndex) const
{
    // With 3 points, indices 0 to 2 pass and 3 throws. A null set has 0 points, so it throws here
    // before ElementImpl is dereferenced.
    if (theIndex >= NumberOfPoints()) {
        throw Base_Exception ("ModelData_DrawingPointSet::Point: index out of range");
    }
    return ElementImpl()->myPoints[theIndex];
}

}
