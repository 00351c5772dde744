#ifndef _ModelPrs_CheckedImpl_HeaderFile
#define _ModelPrs_CheckedImpl_HeaderFile

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_PublicObject.hxx>

#include <string>

namespace movri {
namespace internal {

//! The implementation of a public handle, for the handle's forwarding calls.
//! A null handle throws Base_Exception "<class>::<call>: <what is null>", or
//! "<class>: <what is null>" without a call name, so that the host learns
//! which call it made on which kind of null handle.
template <typename ImplType>
ImplType& ModelPrs_CheckedImpl (const Base_PublicObject& theHandle, const char* theClass, const char* theCall,
                                const char* theWhatIsNull)
{
    ImplType* anImpl = theHandle.Impl<ImplType>();
    if (anImpl == nullptr) {
        throw Base_Exception (std::string (theClass) + (theCall != nullptr ? std::string ("::") + theCall : std::string())
                              + ": " + theWhatIsNull);
    }
    return *anImpl;
}

}
}

#endif
