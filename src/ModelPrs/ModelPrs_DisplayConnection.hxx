#ifndef _ModelPrs_DisplayConnection_HeaderFile
#define _ModelPrs_DisplayConnection_HeaderFile

#include <Aspect_DisplayConnection.hxx>

namespace movri {
namespace internal {

//! The process-wide connection to the X server named by $DISPLAY, opened on
//! first use and kept until the library is unloaded. Thread-safe.
class ModelPrs_DisplayConnection
{
public:
    //! The connection; opens it on the first successful call.
    //! Throws Base_Exception "cannot open the X display ..." when there is no
    //! X server to talk to; a later call tries again.
    static Handle(Aspect_DisplayConnection) Instance();
};

}
}

#endif
