#ifndef _X3DAIS_Helper_HeaderFile
#define _X3DAIS_Helper_HeaderFile

#include <movri/ModelPrs_DisplayMode.hxx>
#include <movri/ModelPrs_Macro.hxx>

#include <AIS_InteractiveObject.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_MaterialAspect.hxx>
#include <Graphic3d_TextureRoot.hxx>
#include <Prs3d_Drawer.hxx>
#include <Quantity_Color.hxx>

namespace movri {

class ModelData_Color;
class X3DShape_Appearance;
class X3DShape_Material;
class X3DShape_TwoSidedMaterial;
class X3DShape_X3DMaterialNode;
class X3DTexturing_X3DTextureNode;

namespace internal {

//! Turns the X3D appearance nodes (material, line and fill properties,
//! texture and texture transform) into OCCT aspects, installs the default X3D
//! aspects in a drawer, and combines interactive objects into containers.
//!
//! Colours are read as sRGB; channels, shininess and transparency outside 0..1
//! are clamped before they reach OCCT. The appearance conversions never change
//! the aspects they are handed: the first change replaces the caller's handle
//! by a copy (so drawers shared by several objects stay untouched). Reentrant:
//! every operation touches only its arguments.
class MOVRIVIEW_EXPORT X3DAIS_Helper
{
public:
    //! The X3D unit coefficient, read at each call.
    static double UnitCoef();

    //! Adds theObject (not null) to theTarget: a null target becomes the
    //! object; a multiple-connected target connects it; any other target is
    //! replaced by a new multiple-connected container of (target, object) with
    //! the shared highlight drawers and highlight mode 0.
    static void Append (const Handle(AIS_InteractiveObject)& theObject, Handle(AIS_InteractiveObject)& theTarget);

    //! Installs the X3D defaults in theDrawer: point markers (type point,
    //! colour 207, scale 2), solid lines (colour 207, width 1) and a new
    //! shading aspect with the default material on both sides and black edges.
    static void Setup (const Handle(Prs3d_Drawer)& theDrawer);

    //! The default X3D material (physic type).
    static void Reset (Graphic3d_MaterialAspect& theMaterial);

    //! Both materials of the aspect become the default one, without
    //! front/back distinction; changed in place. A null aspect is ignored.
    static void Reset (const Handle(Graphic3d_AspectFillArea3d)& theAspect);

    //! Core colour (sRGB, clamped) to an OCCT colour; alpha dropped.
    static void Convert (const ModelData_Color& theColor, Quantity_Color& theResult);

    //! The diffuse (emissive) colour of a one-sided material; false and the
    //! colour untouched for a null node or another material kind.
    static bool DiffuseColor (const opencascade::handle<X3DShape_X3DMaterialNode>& theMaterial, ModelData_Color& theColor);
    static bool EmissiveColor (const opencascade::handle<X3DShape_X3DMaterialNode>& theMaterial, ModelData_Color& theColor);

    //! Material conversions (physic type, ambient = intensity x diffuse).
    static void Convert (const X3DShape_Material& theMaterial, Graphic3d_MaterialAspect& theResult);
    //! The front side of a two-sided material.
    static void Convert (const X3DShape_TwoSidedMaterial& theMaterial, Graphic3d_MaterialAspect& theResult);
    static void Convert (const X3DShape_TwoSidedMaterial& theMaterial,
                         Graphic3d_MaterialAspect& theFront, Graphic3d_MaterialAspect& theBack);

    //! The OCCT texture of a texture node (image, pixel or the first of a
    //! multi texture), or null when none can be made. A pixel texture shares
    //! the node's pixel buffer and keeps it alive as long as the texture lives.
    static void Convert (const X3DTexturing_X3DTextureNode& theTexture, Handle(Graphic3d_TextureRoot)& theResult);

    //! Line aspect from an appearance: colour from the material (emissive or
    //! diffuse) unless theIgnoreColor, width and stipple from applied line
    //! properties. A null appearance changes nothing.
    static void Convert (const opencascade::handle<X3DShape_Appearance>& theAppearance,
                         bool theIgnoreColor,
                         Handle(Graphic3d_AspectLine3d)& theLine,
                         bool theUseEmissive);

    //! Fill and line aspects from an appearance for a display mode (shaded
    //! modes 1, 2, 4): materials (the default one with theIgnoreMaterial),
    //! hatching, texture, back-face culling, no fill edges; the line aspect in
    //! modes 0, 2, 3, 4 (black in 2 and 4). Neither handle may be null.
    static void Convert (const opencascade::handle<X3DShape_Appearance>& theAppearance,
                         bool theIgnoreMaterial,
                         bool theSuppressBackFaces,
                         ModelPrs_DisplayMode theMode,
                         Handle(Graphic3d_AspectFillArea3d)& theFill,
                         Handle(Graphic3d_AspectLine3d)& theLine);
};

}
}

#endif
