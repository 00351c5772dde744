/*
 * Stores a diametric dimension as three points at fixed indices in the shared element
 * implementation, plus a flag for starting from the center. The points are kept as given, with no
 * check that they fit one circle. Null elements read as defaults and throw on writing.
 */
#include <movri/core/ModelData_DrawingDiametricDimension.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_DrawingElementImpl.hxx>

namespace movri {

ModelData_TypeId ModelData_DrawingDiametricDimension::GetTypeId()
{
    // Its address is the type id; the stored character has no meaning.
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_DrawingDiametricDimension ModelData_DrawingDiametricDimension::Cast (const ModelData_DrawingElement& theElement)
{
    // Returns a default object for a null element or one of another kind, so callers must test the
    // result before calling setters on it.
    return theElement.TypeId() == GetTypeId() ? static_cast<const ModelData_DrawingDiametricDimension&> (theElement) : ModelData_DrawingDiametricDimension();
}

ModelData_DrawingDiametricDimension::ModelData_DrawingDiametricDimension (const ModelData_Point2d& theFirstChordPoint, const ModelData_Point2d& theSecondChordPoint, const ModelData_Point2d& theDimensionEndPoint)
    : ModelData_DrawingDimension (GetTypeId())
{
    // Sizes the array before it is indexed: slots 0 and 1 are the chord points and slot 2 is the
    // dimension end point. The accessors depend on this layout.
    CheckedImpl()->myPoints.resize (3);
    CheckedImpl()->myPoints[0] = theFirstChordPoint;
    CheckedImpl()->myPoints[1] = theSecondChordPoint;
    CheckedImpl()->myPoints[2] = theDimensionEndPoint;
}

ModelData_Point2d ModelData_DrawingDiametricDimension::FirstChordPoint() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myPoints[0] : ModelData_Point2d();
}

void ModelData_DrawingDiametricDimension::SetFirstChordPoint (const ModelData_Point2d& thePoint)
{
    CheckedImpl()->myPoints[0] = thePoint;
}

ModelData_Point2d ModelData_DrawingDiametricDimension::SecondChordPoint() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myPoints[1] : ModelData_Point2d();
}

void ModelData_DrawingDiametricDimension::SetSecondChordPoint (const ModelData_Point2d& thePoint)
{
    CheckedImpl()->myPoints[1] = thePoint;
}

ModelData_Point2d ModelData_DrawingDiametricDimension::DimensionEndPoint() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myPoints[2] : ModelData_Point2d();
}

void ModelData_DrawingDiametricDimension::SetDimensionEndPoint (const ModelData_Point2d& thePoint)
{
    CheckedImpl()->myPoints[2] = thePoint;
}

bool ModelData_DrawingDiametricDimension::StartsFromCenter() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    // False can mean either that the flag is off or that the element is null.
    return anImpl && anImpl->myFlag;
}

void ModelData_DrawingDiametricDimension::SetStartsFromCenter (bool theValue)
{
    CheckedImpl()->myFlag = theValue;
}

}
