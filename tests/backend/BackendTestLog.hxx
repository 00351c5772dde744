/*
 * Swaps the sink of the global logger for one that keeps records in memory, so a test can check
 * what was logged, even from another thread. The constructor saves the old sink and level and the
 * destructor puts them back, so overlapping captures must end in reverse order. Writers and
 * readers share one mutex, and a search works on a copy of the records.
 */
#ifndef _BackendTestLog_HeaderFile
#define _BackendTestLog_HeaderFile

#include <movri/core/Base_Logger.hxx>
#include <movri/core/Base_LoggerSink.hxx>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace backendtest {

//! One captured log record.
struct LogRecord
{
    int         Level;
    std::string Text;
    std::string Function;
    int         Line;
};

//! Captures every record of the global logger while it lives (level 0 and up),
//! then restores the previous sink and level.
class LogCapture
{
public:
    LogCapture()
        : mySink (std::make_shared<Sink>()),
          myOldSink (movri::Base_Logger::GlobalInstance().Sink()),
          myOldLevel (movri::Base_Logger::GlobalInstance().Level())
    {
        // The old sink and level were read in the initializer list, before these calls overwrite
        // them.
        movri::Base_Logger::GlobalInstance().SetSink (mySink);
        movri::Base_Logger::GlobalInstance().SetLevel (0);
    }
    ~LogCapture()
    {
        movri::Base_Logger::GlobalInstance().SetSink (myOldSink);
        movri::Base_Logger::GlobalInstance().SetLevel (myOldLevel);
    }

    std::vector<LogRecord> Records() const
    {
        std::lock_guard<std::mutex> aLock (mySink->Mutex);
        // The copy is made while the lock is held, so later writes can't disturb the caller's
        // list.
        return mySink->Records;
    }

    //! Records at the given level whose text starts with the prefix.
    std::vector<LogRecord> Find (int theLevel, const std::string& thePrefix) const
    {
        std::vector<LogRecord> aResult;
        for (const LogRecord& aRecord : Records()) {
            // A text shorter than the prefix doesn't match, and an empty prefix matches every
            // text.
            if (aRecord.Level == theLevel && aRecord.Text.compare (0, thePrefix.size(), thePrefix) == 0) {
                aResult.push_back (aRecord);
            }
        }
        return aResult;
    }

private:
    struct Sink : public movri::Base_LoggerSink
    {
        void Write (int theLevel, const movri::Base_UTF16String& theText,
                    const movri::Base_LoggerLocationInfo& theLocation) override
        {
            std::lock_guard<std::mutex> aLock (Mutex);
            Records.push_back (LogRecord {theLevel, theText.ToUTF8(), theLocation.Function(), theLocation.Line()});
        }
        mutable std::mutex     Mutex;
        std::vector<LogRecord> Records;
    };

    std::shared_ptr<Sink>                   mySink;
    std::shared_ptr<movri::Base_LoggerSink> myOldSink;
    int                                     myOldLevel;
};

}

#endif
