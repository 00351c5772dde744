/*
 * Stores the sets of a list and a cached X3D node for them. Appending drops the node, and
 * myNodeMutex guards each access to it.
 */
#include <movri/core/ModelData_PolyShapeListImpl.hxx>

namespace movri {

ModelData_PolyShapeListImpl::~ModelData_PolyShapeListImpl() = default;

void ModelData_PolyShapeListImpl::Append (const ModelData_PolyVertexSet& theSet)
{
    mySets.push_back (theSet);
    std::lock_guard<std::mutex> aLock (myNodeMutex);
    // Dropped after the set is added, so a node stored for the shorter list is not handed out
    // again.
    myX3DNode.Nullify();
}

Handle(Standard_Transient) ModelData_PolyShapeListImpl::X3DNode() const
{
    std::lock_guard<std::mutex> aLock (myNodeMutex);
    return myX3DNode;
}

void ModelData_PolyShapeListImpl::SetX3DNode (const Handle(Standard_Transient)& theNode) const
{
    std::lock_guard<std::mutex> aLock (myNodeMutex);
    myX3DNode = theNode;
}

}
