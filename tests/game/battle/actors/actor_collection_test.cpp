/*
 * Checks how the actor registry files actors by tag and by team as possession, deactivation and
 * destruction events arrive. The tests raise the static Actor events rather than calling an add or
 * remove method, so they also cover the registry's subscriptions. Each test then reads the lists
 * back as actor names and compares them in order, since list order is part of what is being
 * checked. The registry is reached through its singleton accessor, so events and reads meet in the
 * same object.
 */
#include "game/battle/actors/actor_collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/battle/battle_fixture.h"
#include "tests/support/battle/test_actors.h"

namespace korvane {
namespace {

using testing::MakeActor;
using testing::TestActor;

class ActorCollectionTest : public testing::BattleFixture {
protected:
    ActorCollection& Registry() { return *ActorCollection::instance(); }
    static void Possess(Actor* actor) { Actor::onActorPossessed().Invoke(actor); }
    // Gives an empty result both for a tag that has no key and for a key whose list is empty;
    // tests that must tell these apart call GetActors directly.
    std::vector<std::string> Names(EActorTag tag)
    {
        std::vector<std::string> names;
        if (auto actors = Registry().GetActors(tag))
            for (Actor* actor : *actors)
                names.push_back(actor->Name());
        return names;
    }
    std::vector<std::string> TeamNames(ETeam team)
    {
        std::vector<std::string> names;
        if (const ActorList* list = Registry().FindTeamList(team))
            list->ForEach([&](Actor* actor) { names.push_back(actor->Name()); });
        return names;
    }
};

TEST_F(ActorCollectionTest, RemovalsInTheMiddleKeepInsertionOrder)
{
    std::vector<TestActor*> actors;
    for (int i = 0; i < 100; ++i) {
        actors.push_back(MakeActor("a" + std::to_string(i), {}));
        Possess(actors.back());
    }
    std::vector<std::string> expected;
    for (int i = 0; i < 100; ++i) {
        // Multiples of 3 stay, a0 to a99, which is 34 actors; the other 66 leave from between
        // them, so any reordering on removal would show.
        if (i % 3 == 0)
            expected.push_back("a" + std::to_string(i));
        else
            Actor::onActorDeActivate().Invoke(actors[static_cast<std::size_t>(i)]);
    }
    // An actor added after the removals must go to the end, not into a gap they left.
    TestActor* late = MakeActor("late", {});
    Possess(late);
    expected.push_back("late");
    EXPECT_EQ(Names(EActorTag::AT_CHARACTER), expected);
    EXPECT_EQ(TeamNames(ETeam::TEAM_ALIEN), expected);
    // What is left still leaves by its own entry.
    Actor::onActorDestroyed().Invoke(actors[33]);
    expected.erase(std::find(expected.begin(), expected.end(), "a33"));
    EXPECT_EQ(Names(EActorTag::AT_CHARACTER), expected);
}

TEST_F(ActorCollectionTest, PossessedTwiceIsListedTwiceAndLeavesByItsFirstEntry)
{
    TestActor* x = MakeActor("x", {});
    TestActor* y = MakeActor("y", {});
    Possess(x);
    Possess(y);
    Possess(x);
    EXPECT_EQ(Names(EActorTag::AT_CHARACTER), (std::vector<std::string>{"x", "y", "x"}));
    Actor::onActorDeActivate().Invoke(x);
    EXPECT_EQ(Names(EActorTag::AT_CHARACTER), (std::vector<std::string>{"y", "x"}));
    Actor::onActorDeActivate().Invoke(x);
    // By now x has no entry left, so this extra deactivation must change nothing and leave y
    // listed.
    Actor::onActorDeActivate().Invoke(x);
    EXPECT_EQ(Names(EActorTag::AT_CHARACTER), (std::vector<std::string>{"y"}));
}

TEST_F(ActorCollectionTest, KeysIterateInTheOrderFirstUsedAndStayWhenEmpty)
{
    TestActor* npc = MakeActor("npc", {}, ETeam::TEAM_PLAYER, EActorTag::AT_NPC);
    TestActor* unit = MakeActor("unit", {}, ETeam::TEAM_ALIEN, EActorTag::AT_CHARACTER);
    TestActor* both = MakeActor("both", {}, ETeam::TEAM_PLAYER, EActorTag::AT_CHARACTER | EActorTag::AT_NPC);
    Possess(npc);
    Possess(unit);
    Possess(both);
    std::vector<EActorTag> tags;
    for (const auto& [tag, list] : Registry().Dic())
        tags.push_back(tag);
    // A combined tag is a key of its own: "both" is not filed under the two single tags.
    EXPECT_EQ(tags,
              (std::vector<EActorTag>{EActorTag::AT_NPC, EActorTag::AT_CHARACTER,
                                      EActorTag::AT_CHARACTER | EActorTag::AT_NPC}));
    // Three actors give two team keys, because "both" reuses the player key that "npc" created
    // first.
    ASSERT_EQ(Registry().TeamDic().size(), 2u);
    EXPECT_EQ(Registry().TeamDic()[0].first, ETeam::TEAM_PLAYER);

    Actor::onActorDeActivate().Invoke(npc);
    EXPECT_TRUE(Registry().GetActors(EActorTag::AT_NPC).has_value());
    EXPECT_TRUE(Registry().GetActors(EActorTag::AT_NPC)->empty());
    EXPECT_FALSE(Registry().GetActors(EActorTag::AT_PROP).has_value());
}

// Removal looks under the actor's current tag, so the entry filed under the earlier one is missed.
// The team did not change, so the team list does lose the actor.
TEST_F(ActorCollectionTest, AChangedTagLeavesTheEntryUnderTheOldKeyUntilReset)
{
    TestActor* unit = MakeActor("unit", {});
    Possess(unit);
    unit->SetActorTag(EActorTag::AT_PROJECTILE, false);
    Actor::onActorDeActivate().Invoke(unit);
    EXPECT_EQ(Names(EActorTag::AT_CHARACTER), (std::vector<std::string>{"unit"}));
    EXPECT_TRUE(TeamNames(ETeam::TEAM_ALIEN).empty());

    Registry().Reset();
    // Reset drops the key itself, whereas removing the last actor leaves an empty list behind.
    EXPECT_FALSE(Registry().GetActors(EActorTag::AT_CHARACTER).has_value());
    // Reset keeps the subscriptions, and an actor that was listed before starts afresh.
    Possess(unit);
    EXPECT_EQ(Names(EActorTag::AT_PROJECTILE), (std::vector<std::string>{"unit"}));
    Actor::onActorDeActivate().Invoke(unit);
    EXPECT_TRUE(Names(EActorTag::AT_PROJECTILE).empty());
}

TEST_F(ActorCollectionTest, DisposeStopsListening)
{
    TestActor* unit = MakeActor("unit", {});
    Possess(unit);
    Registry().Dispose();
    EXPECT_TRUE(Registry().Dic().empty());
    // With the subscriptions gone, this possession must not create a key; after Initialize the
    // same event registers the actor again.
    Possess(unit);
    EXPECT_TRUE(Registry().Dic().empty());
    Registry().Initialize();
    Possess(unit);
    EXPECT_EQ(Names(EActorTag::AT_CHARACTER), (std::vector<std::string>{"unit"}));
}

TEST_F(ActorCollectionTest, ADestroyedBodyLeavesTheRegistry)
{
    TestActor* unit = MakeActor("unit", {});
    TestActor* other = MakeActor("other", {});
    Possess(unit);
    Possess(other);
    // No registry event is raised by hand here: destroying the game object must be enough to
    // remove the actor.
    engine::Object::Destroy(unit->GetGameObject());
    EXPECT_EQ(Names(EActorTag::AT_CHARACTER), (std::vector<std::string>{"other"}));
}

} // namespace
} // namespace korvane
