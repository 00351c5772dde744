/*
 * Batches the arrays of many structures into shared groups, keeps those groups in draw order, and
 * brings matrix slots up to date before each draw. FindOrCreateGroup finds or places a group
 * through an index that must stay in step with the group sequence, so code that removes groups
 * also clears their index entries. Tokens register here and are queued when they change; Render
 * works off that queue, drops groups without arrays and then draws. The lock is recursive because
 * locked methods call one another, while the helpers with lower-case names take no lock and rely
 * on their caller.
 */
#include <movri/ModelPrs_OCCOpenGlRendererCStructure.hxx>

#include <movri/ModelPrs_OCCOpenGlPrimitiveArray.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererArrayToken.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererGroupToken.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererMatrixToken.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererStructToken.hxx>
#include <movri/ModelPrs_OCCOpenGlStructure.hxx>

#include "ModelPrs_OCCOpenGlProxyCStructure.hxx"

#include <Graphic3d_AspectMarker3d.hxx>

#include <OpenGl_GraphicDriver.hxx>
#include <OpenGl_Workspace.hxx>

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <cmath>
#include <functional>
#include <tuple>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlRendererCStructure, OpenGl_Structure)

namespace {

//! Matrix kinds of the highlight copies: faces of shaded structures, lines of wireframes.
constexpr int THE_KIND_SHADED            = 1;
// BuildHighlightCopy maps kind 1 to 5 and kind 4 to 6, and makes no copy for other kinds.
// GroupOrder compares kinds first, so groups of kinds 5 and 6 are drawn after groups of these two.
constexpr int THE_KIND_WIREFRAME         = 4;
constexpr int THE_KIND_HIGHLIGHT_SHADED  = 5;
constexpr int THE_KIND_HIGHLIGHT_LINES   = 6;

//! Cells per unit of a colour component in the group index: equal colours
//! (closer than Quantity_Color's epsilon) fall into the same or adjacent cells.
constexpr double THE_COLOUR_CELLS = 64.0;

//! The colours a group index entry is filed under: the interior colour and the
//! front material's diffuse colour.
std::array<double, 6> IndexedComponents (const Graphic3d_Aspects& theAspect)
{
    const Quantity_Color& anInterior = theAspect.InteriorColor();
    const Quantity_Color& aDiffuse   = theAspect.FrontMaterial().DiffuseColor();
    return { anInterior.Red(), anInterior.Green(), anInterior.Blue(), aDiffuse.Red(), aDiffuse.Green(), aDiffuse.Blue() };
}

// The result depends on the order in which values are mixed in, so a key must be hashed in the
// same sequence when it is filed and when it is looked up.
std::size_t MixHash (std::size_t theHash, std::size_t theValue) noexcept
{
    return theHash ^ (theValue + 0x9e3779b97f4a7c15ull + (theHash << 6) + (theHash >> 2));
}

// Covers the parts of a key that must match exactly, without any tolerance. The aspect must not be
// null. Aspects that differ in something not hashed here or in the colours share a hash and are
// told apart later by IsEqual.
std::size_t FlagsHash (const ModelPrs_OCCOpenGlRendererGroupKey& theKey)
{
    std::size_t aHash = static_cast<std::size_t> (theKey.Kind);
    aHash = MixHash (aHash, theKey.Closed ? 1u : 0u);
    aHash = MixHash (aHash, theKey.Highlight ? 1u : 0u);
    return MixHash (aHash, static_cast<std::size_t> (theKey.Aspect->InteriorStyle()));
}

//! The hashes under which an aspect equal to theKey's may be filed: one per
//! combination of the colour cells within the colour epsilon of theKey's
//! components (nearly always one). The exact cell of each component first: the
//! hash a group of that key is filed under.
std::vector<std::size_t> CandidateHashes (const ModelPrs_OCCOpenGlRendererGroupKey& theKey)
{
    const std::array<double, 6> aComponents = IndexedComponents (*theKey.Aspect);
    const double anEpsilon = Quantity_Color::Epsilon();
    std::vector<std::size_t> aHashes (1, FlagsHash (theKey));
    for (const double aComponent : aComponents) {
        // With an epsilon of 0.0001, a component of 0.3 gives cell 19 three times and adds one
        // hash, while 0.5 gives 32, 31 and 32, so both cells are tried. Each component that close
        // to a cell boundary doubles the list, up to 64 hashes for six components.
        const long long anExact = static_cast<long long> (std::floor (aComponent * THE_COLOUR_CELLS));
        const long long aLow    = static_cast<long long> (std::floor ((aComponent - anEpsilon) * THE_COLOUR_CELLS));
        const long long aHigh   = static_cast<long long> (std::floor ((aComponent + anEpsilon) * THE_COLOUR_CELLS));
        std::vector<std::size_t> aNext;
        aNext.reserve (aHashes.size() * static_cast<std::size_t> (aHigh - aLow + 1));
        for (const std::size_t aHash : aHashes) {
            // The exact cell is added before its neighbours in each round, so the front of the
            // list stays the hash made of exact cells alone. FindOrCreateGroup files new groups
            // under that one.
            aNext.push_back (MixHash (aHash, static_cast<std::size_t> (anExact)));
            for (long long aCell = aLow; aCell <= aHigh; ++aCell) {
                if (aCell != anExact) {
                    aNext.push_back (MixHash (aHash, static_cast<std::size_t> (aCell)));
                }
            }
        }
        aHashes.swap (aNext);
    }
    return aHashes;
}

//! Where a group's key sorts among the groups of the structure, and the
//! group (which tells equal keys apart).
struct GroupOrder
{
    int         Kind;
    int         Open;      //!< 0 for closed volumes: drawn first
    int         Highlight; //!< 1 for highlight groups: drawn after the others
    float       Opacity;   //!< minus the front transparency: more transparent first
    const void* Aspect;
    const void* Group;

    bool operator< (const GroupOrder& theOther) const noexcept
    {
        // Kinds in ascending order; within a kind closed before open, normal
        // before highlight, more transparent first, then by the aspect's address.
        const auto aKey   = std::tie (Kind, Open, Highlight, Opacity);
        const auto anOther = std::tie (theOther.Kind, theOther.Open, theOther.Highlight, theOther.Opacity);
        if (aKey != anOther) {
            return aKey < anOther;
        }
        // std::less orders unrelated addresses reliably, which a plain comparison does not
        // promise. The group's address comes last and keeps two groups with otherwise equal keys
        // from counting as one in the tree.
        const std::less<const void*> aLess;
        return aLess (Aspect, theOther.Aspect) || (Aspect == theOther.Aspect && aLess (Group, theOther.Group));
    }
};

// A front transparency of 0.7 becomes -0.7 and so sorts before an opaque aspect's 0. The values
// are taken now; a later change to the aspect does not move the group. The initializers follow the
// member order of GroupOrder.
GroupOrder OrderOf (const ModelPrs_OCCOpenGlRendererGroupKey& theKey, const void* theGroup)
{
    return { theKey.Kind, theKey.Closed ? 0 : 1, theKey.Highlight ? 1 : 0,
             -theKey.Aspect->FrontMaterial().Transparency(), theKey.Aspect.get(), theGroup };
}

}

// Three views of the same groups that have to change together: one finds groups by key, one gives
// their rank, and Entries remembers the hash and order each was filed under, so that it can be
// taken out again without computing them anew. The groups are held by bare pointer, so an entry
// must go before its group does.
struct ModelPrs_OCCOpenGlRendererCStructure::GroupIndex
{
    struct Entry
    {
        std::size_t Hash;
        GroupOrder  Order;
    };
    //! Groups by the hash of their keys.
    std::unordered_multimap<std::size_t, ModelPrs_OCCOpenGlRendererGroup*> ByHash;
    //! Groups in draw order, with their ranks.
    __gnu_pbds::tree<GroupOrder, __gnu_pbds::null_type, std::less<GroupOrder>, __gnu_pbds::rb_tree_tag,
                     __gnu_pbds::tree_order_statistics_node_update> InOrder;
    std::unordered_map<const Graphic3d_Group*, Entry> Entries;
};

ModelPrs_OCCOpenGlRendererCStructure::ModelPrs_OCCOpenGlRendererCStructure (const Handle(Graphic3d_StructureManager)& theManager,
                                                                            ModelPrs_OCCOpenGlStructure* theHost)
    : OpenGl_Structure (theManager),
      myHost (theHost),
      myIndex (new GroupIndex())
{}

ModelPrs_OCCOpenGlRendererCStructure::~ModelPrs_OCCOpenGlRendererCStructure()
{
    std::lock_guard<std::recursive_mutex> aLock (myLock);
    // Tokens let go of their arrays and slots while the groups are still there. No GL context is
    // known here, so a null one is passed on.
    detachAll (nullptr);
    OpenGl_Structure::Release (Handle(OpenGl_Context)());
    forgetGroups();
    myDirty.clear();
    myTokens.clear();
    myTokenPlaces.clear();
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
    if (theKey.Aspect.IsNull()) {
        // Equal to no other key: a group of its own, drawn last.
        Handle(ModelPrs_OCCOpenGlRendererGroup) aGroup = new ModelPrs_OCCOpenGlRendererGroup (myHost, theKey);
        // This group stays out of the index, so no later key finds it and forgetGroup passes over
        // it.
        myGroups.Append (aGroup);
        return aGroup;
    }
    const std::vector<std::size_t> aHashes = CandidateHashes (theKey);
    for (const std::size_t aHash : aHashes) {
        const auto aRange = myIndex->ByHash.equal_range (aHash);
        for (auto anIter = aRange.first; anIter != aRange.second; ++anIter) {
            ModelPrs_OCCOpenGlRendererGroup* aGroup = anIter->second;
            // A shared hash only nominates a group. Unequal keys can collide, so each part of the
            // key is compared, with IsEqual deciding on the aspect.
            if (aGroup->MatrixKind() == theKey.Kind && static_cast<bool> (aGroup->IsClosed()) == theKey.Closed
                && aGroup->IsHighlight() == theKey.Highlight && !aGroup->Aspects().IsNull()
                && aGroup->Aspects()->IsEqual (*theKey.Aspect)) {
                return aGroup;
            }
        }
    }
    Handle(ModelPrs_OCCOpenGlRendererGroup) aGroup = new ModelPrs_OCCOpenGlRendererGroup (myHost, theKey);
    // Drawn in the order of the keys: the group goes before the first group
    // whose key comes after its own, else last.
    const GroupOrder anOrder = OrderOf (theKey, aGroup.get());
    // With the highest possible address as its group, this key sorts behind existing groups of the
    // same flags, transparency and aspect. upper_bound then skips those and stops at the first key
    // that really comes later.
    GroupOrder aLast = anOrder;
    aLast.Group = reinterpret_cast<const void*> (~std::uintptr_t (0));
    const auto aNext = myIndex->InOrder.upper_bound (aLast);
    int anIndex = 0;
    if (aNext != myIndex->InOrder.end()) {
        // The groups are in draw order: the next one's rank gives its place,
        // unless groups outside the index come before it.
        const int aRank = static_cast<int> (myIndex->InOrder.order_of_key (*aNext)) + 1;
        // Ranks count from 0 and sequence positions from 1, hence the added one. Take an unindexed
        // group U followed by A, B and C, with B as the next group: its rank 1 gives position 2,
        // where A stands, so the check fails and the walk below finds B at 3.
        if (aRank <= myGroups.Length() && myGroups.Value (aRank).get() == aNext->Group) {
            anIndex = aRank;
        } else {
            int aPosition = 1;
            for (Graphic3d_SequenceOfGroup::Iterator anIter (myGroups); anIter.More() && anIndex == 0;
                 anIter.Next(), ++aPosition) {
                if (anIter.Value().get() == aNext->Group) {
                    anIndex = aPosition;
                }
            }
        }
    }
    // Room in Entries is made before anything is inserted, so that the emplace at the end does not
    // have to rehash.
    myIndex->Entries.reserve (myIndex->Entries.size() + 1);
    auto anIndexed = myIndex->ByHash.emplace (aHashes.front(), aGroup.get());
    // When a step throws, the handlers undo the earlier ones in reverse order and pass the
    // exception on. Otherwise the index would keep a bare pointer to a group that never reached
    // the sequence.
    try {
        myIndex->InOrder.insert (anOrder);
        try {
            // Positions start at 1, so 0 is free to mean that no later group was found.
            if (anIndex != 0) {
                myGroups.InsertBefore (anIndex, aGroup);
            } else {
                myGroups.Append (aGroup);
            }
        } catch (...) {
            myIndex->InOrder.erase (anOrder);
            throw;
        }
    } catch (...) {
        myIndex->ByHash.erase (anIndexed);
        throw;
    }
    myIndex->Entries.emplace (aGroup.get(), GroupIndex::Entry { aHashes.front(), anOrder });
    return aGroup;
}

// Works from the hash and order stored at filing time, not from the group's present aspect. A
// group that was never indexed is ignored. The caller holds the lock.
void ModelPrs_OCCOpenGlRendererCStructure::forgetGroup (const Graphic3d_Group* theGroup)
{
    const auto anEntry = myIndex->Entries.find (theGroup);
    if (anEntry == myIndex->Entries.end()) {
        return;
    }
    const auto aRange = myIndex->ByHash.equal_range (anEntry->second.Hash);
    // Several groups may share the hash; only the node that points to this one is erased.
    for (auto anIter = aRange.first; anIter != aRange.second; ++anIter) {
        if (anIter->second == theGroup) {
            myIndex->ByHash.erase (anIter);
            break;
        }
    }
    myIndex->InOrder.erase (anEntry->second.Order);
    // Goes last, because both erasures above still read from the entry.
    myIndex->Entries.erase (anEntry);
}

// Drops the index entries only; the groups themselves are left to the base class, whose Clear or
// Release is called next to this.
void ModelPrs_OCCOpenGlRendererCStructure::forgetGroups() noexcept
{
    myIndex->ByHash.clear();
    myIndex->InOrder.clear();
    myIndex->Entries.clear();
}

void ModelPrs_OCCOpenGlRendererCStructure::RemoveGroup (const Handle(Graphic3d_Group)& theGroup)
{
    std::lock_guard<std::recursive_mutex> aLock (myLock);
    // The index holds a bare pointer, so it lets go before the base class gives up its handle to
    // the group.
    forgetGroup (theGroup.get());
    OpenGl_Structure::RemoveGroup (theGroup);
}

// Gathers the token's arrays that can be highlighted and merges them into highlight groups under
// one new matrix slot. The result is null when the token's kind has no highlight form or no array
// fits. The slot's transformation is not written here; ApplyDirtyTokens does that for a dirty
// token.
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
    // The points of a wireframe structure are highlighted with its lines,
    // under the marker aspect they were placed with.
    std::vector<std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>> aPoints;
    Handle(Graphic3d_Aspects) aSourceAspect;
    Handle(Graphic3d_Aspects) aPointAspect;
    for (const std::shared_ptr<ModelPrs_OCCOpenGlRendererGroupToken>& aGroup : theToken.GroupTokens()) {
        // The first aspect found stands for the whole structure when the highlight key is built
        // below.
        if (aSourceAspect.IsNull()) {
            aSourceAspect = aGroup->GroupAspect();
        }
        for (const std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>& anArray : aGroup->Arrays()) {
            if (anArray->Array() == nullptr) {
                continue;
            }
            if (anArray->Array()->PrimitiveType() == aType) {
                aKept.push_back (anArray);
            } else if (aKind == THE_KIND_HIGHLIGHT_LINES && anArray->Array()->PrimitiveType() == Graphic3d_TOPA_POINTS
                       && !Handle(Graphic3d_AspectMarker3d)::DownCast (aGroup->PrimitivesAspect()).IsNull()) {
                aPoints.push_back (anArray);
                // All points are placed as one array in one group, so a single marker aspect has
                // to serve them.
                if (aPointAspect.IsNull()) {
                    aPointAspect = aGroup->PrimitivesAspect();
                }
            }
        }
    }
    if (aKept.empty() && aPoints.empty()) {
        return nullptr;
    }
    std::unique_ptr<ModelPrs_OCCOpenGlRendererHighlightCopy> aCopy (new ModelPrs_OCCOpenGlRendererHighlightCopy());
    // Points, closed and open parts share this slot, so one matrix write moves or hides the whole
    // copy.
    aCopy->Matrix = AllocateMatrix (aKind);
    if (!aPoints.empty()) {
        const ModelPrs_OCCOpenGlRendererGroupKey aPointKey = ModelPrs_OCCOpenGlRendererGroupKey::ForHighlight (aKind, theStyle, aPointAspect);
        if (!aPointKey.Aspect.IsNull()) {
            std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken> aPlaced = FindOrCreateGroup (aPointKey)->PlaceCopy (aCopy->Matrix, aPoints);
            if (aPlaced) {
                aCopy->Arrays.push_back (aPlaced);
            }
        }
    }
    ModelPrs_OCCOpenGlRendererGroupKey aKey = ModelPrs_OCCOpenGlRendererGroupKey::ForHighlight (aKind, theStyle, aSourceAspect);
    // Without an aspect for the faces or lines, the copy consists of the points placed above, or
    // is given up if there are none. Emptying aKept makes the loop below pass over everything.
    if (aKey.Aspect.IsNull()) {
        if (aCopy->Arrays.empty()) {
            return nullptr;
        }
        aKept.clear();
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
        // Only this flag differs between the two passes. Three arrays from closed groups and one
        // from an open group thus end up as two placed ranges in two groups.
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
    // A token that is already registered is not added twice. The stored place is the index that
    // push_back is about to fill.
    if (myTokenPlaces.emplace (theToken.get(), myTokens.size()).second) {
        myTokens.push_back (theToken);
    }
}

void ModelPrs_OCCOpenGlRendererCStructure::UnregisterToken (const ModelPrs_OCCOpenGlRendererStructToken* theToken)
{
    std::lock_guard<std::recursive_mutex> aLock (myLock);
    // The last token takes the place of the one that goes: a scene of many
    // parts lets go of all its tokens at once.
    const auto aFound = myTokenPlaces.find (theToken);
    if (aFound == myTokenPlaces.end()) {
        return;
    }
    const std::size_t aPlace = aFound->second;
    myTokenPlaces.erase (aFound);
    // With A, B, C and D registered, removing B moves D to place 1 and records that, which leaves
    // A, D, C. If the last token itself goes, nothing is moved. The order of registration is
    // therefore not kept.
    if (aPlace + 1 != myTokens.size()) {
        myTokens[aPlace] = std::move (myTokens.back());
        myTokenPlaces[myTokens[aPlace].get()] = aPlace;
    }
    myTokens.pop_back();
}

void ModelPrs_OCCOpenGlRendererCStructure::QueueDirty (const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>& theToken)
{
    std::lock_guard<std::recursive_mutex> aLock (myLock);
    // The queue holds weak pointers and does not keep a token alive; one that is gone by the next
    // draw is skipped there.
    myDirty.push_back (theToken);
}

// Only raises a flag. The copies are made again in ApplyDirtyTokens, which looks for them among
// the queued tokens, so the token that lost them must be queued too.
void ModelPrs_OCCOpenGlRendererCStructure::NoteLostHighlights()
{
    std::lock_guard<std::recursive_mutex> aLock (myLock);
    myHasLostHighlights = true;
}

// Turns queued changes into slot writes. Each live token has one target slot, which is either
// hidden or given the token's transformation.
void ModelPrs_OCCOpenGlRendererCStructure::ApplyDirtyTokens()
{
    std::lock_guard<std::recursive_mutex> aLock (myLock);
    // A token that lost highlight copies is dirty: they are made again first,
    // so that their slots are written below. Restoring may queue tokens.
    if (myHasLostHighlights) {
        // Lowered before the loop, so that a loss noted while copies are being restored is kept
        // for the next call.
        myHasLostHighlights = false;
        // Goes by index and reads the size each time, because restoring can append to the queue:
        // iterators would become invalid, and the added tokens have to be visited as well.
        for (std::size_t anIndex = 0; anIndex < myDirty.size(); ++anIndex) {
            if (const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = myDirty[anIndex].lock()) {
                aToken->RestoreLostHighlights();
            }
        }
    }
    // The queue is swapped out before it is walked, so a token queued during the walk waits for
    // the next call and does not disturb this one.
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
        // When there are highlight copies, the slot of the last one is updated; the token's own
        // slot is the target only when there are none.
        const std::vector<ModelPrs_OCCOpenGlRendererStructToken::HighlightPair>& aCopies = aToken->HighlightCopies();
        const std::shared_ptr<ModelPrs_OCCOpenGlRendererMatrixToken> aTarget =
            aCopies.empty() ? aToken->Matrix() : aCopies.back().second->Matrix;
        if (!aTarget || aTarget->Buffer().IsNull()) {
            continue;
        }
        // A visibility source, such as a shadow, decides in place of the token's own structure for
        // as long as it is set.
        const Graphic3d_CStructure* aSource = aToken->VisibilitySource() != nullptr
                                            ? aToken->VisibilitySource()
                                            : static_cast<const Graphic3d_CStructure*> (aToken->Structure());
        // Both flags have to be set for the slot to be shown, and a token without any source
        // structure counts as hidden.
        const bool isShown = aSource != nullptr && aSource->stick != 0 && aSource->visible != 0;
        if (!isShown) {
            aTarget->Hide();
            continue;
        }
        // A token whose own slot is missing or zero gets its transformation written even if only
        // its visibility changed. Otherwise the slot is written just for a changed transformation.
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
    // Render is const in the base class, yet applying the queue and dropping unused groups change
    // this structure.
    ModelPrs_OCCOpenGlRendererCStructure* aSelf = const_cast<ModelPrs_OCCOpenGlRendererCStructure*> (this);
    aSelf->ApplyDirtyTokens();
    // Unused groups are collected first and removed afterwards, so that the sequence does not
    // change under its iterator. The handles also keep each group alive while its index entry is
    // erased.
    std::vector<Handle(Graphic3d_Group)> anUnused;
    for (Graphic3d_SequenceOfGroup::Iterator anIter (myGroups); anIter.More(); anIter.Next()) {
        Handle(ModelPrs_OCCOpenGlRendererGroup) aGroup = Handle(ModelPrs_OCCOpenGlRendererGroup)::DownCast (anIter.Value());
        if (!aGroup.IsNull() && aGroup->NbArrays() < 1) {
            anUnused.push_back (aGroup);
        }
    }
    for (const Handle(Graphic3d_Group)& aGroup : anUnused) {
        aSelf->forgetGroup (aGroup.get());
        aSelf->OpenGl_Structure::RemoveGroup (aGroup);
    }
    // What the arrays of this draw picked and bound goes with the draw, even when one throws.
    struct ProgramsReset
    {
        ModelPrs_OCCOpenGlBatchedProgram::Memo& Memo;
        ~ProgramsReset() { Memo.Clear(); }
    } aReset { myPrograms };
    // Cleared before the draw as well, so that it starts without anything noted earlier.
    myPrograms.Clear();
    OpenGl_Structure::Render (theWorkspace);
}

void ModelPrs_OCCOpenGlRendererCStructure::resetTokens()
{
    myDirty.clear();
    // Walks a copy, so that the loop holds even if clearing a token changes the list, and each
    // token stays alive until its turn is over.
    const std::vector<std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>> aTokens = myTokens;
    for (auto anIter = aTokens.rbegin(); anIter != aTokens.rend(); ++anIter) {
        (*anIter)->Clear();
    }
}

// Clears all tokens before the first one is detached, and releases the matrices last, after the
// tokens had their chance to give up their slots. The caller holds the lock.
void ModelPrs_OCCOpenGlRendererCStructure::detachAll (OpenGl_Context* theCtx)
{
    resetTokens();
    const std::vector<std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>> aTokens = myTokens;
    for (const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>& aToken : aTokens) {
        aToken->Detach();
    }
    // Clearing and detaching may have queued tokens again after resetTokens emptied the queue.
    myDirty.clear();
    myMatrices.Release (theCtx);
}

void ModelPrs_OCCOpenGlRendererCStructure::Clear()
{
    {
        std::lock_guard<std::recursive_mutex> aLock (myLock);
        resetTokens();
        // The index is emptied before the base class drops the groups it points to.
        forgetGroups();
    }
    OpenGl_Structure::Clear();
}

// Empties the structure and gives up the GPU copies of the matrices, but unlike Release it neither
// detaches the tokens nor releases the matrix store itself.
void ModelPrs_OCCOpenGlRendererCStructure::ReleaseForLostContext (const Handle(OpenGl_Context)& theCtx)
{
    std::lock_guard<std::recursive_mutex> aLock (myLock);
    // Takes the same lock a second time, which works because the mutex is recursive.
    Clear();
    myPrograms.Clear();
    myMatrices.ReleaseGpuCopies (theCtx.get());
}

void ModelPrs_OCCOpenGlRendererCStructure::Release (const Handle(OpenGl_Context)& theCtx)
{
    std::lock_guard<std::recursive_mutex> aLock (myLock);
    // Tokens and matrices go first, while the groups that hold their arrays still exist; the base
    // class then releases the groups with the same context.
    detachAll (theCtx.get());
    OpenGl_Structure::Release (theCtx);
    forgetGroups();
}

}
}
