/*
 * Represents a table by the curve set of its cell borders, kept in the myGeometry field of the
 * shared element implementation. Writing goes through CheckedImpl, while reading tolerates a
 * missing implementation and then gives a default-constructed set.
 */
#include <movri/core/ModelData_DrawingTable.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_DrawingElementImpl.hxx>

namespace movri {

ModelData_TypeId ModelData_DrawingTable::GetTypeId()
{
    // Cast tells tables from other elements by this static's address.
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_DrawingTable ModelData_DrawingTable::Cast (const ModelData_DrawingElement& theElement)
{
    return theElement.TypeId() == GetTypeId() ? static_cast<const ModelData_DrawingTable&> (theElement) : ModelData_DrawingTable();
}

ModelData_DrawingTable::ModelData_DrawingTable (const ModelData_DrawingCurveSet& theCellBorders)
    : ModelData_DrawingElement (GetTypeId())
{
    CheckedImpl()->myGeometry = theCellBorders;
}

ModelData_DrawingCurveSet ModelData_DrawingTable::CellBorders() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    // The cast back to a curve set holds because the constructor and SetCellBorders store that
    // type.
    return anImpl ? static_cast<const ModelData_DrawingCurveSet&> (anImpl->myGeometry) : ModelData_DrawingCurveSet();
}

void ModelData_DrawingTable::SetCellBorders (const ModelData_DrawingCurveSet& theCellBorders)
{
    CheckedImpl()->myGeometry = theCellBorders;
}

}
