/*
 * Turns X3D geometry nodes, each paired with an appearance, into AIS interactive objects, with the
 * overload chosen by the node's handle type.
 */
#ifndef _X3DAIS_AISGeometryFactory_HeaderFile
#define _X3DAIS_AISGeometryFactory_HeaderFile

#include <movri/X3DAIS_GeometryFactory.hxx>

namespace movri {
namespace internal {

//! Makes X3DAIS_PointSet, X3DAIS_LineSet and X3DAIS_IndexedFaceSet objects;
//! never returns null.
class MOVRIVIEW_EXPORT X3DAIS_AISGeometryFactory : public X3DAIS_GeometryFactory
{
public:
    ~X3DAIS_AISGeometryFactory() override;

    // Overloads resolve on the static handle type, so a node held through a base-class handle must
    // be downcast before the call.
    Handle(AIS_InteractiveObject) Create (const opencascade::handle<X3DRendering_PointSet>& theNode,
                                          const opencascade::handle<X3DShape_Appearance>& theAppearance) const override;
    Handle(AIS_InteractiveObject) Create (const opencascade::handle<X3DRendering_LineSet>& theNode,
                                          const opencascade::handle<X3DShape_Appearance>& theAppearance) const override;
    // The result is typed as the common AIS base; reaching members specific to the face set needs
    // a downcast.
    Handle(AIS_InteractiveObject) Create (const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& theNode,
                                          const opencascade::handle<X3DShape_Appearance>& theAppearance) const override;
};

}
}

#endif
