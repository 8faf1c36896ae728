// Sequence triggers: they fire once when their condition holds and stand down on a complete
// sequence; the deployment trigger waits for the stage scene.
#include "game/tutorial/tutorial_trigger.h"

#include <gtest/gtest.h>

#include "tests/game/tutorial/tutorial_fixture.h"

namespace korvane {
namespace {

class TutorialTriggerTest : public testing::TutorialFixture {};

// A trigger whose condition the test sets.
class FlagTrigger : public TutorialSequenceTrigger {
public:
    bool condition = false;
    int checks = 0;

protected:
    bool OnCheckCondition() override
    {
        ++checks;
        return condition;
    }
};

TEST_F(TutorialTriggerTest, ATriggerFiresOnceWhenItsConditionHoldsAndStandsDownOnACompleteSequence)
{
    auto* done = AddSequence("done");
    auto* later = AddSequence("later");
    controller->startSeqKey = "none";
    controller->Initialize();
    done->Skip();
    auto* onDone = done->GetGameObject()->AddComponent<FlagTrigger>();
    onDone->condition = true;
    auto* onLater = later->GetGameObject()->AddComponent<FlagTrigger>();
    runner->Step();
    EXPECT_FALSE(onDone->Enabled());
    EXPECT_EQ(onDone->checks, 0);
    EXPECT_EQ(Pending(), "");
    EXPECT_TRUE(onLater->Enabled());
    onLater->condition = true;
    runner->Step();
    EXPECT_EQ(Pending(), "later");
    EXPECT_FALSE(onLater->Enabled());
}

TEST_F(TutorialTriggerTest, TheDeploymentTriggerNeverFiresOutsideTheStageScene)
{
    auto* deploy = AddSequence("deploy");
    controller->startSeqKey = "none";
    controller->Initialize();
    player->MakeFormationSys();
    auto* trigger = deploy->GetGameObject()->AddComponent<DeployDiceTutorialSequenceTrigger>();
    runner->Step(3);
    EXPECT_TRUE(trigger->Enabled());
    EXPECT_EQ(Pending(), "");
}

} // namespace
} // namespace korvane
