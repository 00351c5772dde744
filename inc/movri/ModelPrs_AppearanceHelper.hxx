#ifndef _ModelPrs_AppearanceHelper_HeaderFile
#define _ModelPrs_AppearanceHelper_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/core/ModelData_Color.hxx>

#include <Graphic3d_Aspects.hxx>
#include <Graphic3d_MaterialAspect.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <Quantity_Color.hxx>
#include <Quantity_ColorRGBA.hxx>
#include <TCollection_AsciiString.hxx>

#include <cstdint>
#include <utility>

class AIS_InteractiveObject;

namespace movri {

class ModelData_Appearance;
class ModelData_ColorObject;
class ModelData_MaterialObject;
class X3DShape_Appearance;

namespace internal {

//! Specular colour (red, green and blue used) of the default drawer's material.
extern MOVRIVIEW_EXPORT const ModelData_Color DefaultSpecularColor;
//! Font alias of the standard text font, "ModelPrs_StandardFont".
extern MOVRIVIEW_EXPORT const TCollection_AsciiString ModelPrs_StandardFont;
//! Font alias of the PMI text font, "ModelPrs_PMIFont".
extern MOVRIVIEW_EXPORT const TCollection_AsciiString ModelPrs_PMIFont;
//! Default X3D material colours: ambient, diffuse, specular, emissive (alpha 1).
extern MOVRIVIEW_EXPORT const ModelData_Color X3DDefaultMaterialColors[4];
//! The X3D scene graph's unit coefficient, taken when the library is loaded.
extern MOVRIVIEW_EXPORT const double X3DUnitCoefficient;

//! Turns core appearances (generic colour, material, line properties, texture
//! set) into OCCT presentation attributes.
//!
//! Colours are taken as sRGB; alpha becomes a material transparency. Values
//! outside the ranges OCCT accepts (channels, alpha and shininess outside 0..1
//! after scaling, non-positive widths, NaN) are clamped or replaced by defaults,
//! so a bad appearance never makes OCCT throw.
//!
//! An object's drawer gets `Setup` once, right after the object is made; then
//! `ApplyToDrawer` may run any number of times. `ApplyToDrawer` replaces the
//! Graphic3d aspects inside the drawer's own Prs3d aspects, so it must be given
//! a drawer set up by `Setup`. Stateless: calls on different drawers may run
//! on different threads.
class MOVRIVIEW_EXPORT ModelPrs_AppearanceHelper
{
public:
    //! Core colour to OCCT colour (sRGB); alpha dropped.
    static Quantity_Color Convert (const ModelData_Color& theColor);

    //! OCCT colour to core colour: the stored linear red, green, blue, alpha 1.
    static ModelData_Color Convert (const Quantity_Color& theColor);

    //! Core material to an OCCT material (physic type, shininess scaled from 0..128).
    static void Convert (const ModelData_MaterialObject& theMaterial, Graphic3d_MaterialAspect& theTarget);

    //! Material from a colour: diffuse = the colour, ambient = theAmbientFactor x
    //! the colour, transparency = 1 - alpha.
    static void ConvertColorToMaterial (const ModelData_ColorObject& theColor,
                                        Graphic3d_MaterialAspect& theTarget,
                                        float theAmbientFactor);

    //! The stipple of a line-type code: (factor, pattern); solid (1, 0xFFFF)
    //! for codes without a pattern of their own.
    static std::pair<std::uint16_t, std::uint16_t> LineStipple (int theLineType);

    //! True when the appearance has a generic colour equal to theColor (and,
    //! with a material, the material's diffuse colour is equal too). Core
    //! colours are compared as linear values here.
    static bool HasSameColor (const ModelData_Appearance& theAppearance, const Quantity_ColorRGBA& theColor);

    //! Installs the default aspects of an object's drawer; every aspect that
    //! `ApplyToDrawer` or the object's setters change becomes the drawer's own.
    static void Setup (const Handle(Prs3d_Drawer)& theDrawer);

    //! Applies the appearance to every aspect the presentations use. A null
    //! appearance changes nothing.
    static void ApplyToDrawer (const ModelData_Appearance& theAppearance, const Handle(Prs3d_Drawer)& theDrawer);

    //! Applies colour (and, without material, line properties) to an aspect in place.
    static void ApplyToAspects (const ModelData_Appearance& theAppearance, Graphic3d_Aspects& theAspects);

    //! The same on a copy of the Graphic3d aspect, installed into the Prs3d aspect.
    static void ApplyToLineAspect (const ModelData_Appearance& theAppearance, const Handle(Prs3d_LineAspect)& theAspect);
    static void ApplyToTextAspect (const ModelData_Appearance& theAppearance, const Handle(Prs3d_TextAspect)& theAspect);

    //! Stores a new appearance in a built object and marks its display modes
    //! for recomputation; instantiated for ModelData_Appearance and
    //! Handle(X3DShape_Appearance). Defined with the appearance update.
    template <typename AppearanceType>
    static void UpdateAppearance (const Handle(AIS_InteractiveObject)& theObject,
                                  const AppearanceType& theAppearance,
                                  int theChildIndex,
                                  bool thePriorityOfSubshapes);

    static void ApplyAppearance (const Handle(AIS_InteractiveObject)& theObject,
                                 const ModelData_Appearance& theAppearance,
                                 bool thePriorityOfSubshapes);

    static void ApplyX3DAppearance (const Handle(AIS_InteractiveObject)& theObject,
                                    const Handle(X3DShape_Appearance)& theAppearance,
                                    bool thePriorityOfSubshapes);
};

}
}

#endif
