#ifndef _ModelPrs_SelectionManagerBackend_HeaderFile
#define _ModelPrs_SelectionManagerBackend_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_ObserverSlot.hxx>
#include <movri/ModelPrs_Selection.hxx>
#include <movri/ModelPrs_SelectionChangesObserver.hxx>

namespace movri {
namespace internal {

//! Backend of a scene's ModelPrs_SelectionManager, made by the backend factory's
//! SelectionManager() creator. Requests are applied by the implementation (on the
//! scene's worker thread for the display implementation).
class MOVRIVIEW_EXPORT ModelPrs_SelectionManagerBackend
{
public:
    ModelPrs_SelectionManagerBackend();
    virtual ~ModelPrs_SelectionManagerBackend();

    ModelPrs_SelectionManagerBackend (const ModelPrs_SelectionManagerBackend&) = delete;
    ModelPrs_SelectionManagerBackend& operator= (const ModelPrs_SelectionManagerBackend&) = delete;

    virtual void Select (const ModelPrs_Selection& theSelection) = 0;
    virtual void Deselect (const ModelPrs_Selection& theSelection) = 0;
    virtual void SetSelection (const ModelPrs_Selection& theSelection) = 0;
    virtual void DeselectAll() = 0;
    //! Mask of ModelPrs_SelectionFilterType bits.
    virtual void SetFilter (int theFilterMask) = 0;
    //! The current selection.
    virtual ModelPrs_Selection Selection() = 0;

    //! Replaces the registered observer.
    void Register (ModelPrs_SelectionChangesObserver& theObserver) { myObserver.Register (theObserver); }
    //! Empties the observer slot.
    void Unregister() { myObserver.Clear(); }
    //! Empties the observer slot only when it holds theObserver.
    bool Unregister (const ModelPrs_SelectionChangesObserver& theObserver) { return myObserver.Unregister (theObserver); }
    ModelPrs_ObserverSlot<ModelPrs_SelectionChangesObserver>& ObserverSlot() noexcept { return myObserver; }

    //! When true every notification is sent even if the selection did not change.
    bool SendUnchanged() const noexcept { return mySendUnchanged; }
    void SetSendUnchanged (bool theValue) noexcept { mySendUnchanged = theValue; }

    //! The selection last reported to the observer.
    const ModelPrs_Selection& LastNotifiedSelection() const noexcept { return myLastNotified; }

    //! Reports the change of the current selection to the observer
    //! (SelectionChangedByManager with what was selected and deselected); nothing
    //! when the selection object did not change, unless SendUnchanged is set.
    //! Called by the implementation after it applied a request.
    void NotifySelectionChanged();

private:
    bool                                                     mySendUnchanged;
    ModelPrs_Selection                                       myLastNotified;
    ModelPrs_ObserverSlot<ModelPrs_SelectionChangesObserver> myObserver;
};

}
}

#endif
