#ifndef _ModelPrs_View3dObject_HeaderFile
#define _ModelPrs_View3dObject_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/core/Base_PublicObject.hxx>

#include <Standard_Handle.hxx>

class AIS_InteractiveObject;

namespace movri {

class ModelData_Appearance;
class ModelData_Transformation;

namespace internal { class ModelPrs_View3dObjectImpl; }

//! A host's handle to one OCCT interactive object prepared without a scene
//! (typically by ModelPrs_InteractiveObjectFactory, handed out by
//! ModelPrs_DisplayerApplier). The host displays the object in its own
//! interactive context; through the handle it moves the object relative to
//! where it was made and changes its appearance.
//!
//! Copies share one implementation, which keeps the object alive; a
//! default-constructed handle is null. No locking: use a handle and its object
//! from one thread at a time (that of the host's context).
class MOVRIVIEW_EXPORT ModelPrs_View3dObject : public Base_PublicObject
{
public:
    //! A null handle.
    ModelPrs_View3dObject() = default;

    //! Wraps theObject (which may be null). An object without a local
    //! transformation gets the identity; that placement is the initial one.
    explicit ModelPrs_View3dObject (const opencascade::handle<AIS_InteractiveObject>& theObject);

    //! Drops this handle's share of the implementation.
    void Nullify();

    //! True without implementation or without object.
    bool IsNull() const;

    //! True when both wrap the same interactive object.
    bool IsSame (const ModelPrs_View3dObject& theOther) const;

    //! The object's current local transformation (identity when none).
    //! Throws Base_Exception for a null handle.
    ModelData_Transformation LocalTransformation() const;

    //! Sets the object's local transformation; the initial placement stays.
    //! Throws Base_Exception for a null handle.
    void SetLocalTransformation (const ModelData_Transformation& theTransformation);

    //! Stores the appearance in the object and marks its presentations for
    //! recomputation (the host redisplays it). Throws Base_Exception for a
    //! null handle.
    void SetAppearance (const ModelData_Appearance& theAppearance);

    //! The implementation, for the library's own code; null for a null handle.
    internal::ModelPrs_View3dObjectImpl* Impl() const;
};

}

#endif
