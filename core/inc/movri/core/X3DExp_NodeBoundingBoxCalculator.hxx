#ifndef _X3DExp_NodeBoundingBoxCalculator_HeaderFile
#define _X3DExp_NodeBoundingBoxCalculator_HeaderFile

#include <movri/core/X3DBase_VoidNodeVisitor.hxx>
#include <movri/core/X3DCore_X3DNode.hxx>
#include <movri/core/X3DRendering_X3DGeometryNode.hxx>

#include <Bnd_Box.hxx>
#include <gp_Trsf.hxx>

#include <vector>

namespace movri {

//! Axis-aligned box of every coordinate of the geometry nodes of a tree
//! (indexed face sets, line sets, point sets), placed by the enclosing
//! Transform nodes and scaled by X3DBase_SceneGraph::UnitCoef(), as they are
//! shown. A tree without coordinates gives a void box.
//!
//! Usage: X3DExp_NodeBoundingBoxCalculator aCalc; aCalc.Perform (aNode);
//! then aCalc.Box(). Or the static Compute.
class MOVRICORE_EXPORT X3DExp_NodeBoundingBoxCalculator : public X3DBase_VoidNodeVisitor
{
public:
    X3DExp_NodeBoundingBoxCalculator();
    ~X3DExp_NodeBoundingBoxCalculator() override;

    //! Adds the tree under theNode to the box (a null node adds nothing).
    void Perform (const opencascade::handle<X3DCore_X3DNode>& theNode);

    //! The box found so far (void when nothing was found).
    const Bnd_Box& Box() const { return myBox; }

    //! The box of one tree.
    static Bnd_Box Compute (const opencascade::handle<X3DCore_X3DNode>& theNode);

    using X3DBase_VoidNodeVisitor::VisitEnter;
    using X3DBase_VoidNodeVisitor::VisitLeave;
    bool VisitEnter (const X3DGrouping_Transform& theNode) override;
    void VisitLeave (const X3DGrouping_Transform& theNode) override;
    bool VisitEnter (const X3DRendering_LineSet& theNode) override;
    bool VisitEnter (const X3DRendering_PointSet& theNode) override;
    bool VisitEnter (const X3DGeometry3D_IndexedFaceSet& theNode) override;

private:
    void AddCoordinates (const X3DRendering_X3DGeometryNode& theNode);

    Bnd_Box              myBox;
    std::vector<gp_Trsf> myStack;
    double               myUnitCoef;
};

}

#endif
