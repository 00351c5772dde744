#ifndef _ApiTestTools_HeaderFile
#define _ApiTestTools_HeaderFile

// Shared checks of the bad-input tests: a call must fail with a Base_Exception
// whose message names the culprit, and nothing else may escape.

#include <movri/core/Base_Exception.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace movri {
namespace apitest {

//! One bad-input case: a name for the report, the call, and a word its
//! Base_Exception message must contain.
struct ThrowCase
{
    const char*           Name;
    std::function<void()> Call;
    const char*           Word;
};

//! Success when theCall throws a Base_Exception whose message contains theWord.
inline ::testing::AssertionResult ThrowsNaming (const std::function<void()>& theCall, const std::string& theWord)
{
    try {
        theCall();
    } catch (const Base_Exception& theError) {
        const std::string aMessage = theError.What();
        if (aMessage.find (theWord) == std::string::npos) {
            return ::testing::AssertionFailure() << "message \"" << aMessage << "\" does not name \"" << theWord << "\"";
        }
        return ::testing::AssertionSuccess();
    } catch (const std::exception& theError) {
        return ::testing::AssertionFailure() << "not a Base_Exception: " << theError.what();
    } catch (...) {
        return ::testing::AssertionFailure() << "unknown exception";
    }
    return ::testing::AssertionFailure() << "nothing thrown";
}

//! Runs a table of cases, naming the failing rows.
inline void ExpectAllThrow (const std::initializer_list<ThrowCase>& theCases)
{
    for (const ThrowCase& aCase : theCases) {
        EXPECT_TRUE (ThrowsNaming (aCase.Call, aCase.Word)) << "case: " << aCase.Name;
    }
}

//! Runs calls that must neither throw nor crash.
inline void ExpectNoThrow (const std::initializer_list<std::pair<const char*, std::function<void()>>>& theCases)
{
    for (const auto& aCase : theCases) {
        EXPECT_NO_THROW (aCase.second()) << "case: " << aCase.first;
    }
}

}
}

#endif
