/*
 * Implements claims as sets of addresses held in the guard: a claim collects its keys without the
 * lock, waits until none is taken, then inserts them all under the same lock. A thread must not
 * claim an overlapping body on a guard while holding one, as it would wait for itself.
 */
#include "ModelPrs_MeshingGuard.hxx"

#include <TopExp_Explorer.hxx>

#include <algorithm>
#include <atomic>

namespace movri {
namespace internal {

namespace {

std::atomic<std::uint64_t> THE_CLAIMS_MADE { 0 };

}

std::uint64_t ModelPrs_MeshingGuard::ClaimsMade() noexcept
{
    return THE_CLAIMS_MADE.load();
}

ModelPrs_MeshingGuard::Claim::Claim (ModelPrs_MeshingGuard& theGuard, const TopoDS_Shape& theShape)
    : myGuard (theGuard)
{
    ++THE_CLAIMS_MADE;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        // The TShape is the key because copies with another location or orientation share it, and
        // the mesh is stored there.
        myKeys.push_back (anExp.Current().TShape().get());
    }
    for (TopExp_Explorer anExp (theShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        myKeys.push_back (anExp.Current().TShape().get());
    }
    // An edge is met once per face using it: a box yields 6 faces and 24 edge visits, but 18
    // distinct keys.
    std::sort (myKeys.begin(), myKeys.end());
    myKeys.erase (std::unique (myKeys.begin(), myKeys.end()), myKeys.end());

    std::unique_lock<std::mutex> aLock (myGuard.myMutex);
    myGuard.myReleased.wait (aLock, [this] {
        for (const void* aKey : myKeys) {
            if (myGuard.myClaimed.count (aKey) != 0) {
                return false;
            }
        }
        return true;
    });
    myGuard.myClaimed.insert (myKeys.begin(), myKeys.end());
}

ModelPrs_MeshingGuard::Claim::~Claim()
{
    {
        std::lock_guard<std::mutex> aLock (myGuard.myMutex);
        for (const void* aKey : myKeys) {
            myGuard.myClaimed.erase (aKey);
        }
    }
    // Wakes all waiters, since each waits for different keys.
    myGuard.myReleased.notify_all();
}

}
}
