// The templates of the stage screens: the HUD and the stage popups (formation, result, pause).
// Popup roots are built inactive, so each wakes when it is first shown, and lie over the screen
// they open on.

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/stage/stage_popups.h"
#include "game/screens/stage/ui_hud.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/ui_builder.h"

namespace korvane {

namespace {

constexpr engine::Vector2 kButtonSize{300.0f, 120.0f};
constexpr engine::Vector2 kCornerTextSize{300.0f, 80.0f};

template <class T> void Bind(UiButton* button, T* target, void (T::*method)())
{
    engine::Ref<T> held(target);
    button->onClick.Connect([held, method](UiButton*) {
        if (T* live = held.Get())
            (live->*method)();
    });
}

UiButton* Labeled(const char* name, const char* text, engine::Transform* parent, engine::Vector2 anchor)
{
    return ui_build::LabeledButton(name, std::string("txt") + (name + 3), text, parent, anchor, kButtonSize);
}

// A button of the stage screens with its label ("btnHome" shows "Home" in "txtHome").
ui::Node LabeledButton(const char* name, const char* text, engine::Vector2 anchor)
{
    return ui::Button(name).Label(text).Anchor(anchor).Size(kButtonSize);
}

ui::Node FormationPopupTemplate()
{
    return ui::Popup("popupFormation",
                     {
                         ui::Text("txtFormation", "formation").Anchor({0.5f, 0.6f}),
                         LabeledButton("btnVantle", "Start", {0.5f, 0.3f}),
                     })
        .Controller<UiFormationPopup>()
        .OnClick("btnVantle", &UiFormationPopup::OnVantle);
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

engine::GameObject* BuildHud()
{
    engine::GameObject* root = ui_build::Canvas("hud", 10);
    engine::Transform* parent = root->GetTransform();
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(
        engine::AnimatorController::Load(engine::AssetStore::Main(), stage_address::kHudAnimator));
    root->SetActive(false);
    auto* hud = root->AddComponent<UiHud>();
    hud->AnimRef = animator;
    hud->txtStageName = ui_build::Text("txtStageName", parent, {0.5f, 0.95f});
    hud->txtTimer = ui_build::Text("txtTimer", parent, {0.85f, 0.95f});
    hud->txtWave = ui_build::Text("txtWave", parent, {0.5f, 0.9f});
    hud->txtCaution = ui_build::Text("txtCaution", parent, {0.5f, 0.85f});
    // The corner texts and the home button keep their whole rectangles on the screen.
    hud->txtKill = ui_build::Text("txtKill", parent, {0.15f, 0.95f});
    engine::RectTransform::Of(hud->txtKill->GetGameObject())->SetSizeDelta(kCornerTextSize);
    hud->txtState = ui_build::Text("txtState", parent, {0.5f, 0.8f});
    UiButton* home = Labeled("btnHome", "Home", parent, {0.85f, 0.05f});
    hud->btnHome = home;
    Bind(home, hud, &UiHud::OnClickBackToHome);
    return root;
}

} // namespace

void RegisterStageScreenTemplates(engine::AssetStore& store)
{
    SetStageViewLookup([]() -> IStageView* { return UiHud::HasInstance() ? UiHud::instance() : nullptr; });
    store.RegisterTemplate(std::string(stage_address::kHud), BuildHud);
    ui::RegisterTemplate(store, std::string(stage_address::kFormationPopup), FormationPopupTemplate);
    ui::RegisterTemplate(store, std::string(stage_address::kResultPopup), ResultPopupTemplate);
    ui::RegisterTemplate(store, std::string(stage_address::kPausePopup), PausePopupTemplate);
}

} // namespace korvane
