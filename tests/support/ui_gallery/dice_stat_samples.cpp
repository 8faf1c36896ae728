/*
 * Fills dice templates of the gallery with one royal dice kind taken from the game's tables.
 * DiceStatSamples pairs each template address with a function that looks up its view on the given
 * root and hands it the kind from RoyalKind, which is built on first use and shared by all the
 * samples. When the view or the kind is missing, a sample leaves the template as it was built. The
 * formation sample uses an address of its own, which RegisterDiceStatGalleryTemplates ties to the
 * ordinary detail popup template.
 */
#include "tests/support/ui_gallery/dice_stat_samples.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_info.h"
#include "game/player/dice/dice_info_system.h"
#include "game/player/formation/formation_system.h"
#include "game/screens/lobby/dice/dice_templates.h"
#include "game/screens/lobby/dice/ui_dice_detail.h"
#include "game/screens/lobby/dice/ui_dice_skill_tab.h"
#include "game/screens/lobby/dice/ui_stat_detail.h"
#include "game/screens/lobby/lobby_canvas.h"
#include "game/screens/widgets/ui_skill_info.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/tables.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/view_data.h"

namespace korvane::testing {
namespace {

constexpr std::string_view kInfoFormation = "UiPrefab/Dice/Gallery/dice_detail_info_formation.prefab";

// The kinds of the game's tables with the first royal kind owned: one dice at level 3, rank 2.
DiceInfo* RoyalKind()
{
    // Runs once, and a null result is kept too: the dice table has to be filled before the first
    // call, since rows loaded later would not be noticed.
    static DiceInfo* kind = [] {
        // Both are static because the returned pointer comes from the system, which in turn was
        // given a raw pointer to the dice.
        static std::unique_ptr<DiceClass> dice;
        static std::unique_ptr<DiceInfoSystem> system;
        const Vessa::RowDice* royal = nullptr;
        for (const Vessa::RowDice& row : Vessa::Tables::Dice())
            if (row.DiceType == EDiceType::ROYAL) {
                royal = &row;
                break;
            }
        if (!royal)
            return static_cast<DiceInfo*>(nullptr);
        dice = std::make_unique<DiceClass>(royal->Key, 3, 0, 0);
        dice->Initialize();
        system = std::make_unique<DiceInfoSystem>(std::vector<DiceClass*>{dice.get()});
        DiceInfo* owned = system->Item(royal->Key);
        if (owned) {
            // Going through Save and Load changes the rank fields alone and carries the rest of
            // the record over as it was.
            DiceInfoData record = owned->Save();
            record.Rank = 2;
            record.RankExp = 1;
            owned->Load(record);
        }
        return owned;
    }();
    return kind;
}

// The royal kind's own effect, as the player's formation system makes it.
const FormationEffect* EffectOf(const DiceClass& dice)
{
    // Made on the first call and never deleted, so effects are asked of the same formation system
    // for the whole run.
    static FormationSystem* formations = new FormationSystem(GridInfo{7, 3});
    return formations->EffectOf(dice);
}

} // namespace

std::vector<TemplateSample> DiceStatSamples()
{
    return {
        {dice_address::kStatDetail,
         [](engine::GameObject* root) {
             if (auto* view = root->GetComponent<UiStatDetail>(); view && RoyalKind())
                 view->UpdateUi(Unowned(RoyalKind()), false);
         }},
        {dice_address::kTabDiceSkill,
         [](engine::GameObject* root) {
             if (auto* page = root->GetComponent<UiTabViewDiceSkill>(); page && RoyalKind())
                 page->UpdateUi(Unowned(RoyalKind()), false);
         }},
        {dice_address::kDiceSkillCellView,
         [](engine::GameObject* root) {
             auto* cell = root->GetComponent<UiDiceSkillCellView>();
             DiceInfo* kind = RoyalKind();
             if (cell && kind)
                 cell->RefreshUi(kind, kind->LeaderDice().DiceSkillRow(), kind->LeaderDice().SkillLevel());
         }},
        {kInfoFormation,
         [](engine::GameObject* root) {
             auto* popup = root->GetComponent<UiDiceDetailPopup>();
             DiceInfo* kind = RoyalKind();
             auto* info = root->GetComponentInChildren<UiTabDiceTabViewInfo>(true);
             if (!popup || !info || !kind)
                 return;
             // Assigned before ShowWithData, so the function is already in place when the popup
             // passes its data on to the tab.
             info->EffectOf = EffectOf;
             auto data = std::make_shared<DiceDetailInfoData>();
             data->Info = kind;
             popup->ShowWithData(ViewData(data), false);
         }},
    };
}

void RegisterDiceStatGalleryTemplates()
{
    ui::RegisterTemplate(engine::AssetStore::Main(), std::string(kInfoFormation), DiceDetailPopupTemplate);
}

} // namespace korvane::testing
