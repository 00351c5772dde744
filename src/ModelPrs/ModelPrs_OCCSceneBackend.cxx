#include <movri/ModelPrs_OCCSceneBackend.hxx>

#include <movri/helpers/ModelPrs_ThreadCheck.hxx>

#include <movri/ModelPrs_AppearanceHelper.hxx>
#include <movri/ModelPrs_NotifyListener.hxx>
#include <movri/ModelPrs_OCCHelper.hxx>
#include <movri/ModelPrs_OCCSceneConcurrentDisplayer.hxx>
#include <movri/ModelPrs_OCCSceneData.hxx>
#include <movri/ModelPrs_OCCSceneDataToTransform.hxx>
#include <movri/ModelPrs_OCCSceneDataToUpdateAppearance.hxx>
#include <movri/ModelPrs_OCCSceneEventImpl.hxx>
#include <movri/ModelPrs_OCCSceneNodeData.hxx>
#include <movri/ModelPrs_OCCSceneNodeDataManager.hxx>
#include <movri/ModelPrs_OCCSceneNodeVisitor.hxx>
#include <movri/ModelPrs_OCCSceneSimpleDisplayer.hxx>
#include <movri/ModelPrs_OCCSelectionManagerBackend.hxx>
#include <movri/ModelPrs_OCCViewPortImplBackend.hxx>
#include <movri/ModelPrs_OneValueEventImpl.hxx>
#include <movri/ModelPrs_SceneNodeBoundingBoxCalculator.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>
#include <movri/ModelPrs_ConnectedInteractive.hxx>
#include <movri/ModelPrs_OCCBRepRepresentationInteractiveObject.hxx>
#include <movri/ModelPrs_OCCBaseOpenGlGraphicDriver.hxx>
#include <movri/ModelPrs_OCCOpenGlStructure.hxx>

#include <movri/core/Base_Environment.hxx>
#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_ProgressStatus.hxx>
#include <movri/core/Base_Settings.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_ColorObject.hxx>
#include <movri/ModelPrs_SelectionManager.hxx>
#include <movri/ModelPrs_SelectionManagerImpl.hxx>

#include <AIS_ConnectedInteractive.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Graphic3d_RenderingParams.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <Graphic3d_MapOfStructure.hxx>
#include <NCollection_Map.hxx>
#include <PrsMgr_Presentation.hxx>

#include <condition_variable>
#include <new>

namespace movri {
namespace internal {

//! The record of the running Update: its displayers, made on first need.
struct ModelPrs_OCCSceneDisplayerHolder
{
    std::unique_ptr<ModelPrs_OCCSceneConcurrentDisplayer> Concurrent;
    std::unique_ptr<ModelPrs_OCCSceneSimpleDisplayer>     Simple;
    bool                                                  Concurrency = true;
    Base_ProgressStatus                                   Progress;
    ModelPrs_OCCSceneBackend*                             Backend = nullptr;
};

namespace {

typedef ModelPrs_OCCSceneEventImpl<ModelPrs_OCCSceneData>                   DataEvent;
typedef ModelPrs_OCCSceneEventImpl<ModelPrs_OCCSceneDataToDisplay>          DisplayEvent;
typedef ModelPrs_OCCSceneEventImpl<ModelPrs_OCCSceneDataToTransform>        TransformEvent;
typedef ModelPrs_OCCSceneEventImpl<ModelPrs_OCCSceneDataToUpdateAppearance> AppearanceEvent;
typedef ModelPrs_OneValueEventImpl<std::shared_ptr<ModelPrs_NotifyListener>> BarrierEvent;

//! One-shot barrier listener. Its state lives in the listener itself, which
//! the event keeps alive while the worker notifies, so nothing on the waiter's
//! stack is touched after the waiter has returned.
class Waiter : public ModelPrs_NotifyListener
{
public:
    void Notify (const DispatcherEvent&, ModelPrs_SceneState&) override
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        myDone = true;
        myCondition.notify_one();
    }

    void WaitDone()
    {
        std::unique_lock<std::mutex> aLock (myMutex);
        myCondition.wait (aLock, [this]() { return myDone; });
    }

private:
    std::mutex              myMutex;
    std::condition_variable myCondition;
    bool                    myDone = false;
};

const Handle(AIS_InteractiveObject)& ObjectOf (const boost::intrusive_ptr<ModelPrs_SceneNodeData>& theData)
{
    static const Handle(AIS_InteractiveObject) aNull;
    const ModelPrs_OCCSceneNodeData* aData = dynamic_cast<const ModelPrs_OCCSceneNodeData*> (theData.get());
    return aData ? aData->Object() : aNull;
}

bool IsDimension (const Handle(AIS_InteractiveObject)& theObject)
{
    if (theObject->Type() == AIS_KindOfInteractive_Dimension) {
        return true;
    }
    Handle(AIS_ConnectedInteractive) aConnected = Handle(AIS_ConnectedInteractive)::DownCast (theObject);
    return !aConnected.IsNull() && !aConnected->ConnectedTo().IsNull()
        && aConnected->ConnectedTo()->Type() == AIS_KindOfInteractive_Dimension;
}

//! Posts the list, when not empty, as the payload of one event; the payload
//! takes the list over (the walk that made it has no further use for it).
//! From the post on, the list belongs to the worker thread.
template <typename E>
void PostList (ModelPrs_AsyncEventDispatcher& theDispatcher, int theCode, typename E::ListType& theList)
{
    if (theList.empty()) {
        return;
    }
    auto aPayload = std::make_shared<E> (std::move (theList));
    theList.clear();
    theDispatcher.Post (DispatcherEvent (theCode, std::move (aPayload)));
}

//! Takes the list out of a scene event's payload. The handler calls it under
//! the mutex, so the node data of the list (and what they hold of OCCT's) are
//! let go there and not wherever the event's copies happen to die.
template <typename E>
typename E::ListType TakeList (const DispatcherEvent& theEvent)
{
    typename E::ListType aList;
    aList.swap (std::static_pointer_cast<E> (theEvent.Payload)->ChangeList());
    return aList;
}

//! Marks for a new computation the presentations of the object, of its
//! children and of the object it shows, that are not in theComputed.
void MarkUncomputed (const Handle(PrsMgr_PresentableObject)& theObject,
                     const NCollection_Map<Graphic3d_Structure*>& theComputed,
                     NCollection_Map<const PrsMgr_PresentableObject*>& theVisited)
{
    if (theObject.IsNull() || !theVisited.Add (theObject.get())) {
        return;
    }
    for (PrsMgr_Presentations::Iterator aPrsIt (theObject->Presentations()); aPrsIt.More(); aPrsIt.Next()) {
        const Handle(PrsMgr_Presentation)& aPrs = aPrsIt.Value();
        if (!aPrs.IsNull() && !theComputed.Contains (aPrs.get())) {
            aPrs->SetUpdateStatus (Standard_True);
        }
    }
    for (PrsMgr_ListOfPresentableObjectsIter aChildIt (theObject->Children()); aChildIt.More(); aChildIt.Next()) {
        MarkUncomputed (aChildIt.Value(), theComputed, theVisited);
    }
    if (const Handle(AIS_ConnectedInteractive) aConnected = Handle(AIS_ConnectedInteractive)::DownCast (theObject)) {
        MarkUncomputed (aConnected->ConnectedTo(), theComputed, theVisited);
    }
}

}

ModelPrs_OCCSceneBackend::ModelPrs_OCCSceneBackend()
    : myMutex (std::make_shared<std::recursive_mutex>()),
      myConcurrency (true)
{}

std::shared_ptr<ModelPrs_OCCSceneBackend> ModelPrs_OCCSceneBackend::Create()
{
    const std::shared_ptr<ModelPrs_OCCSceneBackend> aBackend = std::make_shared<ModelPrs_OCCSceneBackend>();
    std::shared_ptr<ModelPrs_AsyncEventDispatcher> aDispatcher (new ModelPrs_AsyncEventDispatcher());
    aDispatcher->AddListener (aBackend.get());
    aBackend->SetDispatcher (aDispatcher);
    aBackend->SetNodeDataManager (boost::intrusive_ptr<ModelPrs_OCCSceneNodeDataManager> (new ModelPrs_OCCSceneNodeDataManager()));
    if (ModelPrs_OCCSelectionManagerBackend* aSelection = aBackend->SelectionBackend()) {
        aSelection->SetSceneBackend (aBackend.get());
        aDispatcher->AddListener (aSelection);
    }
    aBackend->SetGhostDrawer (CreateGhostDrawer());
    return aBackend;
}

ModelPrs_OCCSelectionManagerBackend* ModelPrs_OCCSceneBackend::SelectionBackend() const
{
    const ModelPrs_SelectionManager& aManager = SelectionManager();
    if (aManager.IsNull() || aManager.Impl() == nullptr) {
        return nullptr;
    }
    return dynamic_cast<ModelPrs_OCCSelectionManagerBackend*> (aManager.Impl()->Backend().get());
}

Handle(Prs3d_Drawer) ModelPrs_OCCSceneBackend::CreateGhostDrawer()
{
    // Ghosts are black at a quarter over what lies behind them.
    constexpr float THE_GHOST_TRANSPARENCY = 0.75f;
    const ModelData_Color aGhost (0.f, 0.f, 0.f, 1.f - THE_GHOST_TRANSPARENCY);
    const Quantity_Color aRgb (aGhost.R(), aGhost.G(), aGhost.B(), Quantity_TOC_RGB);
    Graphic3d_MaterialAspect aMaterial;
    ModelPrs_AppearanceHelper::ConvertColorToMaterial (ModelData_ColorObject (aGhost), aMaterial, 0.2f);

    Handle(Prs3d_Drawer) aDrawer = new Prs3d_Drawer();
    aDrawer->SetupOwnShadingAspect();
    aDrawer->ShadingAspect()->SetMaterial (aMaterial, Aspect_TOFM_BOTH_SIDE);
    aDrawer->SetupOwnPointAspect();
    aDrawer->PointAspect()->SetTypeOfMarker (Aspect_TOM_POINT);
    aDrawer->PointAspect()->SetColor (aRgb);
    aDrawer->PointAspect()->SetScale (1.0);
    Handle(Prs3d_LineAspect) aLine = new Prs3d_LineAspect (aRgb, Aspect_TOL_SOLID, 1.0);
    aDrawer->SetLineAspect (aLine);
    aDrawer->SetWireAspect (aLine);
    Handle(Graphic3d_AspectFillArea3d) aFill = new Graphic3d_AspectFillArea3d();
    aFill->SetFrontMaterial (aMaterial);
    aFill->SetBackMaterial (aMaterial);
    aDrawer->ShadingAspect()->SetAspect (aFill);
    aDrawer->SetColor (aRgb);
    aDrawer->SetTransparency (THE_GHOST_TRANSPARENCY);
    aDrawer->SetZLayer (Graphic3d_ZLayerId_Default);
    aDrawer->SetMethod (Aspect_TOHM_COLOR);
    aDrawer->SetDisplayMode (1);
    return aDrawer;
}

ModelPrs_OCCSceneBackend::~ModelPrs_OCCSceneBackend()
{
    // The worker applies every pending event before anything it uses goes.
    myDispatcher.reset();
    UnregisterRendererStructure();
    {
        std::lock_guard<std::recursive_mutex> aLock (Mutex());
        myRendererStructure.Nullify();
    }
    myInitializedViewPorts.clear();
    myContext.Nullify();
    myViewer.Nullify();
    myGhostDrawer.Nullify();
    myNodeDataManager.reset();
    myDisplayerHolder.reset();
}

bool ModelPrs_OCCSceneBackend::isParallel() const
{
    // Core setting 0 false switches every parallel build off.
    return myConcurrency && Base_Settings::Default().BoolValue (0, true);
}

void ModelPrs_OCCSceneBackend::SetNodeDataManager (const boost::intrusive_ptr<ModelPrs_OCCSceneNodeDataManager>& theManager)
{
    myNodeDataManager = theManager;
    if (myNodeDataManager) {
        myNodeDataManager->SetDisplayMutex (myMutex);
    }
}

Handle(V3d_View) ModelPrs_OCCSceneBackend::attachView (const Handle(Graphic3d_GraphicDriver)& theDriver)
{
    if (myViewer.IsNull()) {
        myViewer = new V3d_Viewer (theDriver);
        ModelPrs_OCCViewPortImplBackend::SetUpLights (myViewer);
    }
    if (myContext.IsNull()) {
        std::lock_guard<ModelPrs_SpinLock> aLock (myViewerLock);
        myContext = ModelPrs_OCCHelper::CreateInteractiveContext (myViewer);
    }
    Handle(V3d_View) aView;
    {
        std::lock_guard<ModelPrs_SpinLock> aLock (myViewerLock);
        aView = myViewer->CreateView();
        if (Base_Environment::BoolEnvVar ("MOVRI_VANTIL_VIEWER_PERFORMANCE_COUNTERS", false)) {
            // Frame rate, CPU, layers, structures, groups, arrays, triangles,
            // points, lines and estimated memory, in 26-pixel text.
            constexpr int THE_STATS_TEXT_HEIGHT = 26;
            constexpr Graphic3d_RenderingParams::PerfCounters THE_COLLECTED_STATS = static_cast<Graphic3d_RenderingParams::PerfCounters> (
                Graphic3d_RenderingParams::PerfCounters_FrameRate | Graphic3d_RenderingParams::PerfCounters_CPU
              | Graphic3d_RenderingParams::PerfCounters_Layers | Graphic3d_RenderingParams::PerfCounters_Structures
              | Graphic3d_RenderingParams::PerfCounters_Groups | Graphic3d_RenderingParams::PerfCounters_GroupArrays
              | Graphic3d_RenderingParams::PerfCounters_Triangles | Graphic3d_RenderingParams::PerfCounters_Points
              | Graphic3d_RenderingParams::PerfCounters_Lines | Graphic3d_RenderingParams::PerfCounters_EstimMem);
            static_assert (THE_COLLECTED_STATS == 1023, "the performance counters collect statistics 1023");
            Graphic3d_RenderingParams& aParams = aView->ChangeRenderingParams();
            aParams.StatsTextHeight = THE_STATS_TEXT_HEIGHT;
            aParams.CollectedStats  = THE_COLLECTED_STATS;
            aParams.ToShowStats     = true;
        }
    }
    return aView;
}

bool ModelPrs_OCCSceneBackend::AttachViewPort (const Handle(Graphic3d_GraphicDriver)& theDriver,
                                               ModelPrs_OCCViewPortImplBackend* theViewPort)
{
    return ModelPrs_OCCHelper::logged_try_run ("ModelPrs_Scene attach view port", [this, &theDriver, theViewPort]() {
        Handle(V3d_View) aView = attachView (theDriver);
        if (theViewPort != nullptr) {
            theViewPort->SetView (aView);
        }
        if (myDispatcher) {
            myDispatcher->Start();
        }
    });
}

bool ModelPrs_OCCSceneBackend::AttachView (const Handle(Graphic3d_GraphicDriver)& theDriver, Handle(V3d_View)& theView)
{
    return ModelPrs_OCCHelper::logged_try_run ("ModelPrs_Scene attach view port", [this, &theDriver, &theView]() {
        theView = attachView (theDriver);
        if (myDispatcher) {
            myDispatcher->Start();
        }
    });
}

void ModelPrs_OCCSceneBackend::OnViewPortInitialized (ModelPrs_OCCViewPortImplBackend*)
{
    UnregisterRendererStructure();
    std::lock_guard<std::recursive_mutex> aLock (Mutex());
    if (myContext.IsNull()) {
        return;
    }
    if (myRendererStructure.IsNull() && Base_Environment::BoolEnvVar ("MOVRI_VANTIL_NEW_RENDERER", true)) {
        const Handle(Graphic3d_StructureManager)& aManager = myContext->MainPrsMgr()->StructureManager();
        Handle(ModelPrs_OCCOpenGlStructure) aHost = new ModelPrs_OCCOpenGlStructure (aManager);
        if (Handle(ModelPrs_OCCBaseOpenGlGraphicDriver) aDriver =
                Handle(ModelPrs_OCCBaseOpenGlGraphicDriver)::DownCast (aManager->GraphicDriver())) {
            aHost->ReleaseCStructure();
            aHost->SetCStructure (aDriver->CreateRendererStruct (*aHost, aManager));
        }
        myRendererStructure = aHost;
    }
    Handle(ModelPrs_OCCOpenGlStructure) aHost = Handle(ModelPrs_OCCOpenGlStructure)::DownCast (myRendererStructure);
    if (!aHost.IsNull() && aHost->IsRendererStructure()) {
        aHost->Display();
    }
    recomputeAfterLostContext();
}

void ModelPrs_OCCSceneBackend::recomputeAfterLostContext()
{
    const Handle(Graphic3d_StructureManager)& aManager = myContext->MainPrsMgr()->StructureManager();
    if (!aManager->IsDeviceLost()) {
        return;
    }
    // What the pointer was over in the view that went is forgotten: OCCT would
    // take the same part under the pointer of this view for one it has
    // highlighted already, and leave it plain.
    myContext->ClearDetected (Standard_False);
    // OCCT computes again only what is displayed and what that shows of other
    // structures. The presentations that are not (an erased object's, the
    // mode the part under the pointer is highlighted in, which OCCT draws
    // through a shadow of it) lost their arrays all the same: they are
    // computed again when next shown.
    NCollection_Map<Graphic3d_Structure*> aComputed;
    Graphic3d_MapOfStructure aDisplayed;
    aManager->DisplayedStructures (aDisplayed);
    for (Graphic3d_MapOfStructure::Iterator anIt (aDisplayed); anIt.More(); anIt.Next()) {
        Graphic3d_Structure::Network (anIt.Key().get(), Graphic3d_TOC_DESCENDANT, aComputed);
    }
    // OCCT would compute them at the first draw; the batching renderer draws a
    // ghost from a copy of what its structure held when it was ghosted, so the
    // ghosts are drawn again once their structures hold their content.
    aManager->RecomputeStructures();
    const int aGhostMode = myGhostDrawer.IsNull() ? 1 : myGhostDrawer->DisplayMode();
    AIS_ListOfInteractive anObjects;
    myContext->ObjectsInside (anObjects, AIS_KindOfInteractive_None, -1);
    NCollection_Map<const PrsMgr_PresentableObject*> aVisited;
    for (AIS_ListOfInteractive::Iterator anIt (anObjects); anIt.More(); anIt.Next()) {
        MarkUncomputed (anIt.Value(), aComputed, aVisited);
    }
    for (AIS_ListOfInteractive::Iterator anIt (anObjects); anIt.More(); anIt.Next()) {
        const Handle(AIS_InteractiveObject)& anObject = anIt.Value();
        if (anObject->Type() != AIS_KindOfInteractive_Datum && myContext->MainPrsMgr()->IsHighlighted (anObject, aGhostMode)) {
            removeGhost (anObject);
            drawGhost (anObject);
        }
    }
}

void ModelPrs_OCCSceneBackend::UnregisterRendererStructure()
{
    std::lock_guard<std::recursive_mutex> aLock (Mutex());
    Handle(ModelPrs_OCCOpenGlStructure) aHost = Handle(ModelPrs_OCCOpenGlStructure)::DownCast (myRendererStructure);
    if (aHost.IsNull() || !aHost->IsRendererStructure()) {
        return;
    }
    if (!myContext.IsNull()
        && myContext->MainPrsMgr()->StructureManager()->Identification (aHost->CStructure()->Id) == aHost) {
        aHost->Erase();
    }
}

void ModelPrs_OCCSceneBackend::AddInitializedViewPort (ModelPrs_OCCViewPortImplBackend* theViewPort)
{
    std::lock_guard<std::recursive_mutex> aLock (Mutex());
    for (ModelPrs_OCCViewPortImplBackend* aViewPort : myInitializedViewPorts) {
        if (aViewPort == theViewPort) {
            return;
        }
    }
    myInitializedViewPorts.push_back (theViewPort);
}

void ModelPrs_OCCSceneBackend::RemoveInitializedViewPort (ModelPrs_OCCViewPortImplBackend* theViewPort)
{
    std::lock_guard<std::recursive_mutex> aLock (Mutex());
    myInitializedViewPorts.remove (theViewPort);
}

void ModelPrs_OCCSceneBackend::Wait()
{
    // Not asserted: a host may wait from a callback that the worker thread
    // makes (RequestUpdate after a change); waiting for itself would never
    // end, so the worker returns at once.
    if (myContext.IsNull() || !myDispatcher || !myDispatcher->IsRunning() || myDispatcher->IsWorkerThread()) {
        return;
    }
    auto aWaiter = std::make_shared<Waiter>();
    myDispatcher->Post (DispatcherEvent (SceneEventType_Barrier,
                                         std::make_shared<BarrierEvent> (std::shared_ptr<ModelPrs_NotifyListener> (aWaiter))));
    aWaiter->WaitDone();
}

void ModelPrs_OCCSceneBackend::Update (const Base_ProgressStatus& theStatus)
{
    MOVRI_ASSERT_THREAD (!myDispatcher || !myDispatcher->IsWorkerThread(), "Update is not called on the scene's worker thread");
    if (myContext.IsNull() || !myDispatcher) {
        return;
    }
    struct HolderRelease
    {
        std::unique_ptr<ModelPrs_OCCSceneDisplayerHolder>& Holder;
        bool IsOwner;
        ~HolderRelease() { if (IsOwner) { Holder.reset(); } }
    } aRelease {myDisplayerHolder, !myDisplayerHolder};
    if (!myDisplayerHolder) {
        myDisplayerHolder.reset (new ModelPrs_OCCSceneDisplayerHolder());
        myDisplayerHolder->Concurrency = isParallel();
        myDisplayerHolder->Progress    = theStatus;
        myDisplayerHolder->Backend     = this;
    }

    ModelPrs_OCCSceneNodeVisitor aWalk (ModelPrs_SceneNodeDisplayAttributes::Values {
        ModelPrs_DM_Wireframe, ModelPrs_SM_None, ModelData_Appearance(), ModelData_Transformation(), ModelPrs_VM_Visible});
    aWalk.SetManager (myNodeDataManager.get());
    {
        // The worker's box pass also writes node state words and boxes: never
        // let the two overlap.
        std::lock_guard<std::recursive_mutex> aLock (Mutex());
        ModelPrs_SceneNode aRoot = Root();
        ModelPrs_SceneNodeImpl* aRootImpl = aRoot.Impl();
        // The walk passes over unchanged subtrees: what they would add is nothing.
        const bool isEntered = aWalk.VisitEnter (aRoot, false);
        if (isEntered) {
            for (const ModelPrs_SceneNode& aChild : aRootImpl->Children()) {
                if (!aChild.IsNull()) {
                    aWalk.Walk (aChild, false);
                }
            }
            for (const ModelPrs_SceneNode& aChild : aRootImpl->RemovedChildren()) {
                if (!aChild.IsNull()) {
                    aWalk.Walk (aChild, true);
                }
            }
        }
        aWalk.VisitLeave (aRoot, false);
        if (isEntered) {
            aRootImpl->SetSubtreeUnchanged();
        }
    }

    const bool isChanged = !aWalk.RemoveList().empty() || !aWalk.EraseList().empty() || !aWalk.TransformList().empty()
                        || !aWalk.DisplayList().empty() || !aWalk.GhostList().empty() || !aWalk.DisplayerData().empty();

    // The nodes posted for display are told after the post; the list itself is
    // the worker's from then on. They are looked up only for an observer: a
    // walk over every node of a large scene would otherwise pay one owner
    // look-up per node for nobody.
    std::vector<ModelPrs_SceneNodeImpl*> aDisplayedNodes;
    if (const auto aCell = ObserverSlot().Get(); aCell && *aCell) {
        aDisplayedNodes.reserve (aWalk.DisplayList().size());
        for (const ModelPrs_OCCSceneDataToDisplay& anElement : aWalk.DisplayList()) {
            aDisplayedNodes.push_back (anElement.Data->SceneNode());
        }
    }

    ModelPrs_AsyncEventDispatcher& aDispatcher = *myDispatcher;
    PostList<DataEvent>       (aDispatcher, SceneEventType_Remove,              aWalk.ChangeRemoveList());
    PostList<DataEvent>       (aDispatcher, SceneEventType_EraseAndUnhighlight, aWalk.ChangeEraseList());
    PostList<TransformEvent>  (aDispatcher, SceneEventType_Transform,           aWalk.ChangeTransformList());
    PostList<AppearanceEvent> (aDispatcher, SceneEventType_UpdateAppearance,    aWalk.ChangeAppearanceList());
    PostList<DataEvent>       (aDispatcher, SceneEventType_EraseAndGhost,       aWalk.ChangeGhostList());
    PostList<DisplayEvent>    (aDispatcher, SceneEventType_Display,             aWalk.ChangeDisplayList());
    // Objects of nodes moved here from another scene leave that scene's display
    // under its mutex, with this scene's mutex given back: one lock at a time.
    for (const ModelPrs_OCCSceneData& anElement : aWalk.ForeignList()) {
        static_cast<ModelPrs_OCCSceneNodeData&> (*anElement.Data).LeaveDisplay();
    }
    aWalk.ChangeForeignList().clear();

    for (ModelPrs_SceneNodeImpl* aNode : aDisplayedNodes) {
        // Each call takes the observer anew: one may leave meanwhile.
        const auto aCell = ObserverSlot().Get();
        if (aCell && *aCell) {
            (*aCell)->NodeChanged (ModelPrs_SceneNode (aNode), NodeChange_Redisplayed);
        }
    }

    if (!aWalk.DisplayerData().empty()) {
        ModelPrs_OCCSceneBaseDisplayer::DataVector anItems (aWalk.DisplayerData().begin(), aWalk.DisplayerData().end());
        ModelPrs_OCCSceneDisplayerHolder& aHolder = *myDisplayerHolder;
        ModelPrs_OCCSceneBaseDisplayer* aDisplayer = aHolder.Concurrent.get();
        if (aDisplayer == nullptr && aHolder.Concurrency && anItems.size() >= 2) {
            aHolder.Concurrent.reset (new ModelPrs_OCCSceneConcurrentDisplayer (aHolder.Progress, this));
            aDisplayer = aHolder.Concurrent.get();
        }
        if (aDisplayer == nullptr) {
            if (!aHolder.Simple) {
                aHolder.Simple.reset (new ModelPrs_OCCSceneSimpleDisplayer (aHolder.Progress, this));
            }
            aDisplayer = aHolder.Simple.get();
        }
        try {
            aDisplayer->Start (anItems);
        } catch (const std::bad_alloc&) {
            // Out of memory outside any one node's display: what was not shown
            // is built again by the next Update.
            requeueUnshown (anItems);
            throw Base_Exception ("ModelPrs_Scene::Update: out of memory");
        }
        if (aHolder.Progress.WasCanceled()) {
            requeueUnshown (anItems);
        }
    }

    if (isChanged) {
        aDispatcher.Post (DispatcherEvent (SceneEventType_ComputeBox));
    }
    aDispatcher.Post (DispatcherEvent (SceneEventType_RedrawRequest));
}

bool ModelPrs_OCCSceneBackend::OnEvent (const DispatcherEvent& theEvent)
{
    MOVRI_ASSERT_THREAD (!myDispatcher || myDispatcher->IsWorkerThread(), "scene events are handled on the scene's worker thread");
    const DispatcherEvent anEvent = theEvent;
    bool isHandled = true;
    ModelPrs_OCCHelper::logged_try_run ("Scene events processing", [this, &anEvent, &isHandled]() {
        std::lock_guard<std::recursive_mutex> aLock (Mutex());
        switch (anEvent.Code) {
            case SceneEventType_Display:
            case SceneEventType_EraseAndGhost:
            case SceneEventType_EraseAndUnhighlight:
            case SceneEventType_Remove:
            case SceneEventType_Transform:
            case SceneEventType_UpdateAppearance:
            case SceneEventType_Barrier:
            case SceneEventType_RedrawRequest:
            case SceneEventType_ComputeBox:
                break;
            default:
                isHandled = false;
                return;
        }
        if (handle (anEvent)) {
            myState.Flags |= ModelPrs_SceneState::SceneChanged;
            UpdateViewPorts();
        }
    });
    return isHandled;
}

bool ModelPrs_OCCSceneBackend::handle (const DispatcherEvent& theEvent)
{
    switch (theEvent.Code) {
        case SceneEventType_Display:
            DisplayObjects (TakeList<DisplayEvent> (theEvent));
            return true;
        case SceneEventType_EraseAndGhost: {
            for (const ModelPrs_OCCSceneData& anElement : TakeList<DataEvent> (theEvent)) {
                const Handle(AIS_InteractiveObject)& anObject = ObjectOf (anElement.Data);
                if (anObject.IsNull()) {
                    continue;
                }
                myContext->Erase (anObject, false);
                drawGhost (anObject);
            }
            return true;
        }
        case SceneEventType_EraseAndUnhighlight: {
            for (const ModelPrs_OCCSceneData& anElement : TakeList<DataEvent> (theEvent)) {
                const Handle(AIS_InteractiveObject)& anObject = ObjectOf (anElement.Data);
                if (anObject.IsNull()) {
                    continue;
                }
                myContext->Erase (anObject, false);
                removeGhost (anObject);
            }
            return true;
        }
        case SceneEventType_Remove: {
            for (const ModelPrs_OCCSceneData& anElement : TakeList<DataEvent> (theEvent)) {
                const Handle(AIS_InteractiveObject)& anObject = ObjectOf (anElement.Data);
                if (anObject.IsNull()) {
                    continue;
                }
                removeGhost (anObject);
                myContext->Remove (anObject, false);
                anObject->ClearSelections (true);
            }
            return true;
        }
        case SceneEventType_Transform: {
            for (const ModelPrs_OCCSceneDataToTransform& anElement : TakeList<TransformEvent> (theEvent)) {
                ModelPrs_OCCSceneNodeData* aData = dynamic_cast<ModelPrs_OCCSceneNodeData*> (anElement.Data.get());
                if (aData != nullptr) {
                    aData->SetTransformationField (anElement.Transformation);
                }
                if (anElement.Data) {
                    anElement.Data->SetTransformation (anElement.Transformation);
                }
            }
            return true;
        }
        case SceneEventType_UpdateAppearance: {
            for (const ModelPrs_OCCSceneDataToUpdateAppearance& anElement : TakeList<AppearanceEvent> (theEvent)) {
                ModelPrs_OCCSceneNodeData* aData = dynamic_cast<ModelPrs_OCCSceneNodeData*> (anElement.Data.get());
                if (aData == nullptr || aData->IsNull()) {
                    continue;
                }
                ModelPrs_AppearanceHelper::UpdateAppearance (aData->Object(), anElement.Appearance, -1, true);
                if (aData->Manager()) {
                    aData->Manager()->UpdateAppearance (anElement.Data, anElement.Appearance);
                }
                aData->SetAppearance (anElement.Appearance);
            }
            return true;
        }
        case SceneEventType_Barrier: {
            const auto& aListener = std::static_pointer_cast<BarrierEvent> (theEvent.Payload)->Value();
            if (aListener) {
                aListener->Notify (theEvent, myState);
            }
            return false;
        }
        case SceneEventType_RedrawRequest:
            myState.Flags |= ModelPrs_SceneState::RedrawRequested;
            return true;
        case SceneEventType_ComputeBox:
            ComputeBox();
            return true;
        default:
            return false;
    }
}

void ModelPrs_OCCSceneBackend::RecomputeBoxes (const ModelPrs_SceneNode& theNode)
{
    if (theNode.IsNull()) {
        return;
    }
    std::lock_guard<std::recursive_mutex> aLock (Mutex());
    ModelPrs_SceneNodeBoundingBoxCalculator aCalculator;
    aCalculator.SetParallel (isParallel());
    aCalculator.Run (theNode);
    ComputeBox();
}

void ModelPrs_OCCSceneBackend::ComputeBox()
{
    std::lock_guard<std::recursive_mutex> aLock (Mutex());
    ModelPrs_SceneNodeBoundingBoxCalculator aCalculator;
    aCalculator.SetParallel (isParallel());
    aCalculator.Run (Root());
    SetVisibleBox (aCalculator.VisibleBox());
    myComputedBox = aCalculator.VisibleBox();
    myComputedBox.Add (aCalculator.GhostBox());
    myState.Box = myComputedBox;
}

void ModelPrs_OCCSceneBackend::drawGhost (const Handle(AIS_InteractiveObject)& theObject)
{
    if (myGhostDrawer.IsNull() || theObject->Type() == AIS_KindOfInteractive_Datum) {
        return;
    }
    myContext->MainPrsMgr()->Color (theObject, myGhostDrawer, myGhostDrawer->DisplayMode(),
                                    Handle(PrsMgr_PresentableObject)(), Graphic3d_ZLayerId_Topmost);
}

void ModelPrs_OCCSceneBackend::removeGhost (const Handle(AIS_InteractiveObject)& theObject)
{
    const int aGhostMode = myGhostDrawer.IsNull() ? 1 : myGhostDrawer->DisplayMode();
    if (theObject->Type() == AIS_KindOfInteractive_Datum) {
        return;
    }
    if (myContext->MainPrsMgr()->IsHighlighted (theObject, aGhostMode)) {
        myContext->MainPrsMgr()->Unhighlight (theObject);
        theObject->UpdateTransformation();
    }
}

void ModelPrs_OCCSceneBackend::requeueUnshown (const std::vector<boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData>>& theItems)
{
    // The walk has cleared the change bits of every queued node: a node that a
    // cancelled Update did not show is marked again so that the next Update
    // builds it (and drops an instance that was built but never displayed).
    std::lock_guard<std::recursive_mutex> aLock (Mutex());
    for (const auto& anItem : theItems) {
        ModelPrs_SceneNodeImpl* aNode = anItem ? anItem->Node().Impl() : nullptr;
        if (aNode == nullptr) {
            continue;
        }
        const ModelPrs_SceneNodeData* aData = aNode->DataPointer();
        const ModelPrs_OCCSceneNodeData* anOCCData = dynamic_cast<const ModelPrs_OCCSceneNodeData*> (aData);
        const bool isShown = anOCCData != nullptr && !anOCCData->Object().IsNull() && !myContext.IsNull()
                          && myContext->IsDisplayed (anOCCData->Object());
        if (!isShown) {
            aNode->AddState (ModelPrs_SNS_GeometryChanged);
        }
    }
}

void ModelPrs_OCCSceneBackend::displayElement (const ModelPrs_OCCSceneDataToDisplay& theElement)
{
    const Handle(AIS_InteractiveObject)& anObject = ObjectOf (theElement.Data);
    if (anObject.IsNull()) {
        return;
    }
    int aMode = theElement.DisplayMode;
    myContext->SetSelectionModeActive (anObject, -1, false, AIS_SelectionModesConcurrency_Single, false);
    if (IsDimension (anObject)) {
        aMode = 0;
    }
    std::list<int> aConverted;
    const int aSelectionMode = ModelPrs_OCCSelectionManagerBackend::ConvertSelectionMode (theElement.SelectionMode, aConverted);
    if (theElement.VisibilityMode == ModelPrs_VM_Ghost) {
        myContext->Display (anObject, aMode, -1, false, PrsMgr_DisplayStatus_None);
        myContext->Erase (anObject, false);
    } else {
        myContext->Display (anObject, aMode, aSelectionMode, false, PrsMgr_DisplayStatus_None);
    }
    for (int aConvertedMode : aConverted) {
        myContext->SetSelectionModeActive (anObject, aConvertedMode, true, AIS_SelectionModesConcurrency_GlobalOrLocal, true);
    }
    int anOwnMode = -1;
    if (theElement.SelectionMode & ModelPrs_SM_Face) {
        anOwnMode = 4;
    } else if (theElement.SelectionMode & ModelPrs_SM_Node) {
        anOwnMode = 0;
    }
    if (anOwnMode >= 0 && theElement.SelectionMode != ModelPrs_SM_Undefined) {
        Handle(ModelPrs_OCCBRepRepresentationInteractiveObject) aBRep = Handle(ModelPrs_OCCBRepRepresentationInteractiveObject)::DownCast (anObject);
        Handle(ModelPrs_ConnectedInteractive) aConnected = Handle(ModelPrs_ConnectedInteractive)::DownCast (anObject);
        if (!aBRep.IsNull()) {
            aBRep->ActivateSelectionMode (anOwnMode);
        } else if (!aConnected.IsNull()) {
            aConnected->ActivateSelectionMode (anOwnMode);
        }
    }
    anObject->SetDisplayMode (aMode);
    if (myContext->IsDisplayed (anObject) || theElement.VisibilityMode != ModelPrs_VM_Ghost) {
        removeGhost (anObject);
    } else {
        drawGhost (anObject);
    }
}

std::vector<std::size_t> ModelPrs_OCCSceneBackend::DisplayObjects (const DisplayList& theList)
{
    std::vector<std::size_t> aFailed;
    std::lock_guard<std::recursive_mutex> aLock (Mutex());
    if (myContext.IsNull()) {
        return aFailed;
    }
    std::size_t aPosition = 0;
    for (auto anIter = theList.begin(); anIter != theList.end(); ++anIter, ++aPosition) {
        const ModelPrs_OCCSceneDataToDisplay& anElement = *anIter;
        // One element that cannot be shown (out of memory while its
        // presentation is computed, an OCCT failure) leaves the others alone.
        const bool isShown = ModelPrs_OCCHelper::logged_try_run ("Display", [this, &anElement]() { displayElement (anElement); });
        if (!isShown) {
            const Handle(AIS_InteractiveObject)& anObject = ObjectOf (anElement.Data);
            ModelPrs_OCCHelper::logged_try_run ("Display clean-up", [this, &anObject]() {
                if (!anObject.IsNull()) {
                    myContext->Remove (anObject, false);
                }
            });
            aFailed.push_back (aPosition);
            NotifyNodeChanged (ModelPrs_SceneNode (anElement.Data ? anElement.Data->SceneNode() : nullptr), NodeChange_Failed);
        }
    }
    myState.Flags |= ModelPrs_SceneState::SceneChanged;
    UpdateViewPorts();
    return aFailed;
}

}
}
