/*
 * Opens popups by template address, keeps one cached instance per address and routes each to the
 * overlay canvas or the scene's main canvas by its view type. A show by address runs Take,
 * TakePopup and Attach, then UiPopup::ShowPopup, which keeps the layers and stacks. The controller
 * itself holds handles that may read as null. InternalInit has to run first, since it makes the
 * toast and overlay canvases; a scene change prunes the popup cache before it resets the popup
 * state.
 */
#include "game/ui/ui_controller.h"

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/routine/waits.h"
#include "engine/runtime/application.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area_fitter.h"
#include "game/core/input/input_select_controller.h"
#include "game/ui/drag_detection.h"
#include "game/ui/ui_reward_popup.h"
#include "game/ui/ui_shared_popups.h"
#include "game/ui/ui_tab_view_scroller.h"
#include "game/ui/ui_toast.h"

namespace korvane {

void UiController::Awake()
{
    // A duplicate must stop here: its own InternalInit would reset the process-wide popup state
    // and make a second pair of canvases.
    if (DestroyIfDuplicate())
        return;
    InternalInit();
}

void UiController::InternalInit()
{
    // Once, whether the controller was made by its accessor or placed in a scene.
    if (m_initialized)
        return;
    // Set before the work, so a call that comes back in while the templates are being made returns
    // at once.
    m_initialized = true;
    UiPopup::Initialize();
    m_cachedPopups.clear();
    FindMainCanvas();
    engine::AssetStore& store = engine::AssetStore::Main();
    engine::Transform* own = GetTransform();
    if (engine::GameObject* toast = store.Instantiate(ui_address::kToastCanvas, own))
        m_toastCanvas = toast->GetComponent<UiToastCanvas>();
    if (UiToastCanvas* toast = m_toastCanvas.Get())
        toast->Initialize(engine::Camera::Main());
    if (engine::GameObject* overlay = store.Instantiate(ui_address::kOverlayCanvas, own))
        m_overlayCanvas = overlay->GetComponent<UiOverlayCanvas>();
    if (UiOverlayCanvas* overlay = m_overlayCanvas.Get())
        overlay->Initialize(engine::Camera::Main());
}

void UiController::FindMainCanvas() { m_mainCanvas = engine::Object::FindObjectOfType<MainCanvas>(); }

// Answers nullptr both for an address never made and for an entry whose popup has been destroyed.
// The map's transparent comparator lets find take the string_view without building a string.
UiPopup* UiController::CachedPopup(std::string_view address) const
{
    const auto cached = m_cachedPopups.find(address);
    return cached == m_cachedPopups.end() ? nullptr : cached->second.Get();
}

UiPopup* UiController::TakePopup(std::string_view address)
{
    // A cached popup that is hidden is reused, even one waiting in a layer's stack, since stacked
    // popups are inactive too. A destroyed one reads as null and falls through to a new instance.
    if (UiPopup* cached = CachedPopup(address))
        return cached->GetGameObject()->ActiveInHierarchy() ? nullptr : cached;
    engine::GameObject* object = engine::AssetStore::Main().Instantiate(address);
    UiPopup* popup = object ? object->GetComponent<UiPopup>() : nullptr;
    if (!popup) {
        // Without a popup component nothing would keep hold of the instance, so it is destroyed
        // rather than left in the scene.
        if (object) {
            engine::Log::Error("the template at " + std::string(address) + " holds no popup");
            engine::Object::Destroy(object);
        }
        return nullptr;
    }
    popup->SetAddress(std::string(address));
    // Also replaces the empty handle that a destroyed popup left under this address.
    m_cachedPopups[std::string(address)] = popup;
    return popup;
}

// The result tells whether there is a popup to show, not whether a canvas took it: with a canvas
// missing the answer is still true and the popup is shown where it stands.
bool UiController::Attach(UiPopup* popup, EPopupViewType viewType)
{
    if (!popup)
        return false;
    // Written before the show, because InternalShow and Hide read it to choose which input to
    // switch off and on.
    popup->ViewType = viewType;
    if (viewType == EPopupViewType::OVERLAY) {
        if (UiOverlayCanvas* overlay = m_overlayCanvas.Get())
            overlay->AttachPopup(popup);
        return true;
    }
    if (MainCanvas* main = m_mainCanvas.Get())
        main->AttachPopup(popup, viewType);
    else if (viewType != EPopupViewType::ORIGIN)
        // The popup stays where it is, which may be off every canvas.
        engine::Log::Error("no MainCanvas in the scene for " + popup->Name() + " (view type " +
                           std::string(engine::EnumName(viewType)) + ")");
    return true;
}

void UiController::ShowToast(const std::string& message, bool canStack)
{
    if (UiToastCanvas* toasts = m_toastCanvas.Get())
        toasts->ShowToast(message, canStack);
}

void UiController::ShowRewardPopup(RewardInfoList rewards, EPopupViewType viewType)
{
    ShowPopup<UiRewardPopup>(ui_address::kRewardPopup, viewType, std::make_shared<RewardInfoList>(std::move(rewards)),
                             false, false, false);
}

void UiController::ShowNoticePopup(const std::string& contentKey, std::function<void()> callback)
{
    // While a notice is on screen the call shows nothing, and this message and its callback are
    // dropped together with info.
    auto info = std::make_shared<NoticeInfo>();
    info->ContentKey = contentKey;
    info->CallBack = std::move(callback);
    ShowPopup<UiNoticePopup>(ui_address::kNoticePopup, EPopupViewType::OVERLAY, std::move(info), true, false, false);
}

void UiController::ShowQuitPopup()
{
    // Both popup tests are needed because this call and a popup's Update may come in either order
    // within a frame: before it the popup still counts as shown, after it only the recorded frame
    // tells that the press was used.
    if (engine::Application::Platform() == engine::EPlatformKind::IOS || UiPopup::PopupActivating() ||
        UiPopup::BackKeyUsedThisFrame())
        return;
    auto info = std::make_shared<ConfirmInfo>();
    info->CallBack = engine::BindLive(this, &UiController::ApplicationQuit);
    ShowPopup<UiConfirmPopup>(ui_address::kQuitPopup, EPopupViewType::OVERLAY, std::move(info), true, false, false);
}

void UiController::ApplicationQuit(bool quit)
{
    if (quit)
        engine::Application::Quit();
}

void UiController::ActiveNetWorking(bool busy)
{
    if (UiOverlayCanvas* overlay = m_overlayCanvas.Get())
        overlay->ActiveNetWorking(busy);
    if (DragDetection* detector = DragDetection::Existing())
        detector->SetEnableDetection(!busy);
}

bool UiController::IsNetWorking() const
{
    const UiOverlayCanvas* overlay = m_overlayCanvas.Get();
    return overlay && overlay->IsNetWorking();
}

// The job is taken by value, so the coroutine owns it while it is suspended.
engine::Routine UiController::NetworkJob(engine::Routine job)
{
    ActiveNetWorking(true);
    co_await std::move(job);
    ActiveNetWorking(false);
}

engine::RectTransform* UiController::SafeArea()
{
    // A failed search is not remembered: while the scene has no fitter, each call searches again.
    if (!m_safeArea)
        m_safeArea = engine::Object::FindObjectOfType<engine::SafeAreaFitter>();
    engine::SafeAreaFitter* fitter = m_safeArea.Get();
    return fitter ? engine::RectTransform::Of(fitter->GetGameObject()) : nullptr;
}

// Reads only the cache, so popups shown by pointer are not listed; stacked ones are inactive and
// left out as well.
std::vector<UiPopup*> UiController::ActivePopups() const
{
    std::vector<UiPopup*> shown;
    for (const auto& [address, handle] : m_cachedPopups)
        if (UiPopup* popup = handle.Get(); popup && popup->GetGameObject()->ActiveInHierarchy())
            shown.push_back(popup);
    return shown;
}

void UiController::ForgetOldScene()
{
    // OVERLAY popups live on the overlay canvas, which outlasts the scene. One that is on a
    // layer (on screen, or stacked under one that is) stays with its place; the hidden ones are
    // of no use to the new scene, which makes fresh ones.
    const UiOverlayCanvas* overlay = m_overlayCanvas.Get();
    const engine::Transform* overlayRoot = overlay ? overlay->GetTransform() : nullptr;
    for (auto entry = m_cachedPopups.begin(); entry != m_cachedPopups.end();) {
        UiPopup* popup = entry->second.Get();
        // False for a destroyed popup, whose empty handle is then erased below.
        const bool onOverlay = popup && overlayRoot && popup->GetTransform()->IsChildOf(overlayRoot);
        if (onOverlay && UiPopup::IsOnLayer(popup)) {
            ++entry;
            continue;
        }
        // Popups elsewhere only lose their cache entry here. With A on an overlay layer, B hidden
        // on the overlay and C under the main canvas, A stays cached, B is destroyed and C is
        // merely forgotten.
        if (onOverlay)
            engine::Object::Destroy(popup->GetGameObject());
        entry = m_cachedPopups.erase(entry);
    }
}

void UiController::OnActiveSceneChange(engine::Scene previous, engine::Scene next)
{
    FindMainCanvas();
    m_safeArea.Reset();
    // Has to come before UiPopup::Initialize, which empties places on the layers that
    // ForgetOldScene still asks about through IsOnLayer.
    ForgetOldScene();
    // Whatever stands on the overlay canvas (the screen controller's or a screen's own popup)
    // keeps its place on its layer.
    const UiOverlayCanvas* overlay = m_overlayCanvas.Get();
    const engine::Transform* overlayRoot = overlay ? overlay->GetTransform() : nullptr;
    // Without an overlay canvas the test accepts no popup, and every layer is emptied.
    UiPopup::Initialize(
        [overlayRoot](const UiPopup* popup) { return overlayRoot && popup->GetTransform()->IsChildOf(overlayRoot); });
    if (UiToastCanvas* toasts = m_toastCanvas.Get()) {
        toasts->OnActiveSceneChange(previous, next);
        toasts->DropHiddenToasts();
    }
    if (UiOverlayCanvas* canvas = m_overlayCanvas.Get())
        canvas->OnActiveSceneChange(previous, next);
}

void UiController::OnApplicationQuit()
{
    // The popup state is process-wide and would outlast the controller, so its handlers and layers
    // are dropped here.
    UiPopup::ClearAll();
    SceneSingleton<UiController>::OnApplicationQuit();
}

void UiController::Update()
{
    // HasInstance is asked first, so instance() is called only when there is one. With no
    // selection controller the scrollers may move.
    UiTabViewScroller::Enable =
        !InputSelectController::HasInstance() || !InputSelectController::instance()->CurrentHookInput();
}

} // namespace korvane
