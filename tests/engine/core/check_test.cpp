/*
 * Runs ENGINE_CHECK in a void function and in one with a result. NDEBUG picks the failing test:
 * with it a failed check logs an error and returns, without it the process dies. The expected
 * messages spell out where each check stands in this source, so moving the checks means updating
 * them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/check.h"
#include "engine/log/log.h"

namespace {

int g_reached = 0;

void Touch(const int* value)
{
    ENGINE_CHECK(value);
    g_reached += *value;
}

int Twice(const int* value)
{
    // The second argument is what the function returns when the check fails.
    ENGINE_CHECK(value != nullptr, -1);
    return *value * 2;
}

TEST(CheckTest, APassingCheckLetsTheFunctionRunAndLogsNothing)
{
    const engine::ScopedLogCapture capture;
    const int three = 3;
    g_reached = 0;
    Touch(&three);
    EXPECT_EQ(g_reached, 3);
    EXPECT_EQ(Twice(&three), 6);
    EXPECT_TRUE(capture.Entries().empty());
}

#ifdef NDEBUG
TEST(CheckTest, AFailedCheckLogsItsPlaceAndReturnsInARelease)
{
    const engine::ScopedLogCapture capture;
    g_reached = 0;
    Touch(nullptr);
    // Still 0, so Touch returned before reading the null pointer.
    EXPECT_EQ(g_reached, 0);
    EXPECT_EQ(Twice(nullptr), -1);
    ASSERT_EQ(capture.Count(engine::ELogLevel::ERROR), 2);
    EXPECT_TRUE(capture.Contains("check_test.cpp:14: check failed: value"));
    EXPECT_TRUE(capture.Contains("check_test.cpp:20: check failed: value != nullptr"));
}
#else
TEST(CheckTest, AFailedCheckAbortsInADebugBuild)
{
    EXPECT_DEATH(Touch(nullptr), "check_test.cpp:14: check failed: value");
    EXPECT_DEATH((void)Twice(nullptr), "check_test.cpp:20: check failed: value != nullptr");
}
#endif

} // namespace
