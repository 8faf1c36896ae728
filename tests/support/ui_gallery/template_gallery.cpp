#include "tests/support/ui_gallery/template_gallery.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/assets/asset_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/stage/stage_scene.h"
#include "game/player/formation/formation.h"
#include "game/player/formation/formation_effect.h"
#include "game/player/formation/grid_coords_asset.h"
#include "game/screens/stage/stage_popups.h"
#include "game/screens/stage/ui_formation.h"
#include "game/screens/stage/ui_formation_effect.h"
#include "game/screens/stage/ui_grid.h"
#include "game/screens/stage/ui_hud.h"
#include "game/services/media/localizer.h"
#include "game/startup/game_scenes.h"
#include "game/tables/rows/row_formation_ability.h"
#include "game/tutorial/ui_tutorial_canvas.h"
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

// A deployment step's guide text with the highlight on the board's centre.
void TutorialCanvasSample(engine::GameObject* root)
{
    if (auto* canvas = root->GetComponent<UiTutorialCanvas>())
        if (Localizer* guide = canvas->txtGuide.Get())
            guide->SetText("Drag the dice onto the centre cell");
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
    {tutorial_address::kTutorialCanvas, TutorialCanvasSample},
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
