#ifndef _Base_Logger_HeaderFile
#define _Base_Logger_HeaderFile

#include <movri/core/Base_LoggerLocationInfo.hxx>
#include <movri/core/Base_LoggerMessageBuffer.hxx>
#include <movri/core/Base_LoggerMessageConverter.hxx>
#include <movri/core/Base_LoggerSink.hxx>
#include <movri/core/Base_Macro.hxx>
#include <movri/core/Base_UTF16String.hxx>

#include <atomic>
#include <memory>
#include <mutex>

namespace movri {

//! The process-wide logger. Levels rise in severity: 0 trace, 1 and 2
//! information, 3 warning, 4 error. A record is accepted when its level is at
//! least the threshold (3 by default, so warnings and errors); accepted records
//! go to the installed sink, by default one that writes lines to stderr.
//! All operations are thread safe.
//!
//! Callers build a message only when it is accepted; MOVRI_LOG does that:
//!   MOVRI_LOG (4, "Cannot load " << aPath);
class MOVRICORE_EXPORT Base_Logger
{
public:
    enum { MinLevel = 0, MaxLevel = 4, Off = 5 };

    //! The process-wide logger.
    static Base_Logger& GlobalInstance();

    //! True when a record of this level would be written.
    bool CanAccept (int theLevel) const noexcept;

    //! Writes a record without checking the level; never throws.
    void ForcedLog (int theLevel, const Base_UTF16String& theText, const Base_LoggerLocationInfo& theLocation) noexcept;

    //! Sets the lowest accepted level, 0 to 4, or Off (5) to accept nothing.
    //! Throws Base_Exception for other values.
    void SetLevel (int theLevel);
    int Level() const noexcept { return myLevel.load (std::memory_order_relaxed); }

    //! Installs a host sink; null restores the stderr sink.
    void SetSink (const std::shared_ptr<Base_LoggerSink>& theSink);
    std::shared_ptr<Base_LoggerSink> Sink() const;

    Base_Logger (const Base_Logger&) = delete;
    Base_Logger& operator= (const Base_Logger&) = delete;

private:
    Base_Logger();
    ~Base_Logger();

    std::atomic<int>                 myLevel;
    mutable std::mutex               mySinkMutex;
    std::shared_ptr<Base_LoggerSink> mySink;
};

}

//! Logs to the global logger; theMessage (a chain of << operands) is only
//! evaluated when the level is accepted. The location is the caller's file,
//! function signature and line.
#define MOVRI_LOG(theLevel, theMessage)                                                              \
    do {                                                                                             \
        ::movri::Base_Logger& aMovriLogger_ = ::movri::Base_Logger::GlobalInstance();                \
        if (aMovriLogger_.CanAccept (theLevel)) {                                                    \
            ::movri::Base_LoggerMessageBuffer aMovriLogBuffer_;                                      \
            aMovriLogBuffer_ << theMessage;                                                          \
            aMovriLogger_.ForcedLog (theLevel,                                                       \
                                     ::movri::Base_LoggerMessageConverter::Convert (aMovriLogBuffer_), \
                                     ::movri::Base_LoggerLocationInfo (__FILE__, __PRETTY_FUNCTION__, __LINE__)); \
        }                                                                                            \
    } while (false)

#endif
