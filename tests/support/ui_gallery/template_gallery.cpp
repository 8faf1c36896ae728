#include "tests/support/ui_gallery/template_gallery.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/assets/asset_store.h"
#include "engine/reactive/reactive_property.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/stage/stage_scene.h"
#include "game/player/formation/formation.h"
#include "game/player/formation/formation_effect.h"
#include "game/player/formation/grid_coords_asset.h"
#include "game/player/formation/slot_content.h"
#include "game/player/formation/slot_effect_gacha.h"
#include "game/screens/stage/stage_popups.h"
#include "game/screens/stage/ui_formation.h"
#include "game/screens/stage/ui_formation_effect.h"
#include "game/screens/stage/ui_grid.h"
#include "game/screens/stage/ui_hud.h"
#include "game/screens/stage/ui_slot_effect_gacha.h"
#include "game/startup/game_scenes.h"
#include "game/tables/rows/row_formation_ability.h"
#include "game/tables/rows/row_slot_effect.h"
#include "game/tables/rows/row_slot_gacha.h"
#include "game/tables/tables.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_reward_popup.h"
#include "game/ui/ui_shared_popups.h"
#include "game/ui/ui_toast.h"

namespace korvane::testing {
namespace {

template <class TPopup, class TData> void ShowWith(engine::GameObject* root, TData data)
{
    if (auto* popup = root->GetComponent<TPopup>())
        popup->ShowWithData(ViewData(std::make_shared<TData>(std::move(data))), false);
}

void SetText(const engine::Ref<UiText>& text, const std::string& value)
{
    if (UiText* live = text.Get())
        live->Set(value);
}

void HudSample(engine::GameObject* root)
{
    auto* hud = root->GetComponent<UiHud>();
    if (!hud)
        return;
    SetText(hud->txtStageName, "Chapter 1-10");
    SetText(hud->txtTimer, "02:59");
    SetText(hud->txtWave, "Wave 10/10");
    SetText(hud->txtCaution, "Boss incoming");
    SetText(hud->txtKill, "1,234");
    SetText(hud->txtState, "ON_PLAY");
}

void RewardCellSample(engine::GameObject* root)
{
    if (auto* cell = root->GetComponent<UiRewardCell>()) {
        SetText(cell->txtKey, "gold");
        SetText(cell->txtValue, "x12,345");
    }
}

// The full 7 x 3 board: the royal-only centre, a closed cell and two cells lit by an effect.
void GridSample(engine::GameObject* root)
{
    auto* grid = root->GetComponent<UiGrid>();
    if (!grid)
        return;
    grid->Initialize(GridInfo{7, 3}, true);
    grid->LockCoords({{6, 2}});
    const std::vector<GridCoordinate> lit = {{2, 1}, {4, 1}};
    grid->Highlight(&lit);
}

// A formation tab with its full 7 x 3 board: the master mark on the centre and a closed corner.
void FormationTabSample(engine::GameObject* root)
{
    auto* tab = root->GetComponent<UiFormation>();
    if (!tab)
        return;
    tab->UpdateUi(std::make_shared<Formation>(0, GridInfo{7, 3}, 0.6f));
    if (UiFormationGrid* grid = tab->FormationGrid.Get())
        grid->LockCoords({{6, 2}});
}

// A cross of four cells around the centre, drawn as it stands once the wave has settled.
void FormationEffectSample(engine::GameObject* root)
{
    auto* view = root->GetComponent<UiFormationEffectInfo>();
    if (!view)
        return;
    static const Vessa::RowFormationAbility row = [] {
        Vessa::RowFormationAbility ability;
        ability.Key = "sample";
        return ability;
    }();
    static const FormationEffect effect(
        [] {
            auto cells = std::make_shared<GridCoordsAsset>();
            cells->center = {3, 1};
            cells->coords = {{2, 1}, {4, 1}, {3, 0}, {3, 2}};
            return cells;
        }(),
        row);
    view->RefreshUi(&effect);
}

// The editor's four gacha cells: locked, open with a tier-1 effect, with a tier-3 effect, and open
// without one. The gachas live until the next sample of the grid.
struct GachaSample {
    engine::ReactiveProperty<int> level{5};
    SlotEffectGachaSystem system;
    std::unique_ptr<SlotEffectPreset> preset;
};

void SlotEffectGachaGridSample(engine::GameObject* root)
{
    static std::unique_ptr<GachaSample> sample;
    auto* grid = root->GetComponent<UiGrid>();
    if (!grid)
        return;
    sample.reset();
    const auto gacha = [](std::string key, int requireLevel, int price) {
        Vessa::RowSlotGacha row;
        row.Key = std::move(key);
        row.Active = 1;
        row.RequireLevel = requireLevel;
        row.MinTier = 1;
        row.MaxTier = 3;
        row.GachaCurrencyType = "slot_effect_ticket";
        row.DefaultPrice = price;
        return row;
    };
    const auto effect = [](std::string key, int tier) {
        Vessa::RowSlotEffect row;
        row.Key = std::move(key);
        row.Tier = tier;
        row.IconAddr = "Atlas/slot_effect.spriteatlas[" + row.Key + "]";
        return row;
    };
    if (!Vessa::Tables::SlotGacha()
             .Load({gacha("sample_locked", 10, 1), gacha("sample_tier1", 1, 1), gacha("sample_tier3", 1, 2),
                    gacha("sample_empty", 1, 3)})
             .ok ||
        !Vessa::Tables::SlotEffect().Load({effect("se_split_1", 1), effect("se_power_3", 3)}).ok)
        return;
    sample = std::make_unique<GachaSample>();
    sample->preset = std::make_unique<SlotEffectPreset>(sample->system, GridInfo{}, sample->level);
    const auto& gachas = sample->preset->List();
    if (gachas.size() < 4)
        return;
    gachas[1]->UpdateData(SlotEffectGachaData{"sample_tier1", "se_split_1", 1, 1, 0, false, {{1, 0}}});
    gachas[2]->UpdateData(SlotEffectGachaData{"sample_tier3", "se_power_3", 2, 1, 0, false, {{5, 2}}});
    grid->Initialize();
    for (const auto& each : gachas)
        grid->UpdateContent(std::nullopt, std::make_shared<SlotEffectContent>(each.get(), nullptr));
    // The descriptions as the texts table gives them.
    const char* descriptions[] = {"", "Skills fire 1 more projectile.", "Power +30% for every skill.", ""};
    for (std::size_t i = 0; i < grid->Slots().size() && i < 4; ++i)
        if (auto* cell = dynamic_cast<UiSlotEffectGacha*>(grid->Slots()[i].Get()); cell && *descriptions[i])
            SetText(cell->TxtDesc, descriptions[i]);
}

const std::array<TemplateSample, 10> kSamples = {{
    {stage_address::kResultPopup,
     [](engine::GameObject* root) {
         ShowWith<UiResultPopup>(root, StageResultData{nullptr, EGameClearType::CLEAR});
     }},
    {stage_address::kHud, HudSample},
    {ui_address::kNoticePopup,
     [](engine::GameObject* root) {
         ShowWith<UiNoticePopup>(root, NoticeInfo{"SystemMaintenance", {}});
     }},
    {ui_address::kErrorPopup,
     [](engine::GameObject* root) {
         ShowWith<UiErrorPopup>(root, ErrorInfo{"USE_GUEST_ACCOUNT_DESC", {}});
     }},
    {ui_address::kToastPopup,
     [](engine::GameObject* root) { ShowWith<UiToastPopup>(root, std::string("Not enough gold")); }},
    {ui_address::kRewardCell, RewardCellSample},
    {stage_address::kGrid, GridSample},
    {stage_address::kFormationTab, FormationTabSample},
    {stage_address::kFormationEffectInfo, FormationEffectSample},
    {stage_address::kSlotEffectGachaGrid, SlotEffectGachaGridSample},
}};

} // namespace

std::span<const TemplateSample> TemplateSamples() { return kSamples; }

void RegisterEveryTemplate()
{
    RegisterGameScenes();
    // The stage scene's templates are registered with it: the battle's, then its screens'.
    RegisterStageTemplates(engine::AssetStore::Main());
    RegisterStageScreenTemplates(engine::AssetStore::Main());
}

std::vector<std::string> UiTemplateAddresses()
{
    engine::AssetStore& store = engine::AssetStore::Main();
    std::vector<std::string> addresses;
    for (std::string& address : store.TemplateAddresses()) {
        const engine::GameObject* stored = store.LoadTemplate(address);
        if (stored && stored->GetComponent<engine::RectTransform>())
            addresses.push_back(std::move(address));
    }
    return addresses;
}

engine::GameObject* ShowTemplate(std::string_view address, engine::Transform* screenCanvas)
{
    engine::AssetStore& store = engine::AssetStore::Main();
    const engine::GameObject* stored = store.LoadTemplate(address);
    if (!stored)
        return nullptr;
    engine::GameObject* root =
        store.Instantiate(address, stored->GetComponent<engine::Canvas>() ? nullptr : screenCanvas);
    if (!root)
        return nullptr;
    root->SetActive(true);
    const auto samples = TemplateSamples();
    const auto sample = std::find_if(samples.begin(), samples.end(),
                                     [address](const TemplateSample& s) { return s.address == address; });
    if (sample != samples.end())
        sample->apply(root);
    return root;
}

std::filesystem::path GalleryFile(const std::filesystem::path& folder, std::string_view address)
{
    std::string name(address);
    if (const auto dot = name.rfind('.'); dot != std::string::npos && name.find('/', dot) == std::string::npos)
        name.erase(dot);
    std::replace(name.begin(), name.end(), '/', '_');
    return folder / (name + ".png");
}

} // namespace korvane::testing
