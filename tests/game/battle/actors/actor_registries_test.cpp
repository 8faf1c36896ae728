/*
 * Checks the bookkeeping around actors: the registry that lists targetable actors by tag, the two
 * selection sets, and an AI controller that has no states. The registry is reached through its
 * singleton and the selections through static calls, so their state is shared beyond a single
 * test. For that reason the first two tests undo their own entries or subscription at the end.
 */
#include "game/battle/actors/actor_registries.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "game/battle/actors/unit_stubs.h"
#include "tests/support/battle/battle_fixture.h"
#include "tests/support/battle/test_actors.h"
#include "tests/support/expect_check.h"

namespace korvane {
namespace {

class ActorRegistriesTest : public testing::BattleFixture {};

TEST_F(ActorRegistriesTest, TheTargetableRegistryFollowsCreationAndDestruction)
{
    ActorTargetableCollection& registry = *ActorTargetableCollection::instance();
    testing::TestActor* unit = testing::MakeActor("Unit", {});
    ASSERT_TRUE(registry.GetTargetable(EActorTag::AT_CHARACTER).has_value());
    EXPECT_EQ(registry.GetTargetable(EActorTag::AT_CHARACTER)->back(), unit);
    // Taken after the unit was created and compared as a difference, so the check does not depend
    // on how many characters are listed already.
    const std::size_t before = registry.GetTargetable(EActorTag::AT_CHARACTER)->size();
    engine::Object::Destroy(unit->GetGameObject());
    EXPECT_EQ(registry.GetTargetable(EActorTag::AT_CHARACTER)->size(), before - 1);
    // A tag with no registered actor answers with an empty optional.
    EXPECT_FALSE(registry.GetTargetable(EActorTag::AT_ENV).has_value());
    registry.Unsubscribe();
}

TEST_F(ActorRegistriesTest, SelectionsRefuseAnAbsentObject)
{
    testing::TestActor* unit = testing::MakeActor("Unit", {});
    EXPECT_TRUE(ActorSelection::Add(unit));
    // Add tells whether the set changed, so a duplicate gives false and stays a single entry.
    EXPECT_FALSE(ActorSelection::Add(unit));
    EXPECT_TRUE(ActorSelection::Contains(unit));
    EXPECT_TRUE(ActorSelection::Remove(unit));
    EXPECT_CHECK_FAILS(ActorSelection::Add(nullptr));
    ObjSelection::Add(unit);
    EXPECT_TRUE(ObjSelection::Contains(unit));
    // Membership goes by the exact object: selecting the actor component does not select the game
    // object it sits on.
    EXPECT_FALSE(ObjSelection::Contains(unit->GetGameObject()));
    ObjSelection::Remove(unit);
    EXPECT_FALSE(ObjSelection::Contains(unit));
    EXPECT_CHECK_FAILS(ObjSelection::Remove(nullptr));
    ActorSelection::Clear();
    ObjSelection::Clear();
}

TEST_F(ActorRegistriesTest, AnAiControllerWithoutStatesStepsAndStartsWithoutEffect)
{
    auto* ai = engine::GameObject::Create("AI")->AddComponent<AIController>();
    ai->StartAI();
    runner->Step(3);
    EXPECT_FALSE(ai->fsm->Started());
    EXPECT_EQ(ai->fsm->CurrentState(), nullptr);
}

} // namespace
} // namespace korvane
