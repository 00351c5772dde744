/*
 * Pairs one geometry with one appearance through counted handles, so several shapes can share
 * either node. Both parts can be given at construction or replaced later one by one, and a null
 * handle clears a part.
 */
#ifndef _X3DShape_Shape_HeaderFile
#define _X3DShape_Shape_HeaderFile

#include <movri/core/X3DShape_Appearance.hxx>
#include <movri/core/X3DRendering_X3DGeometryNode.hxx>

namespace movri {

//! One geometry node with the appearance it is drawn with. Both may be null.
//! Visiting order: the appearance, then the geometry.
class MOVRICORE_EXPORT X3DShape_Shape : public X3DCore_X3DNode
{
    DEFINE_STANDARD_RTTIEXT (X3DShape_Shape, X3DCore_X3DNode)
public:
    X3DShape_Shape() = default;
    // Geometry comes first in the arguments but the appearance is the first field, so it is
    // initialised first. The two do not depend on each other, so the order has no effect.
    X3DShape_Shape (const opencascade::handle<X3DRendering_X3DGeometryNode>& theGeometry,
                    const opencascade::handle<X3DShape_Appearance>& theAppearance)
        : myAppearance (theAppearance), myGeometry (theGeometry) {}
    ~X3DShape_Shape() override;

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    const opencascade::handle<X3DShape_Appearance>& Appearance() const { return myAppearance; }
    void SetAppearance (const opencascade::handle<X3DShape_Appearance>& theAppearance) { myAppearance = theAppearance; }

    const opencascade::handle<X3DRendering_X3DGeometryNode>& Geometry() const { return myGeometry; }
    void SetGeometry (const opencascade::handle<X3DRendering_X3DGeometryNode>& theGeometry) { myGeometry = theGeometry; }

private:
    opencascade::handle<X3DShape_Appearance>          myAppearance;
    opencascade::handle<X3DRendering_X3DGeometryNode> myGeometry;
};

}

#endif
