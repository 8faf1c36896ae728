// The tutorial controller over sequences of its group: restore and chain at initialisation,
// completion and the saved record, skip, application pause, input blocking and scene changes.
#include "game/tutorial/tutorial_controller.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/render/camera.h"
#include "engine/runtime/application.h"
#include "engine/ui/scroll_rect.h"
#include "game/tutorial/tutorial_processor.h"
#include "game/tutorial/ui_tutorial_canvas.h"
#include "tests/game/tutorial/tutorial_fixture.h"

namespace korvane {
namespace {

// Runs the controller against sequences that count pauses, resumes and completions. A test adds
// its sequences and scene objects first, then calls Initialize, which restores the record, blocks
// the input and may start the sequence whose key is click_vantle. From there the test completes,
// skips, pauses or changes scene, and reads the result from the pending key, the flags on graphics
// and cameras, or the text in the store file. Saved text is read after a runner step, because the
// write happens in a frame and not inside the completing call.
class TutorialControllerTest : public testing::TutorialFixture {};

// Three sequences, of which open_dice is outside the chain: the chain must end after deploy and
// leave it untouched, while the saved record must still list it.
TEST_F(TutorialControllerTest, AFirstStartActivatesTheStartSequenceAndTheRecordIsMadeAtTheFirstCompletion)
{
    auto* first = AddSequence("click_vantle", "deploy");
    auto* deploy = AddSequence("deploy");
    AddSequence("open_dice");
    controller->Initialize();
    EXPECT_TRUE(controller->IsInitialized());
    EXPECT_EQ(Pending(), "click_vantle");
    EXPECT_TRUE(first->IsActive());
    EXPECT_TRUE(tutorialCanvas->ActiveSelf());
    EXPECT_FALSE(player->TutorialSys()->Data().has_value());
    // A frame passes first, so that a write already requested would have reached the file. Finding
    // none shows that starting a sequence saves nothing.
    runner->Step();
    EXPECT_EQ(store.OnDisk("Tutorial"), std::nullopt);

    first->ForceComplete();
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(Pending(), "deploy") << "the chain goes on by its next key";
    EXPECT_TRUE(deploy->IsActive());
    runner->Step();
    // The record lists the whole group in the order the sequences were added, not just the chain.
    // Here deploy is running, and it is written as incomplete.
    EXPECT_EQ(store.OnDisk("Tutorial"),
              R"({"SeqData":[{"Key":"click_vantle","IsComplete":true},)"
              R"({"Key":"deploy","IsComplete":false},{"Key":"open_dice","IsComplete":false}]})");

    deploy->ForceComplete();
    EXPECT_EQ(Pending(), "");
    EXPECT_FALSE(tutorialCanvas->ActiveSelf());
    controller->ActiveSeq("click_vantle"); // a complete sequence never runs again
    EXPECT_EQ(Pending(), "");
}

// The record has click_vantle done and b not, so the chain click_vantle, b, c was left at b.
// Initialize completes b and follows the next keys to c, instead of starting the player in the
// middle. The sequence "other" has no entry and no link to the chain, so it stays incomplete.
TEST_F(TutorialControllerTest, AChainLeftHalfWayIsForceCompletedAtInitialisation)
{
    auto* a = AddSequence("click_vantle", "b");
    auto* b = AddSequence("b", "c");
    auto* c = AddSequence("c");
    auto* other = AddSequence("other");
    // Loaded before Initialize, which is where the record is applied. The key "gone" matches no
    // sequence in the group, so the restore must pass over unknown entries.
    Store(R"({"SeqData":[{"Key":"click_vantle","IsComplete":true},{"Key":"b","IsComplete":false},)"
          R"({"Key":"gone","IsComplete":true}]})");
    controller->Initialize();
    EXPECT_TRUE(a->IsComplete());
    EXPECT_TRUE(b->IsComplete());
    EXPECT_TRUE(c->IsComplete());
    EXPECT_FALSE(other->IsComplete());
    EXPECT_EQ(Pending(), "") << "the start sequence is complete";
    // Completing at restore does raise the completion event, once. A skip differs here: it marks
    // sequences complete without raising it.
    EXPECT_EQ(b->completions, 1);
    EXPECT_FALSE(tutorialCanvas->ActiveSelf());

    controller->ActiveSeq("other"); // a trigger may still start another one
    EXPECT_EQ(Pending(), "other");
}

// The walk goes forward along the next keys from the pending b to c. The sequence next_chain also
// leads to c, but nothing follows links backwards, so it must stay incomplete.
TEST_F(TutorialControllerTest, SkippingFromTheMiddleOfAChainCompletesTheRestAndSavesIt)
{
    auto* a = AddSequence("click_vantle", "b");
    auto* b = AddSequence("b", "c");
    auto* c = AddSequence("c");
    auto* next = AddSequence("next_chain", "c");
    controller->Initialize();
    a->ForceComplete();
    ASSERT_EQ(Pending(), "b");
    // b is pending and c has never been active, yet both end up complete and inactive after this
    // one call.
    controller->OnClickSkip();
    EXPECT_TRUE(b->IsComplete());
    EXPECT_TRUE(c->IsComplete());
    EXPECT_FALSE(next->IsComplete());
    EXPECT_EQ(b->completions, 0) << "a skip raises no completion";
    EXPECT_EQ(Pending(), "");
    EXPECT_FALSE(b->IsActive());
    EXPECT_FALSE(c->IsActive());
    EXPECT_TRUE(tutorialCanvas->ActiveSelf()) << "the canvas keeps its state";
    runner->Step();
    EXPECT_EQ(store.OnDisk("Tutorial"),
              R"({"SeqData":[{"Key":"click_vantle","IsComplete":true},{"Key":"b","IsComplete":true},)"
              R"({"Key":"c","IsComplete":true},{"Key":"next_chain","IsComplete":false}]})");
    controller->OnClickSkip(); // nothing pending
    EXPECT_FALSE(next->IsComplete());
}

// The next keys run click_vantle, b, c and back to b. The skip has to stop on meeting b a second
// time; a walk that waited for an empty next key would hang the test rather than fail it.
TEST_F(TutorialControllerTest, ASkipOverAChainAuthoredWithACycleStillEnds)
{
    auto* a = AddSequence("click_vantle", "b");
    auto* b = AddSequence("b", "c");
    auto* c = AddSequence("c", "b");
    controller->Initialize();
    controller->OnClickSkip();
    EXPECT_TRUE(a->IsComplete());
    EXPECT_TRUE(b->IsComplete());
    EXPECT_TRUE(c->IsComplete());
}

// The five second timeline keeps the director playing throughout, so its state can change through
// the pauses alone. Resumes are tried before Initialize and again before the first pause, and
// neither may reach the sequence.
TEST_F(TutorialControllerTest, TwoPausesPauseOnceAndAResumeWithoutAPauseDoesNothing)
{
    auto* first = AddSequence("click_vantle", "", 5.0);
    engine::Application::SetPaused(false);
    EXPECT_EQ(first->resumes, 0);
    controller->Initialize();
    ASSERT_EQ(first->Director()->State(), engine::EPlayState::PLAYING);
    engine::Application::SetPaused(false);
    EXPECT_EQ(first->resumes, 0);
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(true);
    EXPECT_EQ(first->pauses, 1);
    EXPECT_TRUE(controller->IsPaused());
    EXPECT_EQ(first->Director()->State(), engine::EPlayState::PAUSED);
    engine::Application::SetPaused(false);
    engine::Application::SetPaused(false);
    EXPECT_EQ(first->resumes, 1);
    EXPECT_EQ(first->Director()->State(), engine::EPlayState::PLAYING);
}

// After 0.25 s the sequence is switched off and on. The next 0.4 s bring the total to 0.65 s, past
// the 0.5 s duration, but only 0.4 s belong to the second activation, so it is still incomplete.
// Another 0.2 s make 0.6 s and complete it.
TEST_F(TutorialControllerTest, ATimelineSequenceCompletesByTimeOnlyWhenAskedAndWaitsTheWholeDurationAgain)
{
    auto* timed = AddSequence("click_vantle", "", 0.5);
    // This flag makes the end of the timeline count as completion. The second sequence leaves it
    // unset and stays incomplete after 2 s, four times its duration.
    timed->bCompleteAnimFinish = true;
    auto* untimed = AddSequence("untimed", "", 0.5);
    controller->Initialize();
    runner->StepSeconds(0.25);
    timed->SetActive(false, false);
    timed->SetActive(true, false);
    runner->StepSeconds(0.4);
    EXPECT_FALSE(timed->IsComplete()) << "the second activation waits the whole duration";
    runner->StepSeconds(0.2);
    EXPECT_TRUE(timed->IsComplete());

    controller->ActiveSeq("untimed");
    runner->StepSeconds(2.0);
    EXPECT_FALSE(untimed->IsComplete());
}

TEST_F(TutorialControllerTest, AWaitForClickCompletesOnTheNextFrameNotInsideTheClick)
{
    auto* first = AddSequence("click_vantle");
    // Created before Initialize so that its graphic is blocked with the others; otherwise the
    // later check that it became pressable would prove nothing.
    engine::GameObject* buttonObject = engine::GameObject::Create("btnStart", canvas->GetTransform());
    buttonObject->AddComponent<engine::Image>();
    auto* button = buttonObject->AddComponent<UiButton>();
    controller->Initialize();
    ASSERT_FALSE(button->TargetGraphic()->RaycastTarget()) << "blocked with the rest";
    controller->ProcessWaitButtonClick(button);
    EXPECT_TRUE(button->TargetGraphic()->RaycastTarget()) << "the one pressable control";
    // An optional, so that a listener that never ran is told apart from one that saw false: an
    // empty optional does not compare equal to false.
    std::optional<bool> completeInsideClick;
    button->onClick.Connect([&](UiButton*) { completeInsideClick = first->IsComplete(); });
    button->onClick.Emit(button);
    EXPECT_EQ(completeInsideClick, false);
    EXPECT_FALSE(first->IsComplete());
    runner->Step();
    EXPECT_TRUE(first->IsComplete());
    EXPECT_EQ(first->completions, 1);
    button->onClick.Emit(button); // the listener removed itself
    EXPECT_EQ(first->completions, 1);
}

// The watcher is held in an optional so that it can be destroyed while the button and the
// controller live on. Passing means that the later click neither crashes nor calls into the
// destroyed object.
TEST_F(TutorialControllerTest, AClickAfterTheWatcherIsGoneReachesNothing)
{
    engine::GameObject* buttonObject = engine::GameObject::Create("btnStart", canvas->GetTransform());
    buttonObject->AddComponent<engine::Image>();
    auto* button = buttonObject->AddComponent<UiButton>();
    std::optional<WaitButtonClickProcessor> watcher(std::in_place, controller, button);
    watcher.reset();
    button->onClick.Emit(button); // a freed watcher is not called back
    SUCCEED();
}

// The graphics begin with different flags, so a restore that simply turned everything on would
// fail on "off".
TEST_F(TutorialControllerTest, RestoringGivesEachGraphicItsOwnFlagAndLeavesTheIgnoreListAlone)
{
    auto* first = AddSequence("click_vantle", "second");
    auto* second = AddSequence("second");
    engine::Image* on = AddGraphic("on");
    engine::Image* off = AddGraphic("off", false);
    engine::Image* hidden = AddGraphic("hidden");
    hidden->GetGameObject()->SetActive(false);
    engine::Image* skip = AddGraphic("skip", false);
    engine::Image* gone = AddGraphic("gone");
    // Set before Initialize, which does the blocking; a graphic added to the list later would
    // already have been switched.
    controller->graphicIgnoreManageInput = {skip};
    controller->Initialize();
    EXPECT_FALSE(on->RaycastTarget());
    EXPECT_FALSE(hidden->RaycastTarget()) << "inactive graphics are blocked too";
    // Changed by the test while the rest is blocked. Had the controller recorded this graphic, the
    // restore would put back the false it started with.
    skip->SetRaycastTarget(true);
    // Destroyed between blocking and restoring, so the restore has to cope with a graphic that no
    // longer exists.
    engine::Object::Destroy(gone->GetGameObject());
    // Another activation while one is pending keeps the flags recorded first.
    controller->ActiveSeq("second");
    EXPECT_EQ(Pending(), "second");
    // At the second activation "on" was already blocked. Recording the flags again would have
    // stored false for it, and this restore would leave it untouchable.
    second->ForceComplete();
    EXPECT_TRUE(on->RaycastTarget());
    EXPECT_FALSE(off->RaycastTarget());
    EXPECT_TRUE(hidden->RaycastTarget());
    EXPECT_TRUE(skip->RaycastTarget()) << "never changed by the controller";
    (void)first;
}

// The two kinds of component end differently. Scroll views return to the state they had, so
// keptOff stays off, while the raycaster ends up on even though it was switched off during the
// sequence.
TEST_F(TutorialControllerTest, ScrollViewsAreOffWhileASequenceRunsAndTheRaycastersOnAfterIt)
{
    auto* first = AddSequence("click_vantle");
    engine::GameObject* list = engine::GameObject::Create("list", canvas->GetTransform());
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    engine::GameObject* pager = engine::GameObject::Create("pager", canvas->GetTransform());
    auto* keptOff = pager->AddComponent<engine::ScrollRect>();
    keptOff->SetEnabled(false); // a screen keeps it off for good
    auto* raycaster = canvas->GetComponent<engine::GraphicRaycaster>();
    controller->Initialize();
    EXPECT_FALSE(scroll->Enabled());
    raycaster->SetEnabled(false); // as a step's track does
    first->ForceComplete();
    EXPECT_TRUE(scroll->Enabled());
    EXPECT_FALSE(keptOff->Enabled());
    EXPECT_TRUE(raycaster->Enabled());
}

// A scene change stops the sequence without completing it. That matters because a complete
// sequence is refused by ActiveSeq, while this one must be able to start again and block the input
// anew.
TEST_F(TutorialControllerTest, ASceneChangeHidesTheCanvasStopsTheSequenceAndFreesTheInputs)
{
    auto* first = AddSequence("click_vantle", "", 5.0);
    engine::Image* on = AddGraphic("on");
    controller->Initialize();
    ASSERT_FALSE(on->RaycastTarget());
    controller->OnActiveSceneChange({}, {});
    EXPECT_FALSE(tutorialCanvas->ActiveSelf());
    EXPECT_EQ(Pending(), "");
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(first->IsComplete());
    EXPECT_EQ(first->pauses, 1);
    EXPECT_TRUE(on->RaycastTarget());
    controller->ActiveSeq("click_vantle"); // it can run again
    EXPECT_EQ(Pending(), "click_vantle");
    EXPECT_FALSE(on->RaycastTarget());
}

// TutorialElements are shown and hidden through their active flag, resetElements through their
// scale: one while the sequence runs, zero after it.
TEST_F(TutorialControllerTest, WhileASequenceRunsTheCameraIsStackedAndTheElementsShow)
{
    auto* first = AddSequence("click_vantle");
    engine::GameObject* mainObject = engine::GameObject::Create("Main Camera");
    // The controller is given the tutorial camera but not the main one, which it has to find for
    // itself.
    mainObject->SetTag(engine::Camera::kMainCameraTag);
    auto* main = mainObject->AddComponent<engine::Camera>();
    auto* cam = engine::GameObject::Create("TutorialCam")->AddComponent<engine::Camera>();
    cam->SetRenderType(engine::ECameraRenderType::OVERLAY);
    engine::GameObject* element = engine::GameObject::Create("hand");
    engine::Transform* popIn = engine::GameObject::Create("popIn")->GetTransform();
    // Assigned before Initialize, because the start sequence is activated inside that call.
    controller->TutorialCam = cam;
    controller->TutorialElements = {element};
    controller->resetElements = {popIn};
    controller->Initialize();
    EXPECT_TRUE(main->StackContains(cam));
    EXPECT_TRUE(element->ActiveSelf());
    EXPECT_EQ(popIn->LocalScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    first->ForceComplete();
    EXPECT_FALSE(main->StackContains(cam));
    EXPECT_FALSE(element->ActiveSelf());
    EXPECT_EQ(popIn->LocalScale(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
}

// The sequences hang under the group and not under the controller's object, so they survive it.
// Completing and reactivating one afterwards exercises the callbacks the controller had attached.
TEST_F(TutorialControllerTest, ASequenceThatOutlivesTheControllerNoLongerCallsIt)
{
    auto* first = AddSequence("click_vantle");
    AddSequence("other");
    controller->Initialize();
    engine::Object::Destroy(controller->GetGameObject());
    runner->Step(); // freed at the frame's end
    first->ForceComplete();
    first->SetActive(true, true);
    SUCCEED();
}

// The flag must be set before Initialize. Both ways in are tried: the start sequence and a direct
// activation.
TEST_F(TutorialControllerTest, ADisabledTutorialNeitherInitialisesNorActivates)
{
    AddSequence("click_vantle");
    controller->DisableTutorial = true;
    controller->Initialize();
    EXPECT_FALSE(controller->IsInitialized());
    controller->ActiveSeq("click_vantle");
    EXPECT_EQ(Pending(), "");
}

TEST_F(TutorialControllerTest, AProcessorWithoutAPendingSequenceIsDropped)
{
    // This is not the start key, so Initialize leaves nothing pending.
    AddSequence("other");
    controller->Initialize();
    auto processor = std::make_shared<TutorialProcessor>(controller);
    controller->ApplyProcessor(processor);
    // A count of one means that the test holds the sole reference, so the controller kept no copy.
    EXPECT_EQ(processor.use_count(), 1);
}

} // namespace
} // namespace korvane

namespace korvane {
namespace {

// Uses the canvas built from the registered template instead of the fixture's bare object, so the
// skip button and its wiring are covered too.
TEST_F(TutorialControllerTest, TheCanvasSkipControlStaysPressableWhileBlockedAndSkipsTheChain)
{
    RegisterTutorialTemplates(engine::AssetStore::Main());
    engine::GameObject* built = engine::AssetStore::Main().Instantiate(tutorial_address::kTutorialCanvas);
    ASSERT_NE(built, nullptr);
    auto* view = built->GetComponent<UiTutorialCanvas>();
    ASSERT_NE(view, nullptr);
    // Comes before Initialize, so that the skip button is already known when the other graphics
    // are blocked.
    controller->UseCanvas(*view);
    auto* first = AddSequence("click_vantle", "next");
    auto* next = AddSequence("next");
    engine::Image* other = AddGraphic("other");
    controller->Initialize();
    EXPECT_TRUE(built->ActiveSelf()) << "the canvas shows while the sequence runs";
    EXPECT_FALSE(other->RaycastTarget());
    UiButton* skip = view->btnSkip.Get();
    ASSERT_NE(skip, nullptr);
    EXPECT_TRUE(skip->TargetGraphic()->RaycastTarget());
    skip->onClick.Emit(skip); // the template wires the click to the skip
    EXPECT_TRUE(first->IsComplete());
    EXPECT_TRUE(next->IsComplete());
    // The skip also gives the input back, as a normal completion does.
    EXPECT_TRUE(other->RaycastTarget());
}

} // namespace
} // namespace korvane
