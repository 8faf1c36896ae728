// The slot-effect gacha cell: a card whose background takes the effect's tier colour. Unlocked it
// shows the effect (icon and description) or the no-effect look, the two option buttons and the
// refresh button with its price; locked, a shade with the level that opens it. The editor's gacha
// grid lays four cells out in one row.
#include "engine/assets/asset_store.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/screens/stage/ui_slot_effect_gacha.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/ui_currency.h"

namespace korvane {
namespace {

// Shared by the cell template and the grid layout, so a card and its place in the row keep the
// same size.
constexpr engine::Vector2 kCellSize{240.0f, 360.0f};
constexpr float kCellSpacing = 16.0f;
// Sets both the grid's width and its column count; changing it here keeps the two in step.
constexpr int kCellCount = 4;
constexpr engine::ETextAnchor kCentre = engine::ETextAnchor::MIDDLE_CENTER;

// [0] no effect, then tiers 1 to 3 (and one more, so a fourth tier has a colour too).
const std::vector<engine::Color> kTierColors = {
    {0.55f, 0.55f, 0.58f, 1.0f}, {0.35f, 0.65f, 0.4f, 1.0f}, {0.3f, 0.5f, 0.85f, 1.0f},
    {0.65f, 0.35f, 0.8f, 1.0f},  {0.9f, 0.6f, 0.2f, 1.0f},
};

// The text node carries the price name, because the cell binds it by that name, and starts out
// with the label. At 104 wide, anchored at 0.27 and 0.73 of a 240 card, the two buttons stand
// 110.4 apart, which leaves a gap of 6.4.
ui::Node OptionButton(const char* name, const char* priceName, const char* label, engine::Vector2 anchor)
{
    return ui::Button(name)
        .Child(ui::Text(priceName, label).Stretch().Font(26.0f).Align(kCentre))
        .Anchor(anchor)
        .Size({104.0f, 56.0f})
        .With<engine::Image>([](engine::Image& image) {
            image.SetColor({0.2f, 0.2f, 0.25f, 0.85f});
        });
}

ui::Node RefreshCost()
{
    // The node names are the keys by which UiCurrencyCost finds its icon and value, so a rename
    // has to be made in both places. The "0" stands until RefreshUi passes the price.
    return ui::Rect("uiRefreshCost",
                    {ui::Image("ImgIcon").Anchor({0.2f, 0.5f}).Size({48.0f, 48.0f}).Raycast(false),
                     ui::Text("TxtValue", "0").Anchor({0.62f, 0.5f}).Size({120.0f, 56.0f}).Font(32.0f)})
        .Stretch()
        .Controller<UiCurrencyCost>({{"ImgIcon", &UiCurrencyCost::ImgIcon}, {"TxtValue", &UiCurrencyCost::TxtValue}});
}

ui::Node ActivePanel()
{
    // EffectGo starts hidden and NonEffectGo shown, so a cell not yet drawn has the no-effect
    // look. groupButton lies beside them and not inside either, which keeps the buttons in view
    // when the cell switches between the two.
    return ui::Rect("ActiveGo")
        .Stretch()
        .Add({
            ui::Rect("EffectGo",
                     {ui::Image("IconImage").Anchor({0.5f, 0.8f}).Size({96.0f, 96.0f}).Raycast(false),
                      ui::Text("TxtDesc").Anchor({0.5f, 0.56f}).Size({220.0f, 96.0f}).Font(24.0f).Align(kCentre)})
                .Stretch()
                .Hidden(),
            ui::Rect("NonEffectGo",
                     {ui::Text("txtNoEffect", "No effect")
                          .Anchor({0.5f, 0.68f})
                          .Size({220.0f, 60.0f})
                          .Font(30.0f)
                          .Align(kCentre)})
                .Stretch(),
            ui::Rect("groupButton",
                     {
                         OptionButton("BtnRandomValue", "TxtRandomValuePrice", "Value", {0.27f, 0.3f}),
                         OptionButton("BtnSlotCount", "TxtSlotCountPrice", "Cells", {0.73f, 0.3f}),
                         ui::Button("BtnRefresh")
                             .Child(RefreshCost())
                             .Anchor({0.5f, 0.1f})
                             .Size({216.0f, 64.0f})
                             .With<engine::Image>([](engine::Image& image) {
                                 image.SetColor({0.95f, 0.75f, 0.25f, 1.0f});
                             }),
                     })
                .Stretch(),
        });
}

ui::Node LockedPanel()
{
    // Hidden at first, so a new cell looks unlocked until RefreshUi has read the gacha's lock. It
    // is a sibling of ActiveGo, since the cell shows one and hides the other. TxtLvLimit has no
    // text of its own here: RefreshUi writes the required level into it.
    return ui::Image("DisableGo")
        .Stretch()
        .Color({0.08f, 0.08f, 0.1f, 0.8f})
        .Raycast(false)
        .Add({ui::Text("txtLocked", "Opens at level")
                  .Anchor({0.5f, 0.6f})
                  .Size({220.0f, 60.0f})
                  .Font(28.0f)
                  .Align(kCentre),
              ui::Text("TxtLvLimit").Anchor({0.5f, 0.45f}).Size({220.0f, 70.0f}).Font(44.0f).Align(kCentre)})
        .Hidden();
}

ui::Node SlotEffectGachaTemplate()
{
    return ui::Image("slot_effect_gacha")
        .Anchor({0.5f, 0.5f})
        .Size(kCellSize)
        .Raycast(false)
        .Add({ActivePanel(), LockedPanel()})
        .Controller<UiSlotEffectGacha>(
            {{".", &UiSlotEffectGacha::bgImage},
             {".", &UiSlotEffectGacha::imgBg},
             {"ActiveGo", &UiSlotEffectGacha::ActiveGo},
             {"DisableGo", &UiSlotEffectGacha::DisableGo},
             {"ActiveGo/EffectGo", &UiSlotEffectGacha::EffectGo},
             {"ActiveGo/NonEffectGo", &UiSlotEffectGacha::NonEffectGo},
             {"ActiveGo/EffectGo/IconImage", &UiSlotEffectGacha::IconImage},
             {"ActiveGo/EffectGo/TxtDesc", &UiSlotEffectGacha::TxtDesc},
             {"DisableGo/TxtLvLimit", &UiSlotEffectGacha::TxtLvLimit},
             {"ActiveGo/groupButton", &UiSlotEffectGacha::groupButton},
             {"ActiveGo/groupButton/BtnRefresh", &UiSlotEffectGacha::BtnRefresh},
             {"ActiveGo/groupButton/BtnRefresh/uiRefreshCost", &UiSlotEffectGacha::uiRefreshCost},
             {"ActiveGo/groupButton/BtnRandomValue", &UiSlotEffectGacha::BtnRandomValue},
             {"ActiveGo/groupButton/BtnRandomValue/TxtRandomValuePrice", &UiSlotEffectGacha::TxtRandomValuePrice},
             {"ActiveGo/groupButton/BtnSlotCount", &UiSlotEffectGacha::BtnSlotCount},
             {"ActiveGo/groupButton/BtnSlotCount/TxtSlotCountPrice", &UiSlotEffectGacha::TxtSlotCountPrice}},
            [](UiSlotEffectGacha& cell) { cell.colorInTier = kTierColors; });
}

ui::Node SlotEffectGachaGridTemplate()
{
    // One gap fewer than cells: 4 * 240 + 3 * 16 = 1008. A narrower box would not hold the four
    // cells in one row.
    const float width = kCellCount * kCellSize.x + (kCellCount - 1) * kCellSpacing;
    return ui::GridLayout("slot_effect_gacha_grid", kCellSize)
        .Anchor({0.5f, 0.5f})
        .Size({width, kCellSize.y})
        .Configure<engine::GridLayoutGroup>(
            [](engine::GridLayoutGroup& layout) {
                // Given for both axes, though with a single row only the horizontal gap separates
                // cells.
                layout.SetSpacing({kCellSpacing, kCellSpacing});
            },
            "space the cells")
        .Controller<UiGrid>({ui::CellTemplate(std::string(stage_address::kSlotEffectGacha), &UiGrid::GridSlot),
                             {".", &UiGrid::GridLayoutGroup}},
                            [](UiGrid& grid) {
                                // Four columns by one row, the same count the width above was
                                // worked out from.
                                grid.Info = GridInfo{kCellCount, 1};
                            });
}

} // namespace

void RegisterSlotEffectGachaTemplates(engine::AssetStore& store)
{
    // The grid template names its cell by this same address constant, so the cell has to be
    // registered under it for the grid to be filled.
    ui::RegisterTemplate(store, std::string(stage_address::kSlotEffectGacha), SlotEffectGachaTemplate);
    ui::RegisterTemplate(store, std::string(stage_address::kSlotEffectGachaGrid), SlotEffectGachaGridTemplate);
}

} // namespace korvane
