#ifndef _X3DAIS_NodeVisitor_HeaderFile
#define _X3DAIS_NodeVisitor_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/core/Base_Allocator.hxx>
#include <movri/core/Base_NoAssignment.hxx>
#include <movri/core/X3DBase_VoidNodeVisitor.hxx>

#include <AIS_InteractiveObject.hxx>
#include <Prs3d_Drawer.hxx>

#include <deque>
#include <list>

namespace movri {
namespace internal {

class X3DAIS_GeometryFactory;

//! Walks an X3D tree and builds one interactive object: every geometry node
//! inside a Shape becomes an object of the factory (with the drawer
//! attached), groups and transforms become multiple-connected containers that
//! place their children. Lives for one conversion.
class MOVRIVIEW_EXPORT X3DAIS_NodeVisitor : public X3DBase_VoidNodeVisitor, private Base_NoAssignment
{
public:
    typedef std::list<Handle(AIS_InteractiveObject), Base_Allocator<Handle(AIS_InteractiveObject)>> ChildList;

    X3DAIS_NodeVisitor (const Handle(Prs3d_Drawer)& theDrawer, const X3DAIS_GeometryFactory& theFactory);
    ~X3DAIS_NodeVisitor() override;

    //! The object made for the node just finished; after the root's leave,
    //! the result (null when the tree gave nothing).
    const Handle(AIS_InteractiveObject)& CurrentObject() const { return myCurrent; }

    using X3DBase_VoidNodeVisitor::VisitEnter;
    using X3DBase_VoidNodeVisitor::VisitLeave;
    bool VisitEnter (const X3DShape_Shape& theNode) override;
    void VisitLeave (const X3DShape_Shape& theNode) override;
    bool VisitEnter (const X3DShape_Appearance& theNode) override;
    bool VisitEnter (const X3DRendering_PointSet& theNode) override;
    bool VisitEnter (const X3DRendering_LineSet& theNode) override;
    bool VisitEnter (const X3DGeometry3D_IndexedFaceSet& theNode) override;
    bool VisitEnter (const X3DGrouping_Group& theNode) override;
    void VisitLeave (const X3DGrouping_Group& theNode) override;
    bool VisitEnter (const X3DGrouping_Transform& theNode) override;
    void VisitLeave (const X3DGrouping_Transform& theNode) override;

private:
    void PushChildList();
    void AppendCurrent();
    void CombineChildren();
    void PopChildList();
    void Attach();

    std::deque<ChildList, Base_Allocator<ChildList>> myStack;
    Handle(AIS_InteractiveObject)                    myCurrent;
    Handle(Prs3d_Drawer)                             myDrawer;
    const X3DShape_Appearance*                       myAppearance;
    const X3DAIS_GeometryFactory*                    myFactory;
};

}
}

#endif
