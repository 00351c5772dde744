#ifndef _ModelPrs_SelectionManagerImpl_HeaderFile
#define _ModelPrs_SelectionManagerImpl_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/Base_HandledObject.hxx>

#include <memory>

namespace movri {
namespace internal {

class ModelPrs_SelectionManagerBackend;

//! Implementation of ModelPrs_SelectionManager: the backend it forwards to
//! (may be empty when the backend factory made none; requests then do nothing).
class MOVRIVIEW_EXPORT ModelPrs_SelectionManagerImpl : public Base_HandledObject
{
public:
    explicit ModelPrs_SelectionManagerImpl (const std::shared_ptr<ModelPrs_SelectionManagerBackend>& theBackend);
    ~ModelPrs_SelectionManagerImpl() override;

    const std::shared_ptr<ModelPrs_SelectionManagerBackend>& Backend() const noexcept { return myBackend; }

    //! When true the backend reports every applied request, even when the
    //! selection did not change.
    void ChangeSendEmptySelectionChanges (bool theValue);

private:
    std::shared_ptr<ModelPrs_SelectionManagerBackend> myBackend;
};

}
}

#endif
