#include <movri/ModelPrs_OCCOpenGlRendererGroupKey.hxx>

#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_AspectLine3d.hxx>

namespace movri {
namespace internal {

namespace {

void TintMaterial (Graphic3d_MaterialAspect& theMaterial, const Quantity_ColorRGBA& theColor, float theShininess)
{
    theMaterial.SetColor (theColor.GetRGB());
    theMaterial.SetTransparency (1.0f - theColor.Alpha());
    theMaterial.SetShininess (theShininess);
}

}

ModelPrs_OCCOpenGlRendererGroupKey ModelPrs_OCCOpenGlRendererGroupKey::ForHighlight (
    int theKind, const Handle(Graphic3d_PresentationAttributes)& theStyle, const Handle(Graphic3d_Aspects)& theSource)
{
    ModelPrs_OCCOpenGlRendererGroupKey aKey;
    aKey.Kind      = theKind;
    aKey.Closed    = false;
    aKey.Highlight = true;
    if (theSource.IsNull() || theStyle.IsNull()) {
        return aKey;
    }
    const Quantity_ColorRGBA& aColor = theStyle->ColorRGBA();
    if (Handle(Graphic3d_AspectLine3d) aLine = Handle(Graphic3d_AspectLine3d)::DownCast (theSource)) {
        aKey.Aspect = new Graphic3d_AspectLine3d (aColor.GetRGB(), aLine->LineType(), aLine->LineWidth());
        return aKey;
    }
    const Handle(Graphic3d_AspectFillArea3d)& aBasic = theStyle->BasicFillAreaAspect();
    const Handle(Graphic3d_Aspects) aMaterials = aBasic.IsNull() ? theSource : Handle(Graphic3d_Aspects) (aBasic);
    Graphic3d_MaterialAspect aFront = aMaterials->FrontMaterial();
    Graphic3d_MaterialAspect aBack  = aMaterials->BackMaterial();
    TintMaterial (aFront, aColor, theSource->FrontMaterial().Shininess());
    TintMaterial (aBack, aColor, theSource->BackMaterial().Shininess());
    Handle(Graphic3d_AspectFillArea3d) aFill =
        new Graphic3d_AspectFillArea3d (theSource->InteriorStyle(), aColor.GetRGB(), aColor.GetRGB(),
                                        theSource->EdgeLineType(), theSource->EdgeWidth(), aFront, aBack);
    aFill->SetInteriorColor (aColor);
    aFill->SetBackInteriorColor (aColor);
    aKey.Aspect = aFill;
    return aKey;
}

}
}
