#ifndef _X3DGrouping_X3DGroupingNode_HeaderFile
#define _X3DGrouping_X3DGroupingNode_HeaderFile

#include <movri/core/X3DCore_X3DNode.hxx>

#include <vector>

namespace movri {

//! Base of the nodes that hold an ordered list of child nodes.
class MOVRICORE_EXPORT X3DGrouping_X3DGroupingNode : public X3DCore_X3DNode
{
    DEFINE_STANDARD_RTTIEXT (X3DGrouping_X3DGroupingNode, X3DCore_X3DNode)
public:
    typedef std::vector<opencascade::handle<X3DCore_X3DNode>> ChildList;

    ~X3DGrouping_X3DGroupingNode() override;

    //! The children in document order; never holds a null handle.
    const ChildList& Children() const { return myChildren; }
    int NumberOfChildren() const { return static_cast<int> (myChildren.size()); }

    //! Appends a child; a null handle is ignored.
    void AddChild (const opencascade::handle<X3DCore_X3DNode>& theChild);
    void RemoveChildren() { myChildren.clear(); }

protected:
    X3DGrouping_X3DGroupingNode() = default;

    //! Lets every child accept the visitor, in order.
    void AcceptChildren (X3DBase_NodeVisitor& theVisitor) const;

private:
    ChildList myChildren;
};

}

#endif
