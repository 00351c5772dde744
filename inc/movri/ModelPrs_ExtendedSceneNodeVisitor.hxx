#ifndef _ModelPrs_ExtendedSceneNodeVisitor_HeaderFile
#define _ModelPrs_ExtendedSceneNodeVisitor_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

namespace movri {

class ModelPrs_SceneNode;

namespace internal {

//! Visitor of ModelPrs_SceneNodeImpl::Accept: like ModelPrs_SceneNodeVisitor, with
//! a flag telling that the node is visited as a member of a removed-children list.
class MOVRIVIEW_EXPORT ModelPrs_ExtendedSceneNodeVisitor
{
public:
    virtual ~ModelPrs_ExtendedSceneNodeVisitor();

    virtual bool VisitEnter (const ModelPrs_SceneNode& theNode, bool theRemoved) = 0;
    virtual void VisitLeave (const ModelPrs_SceneNode& theNode, bool theRemoved) = 0;
};

}
}

#endif
