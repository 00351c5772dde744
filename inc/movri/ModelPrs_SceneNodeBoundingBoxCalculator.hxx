#ifndef _ModelPrs_SceneNodeBoundingBoxCalculator_HeaderFile
#define _ModelPrs_SceneNodeBoundingBoxCalculator_HeaderFile

#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_SceneNodeVisitor.hxx>
#include <movri/ModelPrs_VisibilityMode.hxx>

#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <cstddef>
#include <vector>

namespace movri {
namespace internal {

class ModelPrs_SceneNodeImpl;

//! The bounding-box pass: recomputes the cached boxes of dirty nodes (and of
//! nodes below a dirty ancestor), refreshes every walked node with children
//! from its geometry and its children's boxes, and accumulates the scene's
//! boxes of visible and ghosted geometry. Clears bits 0x2 and 0x800 of
//! recomputed nodes. A subtree in which nothing changed since a pass walked
//! it (ModelPrs_SceneNodeImpl::IsSubtreeBoxChanged), under an unchanged
//! inherited visibility and no dirty ancestor, is not walked again: VisitEnter
//! returns false and VisitLeave takes the boxes the last pass recorded, so
//! one changed node costs the path from it to the start and the siblings on it.
//! Run it from a node (usually the scene's hidden root) with Run, or walk with
//! VisitEnter/VisitLeave yourself; then read VisibleBox and GhostBox. A walk
//! that starts below the root takes the placement, visibility and change
//! state of the start node's ancestors, so the boxes it leaves are world
//! boxes as a walk from the root makes them (the ancestors' own boxes and the
//! scene's boxes are then not current: only a walk from the root makes them).
//! Run boxes B-rep and mesh geometry of many nodes side by side: a first walk
//! makes the same choices without changing anything and collects what the
//! pass will box, which is then boxed on oneTBB's threads.
//! Takes no lock: callers hold the scene backend's mutex (the scene's worker
//! thread does while it handles its events).
class MOVRIVIEW_EXPORT ModelPrs_SceneNodeBoundingBoxCalculator : public ModelPrs_SceneNodeVisitor
{
public:
    ModelPrs_SceneNodeBoundingBoxCalculator();

    //! VisitEnter(node), the children with VisitChildNodes, VisitLeave(node).
    void Run (const ModelPrs_SceneNode& theStart);

    //! False: Run takes every box on the calling thread (true by default).
    void SetParallel (bool theValue) noexcept { myIsParallel = theValue; }

    bool VisitEnter (const ModelPrs_SceneNode& theNode) override;
    void VisitLeave (const ModelPrs_SceneNode& theNode) override;

    //! Box of geometry whose inherited visibility mode is visible.
    const ModelData_Box& VisibleBox() const noexcept { return myVisibleBox; }
    //! Box of geometry whose inherited visibility mode is ghost.
    const ModelData_Box& GhostBox() const noexcept { return myGhostBox; }

private:
    class BoxAttributeReader;
    //! A box the pass will take: a node's geometry placed by its path.
    struct BoxJob
    {
        const ModelPrs_SceneNodeImpl* Node;
        const ModelPrs_Geometry*      Geometry;
        ModelData_Transformation      Product;
        ModelData_Box                 Box;
    };
    struct Level
    {
        int                      State;       //!< OR of the state words up to this node
        int                      Visibility;  //!< most hidden mode on the path, 100 when none
        int                      Inherited;   //!< the same above this node
        ModelData_Transformation Product;     //!< product of the transformations up to this node
        bool                     HasGeometry;
        ModelData_Box            GeometryBox; //!< the node's own geometry box (no descendants)
        ModelData_Box            SubtreeVisible; //!< the subtree's geometry drawn visible, so far
        ModelData_Box            SubtreeGhost;   //!< the subtree's geometry drawn as ghost, so far
    };

    //! The level below theOuter of a node with this state and these attributes (no geometry yet).
    static Level inner (const Level& theOuter, int theState, const BoxAttributeReader& theReader);
    //! What the ancestors of theNode hand down (identity, no mode, no state for the root).
    static Level ancestorsOf (ModelPrs_SceneNodeImpl* theNode);
    //! True when theNode's subtree is unchanged since a pass walked it under
    //! the same inherited visibility, and no ancestor asks for new boxes.
    static bool canTakeWhole (const ModelPrs_SceneNodeImpl& theNode, const Level& theOuter);
    //! Adds to the scene boxes of the innermost walked node (of the pass at the top).
    void addSceneBoxes (const ModelData_Box& theVisible, const ModelData_Box& theGhost);
    //! Adds one node's own geometry box by the visibility it is drawn with.
    void addOwnGeometry (int theVisibility, const ModelData_Box& theBox);
    //! The box of theNode's geometry under theProduct: the one boxed ahead
    //! when the next job is this node's, else boxed now.
    ModelData_Box geometryBox (const ModelPrs_SceneNodeImpl* theNode, const ModelPrs_Geometry& theGeometry,
                               const ModelData_Transformation& theProduct);

    ModelData_Box      myVisibleBox;
    ModelData_Box      myGhostBox;
    std::vector<Level> myLevels;
    ModelPrs_SceneNodeImpl* myTakenWhole = nullptr; //!< the node whose VisitEnter took its subtree whole
    bool                    myIsCollecting = false; //!< the first walk of Run: choices only, no change
    bool                    myIsParallel = true;
    std::vector<BoxJob>     myJobs;                 //!< in the order the pass takes them
    std::size_t             myNextJob = 0;
};

}
}

#endif
