#ifndef _ModelPrs_SceneNodeBoundingBoxCalculator_HeaderFile
#define _ModelPrs_SceneNodeBoundingBoxCalculator_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_SceneNodeVisitor.hxx>
#include <movri/ModelPrs_VisibilityMode.hxx>

#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <vector>

namespace movri {
namespace internal {

//! The bounding-box pass: recomputes the cached boxes of dirty nodes (and of
//! nodes below a dirty ancestor), refreshes every node with children from its
//! geometry and its children's boxes, and accumulates the scene's boxes of
//! visible and ghosted geometry. Clears bits 0x2 and 0x800 of recomputed nodes.
//! Run it from a node (usually the scene's hidden root) with Run, or walk with
//! VisitEnter/VisitLeave yourself; then read VisibleBox and GhostBox.
//! Runs without a lock on the scene's worker thread.
class MOVRIVIEW_EXPORT ModelPrs_SceneNodeBoundingBoxCalculator : public ModelPrs_SceneNodeVisitor
{
public:
    ModelPrs_SceneNodeBoundingBoxCalculator();

    //! VisitEnter(node), the children with VisitChildNodes, VisitLeave(node).
    void Run (const ModelPrs_SceneNode& theStart);

    bool VisitEnter (const ModelPrs_SceneNode& theNode) override;
    void VisitLeave (const ModelPrs_SceneNode& theNode) override;

    //! Box of geometry whose inherited visibility mode is visible.
    const ModelData_Box& VisibleBox() const noexcept { return myVisibleBox; }
    //! Box of geometry whose inherited visibility mode is ghost.
    const ModelData_Box& GhostBox() const noexcept { return myGhostBox; }

private:
    struct Level
    {
        int                      State;       //!< OR of the state words up to this node
        int                      Visibility;  //!< most hidden mode on the path, 100 when none
        ModelData_Transformation Product;     //!< product of the transformations up to this node
        bool                     HasGeometry;
        ModelData_Box            GeometryBox; //!< the node's own geometry box (no descendants)
    };

    ModelData_Box      myVisibleBox;
    ModelData_Box      myGhostBox;
    std::vector<Level> myLevels;
};

}
}

#endif
