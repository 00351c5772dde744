#ifndef _ModelPrs_InteractiveEventObserver_HeaderFile
#define _ModelPrs_InteractiveEventObserver_HeaderFile

#include <movri/ModelPrs_InteractiveEvent.hxx>
#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/Base_HandledObject.hxx>

#include <cstdint>

namespace movri {
namespace internal {

//! Host observer of interactive events of one type; counted, held by
//! boost::intrusive_ptr.
class MOVRIVIEW_EXPORT ModelPrs_InteractiveEventObserver : public Base_HandledObject
{
public:
    explicit ModelPrs_InteractiveEventObserver (std::int32_t theAcceptedType) noexcept
        : myAcceptedType (theAcceptedType) {}
    ~ModelPrs_InteractiveEventObserver() override;

    //! Called for each notified event of the accepted type, on the notifying thread.
    virtual void Notify (const ModelPrs_InteractiveEvent& theEvent) = 0;

    bool IsAccept (std::int32_t theType) const noexcept { return theType == myAcceptedType; }

private:
    std::int32_t myAcceptedType;
};

}
}

#endif
