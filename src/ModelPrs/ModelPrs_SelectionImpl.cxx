/*
 * Holds the node-to-shapes map behind a selection and computes what changed between two
 * selections. Entry is the way in for writers: it finds or creates the shape set of a node, and a
 * set left empty stands for the whole node. Selected and Deselected are the same one-sided
 * difference with the arguments swapped, so a full change report takes both calls.
 */
#include <movri/ModelPrs_SelectionImpl.hxx>

#include <cstddef>
#include <vector>

namespace movri {
namespace internal {

namespace {

const std::size_t THE_INITIAL_BUCKETS = 8;

// A null selection and one with an empty map count alike, which lets the difference dereference
// both impls after this test.
bool IsEmpty (const ModelPrs_Selection& theSelection)
{
    return theSelection.IsNull() || theSelection.Impl()->Map().empty();
}

//! Equal size and equal shapes pairwise in iteration order.
bool IsPairwiseEqual (const ModelPrs_SelectionImpl::ShapeSet& theA, const ModelPrs_SelectionImpl::ShapeSet& theB)
{
    if (theA.size() != theB.size()) {
        return false;
    }
    // Hash sets with the same shapes may iterate in different orders, so false does not prove a
    // difference. The caller then falls back to looking up the shapes one by one.
    auto anA = theA.begin();
    for (auto aB = theB.begin(); aB != theB.end(); ++aB, ++anA) {
        if (!(*anA == *aB)) {
            return false;
        }
    }
    return true;
}

}

ModelPrs_SelectionImpl::ModelPrs_SelectionImpl()
    : myMap (THE_INITIAL_BUCKETS)
{
    myMap.max_load_factor (1.0f);
}

// Creates a missing entry with an empty set, so merely calling this on a new node selects it as a
// whole until shapes are inserted.
ModelPrs_SelectionImpl::ShapeSet& ModelPrs_SelectionImpl::Entry (const ModelPrs_SceneNode& theNode)
{
    auto anIt = myMap.find (theNode);
    if (anIt == myMap.end()) {
        // With at least 8 buckets and a load factor of 1, up to 8 shapes fit before the set has to
        // rehash.
        ShapeSet aSet (THE_INITIAL_BUCKETS);
        aSet.max_load_factor (1.0f);
        anIt = myMap.emplace (theNode, std::move (aSet)).first;
    }
    return anIt->second;
}

ModelPrs_Selection ModelPrs_SelectionImpl::Selected (const ModelPrs_Selection& thePrevious, const ModelPrs_Selection& theCurrent)
{
    return SelectionDifference (thePrevious, theCurrent);
}

ModelPrs_Selection ModelPrs_SelectionImpl::Deselected (const ModelPrs_Selection& thePrevious, const ModelPrs_Selection& theCurrent)
{
    // Swapping the arguments yields what the previous selection had and the current one lacks.
    return SelectionDifference (theCurrent, thePrevious);
}

// Collects what theB has and theA lacks, node by node. With A = {n: s1, s2} and B = {n: s2, s3}
// the result is {n: s3}. Nodes found only in A are not looked at; they show up in the call with
// swapped arguments.
ModelPrs_Selection ModelPrs_SelectionImpl::SelectionDifference (const ModelPrs_Selection& theA, const ModelPrs_Selection& theB)
{
    // With A empty, everything in B is new; with B empty, there is nothing to report. Either way B
    // itself is the answer, null or not.
    if (IsEmpty (theA) || IsEmpty (theB)) {
        return theB;
    }
    const NodeMap& anA = theA.Impl()->Map();
    const NodeMap& aB  = theB.Impl()->Map();

    ModelPrs_Selection aResult (Base_PublicObject::initialized{});
    std::size_t aNbUnchanged = 0;
    for (const auto& anEntry : aB) {
        const ModelPrs_SceneNode& aNode    = anEntry.first;
        const ShapeSet&           aBShapes = anEntry.second;
        const auto aFound = anA.find (aNode);
        if (aFound == anA.end()) {
            aResult.Impl()->Entry (aNode) = aBShapes;
            continue;
        }
        const ShapeSet& anAShapes = aFound->second;
        if ((anAShapes.empty() && aBShapes.empty()) || IsPairwiseEqual (anAShapes, aBShapes)) {
            ++aNbUnchanged;
        } else if (!anAShapes.empty() && !aBShapes.empty()) {
            std::vector<ModelData_Shape> anAdded;
            for (const ModelData_Shape& aShape : aBShapes) {
                if (anAShapes.find (aShape) == anAShapes.end()) {
                    anAdded.push_back (aShape);
                }
            }
            // Shapes were only removed: A = {s1, s2} against B = {s1} adds nothing, so the node
            // counts as unchanged in this direction.
            if (anAdded.empty()) {
                ++aNbUnchanged;
            } else {
                ShapeSet& aSet = aResult.Impl()->Entry (aNode);
                aSet.insert (anAdded.begin(), anAdded.end());
            }
        } else if (anAShapes.empty()) {
            // Whole in A, sub-shapes in B.
            aResult.Impl()->Entry (aNode) = aBShapes;
        } else {
            // Sub-shapes in A, whole in B.
            aResult.Impl()->Entry (aNode);
        }
    }
    // No node of B contributed to the result, so a null selection is returned instead of an empty
    // one.
    if (aNbUnchanged == aB.size()) {
        return ModelPrs_Selection();
    }
    return aResult;
}

}
}
