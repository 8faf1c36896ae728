// The stat detail of a dice kind (its level rows, the selected level's stats, the rank-up), the
// skill page, and the info tab's formation-effect panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "game/player/formation/formation_effect.h"
#include "game/player/formation/grid_coords_asset.h"
#include "game/screens/lobby/dice/ui_dice_list.h"
#include "game/screens/lobby/dice/ui_dice_skill_tab.h"
#include "game/screens/lobby/dice/ui_stat_detail.h"
#include "game/screens/lobby/lobby_canvas.h"
#include "game/screens/stage/ui_formation_effect.h"
#include "game/screens/widgets/ui_skill_info.h"
#include "game/screens/widgets/ui_stat_text.h"
#include "game/services/media/localizer.h"
#include "game/skills/stats/stat_system.h"
#include "game/tables/rows/row_formation_ability.h"
#include "game/tables/rows/row_skill.h"
#include "game/tables/tables.h"
#include "game/ui/kit/ui_currency.h"
#include "tests/game/screens/lobby/dice_detail_fixture.h"

namespace korvane {
namespace {

// Builds the lobby's dice views from their prefab addresses, hands them a kind wrapped in view
// data and reads back what their widgets show. The static helpers find a level row or a stat line
// in a stat detail, and the other two make the views and put their roots in the inherited roots
// list. A test then clicks, or changes the kind directly; after a direct change it calls RefreshUi
// before it reads the view again. The views get the kind unowned, so the fixture's kinds have to
// outlive them. The last test goes through the whole detail popup, because the formation panel
// depends on which kind the popup is on.
class DiceStatDetailTest : public testing::DiceDetailFixture {
protected:
    // Gives null when the address yields no root or the root has no T, so callers assert on the
    // result. The root is recorded before the component lookup and so is listed even when that
    // lookup fails.
    template <class T> T* Instantiate(std::string_view address)
    {
        engine::GameObject* root = engine::AssetStore::Main().Instantiate(address);
        if (!root)
            return nullptr;
        roots.push_back(root);
        root->SetActive(true);
        return root->GetComponent<T>();
    }

    // The view is fed before the runner steps, since it is the update that starts the scroll.
    // Without the steps, a row asked for by index might not be the one scrolled to.
    UiStatDetail* Detail(DiceInfo& kind)
    {
        auto* view = Instantiate<UiStatDetail>(dice_address::kStatDetail);
        if (view) {
            view->UpdateUi(Unowned(&kind), false);
            runner->Step(30); // the jump to the selected level ends
        }
        return view;
    }

    // The cast turns an absent cell, or one of another type, into null, so a test has to assert on
    // the row before it reads its widgets.
    static UiStackDiceToLevel* Row(UiStatDetail& view, int index)
    {
        return dynamic_cast<UiStackDiceToLevel*>(view.Scroller->GetCellViewAtDataIndex(index));
    }

    // Null entries in Stats are skipped. A stat with no line gives "missing", which fails a text
    // comparison with a readable message instead of a crash.
    static std::string StatShown(UiStatDetail& view, EStat stat)
    {
        for (const auto& line : view.Stats)
            if (line && line->Stat() == stat)
                return line->TxtStatValue->TxtValue->Text();
        return "missing";
    }
};

TEST_F(DiceStatDetailTest, TheLeadersLevelIsSelectedAndATouchedRowMovesTheMarkAndTheStats)
{
    DiceInfo& kind = Royal(1); // one dice at level 3 of 20
    UiStatDetail* view = Detail(kind);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Levels().size(), 20u);
    // Indices count from 0 and levels from 1, so the leader at level 3 is index 2. The list still
    // has a row for all 20 levels, although one dice is held.
    EXPECT_EQ(view->SelectedIndex(), 2);
    ASSERT_EQ(view->Stats.size(), 6u);

    UiStackDiceToLevel* third = Row(*view, 2);
    UiStackDiceToLevel* first = Row(*view, 0);
    ASSERT_NE(third, nullptr) << "the list scrolled to the selected level";
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(third->TxtLevel->Text(), "Lv. 3");
    EXPECT_EQ(third->TxtCount->Text(), "1");
    EXPECT_TRUE(third->GoSelect->ActiveSelf());
    EXPECT_FALSE(third->uiDiceActor->Dimmed());
    // A level without dice: a dimmed dice made at it, and a count of 0.
    EXPECT_EQ(first->TxtLevel->Text(), "Lv. 1");
    EXPECT_EQ(first->TxtCount->Text(), "0");
    EXPECT_FALSE(first->GoSelect->ActiveSelf());
    EXPECT_TRUE(first->uiDiceActor->Dimmed());
    EXPECT_EQ(first->uiDiceActor->ShownLevel(), 1);
    const double hpAt3 = (*kind.LeaderDice().Stats())[EStat::HP].Final();
    EXPECT_EQ(StatShown(*view, EStat::HP), UiStatText::StatValueStr(EStat::HP, hpAt3));

    first->OnClick();
    EXPECT_EQ(view->SelectedIndex(), 0);
    EXPECT_TRUE(first->GoSelect->ActiveSelf());
    EXPECT_FALSE(third->GoSelect->ActiveSelf());
    // No dice is held at level 1, yet its entry has a Leader to take stats from. The strict
    // comparison that follows shows the two levels really differ, so the new text can't be
    // mistaken for stats that never moved.
    const double hpAt1 = (*view->Levels()[0]->Leader->Stats())[EStat::HP].Final();
    EXPECT_LT(hpAt1, hpAt3);
    EXPECT_EQ(StatShown(*view, EStat::HP), UiStatText::StatValueStr(EStat::HP, hpAt1));

    // The same kind again keeps the selection; a kind handed over anew selects its leader's level.
    view->UpdateUi(Unowned(&kind), false);
    EXPECT_EQ(view->SelectedIndex(), 0);
    // The empty view data between the two updates is what makes the same kind count as new.
    // Without it the selection would stay at 0, as the check just before shows.
    view->UpdateUi(ViewData(), false);
    view->UpdateUi(Unowned(&kind), false);
    EXPECT_EQ(view->SelectedIndex(), 2);
}

TEST_F(DiceStatDetailTest, TheRankUpButtonSaysWhyItIsOffRanksUpOnceAndTheTopRankCostsZeroOfZero)
{
    DiceInfo& kind = Royal(1);
    // Gold is in stock from the start, so the disabled button can only be down to the missing exp.
    GiveStock("gold", 1000);
    UiStatDetail* view = Detail(kind);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->BtnRankUp->isActivate);
    EXPECT_EQ(view->BtnLocalize->Key, "not_enough_exp");

    // The exp goes straight into the kind, so the view has to be refreshed before its button and
    // cost are read.
    kind.AddExp(2);
    view->RefreshUi();
    EXPECT_TRUE(view->BtnRankUp->isActivate);
    EXPECT_EQ(view->UiCost->Cost(), 100);
    EXPECT_EQ(view->UiCost->Stock(), 1000);
    // Taken from a level without dice on purpose: its stats have to follow the kind's rank too.
    // The value is kept as a number because the entry is read again after the rank-up.
    const double hpBefore = (*view->Levels()[0]->Leader->Stats())[EStat::HP].Final();

    // One press takes the cost of 100 from the 1000 held, which leaves 900, and uses up the exp
    // that had enabled the button.
    view->OnClickRankUp();
    EXPECT_EQ(kind.Rank(), 2);
    EXPECT_EQ(DiceWallet::Stock("gold"), 900);
    EXPECT_FALSE(view->BtnRankUp->isActivate) << "the new rank has no exp yet";
    EXPECT_EQ(view->BtnLocalize->Key, "not_enough_exp");
    EXPECT_GT((*view->Levels()[0]->Leader->Stats())[EStat::HP].Final(), hpBefore)
        << "a level without dice shows the new rank's stats";
    // The handler is called directly while the button is off, so the refusal has to come from the
    // handler itself and not from the widget.
    view->OnClickRankUp();
    EXPECT_EQ(kind.Rank(), 2) << "a refused rank-up changes nothing";

    // Saving, editing and loading the record reaches the top rank without paying for the ranks
    // between, and keeps the kind's other saved fields.
    DiceInfoData record = kind.Save();
    record.Rank = 5;
    kind.Load(record);
    view->RefreshUi();
    EXPECT_FALSE(view->BtnRankUp->isActivate);
    EXPECT_EQ(view->BtnLocalize->Key, "max_rank");
    EXPECT_EQ(view->UiCost->TxtValue->Text(), "0/0");
}

TEST_F(DiceStatDetailTest, TheSkillPageHoldsOnePooledCellPerKindAndGivesItBackWhenCleared)
{
    // The table's rows are copied, given an icon and loaded back, so the sprite expected further
    // down is known. The size check comes first because row 0 is edited.
    std::vector<Vessa::RowSkill> skills = {Vessa::Tables::Skill().List().begin(), Vessa::Tables::Skill().List().end()};
    ASSERT_EQ(skills.size(), 1u);
    skills[0].Icon = "Sprite/skill_dice.png";
    ASSERT_TRUE(Vessa::Tables::Skill().Load(std::move(skills)).ok);
    DiceInfo& kind = Royal(1);
    auto* page = Instantiate<UiTabViewDiceSkill>(dice_address::kTabDiceSkill);
    ASSERT_NE(page, nullptr);
    // Counts active children of the layout row, so a pooled cell that stays there inactive is not
    // counted. It reads the row afresh on each call.
    const auto cellsShown = [&] {
        int shown = 0;
        engine::Transform* row = page->layoutGroup->GetTransform();
        for (std::size_t i = 0; i < row->ChildCount(); ++i)
            shown += row->GetChild(i)->GetGameObject()->ActiveSelf() ? 1 : 0;
        return shown;
    };

    page->UpdateUi(Unowned(&kind), false);
    UiDiceSkillCellView* cell = page->ActiveSkillInfo();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetTransform()->Parent(), page->layoutGroup->GetTransform());
    EXPECT_EQ(cellsShown(), 1);
    EXPECT_EQ(cell->skillInfo->iconSkill->Sprite(), "Sprite/skill_dice.png");

    DiceInfo* other = kinds->Item(kNormal);
    ASSERT_NE(other, nullptr);
    page->UpdateUi(Unowned(other), false);
    EXPECT_EQ(cellsShown(), 1) << "the cell of the kind before went back to the pool";
    page->UpdateUi(ViewData(), false);
    EXPECT_EQ(page->ActiveSkillInfo(), nullptr);
    EXPECT_EQ(cellsShown(), 0);
}

TEST_F(DiceStatDetailTest, TheInfoTabShowsTheFormationEffectOfARoyalKindOnly)
{
    Vessa::RowFormationAbility ability;
    ability.Key = "fa";
    ability.StatType = EStat::POWER;
    ability.DefaultValue = 5.0f;
    ability.DescKey = "formation_desc_power";
    // The centre (3, 1) is also one of the pattern's cells; that is the cell whose colour is
    // checked once the panel is drawn.
    auto cells = std::make_shared<GridCoordsAsset>();
    cells->center = {3, 1};
    cells->coords = {{2, 1}, {4, 1}, {3, 1}};
    FormationEffect effect(cells, ability);
    std::vector<std::string> askedFor;

    DiceInfo& royal = Royal(1);
    // The popup and the info tab inside it are both needed from the same root, so the helper that
    // returns one component is not used here.
    engine::GameObject* root = engine::AssetStore::Main().Instantiate(dice_address::kDetailPopup);
    ASSERT_NE(root, nullptr);
    roots.push_back(root);
    root->SetActive(true);
    auto* popup = root->GetComponent<UiDiceDetailPopup>();
    auto* info = root->GetComponentInChildren<UiTabDiceTabViewInfo>(true);
    ASSERT_NE(info, nullptr);
    // The hook has to be set before the popup is shown. It logs the key of the dice it was asked
    // about, or an empty text for a dice without a row, and returns the local effect, which
    // therefore has to live as long as the tab can ask.
    info->EffectOf = [&](const DiceClass& dice) -> const FormationEffect* {
        askedFor.push_back(dice.Row() ? dice.Row()->Key : "");
        return &effect;
    };
    DiceInfo* normal = kinds->Item(kNormal);
    ASSERT_NE(normal, nullptr);
    // The list order matters: with the royal kind first, a click to the right leads to the normal
    // one and a click to the left leads back.
    const auto show = [&](DiceInfo* kind) {
        auto data = std::make_shared<DiceDetailInfoData>();
        data->Info = kind;
        data->InfoList = {&royal, normal};
        popup->ShowWithData(ViewData(data), false);
    };
    korvane::UiFormationEffect* panel = info->UiFormationEffect.Get();
    ASSERT_NE(panel, nullptr);

    show(&royal);
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(panel->LocalLevelBonusDesc->Key, "formation_desc_power");
    ASSERT_FALSE(askedFor.empty());
    EXPECT_EQ(askedFor.back(), kRoyal) << "the effect of the kind's display dice";
    UiFormationEffectInfo* pattern = panel->FormationEffectView.Get();
    ASSERT_NE(pattern, nullptr) << "the pattern view sits in the panel";
    runner->Step(60);
    ASSERT_NE(pattern->CellAt(3, 1), nullptr);
    EXPECT_EQ(pattern->CellAt(3, 1)->imgBg->GetColor(), pattern->centerColor) << "the pattern is drawn";

    // The count is taken before moving on, so an unchanged size proves that the hook was not
    // called for the normal kind, and not merely that its result was ignored.
    const std::size_t asked = askedFor.size();
    popup->OnClickRight(); // on to the normal kind
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(askedFor.size(), asked) << "a normal kind has no formation effect to ask for";
    popup->OnClickLeft();
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
}

} // namespace
} // namespace korvane
