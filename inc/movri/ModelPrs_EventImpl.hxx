#ifndef _ModelPrs_EventImpl_HeaderFile
#define _ModelPrs_EventImpl_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

namespace movri {
namespace internal {

//! Polymorphic base of every event payload, for the scene event queue and the
//! view-port event queue alike. Payloads are held by std::shared_ptr and are
//! immutable once posted, so copies of an event share them safely.
class MOVRIVIEW_EXPORT ModelPrs_EventImpl
{
public:
    ModelPrs_EventImpl() = default;
    ModelPrs_EventImpl (const ModelPrs_EventImpl&) = default;
    ModelPrs_EventImpl& operator= (const ModelPrs_EventImpl&) = default;
    virtual ~ModelPrs_EventImpl();
};

}
}

#endif
