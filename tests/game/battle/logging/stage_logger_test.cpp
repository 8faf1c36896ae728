// The stage's kill logger counts monster deaths between StartLog and StopLog.
#include "game/battle/logging/stage_logger.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/battle/actors/monster/monster_actor.h"
#include "game/tables/rows/row_monster.h"
#include "tests/support/battle/battle_fixture.h"
#include "tests/support/battle/test_actors.h"

namespace korvane {
namespace {

// Supplies monsters and a shortcut for their death, so the logger can be tested without any
// fighting.
class StageLoggerTest : public testing::BattleFixture {
protected:
    MonsterActor* Monster(const Vessa::RowMonster& row)
    {
        auto* body = engine::GameObject::Create("Monster")->AddComponent<MonsterActor>();
        // The actor keeps a pointer to the row and not a copy. The rows are fixture members, so
        // they last as long as the test body.
        body->RowMonster = &row;
        return body;
    }
    // Raises the shared death event directly. No hit points are involved, which lets the same
    // slime die twice.
    static void Die(Actor* actor) { Actor::onDeath().Invoke(actor); }

    Vessa::RowMonster normalRow = Vessa::RowMonster("mon_slime", "n", "d", "", "", 8, 60, 0, 1.5f, false, 1, 1, {});
    // The flag set to true here and false above decides which of the two counters a death goes to.
    Vessa::RowMonster bossRow = Vessa::RowMonster("mon_king", "n", "d", "", "", 8, 60, 0, 1.5f, true, 1, 1, {});
};

TEST_F(StageLoggerTest, CountsMonsterKillsWhileLogging)
{
    StageLogger logger;
    int updates = 0;
    auto connection = logger.onUpdated.Connect([&] { ++updates; });
    MonsterActor* slime = Monster(normalRow);
    MonsterActor* king = Monster(bossRow);
    Actor* dice = testing::MakeActor("Dice", {}, ETeam::TEAM_PLAYER);

    logger.StopLog(); // before any start: nothing happens
    Die(slime);
    EXPECT_EQ(updates, 0);

    logger.StartLog();
    Die(slime);
    Die(slime);
    Die(king);
    Die(dice); // not a monster
    EXPECT_EQ(logger.NormalKillCount, 2);
    EXPECT_EQ(logger.BossKillCount, 1);
    // Two slimes and one king make three updates; the dice's death raises none.
    EXPECT_EQ(updates, 3);

    // Stopping twice in a row must be harmless, and the king's death after it must not be counted.
    logger.StopLog();
    logger.StopLog();
    Die(king);
    EXPECT_EQ(logger.BossKillCount, 1); // the counts stay readable

    logger.StartLog(); // a retry starts again from 0
    EXPECT_EQ(logger.NormalKillCount, 0);
    EXPECT_EQ(logger.BossKillCount, 0);
}

} // namespace
} // namespace korvane
