/*
 * Turns a scene node into an interactive object by sending a visitor through it and returning the
 * object the visitor holds afterwards; a null node gives a null object without any visit.
 */
#include <movri/X3DAIS_InteractiveObjectFactory.hxx>

#include <movri/X3DAIS_AISGeometryFactory.hxx>
#include <movri/X3DAIS_NodeVisitor.hxx>
#include <movri/core/X3DCore_X3DNode.hxx>

namespace movri {
namespace internal {

Handle(AIS_InteractiveObject) X3DAIS_InteractiveObjectFactory::Create (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                                                       const Handle(Prs3d_Drawer)& theDrawer)
{
    if (theNode.IsNull()) {
        return nullptr;
    }
    X3DAIS_AISGeometryFactory aFactory;
    X3DAIS_NodeVisitor aVisitor (theDrawer, aFactory);
    theNode->Accept (aVisitor);
    return aVisitor.CurrentObject();
}

}
}
