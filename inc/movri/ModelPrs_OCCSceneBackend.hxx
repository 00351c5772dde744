#ifndef _ModelPrs_OCCSceneBackend_HeaderFile
#define _ModelPrs_OCCSceneBackend_HeaderFile

#include <movri/ModelPrs_AsyncEventDispatcher.hxx>
#include <movri/ModelPrs_AsyncEventDispatcherListener.hxx>
#include <movri/ModelPrs_OCCSceneDataToDisplay.hxx>
#include <movri/ModelPrs_SceneBackend.hxx>
#include <movri/ModelPrs_SceneState.hxx>
#include <movri/helpers/ModelPrs_SpinLock.hxx>

#include <movri/core/Base_Allocator.hxx>
#include <movri/core/ModelData_Box.hxx>

#include <AIS_InteractiveContext.hxx>
#include <Graphic3d_GraphicDriver.hxx>
#include <Graphic3d_Structure.hxx>
#include <Prs3d_Drawer.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <boost/intrusive_ptr.hpp>

#include <list>
#include <memory>
#include <mutex>
#include <vector>

namespace movri {
namespace internal {

class ModelPrs_OCCSceneDisplayerData;

class ModelPrs_OCCSceneNodeDataManager;
class ModelPrs_OCCSelectionManagerBackend;
class ModelPrs_OCCViewPortImplBackend;
struct ModelPrs_OCCSceneDisplayerHolder;

//! The OCCT side of one scene: its viewer and interactive context (made at the
//! first view-port attachment), one view per attached view port, the event
//! dispatcher with its worker thread, and the recursive mutex under which every
//! change of what is shown is applied.
//!
//! Update (host thread) walks the changed nodes, posts the changes of existing
//! presentations as events and builds new presentations before it returns;
//! the worker thread applies the events in posting order. Renderers and view
//! ports lock Mutex() for each frame, event and grab and read State().
//!
//! Wiring (the backend factory does it): SetDispatcher with a dispatcher whose
//! first listener is this backend, SetNodeDataManager, SetGhostDrawer; then the
//! selection manager backend is added as the dispatcher's second listener.
//! Destruction stops the worker (every pending event is applied first), then
//! releases the context and viewer. Never destroy a scene on its own worker
//! thread (from a selection callback).
//!
//! Threads and locks
//! -----------------
//! OCCT's shared presentation state (the structure manager's identifiers, the
//! OpenGL context's delayed releases) has no lock of its own: nothing of OCCT's
//! is created in a presentation manager, displayed, erased or destroyed except
//! under Mutex(), on whatever thread.
//! - Host thread, Update: the walk runs under Mutex(); removed nodes whose last
//!   handle it lets go (the removed lists) die there, and the node data they and
//!   the detached nodes held wait in the remove list. The events are posted
//!   after the lock is given back; the walk's lists move into them.
//!   New objects are built outside Mutex() (also on oneTBB threads) without
//!   presentations; DisplayObjects gives them presentations under Mutex().
//! - Worker thread: each event is handled under Mutex(), and the handler takes
//!   the node data (or the selection) out of the event's payload and lets it go
//!   before the lock is given back. What an event releases (node data, their
//!   interactive objects and presentations, prototypes the node-data manager
//!   drops) is gone when OnEvent returns: before any later event, a Wait's
//!   barrier included, is handled. The payload object that stays behind holds
//!   nothing of OCCT's.
//! - Any thread: node data lock Mutex() when they leave their node
//!   (ModelPrs_SceneNodeData::Remove) and when they die, so a host that drops the
//!   last handle to a removed node, or a building thread that drops a duplicate
//!   prototype, releases the object under Mutex() too. The mutex is shared with
//!   the node-data manager, so it outlives this backend for the node data that do.
//! - Renderers and view ports lock Mutex() for each frame, event and grab.
//!
//! Every lock of the display road, who takes it, and what may nest in it:
//! - Mutex() (recursive): Update's walk (host thread), every worker event,
//!   DisplayObjects (Update's thread or oneTBB threads), node data leaving or
//!   dying (any thread), view-port frames, events and grabs (rendering
//!   thread). The outermost lock: nothing else is held when it is taken.
//! - ViewerLock() (spin): making the context and each view at attachment, the
//!   grid's switch and values (view-port events, inside Mutex()). Nothing nests.
//! - The node-data manager's spin lock: its prototype table, inside Mutex() or
//!   alone. Nothing is released and nothing nests while it is held.
//! - The dispatcher's queue is lock-free; its listeners are fixed before the
//!   worker starts (checked in debug builds) and read without a lock.
//! - The concurrent displayer's in-flight and input spin locks: its pipeline's
//!   stages on oneTBB threads during Update, outside Mutex(); the input lock
//!   may nest in the in-flight lock, never the reverse. The presentation
//!   builder's output mutex, the meshing guard of each Update's displayer
//!   (one body's faces and edges claimed at a time, never waiting while
//!   holding a claim) and the displayer applier's mutex and meshing guard are
//!   taken on the same threads, outside Mutex(), and nest nothing.
//! - A view port's queue spin lock (ModelPrs_ViewPortImplBackend): only for
//!   appending an event and for moving the queue out in the frame.
//! - A view port's two immediate-object mutexes: any thread appends, the frame
//!   drains under Mutex(); the two are never held together.
//! - The clipping outline's spin lock, the geometry factory's, glyph maker's
//!   and text-shape cache's locks: leaves, around their own data only.
//! - The font manager's recursive lock (ModelPrs_FontRegistration): font
//!   registration and every use of OCCT's font manager, on any thread, alone
//!   or inside Mutex(); Mutex() is never taken while it is held.
class MOVRIVIEW_EXPORT ModelPrs_OCCSceneBackend : public ModelPrs_SceneBackend,
                                                  public ModelPrs_AsyncEventDispatcherListener
{
public:
    typedef std::list<ModelPrs_OCCSceneDataToDisplay, Base_Allocator<ModelPrs_OCCSceneDataToDisplay>> DisplayList;
    typedef std::list<ModelPrs_OCCViewPortImplBackend*, Base_Allocator<ModelPrs_OCCViewPortImplBackend*>> ViewPortBackendList;

    ModelPrs_OCCSceneBackend();
    ~ModelPrs_OCCSceneBackend() override;

    //! A fully wired scene backend: its dispatcher (this backend first, then the
    //! selection manager backend as listeners; no worker thread yet), a new
    //! node-data manager and the ghost drawer. Fonts are not registered here.
    static std::shared_ptr<ModelPrs_OCCSceneBackend> Create();

    //! The style of nodes of visibility mode 1: black at alpha 0.25
    //! (transparency 0.75), shaded (display mode 1).
    static Handle(Prs3d_Drawer) CreateGhostDrawer();

    //! The OCCT backend of this scene's selection manager; null when the
    //! manager has another backend.
    ModelPrs_OCCSelectionManagerBackend* SelectionBackend() const;

    //! Host thread, never the worker (checked in debug builds). Does nothing
    //! before the first view-port attachment.
    void Update (const Base_ProgressStatus& theStatus) override;
    //! Host thread. Returns once every event posted before the call is applied;
    //! at once when there is no context, the worker thread does not run, or
    //! it is called on the worker thread (from a callback the worker makes).
    void Wait() override;

    //! Worker thread (checked in debug builds): applies one scene event under the mutex, guarded as
    //! "Scene events processing". False for codes it does not handle.
    bool OnEvent (const DispatcherEvent& theEvent) override;

    //! Attaches a view port: makes the viewer and context on the first call, a
    //! view for the view port (stored in it), and starts the worker thread.
    //! Guarded as "ModelPrs_Scene attach view port"; false after a logged failure.
    bool AttachViewPort (const Handle(Graphic3d_GraphicDriver)& theDriver, ModelPrs_OCCViewPortImplBackend* theViewPort);

    //! AttachViewPort for a caller without a view-port backend: theView receives
    //! the new view.
    bool AttachView (const Handle(Graphic3d_GraphicDriver)& theDriver, Handle(V3d_View)& theView);

    //! Called by the OpenGL view-port backend once its window is set up.
    void OnViewPortInitialized (ModelPrs_OCCViewPortImplBackend* theViewPort);
    void UnregisterRendererStructure();

    //! Displays freshly built or re-posted objects in the context, under the
    //! mutex; the worker thread's display handler and the displayers call it.
    //! An element that cannot be displayed (std::bad_alloc or any failure while
    //! its presentation is computed) is logged, taken out of the context and
    //! its node reported failed (NodeChange_Failed); returns their positions.
    std::vector<std::size_t> DisplayObjects (const DisplayList& theList);

    //! The list of view ports whose views this backend made. A view port that
    //! goes away removes itself (under the mutex).
    void AddInitializedViewPort (ModelPrs_OCCViewPortImplBackend* theViewPort);
    void RemoveInitializedViewPort (ModelPrs_OCCViewPortImplBackend* theViewPort);
    const ViewPortBackendList& InitializedViewPorts() const noexcept { return myInitializedViewPorts; }

    // Wiring, before the first attachment.
    void SetDispatcher (const std::shared_ptr<ModelPrs_AsyncEventDispatcher>& theDispatcher) { myDispatcher = theDispatcher; }
    void SetNodeDataManager (const boost::intrusive_ptr<ModelPrs_OCCSceneNodeDataManager>& theManager);
    void SetGhostDrawer (const Handle(Prs3d_Drawer)& theDrawer) { myGhostDrawer = theDrawer; }

    const std::shared_ptr<ModelPrs_AsyncEventDispatcher>&         Dispatcher() const noexcept { return myDispatcher; }
    const boost::intrusive_ptr<ModelPrs_OCCSceneNodeDataManager>& NodeDataManager() const noexcept { return myNodeDataManager; }
    const Handle(Prs3d_Drawer)&                                   GhostDrawer() const noexcept { return myGhostDrawer; }

    // Read under Mutex().
    std::recursive_mutex&                  Mutex() const noexcept { return *myMutex; }
    const Handle(AIS_InteractiveContext)&  Context() const noexcept { return myContext; }
    const Handle(V3d_Viewer)&              Viewer() const noexcept { return myViewer; }
    ModelPrs_SceneState&                   State() noexcept { return myState; }
    ModelPrs_SpinLock&                     ViewerLock() noexcept { return myViewerLock; }

    //! Makes the scene's boxes current (visible, visible and ghosted, the
    //! state's box) from a walk from the root, under the mutex; the worker
    //! thread's box event runs it, and so may any other thread.
    void ComputeBox();
    //! Recomputes at once, under the mutex, the boxes of a node's subtree (in
    //! world coordinates, below its ancestors' placement), then the scene's
    //! boxes: for a node moved outside Update, whose next Update may post no
    //! box event. Nothing for a null node.
    void RecomputeBoxes (const ModelPrs_SceneNode& theNode);

    //! Concurrency of the next Update's displayers and of the box passes (true
    //! by default); false builds and boxes serially whatever the number of items.
    void SetConcurrency (bool theValue) noexcept { myConcurrency = theValue; }

private:
    //! The concurrency, unless core setting 0 switches every parallel build off.
    bool isParallel() const;
    Handle(V3d_View) attachView (const Handle(Graphic3d_GraphicDriver)& theDriver);
    bool handle (const DispatcherEvent& theEvent);
    void drawGhost (const Handle(AIS_InteractiveObject)& theObject);
    //! Displays one element of DisplayObjects' list in the context (under the mutex).
    void displayElement (const ModelPrs_OCCSceneDataToDisplay& theElement);
    void removeGhost (const Handle(AIS_InteractiveObject)& theObject);
    //! Computes every displayed structure again for a view port that follows
    //! the scene's last one (OCCT gave every OpenGL resource back with the last
    //! view) and draws the ghosts again over what was computed.
    void recomputeAfterLostContext();
    void requeueUnshown (const std::vector<boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData>>& theItems);

private:
    ModelData_Box                                          myComputedBox;
    std::shared_ptr<ModelPrs_AsyncEventDispatcher>         myDispatcher;
    std::unique_ptr<ModelPrs_OCCSceneDisplayerHolder>      myDisplayerHolder;
    boost::intrusive_ptr<ModelPrs_OCCSceneNodeDataManager> myNodeDataManager;
    Handle(Prs3d_Drawer)                                   myGhostDrawer;
    ModelPrs_SpinLock                                      myViewerLock;
    Handle(V3d_Viewer)                                     myViewer;
    ModelPrs_SceneState                                    myState;
    //! Shared with the node-data manager (see Threads and locks); never null.
    std::shared_ptr<std::recursive_mutex>                  myMutex;
    Handle(AIS_InteractiveContext)                         myContext;
    ViewPortBackendList                                    myInitializedViewPorts;
    Handle(Graphic3d_Structure)                            myRendererStructure;
    bool                                                   myConcurrency;
};

}
}

#endif
