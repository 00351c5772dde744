/*
 * Passes a visitor through the parts of an appearance in a fixed order: material, line properties,
 * fill properties, texture, texture transform. Parts that are not set are skipped, and VisitLeave
 * is called even if VisitEnter declines the children.
 */
#include <movri/core/X3DShape_Appearance.hxx>

#include <movri/core/X3DBase_NodeVisitor.hxx>

namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DShape_Appearance, X3DCore_X3DNode)

X3DShape_Appearance::~X3DShape_Appearance() = default;

void X3DShape_Appearance::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    if (theVisitor.VisitEnter (*this)) {
        if (!myMaterial.IsNull())         { myMaterial->Accept (theVisitor); }
        if (!myLineProperties.IsNull())   { myLineProperties->Accept (theVisitor); }
        if (!myFillProperties.IsNull())   { myFillProperties->Accept (theVisitor); }
        if (!myTexture.IsNull())          { myTexture->Accept (theVisitor); }
        if (!myTextureTransform.IsNull()) { myTextureTransform->Accept (theVisitor); }
    }
    theVisitor.VisitLeave (*this);
}

}
