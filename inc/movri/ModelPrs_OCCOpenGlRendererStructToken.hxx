#ifndef _ModelPrs_OCCOpenGlRendererStructToken_HeaderFile
#define _ModelPrs_OCCOpenGlRendererStructToken_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererHighlightCopy.hxx>

#include <Graphic3d_CStructure.hxx>
#include <gp_Trsf.hxx>

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace movri {
namespace internal {

class ModelPrs_OCCOpenGlProxyCStructure;
class ModelPrs_OCCOpenGlProxyGroup;
class ModelPrs_OCCOpenGlRendererCStructure;
class ModelPrs_OCCOpenGlRendererGroupToken;

//! The batching renderer's record of one proxy structure: its matrix slot,
//! the group tokens of its groups, its instancers, its highlight copies, its
//! last transformation and what changed since the last frame. Owned by the
//! renderer structure's token list (and by the instancer lists of the tokens
//! it instances); the proxy keeps a weak reference. Every operation takes the
//! renderer structure's recursive mutex.
class MOVRIVIEW_EXPORT ModelPrs_OCCOpenGlRendererStructToken
    : public std::enable_shared_from_this<ModelPrs_OCCOpenGlRendererStructToken>
{
public:
    //! Dirty flags.
    enum Dirty : unsigned int
    {
        Dirty_Transformation = 1u,
        Dirty_Visibility     = 2u,
        Dirty_All            = 3u
    };

    typedef std::pair<const Graphic3d_CStructure*, std::unique_ptr<ModelPrs_OCCOpenGlRendererHighlightCopy>> HighlightPair;

    ModelPrs_OCCOpenGlRendererStructToken (ModelPrs_OCCOpenGlRendererCStructure* theRenderer,
                                           ModelPrs_OCCOpenGlProxyCStructure* theStructure);
    virtual ~ModelPrs_OCCOpenGlRendererStructToken();

    ModelPrs_OCCOpenGlRendererCStructure* Renderer() const noexcept { return myRenderer; }
    ModelPrs_OCCOpenGlProxyCStructure* Structure() const noexcept { return myStructure; }
    std::recursive_mutex* Lock() const noexcept { return myLock; }

    //! Read without the lock by the frame (whether a proxy draws itself).
    int  Kind() const noexcept { return myKind.load (std::memory_order_acquire); }
    void SetKind (int theKind) noexcept { myKind.store (theKind, std::memory_order_release); }
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererMatrixToken>& Matrix() const noexcept { return myMatrix; }
    void SetMatrix (const std::shared_ptr<ModelPrs_OCCOpenGlRendererMatrixToken>& theMatrix) { myMatrix = theMatrix; }
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererMatrixToken>& LentMatrix() const noexcept { return myLentMatrix; }
    const std::vector<std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>>& Instancers() const noexcept { return myInstancers; }
    const std::vector<std::shared_ptr<ModelPrs_OCCOpenGlRendererGroupToken>>& GroupTokens() const noexcept { return myGroupTokens; }
    std::vector<HighlightPair>& HighlightCopies() noexcept { return myHighlights; }
    const Graphic3d_CStructure* VisibilitySource() const noexcept { return myVisibilitySource; }
    void SetVisibilitySource (const Graphic3d_CStructure* theSource) noexcept { myVisibilitySource = theSource; }
    const gp_Trsf& Transformation() const noexcept { return myTrsf; }
    void SetTransformation (const gp_Trsf& theTrsf) noexcept { myTrsf = theTrsf; }
    unsigned int DirtyFlags() const noexcept { return myDirty; }
    //! Returns the flags and resets them; the draw's part.
    unsigned int TakeDirtyFlags() noexcept { const unsigned int aFlags = myDirty; myDirty = 0; return aFlags; }

    //! The first group token of this token that carries theGroup, or null.
    ModelPrs_OCCOpenGlRendererGroupToken* FindGroupToken (const ModelPrs_OCCOpenGlProxyGroup* theGroup) const;

    //! Adds flags; queues the token on the renderer's dirty list on the first one.
    void MarkDirty (unsigned int theFlags);
    void MarkVisibilityDirty() { MarkDirty (Dirty_Visibility); }

    //! Drops highlight copies and group tokens, gives lent slots back and
    //! clears the instancers; kind and slot stay. The structures whose copies
    //! go are kept as lost highlights until the next draw.
    void Clear();

    //! theStructure makes or drops its highlight copy itself: it is no lost highlight.
    void ForgetLostHighlight (const ModelPrs_OCCOpenGlProxyCStructure* theStructure);

    //! Every structure whose highlight copy Clear dropped makes it again from
    //! the ranges placed since (ModelPrs_OCCOpenGlProxyCStructure::RestoreHighlight),
    //! in the order they were highlighted; a step of the draw, before the matrices are written.
    void RestoreLostHighlights();

    //! Removes every instancer, clears, drops the slot and leaves the renderer.
    void Detach();

    void AddGroupToken (const std::shared_ptr<ModelPrs_OCCOpenGlRendererGroupToken>& theToken);
    void CreateGroupTokens (ModelPrs_OCCOpenGlProxyGroup& theGroup);
    void RemoveGroupTokens (const ModelPrs_OCCOpenGlProxyGroup& theGroup);

    //! The structure of theInstancer draws this structure's groups from now on.
    void AddInstancer (const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>& theInstancer);
    void RemoveInstancer (const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>& theInstancer);

private:
    void giveSlotBack (ModelPrs_OCCOpenGlRendererStructToken& theInstancer);

private:
    ModelPrs_OCCOpenGlRendererCStructure*                              myRenderer;
    ModelPrs_OCCOpenGlProxyCStructure*                                 myStructure;
    std::atomic<int>                                                   myKind {0};
    std::shared_ptr<ModelPrs_OCCOpenGlRendererMatrixToken>             myMatrix;
    std::shared_ptr<ModelPrs_OCCOpenGlRendererMatrixToken>             myLentMatrix;
    std::vector<std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>> myInstancers;
    std::vector<std::shared_ptr<ModelPrs_OCCOpenGlRendererGroupToken>>  myGroupTokens;
    std::vector<HighlightPair>                                         myHighlights;
    //! The proxy or shadow of each copy that Clear dropped, in highlight order;
    //! a structure leaves the list before it goes (its unhighlight or detach).
    std::vector<const ModelPrs_OCCOpenGlProxyCStructure*>              myLostHighlights;
    const Graphic3d_CStructure*                                        myVisibilitySource = nullptr;
    gp_Trsf                                                            myTrsf;
    unsigned int                                                       myDirty = 0;
    std::recursive_mutex*                                              myLock;
};

}
}

#endif
