#include <movri/ModelPrs_SceneNodeImpl.hxx>

#include <movri/ModelPrs_ExtendedSceneNodeVisitor.hxx>
#include <movri/ModelPrs_SceneNodeData.hxx>
#include <movri/ModelPrs_SceneNodeVisitor.hxx>

#include "ModelPrs_AppearanceAttribute.hxx"
#include "ModelPrs_DisplayModeAttribute.hxx"
#include "ModelPrs_GeometryAttribute.hxx"
#include "ModelPrs_SceneNodeDataAttribute.hxx"
#include "ModelPrs_SceneNodeFlushDataAttribute.hxx"
#include "ModelPrs_SelectionModeAttribute.hxx"
#include "ModelPrs_TransformationAttribute.hxx"
#include "ModelPrs_UserDataAttribute.hxx"
#include "ModelPrs_VisibilityModeAttribute.hxx"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace movri {
namespace internal {

ModelPrs_SceneNodeImpl::AttributeVisitor::~AttributeVisitor() = default;
void ModelPrs_SceneNodeImpl::AttributeVisitor::Visit (ModelPrs_SceneNodeFlushData*) {}
void ModelPrs_SceneNodeImpl::AttributeVisitor::Visit (ModelPrs_VisibilityMode*) {}
void ModelPrs_SceneNodeImpl::AttributeVisitor::Visit (std::shared_ptr<ModelPrs_SceneNode::Data>*) {}
void ModelPrs_SceneNodeImpl::AttributeVisitor::Visit (boost::intrusive_ptr<ModelPrs_SceneNodeData>*) {}
void ModelPrs_SceneNodeImpl::AttributeVisitor::Visit (ModelPrs_Geometry*) {}
void ModelPrs_SceneNodeImpl::AttributeVisitor::Visit (ModelPrs_SelectionMode*) {}
void ModelPrs_SceneNodeImpl::AttributeVisitor::Visit (ModelPrs_DisplayMode*) {}
void ModelPrs_SceneNodeImpl::AttributeVisitor::Visit (ModelData_Transformation*) {}
void ModelPrs_SceneNodeImpl::AttributeVisitor::Visit (ModelData_Appearance*) {}

ModelPrs_SceneNodeImpl::ModelPrs_SceneNodeImpl()
    : myState (0), myParent (nullptr)
{}

ModelPrs_SceneNodeImpl::~ModelPrs_SceneNodeImpl()
{
    if (auto aData = Data()) {
        aData->Remove();
    }
    myAttributes.clear();

    // Release the subtree without recursing: a child whose last handle is ours gives
    // its own lists to the work list before it dies, so each destructor sees empty lists.
    NodeVector aPending;
    aPending.swap (myChildren);
    aPending.insert (aPending.end(), myRemovedChildren.begin(), myRemovedChildren.end());
    myRemovedChildren.clear();
    while (!aPending.empty()) {
        ModelPrs_SceneNode aNode = std::move (aPending.back());
        aPending.pop_back();
        ModelPrs_SceneNodeImpl* anImpl = aNode.Impl();
        if (!anImpl) {
            continue;
        }
        if (anImpl->myParent == this) {
            anImpl->myParent = nullptr;
        }
        if (anImpl->RefCount() == 1) {
            for (auto& aChild : anImpl->myChildren) {
                if (aChild.Impl()) {
                    aChild.Impl()->myParent = nullptr;
                }
                aPending.push_back (std::move (aChild));
            }
            anImpl->myChildren.clear();
            for (auto& aChild : anImpl->myRemovedChildren) {
                aPending.push_back (std::move (aChild));
            }
            anImpl->myRemovedChildren.clear();
        }
    }
}

bool ModelPrs_SceneNodeImpl::IsSelfOrAncestor (const ModelPrs_SceneNodeImpl* theNode) const noexcept
{
    for (const ModelPrs_SceneNodeImpl* aNode = this; aNode; aNode = aNode->myParent) {
        if (aNode == theNode) {
            return true;
        }
    }
    return false;
}

bool ModelPrs_SceneNodeImpl::AddChildNode (ModelPrs_SceneNode& theChild)
{
    ModelPrs_SceneNodeImpl* aChild = theChild.Impl();
    if (!aChild || aChild->myParent || IsSelfOrAncestor (aChild)) {
        return false;
    }
    myChildren.reserve (myChildren.size() + 1);
    const int aPreviousState = aChild->myState;
    aChild->myState &= ~ModelPrs_SNS_Removed;
    auto aRemoved = std::find_if (myRemovedChildren.begin(), myRemovedChildren.end(),
                                  [aChild] (const ModelPrs_SceneNode& theNode) { return theNode.Impl() == aChild; });
    const bool aComesBack = aRemoved != myRemovedChildren.end();
    if (aComesBack) {
        myRemovedChildren.erase (aRemoved);
    }
    myChildren.push_back (theChild);
    aChild->myParent = this;
    if (!aComesBack) {
        aChild->myState |= (aPreviousState & ModelPrs_SNS_Removed) ? ModelPrs_SNS_ReAdded : ModelPrs_SNS_Added;
        // Its cached box was measured under another path (or never).
        aChild->myState |= ModelPrs_SNS_BoundingBoxDirty;
    }
    myState |= ModelPrs_SNS_ChildrenChanged;
    return true;
}

bool ModelPrs_SceneNodeImpl::RemoveChildNode (ModelPrs_SceneNode& theChild)
{
    ModelPrs_SceneNodeImpl* aChild = theChild.Impl();
    if (!aChild || aChild->myParent != this) {
        return false;
    }
    auto anIt = std::find_if (myChildren.begin(), myChildren.end(),
                              [aChild] (const ModelPrs_SceneNode& theNode) { return theNode.Impl() == aChild; });
    if (anIt == myChildren.end()) {
        return false;
    }
    // Keep the child alive while it moves between the lists.
    ModelPrs_SceneNode aHolder (*anIt);
    myChildren.erase (anIt);
    aChild->myParent = nullptr;
    if (aChild->myState & (ModelPrs_SNS_Added | ModelPrs_SNS_ReAdded)) {
        aChild->myState &= ~(ModelPrs_SNS_Added | ModelPrs_SNS_ReAdded);
    } else {
        aChild->myState |= ModelPrs_SNS_Removed;
        myRemovedChildren.push_back (aHolder);
    }
    myState |= ModelPrs_SNS_ChildrenChanged;
    if (myChildren.empty()) {
        // A leaf keeps its cached box on a clean pass: make it drop the lost children.
        myState |= ModelPrs_SNS_BoundingBoxDirty;
    }
    return true;
}

void ModelPrs_SceneNodeImpl::RemoveChildrenNodes()
{
    NodeVector aChildren;
    aChildren.swap (myChildren);
    for (auto& aNode : aChildren) {
        ModelPrs_SceneNodeImpl* aChild = aNode.Impl();
        if (!aChild) {
            continue;
        }
        if (aChild->myParent == this) {
            aChild->myParent = nullptr;
        }
        if (aChild->myState & (ModelPrs_SNS_Added | ModelPrs_SNS_ReAdded)) {
            aChild->myState &= ~(ModelPrs_SNS_Added | ModelPrs_SNS_ReAdded);
        } else {
            aChild->myState |= ModelPrs_SNS_Removed;
            myRemovedChildren.push_back (aNode);
        }
    }
    myState |= ModelPrs_SNS_ChildrenChanged | ModelPrs_SNS_BoundingBoxDirty;
}

void ModelPrs_SceneNodeImpl::ClearRemovedChildren()
{
    NodeVector aRemoved;
    aRemoved.swap (myRemovedChildren);
}

void ModelPrs_SceneNodeImpl::Accept (ModelPrs_ExtendedSceneNodeVisitor& theVisitor, bool theRemoved)
{
    struct Frame
    {
        ModelPrs_SceneNode Node;
        bool               Removed;
        std::size_t        Index;  //!< children first, then removed children
    };

    ModelPrs_SceneNode aSelf (this);
    if (!theVisitor.VisitEnter (aSelf, theRemoved)) {
        theVisitor.VisitLeave (aSelf, theRemoved);
        return;
    }
    std::vector<Frame> aStack;
    aStack.push_back (Frame { aSelf, theRemoved, 0 });
    while (!aStack.empty()) {
        Frame& aTop = aStack.back();
        ModelPrs_SceneNodeImpl* anImpl = aTop.Node.Impl();
        const std::size_t aNbChildren = anImpl->myChildren.size();
        ModelPrs_SceneNode aNext;
        bool aNextRemoved = false;
        if (aTop.Index < aNbChildren) {
            aNext = anImpl->myChildren[aTop.Index++];
        } else if (aTop.Index - aNbChildren < anImpl->myRemovedChildren.size()) {
            aNext = anImpl->myRemovedChildren[aTop.Index - aNbChildren];
            ++aTop.Index;
            aNextRemoved = true;
            // A removed member may hold an ancestor of the walk again: skip such a cycle.
            const ModelPrs_SceneNodeImpl* aNextImpl = aNext.Impl();
            for (const Frame& aFrame : aStack) {
                if (aFrame.Node.Impl() == aNextImpl) {
                    aNext.Nullify();
                    break;
                }
            }
        } else {
            ModelPrs_SceneNode aDone = std::move (aTop.Node);
            const bool aDoneRemoved = aTop.Removed;
            aStack.pop_back();
            theVisitor.VisitLeave (aDone, aDoneRemoved);
            continue;
        }
        if (aNext.IsNull()) {
            continue;
        }
        if (theVisitor.VisitEnter (aNext, aNextRemoved)) {
            aStack.push_back (Frame { aNext, aNextRemoved, 0 });
        } else {
            theVisitor.VisitLeave (aNext, aNextRemoved);
        }
    }
}

// Attributes --------------------------------------------------------------------

template <typename Attr>
Attr* ModelPrs_SceneNodeImpl::FindAttribute() const
{
    for (const auto& anAttr : myAttributes) {
        // The attribute classes are leaves: an exact type test is enough and cheap.
        if (typeid (*anAttr) == typeid (Attr)) {
            return static_cast<Attr*> (anAttr.get());
        }
    }
    return nullptr;
}

template <typename Attr, typename T, typename Equal>
void ModelPrs_SceneNodeImpl::SetValue (const T& theValue, bool theIsNotSet, int theBits, Equal theEqual)
{
    Attr* anAttr = FindAttribute<Attr>();
    if (anAttr) {
        if (!theIsNotSet) {
            if (theEqual (anAttr->Value(), theValue)) {
                return;
            }
            anAttr->SetValue (theValue);
            myState |= theBits;
            return;
        }
        const std::size_t aSize = myAttributes.size();
        myAttributes.erase (std::remove_if (myAttributes.begin(), myAttributes.end(),
                                            [] (const boost::intrusive_ptr<ModelPrs_SceneNodeAttribute>& theAttr)
                                            { return typeid (*theAttr) == typeid (Attr); }),
                            myAttributes.end());
        if (myAttributes.size() != aSize) {
            myState |= theBits;
        }
        return;
    }
    if (theIsNotSet) {
        return;
    }
    // Reserve first so that a failing allocation leaves the node unchanged.
    myAttributes.reserve (myAttributes.size() + 1);
    myAttributes.push_back (boost::intrusive_ptr<ModelPrs_SceneNodeAttribute> (new Attr (theValue)));
    myState |= theBits;
}

namespace {
template <typename T> struct PlainEqual
{
    bool operator() (const T& theA, const T& theB) const { return theA == theB; }
};
}

ModelPrs_Geometry ModelPrs_SceneNodeImpl::Geometry() const
{
    auto anAttr = FindAttribute<ModelPrs_GeometryAttribute>();
    return anAttr ? anAttr->Value() : ModelPrs_Geometry();
}

bool ModelPrs_SceneNodeImpl::HasGeometry() const
{
    return FindAttribute<ModelPrs_GeometryAttribute>() != nullptr;
}

ModelData_Appearance ModelPrs_SceneNodeImpl::Appearance() const
{
    auto anAttr = FindAttribute<ModelPrs_AppearanceAttribute>();
    return anAttr ? anAttr->Value() : ModelData_Appearance();
}

ModelData_Transformation ModelPrs_SceneNodeImpl::Transformation() const
{
    auto anAttr = FindAttribute<ModelPrs_TransformationAttribute>();
    return anAttr ? anAttr->Value() : ModelData_Transformation();
}

ModelPrs_DisplayMode ModelPrs_SceneNodeImpl::DisplayMode() const
{
    auto anAttr = FindAttribute<ModelPrs_DisplayModeAttribute>();
    return anAttr ? anAttr->Value() : ModelPrs_DM_Undefined;
}

ModelPrs_SelectionMode ModelPrs_SceneNodeImpl::SelectionMode() const
{
    auto anAttr = FindAttribute<ModelPrs_SelectionModeAttribute>();
    return anAttr ? anAttr->Value() : ModelPrs_SM_Undefined;
}

ModelPrs_VisibilityMode ModelPrs_SceneNodeImpl::VisibilityMode() const
{
    auto anAttr = FindAttribute<ModelPrs_VisibilityModeAttribute>();
    return anAttr ? anAttr->Value() : ModelPrs_VM_Undefined;
}

std::shared_ptr<ModelPrs_SceneNode::Data> ModelPrs_SceneNodeImpl::UserData() const
{
    auto anAttr = FindAttribute<ModelPrs_UserDataAttribute>();
    return anAttr ? anAttr->Value() : std::shared_ptr<ModelPrs_SceneNode::Data>();
}

void ModelPrs_SceneNodeImpl::SetGeometry (const ModelPrs_Geometry& theGeometry)
{
    SetValue<ModelPrs_GeometryAttribute> (theGeometry, theGeometry.IsNull(),
                                          ModelPrs_SNS_GeometryChanged | ModelPrs_SNS_BoundingBoxDirty,
                                          PlainEqual<ModelPrs_Geometry>());
}

void ModelPrs_SceneNodeImpl::SetAppearance (const ModelData_Appearance& theAppearance)
{
    SetValue<ModelPrs_AppearanceAttribute> (theAppearance, theAppearance.IsNull(), ModelPrs_SNS_AppearanceChanged,
                                            PlainEqual<ModelData_Appearance>());
}

void ModelPrs_SceneNodeImpl::SetTransformation (const ModelData_Transformation& theTransformation)
{
    SetValue<ModelPrs_TransformationAttribute> (theTransformation, theTransformation.IsIdentity(),
                                                ModelPrs_SNS_TransformationChanged | ModelPrs_SNS_BoundingBoxDirty,
                                                PlainEqual<ModelData_Transformation>());
}

void ModelPrs_SceneNodeImpl::SetDisplayMode (ModelPrs_DisplayMode theMode)
{
    SetValue<ModelPrs_DisplayModeAttribute> (theMode, theMode == ModelPrs_DM_Undefined, ModelPrs_SNS_DisplayModeChanged,
                                             PlainEqual<ModelPrs_DisplayMode>());
}

void ModelPrs_SceneNodeImpl::SetSelectionMode (ModelPrs_SelectionMode theMode)
{
    SetValue<ModelPrs_SelectionModeAttribute> (theMode, theMode == ModelPrs_SM_Undefined, ModelPrs_SNS_SelectionModeChanged,
                                               PlainEqual<ModelPrs_SelectionMode>());
}

void ModelPrs_SceneNodeImpl::SetVisibilityMode (ModelPrs_VisibilityMode theMode)
{
    SetValue<ModelPrs_VisibilityModeAttribute> (theMode, theMode == ModelPrs_VM_Undefined, ModelPrs_SNS_VisibilityModeChanged,
                                                PlainEqual<ModelPrs_VisibilityMode>());
}

void ModelPrs_SceneNodeImpl::SetUserData (const std::shared_ptr<ModelPrs_SceneNode::Data>& theData)
{
    SetValue<ModelPrs_UserDataAttribute> (theData, !theData, 0, PlainEqual<std::shared_ptr<ModelPrs_SceneNode::Data>>());
}

boost::intrusive_ptr<ModelPrs_SceneNodeData> ModelPrs_SceneNodeImpl::Data() const
{
    auto anAttr = FindAttribute<ModelPrs_SceneNodeDataAttribute>();
    return anAttr ? anAttr->Value() : boost::intrusive_ptr<ModelPrs_SceneNodeData>();
}

void ModelPrs_SceneNodeImpl::SetData (const boost::intrusive_ptr<ModelPrs_SceneNodeData>& theData)
{
    SetValue<ModelPrs_SceneNodeDataAttribute> (theData, !theData, 0,
                                               PlainEqual<boost::intrusive_ptr<ModelPrs_SceneNodeData>>());
}

void ModelPrs_SceneNodeImpl::ClearData()
{
    SetData (boost::intrusive_ptr<ModelPrs_SceneNodeData>());
}

ModelPrs_SceneNodeFlushData ModelPrs_SceneNodeImpl::FlushData() const
{
    auto anAttr = FindAttribute<ModelPrs_SceneNodeFlushDataAttribute>();
    return anAttr ? anAttr->Value() : ModelPrs_SceneNodeFlushData();
}

void ModelPrs_SceneNodeImpl::SetFlushData (const ModelPrs_SceneNodeFlushData& theFlushData)
{
    SetValue<ModelPrs_SceneNodeFlushDataAttribute> (theFlushData, theFlushData.IsNull(), ModelPrs_SNS_FlushDataChanged,
                                                    PlainEqual<ModelPrs_SceneNodeFlushData>());
}

void ModelPrs_SceneNodeImpl::VisitAttributes (AttributeVisitor& theVisitor)
{
    // Index loop: a visitor may change the node's attributes.
    for (std::size_t i = 0; i < myAttributes.size(); ++i) {
        boost::intrusive_ptr<ModelPrs_SceneNodeAttribute> anAttr = myAttributes[i];
        anAttr->Accept (theVisitor);
    }
}

// Walk ----------------------------------------------------------------------------

void VisitChildNodes (const std::vector<ModelPrs_SceneNode>& theNodes, ModelPrs_SceneNodeVisitor& theVisitor)
{
    struct Frame
    {
        const std::vector<ModelPrs_SceneNode>* Nodes;
        std::size_t                            Index;
    };
    std::vector<Frame>              aFrames;
    std::vector<ModelPrs_SceneNode> anEntered;  // keeps each entered node (and its child vector) alive
    aFrames.push_back (Frame { &theNodes, 0 });
    while (!aFrames.empty()) {
        Frame& aTop = aFrames.back();
        if (aTop.Index < aTop.Nodes->size()) {
            ModelPrs_SceneNode aChild = (*aTop.Nodes)[aTop.Index++];
            ModelPrs_SceneNodeImpl* anImpl = aChild.Impl();
            if (!anImpl) {
                continue;
            }
            if (theVisitor.VisitEnter (aChild)) {
                aFrames.push_back (Frame { &anImpl->Children(), 0 });
                anEntered.push_back (std::move (aChild));
            } else {
                theVisitor.VisitLeave (aChild);
            }
            continue;
        }
        aFrames.pop_back();
        if (!anEntered.empty() && anEntered.size() == aFrames.size()) {
            ModelPrs_SceneNode aDone = std::move (anEntered.back());
            anEntered.pop_back();
            theVisitor.VisitLeave (aDone);
        }
    }
}

}
}
