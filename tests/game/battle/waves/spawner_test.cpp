// The free-standing spawner keeps monsters of one row around the active player: above it, within
// its ring, at its rate, up to its cap, and only for the monsters' side.
#include "game/battle/waves/spawner.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "game/battle/actors/monster/monster_actor.h"
#include "game/battle/waves/game_player.h"
#include "tests/game/battle/waves/spawn_fixture.h"

namespace korvane {
namespace {

class StillPlayer final : public GamePlayer {
public:
    explicit StillPlayer(engine::Vector3 at) : m_object(engine::GameObject::Create("StillPlayer"))
    {
        m_object->GetTransform()->SetPosition(at);
        RegisterAsActive();
    }
    ~StillPlayer() override { UnregisterAsActive(); }
    engine::Transform* GetTransform() override { return m_object ? m_object->GetTransform() : nullptr; }

private:
    engine::Ref<engine::GameObject> m_object;
};

class SpawnerTest : public testing::SpawnFixture {
protected:
    void SetUp() override
    {
        SpawnFixture::SetUp();
        Load({}, {});
        player = std::make_unique<StillPlayer>(engine::Vector3{2.0f, 3.0f, 0.0f});
    }
    void TearDown() override
    {
        player.reset();
        SpawnFixture::TearDown();
    }
    // A spawner of the fixture's monster; it starts spawning in the next frame.
    Spawner* MakeSpawner(int maxActor, int rate)
    {
        auto* object = engine::GameObject::Create("Spawner");
        object->SetActive(false);
        auto* made = object->AddComponent<Spawner>();
        made->ActorKey = "mon_slime";
        made->MaxActor = maxActor;
        made->RateOverSec = rate;
        object->SetActive(true);
        return made;
    }
    static MonsterController* ControllerOf(const engine::Ref<Actor>& body)
    {
        return body ? body->GetGameObject()->GetComponentInParent<MonsterController>(true) : nullptr;
    }

    std::unique_ptr<StillPlayer> player;
};

TEST_F(SpawnerTest, MonstersComeOnTheRingAboveThePlayerWithTheSpawnersTagAndSide)
{
    Spawner* spawner = MakeSpawner(300, 100);
    spawner->actorTag = EActorTag::AT_NPC;
    runner->Step(1);
    EXPECT_EQ(spawner->Fill(), 300);
    ASSERT_EQ(spawner->AliveCount(), 300);
    int left = 0;
    for (const engine::Ref<Actor>& body : spawner->SpawnedActors()) {
        ASSERT_TRUE(body);
        const engine::Vector3 at = body->GetTransform()->Position();
        EXPECT_GE(at.y, 3.0f);
        const float distance = std::hypot(at.x - 2.0f, at.y - 3.0f);
        EXPECT_GE(distance, 7.0f - 1e-3f);
        EXPECT_LE(distance, 10.0f + 1e-3f);
        EXPECT_EQ(at.z, 0.0f);
        left += at.x < 2.0f;
        EXPECT_EQ(body->ActorTag(), EActorTag::AT_NPC);
        EXPECT_EQ(body->Team(), ETeam::TEAM_ALIEN);
        ASSERT_NE(ControllerOf(body), nullptr);
    }
    // Both sides of the player are reached.
    EXPECT_GT(left, 100);
    EXPECT_LT(left, 200);
}

TEST_F(SpawnerTest, OneMonsterAFrameAtMostWhateverTheRate)
{
    Spawner* spawner = MakeSpawner(100, 1000);
    runner->Step(1); // starts: its first frame only counts
    runner->Step(10);
    EXPECT_EQ(spawner->AliveCount(), 10);
}

TEST_F(SpawnerTest, ARateOfZeroSpawnsNothing)
{
    Spawner* spawner = MakeSpawner(100, 0);
    StepSeconds(5);
    EXPECT_EQ(spawner->AliveCount(), 0);
}

TEST_F(SpawnerTest, ThePlayersSideSpawnsNothingAndItsDelayRestartsEachTimeItPassed)
{
    Spawner* spawner = MakeSpawner(100, 1);
    spawner->actorTeam = ETeam::TEAM_PLAYER;
    StepSeconds(1.5);
    EXPECT_EQ(spawner->AliveCount(), 0);
    spawner->actorTeam = ETeam::TEAM_ALIEN;
    // The delay passed at 1 s and started over: the first monster comes at 2 s, not at once.
    StepSeconds(0.4);
    EXPECT_EQ(spawner->AliveCount(), 0);
    StepSeconds(0.2);
    EXPECT_EQ(spawner->AliveCount(), 1);
}

TEST_F(SpawnerTest, AtTheCapTheNextMonsterComesInTheFrameAfterOneIsReleased)
{
    Spawner* spawner = MakeSpawner(3, 100);
    StepSeconds(1);
    ASSERT_EQ(spawner->AliveCount(), 3);
    MonsterController* first = ControllerOf(spawner->SpawnedActors().front());
    ASSERT_NE(first, nullptr);
    first->ForceRelease();
    EXPECT_EQ(spawner->AliveCount(), 2);
    runner->Step(1);
    EXPECT_EQ(spawner->AliveCount(), 3);
}

// A release drops the released body alone, keeping the others in spawn order; a body destroyed
// instead of released still counts until the next release, which drops it too.
TEST_F(SpawnerTest, ABodyDestroyedInsteadOfReleasedLeavesAtTheNextRelease)
{
    Spawner* spawner = MakeSpawner(5, 100);
    StepSeconds(1);
    ASSERT_EQ(spawner->AliveCount(), 5);
    spawner->MaxActor = 0; // no refills
    const std::vector<engine::Ref<Actor>> bodies = spawner->SpawnedActors();
    ControllerOf(bodies[1])->ForceRelease();
    ControllerOf(bodies[3])->ForceRelease();
    EXPECT_EQ(spawner->SpawnedActors(), (std::vector{bodies[0], bodies[2], bodies[4]}));
    engine::Object::Destroy(bodies[2]->GetGameObject());
    EXPECT_EQ(spawner->AliveCount(), 3);
    ControllerOf(bodies[4])->ForceRelease();
    EXPECT_EQ(spawner->SpawnedActors(), (std::vector{bodies[0]}));
}

// Releases in any order, with refills between and the list read only now and then, keep the
// count and the spawn order of what is left (released bodies are found wherever earlier releases
// moved them).
TEST_F(SpawnerTest, ManyReleasesInAnyOrderKeepTheCountAndTheSpawnOrder)
{
    Spawner* spawner = MakeSpawner(40, 0);
    ASSERT_EQ(spawner->Fill(), 40);
    std::vector<engine::Ref<Actor>> model = spawner->SpawnedActors();
    std::uint32_t seed = 3;
    auto next = [&seed](std::size_t below) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<std::size_t>(seed >> 8) % below;
    };
    for (int round = 0; round < 200; ++round) {
        const std::size_t at = next(model.size());
        ControllerOf(model[at])->ForceRelease();
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
        ASSERT_EQ(spawner->AliveCount(), static_cast<int>(model.size()));
        if (round % 3 == 2) {
            spawner->MaxActor = static_cast<int>(model.size()) + 3;
            ASSERT_EQ(spawner->Fill(), 3);
            const std::vector<engine::Ref<Actor>>& now = spawner->SpawnedActors();
            model.insert(model.end(), now.end() - 3, now.end());
        }
        if (round % 5 == 4) {
            ASSERT_EQ(spawner->SpawnedActors(), model) << "round " << round;
        }
    }
    EXPECT_EQ(spawner->SpawnedActors(), model);
}

// A spawner destroyed with monsters out takes them along (they hang under it), and the pooled
// bodies serve the next spawner, whose releases reach it alone.
TEST_F(SpawnerTest, ASpawnerDestroyedWithMonstersOutLeavesTheNextOneWorking)
{
    Spawner* spawner = MakeSpawner(3, 0);
    ASSERT_EQ(spawner->Fill(), 3);
    const std::vector<engine::Ref<Actor>> bodies = spawner->SpawnedActors();
    ControllerOf(bodies[0])->ForceRelease();
    EXPECT_EQ(spawner->AliveCount(), 2);
    engine::Object::DestroyImmediate(spawner->GetGameObject());
    runner->Step(1);
    Spawner* next = MakeSpawner(2, 0);
    ASSERT_EQ(next->Fill(), 2);
    const std::vector<engine::Ref<Actor>> nextBodies = next->SpawnedActors();
    ControllerOf(nextBodies[1])->ForceRelease();
    EXPECT_EQ(next->SpawnedActors(), (std::vector{nextBodies[0]}));
    ControllerOf(nextBodies[0])->ForceRelease();
    EXPECT_EQ(next->AliveCount(), 0);
}

TEST_F(SpawnerTest, ADeadMonstersBodyGoesBackToItsPoolOnceAndStaysAway)
{
    engine::ScopedLogCapture logs;
    Spawner* spawner = MakeSpawner(1, 100);
    runner->Step(2);
    ASSERT_EQ(spawner->AliveCount(), 1);
    spawner->RateOverSec = 0; // read at start only: the cap alone holds the next one back
    spawner->MaxActor = 0;
    engine::Ref<Actor> body = spawner->SpawnedActors().front();
    engine::GameObject* object = body->GetGameObject();
    SDamageInfo hit;
    hit.SetDamage(1000000, false);
    body->TakeDamage(hit);
    StepSeconds(2);
    EXPECT_EQ(spawner->AliveCount(), 0);
    EXPECT_FALSE(body) << "the handles of its life in the spawn ended with the release";
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(ResourceController::instance()->FindPool("Monster/mon_slime.prefab")->CountInactive(), 1);
    EXPECT_FALSE(ResourceController::instance()->IsSpawned(object));
    EXPECT_EQ(logs.Count(engine::ELogLevel::ERROR), 0);
}

TEST_F(SpawnerTest, AKeyWithoutARowIsReportedOnceAndSpawnsNothing)
{
    engine::ScopedLogCapture logs;
    Spawner* spawner = MakeSpawner(10, 100);
    spawner->ActorKey = "mon_none";
    StepSeconds(1);
    EXPECT_EQ(spawner->AliveCount(), 0);
    EXPECT_EQ(logs.Count(engine::ELogLevel::ERROR), 1);
    EXPECT_TRUE(logs.Contains("Fail Spawn Monster Key : mon_none"));
}

TEST_F(SpawnerTest, KeepAroundSizesTheRingForTheDensity)
{
    const Spawner::Ring ring = Spawner::RingForDensity(1000, 2.0f, 3.0f);
    EXPECT_FLOAT_EQ(ring.distMin, 3.0f);
    EXPECT_NEAR(std::numbers::pi * (ring.distMax * ring.distMax - 9.0), 500.0, 1e-2);
    EXPECT_EQ(Spawner::RingForDensity(0, 2.0f, 3.0f).distMax, 3.0f);
    EXPECT_EQ(Spawner::RingForDensity(10, 0.0f, 3.0f).distMax, 3.0f);

    Spawner* spawner = MakeSpawner(1, 0);
    spawner->KeepAround(50, 1.0f, 2.0f);
    EXPECT_EQ(spawner->MaxActor, 50);
    EXPECT_EQ(spawner->Fill(), 50);
    EXPECT_EQ(spawner->Fill(), 0);
}

} // namespace
} // namespace korvane
