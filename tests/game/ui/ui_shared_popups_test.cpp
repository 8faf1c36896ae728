// The shared popups: toasts on game time, the reward list revealed cell by cell, the confirmation,
// notice and error answers, and the info popup that any click closes.
#include "ui_core_fixture.h"

#include "engine/input/key_code.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/scroll_rect.h"
#include "game/services/assets/resource_controller.h"
#include "game/ui/simple_scale_animation.h"
#include "game/ui/ui_reward_popup.h"
#include "game/ui/ui_shared_popups.h"
#include "game/ui/ui_toast.h"

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ToastTest : public UiCoreFixture {
protected:
    // The result keeps the canvas's own order. A covered toast is not in it, so a match on one
    // message also proves that no other toast is showing.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> messages;
        for (UiToastPopup* toast : controller->ToastCanvas()->Toasts())
            messages.push_back(toast->Message());
        return messages;
    }
};

TEST_F(ToastTest, StackingToastsShowNewestFirstForTwoSecondsEach)
{
    controller->ShowToast("first", true);
    controller->ShowToast("second", true);
    EXPECT_THAT(Shown(), ElementsAre("second"));
    // The steps fall just short of two seconds and then just past it: 1.9 and then 2.1 in total.
    StepSeconds(1.9);
    EXPECT_THAT(Shown(), ElementsAre("second"));
    StepSeconds(0.2);
    EXPECT_THAT(Shown(), ElementsAre("first")) << "back with a fresh two seconds";
    // "first" came back at about 2.0, so it has used some 0.1 of its new time. Another 1.8 brings
    // it to about 1.9, still showing, and the next 0.2 takes it past two seconds. Had its clock
    // run on from the first show, it would already be gone here.
    StepSeconds(1.8);
    EXPECT_THAT(Shown(), ElementsAre("first"));
    StepSeconds(0.2);
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_EQ(ResourceController::instance()->SpawnedCount(), 0u) << "both went back to the pool";
}

TEST_F(ToastTest, NonStackingToastsReuseOneObjectUntilItCloses)
{
    controller->ShowToast("first", false);
    UiToastPopup* toast = controller->ToastCanvas()->LastToast();
    ASSERT_NE(toast, nullptr);
    StepSeconds(1.5);
    controller->ShowToast("second", false);
    // The same pointer proves that the text was replaced in place and no second toast was spawned.
    EXPECT_EQ(controller->ToastCanvas()->LastToast(), toast);
    EXPECT_THAT(Shown(), ElementsAre("second"));
    // This is 3.4 seconds after the first show, so the toast would have closed at 2.0 if the
    // second call had not restarted its time.
    StepSeconds(1.9);
    EXPECT_THAT(Shown(), ElementsAre("second")) << "a fresh two seconds for the new text";
    StepSeconds(0.2);
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_EQ(controller->ToastCanvas()->LastToast(), nullptr);
    // The old pointer can still be read here because closing returns the object to the pool
    // instead of destroying it.
    EXPECT_FALSE(ResourceController::instance()->IsSpawned(toast->GetGameObject()));

    controller->ShowToast("third", false);
    UiToastPopup* next = controller->ToastCanvas()->LastToast();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(ResourceController::instance()->IsSpawned(next->GetGameObject())) << "taken from the pool again";
    EXPECT_THAT(Shown(), ElementsAre("third"));
}

TEST_F(ToastTest, ToastsWaitWhileGameTimeIsStopped)
{
    controller->ShowToast("paused", false);
    TimeSystem::SetTimeScale(0.0f);
    // Five seconds is more than twice a toast's life, so a toast timed on unscaled time would have
    // closed.
    StepSeconds(5.0);
    EXPECT_THAT(Shown(), ElementsAre("paused"));
    TimeSystem::SetTimeScale(1.0f);
    // No game time passed during the stop, so the toast still has its full two seconds and needs
    // 2.1 to be surely gone.
    StepSeconds(2.1);
    EXPECT_THAT(Shown(), IsEmpty());
}

// --- the reward list ---------------------------------------------------------------------------

class Reward : public IRewardInfo {
public:
    explicit Reward(int value) : m_value(value) {}
    // The rewards share one key, so only the value tells one cell from another.
    std::string Key() const override { return "gold"; }
    std::int64_t Value() const override { return m_value; }

private:
    int m_value;
};

TEST_F(UiCoreFixture, TheRewardListRevealsACellEveryTenthOfASecondAndPoolsThemAllOnClose)
{
    RewardInfoList rewards;
    for (int i = 1; i <= 5; ++i)
        rewards.push_back(std::make_shared<Reward>(i * 100));
    controller->ShowRewardPopup(rewards, EPopupViewType::SYSTEM);
    auto* popup = dynamic_cast<UiRewardPopup*>(controller->CachedPopup(ui_address::kRewardPopup));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Address(), ui_address::kRewardPopup);
    EXPECT_EQ(popup->Cells().size(), 1u) << "the first cell at once";
    // Cells appear at 0, 0.1, 0.2, 0.3 and 0.4 seconds. At 0.38 four are out, and at 0.42 the
    // fifth has joined them. Both checks stay 0.02 away from the 0.4 mark, so frame rounding does
    // not decide the result.
    StepSeconds(0.38);
    EXPECT_EQ(popup->Cells().size(), 4u);
    StepSeconds(0.04);
    // This check is fatal because the lines after it read the last cell as the fifth reward, whose
    // value is 5 * 100.
    ASSERT_EQ(popup->Cells().size(), 5u);
    EXPECT_EQ(popup->Cells().back()->txtValue->GetText(), "500");
    EXPECT_EQ(popup->Cells().back()->GetTransform()->Parent(), popup->Scroll->Content()->GetTransform());

    EXPECT_EQ(controller->ShowPopup<UiRewardPopup>(ui_address::kRewardPopup, EPopupViewType::SYSTEM,
                                                   std::make_shared<RewardInfoList>(rewards)),
              nullptr)
        << "nothing more while it is open";
    // Hiding empties the cell list and refills the pool within the call, as no frame is stepped
    // before the checks. The count of 5 matches the five rewards, so a cell left out or returned
    // twice would show.
    UiPopup::HidePopup(popup);
    EXPECT_TRUE(popup->Cells().empty());
    EXPECT_EQ(ResourceController::instance()->FindPool(ui_address::kRewardCell)->CountInactive(), 5);
    EXPECT_EQ(ResourceController::instance()->SpawnedCount(), 0u);
}

TEST_F(ToastTest, AToastUnderRewardPopupsComesBackOnce)
{
    const RewardInfoList rewards{std::make_shared<Reward>(100)};
    // The popup is fetched from the controller's cache by address, since the show call's own
    // result is not used here.
    auto showRewards = [&] {
        controller->ShowRewardPopup(rewards, EPopupViewType::SYSTEM);
        return controller->CachedPopup(ui_address::kRewardPopup);
    };
    // A feature opened by a claim: its toast and the claim's rewards in the same frame.
    controller->ShowToast("open", true);
    UiPopup* popup = showRewards();
    ASSERT_NE(popup, nullptr);
    EXPECT_THAT(Shown(), IsEmpty()) << "the reward popup covers the toast";
    // Three seconds is longer than a toast lives, so its return below shows that its time does not
    // run out while it is covered.
    StepSeconds(3.0);
    UiPopup::HidePopup(popup);
    EXPECT_THAT(Shown(), ElementsAre("open")) << "back when the rewards close";
    // One second leaves the toast still on screen, so the next popup really covers it. After more
    // than two seconds it would have closed by itself and the check would prove nothing.
    StepSeconds(1.0);

    // The next claim covers it again: it does not show a second time.
    popup = showRewards();
    ASSERT_NE(popup, nullptr);
    EXPECT_THAT(Shown(), IsEmpty());
    UiPopup::HidePopup(popup);
    EXPECT_THAT(Shown(), IsEmpty()) << "shown once";
    EXPECT_EQ(ResourceController::instance()->SpawnedCount(), 0u) << "the toast went back to the pool";
    // The toast layer must also let go of its current popup, not merely hide it.
    EXPECT_EQ(UiPopup::GetLayer(EPopupLayer::TOAST)->CurPopup.Get(), nullptr);

    // A new toast from the pool comes back from under a reward popup again.
    controller->ShowToast("next", true);
    // The limit of one return belongs to a single showing, not to the pooled object. If the mark
    // were kept when a toast is reused, "next" would not come back.
    popup = showRewards();
    ASSERT_NE(popup, nullptr);
    UiPopup::HidePopup(popup);
    EXPECT_THAT(Shown(), ElementsAre("next"));
}

// --- answers -----------------------------------------------------------------------------------

TEST_F(UiCoreFixture, TheConfirmationAnswersOnlyOkAndBeforeItCloses)
{
    std::vector<std::string> answers;
    auto info = std::make_shared<ConfirmInfo>();
    // Each answer is recorded together with whether the popup was still active at that moment.
    // "yes open" therefore proves both the value and that the callback runs before the popup
    // closes.
    info->CallBack = [&answers](bool yes) {
        const UiPopup* quit = UiController::instance()->CachedPopup(ui_address::kQuitPopup);
        answers.push_back(std::string(yes ? "yes" : "no") +
                          (quit->GetGameObject()->ActiveInHierarchy() ? " open" : ""));
    };
    auto* popup = controller->ShowPopup<UiConfirmPopup>(ui_address::kQuitPopup, EPopupViewType::OVERLAY, info, true);
    ASSERT_NE(popup, nullptr);
    Step();
    ASSERT_TRUE(ui->Tap("popup_quit/btnCancel"));
    EXPECT_FALSE(popup->GetGameObject()->ActiveInHierarchy());
    // Cancel closes the popup without calling back at all; it does not answer with false.
    EXPECT_THAT(answers, IsEmpty());

    // The same info is shown again, and the pointer from the first show is checked at the end, so
    // the second show has to reuse the cached object.
    controller->ShowPopup<UiConfirmPopup>(ui_address::kQuitPopup, EPopupViewType::OVERLAY, info, true);
    Step();
    ASSERT_TRUE(ui->Tap("popup_quit/btnOk"));
    EXPECT_THAT(answers, ElementsAre("yes open"));
    EXPECT_FALSE(popup->GetGameObject()->ActiveInHierarchy());
}

TEST_F(UiCoreFixture, TheNoticeRunsItsCallbackWhenThereIsOneAndTheBackKeyLeavesIt)
{
    int answered = 0;
    controller->ShowNoticePopup("notice_restart", [&answered] { ++answered; });
    UiPopup* notice = controller->CachedPopup(ui_address::kNoticePopup);
    ASSERT_NE(notice, nullptr);
    Step();
    // The back key must neither close the notice nor count as an answer, which is why exactly one
    // answer is expected after OK.
    ui->Key(engine::EKeyCode::ESCAPE);
    Step();
    EXPECT_TRUE(notice->GetGameObject()->ActiveInHierarchy()) << "only OK answers it";
    ASSERT_TRUE(ui->Tap("popup_notice/btnOk"));
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(notice->GetGameObject()->ActiveInHierarchy());

    // Without a callback OK still has to close the popup, so the callback is optional.
    controller->ShowNoticePopup("notice_restart", nullptr);
    Step();
    ASSERT_TRUE(ui->Tap("popup_notice/btnOk"));
    EXPECT_FALSE(notice->GetGameObject()->ActiveInHierarchy());
}

TEST_F(UiCoreFixture, TheErrorPopupAnswersYesAndStaysOpen)
{
    std::vector<bool> answers;
    auto info = std::make_shared<ErrorInfo>();
    info->Key = "NETWORK_ERROR";
    info->CallBack = [&answers](bool yes) { answers.push_back(yes); };
    auto* popup = controller->ShowPopup<UiErrorPopup>(ui_address::kErrorPopup, EPopupViewType::OVERLAY, info, true);
    ASSERT_NE(popup, nullptr);
    Step();
    ASSERT_TRUE(ui->Tap("popup_error/btnOk"));
    ui->Key(engine::EKeyCode::ESCAPE);
    Step();
    // Exactly one answer means that Escape added none, and the popup is still active after both
    // inputs. Closing it is left to whoever showed it.
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_TRUE(popup->GetGameObject()->ActiveInHierarchy());
}

TEST_F(UiCoreFixture, AnyClickClosesAnInfoPopupAlsoOutsideIt)
{
    engine::GameObject* root =
        ui::Build(ui::Rect("info").Anchor({0.5f, 0.5f}).Size({200.0f, 100.0f}), mainCanvas->GetTransform());
    // The object is hidden before the component is added, so showing the popup is what first
    // activates it.
    root->SetActive(false);
    auto* info = root->AddComponent<UiInfoPopupSimple>();
    // With its centre at 540, 960 the 200 by 100 panel spans x 440 to 640 and y 910 to 1010. The
    // first click is then inside and the second outside. The second pass also shows that a closed
    // popup can be opened again.
    for (engine::Vector2 click : {engine::Vector2{540.0f, 960.0f}, engine::Vector2{50.0f, 50.0f}}) {
        UiPopup::ShowPopup(info, false, false, false);
        Step();
        ASSERT_TRUE(root->ActiveInHierarchy());
        EXPECT_FALSE(info->EnableStack);
        // Press and release fall in separate frames, and the popup is checked only after both, so
        // the test does not fix which of the two closes it.
        ui->Press(click);
        Step();
        ui->Release();
        Step();
        EXPECT_FALSE(root->ActiveInHierarchy()) << "click at " << click.x << ", " << click.y;
    }
}

TEST_F(UiCoreFixture, APulseLoopsToItsScaleAndItsDestroyEndsOnlyItsOwnTween)
{
    auto* first = ui::Build(ui::Panel("first"), mainCanvas->GetTransform())->AddComponent<SimpleScaleAnimation>();
    auto* second = ui::Build(ui::Panel("second"), mainCanvas->GetTransform())->AddComponent<SimpleScaleAnimation>();
    // The scale is set before the first frame is stepped, and the peak measured below must reflect
    // it.
    first->ScaleMax = engine::Vector3(1.2f, 1.2f, 1.0f);
    float other = 0.0f;
    // This tween runs for ten seconds while the test steps about one, so it can only be inactive
    // at the end if something stopped it.
    engine::Tween unrelated = engine::TweenManager::Default().To<float>(
        [&other] { return other; }, [&other](float value) { other = value; }, 1.0f, 10.0f);
    Step();
    // Half a second goes up to 1.2 and the next half back to 1.0. The tolerance of 0.02 absorbs
    // the extra frame stepped before.
    StepSeconds(0.5);
    EXPECT_NEAR(first->GetTransform()->LocalScale().x, 1.2f, 0.02f);
    StepSeconds(0.5);
    EXPECT_NEAR(first->GetTransform()->LocalScale().x, 1.0f, 0.02f) << "and back";
    // The handle is taken before the first object is destroyed. A cleanup that stopped more than
    // its own tween would end this one, of the same class, or the unrelated one.
    const engine::Tween secondPulse = second->Pulse();
    engine::Object::Destroy(first->GetGameObject());
    Step();
    EXPECT_TRUE(secondPulse.IsActive());
    EXPECT_TRUE(unrelated.IsActive());
}

} // namespace
} // namespace korvane::testing
