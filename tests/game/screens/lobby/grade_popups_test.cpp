// The grade screens opened from the home tab: the challenge rows with their stage views as the
// challenges move on, and the grade rewards: the row the list opens on, the rows listed, claims
// one by one and all at once, each given once and merged by item.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/progression/grades/grade_challenge.h"
#include "game/progression/grades/grade_challenge_system.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/screens/lobby/meta/ui_grade.h"
#include "game/screens/stage/ui_grade_result.h"
#include "game/services/media/localize_controller.h"
#include "game/tables/rows/row_grade.h"
#include "game/tables/tables.h"
#include "game/ui/kit/ui_marks.h"
#include "game/ui/ui_reward_popup.h"
#include "tests/game/screens/lobby/lobby_fixture.h"

namespace korvane::testing {
namespace {

// Drives the grade popups inside the running lobby that LobbyFixture boots, so the tests go
// through the player's own challenge system and the real views. A test changes challenge state
// directly, lets frames pass, then reads what the cells show. Cells are found by the challenge
// they are bound to and are looked up again after a change. The reward popup is shared by
// successive claims within a test, so it has to be closed between them or the next check would
// read the previous claim's contents.
class GradePopupsTest : public LobbyFixture {
protected:
    // Neither pointer is checked, so this may be used only once SetUp has brought up the player.
    static GradeChallengeSystem& Grades() { return *Player().GradeChallengeSys(); }
    // The index is not checked; a test that relies on a second challenge should make sure that it
    // exists.
    static GradeChallenge& Challenge(std::size_t i) { return *Grades().Challenges()[i]; }

    // The result is null when the tap fails, when no object of that name is found after two
    // frames, or when the object lacks the component T. Callers assert on it before use.
    template <class T> T* Open(const char* button, const char* name)
    {
        if (!ui->Tap(button))
            return nullptr;
        Step(2);
        return Find<T>(name);
    }
    // Matches by the challenge's address rather than by position, so the result does not depend on
    // where the list has scrolled. Null means that no row of the popup is bound to the challenge.
    static UiGradeChallengeCellView* RowOf(const UiGradeChallengePopup& popup, const GradeChallenge& challenge)
    {
        for (UiGradeChallengeCellView* row : popup.Rows())
            if (row->Challenge() == &challenge)
                return row;
        return nullptr;
    }
    static UiAccountGradeRewardCellView* RowOf(const UiGradeRewardPopup& popup, const GradeChallenge& challenge)
    {
        for (UiAccountGradeRewardCellView* row : popup.Rows())
            if (row->Challenge() == &challenge)
                return row;
        return nullptr;
    }
    // The rewards the shown reward popup lists, by item.
    static std::map<std::string, std::int64_t> ShownRewards()
    {
        std::map<std::string, std::int64_t> shown;
        auto* popup = Find<UiRewardPopup>("reward_popup");
        // An empty map stands for a popup that is absent, has no data or is hidden. The visibility
        // test is what lets a closed popup that keeps its old data count as showing nothing.
        if (popup && popup->Data() && popup->GetGameObject()->ActiveInHierarchy())
            for (const auto& info : *popup->Data())
                shown[info->Key()] += info->Value();
        return shown;
    }
    static void CloseRewardPopup()
    {
        if (auto* popup = Find<UiRewardPopup>("reward_popup"))
            UiPopup::HidePopup(popup);
    }
};

TEST_F(GradePopupsTest, TheStageViewsFollowTheChallenge)
{
    ASSERT_GE(Grades().Challenges().size(), 2u);
    GradeChallenge& first = Challenge(0);
    GradeChallenge& second = Challenge(1);
    ASSERT_EQ(first.Stages.size(), 3u) << "two sub-stages and the grade stage";
    ASSERT_TRUE(first.IsActive);

    auto* popup = Open<UiGradeChallengePopup>("btnGradeChallenge", "grade_challenge_popup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->JumpedTo(), 0) << "the active challenge";
    UiGradeChallengeCellView* row = RowOf(*popup, first);
    ASSERT_NE(row, nullptr);
    // The row has one view more than this challenge has stages, so the indices part at the end:
    // stages 0 and 1 sit in views 0 and 1, but stage 2, the grade stage, sits in view 3.
    ASSERT_EQ(row->Stages.size(), 4u);

    // The two sub-stages in the leading views, the third view hidden, the grade stage last.
    EXPECT_EQ(row->Stages[0]->BoundStage(), first.Stages[0].get());
    EXPECT_EQ(row->Stages[1]->BoundStage(), first.Stages[1].get());
    EXPECT_FALSE(row->Stages[2]->GetGameObject()->ActiveSelf());
    auto* final = dynamic_cast<UiGradeChallengeFinalStage*>(row->Stages[3].Get());
    ASSERT_NE(final, nullptr);
    EXPECT_EQ(final->BoundStage(), first.Stages[2].get());
    EXPECT_EQ(final->TxtGrade->Text(), "E4");

    auto* sub0 = dynamic_cast<UiGradeChallengeSubStage*>(row->Stages[0].Get());
    auto* sub1 = dynamic_cast<UiGradeChallengeSubStage*>(row->Stages[1].Get());
    ASSERT_TRUE(sub0 && sub1);
    EXPECT_TRUE(sub0->BtnChallenge->isActivate) << "the playable stage";
    EXPECT_FALSE(sub1->BtnChallenge->isActivate);
    EXPECT_FALSE(final->BtnChallenge->isActivate);
    // A stage that cannot be played yet is dimmed, not hidden.
    EXPECT_FLOAT_EQ(sub1->GetGameObject()->GetComponent<engine::CanvasGroup>()->Alpha(), 0.7f);
    EXPECT_EQ(final->TxtDisable->Text(), LocalizeController::ToLocalize("lk_challenge"));

    // Both sub-stages cleared: the grade stage is the playable one, still to challenge.
    Grades().AnyStageCleared(*first.Stages[0]);
    Grades().AnyStageCleared(*first.Stages[1]);
    Step();
    // The row and its stage views are fetched again, so the checks read whichever cell shows the
    // challenge after the refresh.
    row = RowOf(*popup, first);
    ASSERT_NE(row, nullptr);
    sub0 = dynamic_cast<UiGradeChallengeSubStage*>(row->Stages[0].Get());
    final = dynamic_cast<UiGradeChallengeFinalStage*>(row->Stages[3].Get());
    EXPECT_FALSE(sub0->BtnChallenge->isActivate);
    EXPECT_TRUE(sub0->PanelClear->ActiveSelf());
    EXPECT_TRUE(final->BtnChallenge->isActivate);
    // The label is the same as when the stage was still locked; only the button's state tells the
    // two apart.
    EXPECT_EQ(final->TxtDisable->Text(), LocalizeController::ToLocalize("lk_challenge"));

    // The grade stage cleared: complete, and the next challenge is the active one.
    Grades().AnyStageCleared(*first.Stages[2]);
    Step();
    row = RowOf(*popup, first);
    ASSERT_NE(row, nullptr);
    final = dynamic_cast<UiGradeChallengeFinalStage*>(row->Stages[3].Get());
    EXPECT_FALSE(final->BtnChallenge->isActivate);
    EXPECT_EQ(final->TxtDisable->Text(), LocalizeController::ToLocalize("lk_complete"));
    ASSERT_TRUE(second.IsActive);
    UiGradeChallengeCellView* next = RowOf(*popup, second);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->Stages[0]->BtnChallenge->isActivate);
    EXPECT_TRUE(next->Stages[2]->GetGameObject()->ActiveSelf()) << "three sub-stages fill three views";
}

TEST_F(GradePopupsTest, TheRewardListOpensTwoRowsAboveTheFirstGradeNotCleared)
{
    const Vessa::RowGrade& row = Challenge(0).Row;
    std::vector<std::unique_ptr<GradeChallenge>> made;
    // Five challenges built from one table row with an empty callback: they differ only in their
    // cleared state and leave the player's own challenges alone. The raw pointers in the list
    // below point into this vector, which has to outlive them.
    for (int i = 0; i < 5; ++i)
        made.push_back(std::make_unique<GradeChallenge>(row, [] {}));
    std::vector<GradeChallenge*> rows;
    for (const auto& each : made)
        rows.push_back(each.get());
    struct Case {
        int cleared; // the leading rows cleared
        int expected;
    };
    // The expected index is that of the first row not cleared minus two, but not below zero: with
    // 3 cleared that row is index 3, giving 1; with 1 cleared it is index 1, giving 0. With all 5
    // cleared the list opens as if the last row, index 4, were still open, giving 2.
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 0}, Case{3, 1}, Case{4, 2}, Case{5, 2}}) {
        // Every row is set for each case, since the cases share the same challenges and must not
        // inherit state from one another.
        for (int i = 0; i < 5; ++i)
            i < c.cleared ? made[i]->SetClearAll() : made[i]->SetDisableAll();
        EXPECT_EQ(GradeRewardJumpIndex(rows), c.expected) << c.cleared << " cleared";
    }
    EXPECT_EQ(GradeRewardJumpIndex({}), 0);

    // The game's grades: the grade that promotes to MAX has no row.
    for (GradeChallenge* listed : GradeRewardRows(Grades()))
        EXPECT_NE(listed->Row.UpgradeGrade, EUserGrade::MAX);
    // Without a MAX row in the table, the loop above would pass without proving that anything is
    // filtered.
    bool capInTable = false;
    for (const Vessa::RowGrade& grade : Vessa::Tables::Grade())
        capInTable = capInTable || grade.UpgradeGrade == EUserGrade::MAX;
    EXPECT_TRUE(capInTable) << "the table has a MAX row to leave out";
}

TEST_F(GradePopupsTest, ClaimAllTakesTheClearedRewardsOnceAndMergesThem)
{
    GradeChallenge& first = Challenge(0);
    GradeChallenge& second = Challenge(1);
    auto* popup = Open<UiGradeRewardPopup>("btnGrade", "grade_reward_popup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ListSorted().size(), GradeRewardRows(Grades()).size());
    EXPECT_FALSE(popup->btnReceiveAll->isActivate) << "nothing cleared";
    // The handler is called directly, past the inactive button, so it must itself cope with having
    // nothing to claim.
    popup->OnBtnGetAllClicked();
    Step();
    EXPECT_TRUE(ShownRewards().empty()) << "nothing to claim shows nothing";

    // The first grade cleared and claimed by a touch on its row, once.
    first.SetClearAll();
    // Closing and reopening makes the claim below run on a second opening, where the popup must
    // still follow its challenges.
    popup->OnClickBack();
    Step();
    popup = Open<UiGradeRewardPopup>("btnGrade", "grade_reward_popup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->btnReceiveAll->isActivate);
    UiAccountGradeRewardCellView* row = RowOf(*popup, first);
    ASSERT_NE(row, nullptr);
    // Read before the first claim; the later stock checks count from here: +100 after the first
    // grade, then +300 once the second adds its 200.
    const std::int64_t dia = InventorySystem::Stock("dia");
    row->OnPointerClick();
    Step(2);
    EXPECT_TRUE(first.RewardReceived());
    EXPECT_EQ(ShownRewards(), (std::map<std::string, std::int64_t>{{"dia", 100}, {"special_ability_trophy", 2}}));
    EXPECT_EQ(InventorySystem::Stock("dia"), dia + 100);
    row = RowOf(*popup, first);
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->PanelMain->Alpha(), 0.4f);
    EXPECT_FALSE(popup->btnReceiveAll->isActivate) << "the popup followed the claim after a second opening";
    // The popup must be gone before the second click, or ShownRewards would still list the first
    // claim and the emptiness check below would fail.
    CloseRewardPopup();
    Step();
    row->OnPointerClick();
    Step();
    EXPECT_EQ(InventorySystem::Stock("dia"), dia + 100) << "claimed once";
    EXPECT_TRUE(ShownRewards().empty());

    // The second grade cleared too: claim-all takes only its reward.
    second.SetClearAll();
    popup->OnBtnGetAllClicked();
    Step(2);
    EXPECT_TRUE(second.RewardReceived());
    EXPECT_EQ(InventorySystem::Stock("dia"), dia + 300);
    // Only the second grade's rewards are listed; had the first been claimed again, dia would read
    // 300 and the trophies 5.
    EXPECT_EQ(ShownRewards(),
              (std::map<std::string, std::int64_t>{{"dia", 200}, {"special_ability_trophy", 3}, {"gold", 5000}}));
    CloseRewardPopup();
    popup->OnBtnGetAllClicked();
    Step();
    EXPECT_TRUE(ShownRewards().empty()) << "a second claim-all gives nothing";
    EXPECT_EQ(InventorySystem::Stock("dia"), dia + 300);
}

TEST_F(GradePopupsTest, RewardsOfOneItemAreMergedIntoOne)
{
    for (std::size_t i = 0; i < 2; ++i)
        Challenge(i).SetClearAll();
    const RewardList received = ReceiveAllGradeRewards(Grades());
    std::map<std::string, std::int64_t> merged;
    for (const auto& reward : received) {
        // Checked before the amount is added, so a key that comes twice is caught here rather than
        // hidden in the sum.
        EXPECT_EQ(merged.count(reward->Key()), 0u) << reward->Key() << " listed twice";
        merged[reward->Key()] += reward->Value;
    }
    // The two grades give 100 + 200 dia and 2 + 3 trophies; the gold comes from the second alone.
    EXPECT_EQ(merged,
              (std::map<std::string, std::int64_t>{{"dia", 300}, {"special_ability_trophy", 5}, {"gold", 5000}}));
    EXPECT_TRUE(ReceiveAllGradeRewards(Grades()).empty());
}

TEST_F(GradePopupsTest, ASubStageResultFillsTheBarToTheNextStepAndPopsItsMark)
{
    GradeChallenge& second = Challenge(1);
    ASSERT_EQ(second.Row.RoundStageKey.size(), 3u) << "four steps with the grade stage";
    // The result views are the stage screens' (the stage result popup shows them).
    RegisterGradeResultTemplates(engine::AssetStore::Main());
    engine::GameObject* root = engine::AssetStore::Main().Instantiate(grade_result_address::kSubStageResult);
    ASSERT_NE(root, nullptr);
    root->GetTransform()->SetParent(Canvas().GetTransform(), false);
    root->SetActive(true);
    auto* view = root->GetComponent<UiGradeSubStageResult>();
    ASSERT_NE(view, nullptr);
    ASSERT_GE(view->progressMarks.size(), 3u);

    // With four steps each is worth a quarter: the second sub-stage starts the bar at 0.25, with
    // the first mark already on, and runs it to 0.5, where the second mark waits.
    view->RefreshUi(*second.Stages[1]);
    EXPECT_EQ(view->gradeIconCur->txtGrade->Text(), "E4");
    EXPECT_EQ(view->gradeIconNext->txtGrade->Text(), "E3");
    EXPECT_FLOAT_EQ(view->imgProgress->FillAmount(), 0.25f);
    EXPECT_TRUE(view->progressMarks[0]->IsOn);
    EXPECT_FALSE(view->progressMarks[1]->IsOn);
    EXPECT_FALSE(view->progressMarks[2]->IsOn);
    EXPECT_EQ(view->TargetMark(), view->progressMarks[1].Get());

    StepSeconds(0.2);
    EXPECT_GT(view->imgProgress->FillAmount(), 0.25f);
    EXPECT_LT(view->imgProgress->FillAmount(), 0.5f);
    EXPECT_FALSE(view->progressMarks[1]->IsOn) << "the mark waits for the bar";
    // 0.42 seconds in all, chosen to land after the bar is full but while the mark is still
    // growing; a longer wait would find it at full scale and fail the check below 1.
    StepSeconds(0.22);
    EXPECT_FLOAT_EQ(view->imgProgress->FillAmount(), 0.5f);
    EXPECT_TRUE(view->progressMarks[1]->IsOn);
    const float popping = view->progressMarks[1]->GetTransform()->LocalScale().x;
    EXPECT_GE(popping, 0.5f);
    EXPECT_LT(popping, 1.0f);
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(view->progressMarks[1]->GetTransform()->LocalScale().x, 1.0f);

    // Hidden halfway, the animation stops and the marks are left at full size.
    view->RefreshUi(*second.Stages[2]);
    StepSeconds(0.45);
    // Proves that the pop is under way; if it had already ended, the check after hiding would pass
    // without showing that the scale was restored.
    ASSERT_LT(view->progressMarks[2]->GetTransform()->LocalScale().x, 1.0f);
    // No frame runs before the next check, so the deactivation itself must reset the scale.
    root->SetActive(false);
    EXPECT_FLOAT_EQ(view->progressMarks[2]->GetTransform()->LocalScale().x, 1.0f);
    engine::Object::DestroyImmediate(root);

    // The final stage's result shows the grade it reaches.
    engine::GameObject* final = engine::AssetStore::Main().Instantiate(grade_result_address::kFinalStageResult);
    ASSERT_NE(final, nullptr);
    final->GetTransform()->SetParent(Canvas().GetTransform(), false);
    final->SetActive(true);
    auto* reached = final->GetComponent<UiGradeFinalStageResult>();
    ASSERT_NE(reached, nullptr);
    // The first challenge's last stage promotes to E4, the same grade the second challenge showed
    // as its current one above.
    reached->RefreshUi(*Challenge(0).Stages.back());
    EXPECT_EQ(reached->gradeIcon->txtGrade->Text(), "E4");
    engine::Object::DestroyImmediate(final);
}

} // namespace
} // namespace korvane::testing
