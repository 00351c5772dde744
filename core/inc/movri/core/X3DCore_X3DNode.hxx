#ifndef _X3DCore_X3DNode_HeaderFile
#define _X3DCore_X3DNode_HeaderFile

#include <movri/core/Base_Macro.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

namespace movri {

class X3DBase_NodeVisitor;

//! Base of every node of the X3D-like scene graph in which the core keeps
//! polygonal content. Nodes are held by OCCT handles; a tree is built once and
//! then only read, so one tree may be visited from several threads at once.
class MOVRICORE_EXPORT X3DCore_X3DNode : public Standard_Transient
{
    DEFINE_STANDARD_RTTIEXT (X3DCore_X3DNode, Standard_Transient)
public:
    ~X3DCore_X3DNode() override;

    //! Lets the visitor walk this node and its children depth first.
    virtual void Accept (X3DBase_NodeVisitor& theVisitor) const = 0;

protected:
    X3DCore_X3DNode() = default;
};

}

#endif
