/*
 * Feeds absolute operations into a StatSystem and checks that ActorRunTimeData takes the final
 * values both at construction and on UpdateData. The test lowers two current values in between, so
 * the second read proves a full refill.
 */
#include "game/skills/stats/actor_run_time_data.h"

#include <gtest/gtest.h>

#include "game/skills/stats/stat_system.h"
#include "tests/support/battle/battle_fixture.h"

namespace korvane {
namespace {

class ActorRunTimeDataTest : public testing::BattleFixture {};

TEST_F(ActorRunTimeDataTest, TakesFinalValuesAndRefillsOnEveryUpdate)
{
    StatSystem system;
    system.AddOperations({StatOperation::Make(EStat::HP, EStatOperate::ABSOLUTE, 200, "test"),
                          StatOperation::Make(EStat::SHIELD, EStatOperate::ABSOLUTE, 40, "test"),
                          StatOperation::Make(EStat::POWER, EStatOperate::ABSOLUTE, 12, "test"),
                          StatOperation::Make(EStat::ARMOR, EStatOperate::ABSOLUTE, 3, "test"),
                          StatOperation::Make(EStat::CRIRATE, EStatOperate::ABSOLUTE, 0.3, "test"),
                          StatOperation::Make(EStat::CRIDAM, EStatOperate::ABSOLUTE, 1.5, "test")},
                         true);
    ActorRunTimeData data(system);
    EXPECT_EQ(data.Hp, 200.0);
    EXPECT_EQ(data.MaxHp, 200.0);
    EXPECT_EQ(data.ShieldAmount, 40.0);
    EXPECT_EQ(data.Power, 12.0);
    EXPECT_EQ(data.Armor, 3.0);
    // The field is compared with a float literal to within a few units in the last place, since
    // 0.3 has no exact binary form.
    EXPECT_FLOAT_EQ(data.CriticalRate, 0.3f);
    EXPECT_FLOAT_EQ(data.CriticalDam, 1.5f);

    // Spend both pools, so UpdateData has to overwrite them: 20 returns to 200 and 0 to 40.
    data.Hp = 20.0;
    data.ShieldAmount = 0.0;
    data.UpdateData(system);
    EXPECT_EQ(data.Hp, 200.0);
    EXPECT_EQ(data.ShieldAmount, 40.0);
}

} // namespace
} // namespace korvane
