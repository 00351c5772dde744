#ifndef _ModelPrs_SelectionImpl_HeaderFile
#define _ModelPrs_SelectionImpl_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_Selection.hxx>

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/ModelData_Shape.hxx>

#include <unordered_map>
#include <unordered_set>

namespace movri {
namespace internal {

//! Implementation of ModelPrs_Selection: each selected node (by identity) with
//! the set of its selected sub-shapes; an empty set selects the whole node.
class MOVRIVIEW_EXPORT ModelPrs_SelectionImpl : public Base_HandledObject
{
public:
    typedef std::unordered_set<ModelData_Shape, ModelData_OrientedShapeHash, ModelData_OrientedShapeEqual> ShapeSet;
    typedef std::unordered_map<ModelPrs_SceneNode, ShapeSet, Base_HandleHash, Base_HandleEqual>          NodeMap;

    ModelPrs_SelectionImpl();

    const NodeMap& Map() const noexcept { return myMap; }

    //! The entry of a node, created (whole node) when missing.
    ShapeSet& Entry (const ModelPrs_SceneNode& theNode);

    //! What current adds to previous (see SelectionDifference).
    static ModelPrs_Selection Selected (const ModelPrs_Selection& thePrevious, const ModelPrs_Selection& theCurrent);
    //! What previous had and current lacks (see SelectionDifference).
    static ModelPrs_Selection Deselected (const ModelPrs_Selection& thePrevious, const ModelPrs_Selection& theCurrent);

    //! What theB has that theA does not. theB itself (the same handle) when either
    //! side is null or empty; a null selection when nothing differs. A node whole
    //! in theB and with sub-shapes in theA comes out whole; a node with sub-shapes
    //! in theB and whole in theA comes out with all of theB's sub-shapes.
    static ModelPrs_Selection SelectionDifference (const ModelPrs_Selection& theA, const ModelPrs_Selection& theB);

private:
    NodeMap myMap;
};

}
}

#endif
