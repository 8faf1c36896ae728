// The rune page: the row of rune icons, the selected rune's name and picture, its effect lines,
// its costs (covered for a kind not owned) and the activate and upgrade buttons. A rune icon, and
// the cost widget the page takes from the pool.

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "game/screens/lobby/dice/ui_tab_rune.h"
#include "game/screens/widgets/ui_loc_text.h"
#include "game/services/media/localizer.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/ui_lies_over.h"

namespace korvane {

namespace {

constexpr float kFont = 36.0f;
constexpr float kSmallFont = 26.0f;
// Shared by btnActive and btnUpgrade, so the pair stays equal in size.
constexpr engine::Vector2 kButtonSize{360.0f, 110.0f};

// The frame a selected rune gets: four bars along the icon's edges.
ui::Node SelectFrame()
{
    // Thickness of the bars. Each bar stretches along one axis, where its size is 0, and is this
    // thick on the other: on an icon of 140 the top bar is 140 wide and 6 high.
    constexpr float kBar = 6.0f;
    const engine::Color white = engine::Color::White();
    // Captures by reference, which holds because the helper is used only inside this function.
    auto bar = [&](std::string name, engine::Vector2 min, engine::Vector2 max, engine::Vector2 size) {
        return ui::Image(std::move(name)).Anchors(min, max).Size(size).Color(white).Raycast(false);
    };
    // The pivot of each bar lies on the edge it is anchored to, so the bar grows inward. With a
    // centred pivot half of it, 3 units, would stand outside the icon. The bars hang under one
    // node because UiRuneIcon shows and hides the frame as a whole through GoSelect.
    return ui::Rect("goSelect",
                    {bar("barTop", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, kBar}).Pivot({0.5f, 1.0f}),
                     bar("barBottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, kBar}).Pivot({0.5f, 0.0f}),
                     bar("barLeft", {0.0f, 0.0f}, {0.0f, 1.0f}, {kBar, 0.0f}).Pivot({0.0f, 0.5f}),
                     bar("barRight", {1.0f, 0.0f}, {1.0f, 1.0f}, {kBar, 0.0f}).Pivot({1.0f, 0.5f})})
        .Stretch();
}

// A rune's icon shows its lit picture, which carries the rune's own colour; the icon's colour dims it
// while the rune is not the active one.
ui::Node RuneIconTemplate(std::string name, engine::Color color)
{
    // Has to be built before the next statement, which moves name away. For rune_fury it gives
    // Atlas/rune.spriteatlas[rune_fury_on], so the atlas needs a sprite with the rune's name and
    // the ending _on.
    const std::string picture = "Atlas/rune.spriteatlas[" + name + "_on]";
    // The order of the children is the order of drawing. goActive is a full square of 132 (140
    // less 4 on each side), and imgBack, 112 wide, covers its middle, leaving a ring 10 wide;
    // swapped, the square would hide the back. The button takes the inner 96, and the pictures
    // around and on it ignore raycasts so that they do not catch its clicks. The setup step
    // captures the colour by value, as it can run after this function has returned.
    return ui::Rect(std::move(name),
                    {ui::Image("goActive").Stretch({4, 4, 4, 4}).Color({1.0f, 0.8f, 0.25f, 1.0f}).Raycast(false),
                     ui::Image("imgBack").Stretch({14, 14, 14, 14}).Color({0.08f, 0.08f, 0.12f, 1.0f}).Raycast(false),
                     // The empty text keeps the window from writing the button's name over the rune.
                     ui::Button("btnRune",
                                {ui::Image("imgRune", picture).Stretch().Raycast(false), ui::Text("txtRune").Stretch()})
                         .Stretch({22, 22, 22, 22}),
                     SelectFrame()})
        .Size({140.0f, 140.0f})
        .LayoutSize(140.0f, 140.0f)
        .Controller<UiRuneIcon>({{"btnRune/imgRune", &UiRuneIcon::ImgRune},
                                 {"goSelect", &UiRuneIcon::GoSelect},
                                 {"goActive", &UiRuneIcon::GoActive}},
                                [color](UiRuneIcon& icon) { icon.RuneColor = color; })
        .OnClick("btnRune", &UiRuneIcon::OnClick);
}

// Registered under rune_address::kCurrency, the address RefreshUi asks the pool for, once per cost
// type of the selected rune. The cost row of RuneTabView is 800 wide with a spacing of 20, so
// three widgets fit (3 * 240 + 2 * 20 = 760) and a fourth would need 1020.
ui::Node CurrencyTemplate()
{
    return ui::Rect("ui_currency",
                    {ui::Image("imgIcon").Anchor({0.2f, 0.5f}).Size({48.0f, 48.0f}).Raycast(false),
                     ui::Text("txtValue").Font(kSmallFont).Anchor({0.65f, 0.5f}).Size({150.0f, 56.0f})})
        .Size({240.0f, 60.0f})
        .LayoutSize(240.0f, 60.0f)
        .Controller<UiCurrencyCost>({{"imgIcon", &UiCurrencyCost::ImgIcon}, {"txtValue", &UiCurrencyCost::TxtValue}});
}

} // namespace

// runeGroup and currencyGroup are built empty: ReloadData fills the first with icons and RefreshUi
// the second with cost widgets. The icon row of 1000 has room for six icons of 140 with gaps of 30
// (6 * 140 + 5 * 30 = 990).
ui::Node RuneTabView(const std::string& name)
{
    // costOff repeats the anchor and size of currencyGroup and comes after it, so that it lies
    // exactly over the costs; move or resize the two together. It is bound as a game object
    // because RefreshUi only switches it on or off. The binding and click paths start at viewRoot,
    // below the node that carries the name passed in.
    return ui::Rect(
               name,
               {ui::Panel("viewRoot",
                          {
                              ui::HorizontalLayout("runeGroup")
                                  .Anchor({0.5f, 0.89f})
                                  .Size({1000.0f, 150.0f})
                                  .Spacing(30.0f)
                                  .ExpandChildren(false, false)
                                  .ChildAlignment(engine::EChildAlignment::MIDDLE_CENTER),
                              ui::Text("txtRuneName")
                                  .Font(kFont)
                                  .Anchor({0.5f, 0.74f})
                                  .Size({700.0f, 60.0f})
                                  .Align(engine::ETextAnchor::MIDDLE_CENTER),
                              ui::Rect("runeFx", {ui::Image("iconRune").Stretch().Raycast(false)})
                                  .Anchor({0.2f, 0.5f})
                                  .Size({220.0f, 220.0f})
                                  .Controller<UiRuneFx>({{"iconRune", &UiRuneFx::IconRune}},
                                                        [](UiRuneFx& fx) {
                                                            // Without this both colours of UiRuneFx would be
                                                            // white, and the fade in SetState would have nothing
                                                            // to show when a rune becomes active or stops being
                                                            // so.
                                                            fx.InactiveColor = {0.5f, 0.5f, 0.5f, 1.0f};
                                                        }),
                              ui::Text("txtAbilities")
                                  .Font(kSmallFont)
                                  .Anchor({0.65f, 0.5f})
                                  .Size({620.0f, 240.0f})
                                  .Align(engine::ETextAnchor::UPPER_LEFT),
                              ui::HorizontalLayout("currencyGroup")
                                  .Anchor({0.5f, 0.27f})
                                  .Size({800.0f, 70.0f})
                                  .Spacing(20.0f)
                                  .ExpandChildren(false, false)
                                  .ChildAlignment(engine::EChildAlignment::MIDDLE_CENTER),
                              ui::Image("costOff")
                                  .Anchor({0.5f, 0.27f})
                                  .Size({800.0f, 70.0f})
                                  .Color({0.05f, 0.05f, 0.08f, 0.8f})
                                  .With<UiLiesOver>(),
                              LocButton("btnActive", "txtLabel", "rune_activate", {0.3f, 0.1f}, kButtonSize, kFont),
                              LocButton("btnUpgrade", "txtLabel", "rune_upgrade", {0.7f, 0.1f}, kButtonSize, kFont),
                          })})
        .Stretch()
        .Controller<UiTabViewDiceRune>({{"viewRoot/runeGroup", &UiTabViewDiceRune::RuneGroup},
                                        {"viewRoot/currencyGroup", &UiTabViewDiceRune::CurrencyGroup},
                                        {"viewRoot/txtRuneName", &UiTabViewDiceRune::TxtRuneName},
                                        {"viewRoot/txtAbilities", &UiTabViewDiceRune::TxtAbilities},
                                        {"viewRoot/runeFx", &UiTabViewDiceRune::RuneFx},
                                        {"viewRoot/costOff", &UiTabViewDiceRune::CostOffGo},
                                        {"viewRoot/btnActive", &UiTabViewDiceRune::BtnActive},
                                        {"viewRoot/btnUpgrade", &UiTabViewDiceRune::BtnUpgrade}})
        .OnClick("viewRoot/btnActive", &UiTabViewDiceRune::OnClickActive)
        .OnClick("viewRoot/btnUpgrade", &UiTabViewDiceRune::OnClickUpgrade);
}

// ReloadData asks the pool for an icon by the PrefabAddr of the rune's row, so that address has to
// be one registered here. A further rune needs its own address constant, an entry here and its
// sprite in the atlas.
void RegisterRuneTabTemplates(engine::AssetStore& store)
{
    ui::RegisterTemplate(store, std::string(rune_address::kCurrency), CurrencyTemplate);
    // The lambda fills in the arguments, since a template is registered as a function that takes
    // none, as CurrencyTemplate is. White leaves the picture's own colours as they are while the
    // rune is active; otherwise the icon's InactiveBrightness darkens them.
    ui::RegisterTemplate(store, std::string(rune_address::kFury),
                         [] { return RuneIconTemplate("rune_fury", engine::Color::White()); });
    ui::RegisterTemplate(store, std::string(rune_address::kEcho),
                         [] { return RuneIconTemplate("rune_echo", engine::Color::White()); });
    ui::RegisterTemplate(store, std::string(rune_address::kSplit),
                         [] { return RuneIconTemplate("rune_split", engine::Color::White()); });
    // The string given to RuneIconTemplate is both the name of the root node and the stem of the
    // sprite's name, so it cannot be changed for one use alone.
    ui::RegisterTemplate(store, std::string(rune_address::kBulk),
                         [] { return RuneIconTemplate("rune_bulk", engine::Color::White()); });
}

} // namespace korvane
