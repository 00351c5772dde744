/*
 * Defines the point geometry node; coordinates, colours and vertex count all come from the base
 * class.
 */
#ifndef _X3DRendering_PointSet_HeaderFile
#define _X3DRendering_PointSet_HeaderFile

#include <movri/core/X3DRendering_X3DGeometryNode.hxx>

namespace movri {

//! Points: one marker per coordinate.
class MOVRICORE_EXPORT X3DRendering_PointSet : public X3DRendering_X3DGeometryNode
{
    DEFINE_STANDARD_RTTIEXT (X3DRendering_PointSet, X3DRendering_X3DGeometryNode)
public:
    X3DRendering_PointSet() = default;
    ~X3DRendering_PointSet() override;

    // Selects the overloads for point sets in the visitor.
    void Accept (X3DBase_NodeVisitor& theVisitor) const override;
};

}

#endif
