/*
 * Turns an X3D point set, line set or indexed face set into a new presentation object, the
 * overload being picked at compile time by the static type of the node handle. Each call allocates
 * a fresh object and returns it in a handle that shares ownership by reference count. Neither the
 * node nor the appearance is checked for null here.
 */
#include <movri/X3DAIS_AISGeometryFactory.hxx>

#include <movri/X3DAIS_IndexedFaceSet.hxx>
#include <movri/X3DAIS_LineSet.hxx>
#include <movri/X3DAIS_PointSet.hxx>

namespace movri {
namespace internal {

X3DAIS_AISGeometryFactory::~X3DAIS_AISGeometryFactory() = default;

Handle(AIS_InteractiveObject) X3DAIS_AISGeometryFactory::Create (const opencascade::handle<X3DRendering_PointSet>& theNode,
                                                                 const opencascade::handle<X3DShape_Appearance>& theAppearance) const
{
    return new X3DAIS_PointSet (theNode, theAppearance);
}

Handle(AIS_InteractiveObject) X3DAIS_AISGeometryFactory::Create (const opencascade::handle<X3DRendering_LineSet>& theNode,
                                                                 const opencascade::handle<X3DShape_Appearance>& theAppearance) const
{
    return new X3DAIS_LineSet (theNode, theAppearance);
}

Handle(AIS_InteractiveObject) X3DAIS_AISGeometryFactory::Create (const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& theNode,
                                                                 const opencascade::handle<X3DShape_Appearance>& theAppearance) const
{
    return new X3DAIS_IndexedFaceSet (theNode, theAppearance);
}

}
}
