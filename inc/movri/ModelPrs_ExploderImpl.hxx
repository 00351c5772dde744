#ifndef _ModelPrs_ExploderImpl_HeaderFile
#define _ModelPrs_ExploderImpl_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_SceneNode.hxx>

#include <movri/core/Base_HandledObject.hxx>

#include <memory>

namespace movri {
namespace internal {

class ModelPrs_ViewPortImpl;
class ModelPrs_ViewPortImplBackend;

//! Implementation of ModelPrs_Exploder.
//!
//! Holds the hidden root of the attached scene (null until the owning view port
//! attaches one), a weak reference to the owning view port's backend (so the
//! exploder outlives its view port safely) and the factor (0 to 10).
//! The explosion moves presentations through their OCCT node data; nodes with
//! an empty or unbounded box are left alone, and nothing moves while the
//! scene's box is empty. The walk takes no lock: the caller keeps the renderer
//! from drawing the scene at the same time.
class MOVRIVIEW_EXPORT ModelPrs_ExploderImpl : public Base_HandledObject
{
public:
    ModelPrs_ExploderImpl();
    ~ModelPrs_ExploderImpl() override;

    //! The hidden root node of the attached scene; a null node detaches.
    void SetRoot (const ModelPrs_SceneNode& theRoot) { myRoot = theRoot; }
    const ModelPrs_SceneNode& Root() const noexcept { return myRoot; }

    //! The view port redrawn after each explosion (kept as a weak reference); empty for none.
    void SetOwner (const std::shared_ptr<ModelPrs_ViewPortImplBackend>& theOwner) { myOwner = theOwner; }
    //! The same with the front end's backend.
    void SetOwner (const ModelPrs_ViewPortImpl& theOwner);
    //! The owner's backend, or empty when none or when it is gone.
    std::shared_ptr<ModelPrs_ViewPortImplBackend> Owner() const { return myOwner.lock(); }

    //! factor = 10 x theValue clamped to [0, 1] (NaN counts as 0), then explodes.
    void SetValue (double theValue);
    double Value() const noexcept { return myFactor; }

    //! Explodes again when the factor is above 0 (after the scene changed what it shows).
    void ForceUpdate();

private:
    //! Places every presentation by the factor, then forces a redraw of the owner.
    void Update();

private:
    ModelPrs_SceneNode                          myRoot;
    std::weak_ptr<ModelPrs_ViewPortImplBackend> myOwner;
    double                                      myFactor;
};

}
}

#endif
