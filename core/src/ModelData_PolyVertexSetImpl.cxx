/*
 * Holds the vertices, optional colours, appearance and transformation of a set, with a cached X3D
 * node for them. The changing methods call Changed to drop that node, so it does not outlive the
 * data it was stored for. Access to the node is under myNodeMutex.
 */
#include <movri/core/ModelData_PolyVertexSetImpl.hxx>

namespace movri {

ModelData_PolyVertexSetImpl::~ModelData_PolyVertexSetImpl() = default;

void ModelData_PolyVertexSetImpl::SetAppearance (const ModelData_Appearance& theAppearance)
{
    myAppearance = theAppearance;
    Changed();
}

void ModelData_PolyVertexSetImpl::SetTransformation (const ModelData_Transformation& theTrsf)
{
    myTransformation = theTrsf;
    Changed();
}

Handle(Standard_Transient) ModelData_PolyVertexSetImpl::X3DNode() const
{
    std::lock_guard<std::mutex> aLock (myNodeMutex);
    return myX3DNode;
}

void ModelData_PolyVertexSetImpl::SetX3DNode (const Handle(Standard_Transient)& theNode) const
{
    std::lock_guard<std::mutex> aLock (myNodeMutex);
    myX3DNode = theNode;
}

void ModelData_PolyVertexSetImpl::AddVertices (const ModelData_Point* thePoints, std::size_t theCount,
                                               const ModelData_Color* theColors)
{
    if (theCount == 0) {
        return;
    }
    // Must be read before the coordinates grow. An empty set counts as coloured, or its first
    // coloured vertices could not bring their colours in.
    const bool hadColors = myCoords.empty() || HasColors();
    Changed();
    std::vector<ModelData_Point>& aCoords = myCoords.Change();
    aCoords.insert (aCoords.end(), thePoints, thePoints + theCount);
    // Keeps colours parallel to coordinates: three coloured vertices followed by two uncoloured
    // ones leave five vertices and no colours.
    if (theColors != nullptr && hadColors) {
        myColors.insert (myColors.end(), theColors, theColors + theCount);
    } else {
        // Colours are all or nothing: one uncoloured add drops them.
        myColors.clear();
    }
    // Dropped a second time, so a node stored while the vertices were being added does not remain.
    Changed();
}

// Takes the mutex itself, and std::mutex is not recursive, so a caller must not already hold it.
void ModelData_PolyVertexSetImpl::Changed()
{
    std::lock_guard<std::mutex> aLock (myNodeMutex);
    myX3DNode.Nullify();
}

}
