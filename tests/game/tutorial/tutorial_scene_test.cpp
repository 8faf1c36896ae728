// The shipped first-run tutorial as the lobby builds it: every step has its timeline, chains and
// triggers name steps that exist, the object is made once, and the first start lights the play
// button while the rest of the screen takes no touch.
#include "game/tutorial/tutorial_scene.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/timeline_director.h"
#include "engine/assets/asset_store.h"
#include "engine/ui/image.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_sequence.h"
#include "game/tutorial/tutorial_tracks.h"
#include "game/tutorial/tutorial_trigger.h"
#include "game/tutorial/ui_tutorial_canvas.h"
#include "game/ui/ui_button.h"
#include "tests/game/tutorial/tutorial_fixture.h"

namespace korvane {
namespace {

// Builds the shipped tutorial from its templates and content files, in place of the hand-made
// sequences of the base fixture. One test checks the step table and the object built from it; the
// other plays the first step from a blocked screen to a click and a record. SetUp removes the base
// controller and registers tracks and templates before anything is built. The tests therefore work
// through the controller that BuildTutorial returns and never through the fixture's own pointer.
class TutorialSceneTest : public testing::TutorialFixture {
protected:
    void SetUp() override
    {
        TutorialFixture::SetUp();
        // The fixture's own controller stands aside: the tutorial's object brings its own.
        engine::Object::DestroyImmediate(controller->GetGameObject());
        // Points the asset store at the content in the source tree, so the timelines under test
        // are the shipped ones.
        engine::AssetStore::Main().SetContentRoot(KORVANE_TEST_SOURCE_CONTENT_DIR);
        RegisterTutorialTracks();
        RegisterTutorialTemplates(engine::AssetStore::Main());
    }
};

TEST_F(TutorialSceneTest, EveryShippedStepHasItsTimelineAndItsChainsAndTriggersNameSteps)
{
    // All keys are gathered before any link is checked, because a step may name one that comes
    // later in the table. An insert that reports false is a duplicate key.
    std::set<std::string> keys;
    for (const TutorialStep& step : FirstRunSteps())
        EXPECT_TRUE(keys.insert(step.key).second) << "a second step keyed " << step.key;
    for (const TutorialStep& step : FirstRunSteps()) {
        SCOPED_TRACE(step.key);
        // An empty next or after means that the step has no such link.
        EXPECT_TRUE(step.next.empty() || keys.contains(step.next));
        EXPECT_TRUE(step.after.empty() || keys.contains(step.after));
    }
    TutorialController* built = BuildTutorial(engine::AssetStore::Main());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(BuildTutorial(engine::AssetStore::Main()), built) << "made once";
    built->Initialize();
    ASSERT_EQ(built->TutoSeqs.size(), FirstRunSteps().size());
    for (const auto& ref : built->TutoSeqs) {
        SCOPED_TRACE(ref.Get()->Key);
        EXPECT_NE(ref.Get()->Director()->Asset(), nullptr);
    }
    EXPECT_NE(built->FindSeq("deploy_dice")->GetComponent<SceneTutorialSequenceTrigger>(), nullptr);
    EXPECT_NE(built->FindSeq("open_dice_tab")->GetComponent<SceneTutorialSequenceTrigger>(), nullptr);
}

TEST_F(TutorialSceneTest, AFirstStartLightsThePlayButtonAndHoldsEveryOtherTouch)
{
    // Nothing hands this button to the tutorial, so its object name is what ties it to the first
    // step; renaming it breaks the test.
    engine::GameObject* play = engine::GameObject::Create("btnPlay", canvas->GetTransform());
    play->AddComponent<engine::Image>();
    auto* button = play->AddComponent<UiButton>();
    engine::Image* other = AddGraphic("btnOption");
    TutorialController* built = BuildTutorial(engine::AssetStore::Main());
    built->Initialize();
    // Frames have to pass for the timeline to find the button and place the highlight.
    runner->Step(2);
    ASSERT_NE(built->PendingSequence(), nullptr);
    EXPECT_EQ(built->PendingSequence()->Key, "click_vantle");
    EXPECT_TRUE(button->TargetGraphic()->RaycastTarget());
    EXPECT_FALSE(other->RaycastTarget());
    auto* view = built->GetGameObject()->GetComponentInChildren<UiTutorialCanvas>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->rtMaskHighlight.Get()->GetTransform()->Position(), play->GetTransform()->Position());

    button->onClick.Emit(button);
    runner->Step();
    // Nothing follows this step in its chain, so one click ends the sequence and frees the screen.
    EXPECT_EQ(built->PendingSequence(), nullptr);
    EXPECT_TRUE(other->RaycastTarget());
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(player->TutorialSys()->Data().has_value());
    // The first completion creates a record for all the steps, with the first complete and the
    // second still open.
    EXPECT_EQ(player->TutorialSys()->Data()->SeqData.size(), FirstRunSteps().size());
    EXPECT_TRUE(player->TutorialSys()->Data()->SeqData.at(0).IsComplete);
    EXPECT_FALSE(player->TutorialSys()->Data()->SeqData.at(1).IsComplete);
}

} // namespace
} // namespace korvane
