/*
 * Ties an OCCT structure to a batching renderer through a struct token held by weak reference, and
 * falls back to plain OCCT behaviour once that token has expired or while its kind is 0.
 * SetDisplayMode has to set the kind before groups are made, because NewGroup picks the group type
 * by it. Later changes go to OCCT's own structure and to the token, so both descriptions stay in
 * step. A shadow shares the token of the structure it shadows, so the token's highlight copies are
 * listed with the structure that asked for them.
 */
#include "ModelPrs_OCCOpenGlProxyCStructure.hxx"

#include "ModelPrs_OCCOpenGlProxyGroup.hxx"
#include "ModelPrs_OCCOpenGlProxyStructureShadow.hxx"

#include <movri/ModelPrs_OCCOpenGlRendererCStructure.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererMatrixToken.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererStructToken.hxx>

#include <Graphic3d_AspectFillArea3d.hxx>

#include <algorithm>
#include <iterator>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlProxyCStructure, OpenGl_Structure)

namespace {

//! Matrix kind by presentation display mode 0 to 4; other modes are not batched.
constexpr int THE_KIND_OF_MODE[] = { 4, 1, 2, 4, 3 };

// Decides whether an existing highlight copy can be reused. With a null style on either side, only
// two nulls match. The fill aspects are compared by content, so two separate aspect objects with
// equal settings still count as the same style.
bool SameStyle (const Handle(Graphic3d_PresentationAttributes)& theA, const Handle(Graphic3d_PresentationAttributes)& theB)
{
    if (theA.IsNull() || theB.IsNull()) {
        return theA == theB;
    }
    if (theA->Method() != theB->Method() || theA->ZLayer() != theB->ZLayer() || theA->DisplayMode() != theB->DisplayMode()
        || !(theA->ColorRGBA() == theB->ColorRGBA())) {
        return false;
    }
    const Handle(Graphic3d_AspectFillArea3d)& aFillA = theA->BasicFillAreaAspect();
    const Handle(Graphic3d_AspectFillArea3d)& aFillB = theB->BasicFillAreaAspect();
    if (aFillA.IsNull() || aFillB.IsNull()) {
        return aFillA.IsNull() && aFillB.IsNull();
    }
    return aFillA->IsEqual (*aFillB);
}

}

// The range test comes before the table lookup, so mode 2 gives kind 2, mode 4 gives kind 3, and
// modes -1 and 5 give 0. The table size is cast to int to keep the comparison signed.
int ModelPrs_OCCOpenGlProxyCStructure::KindOfDisplayMode (int theDisplayMode) noexcept
{
    return theDisplayMode >= 0 && theDisplayMode < static_cast<int> (std::size (THE_KIND_OF_MODE))
         ? THE_KIND_OF_MODE[theDisplayMode]
         : 0;
}

ModelPrs_OCCOpenGlProxyCStructure::ModelPrs_OCCOpenGlProxyCStructure (const Handle(Graphic3d_StructureManager)& theManager,
                                                                      ModelPrs_OCCOpenGlRendererCStructure* theRenderer)
    : OpenGl_Structure (theManager)
{
    // OCCT sets the flag again at the first display and then reports the
    // change, so every displayed proxy reports its first visibility.
    visible = 0;
    if (theRenderer == nullptr) {
        return;
    }
    std::lock_guard<std::recursive_mutex> aLock (theRenderer->Mutex());
    std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken =
        std::make_shared<ModelPrs_OCCOpenGlRendererStructToken> (theRenderer, this);
    theRenderer->RegisterToken (aToken);
    // Only a weak reference is kept here, so the token outlives this constructor only if something
    // else owns it.
    myToken = aToken;
}

// Registers no token of its own: kind, matrix and highlight copies are those of the structure that
// theToken belongs to.
ModelPrs_OCCOpenGlProxyCStructure::ModelPrs_OCCOpenGlProxyCStructure (const Handle(Graphic3d_StructureManager)& theManager,
                                                                      const std::weak_ptr<ModelPrs_OCCOpenGlRendererStructToken>& theToken)
    : OpenGl_Structure (theManager),
      myToken (theToken)
{
    visible = 0;
}

// Clears the token, releases the OCCT side, then detaches, each token step under its own lock.
// After takeToken both lookups give null, so a structure that let its token go leaves the shared
// ranges alone.
ModelPrs_OCCOpenGlProxyCStructure::~ModelPrs_OCCOpenGlProxyCStructure()
{
    if (std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = myToken.lock()) {
        std::lock_guard<std::recursive_mutex> aLock (*aToken->Lock());
        if (aToken->Kind() != 0) {
            aToken->Clear();
        }
    }
    // The qualified call skips this class's own Release, which would clear the token a second
    // time.
    OpenGl_Structure::Release (Handle(OpenGl_Context)());
    if (std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = myToken.lock()) {
        std::lock_guard<std::recursive_mutex> aLock (*aToken->Lock());
        aToken->Detach();
    }
}

// Takes the strong reference before dropping the weak one, so the caller can still use the token
// while this structure already counts as plain.
std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> ModelPrs_OCCOpenGlProxyCStructure::takeToken()
{
    std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = myToken.lock();
    myToken.reset();
    return aToken;
}

bool ModelPrs_OCCOpenGlProxyCStructure::IsBatched() const
{
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = myToken.lock();
    return aToken && aToken->Kind() != 0;
}

void ModelPrs_OCCOpenGlProxyCStructure::SetDisplayMode (int theDisplayMode)
{
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = myToken.lock();
    if (!aToken) {
        return;
    }
    const int aKind = KindOfDisplayMode (theDisplayMode);
    // A batched structure draws nothing itself: OCCT's layers keep it out of
    // their culling trees, which moving it would otherwise rebuild. Layers
    // sort a structure by this flag when they take it, so it changes only
    // while the structure is not displayed.
    if (stick == 0) {
        IsMutable = aKind != 0 ? 1 : 0;
    }
    std::lock_guard<std::recursive_mutex> aLock (*aToken->Lock());
    // A new matrix is requested only when the kind changes. Modes 0 and 3 both map to kind 4, so
    // switching between them keeps the matrix, while going from mode 0 to 1 replaces kind 4 by 1
    // and allocates again.
    if (aToken->Kind() != aKind) {
        aToken->SetKind (aKind);
        aToken->SetMatrix (aToken->Renderer()->AllocateMatrix (aKind));
    }
}

void ModelPrs_OCCOpenGlProxyCStructure::MarkDisplayDirty()
{
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = myToken.lock();
    if (aToken && aToken->Kind() != 0) {
        aToken->MarkVisibilityDirty();
    }
}

void ModelPrs_OCCOpenGlProxyCStructure::SetTransformation (const Handle(TopLoc_Datum3D)& theTrsf)
{
    OpenGl_Structure::SetTransformation (theTrsf);
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = myToken.lock();
    if (aToken && aToken->Kind() != 0) {
        std::lock_guard<std::recursive_mutex> aLock (*aToken->Lock());
        aToken->MarkDirty (ModelPrs_OCCOpenGlRendererStructToken::Dirty_Transformation);
        // A null datum means no transformation, so the token receives the identity that gp_Trsf()
        // builds.
        aToken->SetTransformation (theTrsf.IsNull() ? gp_Trsf() : theTrsf->Trsf());
    }
}

void ModelPrs_OCCOpenGlProxyCStructure::OnVisibilityChanged()
{
    OpenGl_Structure::OnVisibilityChanged();
    MarkDisplayDirty();
}

// The token is cleared before OCCT's part, while the groups that its ranges came from are still in
// the structure.
void ModelPrs_OCCOpenGlProxyCStructure::Clear()
{
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = myToken.lock();
    if (aToken && aToken->Kind() != 0) {
        aToken->Clear();
    }
    OpenGl_Structure::Clear();
}

void ModelPrs_OCCOpenGlProxyCStructure::Release (const Handle(OpenGl_Context)& theGlCtx)
{
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = myToken.lock();
    if (aToken && aToken->Kind() != 0) {
        aToken->Clear();
    }
    OpenGl_Structure::Release (theGlCtx);
}

// Records this structure as an instancer on the other structure's token, not on its own. This
// needs two proxies whose tokens share one mutex and a batched kind here; with any other structure
// just OCCT's link is made.
void ModelPrs_OCCOpenGlProxyCStructure::Connect (Graphic3d_CStructure& theStructure)
{
    OpenGl_Structure::Connect (theStructure);
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = myToken.lock();
    ModelPrs_OCCOpenGlProxyCStructure* anOther = dynamic_cast<ModelPrs_OCCOpenGlProxyCStructure*> (&theStructure);
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> anOtherToken =
        anOther != nullptr ? anOther->Token() : std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>();
    if (aToken && aToken->Kind() != 0 && anOtherToken && anOtherToken->Lock() == aToken->Lock()) {
        anOtherToken->AddInstancer (aToken);
    }
}

// Undoes Connect in reverse order: the instancer entry goes first, then OCCT's link. The condition
// matches the one in Connect, and one guard covers both tokens because they share the mutex.
void ModelPrs_OCCOpenGlProxyCStructure::Disconnect (Graphic3d_CStructure& theStructure)
{
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = myToken.lock();
    ModelPrs_OCCOpenGlProxyCStructure* anOther = dynamic_cast<ModelPrs_OCCOpenGlProxyCStructure*> (&theStructure);
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> anOtherToken =
        anOther != nullptr ? anOther->Token() : std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>();
    if (aToken && aToken->Kind() != 0 && anOtherToken && anOtherToken->Lock() == aToken->Lock()) {
        std::lock_guard<std::recursive_mutex> aLock (*aToken->Lock());
        anOtherToken->RemoveInstancer (aToken);
    }
    OpenGl_Structure::Disconnect (theStructure);
}

Handle(Graphic3d_Group) ModelPrs_OCCOpenGlProxyCStructure::NewGroup (const Handle(Graphic3d_Structure)& theStruct)
{
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = myToken.lock();
    // A group made while the kind is 0 is a plain OCCT group. It stays plain if the kind changes
    // later, and HasPlainElements then reports it.
    if (!aToken || aToken->Kind() == 0) {
        return OpenGl_Structure::NewGroup (theStruct);
    }
    Handle(ModelPrs_OCCOpenGlProxyGroup) aGroup = new ModelPrs_OCCOpenGlProxyGroup (theStruct);
    myGroups.Append (aGroup);
    // The group has to get its token before it is returned: without one, its place() refuses every
    // array and they all become OCCT elements.
    aToken->CreateGroupTokens (*aGroup);
    return aGroup;
}

void ModelPrs_OCCOpenGlProxyCStructure::RemoveGroup (const Handle(Graphic3d_Group)& theGroup)
{
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = myToken.lock();
    const ModelPrs_OCCOpenGlProxyGroup* aGroup = dynamic_cast<const ModelPrs_OCCOpenGlProxyGroup*> (theGroup.get());
    if (aToken && aToken->Kind() != 0 && aGroup != nullptr) {
        // The tokens are removed while theGroup is still part of the structure; the OCCT call
        // below takes it out.
        aToken->RemoveGroupTokens (*aGroup);
    }
    OpenGl_Structure::RemoveGroup (theGroup);
}

// OCCT's call comes first because it stores the style and the highlight flag, which
// RestoreHighlight reads later.
void ModelPrs_OCCOpenGlProxyCStructure::GraphicHighlight (const Handle(Graphic3d_PresentationAttributes)& theStyle)
{
    OpenGl_Structure::GraphicHighlight (theStyle);
    placeHighlightCopy (theStyle);
}

void ModelPrs_OCCOpenGlProxyCStructure::RestoreHighlight() const
{
    if (highlight != 0 && !myHighlightStyle.IsNull()) {
        placeHighlightCopy (myHighlightStyle);
    }
}

// The last copy in the token's list is the one drawn, and each structure has at most one entry.
// This structure's entry is taken out, reused or rebuilt, and put back at the end. With copies of
// A and B listed, highlighting A again removes A, hides B and leaves the order B, A.
void ModelPrs_OCCOpenGlProxyCStructure::placeHighlightCopy (const Handle(Graphic3d_PresentationAttributes)& theStyle) const
{
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = myToken.lock();
    if (!aToken || aToken->Kind() == 0) {
        return;
    }
    std::lock_guard<std::recursive_mutex> aLock (*aToken->Lock());
    aToken->ForgetLostHighlight (this);
    std::vector<ModelPrs_OCCOpenGlRendererStructToken::HighlightPair>& aCopies = aToken->HighlightCopies();
    std::unique_ptr<ModelPrs_OCCOpenGlRendererHighlightCopy> aCopy;
    auto aFound = std::find_if (aCopies.begin(), aCopies.end(),
                                [this] (const ModelPrs_OCCOpenGlRendererStructToken::HighlightPair& thePair) {
                                    return thePair.first == this;
                                });
    if (aFound != aCopies.end()) {
        std::unique_ptr<ModelPrs_OCCOpenGlRendererHighlightCopy> anOld = std::move (aFound->second);
        aCopies.erase (aFound);
        // A copy in another style stays in anOld and is destroyed at the end of this block, before
        // its replacement is built.
        if (SameStyle (anOld->Style, theStyle)) {
            aCopy = std::move (anOld);
        }
    }
    if (!aCopy) {
        aCopy = aToken->Renderer()->BuildHighlightCopy (*aToken, theStyle);
        if (!aCopy) {
            return;
        }
    }
    // Looked up after this structure's own entry is gone, so it finds what was drawn beneath: the
    // last remaining copy, or the token's own matrix when the list is empty.
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererMatrixToken> aDrawn =
        aCopies.empty() ? aToken->Matrix() : aCopies.back().second->Matrix;
    if (aDrawn) {
        aDrawn->Hide();
    }
    aCopies.emplace_back (this, std::move (aCopy));
    aToken->MarkDirty (ModelPrs_OCCOpenGlRendererStructToken::Dirty_All);
}

// Removes only this structure's copy; copies placed by others on the same token stay. If A and B
// are listed and B is unhighlighted, A becomes the last entry again. The token is marked dirty
// only if a copy was really removed.
void ModelPrs_OCCOpenGlProxyCStructure::GraphicUnhighlight()
{
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = myToken.lock();
    if (aToken) {
        std::lock_guard<std::recursive_mutex> aLock (*aToken->Lock());
        aToken->ForgetLostHighlight (this);
        std::vector<ModelPrs_OCCOpenGlRendererStructToken::HighlightPair>& aCopies = aToken->HighlightCopies();
        auto aFound = std::find_if (aCopies.begin(), aCopies.end(),
                                    [this] (const ModelPrs_OCCOpenGlRendererStructToken::HighlightPair& thePair) {
                                        return thePair.first == this;
                                    });
        if (aToken->Kind() != 0 && aFound != aCopies.end()) {
            aCopies.erase (aFound);
            aToken->MarkDirty (ModelPrs_OCCOpenGlRendererStructToken::Dirty_All);
        }
    }
    OpenGl_Structure::GraphicUnhighlight();
}

// A batched structure's shadow receives the same token, so it refers to the same ranges instead of
// copying them. The token then takes its visibility from the shadow, and the dirty mark makes that
// change known.
Handle(Graphic3d_CStructure) ModelPrs_OCCOpenGlProxyCStructure::ShadowLink (const Handle(Graphic3d_StructureManager)& theManager) const
{
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = myToken.lock();
    if (!aToken || aToken->Kind() == 0) {
        return OpenGl_Structure::ShadowLink (theManager);
    }
    Handle(ModelPrs_OCCOpenGlProxyStructureShadow) aShadow = new ModelPrs_OCCOpenGlProxyStructureShadow (theManager, myToken);
    std::lock_guard<std::recursive_mutex> aLock (*aToken->Lock());
    aToken->SetVisibilitySource (aShadow.get());
    aToken->MarkDirty (ModelPrs_OCCOpenGlRendererStructToken::Dirty_Visibility);
    return aShadow;
}

// A null group or one of another type counts as plain, because only proxy groups can tell what
// they hold. The same goes for an instanced structure that is not a proxy; an instanced proxy is
// asked in turn. A structure with no groups and no instanced structure gives false.
bool ModelPrs_OCCOpenGlProxyCStructure::HasPlainElements() const
{
    for (Graphic3d_SequenceOfGroup::Iterator anIter (myGroups); anIter.More(); anIter.Next()) {
        // Asked per structure and frame: the type check is cheaper than a dynamic_cast.
        const Handle(Graphic3d_Group)& aGroup = anIter.Value();
        if (aGroup.IsNull() || !aGroup->IsKind (STANDARD_TYPE (ModelPrs_OCCOpenGlProxyGroup))
            || static_cast<const ModelPrs_OCCOpenGlProxyGroup*> (aGroup.get())->HasPlainElements()) {
            return true;
        }
    }
    if (myInstancedStructure != nullptr) {
        const ModelPrs_OCCOpenGlProxyCStructure* aProxy = dynamic_cast<const ModelPrs_OCCOpenGlProxyCStructure*> (myInstancedStructure);
        return aProxy == nullptr || aProxy->HasPlainElements();
    }
    return false;
}

// With one text beside batched triangles, OCCT's drawing still runs for the whole structure, and
// proxy groups without plain elements skip themselves in their own Render.
void ModelPrs_OCCOpenGlProxyCStructure::Render (const Handle(OpenGl_Workspace)& theWorkspace) const
{
    // The batched ranges are drawn by the renderer structure.
    if (IsBatched() && !HasPlainElements()) {
        return;
    }
    OpenGl_Structure::Render (theWorkspace);
}

}
}
