// The dungeon screens over the game's dungeon: the stage a card starts on and its buttons as the
// stage in view moves (within the stages, also once every stage is clear), the sweep's rewards
// once per ticket (counted again when the sweep is pressed), and the recharge panel's auto-hide.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/progression/dungeons/dungeon.h"
#include "game/progression/dungeons/dungeon_system.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/screens/lobby/meta/ui_dungeon.h"
#include "game/services/media/localizer.h"
#include "game/tables/rows/row_dungeon.h"
#include "game/ui/ui_controller.h"
#include "game/ui/view_data.h"
#include "tests/game/screens/lobby/lobby_fixture.h"

namespace korvane::testing {
namespace {

// Puts the player's first dungeon into a chosen state, builds a dungeon screen over it and checks
// what the screen shows and what its buttons do. The state goes in through the dungeon's own save
// record, so the screens read the same live object the game uses. Screens are parented to the
// lobby canvas and collected in roots, and those made in a loop stay there until TearDown. Gold
// and the dungeon carry over from one loop case to the next, so a case sets its progress, tickets
// and purchases again and measures gold as a difference.
class DungeonPopupTest : public LobbyFixture {
protected:
    // The roots are children of the canvas that comes from the base fixture, so they are destroyed
    // while that fixture still stands.
    void TearDown() override
    {
        for (engine::GameObject* root : roots)
            engine::Object::DestroyImmediate(root);
        LobbyFixture::TearDown();
    }

    // Returns the player's own dungeon, not a copy, and needs the system to have at least one.
    Dungeon& Gold() { return *Player().DungeonSys()->Dungeons().front(); }

    // The dungeon open, with progress cleared stages, tickets and purchases left.
    Dungeon& Set(int progress, int tickets, int purchases)
    {
        // The record is saved first and then edited, so fields not named here keep their values
        // through the load.
        Dungeon& dungeon = Gold();
        dungeon.IsActive = true;
        DungeonData record = dungeon.Save();
        record.StageProgress = progress;
        record.RemainTicket = tickets;
        record.RemainChargePurchase = purchases;
        dungeon.Load(record);
        return dungeon;
    }

    // The root is parented before it is activated, so the view first becomes active under the
    // canvas. Null comes back for an unknown address or a missing component.
    template <class T> T* Instantiate(std::string_view address)
    {
        engine::GameObject* root = engine::AssetStore::Main().Instantiate(address);
        if (!root)
            return nullptr;
        root->GetTransform()->SetParent(Canvas().GetTransform(), false);
        roots.push_back(root);
        root->SetActive(true);
        return root->GetComponent<T>();
    }

    std::vector<engine::GameObject*> roots;
};

TEST_F(DungeonPopupTest, TheCardStartsOnTheNextStageAndItsButtonsFollowTheStageInView)
{
    ASSERT_EQ(Gold().Stages.size(), 5u);
    // Progress is a count of cleared stages, so it is also the index of the next one: with 3
    // cleared the card starts at index 3. One step right gives index 4, where challenge is off
    // because stage 4 is not cleared yet, and the right arrow is off because it is the last. In
    // these rows the sweep is off just where nothing is cleared.
    struct Case {
        int progress;
        int moveRight; // negative: moves left
        int index;
        bool left, right, challenge, sweep;
    };
    for (const Case& c : {
             Case{0, 0, 0, false, true, true, false},
             Case{3, 0, 3, true, true, true, true},
             Case{3, 1, 4, true, false, false, true},
             Case{3, -1, 2, true, true, true, true},
             Case{4, 0, 4, true, false, true, true},
             // Every stage clear: the last stage stays in view.
             Case{5, 0, 4, true, false, true, true},
             Case{5, 3, 4, true, false, true, true},
             Case{0, -2, 0, false, true, true, false},
         }) {
        Dungeon& dungeon = Set(c.progress, 2, 2);
        auto* card = Instantiate<UiDungeonCellView>(dungeon_address::kCellView);
        ASSERT_NE(card, nullptr);
        card->RefreshUi(&dungeon);
        for (int i = 0; i < c.moveRight; ++i)
            card->OnClickRight();
        // For a positive or zero move this bound is zero or less, so at most one of the two loops
        // runs. Extra clicks must stop at the ends: three to the right stay at index 4, two to the
        // left at 0.
        for (int i = 0; i < -c.moveRight; ++i)
            card->OnClickLeft();
        const std::string at = std::to_string(c.progress) + " moved " + std::to_string(c.moveRight);
        EXPECT_EQ(card->IndexStage(), c.index) << at;
        EXPECT_EQ(card->txtDungeonName->GetText(), "Gilded Vault-" + std::to_string(c.index + 1)) << at;
        EXPECT_EQ(card->btnLeftArrow->isActivate, c.left) << at;
        EXPECT_EQ(card->btnRightArrow->isActivate, c.right) << at;
        EXPECT_EQ(card->btnChallenge->isActivate, c.challenge) << at;
        EXPECT_EQ(card->btnSweep->isActivate, c.sweep) << at;
    }
}

TEST_F(DungeonPopupTest, TheSweepPaysTheHighestClearedStageOncePerTicketHeldWhenItIsPressed)
{
    struct Case {
        int shownWith;
        int pressedWith; // the tickets changed by a refill or a purchase while the popup was open
    };
    // In the second case the popup opens with 1 ticket and previews one payout, but the press has
    // to pay three.
    for (const Case& c : {Case{3, 3}, Case{1, 3}}) {
        Dungeon& dungeon = Set(2, c.shownWith, 2);
        // Two stages are cleared, so the highest cleared one is at index 1.
        const std::int64_t perTicket = dungeon.Stages[1]->Rewards.front()->Value;
        auto* popup = Instantiate<UiSweepPopup>(dungeon_address::kSweepPopup);
        ASSERT_NE(popup, nullptr);
        // The aliasing constructor with an empty owner makes a pointer that never deletes the
        // dungeon, which belongs to the player.
        popup->ShowWithData(ViewData(std::shared_ptr<Dungeon>(std::shared_ptr<void>(), &dungeon)), false);
        ASSERT_EQ(popup->SweepRewards().size(), 1u);
        EXPECT_EQ(popup->SweepRewards().front()->Value, perTicket * c.shownWith);
        EXPECT_EQ(popup->localTicketState->Args(), (std::vector<std::string>{std::to_string(c.shownWith), "0"}));
        // The tickets change behind the popup's back, with no refresh, so a payout based on the
        // preview would fail the gold check.
        DungeonData record = dungeon.Save();
        record.RemainTicket = c.pressedWith;
        dungeon.Load(record);
        const std::int64_t gold = InventorySystem::Stock("gold");
        popup->OnClickSweep();
        EXPECT_EQ(InventorySystem::Stock("gold"), gold + perTicket * c.pressedWith) << c.shownWith;
        EXPECT_EQ(dungeon.RemainTicket, 0);
        // Without tickets a second press pays nothing.
        popup->OnClickSweep();
        EXPECT_EQ(InventorySystem::Stock("gold"), gold + perTicket * c.pressedWith);
    }
}

TEST_F(DungeonPopupTest, WithNoTicketTheStartShowsTheRechargePanelWhichHidesItselfOnlyWhenNothingIsLeft)
{
    for (int purchases : {0, 1}) {
        Dungeon& dungeon = Set(1, 0, purchases);
        auto* card = Instantiate<UiDungeonCellView>(dungeon_address::kCellView);
        ASSERT_NE(card, nullptr);
        card->RefreshUi(&dungeon);
        card->OnClickChallenge();
        engine::GameObject* panel = card->uiChargePurchase->GetGameObject();
        EXPECT_TRUE(panel->ActiveSelf()) << purchases;
        EXPECT_EQ(card->uiChargePurchase->goBtnPanel->ActiveSelf(), purchases > 0);
        // The steps add up: the panel is checked after 1 second and again after 2.5, so with no
        // purchases left it has to hide between the two. With one left it has to stay up.
        StepSeconds(1.0);
        EXPECT_TRUE(panel->ActiveSelf()) << purchases;
        StepSeconds(1.5);
        EXPECT_EQ(panel->ActiveSelf(), purchases > 0) << purchases;
    }
}

} // namespace
} // namespace korvane::testing
