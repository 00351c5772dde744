/*
 * Stores a radial dimension as three points and a flag in the shared element implementation. The
 * constructor creates the three slots of myPoints that the accessors index directly: 0 for the
 * center, 1 for the chord point and 2 for the dimension end point. Getters answer with a default
 * point or false when there is no implementation, while setters go through CheckedImpl.
 */
#include <movri/core/ModelData_DrawingRadialDimension.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_DrawingElementImpl.hxx>

namespace movri {

ModelData_TypeId ModelData_DrawingRadialDimension::GetTypeId()
{
    // Its address identifies the class and is what Cast compares against.
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_DrawingRadialDimension ModelData_DrawingRadialDimension::Cast (const ModelData_DrawingElement& theElement)
{
    // The unchecked downcast is reached only when the ids are equal; otherwise the result is
    // default-constructed.
    return theElement.TypeId() == GetTypeId() ? static_cast<const ModelData_DrawingRadialDimension&> (theElement) : ModelData_DrawingRadialDimension();
}

ModelData_DrawingRadialDimension::ModelData_DrawingRadialDimension (const ModelData_Point2d& theCenterPoint, const ModelData_Point2d& theChordPoint, const ModelData_Point2d& theDimensionEndPoint)
    : ModelData_DrawingDimension (GetTypeId())
{
    // Creates the slots before they are assigned. Shrinking the vector later would leave the
    // accessors indexing past its end, as they do not test its size.
    CheckedImpl()->myPoints.resize (3);
    CheckedImpl()->myPoints[0] = theCenterPoint;
    CheckedImpl()->myPoints[1] = theChordPoint;
    CheckedImpl()->myPoints[2] = theDimensionEndPoint;
}

ModelData_Point2d ModelData_DrawingRadialDimension::CenterPoint() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myPoints[0] : ModelData_Point2d();
}

void ModelData_DrawingRadialDimension::SetCenterPoint (const ModelData_Point2d& thePoint)
{
    CheckedImpl()->myPoints[0] = thePoint;
}

ModelData_Point2d ModelData_DrawingRadialDimension::ChordPoint() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myPoints[1] : ModelData_Point2d();
}

void ModelData_DrawingRadialDimension::SetChordPoint (const ModelData_Point2d& thePoint)
{
    CheckedImpl()->myPoints[1] = thePoint;
}

ModelData_Point2d ModelData_DrawingRadialDimension::DimensionEndPoint() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myPoints[2] : ModelData_Point2d();
}

void ModelData_DrawingRadialDimension::SetDimensionEndPoint (const ModelData_Point2d& thePoint)
{
    CheckedImpl()->myPoints[2] = thePoint;
}

bool ModelData_DrawingRadialDimension::StartsFromCenter() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    // A null dimension reads as false. The constructor above does not set this flag, so it keeps
    // the implementation's initial value until SetStartsFromCenter is called.
    return anImpl && anImpl->myFlag;
}

void ModelData_DrawingRadialDimension::SetStartsFromCenter (bool theValue)
{
    CheckedImpl()->myFlag = theValue;
}

}
