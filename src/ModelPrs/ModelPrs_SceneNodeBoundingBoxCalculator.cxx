#include <movri/ModelPrs_SceneNodeBoundingBoxCalculator.hxx>

#include <movri/ModelPrs_Helper.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>
#include <movri/ModelPrs_SceneNodeState.hxx>

#include <algorithm>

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
    aLevel.HasGeometry = false;
    for (auto anIt = aChain.rbegin(); anIt != aChain.rend(); ++anIt) {
        BoxAttributeReader aReader;
        (*anIt)->VisitAttributes (aReader);
        aLevel = inner (aLevel, (*anIt)->State(), aReader);
    }
    return aLevel;
}

bool ModelPrs_SceneNodeBoundingBoxCalculator::VisitEnter (const ModelPrs_SceneNode& theNode)
{
    ModelPrs_SceneNodeImpl* aNode = theNode.Impl();
    BoxAttributeReader aReader;
    aNode->VisitAttributes (aReader);

    // A walk that starts below the root inherits what the node's ancestors
    // give it: their placement, visibility and change state.
    Level aLevel = inner (myLevels.empty() ? ancestorsOf (aNode) : myLevels.back(), aNode->State(), aReader);
    aLevel.HasGeometry = aReader.Geometry && !aReader.Geometry->IsNull();
    myLevels.push_back (aLevel);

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
    // The scene boxes take each node's own geometry only: a node's box also holds
    // its descendants, which count by their own inherited visibility.
    if (!myLevels.empty() && myLevels.back().HasGeometry) {
        switch (myLevels.back().Visibility) {
            case ModelPrs_VM_Visible: myVisibleBox.Add (myLevels.back().GeometryBox); break;
            case ModelPrs_VM_Ghost:   myGhostBox.Add (myLevels.back().GeometryBox);   break;
            default: break;
        }
    }
    if (!myLevels.empty()) {
        myLevels.pop_back();
    }
}

}
}
