// The filter panel built from its template over the player's dice kinds, its tabs and cells
// tapped through the input driver, its choices read back from the dice filter system.
#include "game/screens/stage/ui_filter_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/player/dice/dice_info.h"
#include "game/player/dice/dice_info_system.h"
#include "game/player/dice/dice_system.h"
#include "game/player/korvane_player.h"
#include "game/screens/widgets/ui_icon_dice.h"
#include "game/ui/kit/ui_tab.h"
#include "tests/game/screens/stage/board_fixture.h"

namespace korvane {
namespace {

using ::testing::ElementsAre;

// Checks that a tap in the panel reaches the filter system and that the tabs' records and the
// system agree afterwards. A tap on a cell changes the selection in the tab's records and the
// target in that category's filter; a tap on a tab changes the active category. The filter system
// is reached through static calls and shared by the tests, so it is initialised before and after
// each one. The player gets its dice before the panel that lists their kinds is built.
class UiFilterViewTest : public testing::BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        DiceFilterSystem::Initialize();
        player = engine::GameObject::Create("KorvanePlayer")->AddComponent<KorvanePlayer>();
        DiceSystem& dice = player->MakeDiceSys();
        // Each dice gets its own uid, 1 to 4, so the two of the normal kind stay separate dice and
        // show up as one record with a count of 2.
        int uid = 0;
        // The info list holds them in table order: the normal (rare), the epic royal, the legend.
        for (const char* key : {kBoth, kNormal, kRoyalB, kNormal})
            dice.AddDice(std::make_unique<DiceClass>(key, 1, 0, ++uid));
        player->MakeDiceInfoSys();
        RegisterDiceWidgetTemplates(engine::AssetStore::Main());
        RegisterFilterViewTemplates(engine::AssetStore::Main());
        engine::GameObject* object =
            engine::AssetStore::Main().Instantiate(stage_address::kFilterView, canvas->GetTransform());
        ASSERT_NE(object, nullptr);
        panel = object->GetComponent<UiFilterView>();
        ASSERT_NE(panel, nullptr);
        group = panel->categoryGroup.Get();
        diceTab = object->GetComponentInChildren<UiTabViewFilterDice>(true);
        typeTab = object->GetComponentInChildren<UiTabViewFilterDiceType>(true);
        tagTab = object->GetComponentInChildren<UiTabViewFilterSkillTag>(true);
        ASSERT_TRUE(group && diceTab && typeTab && tagTab);
        // Narrow, so that the seven skill tags scroll well past the fourth.
        engine::RectTransform::Of(tagTab->GetGameObject())->SetSizeDelta({400.0f, 130.0f});
        DiceFilterSystem::onUpdated().Add([this] { ++notices; });
        runner->Step();
    }

    void TearDown() override
    {
        // The dice filter can hold a pointer to one of the player's kinds, so it is cleared before
        // the base takes the runner down.
        DiceFilterSystem::Initialize();
        BoardFixture::TearDown();
    }

    // One frame down and one frame up, with no hold, where a pick-up in the base fixture waits ten
    // frames before it moves.
    void TapAt(engine::Vector2 point)
    {
        ui->Press(point);
        ui->Step();
        ui->Release();
        ui->Step();
    }
    void TapTab(const char* key) { TapAt(*engine::UiTestDriver::ScreenCenterOf(group->GetTab(key)->GetGameObject())); }
    // The index is that of the data record, which has to be in view to have a cell. A failed
    // assertion leaves just this helper; the test goes on, marked as failed.
    template <class TView> void TapCell(TView& view, int index)
    {
        engine::ListCellView* cell = view.Scroller.Get()->GetCellViewAtDataIndex(index);
        ASSERT_NE(cell, nullptr) << index;
        TapAt(*engine::UiTestDriver::ScreenCenterOf(cell->GetGameObject()));
    }
    // Reads the records, not the cells, so entries scrolled out of view are included, in data
    // order.
    template <class TView> static std::vector<bool> Selection(const TView& view)
    {
        std::vector<bool> out;
        for (const auto& record : view.CellDatas())
            out.push_back(record->bSelected.Value());
        return out;
    }
    DiceInfo* Kind(const char* key) const { return player->DiceInfoSys()->Item(key); }
    // The cast from the base type is not checked, so the category asked for and the type named
    // have to match, here and in the two accessors after it.
    const Filter::FilterDice& DiceFilter() const
    {
        return static_cast<const Filter::FilterDice&>(DiceFilterSystem::Get(EFilterCategory::DICE));
    }
    const Filter::FilterSkillTag& TagFilter() const
    {
        return static_cast<const Filter::FilterSkillTag&>(DiceFilterSystem::Get(EFilterCategory::SKILL_TAG));
    }
    const Filter::FilterDiceType& TypeFilter() const
    {
        return static_cast<const Filter::FilterDiceType&>(DiceFilterSystem::Get(EFilterCategory::DICE_TYPE));
    }

    KorvanePlayer* player = nullptr;
    UiFilterView* panel = nullptr;
    UiTabGroup* group = nullptr;
    UiTabViewFilterDice* diceTab = nullptr;
    UiTabViewFilterDiceType* typeTab = nullptr;
    UiTabViewFilterSkillTag* tagTab = nullptr;
    int notices = 0;
};

TEST_F(UiFilterViewTest, TheDiceTabListsTheOwnedKindsByTheirLeadersGradeWithTheirCounts)
{
    EXPECT_EQ(group->Selected(), "DICE");
    ASSERT_EQ(diceTab->CellDatas().size(), 3u) << "only owned kinds";
    std::vector<std::string> keys;
    std::vector<int> counts;
    for (const auto& record : diceTab->CellDatas()) {
        keys.push_back(record->Info->DiceKey());
        counts.push_back(record->CountTotal);
    }
    // The dice were added as legend, normal, epic, normal. The records run from the highest grade
    // down, and the two normal dice share the last one.
    EXPECT_THAT(keys, ElementsAre(kBoth, kRoyalB, kNormal)) << "legend, epic, rare";
    EXPECT_THAT(counts, ElementsAre(1, 1, 2));
    auto* cell = dynamic_cast<UiFilterDiceCell*>(diceTab->Scroller.Get()->GetCellViewAtDataIndex(2));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->goDice.Get()->ActiveSelf());
    EXPECT_EQ(cell->txtCount.Get()->Text(), "2");
    EXPECT_FALSE(cell->goSelect.Get()->ActiveSelf());
}

TEST_F(UiFilterViewTest, ATapSelectsOneCellAndASecondTapOnItClearsTheFilter)
{
    TapTab("DICE_TYPE");
    EXPECT_EQ(DiceFilterSystem::ActiveCategory(), EFilterCategory::DICE_TYPE);
    // NONE has no cell of its own: it is the state reached by clearing the choice.
    ASSERT_EQ(typeTab->CellDatas().size(), 2u);
    TapCell(*typeTab, 0);
    EXPECT_THAT(Selection(*typeTab), ElementsAre(true, false));
    EXPECT_EQ(TypeFilter().TargetType, EDiceType::ROYAL);
    // The chosen cell stands larger and higher once its tween ends.
    auto* chosen = dynamic_cast<UiFilterDiceTypeCell*>(typeTab->Scroller.Get()->GetCellViewAtDataIndex(0));
    ASSERT_NE(chosen, nullptr);
    ui->Step(30);
    EXPECT_TRUE(chosen->goSelect.Get()->ActiveSelf());
    EXPECT_FLOAT_EQ(chosen->rtViewRoot.Get()->GetTransform()->LocalScale().x, 1.05f);
    EXPECT_FLOAT_EQ(chosen->rtViewRoot.Get()->AnchoredPosition().y, 2.5f);
    TapCell(*typeTab, 1);
    EXPECT_THAT(Selection(*typeTab), ElementsAre(false, true)) << "the other is deselected";
    EXPECT_EQ(TypeFilter().TargetType, EDiceType::NORMAL);
    // Earlier taps raise notices too, so the clearing tap is measured by the difference, which has
    // to be exactly one.
    const int before = notices;
    TapCell(*typeTab, 1);
    EXPECT_THAT(Selection(*typeTab), ElementsAre(false, false));
    EXPECT_EQ(TypeFilter().TargetType, EDiceType::NONE);
    EXPECT_EQ(typeTab->LastSelected(), EDiceType::NONE);
    EXPECT_EQ(notices, before + 1) << "the popup hears every choice";
}

TEST_F(UiFilterViewTest, TheTabsKeepTheirChoiceAcrossCategoryChangesAndTheFilterFollowsTheTabShown)
{
    TapCell(*diceTab, 1); // the epic royal
    EXPECT_EQ(DiceFilter().TargetDice, Kind(kRoyalB));
    // Each category has a filter of its own, so choosing a tag leaves the chosen kind in place;
    // changing tabs changes which filter is active.
    TapTab("SKILL_TAG");
    TapCell(*tagTab, 3); // PIERCING
    EXPECT_EQ(TagFilter().TargetTag, static_cast<std::int32_t>(ESkillAttributeTag::PIERCING));
    TapTab("DICE");
    EXPECT_EQ(DiceFilterSystem::ActiveCategory(), EFilterCategory::DICE);
    EXPECT_THAT(Selection(*diceTab), ElementsAre(false, true, false)) << "the rebuilt tab shows the same kind";
    EXPECT_EQ(diceTab->LastSelected(), kRoyalB);
    EXPECT_EQ(DiceFilter().TargetDice, Kind(kRoyalB));
    TapTab("SKILL_TAG");
    EXPECT_EQ(DiceFilterSystem::ActiveCategory(), EFilterCategory::SKILL_TAG) << "with its previous tag";
    EXPECT_EQ(Selection(*tagTab)[3], true);
    EXPECT_EQ(DiceFilter().TargetDice, Kind(kRoyalB)) << "the kind stays in the dice filter";

    // Hidden and shown again, the panel announces its tab once more.
    DiceFilterSystem::SelectFilterCategory(EFilterCategory::DICE, false);
    // The system now says DICE while the panel still has the skill tags selected. The last check
    // can't pass on a leftover value: SKILL_TAG has to be announced again when the panel is
    // reactivated.
    panel->SetActivate(false);
    panel->SetActivate(true);
    EXPECT_EQ(DiceFilterSystem::ActiveCategory(), EFilterCategory::SKILL_TAG);
}

TEST_F(UiFilterViewTest, TheSkillTagTabShowsTheSelectedTagSecondAfterARebuildAndATapDoesNotMoveIt)
{
    TapTab("SKILL_TAG");
    engine::ListView* list = tagTab->Scroller.Get();
    TapCell(*tagTab, 3);
    ui->Step(30);
    EXPECT_EQ(list->StartDataIndex(), 0) << "a tap does not move the list";
    // The rebuild is what places the list: the selected index 3 less one gives 2 as the first
    // record shown, where the tap had left the start at 0.
    panel->UpdateTabView(group->GetTab("SKILL_TAG"), true);
    ui->Step(30);
    EXPECT_EQ(list->StartDataIndex(), 2) << "the fourth tag shows second";
    EXPECT_FLOAT_EQ(list->ScrollPosition(),
                    list->GetScrollPositionForDataIndex(2, engine::ECellViewPosition::BEFORE) - list->Spacing())
        << "with the gap before it";

    // A second tap on the chosen tag deselects it, so the rebuild that follows has no record to
    // place and goes back to position 0.
    TapCell(*tagTab, 3); // cleared
    panel->UpdateTabView(group->GetTab("SKILL_TAG"), true);
    ui->Step(30);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f) << "no selection: the start";
}

TEST_F(UiFilterViewTest, ResetRaisesThePanelsEventAndATabsResetClearsOnlyItsDisplay)
{
    int resets = 0;
    panel->onResetFilter.Add([&] { ++resets; });
    TapCell(*diceTab, 0);
    ui->Tap("btnReset");
    EXPECT_EQ(resets, 1);
    // Clears the tab's selection and its remembered key without writing to the filter, which still
    // targets the kind of record 0.
    diceTab->OnClickResetFilter();
    EXPECT_THAT(Selection(*diceTab), ElementsAre(false, false, false));
    EXPECT_EQ(diceTab->LastSelected(), "");
    EXPECT_EQ(DiceFilter().TargetDice, Kind(kBoth)) << "the filter system is the popup's to reset";
}

TEST_F(UiFilterViewTest, AfterAnAutomaticMergeTheCountsChangeAndTheChosenKindStays)
{
    TapCell(*diceTab, 2); // the normal kind, two dice
    DiceInfo* normal = Kind(kNormal);
    // No merge is run: the kind loses one of its two members, and OnAutoMerged has to bring the
    // count from 2 down to 1. The record keeps index 2 and stays selected.
    normal->RemoveMember(*normal->MemberDices().front());
    panel->OnAutoMerged();
    EXPECT_EQ(diceTab->CellDatas()[2]->CountTotal, 1);
    EXPECT_THAT(Selection(*diceTab), ElementsAre(false, false, true));
}

// Needs no fixture, since the key is the sole input. An unknown key gives an empty optional
// instead of falling back to some category.
TEST(FilterCategoryTest, TabKeysAreReadIgnoringCase)
{
    EXPECT_EQ(FilterCategoryOfKey("dice_type"), EFilterCategory::DICE_TYPE);
    EXPECT_EQ(FilterCategoryOfKey("Skill_Tag"), EFilterCategory::SKILL_TAG);
    EXPECT_EQ(FilterCategoryOfKey("DICE"), EFilterCategory::DICE);
    EXPECT_EQ(FilterCategoryOfKey("RUNE"), std::nullopt);
}

} // namespace
} // namespace korvane
