/*
 * Turns a scene graph walk into one AIS object. Entering a point set, line set or face set builds
 * myCurrent through the factory, and leaving the shape appends it to the list on top of myStack.
 * Each group or transform opens such a list on entry; on leaving it merges the list into
 * myCurrent, closes it and hands the result to the list below. Once the outermost group is left
 * the stack is empty and myCurrent holds the whole result. An appearance must be visited before
 * the geometry of its shape, as the factory call reads myAppearance at that moment.
 */
#include <movri/X3DAIS_NodeVisitor.hxx>

#include <movri/ModelPrs_InteractiveObjectFactoryHelper.hxx>
#include <movri/X3DAIS_GeometryFactory.hxx>
#include <movri/X3DAIS_Helper.hxx>
#include <movri/core/X3DBase_SceneGraph.hxx>
#include <movri/core/X3DGeometry3D_IndexedFaceSet.hxx>
#include <movri/core/X3DGrouping_Transform.hxx>
#include <movri/core/X3DRendering_LineSet.hxx>
#include <movri/core/X3DRendering_PointSet.hxx>
#include <movri/core/X3DShape_Appearance.hxx>

#include <AIS_MultipleConnectedInteractive.hxx>
#include <TopLoc_Datum3D.hxx>

namespace movri {
namespace internal {

// The factory is kept as a plain pointer, so it must outlive the visitor.
X3DAIS_NodeVisitor::X3DAIS_NodeVisitor (const Handle(Prs3d_Drawer)& theDrawer, const X3DAIS_GeometryFactory& theFactory)
    : myDrawer (theDrawer), myAppearance (nullptr), myFactory (&theFactory)
{}

X3DAIS_NodeVisitor::~X3DAIS_NodeVisitor() = default;

bool X3DAIS_NodeVisitor::VisitEnter (const X3DShape_Shape&)
{
    // A shape without supported geometry then appends nothing, instead of appending the previous
    // shape's object again.
    myCurrent.Nullify();
    return true;
}

void X3DAIS_NodeVisitor::VisitLeave (const X3DShape_Shape&)
{
    // The appearance holds for one shape only; without the reset a following shape with no
    // appearance would inherit it.
    myAppearance = nullptr;
    AppendCurrent();
}

bool X3DAIS_NodeVisitor::VisitEnter (const X3DShape_Appearance& theNode)
{
    myAppearance = &theNode;
    return true;
}

void X3DAIS_NodeVisitor::Attach()
{
    if (!myCurrent.IsNull()) {
        myCurrent->SetAttributes (myDrawer);
    }
}

bool X3DAIS_NodeVisitor::VisitEnter (const X3DRendering_PointSet& theNode)
{
    // OCCT handles count references inside the object, so wrapping the address of a visited node
    // is valid only if that node already lives on the heap under a handle.
    myCurrent = myFactory->Create (Handle(X3DRendering_PointSet) (&theNode), Handle(X3DShape_Appearance) (myAppearance));
    Attach();
    return true;
}

bool X3DAIS_NodeVisitor::VisitEnter (const X3DRendering_LineSet& theNode)
{
    myCurrent = myFactory->Create (Handle(X3DRendering_LineSet) (&theNode), Handle(X3DShape_Appearance) (myAppearance));
    Attach();
    return true;
}

bool X3DAIS_NodeVisitor::VisitEnter (const X3DGeometry3D_IndexedFaceSet& theNode)
{
    myCurrent = myFactory->Create (Handle(X3DGeometry3D_IndexedFaceSet) (&theNode), Handle(X3DShape_Appearance) (myAppearance));
    Attach();
    return true;
}

bool X3DAIS_NodeVisitor::VisitEnter (const X3DGrouping_Group&)
{
    PushChildList();
    return true;
}

void X3DAIS_NodeVisitor::VisitLeave (const X3DGrouping_Group&)
{
    // Combining reads the top list, so it has to come before the pop that discards it.
    CombineChildren();
    PopChildList();
}

bool X3DAIS_NodeVisitor::VisitEnter (const X3DGrouping_Transform&)
{
    PushChildList();
    return true;
}

void X3DAIS_NodeVisitor::VisitLeave (const X3DGrouping_Transform& theNode)
{
    CombineChildren();
    if (!myCurrent.IsNull()) {
        gp_Trsf aTrsf;
        X3DGrouping_Transform::Convert (theNode, aTrsf);
        if (aTrsf.Form() != gp_Identity) {
            // Rotation and scale carry no length, so only the translation is converted: with a
            // coefficient of 10, a shift of (2, 0, 0) becomes (20, 0, 0). An identity transform
            // skips this block and its child passes up without a container.
            aTrsf.SetTranslationPart (aTrsf.TranslationPart() * X3DBase_SceneGraph::UnitCoef());
            Handle(AIS_MultipleConnectedInteractive) aContainer = new AIS_MultipleConnectedInteractive();
            aContainer->Connect (myCurrent, new TopLoc_Datum3D (aTrsf), myCurrent->TransformPersistence());
            aContainer->SetHilightAttributes (ModelPrs_InteractiveObjectFactoryHelper::HilightDrawer());
            aContainer->SetDynamicHilightAttributes (ModelPrs_InteractiveObjectFactoryHelper::DynamicHilightDrawer());
            aContainer->SetHilightMode (0);
            myCurrent = aContainer;
        }
    }
    PopChildList();
}

void X3DAIS_NodeVisitor::PushChildList()
{
    myCurrent.Nullify();
    myStack.emplace_back();
}

void X3DAIS_NodeVisitor::AppendCurrent()
{
    if (!myCurrent.IsNull() && !myStack.empty()) {
        myStack.back().push_back (myCurrent);
    }
}

void X3DAIS_NodeVisitor::CombineChildren()
{
    Handle(AIS_InteractiveObject) aResult;
    if (!myStack.empty()) {
        for (const Handle(AIS_InteractiveObject)& aChild : myStack.back()) {
            X3DAIS_Helper::Append (aChild, aResult);
        }
    }
    myCurrent = aResult;
}

void X3DAIS_NodeVisitor::PopChildList()
{
    if (!myStack.empty()) {
        myStack.pop_back();
    }
    // After the pop the top list is the parent's, so the combined object becomes one child there.
    // At the outermost level no list is left and the object just stays in myCurrent.
    AppendCurrent();
}

}
}
