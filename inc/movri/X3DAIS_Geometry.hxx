#ifndef _X3DAIS_Geometry_HeaderFile
#define _X3DAIS_Geometry_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/core/X3DRendering_X3DGeometryNode.hxx>
#include <movri/core/X3DShape_Appearance.hxx>

#include <AIS_InteractiveObject.hxx>

namespace movri {
namespace internal {

//! Base of the interactive objects that show one X3D geometry node with an
//! X3D appearance (which may be null; the drawer's aspects are used then).
//! A null geometry node draws and picks nothing. Every display mode is
//! accepted (default 0); objects highlight with the shared highlight drawers
//! (highlight mode 0). Made by X3DAIS_AISGeometryFactory; the drawer is
//! attached afterwards with SetAttributes. The X3D nodes are only read.
class MOVRIVIEW_EXPORT X3DAIS_Geometry : public AIS_InteractiveObject
{
    DEFINE_STANDARD_RTTIEXT (X3DAIS_Geometry, AIS_InteractiveObject)
public:
    ~X3DAIS_Geometry() override;

    //! The X3D appearance, possibly null.
    Handle(X3DShape_Appearance) Appearance() const { return myAppearance; }

    //! Stores the appearance when it differs from the stored one; recomputes
    //! nothing (the caller marks the display modes for update).
    void SetAppearance (const Handle(X3DShape_Appearance)& theAppearance);

    const Handle(X3DRendering_X3DGeometryNode)& GeometryNode() const { return myGeometry; }

protected:
    X3DAIS_Geometry (const Handle(X3DRendering_X3DGeometryNode)& theGeometry,
                     const Handle(X3DShape_Appearance)& theAppearance);

    Handle(X3DShape_Appearance)          myAppearance;
    Handle(X3DRendering_X3DGeometryNode) myGeometry;
};

}
}

#endif
