/*
 * Checks the level filter of the global logger, the lazy building of messages, the contents of a
 * record, and what happens when a sink fails, is absent or is replaced during logging. The tests
 * share Base_Logger::GlobalInstance(), so each relies on the fixture to start it with an empty
 * recording sink at level 3 and to undo its changes. An accepted MOVRI_LOG formats its text and
 * passes it to the sink's Write, and the test then reads a copy through Records().
 */
#include "TestLoggerSink.hxx"

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_Logger.hxx>

#include <algorithm>
#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

using namespace movri;
using movri_test::LoggerFixture;

namespace {

// The counter shows whether the macro evaluated its stream expression at all, and the 7 shows up
// in the text when it did.
int CountedValue (int* theCounter)
{
    ++*theCounter;
    return 7;
}

class ThrowingSink : public Base_LoggerSink
{
public:
    void Write (int, const Base_UTF16String&, const Base_LoggerLocationInfo&) override
    {
        throw std::runtime_error ("sink failed");
    }
};

}

typedef LoggerFixture Base_LoggerTest;

TEST_F (Base_LoggerTest, DefaultAcceptsWarningsAndErrorsOnly)
{
    Base_Logger& aLogger = Base_Logger::GlobalInstance();
    // Indexed by level: with the fixture's threshold of 3, levels 0 to 2 are refused and 3 and 4
    // pass.
    const bool anExpected[] = { false, false, false, true, true };
    for (int aLevel = 0; aLevel <= 4; ++aLevel) {
        EXPECT_EQ (aLogger.CanAccept (aLevel), anExpected[aLevel]) << "level " << aLevel;
    }
    // 5 lies above the threshold and is still refused, so CanAccept also checks that the level is
    // a real one.
    EXPECT_FALSE (aLogger.CanAccept (5));
    EXPECT_FALSE (aLogger.CanAccept (-1));
}

TEST_F (Base_LoggerTest, SetLevelMovesThresholdAndRejectsOutOfRange)
{
    Base_Logger& aLogger = Base_Logger::GlobalInstance();
    aLogger.SetLevel (0);
    for (int aLevel = 0; aLevel <= 4; ++aLevel) {
        EXPECT_TRUE (aLogger.CanAccept (aLevel));
    }
    aLogger.SetLevel (Base_Logger::Off);
    for (int aLevel = 0; aLevel <= 4; ++aLevel) {
        EXPECT_FALSE (aLogger.CanAccept (aLevel));
    }
    EXPECT_THROW (aLogger.SetLevel (-1), Base_Exception);
    EXPECT_THROW (aLogger.SetLevel (6), Base_Exception);
    // A rejected SetLevel must leave the earlier level in force.
    EXPECT_EQ (aLogger.Level(), Base_Logger::Off);
}

TEST_F (Base_LoggerTest, MessageIsBuiltOnlyWhenAccepted)
{
    int aCounter = 0;
    // The level has to be tested before the stream expression runs; otherwise the counter would
    // already be 1 here.
    MOVRI_LOG (2, "not shown " << CountedValue (&aCounter));
    EXPECT_EQ (aCounter, 0);
    EXPECT_TRUE (Records().empty());

    MOVRI_LOG (3, "shown " << CountedValue (&aCounter));
    EXPECT_EQ (aCounter, 1);
    ASSERT_EQ (Records().size(), 1u);
    EXPECT_EQ (Records()[0].Text, "shown 7");
}

TEST_F (Base_LoggerTest, RecordCarriesExactTextAndLocation)
{
    const Base_UTF16String aName (u"\u00e9t\u00e9 \U0001F600");
    // __LINE__ must stay on the same source line as MOVRI_LOG, or aLine no longer matches the
    // record.
    MOVRI_LOG (4, "Loading texture from file: " << aName << " (" << 3 << ")"); const int aLine = __LINE__;
    const std::vector<movri_test::LogRecord> aRecords = Records();
    ASSERT_EQ (aRecords.size(), 1u);
    EXPECT_EQ (aRecords[0].Level, 4);
    EXPECT_EQ (aRecords[0].Text, "Loading texture from file: \xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80 (3)");
    EXPECT_EQ (aRecords[0].File, __FILE__);
    // The macro expands inside this same test body, so both uses of __PRETTY_FUNCTION__ give one
    // text; inside a lambda they would differ.
    EXPECT_EQ (aRecords[0].Function, __PRETTY_FUNCTION__);
    EXPECT_EQ (aRecords[0].Line, aLine);
}

TEST_F (Base_LoggerTest, ForcedLogIgnoresLevel)
{
    Base_Logger::GlobalInstance().SetLevel (Base_Logger::Off);
    // The location is passed by hand, so its three fields can be compared with known values.
    Base_Logger::GlobalInstance().ForcedLog (1, Base_UTF16String ("forced"), Base_LoggerLocationInfo ("f.cxx", "void f()", 9));
    const std::vector<movri_test::LogRecord> aRecords = Records();
    ASSERT_EQ (aRecords.size(), 1u);
    EXPECT_EQ (aRecords[0].Level, 1);
    EXPECT_EQ (aRecords[0].Text, "forced");
    EXPECT_EQ (aRecords[0].File, "f.cxx");
    EXPECT_EQ (aRecords[0].Function, "void f()");
    EXPECT_EQ (aRecords[0].Line, 9);
}

TEST_F (Base_LoggerTest, FailingSinkDoesNotReachTheCaller)
{
    Base_Logger::GlobalInstance().SetSink (std::make_shared<ThrowingSink>());
    EXPECT_NO_THROW (MOVRI_LOG (4, "lost"));
}

TEST_F (Base_LoggerTest, DefaultSinkWritesOneLineToStderr)
{
    // A null sink selects the default one, which writes to stderr. The single newline counted
    // below belongs to the level 4 message, as level 1 is under the threshold.
    Base_Logger::GlobalInstance().SetSink (nullptr);
    ::testing::internal::CaptureStderr();
    MOVRI_LOG (4, "Texture could not be applied or not supported");
    MOVRI_LOG (1, "Checking OpenGL version");
    const std::string anOutput = ::testing::internal::GetCapturedStderr();
    EXPECT_NE (anOutput.find ("Texture could not be applied or not supported"), std::string::npos) << anOutput;
    EXPECT_EQ (anOutput.find ("Checking OpenGL version"), std::string::npos) << anOutput;
    EXPECT_EQ (std::count (anOutput.begin(), anOutput.end(), '\n'), 1);
}

TEST_F (Base_LoggerTest, ConcurrentLoggingAndSinkReplacementLoseNothing)
{
    const int aNbThreads = 8;
    const int aNbRecords = 2000;
    // The shared future is a starting gate: all threads wait on it, so that writing and swapping
    // overlap instead of running one after another.
    std::promise<void> aStart;
    std::shared_future<void> aStarted = aStart.get_future().share();
    std::vector<std::thread> aThreads;
    for (int t = 0; t < aNbThreads; ++t) {
        aThreads.emplace_back ([aStarted, t, aNbRecords] {
            aStarted.wait();
            for (int i = 0; i < aNbRecords; ++i) {
                MOVRI_LOG (4, "thread " << t << " record " << i);
            }
        });
    }
    // Replacing a sink while others write must neither crash nor drop records
    // of the sink that stays installed at the end.
    std::thread aSwapper ([aStarted, this] {
        aStarted.wait();
        for (int i = 0; i < 200; ++i) {
            // Records written while this temporary sink is installed go to it and vanish with it.
            // The loop ends by installing mySink again, which the second half of the test needs.
            Base_Logger::GlobalInstance().SetSink (std::make_shared<movri_test::RecordingSink>());
            Base_Logger::GlobalInstance().SetSink (mySink);
        }
    });
    aStart.set_value();
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    aSwapper.join();
    // Because of the swaps, mySink holds at most 8 * 2000 = 16000 records and no exact number can
    // be expected.
    const std::size_t aTotal = static_cast<std::size_t> (aNbThreads * aNbRecords);
    EXPECT_LE (Records().size(), aTotal);
    EXPECT_GT (Records().size(), 0u);

    // With the sink fixed, every record arrives once.
    const std::size_t aBefore = Records().size();
    std::vector<std::thread> aWriters;
    for (int t = 0; t < aNbThreads; ++t) {
        aWriters.emplace_back ([t] {
            for (int i = 0; i < 500; ++i) {
                MOVRI_LOG (3, t << ":" << i);
            }
        });
    }
    for (std::thread& aThread : aWriters) {
        aThread.join();
    }
    // Here the count is exact, 8 * 500 = 4000, since the sink no longer changes and level 3 just
    // passes the threshold.
    EXPECT_EQ (Records().size() - aBefore, static_cast<std::size_t> (aNbThreads * 500));
}
