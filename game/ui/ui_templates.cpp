// The templates of the UI core, built by code: the persistent toast and overlay canvases, the
// shared popups, the toast and the reward cell, and the main canvas each scene builds. Popup roots
// are built inactive, so each wakes (OnAwakeInit) when it is first shown. Buttons are wired here,
// as a template's own bindings would be.

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/log/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/horizontal_vertical_layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area_fitter.h"
#include "engine/ui/scroll_rect.h"
#include "game/services/media/localizer.h"
#include "game/ui/ui_builder.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_lies_over.h"
#include "game/ui/ui_reward_popup.h"
#include "game/ui/ui_shared_popups.h"
#include "game/ui/ui_toast.h"

namespace korvane {

namespace {

constexpr int kOverlaySortingOrder = 500;
constexpr int kToastSortingOrder = 900;
constexpr engine::Vector2 kButtonSize{300.0f, 120.0f};

// Runs method on the popup at every click of the button.
template <class TPopup> void Bind(UiButton* button, TPopup* popup, void (TPopup::*method)())
{
    engine::Ref<TPopup> target(popup);
    button->onClick.Connect([target, method](UiButton*) {
        if (TPopup* live = target.Get())
            (live->*method)();
    });
}

// A full-screen popup root: it takes the touches behind it (its own area is its click area) and
// lies over the screen it opens on.
engine::GameObject* PopupRoot(const char* name)
{
    engine::GameObject* root = ui_build::Panel(name, nullptr);
    root->AddComponent<RaycastCollider>();
    root->AddComponent<UiLiesOver>();
    return root;
}

Localizer* LocalisedText(const char* name, engine::Transform* parent)
{
    UiText* text = ui_build::Text(name, parent, {0.5f, 0.6f});
    return text->GetGameObject()->AddComponent<Localizer>();
}

engine::GameObject* BuildQuitPopup()
{
    engine::GameObject* root = PopupRoot("popup_quit");
    ui_build::Text("txtMessage", root->GetTransform(), {0.5f, 0.6f}, "Quit the game?");
    UiButton* ok = ui_build::LabeledButton("btnOk", "txtOk", "OK", root->GetTransform(), {0.65f, 0.4f}, kButtonSize);
    UiButton* cancel =
        ui_build::LabeledButton("btnCancel", "txtCancel", "Cancel", root->GetTransform(), {0.35f, 0.4f}, kButtonSize);
    auto* popup = root->AddComponent<UiConfirmPopup>();
    Bind(ok, popup, &UiConfirmPopup::OnClickOk);
    Bind(cancel, static_cast<UiPopup*>(popup), &UiPopup::OnClickBack);
    root->SetActive(false);
    return root;
}

// The notice and the error popups answer through their callbacks only (continue, quit): the
// back key and a tap beside the button leave them on screen.
engine::GameObject* BuildNoticePopup()
{
    engine::GameObject* root = PopupRoot("popup_notice");
    Localizer* content = LocalisedText("txtMessage", root->GetTransform());
    UiButton* ok = ui_build::LabeledButton("btnOk", "txtOk", "OK", root->GetTransform(), {0.5f, 0.4f}, kButtonSize);
    auto* popup = root->AddComponent<UiNoticePopup>();
    popup->localContent = content;
    popup->BlockEscKey = true;
    popup->HideWhenClick = false;
    Bind(ok, popup, &UiNoticePopup::OnClickOk);
    root->SetActive(false);
    return root;
}

engine::GameObject* BuildErrorPopup()
{
    engine::GameObject* root = PopupRoot("popup_error");
    Localizer* error = LocalisedText("txtMessage", root->GetTransform());
    UiButton* ok = ui_build::LabeledButton("btnOk", "txtOk", "OK", root->GetTransform(), {0.5f, 0.4f}, kButtonSize);
    auto* popup = root->AddComponent<UiErrorPopup>();
    popup->localError = error;
    popup->BlockEscKey = true;
    popup->HideWhenClick = false;
    Bind(ok, popup, &UiErrorPopup::OnClickOk);
    root->SetActive(false);
    return root;
}

std::shared_ptr<engine::AnimatorController> ToastStates()
{
    static std::shared_ptr<engine::AnimatorController> states = [] {
        const std::string table = R"({"defaultState": "idle", "states": [{"name": "idle", "length": 0.0}, {"name": ")" +
            std::string(UiToastPopup::kActiveState) + R"(", "length": 0.3}]})";
        engine::codec::JsonReadError error;
        auto controller = engine::AnimatorController::FromJsonText("ToastPopup", table, error);
        if (!controller)
            engine::Log::Error("toast states: " + error.Describe());
        return controller;
    }();
    return states;
}

engine::GameObject* BuildToastPopup()
{
    engine::GameObject* root = ui_build::Rect("toast_popup", nullptr, {0.5f, 0.2f}, {800.0f, 120.0f});
    root->AddComponent<RaycastCollider>();
    root->AddComponent<UiLiesOver>();
    root->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(ToastStates());
    auto* popup = root->AddComponent<UiToastPopup>();
    popup->txtInfo = ui_build::Text("txtInfo", root->GetTransform(), {0.5f, 0.5f});
    root->SetActive(false);
    return root;
}

engine::GameObject* BuildRewardPopup()
{
    engine::GameObject* root = PopupRoot("reward_popup");
    engine::GameObject* scroll = ui_build::Rect("Scroll", root->GetTransform(), {0.5f, 0.5f}, {900.0f, 300.0f});
    auto* view = scroll->AddComponent<engine::ScrollRect>();
    view->SetVertical(false);
    engine::GameObject* viewport = ui_build::Panel("Viewport", scroll->GetTransform());
    viewport->AddComponent<engine::RectMask2D>();
    view->SetViewport(engine::RectTransform::Of(viewport));
    engine::GameObject* content = ui_build::Panel("Content", viewport->GetTransform());
    auto* layout = content->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(20.0f);
    layout->SetChildForceExpandWidth(false);
    view->SetContent(engine::RectTransform::Of(content));
    auto* popup = root->AddComponent<UiRewardPopup>();
    popup->Scroll = view;
    root->SetActive(false);
    return root;
}

engine::GameObject* BuildRewardCell()
{
    engine::GameObject* root = ui_build::Rect("uireward_cell", nullptr, {0.5f, 0.5f}, {200.0f, 240.0f});
    auto* cell = root->AddComponent<UiRewardCell>();
    cell->txtKey = ui_build::Text("txtKey", root->GetTransform(), {0.5f, 0.65f});
    cell->txtValue = ui_build::Text("txtValue", root->GetTransform(), {0.5f, 0.3f});
    return root;
}

engine::GameObject* BuildToastCanvas()
{
    engine::GameObject* root = ui_build::Canvas("UiToastCanvas", kToastSortingOrder);
    engine::GameObject* safeArea = ui_build::Panel("safeArea", root->GetTransform());
    safeArea->AddComponent<engine::SafeAreaFitter>();
    auto* canvas = root->AddComponent<UiToastCanvas>();
    canvas->safeArea = engine::RectTransform::Of(safeArea);
    return root;
}

engine::GameObject* BuildOverlayCanvas()
{
    engine::GameObject* root = ui_build::Canvas("UiOverlayCanvas", kOverlaySortingOrder);
    engine::GameObject* safeArea = ui_build::Panel("SafeArea", root->GetTransform());
    auto* fitter = safeArea->AddComponent<engine::SafeAreaFitter>();
    engine::GameObject* popupRoot = ui_build::Panel("popupRoot", safeArea->GetTransform());
    // The busy indicator takes every touch while it shows.
    engine::GameObject* network = ui_build::Panel("goNetwork", root->GetTransform());
    network->AddComponent<RaycastCollider>();
    network->SetActive(false);
    auto* canvas = root->AddComponent<UiOverlayCanvas>();
    canvas->canvas = root->GetComponent<engine::Canvas>();
    canvas->SafeArea = fitter;
    canvas->goNetwork = network;
    canvas->popupRoot = engine::RectTransform::Of(popupRoot);
    return root;
}

} // namespace

void UiController::RegisterTemplates(engine::AssetStore& store)
{
    store.RegisterTemplate(std::string(ui_address::kToastCanvas), BuildToastCanvas);
    store.RegisterTemplate(std::string(ui_address::kOverlayCanvas), BuildOverlayCanvas);
    store.RegisterTemplate(std::string(ui_address::kQuitPopup), BuildQuitPopup);
    store.RegisterTemplate(std::string(ui_address::kNoticePopup), BuildNoticePopup);
    store.RegisterTemplate(std::string(ui_address::kErrorPopup), BuildErrorPopup);
    store.RegisterTemplate(std::string(ui_address::kToastPopup), BuildToastPopup);
    store.RegisterTemplate(std::string(ui_address::kRewardPopup), BuildRewardPopup);
    store.RegisterTemplate(std::string(ui_address::kRewardCell), BuildRewardCell);
}

MainCanvas* UiController::BuildMainCanvas(int sortingOrder)
{
    engine::GameObject* root = ui_build::Canvas(std::string(kMainCanvasName), sortingOrder);
    auto* canvas = root->AddComponent<MainCanvas>();
    canvas->RootFullPopup = engine::RectTransform::Of(ui_build::Panel("RootFullPopup", root->GetTransform()));
    canvas->RootMiddlePopup = engine::RectTransform::Of(ui_build::Panel("RootMiddlePopup", root->GetTransform()));
    canvas->RootSystemPopup = engine::RectTransform::Of(ui_build::Panel("RootSystemPopup", root->GetTransform()));
    return canvas;
}

} // namespace korvane
