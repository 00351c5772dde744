/*
 * Gives logger tests a sink that stores what it receives and a fixture that installs it. The
 * logger and the fixture share ownership of the sink, so a test can still read its records after
 * replacing it on the logger.
 */
#ifndef _TestLoggerSink_HeaderFile
#define _TestLoggerSink_HeaderFile

#include <movri/core/Base_Logger.hxx>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace movri_test {

//! One record as the logger handed it over.
struct LogRecord
{
    int         Level;
    std::string Text;
    std::string File;
    std::string Function;
    int         Line;
};

//! Keeps every record; thread safe.
class RecordingSink : public movri::Base_LoggerSink
{
public:
    void Write (int theLevel, const movri::Base_UTF16String& theText,
                const movri::Base_LoggerLocationInfo& theLocation) override
    {
        std::lock_guard<std::mutex> aGuard (myMutex);
        // Copies everything into strings of its own, so a record does not depend on the arguments
        // after Write returns.
        myRecords.push_back ({ theLevel, theText.ToUTF8(), theLocation.File(), theLocation.Function(), theLocation.Line() });
    }

    // Returns a copy made under the lock, so a caller can go through it while other threads keep
    // writing.
    std::vector<LogRecord> Records() const
    {
        std::lock_guard<std::mutex> aGuard (myMutex);
        return myRecords;
    }

private:
    // Mutable so that the const Records() can lock it.
    mutable std::mutex     myMutex;
    std::vector<LogRecord> myRecords;
};

//! Installs a recording sink on the global logger and restores the default
//! sink and level afterwards.
class LoggerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A new sink for each test, so no records carry over from the one before.
        mySink = std::make_shared<RecordingSink>();
        movri::Base_Logger::GlobalInstance().SetSink (mySink);
        movri::Base_Logger::GlobalInstance().SetLevel (3);
    }
    void TearDown() override
    {
        // The logger outlives the test, so a sink or level left behind would affect whichever test
        // runs next.
        movri::Base_Logger::GlobalInstance().SetSink (nullptr);
        movri::Base_Logger::GlobalInstance().SetLevel (3);
    }

    std::vector<LogRecord> Records() const { return mySink->Records(); }

    std::shared_ptr<RecordingSink> mySink;
};

}

#endif
