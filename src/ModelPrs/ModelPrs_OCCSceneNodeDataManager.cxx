#include <movri/ModelPrs_OCCSceneNodeDataManager.hxx>

#include <movri/ModelPrs_OCCSceneNodeData.hxx>
#include <movri/ModelPrs_DeepCopy.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>

#include "ModelPrs_OCCInteractiveObjectBuilder.hxx"

#include <boost/container_hash/hash.hpp>

#include <mutex>

namespace movri {
namespace internal {

namespace {

ModelPrs_OCCSceneNodeData* AsOCC (const boost::intrusive_ptr<ModelPrs_SceneNodeData>& theData)
{
    return dynamic_cast<ModelPrs_OCCSceneNodeData*> (theData.get());
}

//! A private copy of what the display may change, so the cache key never
//! moves with the model's own appearance object.
ModelData_Appearance KeyCopy (const ModelData_Appearance& theAppearance)
{
    if (theAppearance.IsNull()) {
        return theAppearance;
    }
    ModelData_Appearance aCopy (Base_PublicObject::initialized{});
    DeepCopyPartial (theAppearance, aCopy);
    return aCopy;
}

}

ModelPrs_OCCSceneNodeDataManager::Key::Key (const ModelPrs_Geometry& theGeometry, const ModelData_Appearance& theAppearance)
    : Geometry (theGeometry), Appearance (theAppearance), Hash (0)
{
    boost::hash_combine (Hash, ModelPrs_GeometryHash() (Geometry));
    boost::hash_combine (Hash, ModelData_AppearanceHash() (Appearance));
}

std::size_t ModelPrs_OCCSceneNodeDataManager::KeyHash::operator() (const Key& theKey) const noexcept
{
    return theKey.Hash;
}

bool ModelPrs_OCCSceneNodeDataManager::KeyEqual::operator() (const Key& theA, const Key& theB) const
{
    return theA.Hash == theB.Hash && theA.Geometry == theB.Geometry && theA.Appearance == theB.Appearance;
}

ModelPrs_OCCSceneNodeDataManager::ModelPrs_OCCSceneNodeDataManager() = default;

ModelPrs_OCCSceneNodeDataManager::~ModelPrs_OCCSceneNodeDataManager()
{
    // Prototypes refer back to this manager only through instances, which the
    // nodes hold; releasing the cache here frees the prototypes.
    myCache.clear();
}

boost::intrusive_ptr<ModelPrs_SceneNodeData> ModelPrs_OCCSceneNodeDataManager::reserve (const Key& theKey)
{
    auto anIt = myCache.find (theKey);
    if (anIt == myCache.end() || !anIt->second.Prototype) {
        return boost::intrusive_ptr<ModelPrs_SceneNodeData>();
    }
    ++anIt->second.Users;
    return anIt->second.Prototype;
}

boost::intrusive_ptr<ModelPrs_SceneNodeData> ModelPrs_OCCSceneNodeDataManager::instanceOf (
    const boost::intrusive_ptr<ModelPrs_SceneNodeData>& thePrototype, const Key& theKey,
    const ModelData_Transformation& theTransformation)
{
    // A cached prototype holds its object (Create caches none without), so
    // it always makes an instance: the reservation is that instance's count.
    boost::intrusive_ptr<ModelPrs_SceneNodeData> anInstance = thePrototype->CreateInstance (theTransformation);
    // An entry moved to a new appearance keeps its prototype's old record:
    // the instance carries the key it was found under, so that Remove and
    // Invalidate find this entry again.
    if (ModelPrs_OCCSceneNodeData* anOCC = AsOCC (anInstance)) {
        anOCC->SetAppearance (theKey.Appearance);
    }
    return anInstance;
}

boost::intrusive_ptr<ModelPrs_SceneNodeData> ModelPrs_OCCSceneNodeDataManager::Create (const ModelPrs_Geometry&        theGeometry,
                                                                                      const ModelData_Appearance&     theAppearance,
                                                                                      const ModelData_Transformation& theTransformation,
                                                                                      ModelPrs_SceneNode&             theNode)
{
    const Key aLookupKey {theGeometry, theAppearance};
    // The prototype is counted under the lock, so no thread lets it go
    // meanwhile; its instance, an object of its own, is made outside.
    boost::intrusive_ptr<ModelPrs_SceneNodeData> aPrototype;
    {
        std::lock_guard<ModelPrs_SpinLock> aLock (myLock);
        aPrototype = reserve (aLookupKey);
    }

    if (!aPrototype) {
        Handle(AIS_InteractiveObject) anObject = ModelPrs_OCCInteractiveObjectBuilder::Build (theGeometry, theAppearance);
        if (anObject.IsNull()) {
            return boost::intrusive_ptr<ModelPrs_SceneNodeData>();
        }
        boost::intrusive_ptr<ModelPrs_OCCSceneNodeData> aNew (new ModelPrs_OCCSceneNodeData (anObject));
        aNew->SetAppearance (theAppearance);
        aNew->SetGeometry (theGeometry);
        aNew->SetManager (boost::intrusive_ptr<ModelPrs_OCCSceneNodeDataManager> (this));

        Key anInsertKey {theGeometry, KeyCopy (theAppearance)};
        // Insertion and the second lookup under one lock: the first insertion
        // wins, and no thread can erase the entry in between.
        std::lock_guard<ModelPrs_SpinLock> aLock (myLock);
        myCache.emplace (std::move (anInsertKey), Entry {aNew, 0});
        aPrototype = reserve (aLookupKey);
    }
    boost::intrusive_ptr<ModelPrs_SceneNodeData> aResult;
    if (aPrototype) {
        aResult = instanceOf (aPrototype, aLookupKey, theTransformation);
    }

    if (aResult && !theNode.IsNull()) {
        theNode.Impl()->SetData (aResult);
        aResult->SetSceneNode (theNode);
    }
    return aResult;
}

void ModelPrs_OCCSceneNodeDataManager::Remove (const boost::intrusive_ptr<ModelPrs_SceneNodeData>& theData)
{
    ModelPrs_OCCSceneNodeData* aData = AsOCC (theData);
    if (!aData) {
        return;
    }
    boost::intrusive_ptr<ModelPrs_SceneNodeData> aReleased;  // freed outside the lock
    const Key aKey (aData->Geometry(), aData->Appearance());
    std::lock_guard<ModelPrs_SpinLock> aLock (myLock);
    auto anIt = myCache.find (aKey);
    if (anIt == myCache.end()) {
        return;
    }
    if (anIt->second.Prototype && anIt->second.Users > 0) {
        --anIt->second.Users;
    }
    if (anIt->second.Users == 0) {
        aReleased = std::move (anIt->second.Prototype);
        myCache.erase (anIt);
    }
}

void ModelPrs_OCCSceneNodeDataManager::UpdateAppearance (const boost::intrusive_ptr<ModelPrs_SceneNodeData>& theData,
                                                         const ModelData_Appearance&                         theAppearance)
{
    ModelPrs_OCCSceneNodeData* aData = AsOCC (theData);
    if (!aData) {
        return;
    }
    // Held until after the unlock: the data may let go of this manager below.
    const boost::intrusive_ptr<ModelPrs_OCCSceneNodeDataManager> aSelf (this);
    boost::intrusive_ptr<ModelPrs_SceneNodeData> aReleased;
    Key aNewKey {aData->Geometry(), KeyCopy (theAppearance)};
    const Key anOldKey (aData->Geometry(), aData->Appearance());
    std::lock_guard<ModelPrs_SpinLock> aLock (myLock);
    auto anIt = myCache.find (anOldKey);
    if (myCache.find (aNewKey) != myCache.end()) {
        // Another prototype serves the new pair already (built in the same
        // Update for a node that left a shared entry): this data keeps its own
        // prototype outside the cache, so neither entry miscounts its users.
        if (anIt != myCache.end() && anIt->second.Users <= 1 && !(aData->Appearance() == theAppearance)) {
            aReleased = std::move (anIt->second.Prototype);
            myCache.erase (anIt);
            aData->SetManager (boost::intrusive_ptr<ModelPrs_OCCSceneNodeDataManager>());
        }
        return;
    }
    if (anIt == myCache.end()) {
        return;
    }
    Entry anEntry = std::move (anIt->second);
    myCache.erase (anIt);
    myCache.emplace (std::move (aNewKey), std::move (anEntry));
}

void ModelPrs_OCCSceneNodeDataManager::Invalidate (const boost::intrusive_ptr<ModelPrs_SceneNodeData>& theData)
{
    ModelPrs_OCCSceneNodeData* aData = AsOCC (theData);
    if (!aData) {
        return;
    }
    const Key aKey (aData->Geometry(), aData->Appearance());
    std::lock_guard<ModelPrs_SpinLock> aLock (myLock);
    auto anIt = myCache.find (aKey);
    if (anIt == myCache.end()) {
        return;
    }
    ModelPrs_OCCSceneNodeData* aPrototype = dynamic_cast<ModelPrs_OCCSceneNodeData*> (anIt->second.Prototype.get());
    if (aPrototype && !aPrototype->Object().IsNull() && !aPrototype->Object()->ToBeUpdated (false)) {
        aPrototype->Object()->SetToUpdate (-1);
    }
}

std::uint64_t ModelPrs_OCCSceneNodeDataManager::Users (const ModelPrs_Geometry& theGeometry, const ModelData_Appearance& theAppearance) const
{
    const Key aKey (theGeometry, theAppearance);
    std::lock_guard<ModelPrs_SpinLock> aLock (myLock);
    auto anIt = myCache.find (aKey);
    return anIt == myCache.end() ? 0 : anIt->second.Users;
}

boost::intrusive_ptr<ModelPrs_SceneNodeData> ModelPrs_OCCSceneNodeDataManager::Prototype (const ModelPrs_Geometry&    theGeometry,
                                                                                         const ModelData_Appearance& theAppearance) const
{
    const Key aKey (theGeometry, theAppearance);
    std::lock_guard<ModelPrs_SpinLock> aLock (myLock);
    auto anIt = myCache.find (aKey);
    return anIt == myCache.end() ? boost::intrusive_ptr<ModelPrs_SceneNodeData>() : anIt->second.Prototype;
}

std::size_t ModelPrs_OCCSceneNodeDataManager::Size() const
{
    std::lock_guard<ModelPrs_SpinLock> aLock (myLock);
    return myCache.size();
}

}
}
