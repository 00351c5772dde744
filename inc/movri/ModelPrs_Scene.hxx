#ifndef _ModelPrs_Scene_HeaderFile
#define _ModelPrs_Scene_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/Base_PublicObject.hxx>

#include <cstdint>

namespace movri {

class Base_ProgressStatus;
class ModelPrs_SceneNode;
class ModelPrs_SceneNodeVisitor;
class ModelPrs_SelectionManager;

namespace internal {
class ModelPrs_SceneImpl;
}

//! A presentation scene: a hidden root whose children are the host's trees, a
//! selection manager and a backend that mirrors the tree in the display.
//!
//! Copies share the scene. The constructor makes a new scene whose root has
//! display mode 2, selection mode 0 and visibility mode 0, inherited by every node
//! that sets none. Changes are recorded in the nodes and shown by Update once a
//! view port has been attached and initialised. Call from one host thread at a time.
//!
//! Between Update and the end of the following Wait the scene's worker thread
//! still reads and writes the nodes, so a host changes its trees (attributes,
//! children, roots) only after Wait has returned.
class MOVRIVIEW_EXPORT ModelPrs_Scene : public Base_PublicObject
{
public:
    //! A new scene (std::bad_alloc when allocation fails).
    ModelPrs_Scene();
    //! Wraps (shares) the given implementation.
    explicit ModelPrs_Scene (internal::ModelPrs_SceneImpl* theImpl) noexcept;

    //! Adds a tree; a null node or a node that has a parent is ignored, but a
    //! root of another scene throws Base_Exception.
    void AddRoot (ModelPrs_SceneNode& theNode);
    //! Removes a tree; ignored when the node is not a root of this scene.
    void RemoveRoot (ModelPrs_SceneNode& theNode);
    std::uint64_t NumberOfRoots() const;
    //! Removes every tree; trees already shown are taken down by the next Update.
    void Clear();

    //! Applies the recorded changes to the display (nothing before a view port is
    //! initialised on the scene).
    void Update();
    void Update (const Base_ProgressStatus& theStatus);
    //! Blocks until the scene's worker thread has applied every change posted before.
    void Wait();

    //! Walks the trees (not the hidden root, not removed roots).
    void Accept (ModelPrs_SceneNodeVisitor& theVisitor) const;

    //! The scene's selection manager; lives as long as the scene's backend.
    ModelPrs_SelectionManager& SelectionManager() const;

    using Base_PublicObject::Impl;
    internal::ModelPrs_SceneImpl* Impl() const noexcept;
};

}

#endif
