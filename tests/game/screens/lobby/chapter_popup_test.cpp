// The chapter popup over a new player's chapters: its rows, the jump to the row after the last
// clear, the arrows at the ends of the carousel with the home tab's play button following the shown
// chapter, a locked chapter's condition, a stage's reward collected once, and a stage without
// rewards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/chapters/chapter.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/progression/stages/stage.h"
#include "game/screens/lobby/lobby_popups.h"
#include "game/screens/lobby/ui_chapter.h"
#include "game/screens/lobby/ui_tab_home.h"
#include "game/services/media/localizer.h"
#include "game/tables/rows/row_chapter.h"
#include "game/tables/rows/row_stage.h"
#include "tests/game/screens/lobby/lobby_fixture.h"

namespace korvane::testing {
namespace {

// Goes through the running lobby as a player would, tapping buttons by name and stepping frames
// between the tap and the check.
class ChapterPopupTest : public LobbyFixture {
protected:
    UiChapterPopup* Open()
    {
        // Null when the button can't be tapped, so the tests assert on the popup before using it.
        if (!ui->Tap("btnChapter"))
            return nullptr;
        Step(2);
        return Find<UiChapterPopup>("chapter_popup");
    }
    static Chapter& First() { return *Player().ChapterSys()->Chapters().front(); }
    // False for a missing button as well as for one that is switched off.
    static bool Active(const engine::Ref<UiButton>& button) { return button && button->isActivate; }
};

TEST_F(ChapterPopupTest, TheStagesStandThreeToARowAndTheListJumpsToTheRowAfterTheLastClear)
{
    UiChapterPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(First().StageCount(), 5u);
    EXPECT_EQ(popup->ShownChapter(), &First());
    EXPECT_EQ(popup->GetNumberOfCells(*popup->Scroller.Get()), 2) << "5 stages, 3 to a row";
    EXPECT_NE(engine::GameObject::Find("stageCell_ch_1_5"), nullptr) << "the last row holds the last stages";
    EXPECT_EQ(popup->RowToJumpTo(), 0) << "nothing cleared: the first row";
    // Clears all five stages, indexes 0 to 4. The stage after the last clear would be index 5,
    // which doesn't exist, but 5 / 3 = 1 is still the last row.
    for (int i = 0; i < 5; ++i)
        First().Stages[static_cast<std::size_t>(i)]->SetClear(true);
    EXPECT_EQ(popup->RowToJumpTo(), 1) << "the fifth stage cleared: (4 + 1) / 3";
}

// Popup and home tab each have a chapter header, and both must follow the same shown chapter.
// Looking at a locked chapter moves what is shown but not PendingChapter, the one to be played.
TEST_F(ChapterPopupTest, TheArrowsStopAtTheEndsAndALockedChapterShowsItsConditionWithoutBecomingPending)
{
    UiChapterPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    UiChapter& header = *popup->uiChapter.Get();
    EXPECT_FALSE(Active(header.btnChapterLeft));
    EXPECT_TRUE(Active(header.btnChapterRight));

    // The full path is needed because the home tab's header has arrows with the same names.
    ASSERT_TRUE(ui->Tap("chapter_popup/uiChapter/btnChapterRight"));
    Step();
    Chapter* second = Player().ChapterSys()->Chapters()[1].get();
    EXPECT_EQ(header.TargetChapter(), second);
    EXPECT_EQ(popup->ShownChapter(), second);
    EXPECT_TRUE(second->IsLock);
    EXPECT_TRUE(header.goLock->ActiveSelf());
    auto* lockText = header.localLockDesc->GetGameObject()->GetComponent<engine::Text>();
    ASSERT_NE(lockText, nullptr);
    EXPECT_EQ(lockText->GetText(), "Clear Heart of the Hollow to open this chapter.")
        << "the stage to clear is named in the condition's text";
    EXPECT_EQ(Player().ChapterSys()->PendingChapter, &First()) << "a locked chapter is not made pending";
    EXPECT_TRUE(Active(header.btnChapterLeft));
    EXPECT_FALSE(Active(header.btnChapterRight));
    // A further tap at the end changes nothing.
    ASSERT_TRUE(ui->Tap("chapter_popup/uiChapter/btnChapterRight"));
    Step();
    EXPECT_EQ(header.TargetChapter(), second);

    // Back on the home tab, its header shows the chosen chapter, and the play button is off for it.
    ASSERT_TRUE(ui->Tap("btnBack"));
    Step(2);
    auto* home = Find<UiTabHome>("viewHOME");
    ASSERT_NE(home, nullptr);
    // Leaving the tab and choosing it again makes the home tab show itself anew with the chapter
    // chosen in the popup.
    Tabs().Select("SHOP", true);
    Tabs().Select("HOME", true);
    Step();
    EXPECT_EQ(home->uiChapter->TargetChapter(), second);
    // The second chapter is locked, so it can't be played; one step back to the first turns the
    // button on again.
    EXPECT_FALSE(home->btnVantle->isActivate);
    ASSERT_TRUE(ui->Tap("viewHOME/viewRoot/uiChapter/btnChapterLeft"));
    Step();
    EXPECT_TRUE(home->btnVantle->isActivate) << "the open, uncleared first chapter can be played";
}

TEST_F(ChapterPopupTest, ALockedChaptersConditionNamesItsValue)
{
    struct Case {
        ERequireCondition condition;
        const char* value;
        const char* descKey;
        const char* text;
    };
    // The value goes into the text in two ways: a level is put in as the number, while a stage key
    // is first turned into the stage's name, "ch_1_3" into "Rootfall".
    const Case cases[] = {
        {ERequireCondition::PLAYERLEVEL, "6", "desc_chapter_lock_level", "Reach account level 6 to open this chapter."},
        {ERequireCondition::CLEAR_STAGE_KEY, "ch_1_3", "desc_chapter_lock_stage",
         "Clear Rootfall to open this chapter."},
    };
    UiChapterPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    UiChapter& header = *popup->uiChapter.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const Vessa::RowChapter row("chapter_x", "chapter_2_name", "chapter_2_desc", "", "", c.condition, c.value,
                                    c.descKey, "ch_2_1", "");
        // Locked from the start, since a new player is below level 6 and hasn't cleared "ch_1_3".
        // The row is declared first and so outlives the chapter.
        Chapter chapter(row, 1, Player().Level());
        ASSERT_TRUE(chapter.IsLock);
        header.UpdateChapterSelected(&chapter);
        const auto* lockText = header.localLockDesc->GetGameObject()->GetComponent<engine::Text>();
        ASSERT_NE(lockText, nullptr);
        EXPECT_EQ(lockText->GetText(), c.text);
        // The header keeps a pointer to the chapter it shows. Going back to a lasting one here
        // keeps it from pointing at the local chapter after this pass ends.
        header.UpdateChapterSelected(&First());
    }
}

// Follows a reward from the waiting badge through the tap to the paid state, then taps again to
// show that the amount isn't added twice.
TEST_F(ChapterPopupTest, AClearedStagesRewardIsCollectedOnceFromItsCell)
{
    Stage& stage = *First().Stages[0];
    // The flags are set before the popup opens, so the cell is built with its reward already
    // waiting.
    stage.SetClear(true);
    stage.SetPending(false);
    UiChapterPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    auto* cell = Find<UiChapterStageCell>("stageCell_ch_1_1");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->redDot->goRedDot->ActiveSelf()) << "a cleared stage with its reward waiting";
    // Both balances are noted before the tap because the checks are on what is added, not on fixed
    // totals.
    const std::int64_t gold = InventorySystem::Stock("gold");
    const std::int64_t exp = Player().LevelExp().Value();

    ASSERT_TRUE(ui->Tap("stageCell_ch_1_1"));
    Step(5);
    EXPECT_TRUE(stage.IsRewarded);
    // Amounts go by position in the row: the first is gold, the second experience.
    EXPECT_EQ(InventorySystem::Stock("gold"), gold + stage.Row.RewardValue[0]);
    EXPECT_EQ(Player().LevelExp().Value(), exp + stage.Row.RewardValue[1]);
    EXPECT_TRUE(cell->goRewarded->ActiveSelf());
    EXPECT_NE(engine::GameObject::Find("reward_popup"), nullptr);
    EXPECT_FALSE(cell->redDot->goRedDot->ActiveSelf());

    ASSERT_TRUE(ui->Tap("stageCell_ch_1_1"));
    Step(5);
    EXPECT_EQ(InventorySystem::Stock("gold"), gold + stage.Row.RewardValue[0]) << "paid once";
}

TEST_F(ChapterPopupTest, AStageWithoutRewardsHidesItsRewardPart)
{
    // Both reward lists are empty, so there is no first entry for the cell to show an icon or
    // amount for.
    const Vessa::RowStage row("plain_1", "stage_name", "", {}, "", "", 1, 1, {}, {}, EStageType::NORMAL, 60, "", {}, {},
                              "gold", 1.0f, 1.0f);
    Stage stage(row, EChallengeType::CHAPTER);
    // The cell is made straight from its asset, outside the popup, since no chapter holds this
    // stage.
    engine::GameObject* object =
        engine::AssetStore::Main().Instantiate(lobby_address::kChapterStageCell, Canvas().GetTransform());
    auto* cell = object ? object->GetComponent<UiChapterStageCell>() : nullptr;
    ASSERT_NE(cell, nullptr);
    cell->RefreshUi(&stage);
    EXPECT_FALSE(cell->iconReward->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(cell->txtRewardValue->GetGameObject()->ActiveSelf());
    EXPECT_EQ(cell->txtStageNum->Text(), "1");
    // The popup doesn't own this cell, so the test removes it itself.
    engine::Object::Destroy(object);
}

} // namespace
} // namespace korvane::testing
