/*
 * Public handle for a set of points whose data lives in a ModelData_PolyPointSetImpl. The adding
 * methods hand contiguous points and optional colours to the implementation, which CreatedImpl
 * makes on first use.
 */
#include <movri/core/ModelData_PolyPointSet.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_PolyPointSetImpl.hxx>

namespace movri {

ModelData_PolyPointSet::ModelData_PolyPointSet (ModelData_PolyPointSetImpl* theImpl) : ModelData_PolyVertexSet (theImpl) {}

void ModelData_PolyPointSet::AddPoint (const ModelData_Point& thePoint)
{
    // The single point is passed as an array of one; the null pointer stands for no colour.
    CreatedImpl()->AddPoints (&thePoint, 1, nullptr);
}

void ModelData_PolyPointSet::AddPoint (const ModelData_Point& thePoint, const ModelData_Color& theColor)
{
    CreatedImpl()->AddPoints (&thePoint, 1, &theColor);
}

void ModelData_PolyPointSet::AddPoints (const std::vector<ModelData_Point>& thePoints,
                                        const std::vector<ModelData_Color>& theColors)
{
    // Checked first, so a refused call neither creates an implementation nor adds part of the
    // points.
    if (!theColors.empty() && theColors.size() != thePoints.size()) {
        throw Base_Exception ("ModelData_PolyPointSet::AddPoints: colours must be empty or one per point");
    }
    // Nothing to add, so a null handle stays null, unlike in a polyline set, where empty input
    // adds an empty polyline.
    if (thePoints.empty()) {
        return;
    }
    CreatedImpl()->AddPoints (thePoints.data(), thePoints.size(), theColors.empty() ? nullptr : theColors.data());
}

ModelData_PolyPointSet ModelData_PolyPointSet::Cast (const ModelData_PolyVertexSet& theSet)
{
    // A null set or one of another kind, such as polylines, gives a null handle, which callers
    // should test with IsNull.
    return ModelData_PolyPointSet (dynamic_cast<ModelData_PolyPointSetImpl*> (theSet.Impl()));
}

ModelData_PolyPointSetImpl* ModelData_PolyPointSet::PointSetImpl() const noexcept
{
    return dynamic_cast<ModelData_PolyPointSetImpl*> (Impl());
}

ModelData_PolyPointSetImpl* ModelData_PolyPointSet::CreatedImpl()
{
    if (IsNull()) {
        SetImpl (new ModelData_PolyPointSetImpl());
    }
    return PointSetImpl();
}

}
