#pragma once
// The canvases popups are put on:
//   MainCanvas       one per scene: the roots SYSTEM, MIDDLE and FULL popups go under, and the
//                    event a screen hears when a popup is attached (the lobby hides its tab
//                    panels while a FULL popup is up);
//   UiOverlayCanvas  kept with the screen controller across scenes, above everything: the root
//                    of OVERLAY popups and the network-busy indicator;
// and the small parts of canvas templates: SystemCanvas (a marker), Loading (survives scene
// changes once created), RaycastCollider (an invisible click area).

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/ui/graphic.h"
#include "game/services/scenes/i_scene_change_receiver.h"
#include "game/ui/e_popup.h"
#include "game/ui/ui_component.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class GraphicRaycaster;
class RectTransform;
class SafeAreaFitter;
} // namespace engine

namespace korvane {

class UiPopup;

class MainCanvas : public UiComponent {
public:
    engine::Ref<engine::RectTransform> RootFullPopup;
    engine::Ref<engine::RectTransform> RootMiddlePopup;
    engine::Ref<engine::RectTransform> RootSystemPopup;
    engine::Signal<UiPopup*, EPopupViewType> onPopupAttached;

    // SYSTEM, MIDDLE and FULL go under their root (local placement kept); other view types stay
    // where they are. onPopupAttached follows for every view type.
    void AttachPopup(UiPopup* popup, EPopupViewType viewType);
    engine::Canvas* GetCanvas() const { return m_canvas.Get(); }

    void CollectReferences(References& out) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::GraphicRaycaster> m_raycaster;
};

class UiOverlayCanvas : public UiComponent, public ISceneChangeReceiver {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::SafeAreaFitter> SafeArea;
    engine::Ref<engine::GameObject> goNetwork;
    engine::Ref<engine::RectTransform> popupRoot;

    // Points the canvas at the camera and hides the busy indicator.
    void Initialize(engine::Camera* camera);
    // Puts the popup under popupRoot (local placement kept).
    void AttachPopup(UiPopup* popup);
    void ActiveNetWorking(bool busy);
    bool IsNetWorking() const;
    void OnActiveSceneChange(engine::Scene previous, engine::Scene next) override;

    void CollectReferences(References& out) const override;
};

class SystemCanvas : public engine::Behaviour {};

// Survives scene changes from its creation on.
class Loading : public engine::Behaviour {
protected:
    void Awake() override;
};

// Hit by UI raycasts over its rectangle, which it takes when created; draws nothing.
class RaycastCollider : public engine::NonDrawingGraphic {
public:
    engine::RectTransform* CachedRect() const { return m_rect.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::RectTransform> m_rect;
};

} // namespace korvane
