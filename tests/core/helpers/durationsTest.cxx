/*
 * Checks that time differences come out in whole milliseconds, cut off rather than rounded (1999
 * microseconds give 1), and negative when the end lies before the start.
 */
#include <movri/helpers/durations.hxx>

#include <gtest/gtest.h>

TEST (ModelPrs_Durations, WholeMillisecondsTruncate)
{
    using namespace std::chrono;
    using namespace movri::internal;
    const ModelPrs_SteadyClock::time_point aStart = movri_now();
    EXPECT_EQ (movri_milliseconds_between (aStart, aStart), 0);
    EXPECT_EQ (movri_milliseconds_between (aStart, aStart + microseconds (1999)), 1);
    EXPECT_EQ (movri_milliseconds_between (aStart, aStart + milliseconds (33)), 33);
    EXPECT_EQ (movri_milliseconds_between (aStart + milliseconds (5), aStart), -5);
    EXPECT_GE (movri_milliseconds_since (aStart), 0);
}
