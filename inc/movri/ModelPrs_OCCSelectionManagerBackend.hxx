#ifndef _ModelPrs_OCCSelectionManagerBackend_HeaderFile
#define _ModelPrs_OCCSelectionManagerBackend_HeaderFile

#include <movri/ModelPrs_AsyncEventDispatcherListener.hxx>
#include <movri/ModelPrs_SelectionManagerBackend.hxx>

#include <list>

namespace movri {
namespace internal {

class ModelPrs_OCCSceneBackend;

//! The OCCT selection manager backend of one scene. Requests (any thread)
//! become events 10 to 14 on the scene's queue, so they are applied on the
//! worker thread after every scene change posted before them, under the scene
//! backend's mutex. Selections posted are copies of the caller's. Observer
//! callbacks run on the worker thread with the mutex held.
class MOVRIVIEW_EXPORT ModelPrs_OCCSelectionManagerBackend : public ModelPrs_SelectionManagerBackend,
                                                             public ModelPrs_AsyncEventDispatcherListener
{
public:
    ModelPrs_OCCSelectionManagerBackend();
    ~ModelPrs_OCCSelectionManagerBackend() override;

    //! The owning scene backend (it outlives this object); set when wiring.
    void SetSceneBackend (ModelPrs_OCCSceneBackend* theBackend) noexcept { myScene = theBackend; }
    ModelPrs_OCCSceneBackend* SceneBackend() const noexcept { return myScene; }

    void Select (const ModelPrs_Selection& theSelection) override;
    void Deselect (const ModelPrs_Selection& theSelection) override;
    void SetSelection (const ModelPrs_Selection& theSelection) override;
    void DeselectAll() override;
    void SetFilter (int theFilterMask) override;

    //! The context's current selection as nodes and shapes, read under the
    //! scene mutex; null when nothing selected belongs to a node.
    ModelPrs_Selection Selection() override;

    //! Worker thread: applies codes 10 to 14; false for any other code.
    bool OnEvent (const DispatcherEvent& theEvent) override;

    //! OCCT selection modes of ModelPrs_SelectionMode bits, appended to theModes
    //! in the order node, vertex, edge, wire, face, shell, solid. Returns -1 for
    //! none (0, 0x8000 or nothing converted), 0 when the node mode is in, else
    //! the largest mode.
    static int ConvertSelectionMode (int theBits, std::list<int>& theModes);

private:
    void post (const DispatcherEvent& theEvent);

private:
    ModelPrs_OCCSceneBackend* myScene;
};

}
}

#endif
