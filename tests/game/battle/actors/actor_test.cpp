/*
 * Tests the actor base class through TestActor bodies. Outside code talks to an actor through
 * handler slots: some answer a question, others pass a record on, and each has a defined result
 * when nobody has subscribed. The rest covers state the actor keeps or publishes: tags, tracker
 * names, the static life events and the look-up from a game object to its actor. The static events
 * outlive a single actor, so handlers added to them have to be dropped again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/lifecycle.h"
#include "tests/support/battle/battle_fixture.h"
#include "tests/support/battle/test_actors.h"

namespace korvane {
namespace {

using testing::MakeActor;
using testing::TestActor;

class ActorTest : public testing::BattleFixture {};

// A body whose targeted points differ from its transform, to tell the two apart.
class OffsetActor : public TestActor {
public:
    engine::Vector3 PositionTargeted(EBodyPointType) const override { return W_Pos() + engine::Vector3{0, 5, 0}; }
};

TEST_F(ActorTest, SlotsAnswerWithTheLastHandlerAndHaveDefaultsWithoutOne)
{
    TestActor* actor = MakeActor("Unit", {});
    EXPECT_TRUE(actor->IsValidTarget());
    EXPECT_EQ(actor->GetBumpDamage(actor, {}), 0);

    // Both handlers are kept but only the answer of the last one counts: false followed by true
    // makes a valid target.
    actor->onCheckAlive.Add([] { return false; });
    actor->onCheckAlive.Add([] { return true; });
    actor->BumpDamageValue.Add([](Actor*, engine::Vector3) -> std::int64_t { return 4; });
    engine::Connection last = actor->BumpDamageValue.Add([](Actor*, engine::Vector3) -> std::int64_t { return 9; });
    EXPECT_TRUE(actor->IsValidTarget());
    EXPECT_EQ(actor->GetBumpDamage(actor, {}), 9);
    // Disconnecting takes away only the handler that answers 9, so the earlier one is last again
    // and the answer returns to 4.
    last.Disconnect();
    EXPECT_EQ(actor->GetBumpDamage(actor, {}), 4);

    // With no alive handler left the default applies again, and the default refuses an inactive
    // object.
    actor->onCheckAlive.Clear();
    actor->GetGameObject()->SetActive(false);
    EXPECT_FALSE(actor->IsValidTarget());
}

TEST_F(ActorTest, RecordsReachEveryHandlerAndAreDroppedWithoutOne)
{
    TestActor* actor = MakeActor("Unit", {});
    // With no handler bound these records have nowhere to go; the calls must simply return.
    actor->TakeDamage({});
    actor->TakeHeal({});
    actor->TakeControlCoolTime({});
    std::vector<std::int64_t> seen;
    actor->onTakeDamage.Add([&](SDamageInfo info) { seen.push_back(info.Dam); });
    // Handlers run in the order they were added, each with the same record: 3 first, then 3 * 10 =
    // 30.
    actor->onTakeDamage.Add([&](SDamageInfo info) { seen.push_back(info.Dam * 10); });
    SDamageInfo hit;
    hit.SetDamage(3, true);
    actor->TakeDamage(hit);
    EXPECT_EQ(seen, (std::vector<std::int64_t>{3, 30}));
}

TEST_F(ActorTest, BodyPointIsTheTransformEvenWhenTargetedPointsDiffer)
{
    engine::GameObject* object = engine::GameObject::Create("Offset");
    object->GetTransform()->SetPosition({1, 2, 0});
    auto* actor = object->AddComponent<OffsetActor>();
    // BODY does not go through the PositionTargeted override, so y stays 2; NOZZLE does, which
    // gives 2 + 5 = 7.
    EXPECT_EQ(actor->GetPositionTargeted(EBodyPointType::BODY), (engine::Vector3{1, 2, 0}));
    EXPECT_EQ(actor->GetPositionTargeted(EBodyPointType::NOZZLE), (engine::Vector3{1, 7, 0}));
}

TEST_F(ActorTest, TagsJoinOrReplaceAndRemoveByBit)
{
    struct Case {
        EActorTag start, tag;
        bool add;
        EActorTag expected;
    };
    // Without add the new tag replaces the old one. With add the two are joined, but only while
    // they share no bit: in the third case both contain AT_NPC, so the new tag replaces the old
    // one and AT_CHARACTER is lost.
    const Case cases[] = {
        {EActorTag::AT_CHARACTER, EActorTag::AT_PROJECTILE, false, EActorTag::AT_PROJECTILE},
        {EActorTag::AT_CHARACTER, EActorTag::AT_NPC, true, EActorTag::AT_CHARACTER | EActorTag::AT_NPC},
        {EActorTag::AT_CHARACTER | EActorTag::AT_NPC, EActorTag::AT_NPC | EActorTag::AT_PROP, true,
         EActorTag::AT_NPC | EActorTag::AT_PROP},
    };
    TestActor* actor = MakeActor("Unit", {});
    for (const Case& c : cases) {
        // Sets the start value by replacement, so no bit of the previous case is carried over.
        actor->SetActorTag(c.start, false);
        actor->SetActorTag(c.tag, c.add);
        EXPECT_EQ(actor->ActorTag(), c.expected);
    }
    actor->SetActorTag(EActorTag::AT_CHARACTER | EActorTag::AT_NPC, false);
    actor->RemoveActorTag(EActorTag::AT_NPC | EActorTag::AT_PROP);
    EXPECT_EQ(actor->ActorTag(), EActorTag::AT_CHARACTER);
    // Removing a bit that is not set must leave the tag alone; toggling the bit instead would
    // switch AT_PROP on here.
    actor->RemoveActorTag(EActorTag::AT_PROP);
    EXPECT_EQ(actor->ActorTag(), EActorTag::AT_CHARACTER);
    // One shared bit is enough for a match; the actor need not carry the whole mask.
    EXPECT_TRUE(actor->IsValidActor(EActorTag::AT_CHARACTER | EActorTag::AT_NPC));
    EXPECT_FALSE(actor->IsValidActor(EActorTag::AT_NPC));
}

TEST_F(ActorTest, DisablingForgetsItsTrackers)
{
    TestActor* actor = MakeActor("Unit", {});
    actor->Trackers() = {"Finder"};
    actor->SetEnabled(false);
    EXPECT_TRUE(actor->Trackers().empty());
}

// Past the names kept in place the list moves to its spill storage and back once cleared; names
// stay in order through erases, also of the first or the last.
TEST(TrackerNamesTest, KeepsOrderThroughSpillEraseAndReuse)
{
    TrackerNames names;
    std::vector<std::string> model;
    // The second round fills the list again after clear, which covers reuse of a list that has
    // already spilled.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 7; ++i) {
            const std::string name = "a rather long tracker name " + std::to_string(i);
            names.push_back(name);
            model.push_back(name);
            EXPECT_EQ(names, model);
        }
        // Positions in the list as it shrinks: from 0 to 6, erasing at 3 takes a middle name, at 0
        // the first, and at 4 the last of the five left. Names 1, 2, 4 and 5 remain.
        for (const std::size_t at : {std::size_t{3}, std::size_t{0}, std::size_t{4}}) {
            names.erase(names.begin() + static_cast<std::ptrdiff_t>(at));
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
            EXPECT_EQ(names, model);
        }
        EXPECT_NE(std::find(names.begin(), names.end(), "a rather long tracker name 5"), names.end());
        const TrackerNames copy = names;
        EXPECT_EQ(copy, model);
        names.clear();
        model.clear();
        EXPECT_TRUE(names.empty());
    }
}

TEST_F(ActorTest, StaticEventsFollowTheBodyLife)
{
    std::vector<std::string> log;
    Actor::onActorInstanced().Add([&](Actor* a) { log.push_back("instanced " + a->Name()); });
    Actor::onActorDestroyed().Add([&](Actor* a) { log.push_back("destroyed " + a->Name()); });
    TestActor* actor = MakeActor("Unit", {});
    EXPECT_TRUE(actor->Enabled());
    engine::Object::Destroy(actor->GetGameObject());
    EXPECT_EQ(log, (std::vector<std::string>{"instanced Unit", "destroyed Unit"}));
    // Initialize drops the static handlers, so creating another actor leaves the log at two
    // entries. The handlers hold the local log by reference and must not be called once this test
    // has returned.
    Actor::Initialize();
    MakeActor("Other", {});
    EXPECT_EQ(log.size(), 2u);
}

// The cached look-up answers as GetComponent<Actor> does while components come and go.
TEST_F(ActorTest, ActorOnObjectFollowsTheObjectsComponents)
{
    engine::GameObject* object = engine::GameObject::Create("Body");
    // This look-up finds nothing; if that empty answer were remembered, the one after the first
    // AddComponent would fail.
    EXPECT_EQ(Actor::OnObject(object), nullptr);
    EXPECT_EQ(Actor::OnObject(nullptr), nullptr);
    auto* first = object->AddComponent<TestActor>();
    EXPECT_EQ(Actor::OnObject(object), first);
    auto* second = object->AddComponent<TestActor>();
    // With two actors on one object the one added first keeps answering.
    EXPECT_EQ(Actor::OnObject(object), first);
    // The component is gone when this call returns, so the next look-up has to leave the destroyed
    // actor and find the second one without a frame in between.
    engine::Object::DestroyImmediate(first);
    EXPECT_EQ(Actor::OnObject(object), second);
    engine::Object::DestroyImmediate(second);
    EXPECT_EQ(Actor::OnObject(object), object->GetComponent<Actor>());
    EXPECT_EQ(Actor::OnObject(object), nullptr);
}

} // namespace
} // namespace korvane
