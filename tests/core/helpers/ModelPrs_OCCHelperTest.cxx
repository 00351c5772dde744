/*
 * Checks that logged_try_run returns true for a callable that finishes, and turns any throw into
 * false plus one error record. The table pairs each kind of exception with the exact text and
 * location expected in the log. Records are read through the shared logger fixture.
 */
#include "../TestLoggerSink.hxx"

#include <movri/ModelPrs_OCCHelper.hxx>

#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace movri;
using movri::internal::ModelPrs_OCCHelper::logged_try_run;
using movri_test::LoggerFixture;
using movri_test::LogRecord;

namespace {

// Has no base class, so only a catch-all handler can take it.
struct NotAnException {};

bool EndsWith (const std::string& theText, const std::string& theEnd)
{
    // The size test comes first because the unsigned subtraction would wrap around for a shorter
    // text.
    return theText.size() >= theEnd.size() && theText.compare (theText.size() - theEnd.size(), theEnd.size(), theEnd) == 0;
}

}

typedef LoggerFixture ModelPrs_OCCHelperTest;

TEST_F (ModelPrs_OCCHelperTest, NormalReturnIsTrueAndLogsNothing)
{
    int aCalls = 0;
    EXPECT_TRUE (logged_try_run ("Renderer Backend", [&] { ++aCalls; }));
    EXPECT_EQ (aCalls, 1);
    EXPECT_TRUE (Records().empty());
}

TEST_F (ModelPrs_OCCHelperTest, EachKindOfThrowLogsItsExactLine)
{
    struct Case
    {
        const char* Name;
        // Lambdas without captures convert to this plain pointer, so rows with different throws
        // fit in one array.
        void (*Throw)();
        const char* Line;
        // Where the log statement stands in ModelPrs_OCCHelper.hxx; moving code in that header
        // means changing these numbers too.
        int SourceLine;
    };
    // Standard exceptions are logged as "exception", Standard_Failure and its subclass
    // Standard_OutOfRange as "failure", and anything else as "[unknown]".
    const Case aCases[] = {
        { "Renderer Backend",      [] { throw std::runtime_error ("bad"); },     "Renderer Backend exception [bad]", 70 },
        { "Scene events processing", [] { throw std::logic_error (""); },       "Scene events processing exception []", 70 },
        { "BuildTriangulation",    [] { throw Standard_Failure ("mesh broke"); }, "BuildTriangulation failure [mesh broke]", 72 },
        { "Flush displayer data",  [] { throw Standard_OutOfRange ("index 7"); }, "Flush displayer data failure [index 7]", 72 },
        { "PresentationBuilder",   [] { throw 42; },                              "PresentationBuilder exception [unknown]", 74 },
        { "ModelPrs_Scene attach view port", [] { throw NotAnException(); },      "ModelPrs_Scene attach view port exception [unknown]", 74 },
    };
    for (const Case& aCase : aCases) {
        // Records pile up over the loop, so each row checks for exactly one more and then looks at
        // the last.
        const std::size_t aBefore = Records().size();
        const auto aThrower = aCase.Throw;
        EXPECT_FALSE (logged_try_run (aCase.Name, [aThrower] { aThrower(); })) << aCase.Name;
        const std::vector<LogRecord> aRecords = Records();
        ASSERT_EQ (aRecords.size(), aBefore + 1) << aCase.Name;
        const LogRecord& aRecord = aRecords.back();
        EXPECT_EQ (aRecord.Level, 4);
        EXPECT_EQ (aRecord.Text, aCase.Line);
        EXPECT_EQ (aRecord.Line, aCase.SourceLine) << aCase.Line;
        EXPECT_TRUE (EndsWith (aRecord.File, "movri/ModelPrs_OCCHelper.hxx")) << aRecord.File;
        // rfind with position 0 can only match at the start, so this tests a prefix and leaves out
        // the lambda's name. The "[with F = " spelling is GCC's form of __PRETTY_FUNCTION__.
        EXPECT_EQ (aRecord.Function.rfind ("bool movri::internal::ModelPrs_OCCHelper::logged_try_run(const std::string&, const F&) [with F = ", 0), 0u)
            << aRecord.Function;
    }
}

TEST_F (ModelPrs_OCCHelperTest, RefusedLevelBuildsNoMessageButStillReportsFalse)
{
    Base_Logger::GlobalInstance().SetLevel (Base_Logger::Off);
    // The return value must report the failure even when logging is off, as it is then the
    // caller's only sign of it.
    EXPECT_FALSE (logged_try_run ("Renderer Backend", [] { throw std::runtime_error ("bad"); }));
    EXPECT_TRUE (Records().empty());
}
