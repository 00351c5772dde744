#ifndef _ModelPrs_SelectionVisitor_HeaderFile
#define _ModelPrs_SelectionVisitor_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

namespace movri {

class ModelData_ShapeList;
class ModelPrs_SceneNode;

//! Reader of a ModelPrs_Selection (ModelPrs_Selection::Accept).
class MOVRIVIEW_EXPORT ModelPrs_SelectionVisitor
{
public:
    virtual ~ModelPrs_SelectionVisitor();

    //! A node selected by some of its sub-shapes (never an empty list).
    virtual void Visit (const ModelPrs_SceneNode& theNode, const ModelData_ShapeList& theShapes) = 0;
    //! A node selected as a whole.
    virtual void Visit (const ModelPrs_SceneNode& theNode) = 0;
};

}

#endif
