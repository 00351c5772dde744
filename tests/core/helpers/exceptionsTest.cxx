/*
 * Checks how a callable is run under a guard that handles Base_Exception. With the rethrow setting
 * off, the exception is logged and the caller's default returned; with it on, the exception
 * reaches the caller and nothing is logged. The fixture collects log records, which each test
 * reads back through Records().
 */
#include "../TestLoggerSink.hxx"

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_Settings.hxx>
#include <movri/helpers/exceptions.hxx>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace movri;
using movri::internal::movri_try_run;
using movri_test::LogRecord;

namespace {

class movri_try_runTest : public movri_test::LoggerFixture
{
protected:
    void TearDown() override
    {
        // The settings object is shared by the tests, so a value left set here would change the
        // outcome of later ones.
        Base_Settings::Default().Unset (Base_Settings::RethrowInTryRun);
        LoggerFixture::TearDown();
    }
};

}

TEST_F (movri_try_runTest, ReturnsTheCallableResult)
{
    EXPECT_TRUE (movri_try_run ([] { return true; }, false));
    EXPECT_EQ (movri_try_run ([] { return 5; }, -1), 5);
    int aState = 0;
    // The lambda changes its own copy of aState, so the guard must accept a callable whose call
    // operator is not const.
    EXPECT_EQ (movri_try_run ([aState]() mutable { return ++aState; }, 0), 1);
    EXPECT_TRUE (Records().empty());
}

TEST_F (movri_try_runTest, SettingOffLogsAndReturnsDefault)
{
    Base_Settings::Default().Unset (Base_Settings::RethrowInTryRun);
    EXPECT_FALSE (movri_try_run ([]() -> bool { throw Base_Exception ("no display connection"); }, false));
    const std::vector<LogRecord> aRecords = Records();
    ASSERT_EQ (aRecords.size(), 1u);
    EXPECT_EQ (aRecords[0].Level, 4);
    EXPECT_EQ (aRecords[0].Text, "Exception was thrown! Reason: no display connection");
    // This is the position of the log statement inside exceptions.hxx, so edits that move it must
    // be followed here.
    EXPECT_EQ (aRecords[0].Line, 75);
    EXPECT_NE (aRecords[0].File.find ("movri/helpers/exceptions.hxx"), std::string::npos) << aRecords[0].File;
    EXPECT_NE (aRecords[0].Function.find ("movri_try_run"), std::string::npos) << aRecords[0].Function;

    // Explicitly false behaves like unset.
    Base_Settings::Default().SetBoolValue (Base_Settings::RethrowInTryRun, false);
    EXPECT_FALSE (movri_try_run ([]() -> bool { throw Base_Exception ("again"); }, false));
    EXPECT_EQ (Records().size(), 2u);
}

TEST_F (movri_try_runTest, SettingOnRethrowsTheSameException)
{
    Base_Settings::Default().SetBoolValue (Base_Settings::RethrowInTryRun, true);
    try {
        movri_try_run ([]() -> bool { throw Base_Exception ("window creation failed"); }, false);
        ADD_FAILURE() << "nothing was rethrown";
    } catch (const Base_Exception& anException) {
        EXPECT_STREQ (anException.What(), "window creation failed");
    }
    EXPECT_TRUE (Records().empty());
}

TEST_F (movri_try_runTest, OtherExceptionsPassThrough)
{
    // Neither type derives from Base_Exception, so the default is not returned and no record is
    // written.
    EXPECT_THROW (movri_try_run ([]() -> bool { throw std::runtime_error ("not ours"); }, false), std::runtime_error);
    EXPECT_THROW (movri_try_run ([]() -> bool { throw 1; }, false), int);
    EXPECT_TRUE (Records().empty());
}

TEST_F (movri_try_runTest, RefusedLevelLogsNothingButStillReturnsDefault)
{
    Base_Logger::GlobalInstance().SetLevel (Base_Logger::Off);
    // The default 9 differs from a zero-initialised int, so the result proves that the given
    // default came back.
    EXPECT_EQ (movri_try_run ([]() -> int { throw Base_Exception ("quiet"); }, 9), 9);
    EXPECT_TRUE (Records().empty());
}
