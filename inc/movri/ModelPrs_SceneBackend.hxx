#ifndef _ModelPrs_SceneBackend_HeaderFile
#define _ModelPrs_SceneBackend_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_ObserverSlot.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeChangesObserver.hxx>
#include <movri/ModelPrs_SelectionManager.hxx>

#include <movri/core/ModelData_Box.hxx>

#include <vector>

namespace movri {

class Base_ProgressStatus;

namespace internal {

class ModelPrs_ViewPortImplBackend;

//! Per-scene backend: the state that the scene front end, the view ports and the
//! display implementation share. Made by the backend factory's Scene() creator.
//!
//! Holds the hidden root node (never null), the box of visible geometry, the
//! scene's selection manager (built with the backend; ModelPrs_SelectionManager
//! grants this class access to its protected constructor), the attached view
//! ports and the one node-changes observer.
class MOVRIVIEW_EXPORT ModelPrs_SceneBackend
{
public:
    typedef std::vector<ModelPrs_ViewPortImplBackend*> ViewPortList;

    ModelPrs_SceneBackend();
    virtual ~ModelPrs_SceneBackend();

    ModelPrs_SceneBackend (const ModelPrs_SceneBackend&) = delete;
    ModelPrs_SceneBackend& operator= (const ModelPrs_SceneBackend&) = delete;

    //! Turns the changes recorded in the nodes into presentations; called on the
    //! host thread by ModelPrs_Scene::Update.
    virtual void Update (const Base_ProgressStatus& theStatus) = 0;
    //! Returns when every event posted before the call has been applied.
    virtual void Wait() = 0;

    //! The hidden root node.
    const ModelPrs_SceneNode& Root() const noexcept { return myRoot; }

    //! Box of the geometry whose inherited visibility mode is visible, in scene
    //! coordinates; written by the bounding-box pass on the scene's worker thread.
    const ModelData_Box& VisibleBox() const noexcept { return myVisibleBox; }
    void SetVisibleBox (const ModelData_Box& theBox) { myVisibleBox = theBox; }

    ModelPrs_SelectionManager& SelectionManager() noexcept { return mySelectionManager; }
    const ModelPrs_SelectionManager& SelectionManager() const noexcept { return mySelectionManager; }

    //! The attached view ports (non-owning), in attachment order.
    const ViewPortList& ViewPorts() const noexcept { return myViewPorts; }
    //! Appends a view port unless it is in the list already.
    void AddViewPort (ModelPrs_ViewPortImplBackend* theViewPort);
    //! Removes a view port from the list; false when it was not in it.
    bool RemoveViewPort (ModelPrs_ViewPortImplBackend* theViewPort);

    //! Re-applies the exploder, invalidates and asks the host to redraw each
    //! attached view port, in list order. Called by the display implementation
    //! after the worker thread or a displayer changed what is shown.
    void UpdateViewPorts();

    //! The node-changes observer slot: one observer, replaced by a new Register;
    //! Unregister empties it only for the observer it names.
    ModelPrs_ObserverSlot<ModelPrs_SceneNodeChangesObserver>& ObserverSlot() noexcept { return myObserver; }
    //! Calls the registered observer, if any; safe against concurrent (un)registration.
    void NotifyNodeChanged (const ModelPrs_SceneNode& theNode, ModelPrs_NodeChangeCode theCode) const;

private:
    ModelPrs_SceneNode                                        myRoot;
    ModelData_Box                                             myVisibleBox;
    ModelPrs_SelectionManager                                 mySelectionManager;
    ViewPortList                                              myViewPorts;
    ModelPrs_ObserverSlot<ModelPrs_SceneNodeChangesObserver>  myObserver;
};

}
}

#endif
