#ifndef _Base_LoggerSink_HeaderFile
#define _Base_LoggerSink_HeaderFile

#include <movri/core/Base_LoggerLocationInfo.hxx>
#include <movri/core/Base_Macro.hxx>
#include <movri/core/Base_UTF16String.hxx>

namespace movri {

//! Receiver of the records the global logger accepts. A host installs its own
//! with Base_Logger::SetSink. Write may be called from several threads at once;
//! it must not throw.
class MOVRICORE_EXPORT Base_LoggerSink
{
public:
    virtual ~Base_LoggerSink();

    //! One record: level 0 (trace) to 4 (error), text and where it was made.
    virtual void Write (int theLevel, const Base_UTF16String& theText, const Base_LoggerLocationInfo& theLocation) = 0;
};

}

#endif
