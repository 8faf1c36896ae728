// The challenge tab over the game's challenges: the card the carousel starts on and its arrows,
// a card's progress text, its closed look and its stage cells (a reused card hides the cells its
// new challenge has no stage for), and a tap collecting a cleared stage's reward once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/player/korvane_player.h"
#include "game/progression/challenges/challenge.h"
#include "game/progression/challenges/challenge_system.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/screens/lobby/meta/ui_challenge.h"
#include "game/services/assets/resource_controller.h"
#include "game/services/media/localizer.h"
#include "game/tables/rows/row_challenge.h"
#include "game/tables/rows/row_stage.h"
#include "game/ui/build/ui_node.h"
#include "game/ui/view_data.h"
#include "tests/game/screens/lobby/lobby_fixture.h"

namespace korvane::testing {
namespace {

// Builds the tab or a single card directly, without opening the lobby's screens, over a challenge
// system each test chooses.
class ChallengeTabTest : public LobbyFixture {
protected:
    void TearDown() override
    {
        // The tabs built here are removed at once, before the base fixture takes down what they
        // stand on.
        for (engine::GameObject* root : roots)
            engine::Object::DestroyImmediate(root);
        LobbyFixture::TearDown();
    }

    // Opens the challenge of key and sets its progress (an open challenge recomputes its stages).
    static void Open(Challenge& challenge, int progress)
    {
        challenge.IsActive = true;
        // Saving first and changing one field keeps the rest of the record as it was. The active
        // flag is set before this, because Load recomputes the stages for an open challenge.
        ChallengeData record = challenge.Save();
        record.Progress = progress;
        challenge.Load(record);
    }
    // The reference points into the system, so it is good for as long as that system lives; at()
    // throws on an index out of range.
    static Challenge& Of(ChallengeSystem& system, std::size_t index) { return *system.Challenges().at(index); }

    // Returns null when the tab can't be built, which the caller checks.
    UiTabViewChallenge* Tab(ChallengeSystem& system)
    {
        engine::GameObject* root = ui::Build(ChallengeTabNode("viewTest"));
        if (!root)
            return nullptr;
        // Recorded before anything else is done with it, so TearDown removes it even if the test
        // stops early.
        roots.push_back(root);
        root->SetActive(true);
        auto* tab = root->GetComponent<UiTabViewChallenge>();
        tab->Initialize();
        // The system usually lives on the test's stack, so the tab must not take ownership of it.
        tab->UpdateUi(Unowned(&system), false);
        return tab;
    }

    UiChallengeCellView* Card()
    {
        auto* card = ResourceController::instance()->Get<UiChallengeCellView>(challenge_address::kCellView);
        if (card)
            cards.push_back(card);
        return card;
    }

    std::vector<engine::GameObject*> roots;
    std::vector<UiChallengeCellView*> cards;
};

TEST_F(ChallengeTabTest, TheCarouselStartsOnTheFirstChallengeNotOpenAndClearAndStaysWithinTheCards)
{
    // The first challenge has three stages and the second two. Progress 3/1 skips the finished
    // first card, 1/2 stays on the first because it is still in play, and 3/2 finds no card to
    // stop on and ends on the last. A closed challenge counts as a place to start.
    struct Case {
        int firstProgress; // -1: closed
        int secondProgress;
        int start;
        bool left;
        bool right;
    };
    for (const Case& c : {Case{-1, -1, 0, false, true}, Case{3, 1, 1, true, false}, Case{1, 2, 0, false, true},
                          Case{3, 2, 1, true, false}}) {
        // A new system for each case, so no progress carries over from the one before.
        ChallengeSystem system(nullptr);
        if (c.firstProgress >= 0)
            Open(Of(system, 0), c.firstProgress);
        if (c.secondProgress >= 0)
            Open(Of(system, 1), c.secondProgress);
        UiTabViewChallenge* tab = Tab(system);
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(tab->Cards().size(), system.Challenges().size());
        EXPECT_EQ(tab->SelectedIndex(), c.start) << c.firstProgress << "/" << c.secondProgress;
        EXPECT_EQ(tab->btnLeft->isActivate, c.left);
        EXPECT_EQ(tab->btnRight->isActivate, c.right);
        // Two clicks for two cards: wherever the carousel began, at least one click meets the end
        // and must leave the index there.
        tab->OnClickRight();
        tab->OnClickRight();
        EXPECT_EQ(tab->SelectedIndex(), 1);
        EXPECT_FALSE(tab->btnRight->isActivate);
        tab->OnClickLeft();
        tab->OnClickLeft();
        EXPECT_EQ(tab->SelectedIndex(), 0);
        EXPECT_FALSE(tab->btnLeft->isActivate);
        // The tab lets go of its challenges before the system, a local of this pass, is destroyed.
        tab->Clear();
    }
}

TEST_F(ChallengeTabTest, TheProgressTextCountsTheStageToPlayAndStopsAtTheLast)
{
    ChallengeSystem system(nullptr);
    Challenge& golem = Of(system, 0);
    UiChallengeCellView* card = Card();
    ASSERT_NE(card, nullptr);
    // The text shows progress + 1, the stage to play. At 3 all stages are clear, and the 4 is held
    // at the stage count.
    for (const auto& [progress, text] :
         std::vector<std::pair<int, std::string>>{{0, "[1/3]"}, {1, "[2/3]"}, {2, "[3/3]"}, {3, "[3/3]"}}) {
        Open(golem, progress);
        card->RefreshUi(&golem);
        EXPECT_EQ(card->txtProgress->GetText(), text) << progress;
    }
}

TEST_F(ChallengeTabTest, AClosedChallengeIsDimmedShowsItsConditionAndNoStageCanStart)
{
    ChallengeSystem system(nullptr);
    Challenge& golem = Of(system, 0);
    UiChallengeCellView* card = Card();
    ASSERT_NE(card, nullptr);
    card->RefreshUi(&golem);
    // Passing true takes in inactive children as well, so the whole icon is checked.
    for (engine::Image* image : card->rootChallengeIcon->GetComponentsInChildren<engine::Image>(true))
        EXPECT_EQ(image->GetColor(), (engine::Color{0.1f, 0.1f, 0.1f, 1.0f}));
    EXPECT_TRUE(card->localCondition->GetGameObject()->ActiveSelf());
    for (const auto& cell : card->uiChallengeStageCells) {
        EXPECT_FALSE(cell->BtnChallenge->isActivate);
        for (engine::CanvasGroup* group : cell->GetComponentsInChildren<engine::CanvasGroup>(true))
            EXPECT_FLOAT_EQ(group->Alpha(), cell->InactiveAlpha);
    }
    Open(golem, 1);
    // The card is redrawn through the challenge's update signal, with no second RefreshUi, so this
    // also covers its subscription.
    golem.onUpdated.Emit(golem);
    for (engine::Image* image : card->rootChallengeIcon->GetComponentsInChildren<engine::Image>(true))
        EXPECT_EQ(image->GetColor(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(card->localCondition->GetGameObject()->ActiveSelf());
    std::vector<bool> startable;
    for (const auto& cell : card->uiChallengeStageCells)
        startable.push_back(cell->BtnChallenge->isActivate);
    // With a progress of 1 the first stage is already clear, the second is the one to play and the
    // third is not reached yet.
    EXPECT_EQ(startable, (std::vector<bool>{false, true, false}));
}

TEST_F(ChallengeTabTest, EachCellShowsAStageOfItsCardAndACellWithoutOneIsHidden)
{
    ChallengeSystem system(nullptr);
    Vessa::RowChallenge longRow = Of(system, 0).Row;
    longRow.Key = "chal_long";
    // Four stages for a card with three cells: the fourth gets no cell and must do no harm.
    longRow.StageKey = {"boss_1_1", "boss_1_2", "boss_1_3", "boss_2_1"};
    Challenge longChallenge(longRow, nullptr, [] {});
    UiChallengeCellView* card = Card();
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->uiChallengeStageCells.size(), 3u);
    // The order of the cases matters. The two-stage challenge hides the third cell after it was in
    // use, and the last case needs it shown again.
    struct Case {
        Challenge* challenge;
        std::vector<bool> shown;
    };
    // One card shows each in turn, as a pooled card does.
    for (const Case& c : {Case{&longChallenge, {true, true, true}}, Case{&Of(system, 1), {true, true, false}},
                          Case{&Of(system, 0), {true, true, true}}}) {
        card->RefreshUi(c.challenge);
        for (std::size_t i = 0; i < 3; ++i) {
            UiChallengeStageCell* cell = card->uiChallengeStageCells[i].Get();
            EXPECT_EQ(cell->GetGameObject()->ActiveSelf(), c.shown[i]) << c.challenge->Row.Key << " cell " << i;
            // A hidden cell must also drop its stage; otherwise it would still hold one from the
            // challenge shown before.
            EXPECT_EQ(cell->BoundStage(), c.shown[i] ? c.challenge->Stages[i].get() : nullptr);
        }
    }
}

TEST_F(ChallengeTabTest, ATapOnAClearedStageCollectsItsRewardOnce)
{
    // The player's own system, where the other tests here make one of their own.
    ChallengeSystem& system = *Player().ChallengeSys();
    Challenge& golem = Of(system, 0);
    Open(golem, 1);
    ChallengeStage& first = *golem.Stages.front();
    // Makes sure a reward is waiting, whatever Load did with the flag when it cleared the stage.
    first.IsRewarded = false;
    UiChallengeCellView* card = Card();
    ASSERT_NE(card, nullptr);
    card->RefreshUi(&golem);
    UiChallengeStageCell& cell = *card->uiChallengeStageCells.front();
    const std::int64_t gold = InventorySystem::Stock("gold");
    engine::PointerEventData tap;
    cell.OnPointerClick(tap);
    EXPECT_TRUE(first.IsRewarded);
    // The first amount of the row is the gold. It is added once, and the second tap below must
    // leave the same total.
    EXPECT_EQ(InventorySystem::Stock("gold"), gold + first.Row.RewardValue.front());
    cell.OnPointerClick(tap);
    EXPECT_EQ(InventorySystem::Stock("gold"), gold + first.Row.RewardValue.front());
    // The stage still to play takes no reward.
    card->uiChallengeStageCells[1]->OnPointerClick(tap);
    EXPECT_FALSE(golem.Stages[1]->IsRewarded);
}

} // namespace
} // namespace korvane::testing
