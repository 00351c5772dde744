#ifndef _ModelPrs_OCCSceneNodeDataManager_HeaderFile
#define _ModelPrs_OCCSceneNodeDataManager_HeaderFile

#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_GeometryHash.hxx>
#include <movri/ModelPrs_SceneNodeData.hxx>
#include <movri/helpers/ModelPrs_SpinLock.hxx>

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace movri {

class ModelPrs_SceneNode;

namespace internal {

//! Makes the node data of one scene's nodes and shares built presentations:
//! every node whose geometry and appearance are equal shows one built object
//! (the prototype), each through its own connected instance.
//!
//! Create runs on building threads (the Update caller and oneTBB workers),
//! Remove, UpdateAppearance and Invalidate on the scene's worker thread; every
//! operation is safe from several threads. A spin lock guards the cache and is
//! never held while a presentation is built.
class MOVRIVIEW_EXPORT ModelPrs_OCCSceneNodeDataManager : public Base_HandledObject
{
public:
    ModelPrs_OCCSceneNodeDataManager();
    ~ModelPrs_OCCSceneNodeDataManager() override;

    //! The node's new instance, attached to the node (when not null) and bound
    //! to it; null when nothing could be built (the node is then untouched).
    //! Builder exceptions propagate; the cache is left unchanged by them.
    boost::intrusive_ptr<ModelPrs_SceneNodeData> Create (const ModelPrs_Geometry&        theGeometry,
                                                         const ModelData_Appearance&     theAppearance,
                                                         const ModelData_Transformation& theTransformation,
                                                         ModelPrs_SceneNode&             theNode);

    //! Forgets one instance; the entry goes with its last instance.
    void Remove (const boost::intrusive_ptr<ModelPrs_SceneNodeData>& theData);

    //! Moves the entry of the data's prototype to theAppearance; nothing when an
    //! entry for (geometry, theAppearance) exists already or the data has none.
    void UpdateAppearance (const boost::intrusive_ptr<ModelPrs_SceneNodeData>& theData,
                           const ModelData_Appearance&                         theAppearance);

    //! Marks the shared prototype's object for recomputation.
    void Invalidate (const boost::intrusive_ptr<ModelPrs_SceneNodeData>& theData);

    //! Number of instances made from the prototype of (geometry, appearance)
    //! and not yet removed; 0 without an entry.
    std::uint64_t Users (const ModelPrs_Geometry& theGeometry, const ModelData_Appearance& theAppearance) const;

    //! The prototype of (geometry, appearance), or null.
    boost::intrusive_ptr<ModelPrs_SceneNodeData> Prototype (const ModelPrs_Geometry&    theGeometry,
                                                            const ModelData_Appearance& theAppearance) const;

    //! Number of entries.
    std::size_t Size() const;

    //! The scene backend's mutex, under which the node data of this manager let
    //! their objects go (see ModelPrs_OCCSceneBackend, Threads and locks); null
    //! when the manager serves no backend. Set before the first Create.
    void SetDisplayMutex (const std::shared_ptr<std::recursive_mutex>& theMutex) { myDisplayMutex = theMutex; }
    const std::shared_ptr<std::recursive_mutex>& DisplayMutex() const noexcept { return myDisplayMutex; }

public:
    //! A geometry and an appearance with their hash, found when the key is
    //! made, so that look-ups under the lock only compare.
    struct Key
    {
        Key (const ModelPrs_Geometry& theGeometry, const ModelData_Appearance& theAppearance);

        ModelPrs_Geometry    Geometry;
        ModelData_Appearance Appearance;
        std::size_t          Hash;
    };
    struct KeyHash
    {
        std::size_t operator() (const Key& theKey) const noexcept;
    };
    struct KeyEqual
    {
        bool operator() (const Key& theA, const Key& theB) const;
    };
    struct Entry
    {
        boost::intrusive_ptr<ModelPrs_SceneNodeData> Prototype;
        std::uint64_t                                Users = 0;
    };

private:
    //! Lookup step of Create, under the lock: the entry's prototype, counted
    //! as one more user, or null.
    boost::intrusive_ptr<ModelPrs_SceneNodeData> reserve (const Key& theKey);
    //! The instance of a reserved prototype, made outside the lock.
    boost::intrusive_ptr<ModelPrs_SceneNodeData> instanceOf (const boost::intrusive_ptr<ModelPrs_SceneNodeData>& thePrototype,
                                                             const Key& theKey, const ModelData_Transformation& theTransformation);

private:
    std::unordered_map<Key, Entry, KeyHash, KeyEqual> myCache;
    mutable ModelPrs_SpinLock                         myLock;
    std::shared_ptr<std::recursive_mutex>             myDisplayMutex;
};

}
}

#endif
