/*
 * Stores a datum as a curve set frame plus an arrowhead location, both in the shared element
 * implementation. Reads on a null element give defaults and writes throw.
 */
#include <movri/core/ModelData_DrawingDatum.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_DrawingElementImpl.hxx>

namespace movri {

ModelData_TypeId ModelData_DrawingDatum::GetTypeId()
{
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_DrawingDatum ModelData_DrawingDatum::Cast (const ModelData_DrawingElement& theElement)
{
    return theElement.TypeId() == GetTypeId() ? static_cast<const ModelData_DrawingDatum&> (theElement) : ModelData_DrawingDatum();
}

ModelData_DrawingDatum::ModelData_DrawingDatum (const ModelData_DrawingCurveSet& theFrame)
    : ModelData_DrawingElement (GetTypeId())
{
    // The arrowhead location is not set here and keeps the implementation's initial value until
    // SetArrowheadLocation is called.
    CheckedImpl()->myGeometry = theFrame;
}

ModelData_DrawingCurveSet ModelData_DrawingDatum::Frame() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    // myGeometry is typed as a general element. The cast back relies on the constructor and
    // SetFrame storing nothing but curve sets for a datum; the feature control frame keeps a table
    // in the same field.
    return anImpl ? static_cast<const ModelData_DrawingCurveSet&> (anImpl->myGeometry) : ModelData_DrawingCurveSet();
}

void ModelData_DrawingDatum::SetFrame (const ModelData_DrawingCurveSet& theFrame)
{
    CheckedImpl()->myGeometry = theFrame;
}

ModelData_Point2d ModelData_DrawingDatum::ArrowheadLocation() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myOrigin : ModelData_Point2d();
}

void ModelData_DrawingDatum::SetArrowheadLocation (const ModelData_Point2d& thePoint)
{
    CheckedImpl()->myOrigin = thePoint;
}

}
