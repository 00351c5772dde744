#ifndef _ModelPrs_MeshingGuard_HeaderFile
#define _ModelPrs_MeshingGuard_HeaderFile

#include <TopoDS_Shape.hxx>

#include <condition_variable>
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
//! never wait while holding other claims, so there is no deadlock.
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

private:
    std::mutex                      myMutex;
    std::condition_variable         myReleased;
    std::unordered_set<const void*> myClaimed;
};

}
}

#endif
