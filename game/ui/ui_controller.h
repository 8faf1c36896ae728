#pragma once
// UiController: the screen controller. It opens popups by template address, one instance per
// address and scene (an address whose popup is on screen opens nothing: ShowPopup answers none),
// attaches each by its view type (OVERLAY on the overlay canvas, SYSTEM / MIDDLE / FULL under the
// scene's MainCanvas, ORIGIN where its template puts it) and shows it on its layer (UiPopup). It
// offers the shared popups (notice, quit confirmation, rewards) and toasts, and the network-busy
// indicator.
//
// It is made on first access and kept across scenes with its two canvases (the toast canvas and
// the overlay canvas, from their templates). At every change of the active scene it forgets the
// popups of the old scene and resets the popup state; an OVERLAY popup on screen (an error whose
// confirmation quits) stays, with what is stacked under it.
//
// Each frame it tells the paged scrollers whether they may move (UiTabViewScroller::Enable).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/routine/routine.h"
#include "game/core/interfaces/i_reward_info.h"
#include "game/core/singleton/singleton.h"
#include "game/services/scenes/i_scene_change_receiver.h"
#include "game/ui/ui_canvases.h"
#include "game/ui/ui_popup.h"

namespace engine {
class RectTransform;
class SafeAreaFitter;
} // namespace engine

namespace korvane {

class UiToastCanvas;

namespace ui_address {
inline constexpr std::string_view kToastCanvas = "UiPrefab/Ui/toast_canvas.prefab";
inline constexpr std::string_view kOverlayCanvas = "UiPrefab/Ui/overlay_canvas.prefab";
inline constexpr std::string_view kNoticePopup = "UiPrefab/Popup/popup_notice.prefab";
inline constexpr std::string_view kQuitPopup = "UiPrefab/Popup/popup_quit.prefab";
inline constexpr std::string_view kErrorPopup = "UiPrefab/Popup/popup_error.prefab";
inline constexpr std::string_view kToastPopup = "UiPrefab/Popup/toast_popup.prefab";
inline constexpr std::string_view kRewardPopup = "UiPrefab/reward_popup.prefab";
inline constexpr std::string_view kRewardCell = "UiPrefab/uireward_cell.prefab";
} // namespace ui_address

// The name of the canvas object each scene gives its screens.
inline constexpr std::string_view kMainCanvasName = "MainCanvas";

template <class T>
concept PopupClass = std::is_base_of_v<UiPopup, T>;

class UiController : public SceneSingleton<UiController>, public ISceneChangeReceiver {
public:
    // Registers the templates of the UI core: the toast and overlay canvases, the shared popups,
    // the toast and the reward cell.
    static void RegisterTemplates(engine::AssetStore& store);
    // Builds a scene's main canvas: a root canvas named kMainCanvasName with its MainCanvas and
    // the three popup roots (the scene's own content goes under it before them).
    static MainCanvas* BuildMainCanvas(int sortingOrder);

    // --- popups by address (none while that address's popup is on screen) ---
    template <PopupClass T = UiPopup>
    T* ShowPopup(std::string_view address, EPopupViewType viewType, bool modal = false, bool pause = false,
                 bool hideActives = false)
    {
        T* popup = Take<T>(address);
        return popup ? ShowPopup(popup, viewType, modal, pause, hideActives) : nullptr;
    }
    template <PopupClass T, class TData>
    T* ShowPopup(std::string_view address, EPopupViewType viewType, std::shared_ptr<TData> data, bool modal = false,
                 bool pause = false, bool hideActives = false)
    {
        T* popup = Take<T>(address);
        return popup ? ShowPopup(popup, viewType, std::move(data), modal, pause, hideActives) : nullptr;
    }
    // --- popups a screen owns or takes from a pool itself ---
    template <PopupClass T>
    T* ShowPopup(T* popup, EPopupViewType viewType, bool modal = false, bool pause = false, bool hideActives = false)
    {
        if (!Attach(popup, viewType))
            return popup;
        UiPopup::ShowPopup(popup, modal, pause, hideActives);
        return popup;
    }
    template <PopupClass T, class TData>
    T* ShowPopup(T* popup, EPopupViewType viewType, std::shared_ptr<TData> data, bool modal = false, bool pause = false,
                 bool hideActives = false)
    {
        if (!Attach(popup, viewType))
            return popup;
        UiPopup::ShowPopup(popup, std::move(data), modal, pause, hideActives);
        return popup;
    }

    void ShowToast(const std::string& message, bool canStack);
    // The reward list (SYSTEM in every caller of the game), not modal, no pause, nothing hidden.
    void ShowRewardPopup(RewardInfoList rewards, EPopupViewType viewType);
    // The notice with the localisation key, as OVERLAY, modal.
    void ShowNoticePopup(const std::string& contentKey, std::function<void()> callback);
    // The quit confirmation, as OVERLAY, modal; nothing on iPhone, while a popup is shown or when
    // the back key just closed one (that press is spent).
    void ShowQuitPopup();
    void ApplicationQuit(bool quit);
    // Shows or hides the network-busy indicator; the global drag detector is off while busy.
    void ActiveNetWorking(bool busy);
    bool IsNetWorking() const;
    // Busy, then job to its end, then not busy.
    engine::Routine NetworkJob(engine::Routine job);

    // --- what the controller holds ---
    UiToastCanvas* ToastCanvas() const { return m_toastCanvas.Get(); }
    UiOverlayCanvas* OverlayCanvas() const { return m_overlayCanvas.Get(); }
    MainCanvas* GetMainCanvas() const { return m_mainCanvas.Get(); }
    // The rectangle of the scene's safe-area fitter, looked up on first use.
    engine::RectTransform* SafeArea();
    // The popup made from an address in this scene, or nullptr.
    UiPopup* CachedPopup(std::string_view address) const;
    // The cached popups on screen, in address order.
    std::vector<UiPopup*> ActivePopups() const;
    bool IsPopupActive() const { return UiPopup::PopupActivating(); }
    void DeactivateAllPopups() { UiPopup::DeActiveAll(); }

    void OnActiveSceneChange(engine::Scene previous, engine::Scene next) override;

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    template <PopupClass T> T* Take(std::string_view address)
    {
        UiPopup* popup = TakePopup(address);
        if (!popup)
            return nullptr;
        if (T* typed = dynamic_cast<T*>(popup))
            return typed;
        engine::Log::Error("the popup at " + std::string(address) + " is not of the class it was shown as");
        return nullptr;
    }
    // The cached popup of the address (made on first use); none while it is on screen.
    UiPopup* TakePopup(std::string_view address);
    // Writes the view type and puts the popup where it belongs; false for nullptr.
    bool Attach(UiPopup* popup, EPopupViewType viewType);
    void InternalInit() override;
    void FindMainCanvas();
    void ForgetOldScene();

    engine::Ref<UiOverlayCanvas> m_overlayCanvas;
    engine::Ref<UiToastCanvas> m_toastCanvas;
    engine::Ref<MainCanvas> m_mainCanvas;
    engine::Ref<engine::SafeAreaFitter> m_safeArea;
    std::map<std::string, engine::Ref<UiPopup>, std::less<>> m_cachedPopups;
    bool m_initialized = false;
};

} // namespace korvane
