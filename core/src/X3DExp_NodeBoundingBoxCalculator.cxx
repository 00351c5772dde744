/*
 * Computes the bounding box of a node tree by visiting it and adding the transformed coordinates
 * of face sets, line sets and point sets. Each Transform node pushes its accumulated matrix onto a
 * stack on entry and pops it on leaving, so the top applies to the geometry being visited. Lengths
 * are multiplied by the global unit coefficient.
 */
#include <movri/core/X3DExp_NodeBoundingBoxCalculator.hxx>

#include <movri/core/X3DBase_SceneGraph.hxx>
#include <movri/core/X3DGeometry3D_IndexedFaceSet.hxx>
#include <movri/core/X3DGrouping_Transform.hxx>
#include <movri/core/X3DRendering_LineSet.hxx>
#include <movri/core/X3DRendering_PointSet.hxx>

namespace movri {

// The stack starts with an identity, so back() is valid even outside any Transform node.
X3DExp_NodeBoundingBoxCalculator::X3DExp_NodeBoundingBoxCalculator()
    : myStack (1, gp_Trsf()), myUnitCoef (1.0)
{}

X3DExp_NodeBoundingBoxCalculator::~X3DExp_NodeBoundingBoxCalculator() = default;

void X3DExp_NodeBoundingBoxCalculator::Perform (const opencascade::handle<X3DCore_X3DNode>& theNode)
{
    if (theNode.IsNull()) {
        return;
    }
    // Read once per run, so one coefficient applies to the whole tree. The stack is reset as well,
    // but the box is not: repeated calls extend the same box.
    myUnitCoef = X3DBase_SceneGraph::UnitCoef();
    myStack.assign (1, gp_Trsf());
    theNode->Accept (*this);
}

Bnd_Box X3DExp_NodeBoundingBoxCalculator::Compute (const opencascade::handle<X3DCore_X3DNode>& theNode)
{
    X3DExp_NodeBoundingBoxCalculator aCalc;
    aCalc.Perform (theNode);
    return aCalc.Box();
}

bool X3DExp_NodeBoundingBoxCalculator::VisitEnter (const X3DGrouping_Transform& theNode)
{
    gp_Trsf aTrsf;
    X3DGrouping_Transform::Convert (theNode, aTrsf);
    // Translations are in X3D units like the coordinates.
    aTrsf.SetTranslationPart (aTrsf.TranslationPart() * myUnitCoef);
    // The parent matrix stands on the left, so a point goes through the innermost transform first.
    myStack.push_back (myStack.back() * aTrsf);
    return true;
}

void X3DExp_NodeBoundingBoxCalculator::VisitLeave (const X3DGrouping_Transform&)
{
    // Keeps the identity at the bottom of the stack.
    if (myStack.size() > 1) {
        myStack.pop_back();
    }
}

bool X3DExp_NodeBoundingBoxCalculator::VisitEnter (const X3DRendering_LineSet& theNode)
{
    // The coordinates are read directly from the geometry node, so false is returned to skip its
    // children.
    AddCoordinates (theNode);
    return false;
}

bool X3DExp_NodeBoundingBoxCalculator::VisitEnter (const X3DRendering_PointSet& theNode)
{
    AddCoordinates (theNode);
    return false;
}

bool X3DExp_NodeBoundingBoxCalculator::VisitEnter (const X3DGeometry3D_IndexedFaceSet& theNode)
{
    AddCoordinates (theNode);
    return false;
}

void X3DExp_NodeBoundingBoxCalculator::AddCoordinates (const X3DRendering_X3DGeometryNode& theNode)
{
    if (theNode.Coord().IsNull()) {
        return;
    }
    const X3DRendering_Coordinate& aCoord = *theNode.Coord();
    const gp_Trsf& aTrsf = myStack.back();
    const bool anIdentity = aTrsf.Form() == gp_Identity;
    const int aSize = aCoord.Size();
    // Every listed point is added, including those that no face or line uses.
    for (int i = 0; i < aSize; ++i) {
        gp_XYZ aP = aCoord.XYZ (i) * myUnitCoef;
        if (!anIdentity) {
            aTrsf.Transforms (aP);
        }
        myBox.Add (gp_Pnt (aP));
    }
}

}
