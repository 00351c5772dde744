#ifndef _ModelPrs_OCCInteractiveObjectOwner_HeaderFile
#define _ModelPrs_OCCInteractiveObjectOwner_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

namespace movri {
namespace internal {

class ModelPrs_SceneNodeImpl;

//! Back-reference from an interactive object to the scene node it shows,
//! installed as the object's owner (`AIS_InteractiveObject::SetOwner`) by the
//! scene node data; read back with a dynamic cast of `GetOwner()`.
//! The node pointer is not owned and is valid only while the node's
//! implementation exists.
class MOVRIVIEW_EXPORT ModelPrs_OCCInteractiveObjectOwner : public Standard_Transient
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCInteractiveObjectOwner, Standard_Transient)

public:
    explicit ModelPrs_OCCInteractiveObjectOwner (ModelPrs_SceneNodeImpl* theNode) : myNode (theNode) {}
    ~ModelPrs_OCCInteractiveObjectOwner() override;

    ModelPrs_SceneNodeImpl* Node() const { return myNode; }

private:
    ModelPrs_SceneNodeImpl* myNode;
};

}
}

#endif
