/*
 * Stores an arc length dimension in the shared element implementation: three points at fixed
 * indices, plus an integer code for the extension line and a flag for the pointer. Getters fall
 * back to a default point, 0 or false on a null element, while setters throw.
 */
#include <movri/core/ModelData_DrawingArcLengthDimension.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_DrawingElementImpl.hxx>

namespace movri {

ModelData_TypeId ModelData_DrawingArcLengthDimension::GetTypeId()
{
    // The static's address serves as the type id, so its value is never read.
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_DrawingArcLengthDimension ModelData_DrawingArcLengthDimension::Cast (const ModelData_DrawingElement& theElement)
{
    // Any element whose id differs, a null one included, gives a default object rather than an
    // exception.
    return theElement.TypeId() == GetTypeId() ? static_cast<const ModelData_DrawingArcLengthDimension&> (theElement) : ModelData_DrawingArcLengthDimension();
}

ModelData_DrawingArcLengthDimension::ModelData_DrawingArcLengthDimension (const ModelData_Point2d& theCenterPoint, const ModelData_Point2d& theDimensionArcPoint, const ModelData_Point2d& theReferencePoint)
    : ModelData_DrawingDimension (GetTypeId())
{
    // Creates slots 0 to 2 for center, dimension arc and reference point. The accessors index them
    // without a size check, so these numbers have to stay in step.
    CheckedImpl()->myPoints.resize (3);
    CheckedImpl()->myPoints[0] = theCenterPoint;
    CheckedImpl()->myPoints[1] = theDimensionArcPoint;
    CheckedImpl()->myPoints[2] = theReferencePoint;
}

ModelData_Point2d ModelData_DrawingArcLengthDimension::CenterPoint() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myPoints[0] : ModelData_Point2d();
}

void ModelData_DrawingArcLengthDimension::SetCenterPoint (const ModelData_Point2d& thePoint)
{
    CheckedImpl()->myPoints[0] = thePoint;
}

ModelData_Point2d ModelData_DrawingArcLengthDimension::DimensionArcPoint() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myPoints[1] : ModelData_Point2d();
}

void ModelData_DrawingArcLengthDimension::SetDimensionArcPoint (const ModelData_Point2d& thePoint)
{
    CheckedImpl()->myPoints[1] = thePoint;
}

ModelData_Point2d ModelData_DrawingArcLengthDimension::ReferencePoint() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myPoints[2] : ModelData_Point2d();
}

void ModelData_DrawingArcLengthDimension::SetReferencePoint (const ModelData_Point2d& thePoint)
{
    CheckedImpl()->myPoints[2] = thePoint;
}

int ModelData_DrawingArcLengthDimension::ExtensionLine() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    // myCode2 is used here because myCode1 already holds the arrowhead placement of the
    // ModelData_DrawingDimension base. Sharing one field would make the two settings overwrite
    // each other.
    return anImpl ? anImpl->myCode2 : 0;
}

void ModelData_DrawingArcLengthDimension::SetExtensionLine (int theType)
{
    CheckedImpl()->myCode2 = theType;
}

bool ModelData_DrawingArcLengthDimension::HasPointer() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    // A null element reads as having no pointer.
    return anImpl && anImpl->myFlag;
}

void ModelData_DrawingArcLengthDimension::SetHasPointer (bool theValue)
{
    CheckedImpl()->myFlag = theValue;
}

}
