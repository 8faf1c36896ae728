// The shipped content the monsters rely on: every monster kind's body template builds with a
// trigger collider, a kinematic body, the depth sort and the states "idle", "damage" and "death"
// (without "death" a monster never finishes dying and its ALL_KILL wave never ends), and every
// moving path of the spawn table reads as a usable path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/codec/json_record.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/battle/actors/monster/monster_actor.h"
#include "game/battle/actors/monster/monster_controller.h"
#include "game/battle/actors/monster/monster_templates.h"
#include "game/battle/motion/moving_path.h"
#include "game/battle/presentation/custom_sorting_layer.h"
#include "tests/support/battle/battle_fixture.h"

namespace korvane {
namespace {

// The members of the shipped rows these checks need.
struct MonsterRow {
    std::string Key;
    std::string PrefabAddr;
    ENGINE_JSON_FIELDS(Key, PrefabAddr)
};

struct SpawnRow {
    std::string Key;
    std::string MovingPath;
    ENGINE_JSON_FIELDS(Key, MovingPath)
};

// The rows of a shipped table (none, with a failure, when it does not read).
template <class Row> std::vector<Row> ReadTable(const char* name)
{
    std::ifstream in(std::filesystem::path(KORVANE_SOURCE_CONTENT) / "tables" / (std::string(name) + ".json"));
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto rows = engine::codec::ReadJson<std::vector<Row>>(text.str(), &error);
    EXPECT_TRUE(rows) << name << ": " << error;
    return rows ? std::move(*rows) : std::vector<Row>();
}

class MonsterContentTest : public testing::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        RegisterMonsterTemplates(Store());
    }
};

TEST_F(MonsterContentTest, EveryMonsterBodyHasItsPartsAndStates)
{
    const std::vector<MonsterRow> monsters = ReadTable<MonsterRow>("Monster");
    ASSERT_FALSE(monsters.empty());
    for (const MonsterRow& row : monsters) {
        const std::string& address = row.PrefabAddr;
        SCOPED_TRACE(row.Key + " " + address);
        ASSERT_TRUE(Store().IsTemplateRegistered(address));
        engine::GameObject* body = Store().LoadTemplate(address);
        ASSERT_NE(body, nullptr);
        EXPECT_NE(body->GetComponent<MonsterActor>(), nullptr);
        EXPECT_NE(body->GetComponent<CustomSortingLayer>(), nullptr);
        const auto* collider = body->GetComponent<engine::Collider2D>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->IsTrigger());
        const auto* rigidbody = body->GetComponent<engine::Rigidbody2D>();
        ASSERT_NE(rigidbody, nullptr);
        EXPECT_TRUE(rigidbody->IsKinematic());
        const auto* animator = body->GetComponentInChildren<engine::Animator>(true);
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->RuntimeAnimatorController(), nullptr);
        EXPECT_TRUE(animator->RuntimeAnimatorController()->UnknownStates(kMonsterRequiredStates).empty());
    }
}

TEST_F(MonsterContentTest, TheControllerTemplateHoldsItsRootAndPath)
{
    engine::GameObject* root = Store().LoadTemplate("Monster/monstercontroller.prefab");
    ASSERT_NE(root, nullptr);
    auto* controller = root->GetComponent<MonsterController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->ActorRoot);
    EXPECT_EQ(controller->ActiveMovingPath(), root->GetComponent<MovingPath>());
}

TEST_F(MonsterContentTest, EverySpawnMovingPathIsUsable)
{
    int paths = 0;
    for (const SpawnRow& row : ReadTable<SpawnRow>("Spawn")) {
        const std::string& text = row.MovingPath;
        if (text.empty())
            continue;
        SCOPED_TRACE(row.Key);
        std::vector<MovingPath::Waypoint> waypoints;
        std::string error;
        EXPECT_TRUE(MovingPath::ParseWaypoints(text, waypoints, error)) << error;
        EXPECT_GE(waypoints.size(), 2u);
        ++paths;
    }
    EXPECT_GT(paths, 0);
}

} // namespace
} // namespace korvane
