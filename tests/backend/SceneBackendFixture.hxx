/*
 * Runs a real scene backend on a graphic driver that draws nothing, so that tests can check
 * events, node changes and displayed objects without a window. A test changes nodes under myRoot
 * and calls UpdateAndWait; the resulting events pass through the dispatcher to the recorder first
 * and then to the backend. Helpers then read the outcome back from the node data and the
 * interactive context. The recorder and the observer each guard their records with a mutex, as
 * calls may come from the worker thread while the test reads.
 */
#ifndef _SceneBackendFixture_HeaderFile
#define _SceneBackendFixture_HeaderFile

#include <movri/ModelPrs_AsyncEventDispatcher.hxx>
#include <movri/ModelPrs_AsyncEventDispatcherListener.hxx>
#include <movri/ModelPrs_DispatcherEvent.hxx>
#include <movri/ModelPrs_GeometryFactory.hxx>
#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_OCCSceneEventImpl.hxx>
#include <movri/ModelPrs_OCCSceneData.hxx>
#include <movri/ModelPrs_OCCSceneDataToDisplay.hxx>
#include <movri/ModelPrs_OCCSceneDataToTransform.hxx>
#include <movri/ModelPrs_OCCSceneDataToUpdateAppearance.hxx>
#include <movri/ModelPrs_OCCSceneNodeData.hxx>
#include <movri/ModelPrs_OCCSceneNodeDataManager.hxx>
#include <movri/ModelPrs_OCCSelectionManagerBackend.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeChangesObserver.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>

#include <movri/core/Base_ProgressStatus.hxx>
#include <movri/core/ModelAlgo_BRepMesherParameters.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/ModelData_Vector.hxx>

#include <AIS_ConnectedInteractive.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <V3d_View.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace backendtest {

using namespace movri;
using namespace movri::internal;

//! A graphic driver without display connection: contexts, presentations and
//! selections compute, nothing is drawn.
inline const Handle(OpenGl_GraphicDriver)& Driver()
{
    // Built on the first call and kept until the process ends, so the tests of one executable
    // share one driver.
    static Handle(OpenGl_GraphicDriver) THE_DRIVER = new OpenGl_GraphicDriver (Handle(Aspect_DisplayConnection)(), false);
    return THE_DRIVER;
}

//! Offered every event before the scene backend; records each code, and the
//! length of a scene list when it arrives (the backend empties the payloads).
class EventRecorder : public ModelPrs_AsyncEventDispatcherListener
{
public:
    bool OnEvent (const DispatcherEvent& theEvent) override
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        myEvents.push_back (Record {theEvent.Code, SizeOf (theEvent)});
        // False leaves the event to the listeners added after this one; the backend is among them
        // and must still apply it.
        return false;
    }

    // Returns the codes in order of arrival as a copy, so the caller can compare them while
    // further events are still being recorded.
    std::vector<int> Codes() const
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        std::vector<int> aCodes;
        for (const Record& anEvent : myEvents) {
            if (anEvent.Code != SceneEventType_Barrier) {  // the test's own Wait
                aCodes.push_back (anEvent.Code);
            }
        }
        return aCodes;
    }

    //! Number of list elements of the first event of a scene-list code; -1 when none.
    int ListSize (int theCode) const
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        // The earliest match decides: after two display events of 3 and 1 elements the answer is
        // 3. Call Clear first to ask about a later update.
        for (const Record& anEvent : myEvents) {
            if (anEvent.Code == theCode) {
                return anEvent.Size;
            }
        }
        return -1;
    }

    // Starts a new observation. Call it after UpdateAndWait, or events of the earlier update can
    // still arrive and be counted with the next one.
    void Clear()
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        myEvents.clear();
    }

private:
    struct Record
    {
        int Code;
        int Size;
    };

    // E has to be the element type that belongs to the event's code: the cast is static and checks
    // nothing, so a wrong pairing in SizeOf would be undefined behaviour.
    template <typename E>
    static int ListLength (const DispatcherEvent& theEvent)
    {
        return static_cast<int> (std::static_pointer_cast<ModelPrs_OCCSceneEventImpl<E>> (theEvent.Payload)->List().size());
    }

    static int SizeOf (const DispatcherEvent& theEvent)
    {
        switch (theEvent.Code) {
            case SceneEventType_Display:             return ListLength<ModelPrs_OCCSceneDataToDisplay> (theEvent);
            // These three codes share one payload type, the plain scene data. A new list code
            // needs its own case here, or its size is recorded as -1.
            case SceneEventType_EraseAndGhost:
            case SceneEventType_EraseAndUnhighlight:
            case SceneEventType_Remove:              return ListLength<ModelPrs_OCCSceneData> (theEvent);
            case SceneEventType_Transform:           return ListLength<ModelPrs_OCCSceneDataToTransform> (theEvent);
            case SceneEventType_UpdateAppearance:    return ListLength<ModelPrs_OCCSceneDataToUpdateAppearance> (theEvent);
            default:                                 return -1;
        }
    }

    mutable std::mutex  myMutex;
    std::vector<Record> myEvents;
};

//! Records node-change codes per node implementation (several threads).
class NodeObserver : public ModelPrs_SceneNodeChangesObserver
{
public:
    void NodeChanged (const ModelPrs_SceneNode& theNode, int theCode) override
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        myCodes[theNode.Impl()].push_back (theCode);
    }

    std::vector<int> Codes (const ModelPrs_SceneNode& theNode) const
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        auto anIt = myCodes.find (theNode.Impl());
        return anIt == myCodes.end() ? std::vector<int>() : anIt->second;
    }

    void Clear()
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        myCodes.clear();
    }

private:
    mutable std::mutex                                       myMutex;
    // Keyed by address without owning the node: keep a node alive while its codes matter, as a new
    // node could reuse the address of a deleted one.
    std::map<const ModelPrs_SceneNodeImpl*, std::vector<int>> myCodes;
};

//! A box body in its own representation, as scene geometry.
inline ModelPrs_Geometry BoxGeometry (double theSize = 1.0)
{
    // The box has one corner at the origin and reaches to theSize on each axis, 0 to 1 by default;
    // a size of zero makes OCCT throw. Each call builds a new body, so pass the same geometry
    // object to several nodes when they should share it.
    ModelData_Body aBody = ModelData_Body::Create (BRepPrimAPI_MakeBox (theSize, theSize, theSize).Shape());
    ModelData_BRepRepresentation aRepresentation (aBody);
    return ModelPrs_GeometryFactory::Instance()->Create (aBody, aRepresentation, ModelAlgo_BRepMesherParameters());
}

inline ModelData_Appearance ColorAppearance (float r, float g, float b)
{
    return ModelData_Appearance (ModelData_Color (r, g, b, 1.f));
}

inline ModelData_Transformation Translation (double x, double y, double z)
{
    return ModelData_Transformation (ModelData_Vector (x, y, z));
}

// Null when the node has no data or data of another kind. The pointer is borrowed, not owned, and
// the node must be initialised, as its implementation is dereferenced here.
inline ModelPrs_OCCSceneNodeData* DataOf (const ModelPrs_SceneNode& theNode)
{
    return dynamic_cast<ModelPrs_OCCSceneNodeData*> (theNode.Impl()->Data().get());
}

//! The prototype object an instance shows; null without node data.
inline Handle(AIS_InteractiveObject) PrototypeObjectOf (const ModelPrs_SceneNode& theNode)
{
    ModelPrs_OCCSceneNodeData* aData = DataOf (theNode);
    if (aData == nullptr) {
        return Handle(AIS_InteractiveObject)();
    }
    // An instance is a connected object that refers to its prototype. An object of another kind is
    // returned as it is, so the result is also null when the node data holds no object.
    Handle(AIS_ConnectedInteractive) aConnected = Handle(AIS_ConnectedInteractive)::DownCast (aData->Object());
    return aConnected.IsNull() ? aData->Object() : aConnected->ConnectedTo();
}

//! A scene backend wired as the backend factory wires it, with a recording
//! listener in front of it, and a view-port stand-in: AttachView makes the
//! views that view ports would hold.
class SceneBackendTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myBackend = std::make_shared<ModelPrs_OCCSceneBackend>();
        std::shared_ptr<ModelPrs_AsyncEventDispatcher> aDispatcher (new ModelPrs_AsyncEventDispatcher());
        aDispatcher->AddListener (&myRecorder);
        aDispatcher->AddListener (myBackend.get());
        myBackend->SetDispatcher (aDispatcher);
        myBackend->SetNodeDataManager (boost::intrusive_ptr<ModelPrs_OCCSceneNodeDataManager> (new ModelPrs_OCCSceneNodeDataManager()));
        // The selection backend may be absent; when there is one, it is given the scene backend
        // and listens to the same dispatcher, behind the other two.
        if (ModelPrs_OCCSelectionManagerBackend* aSelection = myBackend->SelectionBackend()) {
            aSelection->SetSceneBackend (myBackend.get());
            aDispatcher->AddListener (aSelection);
        }
        myBackend->SetGhostDrawer (ModelPrs_OCCSceneBackend::CreateGhostDrawer());
        myBackend->ObserverSlot().Register (myObserver);

        // As the scene front end sets up its hidden root.
        myRoot = myBackend->Root();
        myRoot.SetDisplayMode (ModelPrs_DM_ShadedWithBoundaries);
        myRoot.SetSelectionMode (ModelPrs_SM_None);
        myRoot.SetVisibilityMode (ModelPrs_VM_Visible);
    }

    void TearDown() override
    {
        DestroyBackend();
    }

    // A test may call this early to check the shutdown; TearDown then calls it again, which does
    // nothing, as the pointer is null and the view list empty.
    void DestroyBackend()
    {
        if (myBackend) {
            // The slot is reached through the backend, so the observer has to leave it before the
            // reset.
            myBackend->ObserverSlot().Unregister (myObserver);
        }
        myBackend.reset();
        for (Handle(V3d_View)& aView : myViews) {
            aView->Remove();
        }
        myViews.clear();
    }

    // The assertions end this method, not the calling test. A view enters myViews after both have
    // passed, so DestroyBackend can call Remove without a null check.
    void Attach()
    {
        Handle(V3d_View) aView;
        ASSERT_TRUE (myBackend->AttachView (Driver(), aView));
        ASSERT_FALSE (aView.IsNull());
        myViews.push_back (aView);
    }

    //! Update, then wait until the worker applied everything.
    void UpdateAndWait (const Base_ProgressStatus& theStatus = Base_ProgressStatus())
    {
        myBackend->Update (theStatus);
        myBackend->Wait();
    }

    // The node is filled before it joins theParent, so it already carries its geometry when it is
    // added. A null appearance is not set at all, which leaves the node without one of its own.
    ModelPrs_SceneNode AddGeometryNode (ModelPrs_SceneNode& theParent, const ModelPrs_Geometry& theGeometry,
                                        const ModelData_Appearance& theAppearance = ModelData_Appearance())
    {
        ModelPrs_SceneNode aNode (Base_PublicObject::initialized{});
        aNode.SetGeometry (theGeometry);
        if (!theAppearance.IsNull()) {
            aNode.SetAppearance (theAppearance);
        }
        theParent.AddChildNode (aNode);
        return aNode;
    }

    ModelPrs_SceneNode AddGroup (ModelPrs_SceneNode& theParent)
    {
        ModelPrs_SceneNode aNode (Base_PublicObject::initialized{});
        theParent.AddChildNode (aNode);
        return aNode;
    }

    const Handle(AIS_InteractiveContext)& Context() const { return myBackend->Context(); }

    // False also for a node without data or without an object, so a test can ask about nodes that
    // were not displayed at all.
    bool IsDisplayed (const ModelPrs_SceneNode& theNode) const
    {
        ModelPrs_OCCSceneNodeData* aData = DataOf (theNode);
        return aData != nullptr && !aData->Object().IsNull() && Context()->IsDisplayed (aData->Object());
    }

    // Declared before the backend: they outlive the backend's worker thread.
    EventRecorder                             myRecorder;
    NodeObserver                              myObserver;
    std::shared_ptr<ModelPrs_OCCSceneBackend> myBackend;
    ModelPrs_SceneNode                        myRoot;
    std::vector<Handle(V3d_View)>             myViews;
};

}

#endif
