#include <movri/ModelPrs_SceneNodeBoundingBoxCalculator.hxx>

#include <movri/ModelPrs_Helper.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>
#include <movri/ModelPrs_SceneNodeState.hxx>

#include <algorithm>
#include <utility>

namespace movri {
namespace internal {

//! Reads the attributes the pass needs in one go over the attribute list.
class ModelPrs_SceneNodeBoundingBoxCalculator::BoxAttributeReader : public ModelPrs_SceneNodeImpl::AttributeVisitor
{
public:
    ModelPrs_VisibilityMode         Visibility = ModelPrs_VM_Undefined;
    const ModelData_Transformation* Trsf       = nullptr;
    const ModelPrs_Geometry*        Geometry   = nullptr;

    void Visit (ModelPrs_VisibilityMode* theMode) override { Visibility = *theMode; }
    void Visit (ModelData_Transformation* theTrsf) override { Trsf = theTrsf; }
    void Visit (ModelPrs_Geometry* theGeometry) override { Geometry = theGeometry; }
};

ModelPrs_SceneNodeBoundingBoxCalculator::ModelPrs_SceneNodeBoundingBoxCalculator()
{
    myLevels.reserve (64);
}

void ModelPrs_SceneNodeBoundingBoxCalculator::Run (const ModelPrs_SceneNode& theStart)
{
    if (theStart.IsNull()) {
        return;
    }
    ModelPrs_SceneNode aStart (theStart);
    if (VisitEnter (aStart)) {
        VisitChildNodes (aStart.Impl()->Children(), *this);
    }
    VisitLeave (aStart);
}

ModelPrs_SceneNodeBoundingBoxCalculator::Level
ModelPrs_SceneNodeBoundingBoxCalculator::inner (const Level& theOuter, int theState, const BoxAttributeReader& theReader)
{
    Level aLevel;
    aLevel.State      = theOuter.State | theState;
    aLevel.Visibility = theReader.Visibility == ModelPrs_VM_Undefined ? theOuter.Visibility
                      : theOuter.Visibility == ModelPrs_VM_Undefined ? theReader.Visibility
                      : std::max (theOuter.Visibility, static_cast<int> (theReader.Visibility));
    aLevel.Inherited  = theOuter.Visibility;
    aLevel.Product    = theOuter.Product;
    if (theReader.Trsf && !theReader.Trsf->IsIdentity()) {
        aLevel.Product.Multiply (*theReader.Trsf);
    }
    aLevel.HasGeometry = false;
    return aLevel;
}

ModelPrs_SceneNodeBoundingBoxCalculator::Level
ModelPrs_SceneNodeBoundingBoxCalculator::ancestorsOf (ModelPrs_SceneNodeImpl* theNode)
{
    std::vector<ModelPrs_SceneNodeImpl*> aChain;
    for (ModelPrs_SceneNodeImpl* anAncestor = theNode->Parent(); anAncestor != nullptr; anAncestor = anAncestor->Parent()) {
        aChain.push_back (anAncestor);
    }
    Level aLevel;
    aLevel.State       = 0;
    aLevel.Visibility  = ModelPrs_VM_Undefined;
    aLevel.Inherited   = ModelPrs_VM_Undefined;
    aLevel.HasGeometry = false;
    for (auto anIt = aChain.rbegin(); anIt != aChain.rend(); ++anIt) {
        BoxAttributeReader aReader;
        (*anIt)->VisitAttributes (aReader);
        aLevel = inner (aLevel, (*anIt)->State(), aReader);
    }
    return aLevel;
}

bool ModelPrs_SceneNodeBoundingBoxCalculator::canTakeWhole (const ModelPrs_SceneNodeImpl& theNode, const Level& theOuter)
{
    const ModelPrs_SceneNodeImpl::BoxPassRecord& aRecord = theNode.BoxPass();
    return !theNode.IsSubtreeBoxChanged()
        && (theOuter.State & (ModelPrs_SNS_BoundingBoxDirty | ModelPrs_SNS_ChildrenChanged)) == 0
        && aRecord.Inherited == theOuter.Visibility
        && (theNode.Children().empty() || aRecord.Subtree);
}

bool ModelPrs_SceneNodeBoundingBoxCalculator::VisitEnter (const ModelPrs_SceneNode& theNode)
{
    ModelPrs_SceneNodeImpl* aNode = theNode.Impl();
    // A subtree with no change since a pass walked it, under the placement and
    // visibility it had then, keeps its boxes: its cached record is taken whole.
    if (!myLevels.empty() && canTakeWhole (*aNode, myLevels.back())) {
        myTakenWhole = aNode;
        return false;
    }
    BoxAttributeReader aReader;
    aNode->VisitAttributes (aReader);

    // A walk that starts below the root inherits what the node's ancestors
    // give it: their placement, visibility and change state.
    Level aLevel = inner (myLevels.empty() ? ancestorsOf (aNode) : myLevels.back(), aNode->State(), aReader);
    aLevel.HasGeometry = aReader.Geometry && !aReader.Geometry->IsNull();
    myLevels.push_back (std::move (aLevel));

    const bool anIsDirty = (aLevel.State & (ModelPrs_SNS_BoundingBoxDirty | ModelPrs_SNS_ChildrenChanged)) != 0;
    Level& aTop = myLevels.back();
    if (!anIsDirty && aNode->Children().empty()) {
        // A clean leaf keeps its cached box, which is its geometry's box.
        if (aTop.HasGeometry) {
            aTop.GeometryBox = aNode->Box();
        }
        return true;
    }
    ModelData_Box& aBox = aNode->ChangeBox();
    aBox.Clear();
    if (aTop.HasGeometry) {
        aTop.GeometryBox = ModelPrs_Helper::BndBox (*aReader.Geometry, aTop.Product);
        aBox = aTop.GeometryBox;
    }
    if (anIsDirty) {
        aNode->RemoveState (ModelPrs_SNS_BoundingBoxDirty | ModelPrs_SNS_ChildrenChanged);
    }
    return true;
}

void ModelPrs_SceneNodeBoundingBoxCalculator::VisitLeave (const ModelPrs_SceneNode& theNode)
{
    ModelPrs_SceneNodeImpl* aNode = theNode.Impl();
    if (ModelPrs_SceneNodeImpl* aParent = aNode->Parent()) {
        aParent->ChangeBox().Add (aNode->Box());
    }
    if (aNode == myTakenWhole) {
        myTakenWhole = nullptr;
        const ModelPrs_SceneNodeImpl::BoxPassRecord& aRecord = aNode->BoxPass();
        if (aRecord.Subtree) {
            addSceneBoxes (aRecord.Subtree->Visible, aRecord.Subtree->Ghost);
        } else {
            addOwnGeometry (aRecord.Own, aNode->Box());
        }
        return;
    }
    if (myLevels.empty()) {
        return;
    }
    // The scene boxes take each node's own geometry only: a node's box also holds
    // its descendants, which count by their own inherited visibility.
    Level& aTop = myLevels.back();
    ModelPrs_SceneNodeImpl::BoxPassRecord& aRecord = aNode->ChangeBoxPass();
    aRecord.Own = aTop.HasGeometry ? static_cast<signed char> (aTop.Visibility)
                                   : ModelPrs_SceneNodeImpl::BoxPassRecord::THE_NOT_WALKED;
    aRecord.Inherited = static_cast<signed char> (aTop.Inherited);
    addOwnGeometry (aRecord.Own, aTop.GeometryBox);
    if (aNode->Children().empty()) {
        aRecord.Subtree.reset();
    } else {
        if (!aRecord.Subtree) {
            aRecord.Subtree.reset (new ModelPrs_SceneNodeImpl::BoxPassRecord::SceneBoxes());
        }
        aRecord.Subtree->Visible = aTop.SubtreeVisible;
        aRecord.Subtree->Ghost = aTop.SubtreeGhost;
    }
    aNode->SetSubtreeBoxUnchanged();
    const ModelData_Box aVisible = aTop.SubtreeVisible, aGhost = aTop.SubtreeGhost;
    myLevels.pop_back();
    addSceneBoxes (aVisible, aGhost);
}

void ModelPrs_SceneNodeBoundingBoxCalculator::addSceneBoxes (const ModelData_Box& theVisible, const ModelData_Box& theGhost)
{
    ModelData_Box& aVisible = myLevels.empty() ? myVisibleBox : myLevels.back().SubtreeVisible;
    ModelData_Box& aGhost = myLevels.empty() ? myGhostBox : myLevels.back().SubtreeGhost;
    aVisible.Add (theVisible);
    aGhost.Add (theGhost);
}

void ModelPrs_SceneNodeBoundingBoxCalculator::addOwnGeometry (int theVisibility, const ModelData_Box& theBox)
{
    switch (theVisibility) {
        case ModelPrs_VM_Visible: addSceneBoxes (theBox, ModelData_Box()); break;
        case ModelPrs_VM_Ghost:   addSceneBoxes (ModelData_Box(), theBox); break;
        default: break;
    }
}

}
}
