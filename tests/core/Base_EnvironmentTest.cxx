/*
 * Checks how a yes/no option is read from the environment and from the stored settings. In both,
 * the caller's default decides until a usable value exists. The tests change state shared by the
 * whole process, the environment and the default settings object, so they put it back when done.
 */
#include <movri/core/Base_Environment.hxx>
#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_Settings.hxx>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace movri;

namespace {

const char* const THE_VARIABLE = "MOVRI_TEST_BOOL_ENV_VAR";

class Base_EnvironmentTest : public ::testing::Test
{
protected:
    // Runs even when an ASSERT ends a test early, so the variable does not leak into later tests.
    void TearDown() override { ::unsetenv (THE_VARIABLE); }
};

}

TEST_F (Base_EnvironmentTest, BoolEnvVarTable)
{
    // value, result with default false, result with default true
    struct Case { const char* Value; bool WithFalse; bool WithTrue; };
    // Known words count in any letter case and give the same answer for both defaults. Anything
    // else falls back to the default: "01" is not read as a number, and " true" is not trimmed.
    const Case aCases[] = {
        { "1", true, true },     { "true", true, true },   { "TRUE", true, true },  { "True", true, true },
        { "yes", true, true },   { "YeS", true, true },    { "on", true, true },    { "ON", true, true },
        { "0", false, false },   { "false", false, false }, { "FALSE", false, false }, { "no", false, false },
        { "No", false, false },  { "off", false, false },  { "OFF", false, false },
        { "", false, true },     { "2", false, true },     { "y", false, true },    { "enabled", false, true },
        { " true", false, true }, { "true ", false, true }, { "01", false, true },  { "-1", false, true },
    };
    for (const Case& aCase : aCases) {
        // The last argument allows overwriting, which each row after the first needs. An empty
        // value still leaves the variable set, unlike unsetenv.
        ASSERT_EQ (::setenv (THE_VARIABLE, aCase.Value, 1), 0);
        EXPECT_EQ (Base_Environment::BoolEnvVar (THE_VARIABLE, false), aCase.WithFalse) << '"' << aCase.Value << '"';
        EXPECT_EQ (Base_Environment::BoolEnvVar (THE_VARIABLE, true), aCase.WithTrue) << '"' << aCase.Value << '"';
    }
}

TEST_F (Base_EnvironmentTest, UnsetGivesDefaultAndBadNameThrows)
{
    ::unsetenv (THE_VARIABLE);
    EXPECT_FALSE (Base_Environment::BoolEnvVar (THE_VARIABLE, false));
    EXPECT_TRUE (Base_Environment::BoolEnvVar (THE_VARIABLE, true));
    EXPECT_THROW (Base_Environment::BoolEnvVar (nullptr, true), Base_Exception);
    EXPECT_THROW (Base_Environment::BoolEnvVar ("", true), Base_Exception);
}

TEST (Base_Settings, CallerDefaultUntilSetThenStoredValue)
{
    Base_Settings& aSettings = Base_Settings::Default();
    // The settings object is shared, so values left by earlier code are cleared before the
    // defaults are checked.
    aSettings.Unset (Base_Settings::ParallelBuilding);
    aSettings.Unset (Base_Settings::RethrowInTryRun);
    EXPECT_TRUE (aSettings.BoolValue (0, true));
    EXPECT_FALSE (aSettings.BoolValue (1, false));

    // Each stored value is the opposite of the default passed below, so the answer can only come
    // from the store.
    aSettings.SetBoolValue (0, false);
    aSettings.SetBoolValue (1, true);
    EXPECT_FALSE (aSettings.BoolValue (0, true));
    EXPECT_TRUE (aSettings.BoolValue (1, false));

    aSettings.Unset (0);
    aSettings.Unset (1);
    EXPECT_TRUE (aSettings.BoolValue (0, true));
    EXPECT_FALSE (aSettings.BoolValue (1, false));
    EXPECT_EQ (&aSettings, &Base_Settings::Default());
}
