/*
 * Spawns monsters from the fixture's rows, steps battle frames and checks targeting, walking,
 * hits, dying, leaving the screen and skill timing. A test edits the rows or adds skill assets
 * before it calls Spawn, because the controller is built from them there. It then steps frames and
 * reads the controller, its body and the recorded events. Where a monster may be released, the
 * test holds an engine::Ref, which turns false once the controller is gone; the raw controller
 * pointer must not be used after that.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/time.h"
#include "game/battle/actors/actor_collection.h"
#include "game/battle/actors/monster/character_states.h"
#include "game/battle/presentation/indicator_2d.h"
#include "game/battle_events/battle_events.h"
#include "tests/game/battle/actors/monster/monster_fixture.h"

namespace korvane {
namespace {

using testing::TestActor;

// Keeps two separate records of dying. ACTOR_DEATH is counted at the killing hit, while
// Actor::onDeath adds the body to the list when its dying has ended, about half a second later or
// more.
class MonsterTest : public testing::MonsterFixture {
protected:
    void SetUp() override
    {
        MonsterFixture::SetUp();
        Actor::onDeath().Add([this](Actor* body) { deaths.push_back(body); });
        GameEventHandler::RegisterListener(
            EGameEvent::ACTOR_DEATH,
            GameEventCallback(GameEventCallback::Function([this](GameEventParam&) { ++deathEvents; })));
    }
    // The watch sits on an object of its own, so it goes on counting when the body is deactivated
    // at its release. It sees the state once per frame, so plays changes only as frames are
    // stepped.
    testing::StatePlays* WatchState(MonsterActor* body, const std::string& state)
    {
        auto* watch = engine::GameObject::Create("Watch")->AddComponent<testing::StatePlays>();
        watch->state = state;
        watch->animator = body->Anim();
        return watch;
    }
    // Reads layer 0 of the animator. The tests call it straight after TakeDamage with no frame
    // between, so a state started by the hit must already be current.
    static bool InState(MonsterActor* body, const char* state)
    {
        return body->Anim()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    // Bodies in the order their dying ended. They return to a pool rather than being destroyed, so
    // a pointer here can still be compared after the release.
    std::vector<Actor*> deaths;
    int deathEvents = 0;
};

TEST_F(MonsterTest, TheClassRecordListsTheMonsterRowOperationsBeforeTheSpawnRows)
{
    const StatOperationList extra = spawnRow.GetStatOperations();
    MonsterClass withSpawn(monsterRow, &extra);
    MonsterClass alone(monsterRow, nullptr);
    ASSERT_EQ(alone.Operations().size(), monsterRow.GetStatOperations().size());
    ASSERT_EQ(withSpawn.Operations().size(), alone.Operations().size() + extra.size());
    // Both records begin with the monster row's operations; those of the spawn row may only follow
    // them.
    for (std::size_t i = 0; i < alone.Operations().size(); ++i)
        EXPECT_EQ(withSpawn.Operations()[i]->Description(), "Table:RowMonster");
    EXPECT_EQ(withSpawn.Operations().back()->Description(), "Table:RowSpawn");
    EXPECT_EQ(withSpawn.Key(), "mon_slime");
    // The fixture's spawn row adds operations, yet they must leave the monster row's 60 Hp and 8
    // Power unchanged.
    EXPECT_EQ(withSpawn.RunTimeData()->Hp, 60.0);
    EXPECT_EQ(withSpawn.RunTimeData()->Power, 8.0);
}

TEST_F(MonsterTest, WithoutAPathItIdlesUntilItsFirstTargetThenWalksToIt)
{
    // Several monsters, so that several first retarget delays are drawn.
    std::vector<MonsterController*> monsters;
    for (int i = 0; i < 6; ++i)
        monsters.push_back(Spawn({static_cast<float>(i), 0.0f, 0.0f}, i));
    // Ten units away, because a target too close is not picked.
    Enemy({0.0f, -10.0f, 0.0f});
    std::vector<std::optional<double>> found(monsters.size());
    while (engine::Time::GetTime() < 1.0) {
        runner->Step(1);
        for (std::size_t i = 0; i < monsters.size(); ++i) {
            MonsterActor* body = monsters[i]->OwnActor();
            // The time is noted before the idle check below, so the frame in which a target is
            // found is exempt: the monster may start to walk in it.
            if (!found[i] && monsters[i]->Target())
                found[i] = engine::Time::GetTime();
            if (!found[i]) {
                EXPECT_EQ(body->W_Pos(), (engine::Vector3{static_cast<float>(i), 0.0f, 0.0f}));
                EXPECT_TRUE(monsters[i]->FsmModule()->IsCurrentState<CharacterStateIdle>());
            }
        }
    }
    for (const auto& time : found) {
        ASSERT_TRUE(time.has_value());
        // The first search falls between 0.4 and 0.9 seconds after the spawn at time 0. The small
        // tolerance absorbs rounding in the summed frame times.
        EXPECT_GE(*time, 0.4 - 1e-6);
        EXPECT_LE(*time, 0.9 + 1e-6);
    }
    StepSeconds(0.5);
    MonsterActor* body = monsters[0]->OwnActor();
    EXPECT_TRUE(monsters[0]->FsmModule()->IsCurrentState<CharacterStateMove>());
    EXPECT_LT(body->W_Pos().y, -0.1f);
    // Monster 0 stands straight above the enemy at x 0, which makes the direction exactly
    // downward; the others would look at a slant.
    EXPECT_EQ(monsters[0]->AttackDirection, (engine::Vector3{0.0f, -1.0f, 0.0f}));
}

TEST_F(MonsterTest, WithAPathItWalksThePathWithoutATarget)
{
    // Waypoints are separated by a bar and count from the spawn point. This path takes 0.5 seconds
    // to (2, -1), rests 0.25 there and takes 0.5 more to (2, -3), 1.25 seconds in all.
    spawnRow.MovingPath = R"({"position":{"x":0,"y":0,"z":0},"MovingDur":0.5}|)"
                          R"({"position":{"x":2,"y":-1,"z":0},"StayDur":0.25,"MovingDur":0.5}|)"
                          R"({"position":{"x":2,"y":-3,"z":0}})";
    MonsterController* monster = Spawn({1.0f, 5.0f, 0.0f});
    MonsterActor* body = monster->OwnActor();
    ASSERT_NE(monster->PathMover(), nullptr);
    runner->Step(2);
    EXPECT_TRUE(monster->FsmModule()->IsCurrentState<CharacterStateMove>());
    // With the two frames before it this is about 0.58 seconds, inside the rest from 0.5 to 0.75.
    // The body stands at (1, 5) + (2, -1) = (3, 4), whatever the exact frame.
    StepSeconds(0.55);
    EXPECT_NEAR(body->W_Pos().x, 3.0f, 1e-3f);
    EXPECT_NEAR(body->W_Pos().y, 4.0f, 1e-3f);
    // About 1.58 seconds, past the end of the path, so the body stays at (1, 5) + (2, -3) = (3,
    // 2).
    StepSeconds(1.0);
    EXPECT_NEAR(body->W_Pos().x, 3.0f, 1e-3f);
    EXPECT_NEAR(body->W_Pos().y, 2.0f, 1e-3f);
    EXPECT_EQ(monster->Target(), nullptr);
}

TEST_F(MonsterTest, TheBodyFacesBySideAndIsAimedAtFromItsRoot)
{
    MonsterActor* body = Spawn({1.0f, 2.0f, 0.0f})->OwnActor();
    // Uneven scales show that a turn changes the sign of x alone: right gives -2, left gives 2,
    // and y and z keep their values.
    body->BodyRoot->SetLocalScale({2.0f, 3.0f, 1.0f});
    // The direction vector is the same in both calls, so the side argument alone decides the
    // facing.
    body->UpdateDirection({1, 0, 0}, EDirection::DIR_RIGHT);
    EXPECT_EQ(body->BodyRoot->LocalScale(), (engine::Vector3{-2.0f, 3.0f, 1.0f}));
    body->UpdateDirection({1, 0, 0}, EDirection::DIR_LEFT);
    EXPECT_EQ(body->BodyRoot->LocalScale(), (engine::Vector3{2.0f, 3.0f, 1.0f}));
    engine::ScopedLogCapture logs;
    // A value outside the enum is logged and leaves the facing as it was.
    body->UpdateDirection({}, static_cast<EDirection>(7));
    EXPECT_TRUE(logs.Contains("no side 7"));
    EXPECT_EQ(body->BodyRoot->LocalScale(), (engine::Vector3{2.0f, 3.0f, 1.0f}));

    // Facing the side already faced leaves the root alone; what hangs below it still follows every turn.
    engine::Transform* tip = engine::GameObject::Create("Tip", body->BodyRoot.Get())->GetTransform();
    // One unit out under a root scaled by 2 puts the tip 2 world units from the root, at plus 2
    // facing left and minus 2 facing right.
    tip->SetLocalPosition({1.0f, 0.0f, 0.0f});
    const float rootX = body->BodyRoot->Position().x;
    // The first entry and the second DIR_RIGHT repeat the side already faced.
    for (const auto& [side, x] : {std::pair{EDirection::DIR_LEFT, rootX + 2.0f},
                                  {EDirection::DIR_RIGHT, rootX - 2.0f},
                                  {EDirection::DIR_RIGHT, rootX - 2.0f},
                                  {EDirection::DIR_LEFT, rootX + 2.0f}}) {
        body->UpdateDirection({}, side);
        EXPECT_FLOAT_EQ(tip->Position().x, x);
    }

    EXPECT_EQ(body->PointPos(EBodyPointType::WEAPON_TIP), (engine::Vector3{1.0f, 2.2f, 0.0f}));
    EXPECT_EQ(body->GetPositionTargeted(EBodyPointType::BODY), (engine::Vector3{1.0f, 2.0f, 0.0f}));
    // PositionTargeted adds BodyRootOffset for BODY but not for NOZZLE, whereas
    // GetPositionTargeted gives the plain root position even for BODY.
    EXPECT_EQ(body->PositionTargeted(EBodyPointType::BODY), (engine::Vector3{1.0f, 2.0f, 0.0f}) + body->BodyRootOffset);
    EXPECT_EQ(body->PositionTargeted(EBodyPointType::NOZZLE), (engine::Vector3{1.0f, 2.0f, 0.0f}));
}

// An indicator with an empty initialisation, so the casting test needs no shipped indicator
// prefab.
class TestIndicator : public Indicator2D {
protected:
    void OnInitialize(const CastingIndicatorParam&) override {}
};

TEST_F(MonsterTest, AHitPlaysDamageExceptWhileCasting)
{
    Store().RegisterTemplate("Effect/monster_test_indicator.prefab", [] {
        engine::GameObject* root = engine::GameObject::Create("indicator");
        root->AddComponent<TestIndicator>();
        return root;
    });
    std::vector<int> steps;
    GameEventHandler::RegisterListener(EGameEvent::ACTOR_TAKEDAMAGE,
                                       GameEventCallback(GameEventCallback::Function([&](GameEventParam& p) {
                                           // The step tells the two hits apart: 1 for the critical
                                           // one, 0 for the plain one.
                                           steps.push_back(dynamic_cast<EventActorTakeDamage&>(p).step);
                                       })));
    MonsterController* monster = Spawn();
    MonsterActor* body = monster->OwnActor();
    body->TakeDamage(Hit(5, true));
    EXPECT_TRUE(InState(body, "damage"));
    EXPECT_EQ(monster->RuntimeData()->Hp, 55.0);
    // Twenty frames are enough for "damage" to end and the body to return to "idle".
    runner->Step(20);
    EXPECT_TRUE(InState(body, "idle"));

    SkillActionDataset dataset;
    dataset.CastingDuration = 1.0f;
    dataset.IndicatorPrefab = "Effect/monster_test_indicator.prefab";
    CastingIndicatorParam param(ERegionType::LINE, &dataset);
    // The routine runs up to its first wait as it is started, so the casting is pending before a
    // frame is stepped.
    body->StartRoutine(monster->PerformCastingTime(&param));
    ASSERT_TRUE(monster->PendingCasting());
    body->TakeDamage(Hit(5));
    EXPECT_TRUE(InState(body, "casting"));
    // Casting holds back only the reaction: the second hit still takes 5, from 55 to 50.
    EXPECT_EQ(monster->RuntimeData()->Hp, 50.0);
    EXPECT_EQ(steps, (std::vector<int>{1, 0}));
}

TEST_F(MonsterTest, DeathPlaysDeathThenFreesEverything)
{
    AddSkill("needs_target", R"({"Key": "needs_target", "CoolTime": 5,
                                  "targetingParam": {"RadiusMin": 0, "RadiusMax": 50}})");
    TestActor* enemy = Enemy({0.0f, -3.0f, 0.0f});
    engine::ScopedLogCapture logs;
    MonsterController* monster = Spawn();
    engine::Ref<MonsterController> controller(monster);
    MonsterActor* body = monster->OwnActor();
    auto* skill = dynamic_cast<ActiveSkill*>(monster->Skills()[0].get());
    // Ten seconds are more than the cool time of 5, so CanPerform gets as far as looking for a
    // target.
    skill->UpdateCool(10.0f);
    ASSERT_TRUE(skill->CanPerform()); // finds its target
    ASSERT_EQ(skill->Target(), enemy);
    bool releasedAtDeath = false;
    // Read inside the event, because the controller is gone once the frame ends. The skill must
    // have let go of its target and the body must be inactive by the time listeners hear of the
    // death.
    Actor::onDeath().Add(
        [&](Actor*) { releasedAtDeath = skill->Target() == nullptr && !body->GetGameObject()->ActiveSelf(); });
    auto* plays = WatchState(body, "death");
    std::vector<KillRecord> kills;
    // The connection ends with this scope, as must any callback that writes to the local list.
    engine::ScopedConnection killed = BattleEvents::onKill().Connect([&](const KillRecord& kill) {
        EXPECT_EQ(deaths.size(), 1u) << "announced after the actors' own death event";
        kills.push_back(kill);
    });
    runner->Step(5);

    body->TakeDamage(Hit(100));
    EXPECT_EQ(deathEvents, 1);
    EXPECT_TRUE(InState(body, "death"));
    // The collider goes off with the killing hit, not at the release, so a dying body makes no
    // more contacts.
    EXPECT_FALSE(body->Collider()->Enabled());
    // The dying lasts between 0.4 and 0.6 seconds: nothing is freed at the first check, everything
    // at the second.
    StepSeconds(0.4);
    EXPECT_TRUE(deaths.empty());
    EXPECT_TRUE(controller);
    StepSeconds(0.2);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0], body);
    ASSERT_EQ(kills.size(), 1u) << "the meta game hears of the kill";
    EXPECT_EQ(kills[0].MonsterKey, "mon_slime");
    EXPECT_FALSE(kills[0].IsBoss);
    EXPECT_TRUE(releasedAtDeath);
    EXPECT_FALSE(controller);
    EXPECT_EQ(resources->FindPool(monsterRow.PrefabAddr)->CountInactive(), 1);
    EXPECT_TRUE(ActorCollection::instance()->GetActors(EActorTag::AT_CHARACTER)->size() == 1u); // the enemy
    // A further second shows that the death is not announced again.
    StepSeconds(1.0);
    EXPECT_EQ(deaths.size(), 1u);
    EXPECT_EQ(plays->plays, 1);
    EXPECT_EQ(logs.Count(engine::ELogLevel::ERROR), 0);
    EXPECT_FALSE(logs.Contains("refused"));
}

TEST_F(MonsterTest, KilledWhileADeathTriggeredSkillRunsItPlaysDeathTwice)
{
    // The cool time of 30 seconds has hardly begun when the monster is hit, yet the death performs
    // the skill at once.
    AddSkill("last_words", R"({"Key": "last_words", "TargetingType": "TT_NONE", "CoolTime": 30,
                                "UseExecutionCondition": true, "ExecutionImmediately": true,
                                "TypeConditionExecutive": "CASTER_DEATH",
                                "ConditionDataset": {"Type": "ConditionDatasetCasterDeath"}})");
    MonsterController* monster = Spawn();
    engine::Ref<MonsterController> controller(monster);
    MonsterActor* body = monster->OwnActor();
    auto* plays = WatchState(body, "death");
    runner->Step(5);
    body->TakeDamage(Hit(100));
    Skill* skill = monster->Skills()[0].get();
    ASSERT_TRUE(skill->IsPending());
    EXPECT_EQ(monster->PendingSkill(), skill);

    StepSeconds(1.0); // the skill runs; the monster waits for it after its first "death"
    EXPECT_TRUE(deaths.empty());
    EXPECT_TRUE(controller);
    // Nothing else completes this skill, so the monster would go on waiting. The completion starts
    // a second "death" that runs its full length: still dying after 0.3 seconds, gone after 0.6.
    skill->CompletePerform();
    StepSeconds(0.3);
    EXPECT_TRUE(deaths.empty());
    StepSeconds(0.3);
    EXPECT_EQ(deaths.size(), 1u);
    EXPECT_FALSE(controller);
    // The two starts lie about a second apart, far beyond the few frames within which StatePlays
    // merges them.
    EXPECT_EQ(plays->plays, 2);
}

TEST_F(MonsterTest, LeavingTheScreenAtTheBottomReleasesItWithoutADeath)
{
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject->AddComponent<engine::Camera>();
    GameWorld::Initialize({});
    MonsterController* monster = Spawn({0.0f, -5.0f, 0.0f});
    engine::Ref<MonsterController> controller(monster);
    MonsterActor* body = monster->OwnActor();
    runner->Step(3);
    EXPECT_TRUE(controller); // the bottom edge itself is still on screen
    // Two units below the edge, and a single frame is enough to release it.
    body->SetW_Pos({0.0f, -7.0f, 0.0f});
    runner->Step(1);
    EXPECT_FALSE(controller);
    EXPECT_FALSE(body->GetGameObject()->ActiveSelf());
    // Neither record may change: leaving the screen is not dying.
    EXPECT_TRUE(deaths.empty());
    EXPECT_EQ(deathEvents, 0);
}

// The check of a standing monster is kept between frames; whatever else moves the monster off the
// bottom of the screen must still release it.
TEST_F(MonsterTest, AStandingMonsterLeavesTheScreenWhenTheCameraOrItsParentsMoveOrTheViewNarrows)
{
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    GameWorld::Initialize({});
    const struct {
        const char* change;
        // Takes the controller for the last case, which moves the monster's root; the others
        // change the camera or the screen.
        std::function<void(MonsterController&)> apply;
    } cases[] = {
        {"the camera rises",
         [&](MonsterController&) {
             cameraObject->GetTransform()->SetPosition({0.0f, 3.0f, -10.0f});
         }},
        {"the view narrows", [&](MonsterController&) { camera->SetOrthographicSize(2.0f); }},
        {"the screen grows taller", [&](MonsterController&) { engine::Screen::SetResolution(1080, 10000); }},
        {"the body's parent sinks",
         [&](MonsterController& monster) {
             monster.ActorRoot->SetPosition({0.0f, -3.0f, 0.0f});
         }},
    };
    // The resolution is global state, so it is kept here and put back after the cases.
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Undoes the change of the case before, so each monster spawns under the same view.
        cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera->SetOrthographicSize(5.0f);
        engine::Screen::SetResolution(1080, 1920);
        // 1920 pixels over a view 10 units high are 192 per unit, and 0.4 units make 77. That is
        // still tolerated; at a height of 10000 the same 0.4 units are 400 pixels, which is not.
        MonsterController* monster = Spawn({0.0f, -5.4f, 0.0f}); // 77 pixels below the bottom edge
        engine::Ref<MonsterController> controller(monster);
        // These frames let the check of the standing monster settle, so the change that follows
        // has to renew it.
        runner->Step(3);
        ASSERT_TRUE(controller);
        c.apply(*monster);
        runner->Step(1);
        EXPECT_FALSE(controller);
    }
    engine::Screen::SetResolution(width, height);
    EXPECT_TRUE(deaths.empty());
}

// A monster seen on screen lets the pass skip the projection of monsters at least as high; one
// lower down, or any monster under a turned camera, is still projected.
TEST_F(MonsterTest, AMonsterBelowTheScreenIsReleasedAfterOthersHigherUpWereSeenOnIt)
{
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->AddComponent<engine::Camera>();
    GameWorld::Initialize({});
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned camera" : "straight camera");
        cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        cameraObject->GetTransform()->SetRotation(turned ? engine::Quaternion::Euler({0.0f, 0.0f, 180.0f})
                                                         : engine::Quaternion::Identity());
        // A half turn about z puts world up at the bottom of the screen; mirroring y keeps the
        // three monsters at the same places on it.
        const float sign = turned ? -1.0f : 1.0f;
        // Spawned from high to low, so that a higher monster has been seen before the lower ones
        // are checked.
        engine::Ref<MonsterController> high(Spawn({0.0f, sign * 2.0f, 0.0f}));
        engine::Ref<MonsterController> edge(Spawn({0.0f, sign * -5.0f, 0.0f}));
        engine::Ref<MonsterController> low(Spawn({0.0f, sign * -7.0f, 0.0f}));
        runner->Step(1);
        EXPECT_TRUE(high);
        EXPECT_TRUE(edge);
        EXPECT_FALSE(low);
        // The camera rises: the monster at the edge is below the screen now, although one higher up
        // was seen on it before.
        cameraObject->GetTransform()->SetPosition({0.0f, sign * 3.0f, -10.0f});
        // The edge monster is now 8 units from the camera's centre line, against a half height of
        // 5; the high one is 1 unit from it and stays.
        runner->Step(1);
        EXPECT_TRUE(high);
        EXPECT_FALSE(edge);
        // Clears the round's last monster before the next one. The test guards the call because a
        // failed expectation above would leave the reference empty.
        if (high)
            high->ReleaseFromSpawn();
        runner->Step(1);
    }
    EXPECT_TRUE(deaths.empty());
}

TEST_F(MonsterTest, AttackProbabilityThirtyPerformsAboutThirtyPercentOfTheChoices)
{
    AddSkill("swing", R"({"Key": "swing", "TargetingType": "TT_NONE", "CoolTime": 0})");
    spawnRow.AttackProbability = 30;
    // Completing inside the attack event leaves no skill pending into the next frame, which would
    // cost choices.
    CompleteAttacksAfter(0.0f);
    Spawn();
    runner->Step(1000); // one choice per frame: the cool time is 0
    // 300 of 1000 are expected with a standard deviation of about 14.5, so the margin of 45 is
    // roughly three deviations.
    EXPECT_GE(attacks, 255);
    EXPECT_LE(attacks, 345);
}

TEST_F(MonsterTest, DuringTheSpawnDelayNeitherTriggersNorCoolTimesAdvance)
{
    AddSkill("swing", R"({"Key": "swing", "TargetingType": "TT_NONE", "CoolTime": 0.5})");
    AddSkill("rage", R"({"Key": "rage", "TargetingType": "TT_NONE", "CoolTime": 30,
                          "UseExecutionCondition": true, "ExecutionImmediately": true,
                          "TypeConditionExecutive": "LIFE_RATE",
                          "ConditionDataset": {"Type": "ConditionDatasetLifeRate", "ThresholdRate": 0.9,
                                               "Comparison": "UNDER"}})");
    spawnRow.SpawnDur = 1.0f;
    std::optional<double> firstAttack;
    GameEventHandler::RegisterListener(EGameEvent::SKILL_ATTACK,
                                       GameEventCallback(GameEventCallback::Function([&](GameEventParam& p) {
                                           if (!firstAttack)
                                               firstAttack = engine::Time::GetTime();
                                           // Completed by hand, since the skill has no action that
                                           // would do it.
                                           dynamic_cast<EventSkillParam&>(p).Skill->CompletePerform();
                                       })));
    MonsterController* monster = Spawn();
    // Leaves 30 of 60, half its life, so the condition of "rage" holds from the start and only the
    // spawn delay keeps it back.
    monster->OwnActor()->TakeDamage(Hit(30)); // below 90 % of its life
    Skill* rage = monster->Skills()[1].get();
    StepSeconds(0.9);
    EXPECT_FALSE(rage->IsPending());
    EXPECT_FALSE(firstAttack.has_value());
    StepSeconds(0.2);
    EXPECT_TRUE(rage->IsPending());
    rage->CompletePerform();
    StepSeconds(0.6);
    ASSERT_TRUE(firstAttack.has_value());
    // The delay of 1.0 plus the cool time of 0.5. A cool time that ran during the delay would give
    // about 1.0, and one halted while "rage" was pending about 1.6.
    EXPECT_NEAR(*firstAttack, 1.5, 0.05);
}

TEST_F(MonsterTest, ContactDamageIsPowerTimesTheSpawnFactorTruncated)
{
    struct Case {
        std::int64_t power;
        float factor;
        std::int64_t expected;
    };
    // 7 x 0.5 is 3.5 and must give 3, which tells truncation from rounding up; a factor of 0 gives
    // no damage.
    for (const Case c : {Case{8, 1.5f, 12}, Case{7, 0.5f, 3}, Case{9, 0.0f, 0}}) {
        monsterRow.DefaultPower = c.power;
        spawnRow.CollisionDamagePer = c.factor;
        MonsterActor* body = Spawn()->OwnActor();
        EXPECT_EQ(body->GetBumpDamage(body, {}), c.expected) << c.power << " x " << c.factor;
    }
}

TEST_F(MonsterTest, NearbyEnemiesAreNotPickedAndAHeldTargetStays)
{
    MonsterController* monster = Spawn();
    TestActor* close = Enemy({0.0f, -1.5f, 0.0f});
    (void)close;
    // Longer than the latest first search at 0.9 seconds, so a missing target means the enemy at
    // 1.5 units was passed over, not that no search has run.
    StepSeconds(1.0);
    EXPECT_EQ(monster->Target(), nullptr);
    TestActor* far = Enemy({0.0f, -6.0f, 0.0f});
    StepSeconds(1.0);
    ASSERT_EQ(monster->Target(), far);
    // Far out of reach, yet a target once held is not dropped for its distance.
    far->SetW_Pos({0.0f, -500.0f, 0.0f});
    StepSeconds(1.0);
    EXPECT_EQ(monster->Target(), far);
}

TEST_F(MonsterTest, DeactivatingTheBodyStopsADelayedSkillAttack)
{
    AddSkill("slow", R"({"Key": "slow", "TargetingType": "TT_NONE", "CoolTime": 0.1, "PerformDelay": 1.0})");
    CompleteAttacksAfter(0.0f);
    MonsterController* monster = Spawn();
    // The skill became pending after about 0.1 seconds, but its attack event is due a second
    // later, so the body is deactivated during the delay.
    StepSeconds(0.3);
    ASSERT_TRUE(monster->Skills()[0]->IsPending());
    monster->OwnActor()->GetGameObject()->SetActive(false);
    // Runs well past the moment the attack would have come.
    StepSeconds(2.0);
    EXPECT_EQ(attacks, 0);
}

} // namespace
} // namespace korvane
