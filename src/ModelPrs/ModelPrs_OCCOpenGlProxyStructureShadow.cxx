/*
 * Ties a shadow's end of use to the token it shares: the destructor, Clear and Release all call
 * Detach before the base class does its part.
 */
#include "ModelPrs_OCCOpenGlProxyStructureShadow.hxx"

#include <movri/ModelPrs_OCCOpenGlRendererStructToken.hxx>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlProxyStructureShadow, ModelPrs_OCCOpenGlProxyCStructure)

ModelPrs_OCCOpenGlProxyStructureShadow::ModelPrs_OCCOpenGlProxyStructureShadow (
    const Handle(Graphic3d_StructureManager)& theManager, const std::weak_ptr<ModelPrs_OCCOpenGlRendererStructToken>& theToken)
    : ModelPrs_OCCOpenGlProxyCStructure (theManager, theToken)
{}

ModelPrs_OCCOpenGlProxyStructureShadow::~ModelPrs_OCCOpenGlProxyStructureShadow()
{
    Detach();
}

void ModelPrs_OCCOpenGlProxyStructureShadow::Detach()
{
    // The highlight goes first, while this structure still has its token.
    if (highlight != 0) {
        GraphicUnhighlight();
    }
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = takeToken();
    if (aToken) {
        std::lock_guard<std::recursive_mutex> aLock (*aToken->Lock());
        aToken->ForgetLostHighlight (this);
        // A source set by another structure since then is left in place.
        if (aToken->VisibilitySource() == this) {
            aToken->SetVisibilitySource (nullptr);
        }
        // With no source set, ApplyDirtyTokens reads visibility from the token's own structure, so
        // the slot has to be looked at again.
        aToken->MarkDirty (ModelPrs_OCCOpenGlRendererStructToken::Dirty_Visibility);
    }
}

void ModelPrs_OCCOpenGlProxyStructureShadow::SetTransformation (const Handle(TopLoc_Datum3D)& theTrsf)
{
    OpenGl_Structure::SetTransformation (theTrsf);
}

void ModelPrs_OCCOpenGlProxyStructureShadow::Clear()
{
    Detach();
    OpenGl_Structure::Clear();
}

void ModelPrs_OCCOpenGlProxyStructureShadow::Release (const Handle(OpenGl_Context)& theGlCtx)
{
    Detach();
    OpenGl_Structure::Release (theGlCtx);
}

}
}
