/*
 * Public handle for a set of polylines whose data lives in a ModelData_PolyLineSetImpl. The adding
 * methods go through CreatedImpl, which makes the implementation on first use, so a null handle
 * can be filled directly. The reading methods use LineSetImpl and must allow for null: counts give
 * 0, while access to a vertex throws.
 */
#include <movri/core/ModelData_PolyLineSet.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_PolyLineSetImpl.hxx>

#include <string>

namespace movri {

ModelData_PolyLineSet::ModelData_PolyLineSet (ModelData_PolyLineSetImpl* theImpl) : ModelData_PolyVertexSet (theImpl) {}

void ModelData_PolyLineSet::AddPolyLine (const std::vector<ModelData_Point>& thePoints,
                                         const std::vector<ModelData_Color>& theColors)
{
    // Checked before CreatedImpl, so a refused call leaves a null handle null and an existing set
    // unchanged.
    if (!theColors.empty() && theColors.size() != thePoints.size()) {
        throw Base_Exception ("ModelData_PolyLineSet::AddPolyLine: colours must be empty or one per vertex");
    }
    // Empty points still add a polyline, one with no vertices. A null colour pointer means
    // uncoloured, and then adding vertices drops the colours the whole set had.
    CreatedImpl()->AddPolyLine (thePoints.data(), thePoints.size(), theColors.empty() ? nullptr : theColors.data());
}

void ModelData_PolyLineSet::AddPolyLine (const ModelData_Point& theFirst, const ModelData_Point& theSecond)
{
    // The implementation reads a contiguous run of points, hence the local array. The segment has
    // no colours, so it also drops those of the set.
    const ModelData_Point aPoints[2] = { theFirst, theSecond };
    CreatedImpl()->AddPolyLine (aPoints, 2, nullptr);
}

void ModelData_PolyLineSet::AddPolyLines (const ModelData_PolyLineSet& theOther)
{
    const ModelData_PolyLineSetImpl* anOther = theOther.LineSetImpl();
    // A null source adds nothing and does not create an implementation here.
    if (!anOther) {
        return;
    }
    if (anOther == LineSetImpl()) {
        // Appending a set to itself: copy first, the vectors grow while read.
        ModelData_PolyLineSet aCopy;
        // The recursion ends after one level: aCopy has an implementation of its own, so neither
        // nested call meets this branch again.
        aCopy.AddPolyLines (theOther);
        AddPolyLines (aCopy);
        return;
    }
    ModelData_PolyLineSetImpl* aThis = CreatedImpl();
    const bool hasColors = anOther->HasColors();
    for (std::size_t i = 0; i < anOther->NumberOfPolyLines(); ++i) {
        // Colours run parallel to the coordinates, so one start serves both. With starts 0 and 3
        // and five coordinates, polyline 1 copies two vertices from offset 3.
        const std::size_t aStart = anOther->Starts()[i];
        aThis->AddPolyLine (anOther->Coordinates().data() + aStart, anOther->NumberOfVertices (i),
                            hasColors ? anOther->Colors().data() + aStart : nullptr);
    }
}

std::size_t ModelData_PolyLineSet::NumberOfPolyLines() const noexcept
{
    const ModelData_PolyLineSetImpl* anImpl = LineSetImpl();
    return anImpl ? anImpl->NumberOfPolyLines() : 0;
}

std::size_t ModelData_PolyLineSet::NumberOfVertices (std::size_t thePolyLine) const
{
    const ModelData_PolyLineSetImpl* anImpl = LineSetImpl();
    if (!anImpl || thePolyLine >= anImpl->NumberOfPolyLines()) {
        throw Base_Exception ("ModelData_PolyLineSet::NumberOfVertices: polyline " + std::to_string (thePolyLine)
                              + " is out of range (" + std::to_string (NumberOfPolyLines()) + " polylines)");
    }
    return anImpl->NumberOfVertices (thePolyLine);
}

ModelData_Point ModelData_PolyLineSet::Coordinate (std::size_t thePolyLine, std::size_t theVertex) const
{
    // Throws for a null set or a bad polyline index, so the implementation fetched below cannot be
    // null.
    const std::size_t aCount = NumberOfVertices (thePolyLine);
    if (theVertex >= aCount) {
        throw Base_Exception ("ModelData_PolyLineSet::Coordinate: vertex " + std::to_string (theVertex)
                              + " is out of range (" + std::to_string (aCount) + " vertices)");
    }
    const ModelData_PolyLineSetImpl* anImpl = LineSetImpl();
    // Turns the index within the polyline into one in the shared array: with starts 0 and 3,
    // vertex 1 of polyline 1 is coordinate 4.
    return anImpl->Coordinates()[anImpl->Starts()[thePolyLine] + theVertex];
}

ModelData_PolyLineSet ModelData_PolyLineSet::Cast (const ModelData_PolyVertexSet& theSet)
{
    // A null set or one of another kind gives a null handle, not an exception. Otherwise the
    // result holds the same implementation as theSet, so additions through one show in the other.
    return ModelData_PolyLineSet (dynamic_cast<ModelData_PolyLineSetImpl*> (theSet.Impl()));
}

ModelData_PolyLineSetImpl* ModelData_PolyLineSet::LineSetImpl() const noexcept
{
    return dynamic_cast<ModelData_PolyLineSetImpl*> (Impl());
}

ModelData_PolyLineSetImpl* ModelData_PolyLineSet::CreatedImpl()
{
    if (IsNull()) {
        SetImpl (new ModelData_PolyLineSetImpl());
    }
    return LineSetImpl();
}

}
