// The stage loop over a view of the test's own, with no screen at all: what it announces, in order,
// from ready to its result, and that it brings up no HUD of its own while a view is there.
#include "game/battle/stage/stage_view.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/routine/waits.h"
#include "tests/game/battle/stage/stage_mode_fixture.h"

namespace korvane {
namespace {

class RecordingView final : public IStageView {
public:
    void Initialize(GamePlayer* player) override { calls.push_back(player ? "initialize" : "initialize none"); }
    void ShowState(std::string_view state) override { calls.push_back("state " + std::string(state)); }
    void ReadyForPlay(const std::shared_ptr<Stage>& stage, std::function<bool()> ready) override
    {
        calls.push_back("ready " + (stage ? stage->Row.Key : std::string()));
        isFormationReady = std::move(ready);
    }
    engine::Routine FadeOutFormation() override
    {
        calls.push_back("fade");
        co_await engine::NextFrame();
    }
    void OnStagePlay(const std::shared_ptr<Stage>&) override { calls.push_back("play"); }
    void OnWaveStart(const std::string& waveKey, EWarningType) override { calls.push_back("wave " + waveKey); }
    void ShowResult(const StageResultData& data) override
    {
        calls.push_back("result " + std::string(engine::EnumName(data.clearType)));
    }
    void OnNextStageCutScene(const std::shared_ptr<Stage>&) override { calls.push_back("cut"); }
    engine::Animator* Anim() const override { return nullptr; }

    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    std::function<bool()> isFormationReady;
};

class StageViewTest : public testing::StageModeFixture {
protected:
    void TearDown() override
    {
        SetStageViewLookup(nullptr);
        StageModeFixture::TearDown();
    }
    // The fixture's entry without the screens: the test's view is the one the loop finds.
    void EnterWithView(std::vector<Vessa::RowStage> stages, std::vector<Vessa::RowSpawnSeq> waves)
    {
        ASSERT_TRUE(Vessa::Tables::Stage().Load(std::move(stages)).ok);
        ASSERT_TRUE(Vessa::Tables::SpawnSeq().Load(std::move(waves)).ok);
        RegisterStageTemplates(Store());
        SetStageViewLookup([this]() -> IStageView* { return &view; });
        target = std::make_shared<testing::CountingStage>(*Vessa::Tables::Stage().begin(), EChallengeType::CHAPTER);
        SceneController::instance()->ChangeScene(
            ESceneKey::INGAME,
            std::make_shared<PlayStageSceneArgument>(EPlayType::STAGE, target, EStageContinueType::ONCE));
        BuildStageSceneObjects();
        runner->Step(2);
    }

    RecordingView view;
};

TEST_F(StageViewTest, TheLoopAnnouncesEveryStepToItsViewInOrder)
{
    EnterWithView({StageRow("c_1_1", {"w1", "w2"}, 60), StageRow("c_1_2", {"w1"}, 60)}, {Wave("w1", 5), Wave("w2", 5)});
    EXPECT_EQ(engine::GameObject::Find("hud"), nullptr) << "no HUD is made while a view is there";
    // No player object is made here: the loop runs without one, and nothing holds the start back.
    EXPECT_EQ(view.Take(), (std::vector<std::string>{"initialize none", "state ON_READY_FOR_PLAY", "ready c_1_1"}));
    ASSERT_TRUE(view.isFormationReady);
    ASSERT_TRUE(view.isFormationReady()) << "without a player the formation does not hold the start";

    GameManager::ChangeGameState(EGameState::ON_PLAY);
    StepSeconds(StagePlayer::tweenFormationDur + 0.1);
    EXPECT_EQ(view.Take(), (std::vector<std::string>{"state ON_PLAY", "fade", "wave w1", "play"}));
    StepSeconds(10.0);
    EXPECT_EQ(view.Take(), (std::vector<std::string>{"wave w2", "state ON_STAGE_CLEAR"}));
    StepSeconds(StageBaseGameMode::kClearWait + 0.1);
    EXPECT_EQ(view.Take(), (std::vector<std::string>{"result CLEAR"}));
    EXPECT_EQ(target->rewards, 1);

    GameManager::ChangeGameState(EGameState::ON_CHANGE_STATE_CUT_SCENE);
    StepSeconds(0.5);
    EXPECT_EQ(
        view.Take(),
        (std::vector<std::string>{"state ON_CHANGE_STATE_CUT_SCENE", "cut", "state ON_READY_FOR_PLAY", "ready c_1_2"}));
}

} // namespace
} // namespace korvane
