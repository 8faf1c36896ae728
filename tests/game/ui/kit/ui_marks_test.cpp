// Marks and their groups, the info button and the scroll control.
#include "kit_fixture.h"

#include "engine/audio/audio_log.h"
#include "game/services/media/sound_controller.h"
#include "game/ui/kit/ui_marks.h"
#include "game/ui/ui_shared_popups.h"

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;

constexpr const char* kMarkClick = "Sound/fx_ui_button_click.wav";

class MarksTest : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        SoundController::instance()->Initialize();
        engine::AudioLog::Clear();
    }
    // Three clickable marks side by side in a group.
    UiOnOffGroup* MakeGroup(bool allowMultiple)
    {
        engine::GameObject* root = ui::Build(ui::Panel("group"), mainCanvas->GetTransform());
        auto* group = root->AddComponent<UiOnOffGroup>();
        group->AllowMultiple = allowMultiple;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* object =
                ui::Build(ui::Rect("mark" + std::to_string(i)).Anchor({0.2f + 0.3f * i, 0.5f}).Size({200, 200}),
                          root->GetTransform());
            object->AddComponent<RaycastCollider>();
            auto* mark = object->AddComponent<UiOnOff>();
            mark->RaycastTarget = true;
            mark->On = ui::Build(ui::Rect("on").Anchor({0.5f, 0.5f}).Size({10, 10}), object->GetTransform());
            mark->Off = ui::Build(ui::Rect("off").Anchor({0.5f, 0.5f}).Size({10, 10}), object->GetTransform());
            marks.push_back(mark);
            group->Members.emplace_back(mark);
        }
        group->onUpdated.Connect([this](UiOnOff* member) { updated.push_back(IndexOf(member)); });
        Step();
        return group;
    }
    int IndexOf(const UiOnOff* mark) const
    {
        for (std::size_t i = 0; i < marks.size(); ++i)
            if (marks[i] == mark)
                return static_cast<int>(i);
        return -1;
    }
    std::vector<bool> States() const
    {
        std::vector<bool> on;
        for (const UiOnOff* mark : marks) {
            on.push_back(mark->IsOn);
            EXPECT_EQ(mark->On->ActiveSelf(), mark->IsOn);
            EXPECT_EQ(mark->Off->ActiveSelf(), !mark->IsOn);
        }
        return on;
    }
    void Click(int i) { ASSERT_TRUE(ui->Tap("group/mark" + std::to_string(i))); }
    static int ClickSounds() { return engine::AudioLog::CountOf(engine::EAudioEvent::ONE_SHOT, kMarkClick); }

    std::vector<UiOnOff*> marks;
    std::vector<int> updated;
};

TEST_F(MarksTest, AGroupKeepsOneMemberOnAndTurningItOffLeavesNone)
{
    UiOnOffGroup* group = MakeGroup(false);
    group->Initialize(1);
    group->Initialize(1); // the handler goes on once
    EXPECT_THAT(States(), ElementsAre(false, true, false));
    Click(2);
    EXPECT_THAT(States(), ElementsAre(false, false, true));
    EXPECT_THAT(updated, ElementsAre(2)) << "one event a click, however often it was initialised";
    Click(2);
    EXPECT_THAT(States(), ElementsAre(false, false, false));
    EXPECT_FALSE(group->AnyOn());
    EXPECT_EQ(ClickSounds(), 2);

    group->Initialize(3); // past the members: nothing changes
    EXPECT_THAT(States(), ElementsAre(false, false, false));
    group->Initialize(0);
    group->Initialize(-1);
    EXPECT_THAT(States(), ElementsAre(false, false, false)) << "a negative selection turns all off";
}

TEST_F(MarksTest, WithAllowMultipleMembersToggleOnTheirOwn)
{
    UiOnOffGroup* group = MakeGroup(true);
    group->Initialize(0);
    Click(1);
    Click(2);
    EXPECT_THAT(States(), ElementsAre(true, true, true));
    Click(0);
    EXPECT_THAT(States(), ElementsAre(false, true, true));
    EXPECT_THAT(updated, ElementsAre(1, 2, 0));
}

TEST_F(MarksTest, AFixedOrUnclickableMarkIgnoresClicksButFollowsRefresh)
{
    UiOnOffGroup* group = MakeGroup(false);
    group->Initialize(0);
    marks[1]->FixSelect = true;
    marks[2]->RaycastTarget = false;
    marks[2]->AddrClickSfx.clear();
    Click(1);
    Click(2);
    EXPECT_THAT(States(), ElementsAre(true, false, false));
    EXPECT_TRUE(updated.empty());
    EXPECT_EQ(ClickSounds(), 0);
    marks[1]->RefreshUi(true);
    EXPECT_THAT(States(), ElementsAre(true, true, false));
}

TEST_F(MarksTest, AnInfoButtonPressedTwiceOpensThenClosesItsPanel)
{
    engine::GameObject* panel = ui::Build(ui::Panel("infoPanel"), mainCanvas->GetTransform());
    panel->SetActive(false);
    auto* info = panel->AddComponent<UiInfoPopup>();
    info->ViewType = EPopupViewType::MIDDLE;
    UiButton* button =
        ui::BuildAs<UiButton>(ui::Button("btnInfo").Anchor({0.5f, 0.2f}).Size({200, 100}), mainCanvas->GetTransform());
    button->AddrClickSfx.clear();
    button->GetGameObject()->SetActive(false);
    button->GetGameObject()->AddComponent<UiInfoBtn>()->InfoPopup = info;
    button->GetGameObject()->SetActive(true);
    Step();

    ASSERT_TRUE(ui->Tap("btnInfo"));
    EXPECT_TRUE(panel->ActiveInHierarchy());
    EXPECT_EQ(UiPopup::GetLayer(EPopupLayer::INFO)->CurPopup.Get(), info);
    EXPECT_FALSE(info->IsModal);
    ASSERT_TRUE(ui->Tap("btnInfo"));
    EXPECT_FALSE(panel->ActiveInHierarchy());
    EXPECT_EQ(ClickSounds(), 2);
}

// A 1000 x 600 view over content of 3000 x 600: it overhangs horizontally only.
TEST_F(MarksTest, AutoScrollMovesOnlyForATargetBeyondTheViewAndKeepsAnAxisWithoutOverhang)
{
    std::vector<engine::Ref<engine::RectTransform>> pages;
    engine::ScrollRect* view = MakeScrollView(3, pages);
    auto* control = view->GetGameObject()->AddComponent<UiControlScrollRect>();
    control->useTween = false;
    view->SetNormalizedPosition({0.0f, 0.0f});
    const float y = view->VerticalNormalizedPosition();

    control->AutoScrollInViewport({800.0f, 100.0f}, true);
    EXPECT_FLOAT_EQ(view->HorizontalNormalizedPosition(), 0.0f) << "already inside the view";

    control->AutoScrollInViewport({1200.0f, 100.0f}, true);
    EXPECT_NEAR(view->HorizontalNormalizedPosition(), 200.0f * 1.1f / 2000.0f, 1e-5f);
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), y);
    EXPECT_FALSE(std::isnan(view->VerticalNormalizedPosition()));

    control->AutoScrollInViewport({1000.0f, 0.0f}, false);
    EXPECT_FLOAT_EQ(view->HorizontalNormalizedPosition(), 0.5f);
    EXPECT_FALSE(std::isnan(view->VerticalNormalizedPosition()));

    control->useTween = true;
    control->AutoScrollInViewport({2000.0f, 0.0f}, false);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(view->HorizontalNormalizedPosition(), 1.0f);
}

} // namespace
} // namespace korvane::testing
