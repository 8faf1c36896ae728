#include "game/ui/ui_controller.h"

#include "engine/core/object.h"
#include "engine/runtime/application.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/services/assets/resource_controller.h"
#include "game/ui/ui_builder.h"

namespace korvane {

namespace {

constexpr int kOverlaySortingOrder = 500;
constexpr int kToastSortingOrder = 900;

// A full-screen popup: a blocking background, a message label and the buttons.
template <class TPopup> engine::GameObject* BuildMessagePopup(const char* name, bool withCancel)
{
    engine::GameObject* root = ui_build::Panel(name, nullptr);
    root->AddComponent<engine::NonDrawingGraphic>(); // modal: catches the touches behind it
    ui_build::Text("txtMessage", root->GetTransform(), {0.5f, 0.6f});
    ui_build::Button("btnOk", root->GetTransform(), {withCancel ? 0.65f : 0.5f, 0.4f}, {300.0f, 120.0f});
    if (withCancel)
        ui_build::Button("btnCancel", root->GetTransform(), {0.35f, 0.4f}, {300.0f, 120.0f});
    root->AddComponent<TPopup>();
    return root;
}

} // namespace

void UiOverlayCanvas::OnActiveSceneChange(engine::Scene, engine::Scene)
{
    // Headless screens have no cameras to follow; the overlay draws over the screen as it is.
}

void UiToastCanvas::ShowToast(const std::string& message, bool stack)
{
    if (!stack) {
        // Only a toast still on screen is refreshed; an expired one is back in its pool.
        UiToastPopup* last = m_last.Get();
        engine::GameObject* lastObject = last ? last->GetGameObject() : nullptr;
        if (lastObject && lastObject->ActiveSelf() &&
            lastObject->GetTransform()->IsChildOf(GetGameObject()->GetTransform())) {
            last->SetMessage(message);
            return;
        }
    }
    ResourceController* pools = ResourceController::instance();
    auto* toast =
        pools ? pools->Get<UiToastPopup>(ui_address::kToastPopup, GetGameObject()->GetTransform(), false) : nullptr;
    if (!toast)
        return;
    toast->SetMessage(message);
    m_last = toast;
}

std::vector<UiToastPopup*> UiToastCanvas::Toasts() const { return GetComponentsInChildren<UiToastPopup>(); }

void UiToastCanvas::OnActiveSceneChange(engine::Scene, engine::Scene) {}

void UiController::RegisterTemplates(engine::AssetStore& store)
{
    store.RegisterTemplate(std::string(ui_address::kNoticePopup),
                           [] { return BuildMessagePopup<UiNoticePopup>("popup_notice", false); });
    store.RegisterTemplate(std::string(ui_address::kQuitPopup),
                           [] { return BuildMessagePopup<UiQuitPopup>("popup_quit", true); });
    store.RegisterTemplate(std::string(ui_address::kErrorPopup),
                           [] { return BuildMessagePopup<UiErrorPopup>("popup_error", false); });
    store.RegisterTemplate(std::string(ui_address::kToastPopup), [] {
        engine::GameObject* root = ui_build::Rect("toast_popup", nullptr, {0.5f, 0.2f}, {800.0f, 120.0f});
        ui_build::Text("txtMessage", root->GetTransform(), {0.5f, 0.5f});
        root->AddComponent<UiToastPopup>();
        return root;
    });
}

void UiController::Awake()
{
    if (DestroyIfDuplicate())
        return;
    BuildCanvases();
    FindMainCanvas();
}

void UiController::BuildCanvases()
{
    engine::Transform* own = GetGameObject()->GetTransform();
    engine::GameObject* overlay = ui_build::Canvas("UiOverlayCanvas", kOverlaySortingOrder, nullptr);
    overlay->GetTransform()->SetParent(own, false);
    m_overlayCanvas = overlay->AddComponent<UiOverlayCanvas>();
    engine::GameObject* toast = ui_build::Canvas("UiToastCanvas", kToastSortingOrder, nullptr);
    toast->GetTransform()->SetParent(own, false);
    m_toastCanvas = toast->AddComponent<UiToastCanvas>();
}

void UiController::FindMainCanvas() { m_mainCanvas = engine::GameObject::Find(kMainCanvasName); }

UiPopup* UiController::ShowPopup(std::string_view address, EPopupViewType viewType, bool modal, bool pauseGame,
                                 bool hideOthers)
{
    (void)modal; // every message popup blocks the touches behind it
    if (hideOthers)
        for (UiPopup* shown : ActivePopups())
            if (shown->Address() != address)
                shown->Hide();

    UiPopup* popup = nullptr;
    if (auto cached = m_popups.find(address); cached != m_popups.end())
        popup = cached->second.Get();
    if (!popup) {
        engine::Transform* parent = nullptr;
        if (viewType != EPopupViewType::OVERLAY && m_mainCanvas)
            parent = m_mainCanvas.Get()->GetTransform();
        else if (UiOverlayCanvas* overlay = m_overlayCanvas.Get())
            parent = overlay->GetGameObject()->GetTransform();
        engine::GameObject* object = engine::AssetStore::Main().Instantiate(address, parent);
        popup = object ? object->GetComponent<UiPopup>() : nullptr;
        if (!popup) {
            if (object)
                engine::Object::Destroy(object);
            return nullptr;
        }
        popup->SetAddress(std::string(address));
        m_popups[std::string(address)] = popup;
    }
    popup->Show(viewType, pauseGame);
    return popup;
}

void UiController::DeactivateAllPopups()
{
    for (UiPopup* popup : ActivePopups())
        popup->Hide();
}

std::vector<UiPopup*> UiController::ActivePopups() const
{
    std::vector<UiPopup*> shown;
    for (const auto& [address, handle] : m_popups)
        if (UiPopup* popup = handle.Get(); popup && popup->IsShown())
            shown.push_back(popup);
    return shown;
}

bool UiController::IsPopupActive() const { return !ActivePopups().empty(); }

void UiController::ShowNoticePopup(const std::string& key, std::function<void()> callback)
{
    if (auto* notice = dynamic_cast<UiMessagePopup*>(ShowPopup(ui_address::kNoticePopup, EPopupViewType::OVERLAY)))
        notice->Setup(key, std::move(callback));
}

void UiController::ShowQuitPopup()
{
    if (engine::Application::Platform() == engine::EPlatformKind::IOS || IsPopupActive())
        return;
    engine::Ref<UiController> self(this);
    if (auto* quit = dynamic_cast<UiMessagePopup*>(ShowPopup(ui_address::kQuitPopup, EPopupViewType::OVERLAY)))
        quit->Setup({}, [self] {
            if (UiController* controller = self.Get())
                controller->ApplicationQuit(true);
        });
}

void UiController::ApplicationQuit(bool quit)
{
    if (quit)
        engine::Application::Quit();
}

void UiController::OnActiveSceneChange(engine::Scene previous, engine::Scene next)
{
    FindMainCanvas();
    // Popups of the old scene go with it. Overlay popups live on the overlay canvas, which outlasts
    // the scene: one on screen now (an error whose confirmation quits) must stay there.
    UiOverlayCanvas* overlayCanvas = m_overlayCanvas.Get();
    const engine::Transform* overlayRoot = overlayCanvas ? overlayCanvas->GetGameObject()->GetTransform() : nullptr;
    for (auto entry = m_popups.begin(); entry != m_popups.end();) {
        UiPopup* popup = entry->second.Get();
        if (popup && overlayRoot && popup->GetGameObject()->GetTransform()->IsChildOf(overlayRoot)) {
            ++entry;
            continue;
        }
        if (popup)
            engine::Object::Destroy(popup->GetGameObject());
        entry = m_popups.erase(entry);
    }
    if (UiOverlayCanvas* overlay = m_overlayCanvas.Get())
        overlay->OnActiveSceneChange(previous, next);
    if (UiToastCanvas* toast = m_toastCanvas.Get())
        toast->OnActiveSceneChange(previous, next);
}

} // namespace korvane
