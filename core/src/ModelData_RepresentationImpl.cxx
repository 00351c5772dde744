/*
 * Default behaviour of representations: computing has no work to do, and the name is read and
 * written under a mutex.
 */
#include <movri/core/ModelData_RepresentationImpl.hxx>

#include <movri/core/Base_ProgressStatus.hxx>

namespace movri {

ModelData_RepresentationImpl::~ModelData_RepresentationImpl() = default;

bool ModelData_RepresentationImpl::Compute (const Base_ProgressStatus& theStatus)
{
    // Content made in memory is complete; only a cancellation is reported.
    return !theStatus.WasCanceled();
}

Base_UTF16String ModelData_RepresentationImpl::Name() const
{
    // Held while the returned copy is made, so a SetName on another thread cannot change the
    // string halfway.
    std::lock_guard<std::mutex> aLock (myMutex);
    return myName;
}

void ModelData_RepresentationImpl::SetName (const Base_UTF16String& theName)
{
    std::lock_guard<std::mutex> aLock (myMutex);
    myName = theName;
}

}
