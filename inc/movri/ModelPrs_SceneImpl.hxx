#ifndef _ModelPrs_SceneImpl_HeaderFile
#define _ModelPrs_SceneImpl_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_SceneNode.hxx>

#include <movri/core/Base_HandledObject.hxx>

#include <cstdint>
#include <memory>

namespace movri {

class Base_ProgressStatus;
class ModelPrs_SceneNodeVisitor;
class ModelPrs_SelectionManager;

namespace internal {

class ModelPrs_SceneBackend;
class ModelPrs_SceneNodeChangesObserver;

//! Implementation of ModelPrs_Scene: holds the scene backend obtained from the
//! process-wide backend factory at construction.
class MOVRIVIEW_EXPORT ModelPrs_SceneImpl : public Base_HandledObject
{
public:
    ModelPrs_SceneImpl();
    ~ModelPrs_SceneImpl() override;

    //! The hidden root node.
    ModelPrs_SceneNode Root() const;

    const std::shared_ptr<ModelPrs_SceneBackend>& Backend() const noexcept { return myBackend; }

    // What ModelPrs_Scene forwards to (host thread).
    void AddRoot (ModelPrs_SceneNode& theNode);
    void RemoveRoot (ModelPrs_SceneNode& theNode);
    std::uint64_t NumberOfRoots() const;
    void Clear();
    void Update (const Base_ProgressStatus& theStatus);
    void Wait();
    void Accept (ModelPrs_SceneNodeVisitor& theVisitor) const;
    ModelPrs_SelectionManager& SelectionManager() const;

    //! Registers the one node-changes observer, replacing an earlier one.
    void Register (ModelPrs_SceneNodeChangesObserver& theObserver);
    //! Unregisters theObserver; an observer that is not the registered one is ignored.
    void Unregister (const ModelPrs_SceneNodeChangesObserver& theObserver);

private:
    std::shared_ptr<ModelPrs_SceneBackend> myBackend;
};

}
}

#endif
