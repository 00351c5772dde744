/*
 * Abstract interface with one creation overload per supported geometry node kind, picked at
 * compile time from the handle's static type, so a tree walk can build display objects without
 * knowing their concrete classes.
 */
#ifndef _X3DAIS_GeometryFactory_HeaderFile
#define _X3DAIS_GeometryFactory_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <AIS_InteractiveObject.hxx>

namespace movri {

// Forward declarations suffice because the nodes appear here only inside handles passed by
// reference.
class X3DRendering_PointSet;
class X3DRendering_LineSet;
class X3DGeometry3D_IndexedFaceSet;
class X3DShape_Appearance;

namespace internal {

//! Makes the interactive object of one X3D geometry node with the appearance
//! of its Shape (which may be null).
class MOVRIVIEW_EXPORT X3DAIS_GeometryFactory
{
public:
    virtual ~X3DAIS_GeometryFactory();

    // The overloads are const because X3DAIS_NodeVisitor holds its factory by pointer to const;
    // being pure virtual, each must be overridden before a factory can be instantiated.
    virtual Handle(AIS_InteractiveObject) Create (const opencascade::handle<X3DRendering_PointSet>& theNode,
                                                  const opencascade::handle<X3DShape_Appearance>& theAppearance) const = 0;
    virtual Handle(AIS_InteractiveObject) Create (const opencascade::handle<X3DRendering_LineSet>& theNode,
                                                  const opencascade::handle<X3DShape_Appearance>& theAppearance) const = 0;
    virtual Handle(AIS_InteractiveObject) Create (const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& theNode,
                                                  const opencascade::handle<X3DShape_Appearance>& theAppearance) const = 0;
};

}
}

#endif
