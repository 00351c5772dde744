#ifndef _ModelPrs_SceneNodeData_HeaderFile
#define _ModelPrs_SceneNodeData_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/Base_HandledObject.hxx>

#include <boost/intrusive_ptr.hpp>

namespace movri {

class ModelData_Transformation;
class ModelPrs_SceneNode;

namespace internal {

class ModelPrs_SceneNodeImpl;

//! Per-node data of the scene display backend, attached to a node's
//! implementation (ModelPrs_SceneNodeImpl::SetData) and held by intrusive pointer.
//! The base implementation is the null data: every operation does nothing.
class MOVRIVIEW_EXPORT ModelPrs_SceneNodeData : public Base_HandledObject
{
public:
    ~ModelPrs_SceneNodeData() override;

    //! True for the base (null) data.
    virtual bool IsNull() const;
    virtual bool IsEqual (const ModelPrs_SceneNodeData& theOther) const;
    //! A new instance placed with the transformation; null in the base class.
    virtual boost::intrusive_ptr<ModelPrs_SceneNodeData> CreateInstance (const ModelData_Transformation& theTransformation);
    virtual void SetTransformation (const ModelData_Transformation& theTransformation);
    virtual void SetSceneNode (const ModelPrs_SceneNode& theNode);
    //! Takes the presentation off the display; called when its node dies.
    virtual void Remove();
    virtual void Invalidate();
    //! The node the data belongs to (non-owning), or null.
    virtual ModelPrs_SceneNodeImpl* SceneNode() const;
};

}
}

#endif
