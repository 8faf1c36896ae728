// The templates of the stage screens: the HUD and the stage popups (formation, result, pause).
// The HUD and the popup roots are built inactive, so each wakes when it is first shown; the popup
// roots lie over the screen they open on and take the touches behind them.

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "game/screens/stage/stage_popups.h"
#include "game/screens/stage/ui_dice_inventory.h"
#include "game/screens/stage/ui_filter_view.h"
#include "game/screens/stage/ui_formation_grid.h"
#include "game/screens/stage/ui_grid.h"
#include "game/screens/stage/ui_hud.h"
#include "game/screens/widgets/ui_icon_dice.h"
#include "game/ui/build/ui_widgets.h"

namespace korvane {

namespace {

constexpr int kHudSortingOrder = 10;
constexpr engine::Vector2 kButtonSize{300.0f, 120.0f};
constexpr engine::Vector2 kCornerTextSize{300.0f, 80.0f};

// A button of the stage screens with its label ("btnHome" shows "Home" in "txtHome").
ui::Node LabeledButton(const char* name, const char* text, engine::Vector2 anchor)
{
    return ui::Button(name).Label(text).Anchor(anchor).Size(kButtonSize);
}

ui::Node ResultPopupTemplate()
{
    return ui::Popup("popupResult",
                     {
                         ui::Text("txtResult").Anchor({0.5f, 0.65f}),
                         LabeledButton("btnContinue", "Continue", {0.5f, 0.45f}),
                         // One row of three buttons, a third of the screen each (300 of its 360 pixels).
                         LabeledButton("btnRetry", "Retry", {1.0f / 6.0f, 0.3f}),
                         LabeledButton("btnReplay", "Replay", {0.5f, 0.3f}),
                         LabeledButton("btnHome", "Home", {5.0f / 6.0f, 0.3f}),
                     })
        .Controller<UiResultPopup>(
            {{"txtResult", &UiResultPopup::txtResult}, {"btnContinue", &UiResultPopup::btnContinue}})
        .OnClick("btnContinue", &UiResultPopup::OnContinueBtnClick)
        .OnClick("btnRetry", &UiResultPopup::OnRetryBtnClick)
        .OnClick("btnReplay", &UiResultPopup::OnReplayBtnClick)
        .OnClick("btnHome", &UiResultPopup::OnHomeBtnClick);
}

ui::Node PausePopupTemplate()
{
    return ui::Popup("popupPause", {LabeledButton("btnHome", "Home", {0.5f, 0.4f})})
        .Controller<UiPausePopup>()
        .OnClick("btnHome", &UiPausePopup::OnClickHome);
}

ui::Node HudTemplate()
{
    using ui::Text;
    return ui::Canvas("hud", kHudSortingOrder,
                      {
                          Text("txtStageName").Anchor({0.5f, 0.95f}),
                          Text("txtTimer").Anchor({0.85f, 0.95f}),
                          Text("txtWave").Anchor({0.5f, 0.9f}),
                          Text("txtCaution").Anchor({0.5f, 0.85f}),
                          // The corner texts and the home button keep their whole rectangles on the screen.
                          Text("txtKill").Anchor({0.15f, 0.95f}).Size(kCornerTextSize),
                          Text("txtState").Anchor({0.5f, 0.8f}),
                          LabeledButton("btnHome", "Home", {0.85f, 0.05f}),
                      })
        .With<engine::Animator>([](engine::Animator& animator) {
            animator.SetRuntimeAnimatorController(
                engine::AnimatorController::Load(engine::AssetStore::Main(), stage_address::kHudAnimator));
        })
        .Controller<UiHud>({{".", &UiHud::AnimRef},
                            {"txtStageName", &UiHud::txtStageName},
                            {"txtTimer", &UiHud::txtTimer},
                            {"txtWave", &UiHud::txtWave},
                            {"txtCaution", &UiHud::txtCaution},
                            {"txtKill", &UiHud::txtKill},
                            {"txtState", &UiHud::txtState},
                            {"btnHome", &UiHud::btnHome}})
        .OnClick("btnHome", &UiHud::OnClickBackToHome)
        .Hidden();
}

} // namespace

void RegisterStageScreenTemplates(engine::AssetStore& store)
{
    SetStageViewLookup([]() -> IStageView* { return UiHud::HasInstance() ? UiHud::instance() : nullptr; });
    ui::RegisterTemplate(store, std::string(stage_address::kHud), HudTemplate);
    RegisterFormationPopupTemplate(store);
    ui::RegisterTemplate(store, std::string(stage_address::kResultPopup), ResultPopupTemplate);
    ui::RegisterTemplate(store, std::string(stage_address::kPausePopup), PausePopupTemplate);
    RegisterGridTemplates(store);
    RegisterFormationTemplates(store);
    RegisterDiceInventoryTemplates(store);
    RegisterFilterViewTemplates(store);
    RegisterDiceWidgetTemplates(store);
}

} // namespace korvane
