#ifndef _ModelPrs_Manipulator_HeaderFile
#define _ModelPrs_Manipulator_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_ManipulatorMode.hxx>
#include <movri/ModelPrs_SceneNode.hxx>

#include <movri/core/Base_PublicObject.hxx>

namespace movri {

class ModelPrs_ManipulatorObserver;

namespace internal {
class ModelPrs_ManipulatorImpl;
}

//! The transform gizmo of a view port, as the host drives it: attach it to a
//! scene node, choose the parts offered (arrows, rings or both), undo the last
//! drag, and hear hovering and dragging through one observer. Every on-screen
//! view port owns one (ModelPrs_ViewPortImpl::Manipulator); a manipulator made
//! with the constructor belongs to no view port, so nothing drives or shows
//! it. Copies share one implementation. Host GUI thread only.
//!
//! \code
//! ModelPrs_Manipulator aGizmo = aViewPort.Manipulator();
//! aGizmo.Register (anObserver);
//! aGizmo.AttachTo (aNode);
//! \endcode
class MOVRIVIEW_EXPORT ModelPrs_Manipulator : public Base_PublicObject
{
public:
    //! A new manipulator with the backend factory's backend, in no view port.
    //! Throws std::bad_alloc when it cannot be allocated.
    ModelPrs_Manipulator();
    explicit ModelPrs_Manipulator (internal::ModelPrs_ManipulatorImpl* theImpl) noexcept;

    //! The attached node; null when detached.
    ModelPrs_SceneNode AttachedTo() const;
    //! Attaches the gizmo to the node's presentations (the old node is
    //! detached first); nothing for the node already attached. A node without
    //! presentations leaves the manipulator detached. A null node detaches,
    //! and throws nothing.
    //! Throws Base_Exception, the message starting "ModelPrs_Manipulator::AttachTo:",
    //! before anything changes, for a node that is
    //! - in no scene (never added, or removed from its scene) or in another
    //!   scene than the view port's;
    //! - given to a manipulator made with the constructor, or of a view port
    //!   attached to no scene ("belongs to no view port attached to a scene");
    //! - given to a manipulator whose view port is gone (destroyed while the
    //!   host kept the manipulator: "the manipulator's view port is gone";
    //!   the gizmo let go of its node when the view port went).
    void AttachTo (const ModelPrs_SceneNode& theNode);
    void Detach();

    //! The parts offered as a bit set: 1 arrows, 2 rings, 3 both (the default).
    ModelPrs_ManipulatorMode Mode() const;
    //! Throws Base_Exception, the message starting "ModelPrs_Manipulator::SetMode:",
    //! before anything changes, for a value that is no set of parts (any bit
    //! beside 1 and 2), for a manipulator whose view port is gone ("the
    //! manipulator's view port is gone", as AttachTo), and for one attached to
    //! a node while its view port is attached to no scene. A manipulator made
    //! with the constructor takes any set of parts.
    void SetMode (const ModelPrs_ManipulatorMode& theMode);

    //! Puts the node back where the last drag found it.
    void ResetTransformation();

    //! One observer at a time: a new one replaces the old one.
    void Register (ModelPrs_ManipulatorObserver& theObserver);
    void Unregister();

    internal::ModelPrs_ManipulatorImpl* Impl() const noexcept;
};

}

#endif
