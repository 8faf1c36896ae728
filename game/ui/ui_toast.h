#pragma once
// Toasts: short messages over everything, each shown for showDur (2 s) of game time, so they
// wait while a pausing popup holds the time scale at 0. UiToastCanvas takes them from the object
// pool and shows them on the TOAST layer: stacking toasts are modal, so a newer one stacks the
// one on screen, which comes back with a fresh 2 s when the newer one closes (newest first); a
// reward popup, which shares the layer, stacks it the same way. A toast comes back once: covered
// a second time, it closes instead of showing again. A non-stacking toast is one reused object
// (the last toast) whose text a later non-stacking message replaces, with a fresh 2 s, while it
// has not been closed. Every popup closed through HidePopup is handed back to the pools, toasts
// among them.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "game/services/scenes/i_scene_change_receiver.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_popup_databased.h"
#include "game/ui/ui_text.h"

namespace engine {
class Animator;
class Camera;
class Canvas;
class RectTransform;
} // namespace engine

namespace korvane {

class UiToastPopup : public UiPopupDatabased<std::string> {
public:
    static constexpr const char* kActiveState = "active";

    engine::Ref<UiText> txtInfo;
    float showDur = 2.0f;

    EPopupLayer Layer() const override { return EPopupLayer::TOAST; }
    void OnAwakeInit() override;
    void ReloadData() override { m_cameBack = false; }
    // Back from under the popup that covered it, for a fresh showDur; a toast that came back once
    // was on screen already, so covered again it closes when its turn comes rather than show again.
    void OnForceActivate(bool active) override;
    void RefreshUi() override;
    void Clear() override;
    void PurgeCurrentData() override {}
    // A new text for a fresh showDur, without going through the layer.
    void RefreshMsg(const std::string& msg);
    const std::string& Message() const;

    void CollectReferences(References& out) const override;

private:
    engine::Routine AutoHide();

    engine::Ref<engine::Animator> m_anim;
    engine::RoutineHandle m_autoHide;
    bool m_cameBack = false;
};

class UiToastCanvas : public UiComponent, public ISceneChangeReceiver {
public:
    static constexpr std::string_view kToastAddress = "UiPrefab/Popup/toast_popup.prefab";

    engine::Ref<engine::RectTransform> safeArea;

    void Initialize(engine::Camera* camera);
    void ShowToast(const std::string& msg, bool canStack);
    void OnPopupHided(UiPopup* popup);
    void OnActiveSceneChange(engine::Scene previous, engine::Scene next) override;
    // Drops the toasts a reset left hidden (their pools went with the old scene).
    void DropHiddenToasts();

    UiToastPopup* LastToast() const { return m_lastToast.Get(); }
    // The toasts on screen, in hierarchy order.
    std::vector<UiToastPopup*> Toasts() const;

    void CollectReferences(References& out) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    UiToastPopup* TakeToast();

    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<UiToastPopup> m_lastToast;
    engine::ScopedConnection m_hided;
};

} // namespace korvane
