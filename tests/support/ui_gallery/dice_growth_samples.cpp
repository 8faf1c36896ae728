/*
 * Puts the dice detail popup and the cube bonus gauge into fixed states for the gallery. Each
 * sample pairs a template address with a function that fills the object built from it. The popup
 * samples pick a kind from one shared DiceInfoSystem, adjust its runes or abilities if needed, and
 * open the wanted tab through ShowTab. The kinds and the inventory live in statics, so what one
 * sample changes is still there for the next, and the helpers have to cope with work already done.
 */
#include "tests/support/ui_gallery/dice_growth_samples.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_info.h"
#include "game/player/dice/dice_info_system.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/screens/lobby/dice/dice_templates.h"
#include "game/screens/lobby/dice/ui_dice_detail.h"
#include "game/screens/lobby/dice/ui_tab_ability.h"
#include "game/screens/lobby/dice/ui_tab_cube_gauge.h"
#include "game/services/palette/game_palette.h"
#include "game/tables/tables.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/ui_tab.h"
#include "game/ui/view_data.h"

namespace korvane::testing {
namespace {

// These five addresses all get the same popup template; only the fill functions make the pictures
// differ.
constexpr std::string_view kCubeNotOwned = "UiPrefab/Dice/Gallery/dice_detail_cube_not_owned.prefab";
constexpr std::string_view kAbilityNotOwned = "UiPrefab/Dice/Gallery/dice_detail_ability_not_owned.prefab";
constexpr std::string_view kRuneActive = "UiPrefab/Dice/Gallery/dice_detail_rune_active.prefab";
constexpr std::string_view kRuneOtherSelected = "UiPrefab/Dice/Gallery/dice_detail_rune_other_selected.prefab";
constexpr std::string_view kAbilityRolling = "UiPrefab/Dice/Gallery/dice_detail_ability_rolling.prefab";

// Two kinds of the game's tables: the first owned (one dice at level 3, rank 3), the other not.
DiceInfoSystem& GrowthKinds()
{
    // Built once and kept until the program ends, so the plain pointers handed out by Kind stay
    // good between samples. The dice is static as well because the owned list refers to it by
    // plain pointer.
    static DiceInfoSystem* kinds = [] {
        static std::unique_ptr<DiceClass> dice;
        std::vector<DiceClass*> owned;
        if (Vessa::Tables::Dice().Count() > 0) {
            dice = std::make_unique<DiceClass>(Vessa::Tables::Dice().ElementAt(0)->Key, 3, 0, 0);
            dice->Initialize();
            owned.push_back(dice.get());
        }
        auto* system = new DiceInfoSystem(owned);
        for (const auto& kind : system->DiceInfoList())
            if (kind->bOwned()) {
                // Going through the saved record changes the rank alone and keeps the other saved
                // values of the kind.
                DiceInfoData record = kind->Save();
                record.Rank = 3;
                kind->Load(record);
            }
        return system;
    }();
    return *kinds;
}

// Gives the first kind with that ownership, or null if there is none. With an empty dice table no
// kind is owned, so callers have to check.
DiceInfo* Kind(bool owned)
{
    for (const auto& kind : GrowthKinds().DiceInfoList())
        if (kind->bOwned() == owned)
            return kind.get();
    return nullptr;
}

// The player's items at their defaults, with at least amount of the key.
void HoldStock(std::string_view key, std::int64_t amount)
{
    static InventorySystem inventory;
    // An inventory that is already bound is used as it is; only without one is the static one
    // bound and loaded.
    if (!InventorySystem::instance()) {
        InventorySystem::Bind(&inventory);
        std::string error;
        (void)inventory.LoadJson("", &error);
    }
    // Adds only the shortfall: asked for 100 with 30 in stock it adds 70, and with 150 it adds
    // nothing.
    if (const std::int64_t stock = InventorySystem::Stock(key); stock < amount)
        (void)InventorySystem::Add(key, amount - stock);
}

// The owned kind's first rune active, and the rune of that index selected.
DiceInfo* RuneKind(std::size_t selected)
{
    DiceInfo* kind = Kind(true);
    // A kind with too few runes is returned unchanged, so its page still shows. Past this check
    // the list has at least one rune, which the calls to front() below rely on.
    if (!kind || kind->RuneSys().Runes().size() <= selected)
        return kind;
    RuneSystem& runes = kind->RuneSys();
    HoldStock("rune_stone", 100);
    (void)runes.TrySelectRune(*runes.Runes().front());
    // The kind is shared between samples, so the first rune may already be active from an earlier
    // one. The activation takes no rune and follows the selection just made, which is why the
    // wanted rune is selected only afterwards.
    if (!runes.Runes().front()->Activate())
        (void)runes.TryRuneActivate();
    (void)runes.TrySelectRune(*runes.Runes()[selected]);
    return kind;
}

// Leaves the root as the template built it when it has no popup or there is no kind to show.
void ShowTab(engine::GameObject* root, DiceInfo* kind, ETabDiceDetailMenu menu)
{
    auto* popup = root->GetComponent<UiDiceDetailPopup>();
    if (!popup || !kind)
        return;
    auto data = std::make_shared<DiceDetailInfoData>();
    data->Info = kind;
    popup->ShowWithData(ViewData(data), false);
    // Tabs are found by name, so the names in the group must match those of the enumeration.
    if (UiTabGroup* group = popup->TabGroup.Get())
        group->Select(std::string(engine::EnumName(menu)), true);
}

} // namespace

std::vector<TemplateSample> DiceGrowthSamples()
{
    return {
        {kCubeNotOwned, [](engine::GameObject* root) { ShowTab(root, Kind(false), ETabDiceDetailMenu::DICE_CUBE); }},
        {kAbilityNotOwned,
         [](engine::GameObject* root) { ShowTab(root, Kind(false), ETabDiceDetailMenu::DICE_ABILITY); }},
        // The active rune selected, and the active rune beside a selected one: the four icon
        // looks between them and the plain rune page.
        {kRuneActive, [](engine::GameObject* root) { ShowTab(root, RuneKind(0), ETabDiceDetailMenu::DICE_RUNE); }},
        {kRuneOtherSelected,
         [](engine::GameObject* root) { ShowTab(root, RuneKind(1), ETabDiceDetailMenu::DICE_RUNE); }},
        // A re-roll half a second into its runs: icons on their way down, the values unknown.
        {kAbilityRolling,
         [](engine::GameObject* root) {
             DiceInfo* kind = Kind(true);
             ShowTab(root, kind, ETabDiceDetailMenu::DICE_ABILITY);
             auto* popup = root->GetComponent<UiDiceDetailPopup>();
             UiTab* tab = popup && popup->TabGroup ? popup->TabGroup->GetTab("DICE_ABILITY") : nullptr;
             auto* page = tab ? dynamic_cast<UiTabViewDiceAbility*>(tab->view.Get()) : nullptr;
             if (!kind || !page)
                 return;
             // The price is put in stock before the click, so that the re-roll does not fail for
             // lack of gold.
             HoldStock("gold", kind->AbilitySys().CostChangeAbility().Value());
             page->OnClickChangeAbility();
             // 30 steps of 1/60 s make the half second. Stepping all slots within each frame keeps
             // them level, and a slot whose run has ended is skipped.
             for (int frame = 0; frame < 30; ++frame)
                 for (const auto& slot : page->AbilityCellViews)
                     if (slot && slot->PendingAnim())
                         slot->AdvanceRun(1.0f / 60.0f);
         }},
        // A side's bonus gauge six steps into a threshold of ten.
        {cube_address::kBonusGauge,
         [](engine::GameObject* root) {
             auto* gauge = root->GetComponent<UiCubeBonusGauge>();
             if (!gauge)
                 return;
             const CubeStatColor* palette = GamePalette::GetCubeStatColor(EStat::POWER);
             CubeStatColor colour; // without a palette entry
             colour.ActiveColor = {1.0f, 0.55f, 0.2f, 1.0f};
             colour.InactiveColor = {0.25f, 0.25f, 0.3f, 1.0f};
             // The fixed colours above remain when the palette has no entry for the stat.
             if (palette)
                 colour = *palette;
             // Six of ten: the loop below gives parts 0 to 5 the active colour and any later ones
             // the inactive colour.
             gauge->RefreshUi(EStat::POWER, colour, 6, 10, 0.1);
             // The picture is taken at once: the parts as the fill leaves them.
             for (std::size_t i = 0; i < gauge->Parts().size(); ++i)
                 if (engine::Image* image = gauge->Parts()[i]->ImgPart.Get())
                     image->SetColor(i < 6 ? colour.ActiveColor : colour.InactiveColor);
         }},
    };
}

void RegisterDiceGrowthGalleryTemplates()
{
    // The gauge's address is not in this list; only the popup variants are registered here.
    for (std::string_view address : {kCubeNotOwned, kAbilityNotOwned, kRuneActive, kRuneOtherSelected, kAbilityRolling})
        ui::RegisterTemplate(engine::AssetStore::Main(), std::string(address), DiceDetailPopupTemplate);
}

} // namespace korvane::testing
