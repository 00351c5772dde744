/*
 * Public handle for an ordered list of polygonal sets stored in a ModelData_PolyShapeListImpl.
 * Reading goes through Sets, which stands in an empty vector for a null list, so Size and Access
 * need no null test of their own. Both Append methods create the implementation on first use and
 * leave out null sets.
 */
#include <movri/core/ModelData_PolyShapeList.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_PolyShapeListImpl.hxx>

#include <string>

namespace movri {

ModelData_PolyShapeList::ModelData_PolyShapeList (Base_PublicObject::initialized)
    : Base_PublicObject (new ModelData_PolyShapeListImpl())
{}

std::size_t ModelData_PolyShapeList::Size() const noexcept
{
    return Sets().size();
}

const ModelData_PolyVertexSet& ModelData_PolyShapeList::Access (std::size_t theIndex) const
{
    const std::vector<ModelData_PolyVertexSet>& aSets = Sets();
    if (theIndex >= aSets.size()) {
        throw Base_Exception ("ModelData_PolyShapeList: index " + std::to_string (theIndex) + " is out of range (size "
                              + std::to_string (aSets.size()) + ")");
    }
    // The reference points into the list's own vector, so a later Append may invalidate it.
    return aSets[theIndex];
}

void ModelData_PolyShapeList::Append (const ModelData_PolyVertexSet& theSet)
{
    // Comes before the null test, so appending even a null set leaves the list itself no longer
    // null.
    ModelData_PolyShapeListImpl* anImpl = CreatedImpl();
    if (!theSet.IsNull()) {
        anImpl->Append (theSet);
    }
}

void ModelData_PolyShapeList::Append (const ModelData_PolyShapeList& theList)
{
    ModelData_PolyShapeListImpl* anImpl = CreatedImpl();
    // A copy, so that appending a list to itself is safe.
    const std::vector<ModelData_PolyVertexSet> aSets = theList.Sets();
    for (const ModelData_PolyVertexSet& aSet : aSets) {
        if (!aSet.IsNull()) {
            anImpl->Append (aSet);
        }
    }
}

const std::vector<ModelData_PolyVertexSet>& ModelData_PolyShapeList::Sets() const noexcept
{
    // Static, so that the reference returned for a null list stays valid after the call.
    static const std::vector<ModelData_PolyVertexSet> anEmpty;
    const ModelData_PolyShapeListImpl* anImpl = ListImpl();
    return anImpl ? anImpl->Sets() : anEmpty;
}

ModelData_PolyShapeListImpl* ModelData_PolyShapeList::ListImpl() const noexcept
{
    return Impl<ModelData_PolyShapeListImpl>();
}

ModelData_PolyShapeListImpl* ModelData_PolyShapeList::CreatedImpl()
{
    if (IsNull()) {
        SetImpl (new ModelData_PolyShapeListImpl());
    }
    return ListImpl();
}

}
