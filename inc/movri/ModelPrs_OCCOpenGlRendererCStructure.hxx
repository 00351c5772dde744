#ifndef _ModelPrs_OCCOpenGlRendererCStructure_HeaderFile
#define _ModelPrs_OCCOpenGlRendererCStructure_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_OCCOpenGlBatchedProgram.hxx>
#include <movri/ModelPrs_OCCOpenGlMatricesManager.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererGroup.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererHighlightCopy.hxx>

#include <OpenGl_Structure.hxx>

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace movri {
namespace internal {

class ModelPrs_OCCOpenGlStructure;
class ModelPrs_OCCOpenGlRendererStructToken;

//! The one OCCT structure of a scene that draws every batched presentation:
//! its renderer groups hold the merged arrays, its matrices manager the model
//! matrices. Each draw first writes the matrices of the structures marked
//! dirty since the last frame, then draws its groups. It owns the struct
//! tokens and the dirty list and holds the batching renderer's one recursive
//! mutex, which every token operation, every proxy forward and the whole draw
//! take. Held by OCCT handles (the graphic driver and the host structure).
class MOVRIVIEW_EXPORT ModelPrs_OCCOpenGlRendererCStructure : public OpenGl_Structure
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlRendererCStructure, OpenGl_Structure)

public:
    ModelPrs_OCCOpenGlRendererCStructure (const Handle(Graphic3d_StructureManager)& theManager,
                                          ModelPrs_OCCOpenGlStructure* theHost);
    ~ModelPrs_OCCOpenGlRendererCStructure() override;

    std::recursive_mutex& Mutex() const noexcept { return myLock; }
    ModelPrs_OCCOpenGlStructure* Host() const noexcept { return myHost; }
    const ModelPrs_OCCOpenGlMatricesManager& MatricesManager() const noexcept { return myMatrices; }
    const std::vector<std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>>& StructTokens() const noexcept { return myTokens; }
    const std::vector<std::weak_ptr<ModelPrs_OCCOpenGlRendererStructToken>>& DirtyTokens() const noexcept { return myDirty; }

    //! The programs its merged arrays were given during the current draw.
    ModelPrs_OCCOpenGlBatchedProgram::Memo& Programs() const noexcept { return myPrograms; }

    //! A new slot of the kind, holding zeros.
    std::shared_ptr<ModelPrs_OCCOpenGlRendererMatrixToken> AllocateMatrix (int theKind);

    //! The renderer group of the key (found through a hash of the key); made
    //! and sorted in when there is none.
    Handle(ModelPrs_OCCOpenGlRendererGroup) FindOrCreateGroup (const ModelPrs_OCCOpenGlRendererGroupKey& theKey);

    //! A copy of the token's arrays under highlight aspects of theStyle; null
    //! when the token's kind or arrays have no highlight copy.
    std::unique_ptr<ModelPrs_OCCOpenGlRendererHighlightCopy>
        BuildHighlightCopy (ModelPrs_OCCOpenGlRendererStructToken& theToken,
                            const Handle(Graphic3d_PresentationAttributes)& theStyle);

    //! Token bookkeeping, called by the tokens with the lock held.
    void RegisterToken (const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>& theToken);
    void UnregisterToken (const ModelPrs_OCCOpenGlRendererStructToken* theToken);
    void QueueDirty (const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>& theToken);
    //! A queued token lost highlight copies, to be made again at the next draw.
    void NoteLostHighlights();

    //! Writes the matrices of the dirty tokens and empties the dirty list;
    //! the first step of every draw.
    void ApplyDirtyTokens();

    void Clear() override;
    void RemoveGroup (const Handle(Graphic3d_Group)& theGroup) override;
    void Render (const Handle(OpenGl_Workspace)& theWorkspace) const override;
    void Release (const Handle(OpenGl_Context)& theCtx) override;

    //! Empties the renderer while the last view goes, with its OpenGL context
    //! (theCtx) current: every token gives its ranges back, keeping its kind
    //! and matrix slot; the groups with their arrays and the matrix textures
    //! are released. OCCT computes every displayed structure again at the
    //! next view's first draw, and the proxies fill the renderer anew.
    void ReleaseForLostContext (const Handle(OpenGl_Context)& theCtx);

private:
    void resetTokens();
    void detachAll (OpenGl_Context* theCtx);
    void forgetGroup (const Graphic3d_Group* theGroup);
    void forgetGroups() noexcept;

    //! The renderer groups by hash of their keys and in draw order.
    struct GroupIndex;

private:
    ModelPrs_OCCOpenGlStructure*                                        myHost;
    mutable ModelPrs_OCCOpenGlMatricesManager                           myMatrices;
    std::vector<std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>> myTokens;
    //! Where each token is in myTokens.
    std::unordered_map<const ModelPrs_OCCOpenGlRendererStructToken*, std::size_t> myTokenPlaces;
    std::vector<std::weak_ptr<ModelPrs_OCCOpenGlRendererStructToken>>   myDirty;
    bool                                                                myHasLostHighlights = false; //!< some dirty token lost highlight copies
    mutable std::recursive_mutex                                        myLock;
    std::unique_ptr<GroupIndex>                                         myIndex;
    mutable ModelPrs_OCCOpenGlBatchedProgram::Memo                      myPrograms;
};

}
}

#endif
