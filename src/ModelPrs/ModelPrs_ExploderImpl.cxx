/*
 * Moves the presented nodes of a scene away from the scene's centre, by an amount that grows with
 * a value from 0 to 1. SetValue turns the value into a factor and calls Update, which sends an
 * ExplodeVisitor through the node tree and then notifies the view port's backend. ForceUpdate
 * repeats this with the factor already set.
 */
#include <movri/ModelPrs_ExploderImpl.hxx>

#include <movri/ModelPrs_OCCSceneNodeData.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>
#include <movri/ModelPrs_SceneNodeVisitor.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>
#include <movri/ModelPrs_ViewPortImplBackend.hxx>

#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Point.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/ModelData_Vector.hxx>

#include <algorithm>
#include <cmath>

namespace movri {
namespace internal {

namespace {

//! A box with finite corners that is not the empty box.
bool IsBounded (const ModelData_Box& theBox)
{
    if (theBox.IsInfinite()) {
        return false;
    }
    const double aValues[6] = { theBox.XMin(), theBox.YMin(), theBox.ZMin(),
                                theBox.XMax(), theBox.YMax(), theBox.ZMax() };
    for (double aValue : aValues) {
        if (!std::isfinite (aValue)) {
            return false;
        }
    }
    return true;
}

//! Places each presented node at its stored placement shifted by
//! (own centre - scene centre) x factor. With factor 0 every presentation goes
//! back to its stored placement, whatever the boxes.
class ExplodeVisitor : public ModelPrs_SceneNodeVisitor
{
public:
    ExplodeVisitor (const ModelData_Point& theCenter, double theFactor)
        : myCenter (theCenter), myFactor (theFactor) {}

    bool VisitEnter (const ModelPrs_SceneNode& theNode) override
    {
        ModelPrs_SceneNodeImpl* aNode = theNode.Impl();
        if (aNode == nullptr) {
            return true;
        }
        const boost::intrusive_ptr<ModelPrs_SceneNodeData> aData = aNode->Data();
        ModelPrs_OCCSceneNodeData* anOCCData = dynamic_cast<ModelPrs_OCCSceneNodeData*> (aData.get());
        if (anOCCData == nullptr || anOCCData->IsNull()) {
            // Nodes without presentation data are passed over, but true is still returned, as on
            // each path here.
            return true;
        }
        ModelData_Transformation aPlacement = anOCCData->Transformation();
        if (myFactor > 0.0) {
            // PMI, measurements and empty groups have no usable box: leave them alone.
            if (!IsBounded (aNode->Box())) {
                return true;
            }
            // With the scene centre at x = 0, a node centre at x = 3 and factor 2, the offset is
            // 6. It is added to the translation part alone, so rotation and scale stay as stored.
            const ModelData_Vector anOffset = (aNode->Box().Center() - myCenter) * myFactor;
            aPlacement.SetTranslationPart (aPlacement.TranslationPart() + anOffset);
        }
        anOCCData->SetTransformation (aPlacement);
        return true;
    }

    void VisitLeave (const ModelPrs_SceneNode&) override {}

private:
    ModelData_Point myCenter;
    double          myFactor;
};

}

ModelPrs_ExploderImpl::ModelPrs_ExploderImpl()
    : myFactor (0.0)
{}

ModelPrs_ExploderImpl::~ModelPrs_ExploderImpl() = default;

void ModelPrs_ExploderImpl::SetOwner (const ModelPrs_ViewPortImpl& theOwner)
{
    // Kept as a weak reference, so the exploder does not extend the backend's life; Update has to
    // lock it.
    myOwner = theOwner.Backend();
}

void ModelPrs_ExploderImpl::SetValue (double theValue)
{
    const double aValue = std::isnan (theValue) ? 0.0 : std::min (1.0, std::max (0.0, theValue));
    // 0.25 gives factor 2.5; an input of 3 is clamped to 1 and gives 10. NaN counts as 0.
    myFactor = 10.0 * aValue;
    Update();
}

void ModelPrs_ExploderImpl::ForceUpdate()
{
    // With factor 0 there is nothing to repeat, since SetValue(0) has already put the nodes back.
    if (myFactor > 0.0) {
        Update();
    }
}

void ModelPrs_ExploderImpl::Update()
{
    ModelPrs_SceneNodeImpl* aRoot = myRoot.Impl();
    if (aRoot == nullptr) {
        return;
    }
    const ModelData_Box& aSceneBox = aRoot->Box();
    const bool aHasCenter = IsBounded (aSceneBox);
    if (myFactor > 0.0 && !aHasCenter) {
        // No centre to explode from.
        return;
    }
    // At factor 0 the visitor does not use the centre, so a default point will do for a scene
    // without a bounded box.
    ExplodeVisitor aVisitor (aHasCenter ? aSceneBox.Center() : ModelData_Point(), myFactor);
    // VisitChildNodes starts at the children, so the root is entered and left by hand.
    aVisitor.VisitEnter (myRoot);
    VisitChildNodes (aRoot->Children(), aVisitor);
    aVisitor.VisitLeave (myRoot);

    // The lock fails when the backend is gone or no owner was set; the placements are changed all
    // the same.
    if (std::shared_ptr<ModelPrs_ViewPortImplBackend> anOwner = myOwner.lock()) {
        anOwner->OnForceUpdate();
    }
}

}
}
