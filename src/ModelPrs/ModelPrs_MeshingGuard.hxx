#ifndef _ModelPrs_MeshingGuard_HeaderFile
#define _ModelPrs_MeshingGuard_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <TopoDS_Shape.hxx>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace movri {
namespace internal {

//! Keeps bodies that share faces or edges from being meshed at the same time:
//! OCCT's mesher writes the triangulations and polygons of the sub-shapes it
//! meshes, so two threads on bodies with a common face or edge would race.
//! A thread claims every face and edge of its body at once (waiting while any
//! of them is claimed by another thread) and releases them when done. Claims
//! never wait while holding other claims, so there is no deadlock; the mesher
//! runs serially inside a claim, so no oneTBB task is taken up meanwhile.
//! Both building paths take one: the displayer applier and the scene's
//! displayers (one guard per Update).
class ModelPrs_MeshingGuard
{
public:
    //! Holds the claim of one body for its lifetime.
    class Claim
    {
    public:
        Claim (ModelPrs_MeshingGuard& theGuard, const TopoDS_Shape& theShape);
        ~Claim();
        Claim (const Claim&) = delete;
        Claim& operator= (const Claim&) = delete;

    private:
        ModelPrs_MeshingGuard&    myGuard;
        std::vector<const void*>  myKeys;
    };

    //! The number of claims made by every guard of the process, for
    //! diagnostics and tests that check a meshing path takes its guard.
    MOVRIVIEW_EXPORT static std::uint64_t ClaimsMade() noexcept;

private:
    std::mutex                      myMutex;
    std::condition_variable         myReleased;
    std::unordered_set<const void*> myClaimed;
};

}
}

#endif
