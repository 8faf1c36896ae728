// The run's clock: the device's own unless --clock names a UTC time, which starts a manual clock
// there that moves with the frames.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/korvane/game_session.h"
#include "app/korvane/options.h"
#include "engine/runtime/device_clock.h"

namespace korvane::app {
namespace {

using namespace std::chrono;

// sys_days turns the calendar date into midnight UTC and the other parts are added to it, so
// At(2026, 1, 1) is the first instant of that year. The type is written std::chrono::year because
// the parameter of the same name hides it.
engine::UtcTime At(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0,
                   nanoseconds fraction = nanoseconds(0))
{
    return engine::UtcTime(sys_days(std::chrono::year(year) / month / day)) + hours(hour) + minutes(minute) +
        seconds(second) + fraction;
}

TEST(ClockOptionTest, AUtcTimeInIsoFormIsReadAndAnythingElseIsABadUsage)
{
    struct Case {
        const char* text;
        std::optional<engine::UtcTime> expected;
    };
    // The rows pair both sides of a limit where they can: 29 February reads in 2024 but not in
    // 2026, nine fraction digits read but ten do not, and 1970-01-01T00:00:00Z reads while the
    // second before it does not.
    const Case cases[] = {
        {"2026-01-01T00:00:00Z", At(2026, 1, 1)},
        {"2024-02-29T23:59:59Z", At(2024, 2, 29, 23, 59, 59)},
        {"1970-01-01T00:00:00Z", At(1970, 1, 1)},
        {"2026-06-15T08:30:05.25Z", At(2026, 6, 15, 8, 30, 5, milliseconds(250))},
        {"2026-06-15T08:30:05.123456789Z", At(2026, 6, 15, 8, 30, 5, nanoseconds(123'456'789))},
        {"2026-01-01", std::nullopt},
        {"2026-01-01T00:00:00", std::nullopt},       // no zone: local or UTC is not said
        {"2026-01-01T00:00:00+01:00", std::nullopt}, // UTC only
        {"2026-01-01 00:00:00Z", std::nullopt},
        {"2026-1-01T00:00:00Z", std::nullopt},
        {"2026-13-01T00:00:00Z", std::nullopt},
        {"2026-00-10T00:00:00Z", std::nullopt},
        {"2026-02-29T00:00:00Z", std::nullopt},
        {"2026-04-31T00:00:00Z", std::nullopt},
        {"2026-01-01T24:00:00Z", std::nullopt},
        {"2026-01-01T00:60:00Z", std::nullopt},
        {"2026-01-01T00:00:60Z", std::nullopt},
        {"2026-01-01T00:00:00.Z", std::nullopt},
        {"2026-01-01T00:00:00.1234567890Z", std::nullopt},
        {"2026-01-01T00:00:00.1xZ", std::nullopt},
        {"1969-12-31T23:59:59Z", std::nullopt},
        {"+026-01-01T00:00:00Z", std::nullopt},
        {"", std::nullopt},
    };
    // Each text goes through the parser and through --clock, so the two must agree, and a refused
    // text must leave options.clock without a value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseUtcTime(c.text), c.expected);
        Options options;
        const char* argv[] = {"korvane", "--clock", c.text};
        EXPECT_EQ(ParseOptions(3, argv, options), c.expected ? EParse::RUN : EParse::BAD_USAGE);
        EXPECT_EQ(options.clock, c.expected);
    }
}

TEST(ClockOptionTest, AManualClockCannotStandBesideTheBackendsTime)
{
    Options options;
    // This time reads when it stands alone, as the table above shows, so the refusal comes from
    // the two options together.
    const char* argv[] = {"korvane", "--clock", "2026-01-01T00:00:00Z", "--backend", "http://127.0.0.1:3355"};
    EXPECT_EQ(ParseOptions(5, argv, options), EParse::BAD_USAGE);
}

class SessionClockTest : public ::testing::Test {
protected:
    // A headless run of one frame over a store of its own.
    std::unique_ptr<GameSession> Start(std::optional<engine::UtcTime> clock)
    {
        // Counted up before it names the data folder, so two starts in one test get folders 1 and
        // 2.
        ++runs;
        Options options;
        options.headless = true;
        options.fresh = true;
        // The test calls StepFrame itself and expects the clock to move for 60 frames, so it
        // relies on stepping past this limit.
        options.frames = 1;
        options.dataDir = folder / std::to_string(runs);
        options.clock = clock;
        SessionSetup setup;
        setup.allowWindow = false;
        setup.sink = [](double, const std::string&) {};
        return std::make_unique<GameSession>(options, setup);
    }

    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("korvane_clock_" + std::to_string(::getpid()));
    int runs = 0;
};

TEST_F(SessionClockTest, ARunKeepsTheDevicesClockUnlessItIsGivenOne)
{
    {
        // The clock's reading must fall between two readings of system_clock, which needs no
        // tolerance however slow the session is to start.
        const auto before = time_point_cast<nanoseconds>(system_clock::now());
        auto session = Start(std::nullopt);
        session->StepFrame();
        const engine::UtcTime now = engine::DeviceClock::UtcNow();
        EXPECT_GE(now, before) << "the device's clock, not a fixed date";
        EXPECT_LE(now, time_point_cast<nanoseconds>(system_clock::now()));
        EXPECT_EQ(session->Finish(), 0);
    }
    {
        const engine::UtcTime start = At(2026, 1, 1);
        auto session = Start(start);
        EXPECT_EQ(engine::DeviceClock::UtcNow(), start);
        for (int i = 0; i < 60; ++i)
            session->StepFrame();
        // A frame is 16,666,666.67 ns. Dropping the fraction each frame would lose about 40 ns
        // over 60 frames, and rounding it up would gain 20, so a tolerance of 10 ns demands that
        // the fractions add up.
        const nanoseconds moved = engine::DeviceClock::UtcNow() - start;
        EXPECT_NEAR(static_cast<double>(moved.count()), 1e9, 10.0) << "60 frames of 1/60 s";
        EXPECT_EQ(session->Finish(), 0);
    }
}

} // namespace
} // namespace korvane::app
