#ifndef _ModelPrs_ManipulatorImpl_HeaderFile
#define _ModelPrs_ManipulatorImpl_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_ManipulatorMode.hxx>
#include <movri/ModelPrs_SceneNode.hxx>

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/ModelData_Color.hxx>

#include <memory>

namespace movri {

class ModelPrs_ManipulatorObserver;

namespace internal {

class ModelPrs_ManipulatorBackend;
class ModelPrs_ViewPortImpl;

//! Implementation of ModelPrs_Manipulator: the backend and the view port that
//! owns the manipulator (null for one the host made). Every call forwards to
//! the backend; a null backend (a factory without manipulators) makes every
//! call do nothing. Once the owning view port is gone (ReleaseViewPort),
//! AttachTo a node and SetMode throw Base_Exception. Host GUI thread only.
class MOVRIVIEW_EXPORT ModelPrs_ManipulatorImpl : public Base_HandledObject
{
public:
    //! The backend factory's manipulator backend.
    ModelPrs_ManipulatorImpl();
    explicit ModelPrs_ManipulatorImpl (const std::shared_ptr<ModelPrs_ManipulatorBackend>& theBackend);
    ~ModelPrs_ManipulatorImpl() override;

    //! Set by the owning view port; not owned.
    void SetParentViewPort (ModelPrs_ViewPortImpl* theViewPort) noexcept { myParentViewPort = theViewPort; }
    //! Called by the owning view port as it goes: the gizmo lets go of its
    //! node and leaves the display; copies the host keeps refuse AttachTo a
    //! node and SetMode from then on.
    void ReleaseViewPort();
    ModelPrs_ViewPortImpl* ParentViewPort() const noexcept { return myParentViewPort; }
    const std::shared_ptr<ModelPrs_ManipulatorBackend>& Backend() const noexcept { return myBackend; }

    ModelPrs_SceneNode AttachedTo() const;
    //! Nothing for the node attached already; else detaches the old node,
    //! attaches the new one and asks the owning view port for a redraw.
    void AttachTo (const ModelPrs_SceneNode& theNode);
    void Detach();
    ModelPrs_ManipulatorMode Mode() const;
    void SetMode (ModelPrs_ManipulatorMode theMode);
    //! The backend's reset, then a redraw of the owning view port.
    void ResetTransformation();
    void Register (ModelPrs_ManipulatorObserver& theObserver);
    void Unregister();
    //! Part colour, colour of the other parts while one is active, text colour.
    void SetColor (const ModelData_Color& theColor, const ModelData_Color& theOtherColor,
                   const ModelData_Color& theTextColor);

private:
    void requestRedraw() const;
    //! Base_Exception naming ModelPrs_Manipulator::theCall once the view port is gone.
    void checkViewPort (const char* theCall) const;

private:
    ModelPrs_ViewPortImpl*                       myParentViewPort;
    bool                                         myIsViewPortGone;
    std::shared_ptr<ModelPrs_ManipulatorBackend> myBackend;
};

}
}

#endif
