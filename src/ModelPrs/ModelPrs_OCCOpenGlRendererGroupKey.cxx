/*
 * Builds the key that describes a highlight group, deriving its aspect from the source aspect and
 * the highlight style. Markers and lines get a fresh aspect in the highlight colour, while other
 * aspects are copied as a whole and recoloured, so the source stays unchanged.
 */
#include <movri/ModelPrs_OCCOpenGlRendererGroupKey.hxx>

#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_AspectMarker3d.hxx>

namespace movri {
namespace internal {

ModelPrs_OCCOpenGlRendererGroupKey ModelPrs_OCCOpenGlRendererGroupKey::ForHighlight (
    int theKind, const Handle(Graphic3d_PresentationAttributes)& theStyle, const Handle(Graphic3d_Aspects)& theSource)
{
    ModelPrs_OCCOpenGlRendererGroupKey aKey;
    aKey.Kind      = theKind;
    aKey.Closed    = false;
    aKey.Highlight = true;
    aKey.Style     = theStyle;
    // Without a source or a style the key goes back with a null Aspect.
    if (theSource.IsNull() || theStyle.IsNull()) {
        return aKey;
    }
    const Quantity_ColorRGBA& aColor = theStyle->ColorRGBA();
    if (Handle(Graphic3d_AspectMarker3d) aMarker = Handle(Graphic3d_AspectMarker3d)::DownCast (theSource)) {
        // The marker keeps its type and scale. GetRGB drops the alpha, which the face branch below
        // keeps.
        aKey.Aspect = new Graphic3d_AspectMarker3d (aMarker->Type(), aColor.GetRGB(), aMarker->Scale());
        return aKey;
    }
    if (Handle(Graphic3d_AspectLine3d) aLine = Handle(Graphic3d_AspectLine3d)::DownCast (theSource)) {
        aKey.Aspect = new Graphic3d_AspectLine3d (aColor.GetRGB(), aLine->LineType(), aLine->LineWidth());
        return aKey;
    }
    // Faces keep their own materials: the highlight style recolours them
    // at the draw exactly as it does a highlighted OCCT structure.
    Handle(Graphic3d_AspectFillArea3d) aFill = new Graphic3d_AspectFillArea3d();
    // Assigning through the base class copies the common aspect fields, whatever the dynamic type
    // of the source.
    static_cast<Graphic3d_Aspects&> (*aFill) = *theSource;
    // The assignment brought along the source's shader program, which the highlight copy must not
    // draw with.
    aFill->SetShaderProgram (Handle(Graphic3d_ShaderProgram)());
    aFill->SetInteriorColor (aColor);
    aFill->SetBackInteriorColor (aColor);
    aKey.Aspect = aFill;
    return aKey;
}

}
}
