#pragma once
// The screen controller: opens popups by address (one instance per address) on the overlay canvas
// or the scene's main canvas, and owns the toast canvas. It survives scene loads; at a scene
// change it finds the new main canvas, drops the popups of the old scene (overlay popups stay) and
// re-initialises its canvases.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/ref.h"
#include "game/core/singleton/singleton.h"
#include "game/services/scenes/i_scene_change_receiver.h"
#include "game/ui/ui_popup.h"

namespace korvane {

namespace ui_address {
inline constexpr std::string_view kNoticePopup = "UiPrefab/Popup/popup_notice.prefab";
inline constexpr std::string_view kQuitPopup = "UiPrefab/Popup/popup_quit.prefab";
inline constexpr std::string_view kErrorPopup = "UiPrefab/Popup/popup_error.prefab";
inline constexpr std::string_view kToastPopup = "UiPrefab/Popup/toast_popup.prefab";
} // namespace ui_address

// The name of the canvas object each scene gives its screens.
inline constexpr std::string_view kMainCanvasName = "MainCanvas";

// The canvas overlay popups open on; kept across scene loads under the screen controller.
class UiOverlayCanvas : public engine::Behaviour, public ISceneChangeReceiver {
public:
    void OnActiveSceneChange(engine::Scene previous, engine::Scene next) override;
};

// Toast messages over everything else.
class UiToastCanvas : public engine::Behaviour, public ISceneChangeReceiver {
public:
    // stack: a new toast for each message; otherwise the last toast (when still shown) takes the text.
    void ShowToast(const std::string& message, bool stack);
    std::vector<UiToastPopup*> Toasts() const;
    void OnActiveSceneChange(engine::Scene previous, engine::Scene next) override;

private:
    engine::Ref<UiToastPopup> m_last;
};

class UiController : public SceneSingleton<UiController>, public ISceneChangeReceiver {
public:
    // Registers the builders of the popups the controller opens (message popups and toasts).
    static void RegisterTemplates(engine::AssetStore& store);

    // Opens the popup of address (building it on first use); null when the address builds none.
    UiPopup* ShowPopup(std::string_view address, EPopupViewType viewType, bool modal = false, bool pauseGame = false,
                       bool hideOthers = false);
    void DeactivateAllPopups();
    bool IsPopupActive() const;
    std::vector<UiPopup*> ActivePopups() const;

    void ShowNoticePopup(const std::string& key, std::function<void()> callback);
    // Nothing on iPhone or while a popup is shown.
    void ShowQuitPopup();
    void ApplicationQuit(bool quit);

    UiToastCanvas* ToastCanvas() const { return m_toastCanvas.Get(); }
    UiOverlayCanvas* OverlayCanvas() const { return m_overlayCanvas.Get(); }
    engine::GameObject* MainCanvas() const { return m_mainCanvas.Get(); }

    void OnActiveSceneChange(engine::Scene previous, engine::Scene next) override;

protected:
    void Awake() override;

private:
    void BuildCanvases();
    void FindMainCanvas();

    engine::Ref<UiOverlayCanvas> m_overlayCanvas;
    engine::Ref<UiToastCanvas> m_toastCanvas;
    engine::Ref<engine::GameObject> m_mainCanvas;
    std::map<std::string, engine::Ref<UiPopup>, std::less<>> m_popups;
};

} // namespace korvane
