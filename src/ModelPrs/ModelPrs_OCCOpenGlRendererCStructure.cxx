#include <movri/ModelPrs_OCCOpenGlRendererCStructure.hxx>

#include <movri/ModelPrs_OCCOpenGlPrimitiveArray.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererArrayToken.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererGroupToken.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererMatrixToken.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererStructToken.hxx>
#include <movri/ModelPrs_OCCOpenGlStructure.hxx>

#include "ModelPrs_OCCOpenGlProxyCStructure.hxx"

#include <OpenGl_GraphicDriver.hxx>
#include <OpenGl_Workspace.hxx>

#include <algorithm>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlRendererCStructure, OpenGl_Structure)

namespace {

//! Matrix kinds of the highlight copies: faces of shaded structures, lines of wireframes.
constexpr int THE_KIND_SHADED            = 1;
constexpr int THE_KIND_WIREFRAME         = 4;
constexpr int THE_KIND_HIGHLIGHT_SHADED  = 5;
constexpr int THE_KIND_HIGHLIGHT_LINES   = 6;

//! Whether a new group of theKey is drawn before theGroup.
bool SortsBefore (const ModelPrs_OCCOpenGlRendererGroupKey& theKey, const ModelPrs_OCCOpenGlRendererGroup& theGroup)
{
    if (theKey.Kind != theGroup.MatrixKind()) {
        return theKey.Kind < theGroup.MatrixKind();
    }
    if (theKey.Closed != static_cast<bool> (theGroup.IsClosed())) {
        return theKey.Closed;
    }
    if (theKey.Highlight != theGroup.IsHighlight()) {
        return !theKey.Highlight;
    }
    const Handle(Graphic3d_Aspects) anAspect = theGroup.Aspects();
    if (theKey.Aspect.IsNull() || anAspect.IsNull() || theKey.Aspect->IsEqual (*anAspect)) {
        return false;
    }
    const float aKeyAlpha   = theKey.Aspect->FrontMaterial().Transparency();
    const float aGroupAlpha = anAspect->FrontMaterial().Transparency();
    if (aKeyAlpha != aGroupAlpha) {
        return aKeyAlpha > aGroupAlpha;
    }
    return theKey.Aspect.get() < anAspect.get();
}

}

ModelPrs_OCCOpenGlRendererCStructure::ModelPrs_OCCOpenGlRendererCStructure (const Handle(Graphic3d_StructureManager)& theManager,
                                                                            ModelPrs_OCCOpenGlStructure* theHost)
    : OpenGl_Structure (theManager),
      myHost (theHost)
{}

ModelPrs_OCCOpenGlRendererCStructure::~ModelPrs_OCCOpenGlRendererCStructure()
{
    std::lock_guard<std::recursive_mutex> aLock (myLock);
    detachAll (nullptr);
    OpenGl_Structure::Release (Handle(OpenGl_Context)());
    myDirty.clear();
    myTokens.clear();
}

std::shared_ptr<ModelPrs_OCCOpenGlRendererMatrixToken> ModelPrs_OCCOpenGlRendererCStructure::AllocateMatrix (int theKind)
{
    std::lock_guard<std::recursive_mutex> aLock (myLock);
    return myMatrices.AllocateMatrix (theKind);
}

Handle(ModelPrs_OCCOpenGlRendererGroup) ModelPrs_OCCOpenGlRendererCStructure::FindOrCreateGroup (
    const ModelPrs_OCCOpenGlRendererGroupKey& theKey)
{
    std::lock_guard<std::recursive_mutex> aLock (myLock);
    for (Graphic3d_SequenceOfGroup::Iterator anIter (myGroups); anIter.More(); anIter.Next()) {
        Handle(ModelPrs_OCCOpenGlRendererGroup) aGroup = Handle(ModelPrs_OCCOpenGlRendererGroup)::DownCast (anIter.Value());
        if (!aGroup.IsNull() && aGroup->MatrixKind() == theKey.Kind
            && static_cast<bool> (aGroup->IsClosed()) == theKey.Closed && aGroup->IsHighlight() == theKey.Highlight
            && !aGroup->Aspects().IsNull() && !theKey.Aspect.IsNull() && aGroup->Aspects()->IsEqual (*theKey.Aspect)) {
            return aGroup;
        }
    }
    Handle(ModelPrs_OCCOpenGlRendererGroup) aGroup = new ModelPrs_OCCOpenGlRendererGroup (myHost, theKey);
    for (int anIndex = 1; anIndex <= myGroups.Length(); ++anIndex) {
        Handle(ModelPrs_OCCOpenGlRendererGroup) anOther = Handle(ModelPrs_OCCOpenGlRendererGroup)::DownCast (myGroups.Value (anIndex));
        if (!anOther.IsNull() && SortsBefore (theKey, *anOther)) {
            myGroups.InsertBefore (anIndex, aGroup);
            return aGroup;
        }
    }
    myGroups.Append (aGroup);
    return aGroup;
}

std::unique_ptr<ModelPrs_OCCOpenGlRendererHighlightCopy> ModelPrs_OCCOpenGlRendererCStructure::BuildHighlightCopy (
    ModelPrs_OCCOpenGlRendererStructToken& theToken, const Handle(Graphic3d_PresentationAttributes)& theStyle)
{
    std::lock_guard<std::recursive_mutex> aLock (myLock);
    const int aKind = theToken.Kind() == THE_KIND_SHADED    ? THE_KIND_HIGHLIGHT_SHADED
                    : theToken.Kind() == THE_KIND_WIREFRAME ? THE_KIND_HIGHLIGHT_LINES
                                                            : 0;
    if (aKind == 0) {
        return nullptr;
    }
    const Graphic3d_TypeOfPrimitiveArray aType =
        aKind == THE_KIND_HIGHLIGHT_SHADED ? Graphic3d_TOPA_TRIANGLES : Graphic3d_TOPA_SEGMENTS;
    std::vector<std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>> aKept;
    Handle(Graphic3d_Aspects) aSourceAspect;
    for (const std::shared_ptr<ModelPrs_OCCOpenGlRendererGroupToken>& aGroup : theToken.GroupTokens()) {
        if (aSourceAspect.IsNull()) {
            aSourceAspect = aGroup->GroupAspect();
        }
        for (const std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>& anArray : aGroup->Arrays()) {
            if (anArray->Array() != nullptr && anArray->Array()->PrimitiveType() == aType) {
                aKept.push_back (anArray);
            }
        }
    }
    if (aKept.empty()) {
        return nullptr;
    }
    std::unique_ptr<ModelPrs_OCCOpenGlRendererHighlightCopy> aCopy (new ModelPrs_OCCOpenGlRendererHighlightCopy());
    aCopy->Matrix = AllocateMatrix (aKind);
    ModelPrs_OCCOpenGlRendererGroupKey aKey = ModelPrs_OCCOpenGlRendererGroupKey::ForHighlight (aKind, theStyle, aSourceAspect);
    if (aKey.Aspect.IsNull()) {
        return nullptr;
    }
    // Closed volumes stay closed in the copy (back faces culled, as OCCT draws
    // a highlighted structure): one range per closed flag of the sources.
    for (const bool isClosed : { true, false }) {
        std::vector<std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>> aSources;
        for (const std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>& anArray : aKept) {
            if (static_cast<bool> (anArray->Array()->OwnerGroup()->IsClosed()) == isClosed) {
                aSources.push_back (anArray);
            }
        }
        if (aSources.empty()) {
            continue;
        }
        aKey.Closed = isClosed;
        Handle(ModelPrs_OCCOpenGlRendererGroup) aGroup = FindOrCreateGroup (aKey);
        std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken> aPlaced = aGroup->PlaceCopy (aCopy->Matrix, aSources);
        if (aPlaced) {
            aCopy->Arrays.push_back (aPlaced);
        }
    }
    aCopy->Style = theStyle;
    return aCopy;
}

void ModelPrs_OCCOpenGlRendererCStructure::RegisterToken (const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>& theToken)
{
    std::lock_guard<std::recursive_mutex> aLock (myLock);
    myTokens.push_back (theToken);
}

void ModelPrs_OCCOpenGlRendererCStructure::UnregisterToken (const ModelPrs_OCCOpenGlRendererStructToken* theToken)
{
    std::lock_guard<std::recursive_mutex> aLock (myLock);
    auto aFound = std::find_if (myTokens.begin(), myTokens.end(),
                                [theToken] (const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>& theEntry) {
                                    return theEntry.get() == theToken;
                                });
    if (aFound != myTokens.end()) {
        myTokens.erase (aFound);
    }
}

void ModelPrs_OCCOpenGlRendererCStructure::QueueDirty (const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>& theToken)
{
    std::lock_guard<std::recursive_mutex> aLock (myLock);
    myDirty.push_back (theToken);
}

void ModelPrs_OCCOpenGlRendererCStructure::ApplyDirtyTokens()
{
    std::lock_guard<std::recursive_mutex> aLock (myLock);
    std::vector<std::weak_ptr<ModelPrs_OCCOpenGlRendererStructToken>> aDirty;
    aDirty.swap (myDirty);
    for (const std::weak_ptr<ModelPrs_OCCOpenGlRendererStructToken>& anEntry : aDirty) {
        const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = anEntry.lock();
        if (!aToken) {
            continue;
        }
        const unsigned int aFlags = aToken->TakeDirtyFlags();
        if (aFlags == 0 || aToken->LentMatrix()) {
            continue;
        }
        const std::vector<ModelPrs_OCCOpenGlRendererStructToken::HighlightPair>& aCopies = aToken->HighlightCopies();
        const std::shared_ptr<ModelPrs_OCCOpenGlRendererMatrixToken> aTarget =
            aCopies.empty() ? aToken->Matrix() : aCopies.back().second->Matrix;
        if (!aTarget || aTarget->Buffer().IsNull()) {
            continue;
        }
        const Graphic3d_CStructure* aSource = aToken->VisibilitySource() != nullptr
                                            ? aToken->VisibilitySource()
                                            : static_cast<const Graphic3d_CStructure*> (aToken->Structure());
        const bool isShown = aSource != nullptr && aSource->stick != 0 && aSource->visible != 0;
        if (!isShown) {
            aTarget->Hide();
            continue;
        }
        const bool isOwnZero = !aToken->Matrix() || aToken->Matrix()->IsZero();
        if ((aFlags & ModelPrs_OCCOpenGlRendererStructToken::Dirty_Transformation) != 0 || isOwnZero) {
            if (aTarget->Buffer()->WriteMatrix (aTarget->Slot(), aToken->Transformation())) {
                aTarget->RefreshArrays();
            }
        }
    }
}

void ModelPrs_OCCOpenGlRendererCStructure::Render (const Handle(OpenGl_Workspace)& theWorkspace) const
{
    std::lock_guard<std::recursive_mutex> aLock (myLock);
    ModelPrs_OCCOpenGlRendererCStructure* aSelf = const_cast<ModelPrs_OCCOpenGlRendererCStructure*> (this);
    aSelf->ApplyDirtyTokens();
    std::vector<Handle(Graphic3d_Group)> anUnused;
    for (Graphic3d_SequenceOfGroup::Iterator anIter (myGroups); anIter.More(); anIter.Next()) {
        Handle(ModelPrs_OCCOpenGlRendererGroup) aGroup = Handle(ModelPrs_OCCOpenGlRendererGroup)::DownCast (anIter.Value());
        if (!aGroup.IsNull() && aGroup->NbArrays() < 1) {
            anUnused.push_back (aGroup);
        }
    }
    for (const Handle(Graphic3d_Group)& aGroup : anUnused) {
        aSelf->OpenGl_Structure::RemoveGroup (aGroup);
    }
    OpenGl_Structure::Render (theWorkspace);
}

void ModelPrs_OCCOpenGlRendererCStructure::resetTokens()
{
    myDirty.clear();
    const std::vector<std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>> aTokens = myTokens;
    for (auto anIter = aTokens.rbegin(); anIter != aTokens.rend(); ++anIter) {
        (*anIter)->Clear();
    }
}

void ModelPrs_OCCOpenGlRendererCStructure::detachAll (OpenGl_Context* theCtx)
{
    resetTokens();
    const std::vector<std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>> aTokens = myTokens;
    for (const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>& aToken : aTokens) {
        aToken->Detach();
    }
    myDirty.clear();
    myMatrices.Release (theCtx);
}

void ModelPrs_OCCOpenGlRendererCStructure::Clear()
{
    {
        std::lock_guard<std::recursive_mutex> aLock (myLock);
        resetTokens();
    }
    OpenGl_Structure::Clear();
}

void ModelPrs_OCCOpenGlRendererCStructure::Release (const Handle(OpenGl_Context)& theCtx)
{
    std::lock_guard<std::recursive_mutex> aLock (myLock);
    detachAll (theCtx.get());
    OpenGl_Structure::Release (theCtx);
}

}
}
