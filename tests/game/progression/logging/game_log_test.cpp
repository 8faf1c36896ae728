// Every statistics logger is listed in the registry under its log type from its construction on,
// in the order made, and only while it exists.
#include "game/progression/logging/game_log.h"

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/progression/logging/stage_logger.h"

namespace korvane {
namespace {

class CountingLogger final : public GameLogger {
public:
    CountingLogger() : GameLogger(LogType::LogStage) {}
    void StartLog() override { ++starts; }
    void StopLog() override { ++stops; }
    int starts = 0;
    int stops = 0;
};

class GameLogTest : public ::testing::Test {
protected:
    // Each case starts from a registry of its own.
    void SetUp() override { GameLog::instance()->Dispose(); }
    void TearDown() override { GameLog::instance()->Dispose(); }
};

TEST_F(GameLogTest, TheStageLogTypeIsTheOnlyValue)
{
    EXPECT_EQ(LogType::LogStage.Id(), 1);
    EXPECT_EQ(LogType::LogStage.Name(), "LogStage");
    EXPECT_THAT(EnumClass::GetAll<LogType>(), ::testing::ElementsAre(&LogType::LogStage));
}

TEST_F(GameLogTest, LoggersAreListedUnderTheirTypeInTheOrderMadeWhileTheyExist)
{
    EXPECT_TRUE(GameLog::instance()->Loggers(LogType::LogStage).empty());
    StageLogger stage;
    auto counting = std::make_unique<CountingLogger>();
    StageLogger retry;
    EXPECT_EQ(&stage.Type, &LogType::LogStage);
    EXPECT_THAT(GameLog::instance()->Loggers(LogType::LogStage),
                ::testing::ElementsAre(&stage, counting.get(), &retry));

    counting.reset();
    EXPECT_THAT(GameLog::instance()->Loggers(LogType::LogStage), ::testing::ElementsAre(&stage, &retry));
    // A logger made where one was destroyed is listed once, after the others.
    CountingLogger next;
    EXPECT_THAT(GameLog::instance()->Loggers(LogType::LogStage), ::testing::ElementsAre(&stage, &retry, &next));
}

} // namespace
} // namespace korvane
