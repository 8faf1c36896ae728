// Contact damage between two overlapping bodies, driven by the engine's contact step: each side
// runs the contact steps for itself, at most once per lock-out of its own time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/physics2d.h"
#include "tests/support/battle/battle_fixture.h"
#include "tests/support/battle/test_actors.h"

namespace korvane {
namespace {

using testing::MakeActor;
using testing::TestActor;

struct Hit {
    std::string victim;
    std::int64_t dam;
    engine::Vector3 point;
};

class ContactDamageTest : public testing::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        a = MakeActor("A", {0.0f, 0.0f, 0.0f}, ETeam::TEAM_ALIEN);
        b = MakeActor("B", {0.8f, 0.0f, 0.0f}, ETeam::TEAM_PLAYER);
        Record(a);
        Record(b);
    }
    void Record(TestActor* actor)
    {
        actor->onTakeBumpDamage.Add([this, actor](SDamageInfo info) {
            hits.push_back({actor->Name(), info.Dam, info.posDetected});
            EXPECT_EQ(info.Instigator, static_cast<IDamageInstigator*>(actor == a ? b : a));
            EXPECT_FALSE(info.IsCritical);
        });
    }
    static void Deals(TestActor* actor, std::int64_t value)
    {
        actor->BumpDamageValue.Add([value](Actor*, engine::Vector3) { return value; });
    }
    int HitsOn(const std::string& name) const
    {
        int count = 0;
        for (const Hit& hit : hits)
            count += hit.victim == name ? 1 : 0;
        return count;
    }

    TestActor* a = nullptr;
    TestActor* b = nullptr;
    std::vector<Hit> hits;
};

struct ContactCase {
    const char* name;
    std::function<void(TestActor* a, TestActor* b)> arrange;
    int frames;
    int hitsOnB; // dealt by A
    int hitsOnA; // dealt by B
    bool lockOutA;
};

class ContactCases : public ContactDamageTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(ContactCases, DealsDamagePerSideAndLockOut)
{
    const ContactCase& c = GetParam();
    Deals(a, 7);
    Deals(b, 3);
    c.arrange(a, b);
    runner->Step(c.frames);
    EXPECT_EQ(HitsOn("B"), c.hitsOnB);
    EXPECT_EQ(HitsOn("A"), c.hitsOnA);
    if (c.lockOutA)
        EXPECT_GT(a->AvoidBumpTimer(), 0.0f);
    else
        EXPECT_EQ(a->AvoidBumpTimer(), 0.0f);
}

// Frame 1 is the first contact; a lock-out of 0.5 s ends some 30 frames later, so while the
// bodies keep touching a side hits again at about frame 31 and 61.
INSTANTIATE_TEST_SUITE_P(
    Table, ContactCases,
    ::testing::Values(
        ContactCase{"BothSidesHitOnce", [](TestActor*, TestActor*) {}, 20, 1, 1, true},
        ContactCase{"SameTeam", [](TestActor*, TestActor* b) { b->SetTeam(ETeam::TEAM_ALIEN); }, 20, 0, 0, false},
        ContactCase{"VictimTakesNoBumpDamage", [](TestActor*, TestActor* b) { b->takesBump = false; }, 20, 0, 1, false},
        ContactCase{"NoDamageFunctionStillLocksOut", [](TestActor* a, TestActor*) { a->BumpDamageValue.Clear(); }, 20,
                    0, 1, true},
        ContactCase{"ZeroDamageMakesNoRecord",
                    [](TestActor* a, TestActor*) {
                        a->BumpDamageValue.Set([](Actor*, engine::Vector3) -> std::int64_t { return 0; });
                    },
                    20, 0, 1, true},
        ContactCase{"SecondContactWithinLockOutDealsNothing", [](TestActor*, TestActor*) {}, 29, 1, 1, true},
        ContactCase{"LockOutOverHitsAgain", [](TestActor*, TestActor*) {}, 45, 2, 2, true},
        ContactCase{"EachSideHasItsOwnLockOut", [](TestActor*, TestActor* b) { b->SetAvoidBumpDur(2.0f); }, 75, 3, 1,
                    true},
        ContactCase{"OwnTimeStoppedKeepsLockOut",
                    [](TestActor* a, TestActor*) { a->ActorTime().timeScale.SetValue(0.0f); }, 75, 1, 3, true}),
    [](const ::testing::TestParamInfo<ContactCase>& info) { return info.param.name; });

TEST_F(ContactDamageTest, ContactPointIsTheOtherColliderNearestPoint)
{
    Deals(a, 7);
    runner->Step(1);
    ASSERT_EQ(hits.size(), 1u);
    // B's circle (centre 0.8, radius 0.5) is nearest to A's position at x = 0.3.
    EXPECT_NEAR(hits[0].point.x, 0.3f, 1e-4f);
    EXPECT_NEAR(hits[0].point.y, 0.0f, 1e-4f);
    EXPECT_EQ(hits[0].point.z, 0.0f);
}

TEST_F(ContactDamageTest, LockOutStandsStillWhileGameTimeIsStopped)
{
    Deals(a, 7);
    runner->Step(1);
    const float left = a->AvoidBumpTimer();
    ASSERT_GT(left, 0.0f);
    TimeSystem::SetTimeScale(0.0f);
    runner->Step(60);
    EXPECT_EQ(a->AvoidBumpTimer(), left);
    TimeSystem::SetTimeScale(1.0f);
    runner->Step(40);
    EXPECT_EQ(HitsOn("B"), 2);
}

TEST_F(ContactDamageTest, ReusedBodyDealsDamageAgain)
{
    Deals(a, 7);
    runner->Step(1);
    ASSERT_GT(a->AvoidBumpTimer(), 0.0f);
    // Going back to a pool deactivates the body; its lock-out routine stops with it.
    a->GetGameObject()->SetActive(false);
    EXPECT_EQ(a->AvoidBumpTimer(), 0.0f);
    runner->Step(1);
    a->GetGameObject()->SetActive(true);
    runner->Step(1);
    EXPECT_EQ(HitsOn("B"), 2);

    // Stopping the body's routines ends the lock-out as well.
    a->StopRoutines();
    EXPECT_EQ(a->AvoidBumpTimer(), 0.0f);
    runner->Step(1);
    EXPECT_EQ(HitsOn("B"), 3);
}

// The victim is looked up on the other body at every contact: one removed from the body takes no
// damage, and one added later takes it.
TEST_F(ContactDamageTest, VictimFollowsTheActorsOnTheOtherBody)
{
    Deals(a, 7);
    runner->Step(1);
    ASSERT_EQ(HitsOn("B"), 1);

    engine::GameObject* body = b->GetGameObject();
    engine::Object::Destroy(b);
    b = nullptr;
    a->StopRoutines();
    runner->Step(2);
    EXPECT_EQ(HitsOn("B"), 1);
    EXPECT_EQ(a->AvoidBumpTimer(), 0.0f);

    auto* replacement = body->AddComponent<TestActor>();
    replacement->SetTeam(ETeam::TEAM_PLAYER);
    b = replacement;
    Record(replacement);
    runner->Step(1);
    EXPECT_EQ(HitsOn("B"), 2);
}

// The side of the other body is read as it is at the contact, also after contacts have already
// seen both bodies: allies that turn enemies hit, enemies that turn allies stop. Allies are not
// even paired by the contact step.
TEST_F(ContactDamageTest, ASideChangeBetweenContactsCountsAtTheNextContact)
{
    Deals(a, 7);
    b->SetTeam(ETeam::TEAM_ALIEN);
    runner->Step(3);
    ASSERT_EQ(HitsOn("B"), 0);
    EXPECT_EQ(engine::Physics2D::LastStepStats().pairs, 0u);

    b->SetTeam(ETeam::TEAM_PLAYER);
    runner->Step(1);
    EXPECT_EQ(HitsOn("B"), 1);
    EXPECT_EQ(engine::Physics2D::LastStepStats().pairs, 1u);

    a->StopRoutines();
    b->SetTeam(ETeam::TEAM_ALIEN);
    runner->Step(2);
    EXPECT_EQ(HitsOn("B"), 1);
}

} // namespace
} // namespace korvane
