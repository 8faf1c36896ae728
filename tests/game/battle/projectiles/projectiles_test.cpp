// Pooled projectiles and effects: how a projectile waits, hits, bounces, pierces and ends, how it
// comes back to its pool however it is sent there, and how an effect lives and is handed back.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/physics/physics2d.h"
#include "engine/runtime/time.h"
#include "game/battle/presentation/indicator_parts.h"
#include "game/battle/projectiles/battle_skill_world.h"
#include "game/battle/projectiles/effect.h"
#include "game/battle/projectiles/projectile.h"
#include "game/battle/projectiles/projectile_obj.h"
#include "game/core/events/game_event_handler.h"
#include "game/services/assets/resource_controller.h"
#include "game/skills/runtime_action_dataset.h"
#include "game/skills/skill.h"
#include "game/skills/skill_ability_system.h"
#include "tests/support/battle/battle_fixture.h"
#include "tests/support/battle/fake_performer.h"
#include "tests/support/battle/test_actors.h"

namespace korvane {
namespace {

constexpr const char* kBolt = "Projectile/prj_ember_bolt.prefab";
constexpr const char* kBurst = "Effect/eff_void_orb_burst.prefab";
constexpr const char* kOrb = "Projectile/prj_void_orb.prefab"; // shrinks away when it ends
constexpr const char* kBody3D = "Projectile/test_body_3d.prefab";

struct Target {
    Target(const Target&) = delete;
    Target(const char* name, engine::Vector3 at, ETeam team = ETeam::TEAM_ALIEN)
    {
        body = testing::MakeActor(name, at, team);
        Actor::onActorPossessed().Invoke(body);
        body->onTakeDamage.Add([this](SDamageInfo info) { damage.push_back(info.Dam); });
    }
    testing::TestActor* body;
    std::vector<std::int64_t> damage;
};

class ProjectilesTest : public testing::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        RegisterSkillObjectTemplates(Store());
        caster = testing::MakeActor("Caster", {0, 0, 0}, ETeam::TEAM_PLAYER);
        param.MovingType = EProjectileMovingType::DIRECTIONAL;
        param.LifeTime = 10.0f;
        runtime.Scale = 1.0f;
    }
    void TearDown() override
    {
        ResourceController::instance()->ForceReleaseAll();
        ISkillWorld::SetCurrent(nullptr);
        BattleFixture::TearDown();
    }

    // A pooled projectile launched from the caster; its destructions are counted.
    ProjectileObj* Launch(Actor* target = nullptr, ISkillEffect* effect = nullptr, const char* address = kBolt,
                          Skill* skill = nullptr)
    {
        auto* projectile = dynamic_cast<ProjectileObj*>(ISkillWorld::Current()->TakeProjectile(address));
        EXPECT_NE(projectile, nullptr);
        projectile->AttachEffect(effect); // before the launch, as the actions do
        projectile->OnDestruction().Connect([this](ISkillProjectile* p) {
            destructions.push_back(engine::Time::GetTime());
            ISkillWorld::Current()->ReleaseProjectile(p);
        });
        ProjectileLaunch launch;
        launch.caster = caster;
        launch.target = target;
        launch.skill = skill;
        launch.param = &param;
        launch.runtime = &runtime;
        launch.targeting = &targeting;
        launch.direction = {1, 0, 0};
        projectile->Initialize(launch);
        return projectile;
    }

    testing::TestActor* caster = nullptr;
    ProjectileParam param;
    RuntimeActionDataset runtime;
    SkillTargetingParam targeting;
    std::vector<double> destructions;
};

TEST_F(ProjectilesTest, AProjectileWithoutLifeTimeEndsWhenItsSpawnWaitIsOver)
{
    param.LifeTime = 0.0f;
    param.SpawnDur = 0.5f;
    ProjectileObj* projectile = Launch();
    StepSeconds(0.45);
    EXPECT_TRUE(destructions.empty());
    EXPECT_EQ(projectile->W_Pos(), engine::Vector3{}); // it waits in place
    StepSeconds(0.1);
    ASSERT_EQ(destructions.size(), 1u);
    EXPECT_NEAR(destructions[0], 0.5, 1.0 / 60.0 + 1e-6);
}

TEST_F(ProjectilesTest, BouncesPiercingAndTheHitListDecideWhoIsHit)
{
    struct Case {
        const char* name;
        int bounces;
        bool ignoreBounceTargeted;
        bool destroyWhenContact;
        std::vector<int> hitOrder;     // indexes into the three targets
        std::vector<int> damagedCount; // hits each target took
        bool ended;
    };
    const std::vector<Case> cases = {
        {"two bounces give three hits, the last ends it", 2, true, false, {0, 1, 2}, {1, 1, 1}, true},
        {"no unit is hit twice in one launch", 2, true, false, {0, 1, 0, 2}, {1, 1, 1}, true},
        {"with only the last hit remembered a unit can be hit again", 3, false, false, {0, 1, 0}, {2, 1, 0}, false},
        {"a piercing projectile passes through everyone", 0, true, false, {0, 1, 2}, {1, 1, 1}, false},
        {"a contact-destroyed one ends at its first hit", 0, true, true, {0, 1}, {1, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::deque<Target> targets; // kept in place: each one's handler points at it
        targets.emplace_back("A", engine::Vector3{1, 0, 0});
        targets.emplace_back("B", engine::Vector3{2, 0, 0});
        targets.emplace_back("C", engine::Vector3{3, 0, 0});
        destructions.clear();
        runtime.BounceCount = c.bounces;
        param.BounceMax = c.bounces;
        param.DestroyWhenContact = c.destroyWhenContact;
        targeting.IgnoreBounceTargeted = c.ignoreBounceTargeted;
        ProjectileObj* projectile = Launch();
        for (int index : c.hitOrder)
            projectile->Hit2D(targets[index].body, targets[index].body->W_Pos(), false);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            EXPECT_EQ(static_cast<int>(targets[i].damage.size()), c.damagedCount[i]) << i;
            for (std::int64_t d : targets[i].damage)
                EXPECT_EQ(d, 100); // a skill that yields nothing: DamagePerProjectile
        }
        EXPECT_EQ(destructions.size(), c.ended ? 1u : 0u);
        ResourceController::instance()->ForceReleaseAll();
        for (Target& t : targets)
            engine::Object::Destroy(t.body->GetGameObject());
        StepSeconds(0.02);
    }
}

// A list longer than a segment keeps hit order across segments, reads a destroyed actor as
// empty, and gives every segment back when cleared.
TEST_F(ProjectilesTest, AHitListKeepsHitOrderAcrossSegmentsAndGivesThemBack)
{
    const std::size_t before = HitList::LiveSegments();
    std::vector<Actor*> actors;
    HitList list;
    for (int i = 0; i < 20; ++i) {
        actors.push_back(testing::MakeActor("Hit" + std::to_string(i), {static_cast<float>(i), 0, 0}));
        list.Append(actors.back());
    }
    EXPECT_EQ(list.Size(), 20u);
    EXPECT_GT(HitList::LiveSegments(), before + 1);
    engine::Object::DestroyImmediate(actors[15]->GetGameObject());
    std::vector<Actor*> seen;
    list.ForEach([&](const engine::Ref<Actor>& hit) { seen.push_back(hit.Get()); });
    std::vector<Actor*> expected = actors;
    expected[15] = nullptr;
    EXPECT_EQ(seen, expected);
    int visits = 0;
    EXPECT_TRUE(list.AnyOf([&](const engine::Ref<Actor>& hit) {
        ++visits;
        return hit.Get() == actors[9];
    }));
    EXPECT_EQ(visits, 10); // stops at the match, in the second segment
    list.Clear();
    EXPECT_EQ(list.Size(), 0u);
    EXPECT_EQ(HitList::LiveSegments(), before);
    list.Append(actors[0]);
    EXPECT_TRUE(list.AnyOf([&](const engine::Ref<Actor>& hit) { return hit.Get() == actors[0]; }));
}

TEST_F(ProjectilesTest, TheLaunchingTargetOwnSideAndNonStaticSceneryAreNotHit)
{
    Target launcher("Launcher", {1, 0, 0});
    Target ally("Ally", {1, 1, 0}, ETeam::TEAM_PLAYER);
    ProjectileObj* projectile = Launch(launcher.body);
    projectile->Hit2D(launcher.body, {1, 0, 0}, false);
    projectile->Hit2D(ally.body, {1, 1, 0}, false);
    projectile->Hit2D(nullptr, {2, 0, 0}, false);
    EXPECT_TRUE(launcher.damage.empty());
    EXPECT_TRUE(ally.damage.empty());
    EXPECT_TRUE(destructions.empty());
    projectile->Hit2D(nullptr, {2, 0, 0}, true); // static scenery ends it
    EXPECT_EQ(destructions.size(), 1u);
}

TEST_F(ProjectilesTest, NothingHitsFromTheDestructionOnAndAForceReleasedProjectileReportsOnlyToItsNextLaunch)
{
    Target a("A", {1, 0, 0});
    auto* trail = ISkillWorld::Current()->TakeEffect(kBurst);
    trail->SetAttachPointType(EBodyPointType::TRAIL);
    auto* first = dynamic_cast<ProjectileObj*>(ISkillWorld::Current()->TakeProjectile(kBolt));
    first->AttachEffect(trail);
    // A projectile handed back without a launch still drops the effect it carried.
    ResourceController::instance()->Release(first);
    auto* trailEffect = dynamic_cast<Effect*>(trail);
    EXPECT_FALSE(ResourceController::instance()->IsSpawned(trailEffect->GetGameObject())); // dropped with it
    auto* kept = ISkillWorld::Current()->TakeEffect(kBurst);
    kept->SetAttachPointType(EBodyPointType::BODY); // whoever takes an effect sets where it sits
    ProjectileObj* projectile = Launch(nullptr, kept);
    ASSERT_EQ(projectile, first);
    auto* keptEffect = dynamic_cast<Effect*>(kept);
    EXPECT_EQ(keptEffect->CachedTransform()->Parent(), projectile->Body.Get());
    EXPECT_TRUE(ResourceController::instance()->IsSpawned(keptEffect->GetGameObject()));
    int staleReports = 0;
    projectile->OnDestruction().Connect([&](ISkillProjectile*) { ++staleReports; });
    StepSeconds(0.1);
    ResourceController::instance()->ForceReleaseAll(); // the stage ends in mid-flight
    EXPECT_TRUE(destructions.empty());
    EXPECT_EQ(keptEffect->CachedTransform()->Parent() == projectile->Body.Get(), false);
    projectile->Hit2D(a.body, {1, 0, 0}, false);
    EXPECT_TRUE(a.damage.empty());

    ProjectileObj* again = Launch();
    ASSERT_EQ(again, projectile); // the pool hands the same object out again
    again->Destruction();
    again->Destruction();
    EXPECT_EQ(destructions.size(), 1u);
    EXPECT_EQ(staleReports, 0);
    again->Hit2D(a.body, {1, 0, 0}, false);
    EXPECT_TRUE(a.damage.empty());
    EXPECT_FALSE(ResourceController::instance()->IsSpawned(again->GetGameObject()));
}

// A skill whose every hit deals 7, with the given abilities.
struct SevenDamageSkill final : Skill {
    explicit SevenDamageSkill(SkillAbilitySystem* abilities = nullptr) { m_abilitySys = abilities; }
    void Initialize() override {}
    std::int64_t GetDamage(SDamageInfo& info) override
    {
        info.SetDamage(7, false);
        return 7;
    }
    void Perform(CompletionCallback) override {}
    void PerformTriggered(SkillTriggerConditional*, CompletionCallback) override {}
    void OnCompletePerform() override {}
    void OnDispose() override {}
    bool CanPerform() override { return true; }
};

// A shot outlives its caster's skill (a monster's controller drops its skills with the unit, the
// shot still in flight): it still hits, with the damage of its parameters, and its hit record
// names no skill.
TEST_F(ProjectilesTest, AShotWhoseSkillIsGoneStillHitsWithItsOwnDamageAndNamesNoSkill)
{
    Target a("A", {1, 0, 0});
    Target b("B", {2, 0, 0});
    param.DamagePerProjectile = 100;
    std::vector<const Skill*> named;
    GameEventHandler::RegisterListener(
        EGameEvent::SKILL_PROJECTILE_HIT_UNIT,
        GameEventCallback([&](GameEventParam& hit) { named.push_back(dynamic_cast<EventSkillParam&>(hit).Skill); }));
    auto skill = std::make_unique<SevenDamageSkill>();
    const Skill* launchedBy = skill.get();
    ProjectileObj* shot = Launch(nullptr, nullptr, kBolt, skill.get());
    shot->Hit2D(a.body, a.body->W_Pos(), false);
    EXPECT_EQ(named, std::vector<const Skill*>{launchedBy});
    skill.reset();
    // What the pool gives the skill's block to next must not be taken for it.
    auto heir = std::make_unique<SevenDamageSkill>();
    shot->Hit2D(b.body, b.body->W_Pos(), false);
    EXPECT_EQ(a.damage, std::vector<std::int64_t>{7});
    EXPECT_EQ(b.damage, std::vector<std::int64_t>{100});
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named[1], nullptr);
}

// An explosion ends the travel with the ability's hit effect where it goes off; a shot whose
// skill is gone ends without one, and one that has ended does not go off.
TEST_F(ProjectilesTest, AnExplosionShowsTheAbilitysHitEffectWhereItGoesOffAndEndsTheShot)
{
    SkillAbilitySystem abilities;
    Vessa::RowSkillAbility row;
    row.HitEffectAddr = kBurst;
    abilities.Add(SkillAbility(row));
    const auto shown = [] {
        std::vector<engine::Vector3> at;
        for (const Effect* effect : engine::Object::FindObjectsOfType<Effect>())
            at.push_back(effect->W_Pos());
        return at;
    };
    auto skill = std::make_unique<SevenDamageSkill>(&abilities);
    ProjectileObj* shot = Launch(nullptr, nullptr, kBolt, skill.get());
    shot->Explosion({4, 5, 0});
    EXPECT_EQ(destructions.size(), 1u);
    EXPECT_EQ(shown(), std::vector<engine::Vector3>{engine::Vector3(4, 5, 0)});
    shot->Explosion({6, 5, 0});
    EXPECT_EQ(destructions.size(), 1u);
    EXPECT_EQ(shown().size(), 1u);

    ProjectileObj* orphan = Launch(nullptr, nullptr, kBolt, skill.get());
    skill.reset();
    orphan->Explosion({8, 5, 0});
    EXPECT_EQ(destructions.size(), 2u);
    EXPECT_EQ(shown().size(), 1u) << "no ability without its skill";
}

TEST_F(ProjectilesTest, OverlappingProjectilesMakeNoPairButEachStillHits)
{
    engine::Object::Destroy(caster->GetGameObject()); // only the target and the shots touch
    Target target("Target", {0, 0, 0});
    Launch();
    Launch();
    runner->Step(1);
    EXPECT_EQ(target.damage.size(), 2u);
    const engine::ContactStepStats& step = engine::Physics2D::LastStepStats();
    EXPECT_EQ(step.colliders, 3u);
    EXPECT_EQ(step.pairs, 2u) << "the two shots, which never hit each other, are not paired";
    runner->Step(1);
    EXPECT_EQ(target.damage.size(), 2u) << "a lasting contact does not hit again";
}

TEST_F(ProjectilesTest, AProjectileWithoutParametersGoesStraightBack)
{
    auto* projectile = dynamic_cast<ProjectileObj*>(ISkillWorld::Current()->TakeProjectile(kBolt));
    ASSERT_NE(projectile, nullptr);
    int reports = 0;
    projectile->OnDestruction().Connect([&](ISkillProjectile* p) {
        ++reports;
        ISkillWorld::Current()->ReleaseProjectile(p);
    });
    engine::ScopedLogCapture log;
    ProjectileLaunch launch;
    launch.caster = caster;
    projectile->Initialize(launch);
    EXPECT_EQ(reports, 1);
    StepSeconds(0.1); // its frame step reads nothing
    EXPECT_FALSE(ResourceController::instance()->IsSpawned(projectile->GetGameObject()));
}

TEST_F(ProjectilesTest, AnEffectLivesItsScaledLifeAndNeverCallsAnEarlierOwner)
{
    int ends = 0;
    Effect* effect =
        Effect::SpawnEffect(kBurst, {1, 2, 0}, 1.0f, engine::Quaternion::Identity(), 0.5f, [&](Effect*) { ++ends; });
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->W_Pos(), (engine::Vector3{1, 2, 0}));
    StepSeconds(0.55);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(ResourceController::instance()->IsSpawned(effect->GetGameObject()));

    // A life scale of 0 lasts until released; a force release drops the callback and the parent.
    Effect* kept = Effect::SpawnEffect(kBurst, caster->CachedTransform(), {}, 1.0f, engine::Quaternion::Identity(),
                                       0.0f, [&](Effect*) { ++ends; });
    ASSERT_NE(kept, nullptr);
    StepSeconds(2.0);
    EXPECT_TRUE(ResourceController::instance()->IsSpawned(kept->GetGameObject()));
    ResourceController::instance()->ForceReleaseAll();
    EXPECT_EQ(kept->onEffectEnd.HandlerCount(), 0u);
    EXPECT_NE(kept->CachedTransform()->Parent(), caster->CachedTransform());
    EXPECT_EQ(ends, 1);

    engine::ScopedLogCapture log;
    EXPECT_EQ(Effect::SpawnEffect("", {}, 1.0f, engine::Quaternion::Identity()), nullptr);
}

// A projectile whose template shrinks it reports its end once the shrink is over; nothing hits it
// meanwhile, and it comes back from the pool at full size.
TEST_F(ProjectilesTest, AShrinkingProjectileReportsItsEndAfterTheShrink)
{
    Target a("A", {0, 3, 0}); // off its path
    param.LifeTime = 0.5f;
    param.SpawnDur = 0.0f;
    param.InitScale = {2, 2, 2};
    ProjectileObj* orb = Launch(nullptr, nullptr, kOrb);
    ASSERT_NE(orb->DeactiveAnim.Get(), nullptr);
    StepSeconds(0.51);
    EXPECT_TRUE(orb->IsDeactivating());
    EXPECT_TRUE(destructions.empty());
    orb->Hit2D(a.body, a.body->W_Pos(), false);
    EXPECT_TRUE(a.damage.empty());
    EXPECT_LT(orb->CachedTransform()->LocalScale().x, 2.0f);
    StepSeconds(0.3);
    ASSERT_EQ(destructions.size(), 1u);
    EXPECT_NEAR(destructions[0], 0.5 + 0.25, 2.0 / 60.0 + 1e-6);
    EXPECT_FALSE(ResourceController::instance()->IsSpawned(orb->GetGameObject()));
    EXPECT_EQ(orb->CachedTransform()->LocalScale(), (engine::Vector3{2, 2, 2}));

    // Force-released in mid-shrink: back in the pool once, with nothing reported.
    destructions.clear();
    ProjectileObj* again = Launch(nullptr, nullptr, kOrb);
    ASSERT_EQ(again, orb);
    StepSeconds(0.6);
    ASSERT_TRUE(again->IsDeactivating());
    ResourceController::instance()->ForceReleaseAll();
    StepSeconds(0.5);
    EXPECT_TRUE(destructions.empty());
    EXPECT_FALSE(again->IsDeactivating());
    EXPECT_EQ(again->CachedTransform()->LocalScale(), (engine::Vector3{2, 2, 2}));
}

// 3D bodies: a 3D contact hits without the hit list's check, scenery ends the projectile only when
// it has a hit effect, one 3D collision counts per frame, and the 3D body sleeps while it rests.
TEST_F(ProjectilesTest, ThreeDimensionalContactsHitByTheirOwnRules)
{
    Store().RegisterTemplate(kBody3D, [] {
        engine::GameObject* root = engine::GameObject::Create("body_3d");
        root->AddComponent<engine::Rigidbody>();
        root->AddComponent<ProjectileObj>();
        return root;
    });
    auto withBody3D = [](engine::GameObject* object) {
        object->AddComponent<engine::Rigidbody>();
        return object->AddComponent<engine::Collider>();
    };
    Target launcher("Launcher", {1, 0, 0});
    engine::Collider* launcherCollider = withBody3D(launcher.body->GetGameObject());
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->GetTransform()->SetPosition({3, 0, 0});
    engine::Collider* wallCollider = withBody3D(wall);

    ProjectileObj* projectile = Launch(launcher.body, nullptr, kBody3D);
    ASSERT_NE(projectile->Body3D(), nullptr);
    EXPECT_FALSE(projectile->Body3D()->IsSleeping());
    projectile->Hit2D(launcher.body, {1, 0, 0}, false);
    EXPECT_TRUE(launcher.damage.empty()) << "the 2D hit keeps to the hit list";
    projectile->OnTriggerEnter(launcherCollider);
    EXPECT_EQ(launcher.damage.size(), 1u);

    engine::Collision collision;
    collision.collider = launcherCollider;
    projectile->OnCollisionEnter(collision);
    projectile->OnCollisionEnter(collision);
    EXPECT_EQ(launcher.damage.size(), 2u) << "one collision per frame";
    projectile->OnTriggerEnter(launcherCollider);
    EXPECT_EQ(launcher.damage.size(), 2u) << "nor a trigger in the same frame";
    runner->Step(1);
    projectile->OnCollisionEnter(collision);
    EXPECT_EQ(launcher.damage.size(), 3u);

    runner->Step(1);
    projectile->OnTriggerEnter(wallCollider);
    EXPECT_TRUE(destructions.empty()) << "scenery without a hit effect is passed";
    param.HitEffectAddr = kBurst;
    projectile->OnTriggerEnter(wallCollider);
    ASSERT_EQ(destructions.size(), 1u);
    EXPECT_TRUE(projectile->Body3D()->IsSleeping());
    ProjectileObj* again = Launch(nullptr, nullptr, kBody3D);
    ASSERT_EQ(again, projectile);
    EXPECT_FALSE(again->Body3D()->IsSleeping());
}

TEST_F(ProjectilesTest, TheOlderProjectileAimsAtItsTargetOrARandomWayWhenItWakes)
{
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->GetTransform()->SetPosition({3, 4, 0});
    engine::GameObject* aimed = engine::GameObject::Create("Aimed");
    aimed->SetActive(false);
    auto* projectile = aimed->AddComponent<Projectile>();
    projectile->Target = target->GetTransform();
    aimed->SetActive(true);
    EXPECT_EQ(projectile->Direction(), (engine::Vector3{0.6f, 0.8f, 0.0f}));
    EXPECT_EQ(projectile->life, 5.0f);

    auto* loose = engine::GameObject::Create("Loose")->AddComponent<Projectile>();
    EXPECT_NEAR(loose->Direction().Magnitude(), 1.0f, 1e-5f);
    EXPECT_EQ(loose->Direction().z, 0.0f);
}

// A death reaches the projectiles through one shared listener: only guided ones aiming at the
// victim drop their target, under the bus's rules for who hears a raise.
class ProjectileDeathsTest : public ProjectilesTest {
protected:
    void SetUp() override
    {
        ProjectilesTest::SetUp();
        param.MovingType = EProjectileMovingType::GUIDED;
        param.BounceMax = runtime.BounceCount = 1;
        targeting.RadiusMax = 100.0f;
    }
    static void Die(Actor* victim)
    {
        EventActorDeath death(EGameEvent::ACTOR_DEATH, nullptr, "", nullptr, victim);
        GameEventHandler::RaiseEvent(death);
    }
};

TEST_F(ProjectileDeathsTest, OnlyGuidedProjectilesAimingAtTheVictimDropIt)
{
    Target a("A", {1, 0, 0});
    Target b("B", {3, 0, 0});
    ProjectileObj* atA = Launch();
    ProjectileObj* atB = Launch(a.body); // the launching target is skipped by the pick
    param.MovingType = EProjectileMovingType::DIRECTIONAL;
    ProjectileObj* straight = Launch();
    ASSERT_EQ(atA->Target(), a.body);
    ASSERT_EQ(atB->Target(), b.body);
    ASSERT_EQ(straight->Target(), a.body);
    Die(a.body);
    EXPECT_EQ(atA->Target(), nullptr);
    EXPECT_EQ(atB->Target(), b.body);
    EXPECT_EQ(straight->Target(), a.body); // it does not steer by its target
    Die(b.body);
    EXPECT_EQ(atB->Target(), nullptr);
}

// A raise reaches who listened when it began; a projectile sent back to its pool during it and
// launched again is another launch, which the registration of the first never reaches.
TEST_F(ProjectileDeathsTest, ARaiseReachesWhoListenedWhenItBeganButNeverTheNextLaunchOfAReleasedProjectile)
{
    Target a("A", {1, 0, 0});
    ProjectileObj* reused = nullptr;
    ProjectileObj* again = nullptr;
    ProjectileObj* late = nullptr;
    // Registered before any projectile, so it runs before theirs.
    GameEventHandler::RegisterListener(EGameEvent::ACTOR_DEATH, GameEventCallback([&](GameEventParam&) {
                                           if (again)
                                               return;
                                           ISkillWorld::Current()->ReleaseProjectile(reused);
                                           again = Launch();
                                           late = Launch();
                                       }));
    reused = Launch();
    Die(a.body);
    ASSERT_EQ(again, reused); // the pool handed the same projectile out again
    // Both launched during the raise hear from the next raise on.
    EXPECT_EQ(again->Target(), a.body);
    ASSERT_NE(late, again);
    EXPECT_EQ(late->Target(), a.body);
    Die(a.body);
    EXPECT_EQ(again->Target(), nullptr);
    EXPECT_EQ(late->Target(), nullptr);
    // Launched between raises, when the registration ended during the first one is settled: the
    // next raise reaches the newcomer as any other.
    ProjectileObj* after = Launch();
    ASSERT_EQ(after->Target(), a.body);
    Die(a.body);
    EXPECT_EQ(after->Target(), nullptr);
}

TEST_F(ProjectileDeathsTest, ProjectilesKeepHearingDeathsAfterOthersLeftAndTheListShrank)
{
    Target a("A", {1, 0, 0});
    Target b("B", {3, 0, 0});
    std::vector<ProjectileObj*> launched;
    for (int i = 0; i < 8; ++i)
        launched.push_back(Launch());
    for (std::size_t i = 1; i < launched.size(); i += 2)
        ISkillWorld::Current()->ReleaseProjectile(launched[i]);
    // A bounce and a new pick turn the survivors from A to B.
    for (std::size_t i = 0; i < launched.size(); i += 2) {
        launched[i]->Hit2D(a.body, a.body->W_Pos(), false);
        ASSERT_EQ(launched[i]->PickTarget(), b.body) << i;
    }
    Die(b.body);
    for (std::size_t i = 0; i < launched.size(); i += 2)
        EXPECT_EQ(launched[i]->Target(), nullptr) << i;
}

// The line, arc and circle templates are indicators of their shape, which the pool hands out and
// which show the casting with their parts.
TEST_F(ProjectilesTest, TheIndicatorTemplatesAreTheThreeShapes)
{
    std::ifstream shipped(std::string(KORVANE_SOURCE_CONTENT) + "/" + std::string(kIndicatorStateTableAddress));
    std::stringstream table;
    table << shipped.rdbuf();
    Write(std::string(kIndicatorStateTableAddress), table.str());

    const auto addresses = IndicatorTemplateAddresses();
    ASSERT_EQ(addresses.size(), 3u);
    testing::FakePerformer performer(caster);
    SkillActionDataset dataset;
    dataset.CastingDuration = 1.0f;
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        SCOPED_TRACE(std::string(addresses[i]));
        auto* indicator = ResourceController::instance()->Get<Indicator2D>(addresses[i]);
        ASSERT_NE(indicator, nullptr);
        const bool rightShape = i == 0 ? dynamic_cast<IndicatorLine2D*>(indicator) != nullptr
            : i == 1                   ? dynamic_cast<IndicatorArc2D*>(indicator) != nullptr
                                       : dynamic_cast<IndicatorCircle2D*>(indicator) != nullptr;
        EXPECT_TRUE(rightShape);
        CastingIndicatorParam param(i == 0       ? ERegionType::LINE
                                        : i == 1 ? ERegionType::ARC
                                                 : ERegionType::CIRCLE,
                                    &dataset);
        param.length = 4.0f;
        param.width = 1.0f;
        param.radius = 3.0f;
        param.arc = 60.0f;
        indicator->Initialize(param, &performer);
        StepSeconds(0.5);
        EXPECT_EQ(performer.GetIndicator2D(), indicator);
        auto* fill = dynamic_cast<IndicatorFill*>(indicator);
        ASSERT_NE(fill, nullptr);
        EXPECT_NEAR(fill->FillProgress(), 0.5f, 0.05f) << "half the cast";
        ResourceController::instance()->Release(indicator);
    }
}

} // namespace
} // namespace korvane
