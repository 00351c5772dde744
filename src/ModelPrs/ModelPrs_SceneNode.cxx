/*
 * Public handle of a scene node, which may be null. Setters and AddChildNode make the
 * implementation on first use through ImplOrCreate, while getters on a null node return empty or
 * undefined values and removals do nothing. The transformation and mode setters check their
 * argument before that step, so a refused value leaves the node as it was. Accept walks the node
 * and its children, with the node kept alive during the walk.
 */
#include <movri/ModelPrs_SceneNode.hxx>

#include <movri/ModelPrs_SceneNodeImpl.hxx>
#include <movri/ModelPrs_SceneNodeVisitor.hxx>

#include <movri/core/Base_Exception.hxx>

#include <string>

namespace movri {

using internal::ModelPrs_SceneNodeImpl;

ModelPrs_SceneNode::Data::~Data() = default;

ModelPrs_SceneNode::ModelPrs_SceneNode() noexcept = default;

// Makes a real node at once, whereas the default constructor leaves it null until something is set
// or added.
ModelPrs_SceneNode::ModelPrs_SceneNode (Base_PublicObject::initialized)
    : Base_PublicObject (new ModelPrs_SceneNodeImpl())
{}

ModelPrs_SceneNode::ModelPrs_SceneNode (ModelPrs_SceneNodeImpl* theImpl) noexcept
    : Base_PublicObject (theImpl)
{}

ModelPrs_SceneNodeImpl* ModelPrs_SceneNode::Impl() const noexcept
{
    return Base_PublicObject::Impl<ModelPrs_SceneNodeImpl>();
}

// Only this handle receives the new implementation; copies taken while it was null stay null.
ModelPrs_SceneNodeImpl* ModelPrs_SceneNode::ImplOrCreate()
{
    if (IsNull()) {
        SetImpl (new ModelPrs_SceneNodeImpl());
    }
    return Impl();
}

bool ModelPrs_SceneNode::AddChildNode (ModelPrs_SceneNode& theChild)
{
    return ImplOrCreate()->AddChildNode (theChild);
}

bool ModelPrs_SceneNode::RemoveChildNode (ModelPrs_SceneNode& theChild)
{
    return !IsNull() && Impl()->RemoveChildNode (theChild);
}

void ModelPrs_SceneNode::RemoveChildrenNodes()
{
    if (!IsNull()) {
        Impl()->RemoveChildrenNodes();
    }
}

bool ModelPrs_SceneNode::Detach()
{
    if (IsNull() || !Impl()->Parent()) {
        return false;
    }
    // The extra handle keeps the node alive while the parent drops its own reference, even if this
    // object is the very entry in the parent's list.
    ModelPrs_SceneNode aSelf (*this);
    return Impl()->Parent()->RemoveChildNode (aSelf);
}

ModelPrs_SceneNode ModelPrs_SceneNode::Parent() const
{
    // A node without a parent has a null parent pointer, which gives a null node here.
    return IsNull() ? ModelPrs_SceneNode() : ModelPrs_SceneNode (Impl()->Parent());
}

void ModelPrs_SceneNode::Accept (ModelPrs_SceneNodeVisitor& theVisitor) const
{
    // A null node is skipped entirely: neither VisitEnter nor VisitLeave is called.
    if (IsNull()) {
        return;
    }
    if (theVisitor.VisitEnter (*this)) {
        // Hold the node so that a visitor that detaches it cannot free the child vector.
        ModelPrs_SceneNode aSelf (*this);
        internal::VisitChildNodes (aSelf.Impl()->Children(), theVisitor);
    }
    // Called even when VisitEnter returned false and the children were skipped, so each enter has
    // its leave unless a call throws.
    theVisitor.VisitLeave (*this);
}

void ModelPrs_SceneNode::Invalidate()
{
    if (!IsNull()) {
        Impl()->Invalidate();
    }
}

ModelPrs_Geometry ModelPrs_SceneNode::Geometry() const
{
    return IsNull() ? ModelPrs_Geometry() : Impl()->Geometry();
}

ModelData_Appearance ModelPrs_SceneNode::Appearance() const
{
    return IsNull() ? ModelData_Appearance() : Impl()->Appearance();
}

ModelData_Transformation ModelPrs_SceneNode::Transformation() const
{
    return IsNull() ? ModelData_Transformation() : Impl()->Transformation();
}

ModelPrs_DisplayMode ModelPrs_SceneNode::DisplayMode() const
{
    // Undefined here means either a null node or a node whose mode is itself undefined.
    return IsNull() ? ModelPrs_DM_Undefined : Impl()->DisplayMode();
}

ModelPrs_SelectionMode ModelPrs_SceneNode::SelectionMode() const
{
    return IsNull() ? ModelPrs_SM_Undefined : Impl()->SelectionMode();
}

ModelPrs_VisibilityMode ModelPrs_SceneNode::VisibilityMode() const
{
    return IsNull() ? ModelPrs_VM_Undefined : Impl()->VisibilityMode();
}

std::shared_ptr<ModelPrs_SceneNode::Data> ModelPrs_SceneNode::UserData() const
{
    return IsNull() ? std::shared_ptr<Data>() : Impl()->UserData();
}

void ModelPrs_SceneNode::SetGeometry (const ModelPrs_Geometry& theGeometry)
{
    ImplOrCreate()->SetGeometry (theGeometry);
}

void ModelPrs_SceneNode::SetAppearance (const ModelData_Appearance& theAppearance)
{
    ImplOrCreate()->SetAppearance (theAppearance);
}

void ModelPrs_SceneNode::SetTransformation (const ModelData_Transformation& theTransformation)
{
    // A transformation changed through ChangeOCC has not been checked yet.
    theTransformation.CheckUsable ("ModelPrs_SceneNode::SetTransformation");
    ImplOrCreate()->SetTransformation (theTransformation);
}

// Relies on the numeric order of the enumerators from Wireframe to ShadedWithFeatureEdges; a mode
// added outside these bounds would be refused. Undefined is accepted by a separate test.
void ModelPrs_SceneNode::SetDisplayMode (ModelPrs_DisplayMode theMode)
{
    // Checked before the node is created, so a refused value leaves a null node null.
    if ((theMode < ModelPrs_DM_Wireframe || theMode > ModelPrs_DM_ShadedWithFeatureEdges) && theMode != ModelPrs_DM_Undefined) {
        throw Base_Exception ("ModelPrs_SceneNode::SetDisplayMode: display mode " + std::to_string (static_cast<int> (theMode))
                              + " is out of range");
    }
    ImplOrCreate()->SetDisplayMode (theMode);
}

void ModelPrs_SceneNode::SetSelectionMode (ModelPrs_SelectionMode theMode)
{
    const unsigned int aBits = static_cast<unsigned int> (theMode);
    // The mode is a set of flags in the low seven bits, so combinations pass: 0x05 leaves 0 after
    // the mask, while 0x81 leaves 0x80 and is refused unless it equals Undefined. The unsigned
    // conversion gives negative values high bits, so they meet the same test.
    if ((aBits & ~0x7Fu) != 0 && aBits != static_cast<unsigned int> (ModelPrs_SM_Undefined)) {
        throw Base_Exception ("ModelPrs_SceneNode::SetSelectionMode: selection mode " + std::to_string (aBits)
                              + " is out of range");
    }
    ImplOrCreate()->SetSelectionMode (theMode);
}

void ModelPrs_SceneNode::SetVisibilityMode (ModelPrs_VisibilityMode theMode)
{
    // Follows the pattern of SetDisplayMode: a range by enumerator order, with Undefined let
    // through apart.
    if ((theMode < ModelPrs_VM_Visible || theMode > ModelPrs_VM_Hidden) && theMode != ModelPrs_VM_Undefined) {
        throw Base_Exception ("ModelPrs_SceneNode::SetVisibilityMode: visibility mode "
                              + std::to_string (static_cast<int> (theMode)) + " is out of range");
    }
    ImplOrCreate()->SetVisibilityMode (theMode);
}

// Passing a null pointer clears the data, but on a null node it still creates the implementation.
void ModelPrs_SceneNode::SetUserData (const std::shared_ptr<Data>& theData)
{
    ImplOrCreate()->SetUserData (theData);
}

}
