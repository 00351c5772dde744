#ifndef _ModelPrs_SceneNode_HeaderFile
#define _ModelPrs_SceneNode_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_DisplayMode.hxx>
#include <movri/ModelPrs_SelectionMode.hxx>
#include <movri/ModelPrs_VisibilityMode.hxx>
#include <movri/ModelPrs_Geometry.hxx>

#include <movri/core/Base_PublicObject.hxx>

#include <memory>

namespace movri {

class ModelData_Appearance;
class ModelData_Transformation;
class ModelPrs_SceneNodeVisitor;

namespace internal {
class ModelPrs_SceneNodeImpl;
}

//! Handle to one node of a presentation scene graph.
//!
//! Copies share the node; a default-constructed node is null and reads as a node
//! without attributes. The first modifying call on a null node gives it a fresh
//! implementation. Setters only record what changed (change bits) for the next
//! ModelPrs_Scene::Update; getters return the node's own value, not the value it
//! inherits: 100 for display and visibility mode, 0x8000 for selection mode, a null
//! geometry and appearance and the identity transformation when the node sets none.
//! Setting the "not set" value removes the attribute; setting an unchanged value
//! does nothing.
//!
//! Nodes have no lock: change one scene graph from one thread at a time and not
//! while an update of its scene runs (see ModelPrs_Scene::Wait).
class MOVRIVIEW_EXPORT ModelPrs_SceneNode : public Base_PublicObject
{
public:
    //! Base of a host's own per-node data (see SetUserData).
    class MOVRIVIEW_EXPORT Data
    {
    public:
        virtual ~Data();
    };

    //! A null node.
    ModelPrs_SceneNode() noexcept;
    //! A node with a fresh implementation.
    explicit ModelPrs_SceneNode (Base_PublicObject::initialized);
    //! Wraps the given implementation (shares it).
    explicit ModelPrs_SceneNode (internal::ModelPrs_SceneNodeImpl* theImpl) noexcept;

    //! Appends a child. False when the child is null, already has a parent, or is
    //! this node or one of its ancestors.
    bool AddChildNode (ModelPrs_SceneNode& theChild);
    //! Takes a child away; a child shown by an earlier update waits in the removed
    //! list until the next update. False when the node is not a child of this one.
    bool RemoveChildNode (ModelPrs_SceneNode& theChild);
    //! Takes every child away as RemoveChildNode does.
    void RemoveChildrenNodes();
    //! Takes this node away from its parent; false when it has none.
    bool Detach();
    //! The parent, or a null node.
    ModelPrs_SceneNode Parent() const;

    //! Walks this node and its children (not the removed ones); nothing on a null node.
    void Accept (ModelPrs_SceneNodeVisitor& theVisitor) const;

    //! Marks every attribute as changed so that the next update re-applies it.
    void Invalidate();

    ModelPrs_Geometry          Geometry() const;
    ModelData_Appearance       Appearance() const;
    ModelData_Transformation   Transformation() const;
    ModelPrs_DisplayMode       DisplayMode() const;
    ModelPrs_SelectionMode     SelectionMode() const;
    ModelPrs_VisibilityMode    VisibilityMode() const;
    std::shared_ptr<Data>      UserData() const;

    void SetGeometry       (const ModelPrs_Geometry& theGeometry);
    void SetAppearance     (const ModelData_Appearance& theAppearance);
    //! Throws Base_Exception (and changes nothing) for a transformation that
    //! ModelData_Transformation::CheckUsable refuses.
    void SetTransformation (const ModelData_Transformation& theTransformation);
    void SetDisplayMode    (ModelPrs_DisplayMode theMode);
    void SetSelectionMode  (ModelPrs_SelectionMode theMode);
    void SetVisibilityMode (ModelPrs_VisibilityMode theMode);
    //! Host data; never sets a change bit.
    void SetUserData       (const std::shared_ptr<Data>& theData);

    using Base_PublicObject::Impl;
    //! The implementation, or null.
    internal::ModelPrs_SceneNodeImpl* Impl() const noexcept;
    //! The implementation, created first when the node is null.
    internal::ModelPrs_SceneNodeImpl* ImplOrCreate();
};

}

#endif
