#include <movri/core/Base_Logger.hxx>

#include <movri/core/Base_Exception.hxx>

#include <cstdio>
#include <string>

namespace movri {

namespace {

//! The default sink: one line per record on stderr, whole lines only.
class StderrSink : public Base_LoggerSink
{
public:
    void Write (int theLevel, const Base_UTF16String& theText, const Base_LoggerLocationInfo& theLocation) override
    {
        static const char* const THE_NAMES[] = { "trace", "info", "info", "warning", "error" };
        const char* aName = (theLevel >= 0 && theLevel <= 4) ? THE_NAMES[theLevel] : "log";
        std::string aLine = std::string ("[") + aName + "] " + theText.ToUTF8();
        if (!theLocation.File().empty()) {
            aLine += " (" + theLocation.File() + ":" + std::to_string (theLocation.Line()) + ")";
        }
        aLine += '\n';
        std::lock_guard<std::mutex> aGuard (myMutex);
        std::fwrite (aLine.data(), 1, aLine.size(), stderr);
        std::fflush (stderr);
    }

private:
    std::mutex myMutex;
};

std::shared_ptr<Base_LoggerSink> DefaultSink()
{
    static const std::shared_ptr<Base_LoggerSink> THE_SINK = std::make_shared<StderrSink>();
    return THE_SINK;
}

}

Base_Logger& Base_Logger::GlobalInstance()
{
    // Never destroyed, so that code running at exit can still log.
    static Base_Logger* const THE_LOGGER = new Base_Logger();
    return *THE_LOGGER;
}

Base_Logger::Base_Logger() : myLevel (3), mySink (DefaultSink()) {}

Base_Logger::~Base_Logger() = default;

bool Base_Logger::CanAccept (int theLevel) const noexcept
{
    return theLevel >= myLevel.load (std::memory_order_relaxed) && theLevel <= MaxLevel;
}

void Base_Logger::ForcedLog (int theLevel, const Base_UTF16String& theText,
                             const Base_LoggerLocationInfo& theLocation) noexcept
{
    std::shared_ptr<Base_LoggerSink> aSink;
    {
        std::lock_guard<std::mutex> aGuard (mySinkMutex);
        aSink = mySink;
    }
    // Outside the lock: a sink may log or replace the sink itself.
    try {
        aSink->Write (theLevel, theText, theLocation);
    } catch (...) {
        // A failing sink must not turn logging into a failure of the caller.
    }
}

void Base_Logger::SetLevel (int theLevel)
{
    if (theLevel < MinLevel || theLevel > Off) {
        throw Base_Exception ("Base_Logger::SetLevel: level " + std::to_string (theLevel)
                              + " is outside 0 to 5");
    }
    myLevel.store (theLevel, std::memory_order_relaxed);
}

void Base_Logger::SetSink (const std::shared_ptr<Base_LoggerSink>& theSink)
{
    std::shared_ptr<Base_LoggerSink> aNew = theSink ? theSink : DefaultSink();
    std::lock_guard<std::mutex> aGuard (mySinkMutex);
    mySink.swap (aNew);
    // The old sink is released after the lock, in aNew's destructor.
}

std::shared_ptr<Base_LoggerSink> Base_Logger::Sink() const
{
    std::lock_guard<std::mutex> aGuard (mySinkMutex);
    return mySink;
}

}
