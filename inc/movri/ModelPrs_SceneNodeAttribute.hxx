#ifndef _ModelPrs_SceneNodeAttribute_HeaderFile
#define _ModelPrs_SceneNodeAttribute_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>

#include <movri/core/Base_HandledObject.hxx>

namespace movri {
namespace internal {

//! One typed attribute of a scene node (at most one of each class per node).
class MOVRIVIEW_EXPORT ModelPrs_SceneNodeAttribute : public Base_HandledObject
{
public:
    ~ModelPrs_SceneNodeAttribute() override;
    //! Calls the visitor operation of the stored value's type.
    virtual void Accept (ModelPrs_SceneNodeImpl::AttributeVisitor& theVisitor) = 0;
};

}
}

#endif
