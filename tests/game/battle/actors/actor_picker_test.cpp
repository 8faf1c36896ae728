#include "game/battle/actors/actor_collection.h"
#include "game/battle/actors/actor_picker.h"
#include "game/battle/actors/world_position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/battle/battle_fixture.h"
#include "tests/support/battle/test_actors.h"

namespace korvane {
namespace {

using testing::MakeActor;
using testing::TestActor;

// A registry whose lists had entries removed between the ones the tests look at, so that the
// early exits are checked against the order the registry keeps, not against a fresh list.
class ActorPickerTest : public testing::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        finder = MakeActor("Dice", {}, ETeam::TEAM_PLAYER);
        Possess(finder);
    }
    static void Possess(Actor* actor) { Actor::onActorPossessed().Invoke(actor); }
    // An enemy at distance x on the x axis, with a removed neighbour registered just before it.
    TestActor* Enemy(const std::string& name, float x, EActorTag tag = EActorTag::AT_CHARACTER)
    {
        TestActor* gone = MakeActor(name + "_gone", {x, 0.0f, 0.0f}, ETeam::TEAM_ALIEN, tag);
        Possess(gone);
        TestActor* enemy = MakeActor(name, {x, 0.0f, 0.0f}, ETeam::TEAM_ALIEN, tag);
        Possess(enemy);
        Actor::onActorDeActivate().Invoke(gone);
        gone->GetGameObject()->SetActive(false);
        return enemy;
    }
    static SkillTargetingParam Targeting(float min, float max)
    {
        SkillTargetingParam param;
        param.RadiusMin = min;
        param.RadiusMax = max;
        return param;
    }
    static std::vector<std::string> Names(const std::vector<Actor*>& actors)
    {
        std::vector<std::string> names;
        for (Actor* actor : actors)
            names.push_back(actor->Name());
        return names;
    }
    Actor* Nearest(EActorTag tag, float min, float max)
    {
        return ActorPicker::PickNearest(finder, finder->Team(), tag, {}, min, max);
    }

    TestActor* finder = nullptr;
};

TEST_F(ActorPickerTest, NearestNeedsTheTargetTagAsAKey)
{
    Enemy("e", 3.0f);
    EXPECT_EQ(Nearest(EActorTag::AT_NPC, 0.0f, 100.0f), nullptr);
    EXPECT_NE(Nearest(EActorTag::AT_CHARACTER, 0.0f, 100.0f), nullptr);
}

TEST_F(ActorPickerTest, NearestKeepsTheBandAndStopsNearTheMinimumInListOrder)
{
    Enemy("inside_min", 1.0f);
    Enemy("far", 6.0f);
    Enemy("nearer", 2.5f);
    Enemy("at_min", 2.03f);  // within 0.05 of the minimum: the scan of its list ends here
    Enemy("nearest", 2.01f); // later in the list, never looked at
    EXPECT_EQ(Nearest(EActorTag::AT_CHARACTER, 2.0f, 100.0f)->Name(), "at_min");
    EXPECT_EQ(Nearest(EActorTag::AT_CHARACTER, 2.0f, 2.0f), nullptr);
    EXPECT_EQ(Nearest(EActorTag::AT_CHARACTER, 0.0f, 100.0f)->Name(), "inside_min");
}

TEST_F(ActorPickerTest, PickNearestTakesTheFirstCandidateCloseToTheMinimum)
{
    Enemy("first", 3.0f);
    Enemy("close", 1.2f);  // 0.2 beyond the minimum: taken at once
    Enemy("closer", 1.1f); // nearer, but later
    SkillTargetingParam param = Targeting(1.0f, 10.0f);
    Actor* target = ActorPicker::Pick(finder, {}, param);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Name(), "close");
    EXPECT_EQ(target->Trackers(), (std::vector<std::string>{"Dice"}));
}

TEST_F(ActorPickerTest, AMaskCollectsOnlyTagSetsInsideIt)
{
    Enemy("unit", 3.0f);
    Enemy("npc_unit", 4.0f, EActorTag::AT_CHARACTER | EActorTag::AT_NPC);
    std::vector<Actor*> entries;
    ActorPicker::CollectEntry(entries, EActorTag::AT_CHARACTER);
    EXPECT_EQ(Names(entries), (std::vector<std::string>{"Dice", "unit"}));
    ActorPicker::CollectEntry(entries, EActorTag::AT_CHARACTER | EActorTag::AT_NPC);
    EXPECT_EQ(Names(entries), (std::vector<std::string>{"Dice", "unit", "npc_unit"}));
}

TEST_F(ActorPickerTest, BothSidesAcceptADeadBodyThatIsStillActive)
{
    TestActor* corpse = Enemy("corpse", 3.0f);
    corpse->onCheckAlive.Add([] { return false; });
    SkillTargetingParam param = Targeting(0.0f, 10.0f);
    param.TargetTeam = EUnitTargetTeam::UNIT_TARGET_TEAM_BOTH;
    EXPECT_EQ(Names(ActorPicker::GetTargets(finder, {}, param)), (std::vector<std::string>{"Dice", "corpse"}));
    param.TargetTeam = EUnitTargetTeam::UNIT_TARGET_TEAM_ENEMY;
    EXPECT_FALSE(ActorPicker::PickMultiple(finder, {}, param).has_value());
    param.TargetTeam = EUnitTargetTeam::UNIT_TARGET_TEAM_FRIENDLY;
    EXPECT_EQ(Names(*ActorPicker::PickMultiple(finder, {}, param)), (std::vector<std::string>{"Dice"}));
    std::vector<Actor*> kept;
    EXPECT_TRUE(ActorPicker::PickMultiple(kept, finder, {}, param));
    EXPECT_EQ(Names(kept), (std::vector<std::string>{"Dice"}));
    param.TargetTeam = EUnitTargetTeam::UNIT_TARGET_TEAM_CUSTOM;
    EXPECT_FALSE(ActorPicker::PickMultiple(finder, {}, param).has_value());
    EXPECT_FALSE(ActorPicker::PickMultiple(kept, finder, {}, param));
    EXPECT_TRUE(kept.empty()) << "a caller's list holds only this pick's candidates";
}

TEST_F(ActorPickerTest, ExceptTargetedSkipsTargetsOfASameNamedFinder)
{
    Enemy("first", 1.1f);
    Enemy("second", 3.0f);
    SkillTargetingParam param = Targeting(1.0f, 10.0f);
    param.ExceptTargeted = true;
    EXPECT_EQ(ActorPicker::Pick(finder, {}, param)->Name(), "first");
    TestActor* twin = MakeActor("Dice", {}, ETeam::TEAM_PLAYER);
    EXPECT_EQ(ActorPicker::Pick(twin, {}, param)->Name(), "second");
    TestActor* stranger = MakeActor("Other", {}, ETeam::TEAM_PLAYER);
    EXPECT_EQ(ActorPicker::Pick(stranger, {}, param)->Name(), "first");
    param.ExceptTargeted = false;
    EXPECT_EQ(ActorPicker::Pick(twin, {}, param)->Name(), "first");
}

TEST_F(ActorPickerTest, ADoublePossessionIsACandidateTwice)
{
    TestActor* twice = Enemy("twice", 3.0f);
    Possess(twice);
    SkillTargetingParam param = Targeting(0.0f, 10.0f);
    EXPECT_EQ(Names(ActorPicker::GetTargets(finder, {}, param)), (std::vector<std::string>{"twice", "twice"}));
    // The ignore list takes out the first entry of each ignored actor only.
    Actor* ignore[] = {twice};
    EXPECT_EQ(Names(*ActorPicker::PickTargetEntry(finder, {}, param, ignore)), (std::vector<std::string>{"twice"}));
}

TEST_F(ActorPickerTest, OriginFallsBackToTheFinderWithoutAnEnemyInRange)
{
    finder->GetTransform()->SetPosition({1, 1, 0});
    Enemy("far", 50.0f);
    SkillTargetingParam param = Targeting(0.0f, 5.0f);
    param.OriginType = ETargetDescription::TARGET;
    EXPECT_EQ(ActorPicker::GetOriginPos(finder, nullptr, param), (engine::Vector3{1, 1, 0}));
    param.RadiusMax = 100.0f;
    EXPECT_EQ(ActorPicker::GetOriginPos(finder, nullptr, param), (engine::Vector3{50, 0, 0}));
    param.OriginType = ETargetDescription::CASTER;
    EXPECT_EQ(ActorPicker::GetOriginPos(finder, nullptr, param), (engine::Vector3{1, 1, 0}));
}

// An enemy search among a few bodies reads the positions it keeps for them: each pick must
// follow a body's own move and a move of its new parent.
TEST_F(ActorPickerTest, AFewEnemiesSearchFollowsTheirMovesAndTheirParents)
{
    const SkillTargetingParam param = Targeting(0.0f, 100.0f);
    TestActor* a = Enemy("a", 3.0f);
    TestActor* b = Enemy("b", 5.0f);
    EXPECT_EQ(ActorPicker::Pick(finder, {}, param), a);
    a->GetTransform()->SetPosition({6.0f, 0.0f, 0.0f});
    EXPECT_EQ(ActorPicker::Pick(finder, {}, param), b);
    engine::GameObject* holder = engine::GameObject::Create("holder");
    b->GetTransform()->SetParent(holder->GetTransform(), true);
    EXPECT_EQ(ActorPicker::Pick(finder, {}, param), b);
    holder->GetTransform()->SetPosition({4.0f, 0.0f, 0.0f}); // b at 9
    EXPECT_EQ(ActorPicker::Pick(finder, {}, param), a);
    holder->GetTransform()->SetPosition({-1.0f, 0.0f, 0.0f}); // b at 4
    EXPECT_EQ(ActorPicker::Pick(finder, {}, param), b);
}

TEST_F(ActorPickerTest, NearestEnemyFollowsSideChangesAppendsAndCompaction)
{
    // A mixed list (the finder's side and the enemy's under one tag); each pick is made after
    // the list or a side changed, so a stale view of who stands on which side would show.
    SkillTargetingParam param = Targeting(0.0f, 100.0f);
    TestActor* turncoat = MakeActor("turncoat", {1.0f, 0.0f, 0.0f}, ETeam::TEAM_PLAYER);
    Possess(turncoat);
    Enemy("far", 5.0f);
    EXPECT_EQ(ActorPicker::Pick(finder, {}, param)->Name(), "far");
    turncoat->SetTeam(ETeam::TEAM_ALIEN);
    EXPECT_EQ(ActorPicker::Pick(finder, {}, param)->Name(), "turncoat");
    turncoat->SetTeam(ETeam::TEAM_PLAYER);
    EXPECT_EQ(ActorPicker::Pick(finder, {}, param)->Name(), "far");
    Enemy("late", 3.0f);
    EXPECT_EQ(ActorPicker::Pick(finder, {}, param)->Name(), "late");
    // Enough removals to make the list close its holes; the slots move under the index.
    std::vector<TestActor*> crowd;
    for (int i = 0; i < 40; ++i) {
        crowd.push_back(MakeActor("crowd" + std::to_string(i), {4.0f, 0.0f, 0.0f}, ETeam::TEAM_PLAYER));
        Possess(crowd.back());
    }
    EXPECT_EQ(ActorPicker::Pick(finder, {}, param)->Name(), "late");
    for (TestActor* actor : crowd)
        Actor::onActorDeActivate().Invoke(actor);
    TestActor* newcomer = MakeActor("newcomer", {2.0f, 0.0f, 0.0f}, ETeam::TEAM_ALIEN);
    Possess(newcomer);
    EXPECT_EQ(ActorPicker::Pick(finder, {}, param)->Name(), "newcomer");
    Actor::onActorDeActivate().Invoke(newcomer);
    EXPECT_EQ(ActorPicker::Pick(finder, {}, param)->Name(), "late");
}

TEST_F(ActorPickerTest, TheNearestScanReadsNoTransformOfAFreedBody)
{
    // Bodies under parents and grandparents, as a monster's body sits, so the scan looks up
    // whole chains of the slots ahead of it. Each doubly possessed body that is freed leaves a
    // live entry behind whose transforms are gone; under the address checker a read of them
    // shows. The nearest survivor is still the answer of both nearest searches.
    std::vector<TestActor*> freed;
    for (int i = 0; i < 30; ++i) {
        engine::Transform* grandparent = engine::GameObject::Create("grandparent")->GetTransform();
        engine::Transform* parent = engine::GameObject::Create("parent", grandparent)->GetTransform();
        const float x = 40.0f - static_cast<float>(i);
        TestActor* body = MakeActor("body" + std::to_string(i), {x, 0.0f, 0.0f}, ETeam::TEAM_ALIEN, EActorTag::AT_NPC);
        body->GetTransform()->SetParent(parent);
        Possess(body);
        if (i % 3 != 0) {
            Possess(body);
            freed.push_back(body);
        }
    }
    const ActorList& list = *ActorCollection::instance()->FindTagList(EActorTag::AT_NPC);
    for (TestActor* body : freed)
        engine::Object::DestroyImmediate(body->GetTransform()->Root()->GetGameObject());
    ASSERT_EQ(list.Count(), 10u + freed.size()) << "the second entries of the freed bodies stay";
    // Both sides: an enemy search walks an index that leaves out the gone actors.
    SkillTargetingParam param = Targeting(0.0f, 100.0f);
    param.TargetTeam = EUnitTargetTeam::UNIT_TARGET_TEAM_BOTH;
    param.TargetActorTagFlags = EActorTag::AT_NPC;
    EXPECT_EQ(ActorPicker::Pick(finder, {}, param)->Name(), "body27");
    EXPECT_EQ(ActorPicker::PickNearest(finder, finder->Team(), EActorTag::AT_NPC, {}, 0.0f, 100.0f)->Name(), "body27");
}

TEST_F(ActorPickerTest, ABodyFreedByACandidatesCheckIsNotPicked)
{
    // The scan learns which slots ahead are alive before it visits them. A candidate's alive
    // check here frees a nearer body that the scan has already looked ahead at; the scan must
    // see it gone (and read nothing of it) rather than trust what it learnt before the check.
    std::vector<TestActor*> bodies;
    for (int i = 0; i < 10; ++i) {
        engine::Transform* parent = engine::GameObject::Create("parent")->GetTransform();
        TestActor* body =
            MakeActor("body" + std::to_string(i), {50.0f, 0.0f, 0.0f}, ETeam::TEAM_ALIEN, EActorTag::AT_NPC);
        body->GetTransform()->SetParent(parent);
        Possess(body);
        bodies.push_back(body);
    }
    bodies[3]->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
    bodies[8]->GetTransform()->SetPosition({5.0f, 0.0f, 0.0f});
    bodies[9]->GetTransform()->SetPosition({7.0f, 0.0f, 0.0f});
    engine::GameObject* victim = bodies[8]->GetTransform()->Root()->GetGameObject();
    bodies[3]->onCheckAlive.Add([&victim] {
        if (victim)
            engine::Object::DestroyImmediate(std::exchange(victim, nullptr));
        return true;
    });
    SkillTargetingParam param = Targeting(0.0f, 100.0f);
    param.TargetActorTagFlags = EActorTag::AT_NPC;
    EXPECT_EQ(ActorPicker::Pick(finder, {}, param)->Name(), "body9");
    EXPECT_EQ(victim, nullptr);
}

TEST_F(ActorPickerTest, RandomPickDrawsAmongTheCandidates)
{
    Enemy("a", 2.0f);
    Enemy("b", 3.0f);
    SkillTargetingParam param = Targeting(0.0f, 10.0f);
    param.PickTargetOption = EPickTargetOption::RANDOM_IN_RANGE;
    int picks[2] = {0, 0};
    for (int i = 0; i < 200; ++i)
        ++picks[ActorPicker::Pick(finder, {}, param)->Name() == "a" ? 0 : 1];
    EXPECT_GT(picks[0], 50);
    EXPECT_GT(picks[1], 50);
}

} // namespace
} // namespace korvane

namespace korvane {
namespace {

class WorldPositionTest : public testing::BattleFixture {};

TEST_F(WorldPositionTest, ReadsWhatTheTransformAnswersUnderMovedTurnedAndScaledParents)
{
    struct Level {
        engine::Vector3 position;
        engine::Vector3 euler;
        engine::Vector3 scale;
    };
    const std::vector<std::vector<Level>> chains = {
        {},
        {{{1, 2, 3}, {}, {1, 1, 1}}},
        {{{1, 2, 0}, {0, 0, 30}, {1, 1, 1}}, {{0.5f, -1, 0}, {}, {2, 0.5f, 1}}},
        {{{-3, 0, 1}, {10, 20, 30}, {1.5f, 1.5f, 1.5f}},
         {{}, {0, 0, 0}, {1, 1, 1}},
         {{4, 4, 0}, {0, 0, 90}, {-1, 1, 1}}},
    };
    for (const auto& chain : chains) {
        engine::Transform* parent = nullptr;
        for (const Level& level : chain) {
            engine::Transform* node = engine::GameObject::Create("level", parent)->GetTransform();
            node->SetLocalPosition(level.position);
            node->SetLocalEulerAngles(level.euler);
            node->SetLocalScale(level.scale);
            parent = node;
        }
        engine::Transform* leaf = engine::GameObject::Create("leaf", parent)->GetTransform();
        leaf->SetLocalPosition({0.7f, -0.3f, 2.0f});
        const engine::Vector3 expected = leaf->Position();
        const engine::Vector3 actual = WorldPositionOf(leaf);
        EXPECT_EQ(actual.x, expected.x);
        EXPECT_EQ(actual.y, expected.y);
        EXPECT_EQ(actual.z, expected.z);
    }
}

// The identity tests read bits; they must agree with the float comparisons they stand for on
// every value, signed zeros and NaNs included, or a position would pick up a needless rounding.
TEST_F(WorldPositionTest, IdentityTestsAgreeWithTheFloatComparisons)
{
    const float values[] = {1.0f,
                            -1.0f,
                            0.0f,
                            -0.0f,
                            std::nextafter(1.0f, 2.0f),
                            std::nextafter(0.0f, 1.0f),
                            std::numeric_limits<float>::quiet_NaN(),
                            -std::numeric_limits<float>::infinity()};
    for (const float a : values) {
        for (const float b : values) {
            for (int at = 0; at < 4; ++at) {
                float s[3] = {1.0f, 1.0f, 1.0f};
                float q[4] = {0.0f, 0.0f, 0.0f, 1.0f};
                s[at % 3] = a;
                s[(at + 1) % 3] = b;
                q[at] = a;
                q[(at + 1) % 4] = b;
                const engine::Vector3 scale{s[0], s[1], s[2]};
                const engine::Quaternion rotation{q[0], q[1], q[2], q[3]};
                EXPECT_EQ(detail::IsUnitScale(scale), scale.x == 1.0f && scale.y == 1.0f && scale.z == 1.0f)
                    << a << " " << b << " at " << at;
                EXPECT_EQ(detail::IsIdentityRotation(rotation),
                          rotation.x == 0.0f && rotation.y == 0.0f && rotation.z == 0.0f && rotation.w == 1.0f)
                    << a << " " << b << " at " << at;
            }
        }
    }
}

// A long list answers from the places the registry keeps of its bodies; they must give what the
// plain scan in slot order gives at every moment. Bodies and their parents move between picks,
// entries come and go (compactions included), bodies change side, are destroyed or possessed
// twice, and lattice positions make equal distances common.
TEST_F(ActorPickerTest, PlacedListsPickWhatTheScanPicksWhileBodiesMove)
{
    std::mt19937 random(20261230);
    const auto draw = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    const auto lattice = [&] { return static_cast<float>(static_cast<int>(draw(41)) - 20) * 0.25f; };
    std::vector<engine::Transform*> parents;
    for (int i = 0; i < 6; ++i)
        parents.push_back(engine::GameObject::Create("parent")->GetTransform());
    struct Body {
        TestActor* actor;
        bool listed;
    };
    std::vector<Body> bodies;
    const auto spawn = [&] {
        const EActorTag tags[] = {EActorTag::AT_CHARACTER, EActorTag::AT_CHARACTER, EActorTag::AT_NPC,
                                  EActorTag::AT_CHARACTER | EActorTag::AT_NPC};
        const EActorTag tag = tags[draw(4)];
        const ETeam team = draw(6) == 0 ? ETeam::TEAM_PLAYER : ETeam::TEAM_ALIEN;
        TestActor* actor = MakeActor("b" + std::to_string(bodies.size()), {lattice(), lattice(), 0.0f}, team, tag);
        if (draw(2) == 0)
            actor->GetTransform()->SetParent(parents[draw(parents.size())]);
        Possess(actor);
        bodies.push_back({actor, true});
    };
    const auto body = [&]() -> Body& { return bodies[draw(bodies.size())]; };
    const auto leave = [](Body& b) {
        if (!b.listed)
            return;
        Actor::onActorDeActivate().Invoke(b.actor);
        b.actor->GetGameObject()->SetActive(false);
        b.listed = false;
    };
    for (int i = 0; i < 240; ++i)
        spawn();
    const ActorCollection& registry = *ActorCollection::instance();
    ASSERT_NE(ActorCollection::instance()->PlacesOf(*registry.FindTagList(EActorTag::AT_CHARACTER)), nullptr);

    const std::vector<std::pair<int, std::function<void()>>> changes = {
        {8,
         [&] {
             body().actor->GetTransform()->SetPosition({lattice(), lattice(), 0.0f});
         }},
        {3,
         [&] {
             engine::Transform* parent = parents[draw(parents.size())];
             if (draw(2) == 0)
                 parent->SetLocalPosition({lattice(), lattice(), 0.0f});
             else
                 parent->SetLocalEulerAngles({0.0f, 0.0f, 90.0f * static_cast<float>(draw(4))});
         }},
        {2, [&] { body().actor->GetTransform()->SetParent(draw(3) == 0 ? nullptr : parents[draw(parents.size())]); }},
        // Off the finite plane (or near its edge, where a turn under a parent may overflow): such a
        // body is never picked, however its position is read.
        {1,
         [&] {
             const float odd[] = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                  std::numeric_limits<float>::quiet_NaN(), 3e38f};
             body().actor->GetTransform()->SetPosition({odd[draw(4)], lattice(), 0.0f});
         }},
        {2, [&] { leave(body()); }},
        {2,
         [&] {
             Body& b = body();
             if (b.listed)
                 return;
             b.actor->GetGameObject()->SetActive(true);
             Possess(b.actor);
             b.listed = true;
         }},
        {1,
         [&] {
             Actor* actor = body().actor;
             actor->SetTeam(actor->Team() == ETeam::TEAM_ALIEN ? ETeam::TEAM_PLAYER : ETeam::TEAM_ALIEN);
         }},
        {1,
         [&] {
             Body& b = body();
             if (b.listed)
                 Possess(b.actor); // a second entry, later in the list
         }},
        {1,
         [&] {
             const std::size_t at = draw(bodies.size());
             engine::Object::DestroyImmediate(bodies[at].actor->GetGameObject());
             bodies.erase(bodies.begin() + static_cast<std::ptrdiff_t>(at));
         }},
        {2, spawn},
        // A wave leaves at once, so that lists close their holes and their slots move.
        {1,
         [&] {
             if (draw(4) != 0)
                 return;
             for (std::size_t i = 0; i < bodies.size() / 2; ++i)
                 leave(body());
         }},
    };
    std::vector<std::size_t> weighted;
    for (std::size_t i = 0; i < changes.size(); ++i)
        weighted.insert(weighted.end(), static_cast<std::size_t>(changes[i].first), i);

    // The plain scan over the registry's lists in order, slot by slot.
    const auto scan = [&](const auto& lists, auto&& takesList, engine::Vector3 origin, float min, float max,
                          float tolerance, bool stopEndsAll, auto&& qualifies) -> Actor* {
        Actor* target = nullptr;
        float best = max;
        for (const auto& [key, list] : lists) {
            if (!takesList(key))
                continue;
            for (const ActorList::Slot& slot : list.Slots()) {
                Actor* actor = slot.live ? slot.actor.Get() : nullptr;
                if (!actor)
                    continue;
                const float d = std::sqrt((origin - WorldPositionOf(slot.transform)).SqrMagnitude());
                if (d < min || d > max || !(d < best) || !qualifies(actor))
                    continue;
                target = actor;
                best = d;
                if (d - min <= tolerance) {
                    if (stopEndsAll)
                        return target;
                    break;
                }
            }
        }
        return target;
    };
    const float minima[] = {0.0f, 0.0f, 0.5f, 1.25f, 3.0f};
    const float maxima[] = {0.2f, 2.0f, 4.0f, 100.0f, std::numeric_limits<float>::infinity()};
    int picked = 0;
    for (int step = 0; step < 1500; ++step) {
        changes[weighted[draw(weighted.size())]].second();
        SkillTargetingParam param = Targeting(minima[draw(5)], maxima[draw(5)]);
        param.TargetTeam =
            draw(4) == 0 ? EUnitTargetTeam::UNIT_TARGET_TEAM_BOTH : EUnitTargetTeam::UNIT_TARGET_TEAM_ENEMY;
        param.TargetActorTagFlags =
            draw(2) == 0 ? EActorTag::AT_CHARACTER : EActorTag::AT_CHARACTER | EActorTag::AT_NPC;
        param.ExceptTargeted = draw(3) == 0;
        std::vector<Actor*> ignore;
        for (std::size_t i = draw(4); i > 0; --i)
            ignore.push_back(body().actor);
        const engine::Vector3 origin{lattice(), lattice(), draw(4) == 0 ? 0.5f : 0.0f};
        SCOPED_TRACE("step " + std::to_string(step));

        const bool enemies = param.TargetTeam == EUnitTargetTeam::UNIT_TARGET_TEAM_ENEMY;
        // A search needs a list under exactly its mask, and then walks every list inside it.
        const Actor* expected = !registry.FindTagList(param.TargetActorTagFlags)
            ? nullptr
            : scan(
                  registry.Dic(), [&](EActorTag tag) { return InsideMask(tag, param.TargetActorTagFlags); }, origin,
                  param.RadiusMin, param.RadiusMax, 0.25f, true,
                  [&](Actor* actor) {
                      const auto& trackers = actor->Trackers();
                      return !(enemies && actor->Team() == finder->Team()) && actor->IsActiveAndEnabled() &&
                          std::find(ignore.begin(), ignore.end(), actor) == ignore.end() &&
                          ActorPicker::IsValidTarget(finder, actor, param.TargetTeam, param.TargetActorTagFlags) &&
                          !(param.ExceptTargeted &&
                            std::find(trackers.begin(), trackers.end(), finder->TrackerType()) != trackers.end()) &&
                          actor->IsValidTarget();
                  });
        EXPECT_EQ(ActorPicker::Pick(finder, origin, param, ignore), expected);
        picked += expected != nullptr;

        const Actor* nearest = scan(
            registry.TeamDic(), [&](ETeam team) { return team != finder->Team(); }, origin, param.RadiusMin,
            param.RadiusMax, 0.05f, false,
            [&](Actor* actor) {
                return std::find(ignore.begin(), ignore.end(), actor) == ignore.end() && actor->IsValidTarget();
            });
        EXPECT_EQ(ActorPicker::PickNearest(finder, finder->Team(), EActorTag::AT_CHARACTER, origin, param.RadiusMin,
                                           param.RadiusMax, ignore),
                  nearest);
    }
    EXPECT_GT(picked, 500) << "most picks find a target, or the scenes test too little";
}

} // namespace
} // namespace korvane
