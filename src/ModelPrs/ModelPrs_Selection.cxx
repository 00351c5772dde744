/*
 * Stores a selection as a map from scene nodes to sets of shapes, where an empty set means that
 * the node is selected as a whole. The append and merge calls obtain their storage through
 * changeImpl, which creates it on the first write, so a null selection can be filled directly.
 * Accept walks the same map and picks the visitor overload by whether the set is empty.
 */
#include <movri/ModelPrs_Selection.hxx>

#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SelectionImpl.hxx>
#include <movri/ModelPrs_SelectionVisitor.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_ShapeList.hxx>

#include <vector>

namespace movri {

using internal::ModelPrs_SelectionImpl;

namespace {

// Runs ahead of changeImpl in each Append, so a rejected node leaves a null selection null and
// adds no entry.
void CheckNode (const ModelPrs_SceneNode& theNode)
{
    if (theNode.IsNull()) {
        throw Base_Exception ("ModelPrs_Selection::Append: the scene node is null");
    }
}

}

ModelPrs_Selection::ModelPrs_Selection (Base_PublicObject::initialized)
    : Base_PublicObject (new ModelPrs_SelectionImpl())
{}

ModelPrs_Selection::ModelPrs_Selection (ModelPrs_SelectionImpl* theImpl) noexcept
    : Base_PublicObject (theImpl)
{}

ModelPrs_SelectionImpl* ModelPrs_Selection::Impl() const noexcept
{
    return Base_PublicObject::Impl<ModelPrs_SelectionImpl>();
}

ModelPrs_SelectionImpl& ModelPrs_Selection::changeImpl()
{
    if (IsNull()) {
        SetImpl (new ModelPrs_SelectionImpl());
    }
    return *Impl();
}

void ModelPrs_Selection::Append (const ModelPrs_SceneNode& theNode)
{
    CheckNode (theNode);
    // Clearing the set widens an existing entry: a node held with shapes {s1, s2} becomes selected
    // as a whole.
    changeImpl().Entry (theNode).clear();
}

void ModelPrs_Selection::Append (const ModelPrs_SceneNode& theNode, const ModelData_Shape& theShape)
{
    CheckNode (theNode);
    ModelPrs_SelectionImpl::ShapeSet& aSet = changeImpl().Entry (theNode);
    // A null shape adds nothing, but the entry exists by now, so a node that was not there before
    // counts as selected whole. A valid shape added to a whole-node entry narrows it to that
    // shape.
    if (!theShape.IsNull()) {
        aSet.insert (theShape);
    }
}

void ModelPrs_Selection::Append (const ModelPrs_SceneNode& theNode, const ModelData_ShapeList& theShapes)
{
    CheckNode (theNode);
    ModelPrs_SelectionImpl::ShapeSet& aSet = changeImpl().Entry (theNode);
    for (const ModelData_Shape& aShape : theShapes) {
        if (!aShape.IsNull()) {
            aSet.insert (aShape);
        }
    }
}

void ModelPrs_Selection::Merge (const ModelPrs_Selection& theOther)
{
    // Returning before changeImpl keeps a null target null when there is nothing to merge. Merging
    // with itself must stop here too, since a set may not be given its own iterators as an
    // insertion range.
    if (theOther.IsNull() || IsSame (theOther)) {
        return;
    }
    ModelPrs_SelectionImpl& anImpl = changeImpl();
    for (const auto& anEntry : theOther.Impl()->Map()) {
        ModelPrs_SelectionImpl::ShapeSet& aSet = anImpl.Entry (anEntry.first);
        aSet.insert (anEntry.second.begin(), anEntry.second.end());
    }
}

void ModelPrs_Selection::Accept (ModelPrs_SelectionVisitor& theVisitor) const
{
    if (IsNull()) {
        return;
    }
    // The visiting order is that of the hash map and carries no meaning. A visitor must not append
    // nodes to this selection during the walk, as a rehash would invalidate the loop's iterators.
    for (const auto& anEntry : Impl()->Map()) {
        if (anEntry.second.empty()) {
            theVisitor.Visit (anEntry.first);
        } else {
            const std::vector<ModelData_Shape> aShapes (anEntry.second.begin(), anEntry.second.end());
            theVisitor.Visit (anEntry.first, ModelData_ShapeList (aShapes));
        }
    }
}

}
