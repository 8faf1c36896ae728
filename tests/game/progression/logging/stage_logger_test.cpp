// The stage's kill logger counts the kills the battle announces between StartLog and StopLog.
#include "game/progression/logging/stage_logger.h"

#include <gtest/gtest.h>

#include "game/battle_events/battle_events.h"

namespace korvane {
namespace {

void Kill(bool boss) { BattleEvents::onKill().Emit(KillRecord{boss ? "mon_king" : "mon_slime", boss}); }

TEST(StageLoggerTest, CountsAnnouncedKillsWhileLogging)
{
    StageLogger logger;
    int updates = 0;
    auto connection = logger.onUpdated.Connect([&] { ++updates; });

    logger.StopLog(); // before any start: nothing happens
    Kill(false);
    EXPECT_EQ(updates, 0);

    logger.StartLog();
    Kill(false);
    Kill(false);
    Kill(true);
    EXPECT_EQ(logger.NormalKillCount, 2);
    EXPECT_EQ(logger.BossKillCount, 1);
    EXPECT_EQ(updates, 3);

    logger.StopLog();
    logger.StopLog();
    Kill(true);
    EXPECT_EQ(logger.BossKillCount, 1); // the counts stay readable

    logger.StartLog(); // a retry starts again from 0
    EXPECT_EQ(logger.NormalKillCount, 0);
    EXPECT_EQ(logger.BossKillCount, 0);
}

} // namespace
} // namespace korvane
