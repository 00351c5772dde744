/*
 * Copies a scene into another one node by node, and an appearance property by property. For a
 * scene, SceneCopier walks the source tree and creates a node for each one it enters,
 * SceneNodeCopier transfers the attributes, and a stack of the copies shows where to attach the
 * next node. The target's earlier content is replaced.
 */
#include <movri/ModelPrs_DeepCopy.hxx>

#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneImpl.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>
#include <movri/ModelPrs_SceneNodeVisitor.hxx>

#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_ColorObject.hxx>
#include <movri/core/ModelData_LineProperties.hxx>
#include <movri/core/ModelData_MaterialObject.hxx>
#include <movri/core/ModelData_TextureSet.hxx>

#include <vector>

namespace movri {
namespace internal {

namespace {

//! Fills a copy through the public setters, so that it gets the usual change bits.
class SceneNodeCopier : public ModelPrs_SceneNodeImpl::AttributeVisitor
{
public:
    explicit SceneNodeCopier (ModelPrs_SceneNode& theCopy) : myCopy (theCopy) {}

    void Visit (ModelPrs_VisibilityMode* theMode) override { myCopy.SetVisibilityMode (*theMode); }
    // Passes on the shared pointer, so both nodes refer to the same user data object; the data is
    // not cloned.
    void Visit (std::shared_ptr<ModelPrs_SceneNode::Data>* theData) override { myCopy.SetUserData (*theData); }
    void Visit (ModelPrs_Geometry* theGeometry) override { myCopy.SetGeometry (*theGeometry); }
    void Visit (ModelPrs_SelectionMode* theMode) override { myCopy.SetSelectionMode (*theMode); }
    void Visit (ModelPrs_DisplayMode* theMode) override { myCopy.SetDisplayMode (*theMode); }
    void Visit (ModelData_Transformation* theTrsf) override { myCopy.SetTransformation (*theTrsf); }
    void Visit (ModelData_Appearance* theAppearance) override { myCopy.SetAppearance (*theAppearance); }

    using ModelPrs_SceneNodeImpl::AttributeVisitor::Visit;

private:
    ModelPrs_SceneNode& myCopy;
};

// The stack holds the copies of the nodes entered but not yet left, with the parent on top. For a
// root with one child, the root's copy is added to the scene and pushed, the child's copy is added
// under it, and two leaves empty the stack again for the next root.
class SceneCopier : public ModelPrs_SceneNodeVisitor
{
public:
    explicit SceneCopier (ModelPrs_Scene& theTarget) : myTarget (theTarget) {}

    bool VisitEnter (const ModelPrs_SceneNode& theNode) override
    {
        ModelPrs_SceneNode aCopy (Base_PublicObject::initialized{});
        SceneNodeCopier aCopier (aCopy);
        // The attributes are filled in before the copy is attached to the target scene or to its
        // parent.
        theNode.Impl()->VisitAttributes (aCopier);
        if (myStack.empty()) {
            myTarget.AddRoot (aCopy);
        } else {
            myStack.back().AddChildNode (aCopy);
        }
        myStack.push_back (aCopy);
        // True lets the traversal go on to the children.
        return true;
    }

    // Must match the push in VisitEnter, otherwise later nodes would land under the wrong parent.
    void VisitLeave (const ModelPrs_SceneNode&) override { myStack.pop_back(); }

private:
    ModelPrs_Scene&                 myTarget;
    std::vector<ModelPrs_SceneNode> myStack;
};

}

void DeepCopy (const ModelPrs_Scene& theSource, ModelPrs_Scene& theTarget)
{
    // The identity test matters because Clear() below would empty the source if both handles
    // shared one scene.
    if (theSource.Impl() == theTarget.Impl() || theSource.IsNull() || theTarget.IsNull()) {
        return;
    }
    theTarget.Clear();
    SceneCopier aCopier (theTarget);
    theSource.Accept (aCopier);
}

void DeepCopyPartial (const ModelData_Appearance& theSource, ModelData_Appearance& theTarget)
{
    // A null source makes the target null too, whatever it held before.
    if (theSource.IsNull()) {
        theTarget.Nullify();
        return;
    }
    if (theTarget.IsNull()) {
        theTarget = ModelData_Appearance (Base_PublicObject::initialized{});
    }
    // Hands over the colour's value and not the source's colour object. If the source has none, a
    // null object replaces the colour that the target may have from before; the material below is
    // treated alike.
    const ModelData_ColorObject aColor = theSource.GenericColor();
    if (!aColor.IsNull()) {
        theTarget.Set (aColor.Value());
    } else {
        theTarget.Set (ModelData_ColorObject());
    }
    const ModelData_MaterialObject aMaterial = theSource.Material();
    if (!aMaterial.IsNull()) {
        theTarget.Set (aMaterial.Value());
    } else {
        theTarget.Set (ModelData_MaterialObject());
    }
    if (theSource.HasLineProperties()) {
        theTarget.Set (theSource.LineProperties());
    } else {
        // Line properties have their own removal call, needed so that old ones do not survive in
        // the target.
        theTarget.RemoveLineProperties();
    }
    // The texture set is handed over as it is, without being taken apart like the colour and the
    // material.
    theTarget.SetTextureSet (theSource.TextureSet());
}

}
}
