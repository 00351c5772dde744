/*
 * Stores an angular dimension as four points in the shared element implementation, each at a fixed
 * index in myPoints. The constructor sizes the array, and the accessors then rely on that size
 * without checking it. Reading from a null element gives a default point, whereas writing to one
 * throws through CheckedImpl.
 */
#include <movri/core/ModelData_DrawingAngularDimension.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_DrawingElementImpl.hxx>

namespace movri {

ModelData_TypeId ModelData_DrawingAngularDimension::GetTypeId()
{
    // Only the address of this static matters, not its value: it is distinct from the other kinds'
    // statics and never zero, which leaves 0 free to mean a null element.
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_DrawingAngularDimension ModelData_DrawingAngularDimension::Cast (const ModelData_DrawingElement& theElement)
{
    // The match is exact. A null element has type 0, so it fails the test and gives a default
    // object, as does an element of another kind.
    return theElement.TypeId() == GetTypeId() ? static_cast<const ModelData_DrawingAngularDimension&> (theElement) : ModelData_DrawingAngularDimension();
}

ModelData_DrawingAngularDimension::ModelData_DrawingAngularDimension (const ModelData_Point2d& theAnglePoint, const ModelData_Point2d& theDimensionArcPoint, const ModelData_Point2d& theFirstReferencePoint, const ModelData_Point2d& theSecondReferencePoint)
    : ModelData_DrawingDimension (GetTypeId())
{
    // The resize must come before the indexed writes. The slots are 0 for the angle point, 1 for
    // the dimension arc, 2 and 3 for the two references, and the getters and setters below repeat
    // these numbers.
    CheckedImpl()->myPoints.resize (4);
    CheckedImpl()->myPoints[0] = theAnglePoint;
    CheckedImpl()->myPoints[1] = theDimensionArcPoint;
    CheckedImpl()->myPoints[2] = theFirstReferencePoint;
    CheckedImpl()->myPoints[3] = theSecondReferencePoint;
}

ModelData_Point2d ModelData_DrawingAngularDimension::AnglePoint() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myPoints[0] : ModelData_Point2d();
}

void ModelData_DrawingAngularDimension::SetAnglePoint (const ModelData_Point2d& thePoint)
{
    CheckedImpl()->myPoints[0] = thePoint;
}

ModelData_Point2d ModelData_DrawingAngularDimension::DimensionArcPoint() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myPoints[1] : ModelData_Point2d();
}

void ModelData_DrawingAngularDimension::SetDimensionArcPoint (const ModelData_Point2d& thePoint)
{
    CheckedImpl()->myPoints[1] = thePoint;
}

ModelData_Point2d ModelData_DrawingAngularDimension::FirstReferencePoint() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myPoints[2] : ModelData_Point2d();
}

void ModelData_DrawingAngularDimension::SetFirstReferencePoint (const ModelData_Point2d& thePoint)
{
    CheckedImpl()->myPoints[2] = thePoint;
}

ModelData_Point2d ModelData_DrawingAngularDimension::SecondReferencePoint() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myPoints[3] : ModelData_Point2d();
}

void ModelData_DrawingAngularDimension::SetSecondReferencePoint (const ModelData_Point2d& thePoint)
{
    CheckedImpl()->myPoints[3] = thePoint;
}

}
