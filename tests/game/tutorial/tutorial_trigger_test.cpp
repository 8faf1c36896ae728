// Sequence triggers: they fire once when their condition holds and stand down on a complete
// sequence; the deployment trigger waits for the stage scene and an empty board; the scene
// trigger starts a step in the next scene once the step before it is complete and its screen is
// up.
#include "game/tutorial/tutorial_trigger.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "game/player/formation/formation_system.h"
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

// Scenes of the game's names that hold nothing; the test's objects are kept across their loads.
class SceneTriggerTest : public TutorialTriggerTest {
protected:
    void SetUp() override
    {
        TutorialTriggerTest::SetUp();
        for (const char* name : {"Lobby", "InGame"})
            engine::SceneManager::RegisterScene(name, [] {});
        engine::Object::DontDestroyOnLoad(group);
        engine::Object::DontDestroyOnLoad(tutorialCanvas);
        // As the game's scene controller tells the controller.
        engine::SceneManager::AddActiveSceneChangedListener(
            [this](engine::Scene previous, engine::Scene next) { controller->OnActiveSceneChange(previous, next); });
    }
    void TearDown() override
    {
        TutorialTriggerTest::TearDown();
        engine::SceneManager::Reset();
    }
    void Enter(const char* scene)
    {
        engine::SceneManager::LoadSceneAsync(scene);
        runner->Step(2);
    }
};

TEST_F(SceneTriggerTest, TheDeploymentTriggerFiresInTheStageSceneOnAnEmptyBoard)
{
    auto* deploy = AddSequence("deploy");
    controller->startSeqKey = "none";
    controller->Initialize();
    player->MakeFormationSys();
    auto* trigger = deploy->GetGameObject()->AddComponent<DeployDiceTutorialSequenceTrigger>();
    Enter("Lobby");
    EXPECT_TRUE(trigger->Enabled());
    EXPECT_EQ(Pending(), "");
    Enter("InGame");
    EXPECT_EQ(Pending(), "deploy");
    EXPECT_FALSE(trigger->Enabled());
}

TEST_F(SceneTriggerTest, ASceneTriggerWaitsForItsSceneTheStepBeforeAndItsScreen)
{
    auto* first = AddSequence("first");
    auto* later = AddSequence("later");
    controller->startSeqKey = "first";
    controller->Initialize();
    ASSERT_EQ(Pending(), "first");
    auto* trigger = later->GetGameObject()->AddComponent<SceneTutorialSequenceTrigger>();
    trigger->SceneName = "Lobby";
    trigger->ShownName = "tabDICE";
    trigger->AfterSeqKey = "first";
    Enter("Lobby");
    // The step before is not complete (the scene change ended it).
    EXPECT_EQ(Pending(), "");
    EXPECT_TRUE(trigger->Enabled());
    first->Skip();
    runner->Step(2);
    EXPECT_EQ(Pending(), "") << "the screen it points at is not up yet";
    engine::GameObject::Create("tabDICE");
    Enter("InGame");
    engine::GameObject::Create("tabDICE");
    runner->Step(2);
    EXPECT_EQ(Pending(), "") << "another scene";
    Enter("Lobby");
    engine::GameObject::Create("tabDICE");
    runner->Step(2);
    EXPECT_EQ(Pending(), "later");
    EXPECT_FALSE(trigger->Enabled());
}

} // namespace
} // namespace korvane
