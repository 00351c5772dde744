/*
 * Stores a linear dimension as three points and a rotation code in the shared element
 * implementation. The constructor sizes myPoints to three, and the accessors then use fixed slots:
 * 0 and 1 for the reference points, 2 for the dimension line point. Getters fall back to defaults
 * when there is no implementation, while setters go through CheckedImpl.
 */
#include <movri/core/ModelData_DrawingLinearDimension.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_DrawingElementImpl.hxx>

namespace movri {

ModelData_TypeId ModelData_DrawingLinearDimension::GetTypeId()
{
    // The address of this static is the type id that Cast compares.
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_DrawingLinearDimension ModelData_DrawingLinearDimension::Cast (const ModelData_DrawingElement& theElement)
{
    // Only an exact id match is downcast; a dimension of another kind gives a default-constructed
    // result.
    return theElement.TypeId() == GetTypeId() ? static_cast<const ModelData_DrawingLinearDimension&> (theElement) : ModelData_DrawingLinearDimension();
}

ModelData_DrawingLinearDimension::ModelData_DrawingLinearDimension (const ModelData_Point2d& theFirstReferencePoint, const ModelData_Point2d& theSecondReferencePoint, const ModelData_Point2d& theDimensionLinePoint)
    : ModelData_DrawingDimension (GetTypeId())
{
    // Must come before the assignments below, because operator[] does not grow a vector. The point
    // accessors also index without a size test and depend on these three slots.
    CheckedImpl()->myPoints.resize (3);
    CheckedImpl()->myCode2 = 2;
    CheckedImpl()->myPoints[0] = theFirstReferencePoint;
    CheckedImpl()->myPoints[1] = theSecondReferencePoint;
    CheckedImpl()->myPoints[2] = theDimensionLinePoint;
}

ModelData_Point2d ModelData_DrawingLinearDimension::FirstReferencePoint() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myPoints[0] : ModelData_Point2d();
}

void ModelData_DrawingLinearDimension::SetFirstReferencePoint (const ModelData_Point2d& thePoint)
{
    CheckedImpl()->myPoints[0] = thePoint;
}

ModelData_Point2d ModelData_DrawingLinearDimension::SecondReferencePoint() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myPoints[1] : ModelData_Point2d();
}

void ModelData_DrawingLinearDimension::SetSecondReferencePoint (const ModelData_Point2d& thePoint)
{
    CheckedImpl()->myPoints[1] = thePoint;
}

ModelData_Point2d ModelData_DrawingLinearDimension::DimensionLinePoint() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myPoints[2] : ModelData_Point2d();
}

void ModelData_DrawingLinearDimension::SetDimensionLinePoint (const ModelData_Point2d& thePoint)
{
    CheckedImpl()->myPoints[2] = thePoint;
}

int ModelData_DrawingLinearDimension::Rotation() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    // The fallback 2 equals the value set by the constructor, so a null dimension reads like a
    // newly built one.
    return anImpl ? anImpl->myCode2 : 2;
}

void ModelData_DrawingLinearDimension::SetRotation (int theRotation)
{
    // The code is stored as given, without a range check.
    CheckedImpl()->myCode2 = theRotation;
}

}
