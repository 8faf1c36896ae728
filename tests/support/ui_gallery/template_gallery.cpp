#include "tests/support/ui_gallery/template_gallery.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/assets/asset_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/stage/stage_scene.h"
#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_info_system.h"
#include "game/player/formation/formation.h"
#include "game/player/formation/formation_effect.h"
#include "game/player/formation/formation_system.h"
#include "game/player/formation/grid_coords_asset.h"
#include "game/screens/stage/stage_popups.h"
#include "game/screens/stage/ui_dice_inventory.h"
#include "game/screens/stage/ui_filter_view.h"
#include "game/screens/stage/ui_formation.h"
#include "game/screens/stage/ui_formation_effect.h"
#include "game/screens/stage/ui_formation_popup.h"
#include "game/screens/stage/ui_grid.h"
#include "game/screens/stage/ui_hud.h"
#include "game/screens/widgets/ui_icon_dice.h"
#include "game/startup/game_scenes.h"
#include "game/tables/loader/table_resources.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/rows/row_formation_ability.h"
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

// The formation editor over five empty boards: the placing mode turns itself on.
void FormationPopupSample(engine::GameObject* root)
{
    static FormationSystem formations(GridInfo{7, 3});
    ShowWith<UiFormationPopup>(root, FormationPopupData{nullptr, &formations, nullptr, nullptr});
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

// Dice of the shipped tables (loaded from the content folder when no test loaded any), one of each
// kind in turn at levels 1 to 5; kept for the whole run, as the shown templates point at them.
const std::vector<DiceClass*>& SampleDice(std::size_t count)
{
    static std::vector<std::unique_ptr<DiceClass>>* dice = new std::vector<std::unique_ptr<DiceClass>>();
    static std::vector<DiceClass*>* list = new std::vector<DiceClass*>();
    if (Vessa::Tables::Dice().Count() == 0) {
        Pellam::Table::TableResources::SetByteSource(
            std::make_shared<Pellam::Table::FolderByteSource>(engine::AssetStore::Main().ContentRoot()));
        (void)Vessa::Tables::LoadFromResources();
    }
    const auto& kinds = Vessa::Tables::Dice();
    while (dice->size() < count && kinds.Count() > 0) {
        const int i = static_cast<int>(dice->size());
        const Vessa::RowDice& row = *kinds.ElementAt(i % static_cast<int>(kinds.Count()));
        dice->push_back(std::make_unique<DiceClass>(row.Key, 1 + i % 5, 0, i));
        dice->back()->Initialize();
        list->push_back(dice->back().get());
    }
    static std::vector<DiceClass*> shown;
    shown.assign(list->begin(), list->begin() + static_cast<std::ptrdiff_t>(std::min(count, list->size())));
    return shown;
}

// A strip of 50 dice, sorted by level.
void DiceInventorySample(engine::GameObject* root)
{
    if (auto* strip = root->GetComponent<UiDiceInventory>())
        strip->Initialize(SampleDice(50));
}

void IconDiceSample(engine::GameObject* root)
{
    const std::vector<DiceClass*>& dice = SampleDice(3);
    if (auto* icon = root->GetComponent<UiIconDice>(); icon && !dice.empty())
        icon->RefreshUi(dice.back());
}

// The dice tab over the kinds of a dozen sample dice, the second kind chosen.
void FilterDiceTabSample(engine::GameObject* root)
{
    static DiceInfoSystem* kinds = new DiceInfoSystem(SampleDice(12));
    auto* view = root->GetComponent<UiTabViewFilterDice>();
    if (!view)
        return;
    view->Initialize();
    view->UpdateUi(std::make_shared<TabViewFilterDiceData>(TabViewFilterDiceData{kinds}), true);
    if (view->CellDatas().size() > 1)
        view->CellDatas()[1]->bSelected.SetValue(true);
}

// The type and skill-tag tabs with their second cell chosen.
template <class TView> void FilterTabSample(engine::GameObject* root)
{
    auto* view = root->GetComponent<TView>();
    if (!view)
        return;
    view->Initialize();
    view->UpdateUi(ViewData(), true);
    if (view->CellDatas().size() > 1)
        view->CellDatas()[1]->bSelected.SetValue(true);
}

const std::array<TemplateSample, 15> kSamples = {{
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
    {stage_address::kFormationPopup, FormationPopupSample},
    {stage_address::kFormationEffectInfo, FormationEffectSample},
    {stage_address::kDiceInventory, DiceInventorySample},
    {widget_address::kIconDice, IconDiceSample},
    {stage_address::kFilterTabDice, FilterDiceTabSample},
    {stage_address::kFilterTabDiceType, FilterTabSample<UiTabViewFilterDiceType>},
    {stage_address::kFilterTabSkillTag, FilterTabSample<UiTabViewFilterSkillTag>},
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
