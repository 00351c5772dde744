/*
 * Stores a feature control frame as a single table in the shared element implementation, with
 * default results when reading a null element and an exception when writing to one.
 */
#include <movri/core/ModelData_DrawingFeatureControlFrame.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_DrawingElementImpl.hxx>

namespace movri {

ModelData_TypeId ModelData_DrawingFeatureControlFrame::GetTypeId()
{
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_DrawingFeatureControlFrame ModelData_DrawingFeatureControlFrame::Cast (const ModelData_DrawingElement& theElement)
{
    // An element of another kind gives a default object, not an error.
    return theElement.TypeId() == GetTypeId() ? static_cast<const ModelData_DrawingFeatureControlFrame&> (theElement) : ModelData_DrawingFeatureControlFrame();
}

ModelData_DrawingFeatureControlFrame::ModelData_DrawingFeatureControlFrame (const ModelData_DrawingTable& theFrame)
    : ModelData_DrawingElement (GetTypeId())
{
    CheckedImpl()->myGeometry = theFrame;
}

ModelData_DrawingTable ModelData_DrawingFeatureControlFrame::Frame() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    // The cast from the general element type holds because the constructor and SetFrame put only
    // tables into myGeometry for this kind.
    return anImpl ? static_cast<const ModelData_DrawingTable&> (anImpl->myGeometry) : ModelData_DrawingTable();
}

void ModelData_DrawingFeatureControlFrame::SetFrame (const ModelData_DrawingTable& theFrame)
{
    CheckedImpl()->myGeometry = theFrame;
}

}
