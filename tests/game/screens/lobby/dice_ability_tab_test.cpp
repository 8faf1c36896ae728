// The ability page of the dice detail popup over the small dice tables: slots locked by rank, the
// unique ability's condition icons, and re-rolls through the page with their slot-machine runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/input/input_driver.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/image.h"
#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_info.h"
#include "game/player/dice/dice_info_system.h"
#include "game/screens/lobby/dice/dice_templates.h"
#include "game/screens/lobby/dice/ui_dice_detail.h"
#include "game/screens/lobby/dice/ui_dice_list.h"
#include "game/screens/lobby/dice/ui_tab_ability.h"
#include "game/services/media/localize_controller.h"
#include "game/tables/rows/row_dice_rank.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/kit/ui_tab.h"
#include "game/ui/view_data.h"
#include "tests/game/screens/lobby/dice_detail_fixture.h"

namespace korvane {
namespace {

// Runs the ability page of a royal kind from the first click to the landing of the last slot. A
// test makes the kind with Royal, opens its page with AbilityPage, then calls the click handlers
// directly and advances time through the runner. Rank decides how much can roll: slot 0 is open at
// rank 1 and slot 1 from rank 3. The kind has to exist before the page and must not be remade
// while the page is in use, because the popup holds a pointer to it.
class DiceAbilityTabTest : public testing::DiceDetailFixture {
protected:
    UiTabViewDiceAbility* AbilityPage(DiceInfo& kind) { return Page<UiTabViewDiceAbility>(kind, "DICE_ABILITY"); }

    // Every slot of the kind set to the abilities of these keys, unlocked.
    static void SetSlots(AbilitySystem& system, const std::vector<std::string>& keys)
    {
        // A key's place in the list is its slot, so the order of the keys matters to the rank
        // locks.
        AbilitySystemData data;
        for (const std::string& key : keys)
            data.Abilities.push_back({key, false, 0.15});
        system.Load(data);
    }
};

TEST_F(DiceAbilityTabTest, ASlotLockedByRankShowsItsRankAndTheUniqueAbilityDimsItsUnmetCondition)
{
    DiceInfo& kind = Royal(1);
    // Slot 0 needs rank 1 and slot 1 rank 3; the unique ability asks for POWER and HP.
    SetSlots(kind.AbilitySys(), {"abil_power", "abil_hp", "abil_crit", "abil_crit"});
    // Done before the page opens, so its first drawing already shows the abilities loaded above.
    kind.AbilitySys().FinalizeAbilityChange();
    UiTabViewDiceAbility* page = AbilityPage(kind);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->AbilityCellViews.size(), 4u);
    UiDiceAbilityCellView& locked = *page->AbilityCellViews[1];
    EXPECT_FALSE(locked.goActive->ActiveSelf());
    EXPECT_TRUE(locked.goInactive->ActiveSelf());
    // The text is the needed rank followed by the localized word, so slot 1 reads "3 " and then
    // the text of txt_rank.
    EXPECT_EQ(locked.txtActiveCondition->Text(), "3 " + LocalizeController::ToLocalize("txt_rank"));
    EXPECT_TRUE(page->AbilityCellViews[0]->goActive->ActiveSelf());

    ASSERT_EQ(page->UniqueAbilityCellViews.size(), 1u);
    UiDiceUniqueAbilityCellView& unique = *page->UniqueAbilityCellViews[0];
    ASSERT_EQ(unique.ConditionStatIcons.size(), 2u);
    // At rank 1 the POWER ability in slot 0 counts and its icon stays white. The HP ability sits
    // in slot 1, which the rank still locks, so its condition is unmet although the ability is
    // there. One unmet condition of two is enough to keep the overlay dim.
    EXPECT_EQ(unique.ConditionStatIcons[0]->GetColor(), engine::Color::White());
    EXPECT_EQ(unique.ConditionStatIcons[1]->GetColor(), unique.ColorStatDim);
    EXPECT_EQ(unique.ImgOverlay->GetColor(), unique.ColorInactiveDim);
}

TEST_F(DiceAbilityTabTest, TheRunLengthBoundsRoundHalvesToEven)
{
    DiceInfo& kind = Royal(1);
    UiTabViewDiceAbility* page = AbilityPage(kind);
    ASSERT_NE(page, nullptr);
    const UiDiceAbilityCellView& slot = *page->AbilityCellViews[0];
    const struct {
        float factor;
        int lower;
        int upper;
    } cases[] = {{0.5f, 5, 8}, {1.0f, 10, 15}, {1.25f, 12, 19}, {1.8f, 18, 27}};
    // Factor 1 gives the plain bounds 10 and 15, and the others scale them. 10 x 1.25 = 12.5 goes
    // to the even 12, where rounding halves up would give 13; 15 x 0.5 = 7.5 goes to 8 and 15 x
    // 1.25 = 18.75 to 19.
    for (const auto& c : cases)
        EXPECT_EQ(slot.EntryBounds(c.factor), std::make_pair(c.lower, c.upper)) << c.factor;
}

TEST_F(DiceAbilityTabTest, WithEveryActiveSlotLockedAReRollChangesNothing)
{
    // Rank 1 opens slot 0 alone, so locking that one slot leaves nothing to roll. The gold is
    // plentiful so that a missing price cannot be the reason nothing happens.
    DiceInfo& kind = Royal(1);
    GiveStock("gold", 1'000'000);
    UiTabViewDiceAbility* page = AbilityPage(kind);
    ASSERT_NE(page, nullptr);
    page->AbilityCellViews[0]->OnToggleLock();
    ASSERT_TRUE(kind.AbilitySys().Abilities()[0].Lock());
    const std::string before = kind.AbilitySys().Abilities()[0].ValueStr();
    const std::int64_t gold = DiceWallet::Stock("gold");
    page->OnClickChangeAbility();
    EXPECT_EQ(page->PendingCount(), 0u);
    EXPECT_EQ(DiceWallet::Stock("gold"), gold);
    EXPECT_EQ(kind.AbilitySys().Abilities()[0].ValueStr(), before);
    for (const auto& slot : page->AbilityCellViews)
        EXPECT_FALSE(slot->PendingAnim());
}

TEST_F(DiceAbilityTabTest, AReRollAppliesOnceEverySlotHasLandedAndTheButtonWaitsForTheLast)
{
    // Rank 3 opens slots 0 and 1. With slot 0 locked by the player below, exactly one slot runs.
    DiceInfo& kind = Royal(3);
    GiveStock("gold", 1'000'000);
    UiTabViewDiceAbility* page = AbilityPage(kind);
    ASSERT_NE(page, nullptr);
    int finalized = 0;
    // The listener writes to finalized by reference, so the counter is declared first and outlives
    // the connection.
    engine::ScopedConnection counted = kind.AbilitySys().onUpdated.Add([&finalized](AbilitySystem&) { ++finalized; });
    page->AbilityCellViews[0]->OnToggleLock();

    page->OnClickChangeAbility();
    EXPECT_EQ(page->PendingCount(), 1u);
    EXPECT_FALSE(page->AbilityCellViews[0]->PendingAnim());
    EXPECT_TRUE(page->AbilityCellViews[1]->PendingAnim());
    EXPECT_FALSE(page->BtnRoll->TargetGraphic()->RaycastTarget());
    // The running slot shows its scrolling copies in place of its icon; the locked one rests.
    const auto scrolling = [](const UiDiceAbilityCellView& slot) {
        return !slot.iconStat->GetGameObject()->ActiveSelf() && slot.IconStatBlurred[0]->GetColor().a == 1.0f &&
            slot.IconStatBlurred[1]->GetColor().a == 1.0f;
    };
    EXPECT_TRUE(scrolling(*page->AbilityCellViews[1]));
    EXPECT_TRUE(page->AbilityCellViews[0]->iconStat->GetGameObject()->ActiveSelf());
    EXPECT_EQ(page->AbilityCellViews[0]->IconStatBlurred[0]->GetColor().a, 0.0f);
    // A second click while the run lasts is not a second re-roll.
    const std::int64_t gold = DiceWallet::Stock("gold");
    // Calling the handler directly goes past the button, whose raycast is already off, so this
    // checks that the page itself turns down a click during a run.
    page->OnClickChangeAbility();
    EXPECT_EQ(DiceWallet::Stock("gold"), gold);
    EXPECT_EQ(finalized, 0);
    // A run ends on the rolled ability, one entry beyond its scrolled length. The outermost bounds
    // in the rounding test are 5 and 27, which makes 6 to 28 entries here.
    const std::size_t entries = page->AbilityCellViews[1]->Entries().size();
    EXPECT_GE(entries, 6u);
    EXPECT_LE(entries, 28u);

    // The limit keeps a run that does not land from stepping forever; the check after it then
    // fails.
    runner->StepUntil([page] { return page->PendingCount() == 0; }, 3000);
    EXPECT_EQ(page->PendingCount(), 0u);
    EXPECT_EQ(finalized, 1);
    EXPECT_TRUE(page->BtnRoll->TargetGraphic()->RaycastTarget());
    EXPECT_EQ(page->AbilityCellViews[1]->txtValue->Text(), kind.AbilitySys().Abilities()[1].ValueStr());
    runner->Step(20); // the landing tween
    EXPECT_TRUE(page->AbilityCellViews[1]->iconStat->GetGameObject()->ActiveSelf());
    EXPECT_EQ(page->AbilityCellViews[1]->IconStatBlurred[0]->GetColor().a, 0.0f);
}

TEST_F(DiceAbilityTabTest, ClosingThePageDuringTheRunAppliesTheNewAbilitiesAtOnce)
{
    DiceInfo& kind = Royal(3);
    GiveStock("gold", 1'000'000);
    UiTabViewDiceAbility* page = AbilityPage(kind);
    ASSERT_NE(page, nullptr);
    int finalized = 0;
    engine::ScopedConnection counted = kind.AbilitySys().onUpdated.Add([&finalized](AbilitySystem&) { ++finalized; });
    page->OnClickChangeAbility();
    // No slot is locked by the player here, so both slots open at rank 3 are running.
    ASSERT_EQ(page->PendingCount(), 2u);
    runner->Step(2);
    page->GetGameObject()->SetActive(false);
    EXPECT_EQ(page->PendingCount(), 0u);
    EXPECT_EQ(finalized, 1);
    EXPECT_FALSE(page->AbilityCellViews[1]->PendingAnim());
    // Steps well past the closing, to show that the abandoned run does not finalize the same
    // re-roll a second time.
    runner->Step(200);
    EXPECT_EQ(finalized, 1);
}

TEST_F(DiceAbilityTabTest, TheRKeyReplaysARunOnItsOwnButLeavesAReRollsRunAlone)
{
    DiceInfo& kind = Royal(3);
    GiveStock("gold", 1'000'000);
    UiTabViewDiceAbility* page = AbilityPage(kind);
    ASSERT_NE(page, nullptr);
    int finalized = 0;
    engine::ScopedConnection counted = kind.AbilitySys().onUpdated.Add([&finalized](AbilitySystem&) { ++finalized; });
    UiDiceAbilityCellView& slot = *page->AbilityCellViews[0];
    const std::string value = kind.AbilitySys().Abilities()[0].ValueStr();

    engine::InputDriver::Key(engine::EKeyCode::R);
    // The key press is read during a step, so the run starts only here.
    runner->Step();
    ASSERT_TRUE(slot.PendingAnim());
    // The replay ends on the ability the slot already has, so it can land without changing the
    // value. It is not counted as pending and raises no update.
    EXPECT_EQ(slot.Entries().back(), kind.AbilitySys().Abilities()[0].Row());
    EXPECT_EQ(page->PendingCount(), 0u);
    runner->StepUntil([&slot] { return !slot.PendingAnim(); }, 3000);
    EXPECT_FALSE(slot.PendingAnim());
    EXPECT_EQ(slot.txtValue->Text(), value);
    EXPECT_EQ(finalized, 0);

    page->OnClickChangeAbility();
    // A copy, not a reference: a restarted run would draw new entries, and comparing the slot with
    // itself would not show it.
    const std::vector<const Vessa::RowDiceAbility*> run = slot.Entries();
    runner->Step();
    engine::InputDriver::Key(engine::EKeyCode::R);
    runner->Step();
    EXPECT_EQ(slot.Entries(), run);
    runner->StepUntil([page] { return page->PendingCount() == 0; }, 3000);
    // The one update belongs to the re-roll; neither press of R adds to it.
    EXPECT_EQ(finalized, 1);
}

} // namespace
} // namespace korvane
