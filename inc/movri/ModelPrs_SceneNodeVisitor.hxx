#ifndef _ModelPrs_SceneNodeVisitor_HeaderFile
#define _ModelPrs_SceneNodeVisitor_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

namespace movri {

class ModelPrs_SceneNode;

//! Host visitor of a scene-node tree: VisitEnter decides whether the children
//! are walked; VisitLeave is called for every entered node, whatever VisitEnter
//! returned. Removed children are never visited.
class MOVRIVIEW_EXPORT ModelPrs_SceneNodeVisitor
{
public:
    virtual ~ModelPrs_SceneNodeVisitor();

    //! Returns true to descend into the node's children.
    virtual bool VisitEnter (const ModelPrs_SceneNode& theNode) = 0;
    virtual void VisitLeave (const ModelPrs_SceneNode& theNode) = 0;
};

}

#endif
