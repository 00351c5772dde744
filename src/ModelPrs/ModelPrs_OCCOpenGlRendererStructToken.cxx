/*
 * Tracks what one structure has in the renderer: group tokens, matrix slot, highlights, pending
 * updates and the instancers that draw its content elsewhere. The first instancer shares the
 * structure's array ranges and borrows its matrix slot, while later ones get duplicated ranges.
 * Its own slot waits in myLentMatrix meanwhile, and giveSlotBack undoes the exchange before an
 * instancer is cleared. State changes run under the renderer's recursive mutex, and MarkDirty
 * queues the token with the renderer for updating.
 */
#include <movri/ModelPrs_OCCOpenGlRendererStructToken.hxx>

#include <movri/ModelPrs_OCCOpenGlRendererCStructure.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererArrayToken.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererGroupToken.hxx>

#include "ModelPrs_OCCOpenGlProxyCStructure.hxx"
#include "ModelPrs_OCCOpenGlProxyGroup.hxx"

#include <algorithm>

namespace movri {
namespace internal {

ModelPrs_OCCOpenGlRendererStructToken::ModelPrs_OCCOpenGlRendererStructToken (ModelPrs_OCCOpenGlRendererCStructure* theRenderer,
                                                                              ModelPrs_OCCOpenGlProxyCStructure* theStructure)
    : myRenderer (theRenderer),
      myStructure (theStructure),
      myLock (theRenderer != nullptr ? &theRenderer->Mutex() : nullptr)
{}

ModelPrs_OCCOpenGlRendererStructToken::~ModelPrs_OCCOpenGlRendererStructToken()
{
    myHighlights.clear();
    // Destroying a group token walks this token's instancers and releases the same group in them,
    // so the groups must go while myInstancers is still filled. The matrix tokens follow once the
    // arrays placed with them are dropped.
    myGroupTokens.clear();
    myInstancers.clear();
    myLentMatrix.reset();
    myMatrix.reset();
}

ModelPrs_OCCOpenGlRendererGroupToken* ModelPrs_OCCOpenGlRendererStructToken::FindGroupToken (
    const ModelPrs_OCCOpenGlProxyGroup* theGroup) const
{
    for (const std::shared_ptr<ModelPrs_OCCOpenGlRendererGroupToken>& aToken : myGroupTokens) {
        if (aToken->Group() == theGroup) {
            return aToken.get();
        }
    }
    return nullptr;
}

// Adds flags, and queues the token just when it goes from no flags to some. Starting at 0, flag 2
// queues it; adding flag 4 then gives 6 without a second entry. The token must be owned by a
// shared_ptr, as shared_from_this needs one.
void ModelPrs_OCCOpenGlRendererStructToken::MarkDirty (unsigned int theFlags)
{
    std::lock_guard<std::recursive_mutex> aLock (*myLock);
    const unsigned int aPrevious = myDirty;
    myDirty = aPrevious | theFlags;
    if (aPrevious == 0 && myDirty != 0 && myRenderer != nullptr) {
        myRenderer->QueueDirty (shared_from_this());
    }
}

void ModelPrs_OCCOpenGlRendererStructToken::Clear()
{
    std::lock_guard<std::recursive_mutex> aLock (*myLock);
    myVisibilitySource = nullptr;
    if (!myHighlights.empty()) {
        // OCCT keeps a structure highlighted while it computes it again: the
        // copies are made again at the next draw, of what it holds by then.
        for (const HighlightPair& aPair : myHighlights) {
            const ModelPrs_OCCOpenGlProxyCStructure* aStructure = static_cast<const ModelPrs_OCCOpenGlProxyCStructure*> (aPair.first);
            // A structure may already be waiting from an earlier Clear, so it is noted once.
            if (std::find (myLostHighlights.begin(), myLostHighlights.end(), aStructure) == myLostHighlights.end()) {
                myLostHighlights.push_back (aStructure);
            }
        }
        myHighlights.clear();
        MarkDirty (Dirty_All);
        if (myRenderer != nullptr) {
            myRenderer->NoteLostHighlights();
        }
    }
    {
        // The group tokens' destruction returns the ranges while the list is
        // already empty, so nothing reenters it.
        std::vector<std::shared_ptr<ModelPrs_OCCOpenGlRendererGroupToken>> aGroups;
        // This runs before the instancers are cleared: each destroyed group token still looks up
        // its counterpart in them and releases it.
        aGroups.swap (myGroupTokens);
        while (!aGroups.empty()) {
            aGroups.pop_back();
        }
    }
    for (auto anIter = myInstancers.rbegin(); anIter != myInstancers.rend(); ++anIter) {
        const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> anInstancer = *anIter;
        // The borrowed slot goes back before the instancer is cleared. The instancers stay in the
        // list; RemoveInstancer is what takes them out.
        giveSlotBack (*anInstancer);
        anInstancer->Clear();
    }
}

// The list holds raw pointers that RestoreLostHighlights dereferences, so a structure that is
// going away has to be taken out here first.
void ModelPrs_OCCOpenGlRendererStructToken::ForgetLostHighlight (const ModelPrs_OCCOpenGlProxyCStructure* theStructure)
{
    std::lock_guard<std::recursive_mutex> aLock (*myLock);
    myLostHighlights.erase (std::remove (myLostHighlights.begin(), myLostHighlights.end(), theStructure), myLostHighlights.end());
}

void ModelPrs_OCCOpenGlRendererStructToken::RestoreLostHighlights()
{
    std::lock_guard<std::recursive_mutex> aLock (*myLock);
    if (myLostHighlights.empty()) {
        return;
    }
    std::vector<const ModelPrs_OCCOpenGlProxyCStructure*> aLost;
    // The list is emptied before the calls. A highlight lost again during the restoring lands in
    // the fresh list and does not disturb this loop.
    aLost.swap (myLostHighlights);
    for (const ModelPrs_OCCOpenGlProxyCStructure* aStructure : aLost) {
        aStructure->RestoreHighlight();
    }
}

void ModelPrs_OCCOpenGlRendererStructToken::giveSlotBack (ModelPrs_OCCOpenGlRendererStructToken& theInstancer)
{
    // Sharing the same matrix token marks the instancer that borrowed the slot; for others there
    // is nothing to return.
    if (!myMatrix || theInstancer.myMatrix != myMatrix) {
        return;
    }
    // The first instancer drew in this slot: it gets its own earlier slot back.
    theInstancer.myMatrix = myLentMatrix;
    myLentMatrix.reset();
    // The slot last held the instancer's transformation, so this structure's own must be written
    // again. The instancer needs the same for the slot it gets back, if it has one.
    MarkDirty (Dirty_Transformation);
    if (theInstancer.myMatrix) {
        theInstancer.MarkDirty (Dirty_Transformation);
    }
}

// Takes the token out of use: instancers first, then highlights, groups and matrix, and at the end
// its registration with the renderer.
void ModelPrs_OCCOpenGlRendererStructToken::Detach()
{
    std::lock_guard<std::recursive_mutex> aLock (*myLock);
    // Unregistering may drop the last outside reference, so this one keeps the token alive to the
    // end of the method. The lock belongs to the renderer and outlives it.
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aSelf = shared_from_this();
    // RemoveInstancer erases from myInstancers, so the loop runs over a copy.
    const std::vector<std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>> anInstancers = myInstancers;
    for (auto anIter = anInstancers.rbegin(); anIter != anInstancers.rend(); ++anIter) {
        RemoveInstancer (*anIter);
    }
    // A detached token is drawn no more: its highlights are not made again.
    myHighlights.clear();
    myLostHighlights.clear();
    // Taking back a lent slot has marked this token dirty, but a detached token has nothing left
    // to update.
    myDirty = 0;
    Clear();
    myDirty = 0;
    myMatrix.reset();
    SetKind (0);
    if (myRenderer != nullptr) {
        myRenderer->UnregisterToken (this);
    }
}

void ModelPrs_OCCOpenGlRendererStructToken::AddGroupToken (const std::shared_ptr<ModelPrs_OCCOpenGlRendererGroupToken>& theToken)
{
    std::lock_guard<std::recursive_mutex> aLock (*myLock);
    if (ModelPrs_OCCOpenGlProxyGroup* aGroup = theToken->Group()) {
        // The group remembers the first live token registered for it. Tokens that instancers add
        // for the same group later leave that reference as it is.
        if (aGroup->GroupToken().expired()) {
            aGroup->SetGroupToken (theToken);
        }
    }
    myGroupTokens.push_back (theToken);
}

void ModelPrs_OCCOpenGlRendererStructToken::CreateGroupTokens (ModelPrs_OCCOpenGlProxyGroup& theGroup)
{
    std::lock_guard<std::recursive_mutex> aLock (*myLock);
    // The own token is added before those of the instancers, so that the group refers to this one
    // if it had none.
    AddGroupToken (std::make_shared<ModelPrs_OCCOpenGlRendererGroupToken> (this, &theGroup));
    for (const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>& anInstancer : myInstancers) {
        anInstancer->CreateGroupTokens (theGroup);
    }
}

void ModelPrs_OCCOpenGlRendererStructToken::RemoveGroupTokens (const ModelPrs_OCCOpenGlProxyGroup& theGroup)
{
    std::lock_guard<std::recursive_mutex> aLock (*myLock);
    // Instancers lose their tokens first, newest to oldest, before the one they mirror is removed.
    for (auto anIter = myInstancers.rbegin(); anIter != myInstancers.rend(); ++anIter) {
        (*anIter)->RemoveGroupTokens (theGroup);
    }
    auto aFound = std::find_if (myGroupTokens.begin(), myGroupTokens.end(),
                                [&theGroup] (const std::shared_ptr<ModelPrs_OCCOpenGlRendererGroupToken>& theToken) {
                                    return theToken->Group() == &theGroup;
                                });
    if (aFound == myGroupTokens.end()) {
        return;
    }
    ModelPrs_OCCOpenGlProxyGroup& aGroup = const_cast<ModelPrs_OCCOpenGlProxyGroup&> (theGroup);
    // The group's reference is reset just when it points to the token being removed; it may belong
    // to another structure.
    if (aGroup.GroupToken().lock() == *aFound) {
        aGroup.SetGroupToken (std::shared_ptr<ModelPrs_OCCOpenGlRendererGroupToken>());
    }
    // This reference puts off the token's destruction until the erase is complete. The token then
    // dies at the end of the method, still under the lock.
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererGroupToken> aRemoved = *aFound;
    myGroupTokens.erase (aFound);
}

// Gives the instancer a token for each group of this structure and adds it to the list. A null
// pointer or the token itself is ignored.
void ModelPrs_OCCOpenGlRendererStructToken::AddInstancer (const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>& theInstancer)
{
    std::lock_guard<std::recursive_mutex> aLock (*myLock);
    if (!theInstancer || theInstancer.get() == this) {
        return;
    }
    const bool isFirst = myInstancers.empty();
    // The first instancer is modelled on this structure, a later one on the instancer added just
    // before it.
    const ModelPrs_OCCOpenGlRendererStructToken& aSource = isFirst ? *this : *myInstancers.back();
    for (const std::shared_ptr<ModelPrs_OCCOpenGlRendererGroupToken>& aGroup : aSource.myGroupTokens) {
        std::shared_ptr<ModelPrs_OCCOpenGlRendererGroupToken> aNew =
            std::make_shared<ModelPrs_OCCOpenGlRendererGroupToken> (theInstancer.get(), aGroup->Group());
        aNew->CopyAspects (*aGroup);
        if (isFirst) {
            // The first instancer draws this structure's own ranges in its slot.
            aNew->ShareArrays (*aGroup);
        } else {
            // Later instancers draw ranges of their own, carrying their own slot.
            for (const std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>& anArray : aGroup->Arrays()) {
                aNew->AddArray (anArray->Duplicate (*aNew));
            }
        }
        theInstancer->AddGroupToken (aNew);
    }
    // While no slot is lent, the two matrix tokens change places. With this structure in slot 3
    // and the instancer in slot 7, the instancer now uses 3 and myLentMatrix keeps 7, which
    // giveSlotBack returns later. The instancer is marked dirty because its transformation must be
    // written to slot 3.
    if (!myLentMatrix) {
        myLentMatrix = theInstancer->myMatrix;
        myDirty = 0;
        theInstancer->myMatrix = myMatrix;
        theInstancer->MarkDirty (Dirty_Transformation);
    }
    myInstancers.push_back (theInstancer);
}

void ModelPrs_OCCOpenGlRendererStructToken::RemoveInstancer (const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>& theInstancer)
{
    std::lock_guard<std::recursive_mutex> aLock (*myLock);
    auto aFound = std::find (myInstancers.begin(), myInstancers.end(), theInstancer);
    if (aFound == myInstancers.end()) {
        return;
    }
    // The list may have held the last reference, so the instancer is kept alive until its slot is
    // returned and it is cleared.
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> anInstancer = *aFound;
    myInstancers.erase (aFound);
    giveSlotBack (*anInstancer);
    anInstancer->Clear();
}

}
}
