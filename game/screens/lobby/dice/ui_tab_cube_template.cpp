// The cube page: three side columns (the stat's icons, the value with its bonus, and the side's
// planes, bottom step lowest), the step progress, and the roll and reset buttons with their
// costs and the text that says why the roll is off. The reset's confirmation popup.

#include <array>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/screens/lobby/dice/ui_tab_cube.h"
#include "game/screens/lobby/dice/ui_tab_cube_gauge.h"
#include "game/screens/widgets/ui_loc_text.h"
#include "game/screens/widgets/ui_stat_text.h"
#include "game/services/media/localizer.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/ui_shared_popups.h"

namespace korvane {

namespace {

constexpr float kFont = 40.0f;
constexpr float kSmallFont = 30.0f;
// The order matters twice in CubeTabView: the index picks the column's place from xs, and it
// becomes the index of the side in the tab's Expressions. A fourth name would need a fourth x as
// well, since the building loop runs to the size of this array and reads xs without a check.
constexpr std::array<const char*, 3> kSideNames = {"sideTop", "sideLeft", "sideRight"};

// Icon and text scale with the size passed in: 280 by 50 gives a square icon of 40 (50 * 0.8) and
// a text 182 wide (280 * 0.65). The name becomes part of the binding path in CubeTabView, so the
// two have to change together.
ui::Node Cost(std::string name, engine::Vector2 size)
{
    return ui::Rect(std::move(name),
                    {ui::Image("imgIcon").Anchor({0.15f, 0.5f}).Size({size.y * 0.8f, size.y * 0.8f}).Raycast(false),
                     ui::Text("txtValue").Font(kSmallFont).Anchor({0.62f, 0.5f}).Size({size.x * 0.65f, size.y})})
        .Size(size)
        .Controller<UiCurrencyCost>({{"imgIcon", &UiCurrencyCost::ImgIcon}, {"txtValue", &UiCurrencyCost::TxtValue}});
}

// The planes of a side, bottom step first: as many as a side has steps.
ui::Node SidePicture()
{
    std::vector<ui::Node> planes;
    // The number in the name keeps the planes apart (plane0, plane1 and so on), while each may
    // call its picture imgPlane because the binding is looked up below its own plane. The column
    // of 360 holds up to 16 planes: 16 * 16 + 15 * 6 = 346, and one more would need 368.
    for (int i = 0; i < CubeSide::kMaxStep; ++i)
        planes.push_back(ui::Rect("plane" + std::to_string(i),
                                  {ui::Image("imgPlane").Stretch().Color({0.3f, 0.3f, 0.35f, 1.0f}).Raycast(false)})
                             .Size({220.0f, 16.0f})
                             .LayoutSize(220.0f, 16.0f)
                             .Controller<UiCubeSideElement>({{"imgPlane", &UiCubeSideElement::ImgPlane}}));
    // UiCubeSide gets no field bindings here, unlike the planes. The tab's setup step finds it by
    // the node name uiSide.
    return ui::VerticalLayout("uiSide", std::move(planes))
        .Size({240.0f, 360.0f})
        .Spacing(6.0f)
        .ExpandChildren(false, false)
        .ChildAlignment(engine::EChildAlignment::LOWER_CENTER)
        .Controller<UiCubeSide>();
}

// Only x differs between the columns; the height on the page is fixed. The child names iconMain,
// iconSub, txtStatVal and uiSide are looked up as strings in CubeTabView, so a renamed child still
// compiles but leaves its field in the CubeStatExpression unset.
ui::Node SideColumn(const char* name, float x)
{
    // Measured about their centres in the height of 500, the children stack without overlap: the
    // planes fill 0 to 360, the value 367 to 423 and the main icon 425 to 495. A taller side
    // picture would run into the value.
    return ui::Rect(name,
                    {
                        ui::Image("iconMain").Anchor({0.3f, 0.92f}).Size({70.0f, 70.0f}).Raycast(false),
                        ui::Image("iconSub").Anchor({0.7f, 0.92f}).Size({50.0f, 50.0f}).Raycast(false),
                        StatTextNode("txtStatVal", EStat::HP, {300.0f, 56.0f}, kSmallFont)
                            .Anchor({0.5f, 0.79f})
                            .Align(engine::ETextAnchor::MIDDLE_CENTER),
                        SidePicture().Anchor({0.5f, 0.36f}),
                    })
        .Anchor({x, 0.665f})
        .Size({320.0f, 500.0f});
}

// Cancel is wired to the popup's ordinary back step, so only btnOk reaches OnClickOk. The button
// centres are 0.3 of the width apart and each is 300 wide, so they stay clear of each other from a
// width of 1000 up.
ui::Node ResetPopupTemplate()
{
    return ui::Popup("popup_cube_reset",
                     {
                         ui::Image("imgBackdrop").Stretch().Color({0.05f, 0.06f, 0.1f, 0.9f}),
                         LocText("txtMessage", "cube_reset_confirm", kFont)
                             .Anchor({0.5f, 0.6f})
                             .Size({900.0f, 200.0f})
                             .Align(engine::ETextAnchor::MIDDLE_CENTER),
                         ui::Button(
                             "btnOk",
                             {LocText("txtOk", "common_ok", kFont).Stretch().Align(engine::ETextAnchor::MIDDLE_CENTER)})
                             .Anchor({0.65f, 0.4f})
                             .Size({300.0f, 120.0f}),
                         ui::Button("btnCancel",
                                    {LocText("txtCancel", "common_cancel", kFont)
                                         .Stretch()
                                         .Align(engine::ETextAnchor::MIDDLE_CENTER)})
                             .Anchor({0.35f, 0.4f})
                             .Size({300.0f, 120.0f}),
                     })
        .Controller<UiConfirmPopup>()
        .OnClick("btnOk", &UiConfirmPopup::OnClickOk)
        .OnClick("btnCancel", &UiPopup::OnClickBack);
}

} // namespace

// The binding paths start below the root node, at viewRoot, so the name passed in can be anything
// without breaking them.
ui::Node CubeTabView(const std::string& name)
{
    std::vector<ui::Node> content;
    // Runs parallel to kSideNames: the top side stands in the middle at 0.5, the left one at 0.18
    // and the right one at 0.82.
    const std::array<float, 3> xs = {0.5f, 0.18f, 0.82f};
    for (std::size_t i = 0; i < kSideNames.size(); ++i)
        content.push_back(SideColumn(kSideNames[i], xs[i]));
    content.push_back(ui::Text("txtStepProgress")
                          .Font(kFont)
                          .Anchor({0.5f, 0.264f})
                          .Size({300.0f, 56.0f})
                          .Align(engine::ETextAnchor::MIDDLE_CENTER));
    // The cost is a child of the button, so its binding path runs through it:
    // viewRoot/btnCubeRoll/uiRollCost. Moving it out of the button means changing that path too.
    content.push_back(ui::Button("btnCubeRoll",
                                 {LocText("txtRoll", "cube_roll", kFont)
                                      .Anchor({0.5f, 0.7f})
                                      .Size({360.0f, 56.0f})
                                      .Align(engine::ETextAnchor::MIDDLE_CENTER),
                                  Cost("uiRollCost", {280.0f, 50.0f}).Anchor({0.5f, 0.27f})})
                          .Anchor({0.32f, 0.134f})
                          .Size({400.0f, 120.0f}));
    content.push_back(ui::Button("btnCubeReset",
                                 {LocText("txtReset", "cube_reset", kFont)
                                      .Anchor({0.5f, 0.7f})
                                      .Size({360.0f, 56.0f})
                                      .Align(engine::ETextAnchor::MIDDLE_CENTER),
                                  Cost("uiResetCost", {280.0f, 50.0f}).Anchor({0.5f, 0.27f})})
                          .Anchor({0.75f, 0.134f})
                          .Size({360.0f, 120.0f}));
    // Shares the roll button's x of 0.32 and its width of 400, which keeps the text centred below
    // that button.
    content.push_back(ui::Text("txtInactiveRoll")
                          .Font(24.0f)
                          .Anchor({0.32f, 0.0143f})
                          .Size({400.0f, 40.0f})
                          .Align(engine::ETextAnchor::MIDDLE_CENTER));
    return ui::Rect(name, {ui::Panel("viewRoot", std::move(content))})
        .Stretch()
        .Controller<UiTabViewCube>(
            {{"viewRoot/btnCubeRoll", &UiTabViewCube::BtnCubeRoll},
             {"viewRoot/btnCubeReset", &UiTabViewCube::BtnCubeReset},
             {"viewRoot/btnCubeRoll/uiRollCost", &UiTabViewCube::UiRollCost},
             {"viewRoot/btnCubeReset/uiResetCost", &UiTabViewCube::UiResetCost},
             {"viewRoot/txtInactiveRoll", &UiTabViewCube::TxtInactiveRoll},
             {"viewRoot/txtStepProgress", &UiTabViewCube::TxtStepProgress}},
            [](UiTabViewCube& tab) {
                // The sides go into a list, not into single fields, so they are collected by this
                // setup step instead of the path list above. It only appends: each run on a tab
                // adds three entries.
                engine::Transform* root = tab.GetTransform();
                for (const char* side : kSideNames) {
                    // For the first side this gives viewRoot/sideTop/, to which the child's name
                    // is added.
                    const std::string base = std::string("viewRoot/") + side + "/";
                    CubeStatExpression expression;
                    // Each lookup is checked, so a node that is not found leaves its own field at
                    // the default and the others are still filled.
                    if (engine::Transform* found = root->Find(base + "uiSide"))
                        expression.UiSide = found->GetGameObject()->GetComponent<UiCubeSide>();
                    if (engine::Transform* found = root->Find(base + "iconMain"))
                        expression.IconMain = found->GetGameObject()->GetComponent<engine::Image>();
                    if (engine::Transform* found = root->Find(base + "iconSub"))
                        expression.IconSub = found->GetGameObject()->GetComponent<engine::Image>();
                    if (engine::Transform* found = root->Find(base + "txtStatVal"))
                        expression.TxtStatVal = found->GetGameObject()->GetComponent<UiStatText>();
                    // Pushed even when some lookups failed, so that the index stays in step with
                    // kSideNames: Expressions[1] belongs to sideLeft whatever was found for
                    // sideTop.
                    tab.Expressions.push_back(std::move(expression));
                }
            })
        .OnClick("viewRoot/btnCubeRoll", &UiTabViewCube::OnClickRoll)
        .OnClick("viewRoot/btnCubeReset", &UiTabViewCube::OnClickReset);
}

void RegisterCubeTabTemplates(engine::AssetStore& store)
{
    ui::RegisterTemplate(store, std::string(cube_address::kResetPopup), ResetPopupTemplate);
    // The gauge's templates come along here, so a caller that registers the cube tab has them too.
    RegisterCubeGaugeTemplates(store);
}

} // namespace korvane
