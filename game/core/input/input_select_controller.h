// InputSelectController: the pointer selector over UI slots. A press held for SelectDelay seconds
// (unscaled) without moving StartDragThreshold pixels downward picks up the IOverlapSelectable under
// the pointer; while held, the object under the pointer is told it is overlapped and the drag image
// (ghost) follows the pointer, drawn over the screens' UI; the release drops the held object on
// what is under the pointer. One per scene, reached through instance() (HasInstance() tells
// whether one exists): a second instance destroys its object when created.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/reactive/signal.h"
#include "engine/ui/event_data.h"
#include "game/core/input/game_controls.h"
#include "game/core/input/overlap_selectable.h"
#include "game/core/singleton/singleton.h"

namespace engine {
class Camera;
class GraphicRaycaster;
class Transform;
} // namespace engine

namespace korvane {

class InputSelectController : public SceneSingleton<InputSelectController> {
public:
    // Sets EnableSelect on the instance (nothing without one); false also clears the selection.
    static void SetEnable(bool enable);
    void SetEnableSelect(bool enable);

    // Clears the selection, makes the input wrapper when there is none, hooks the press start and
    // release of "TouchPress" and "MouseButtonPress" (once, however often it is called) and enables
    // every action.
    void Initialize();
    // false clears the selection; true does nothing.
    void SetActive(bool active);
    // HookInput of the held selection; false when nothing is held.
    bool CurrentHookInput() const;
    void AddMask(IOverlapSelectable* selectable);
    void ClearMask();
    // Tells the held selection to Clear, then clears the selection.
    void OnSwipe(engine::Vector2 direction);

    engine::GraphicRaycaster* GR() const { return m_gr.Get(); }
    void SetGR(engine::GraphicRaycaster* raycaster);
    engine::Camera* Cam() const { return m_cam.Get(); }
    void SetCam(engine::Camera* camera);
    IOverlapSelectable* Current() const { return m_current.Get(); }
    IOverlapSelectable* LastUnderRay() const { return m_lastUnderRay.Get(); }
    // Seconds between the press and the selection (0.1).
    float SelectDelay() const { return m_selectDelay; }
    void SetSelectDelay(float seconds) { m_selectDelay = seconds; }
    // Screen pixels of downward movement during the delay that prevent the selection (10).
    float StartDragThreshold() const { return m_startDragThreshold; }
    void SetStartDragThreshold(float pixels) { m_startDragThreshold = pixels; }
    bool EnableSelect() const { return m_enableSelect; }
    GameControls* Controls() const { return m_controls.get(); }
    // The drag image of the held selection, or nullptr.
    engine::Transform* Ghost() const { return m_ghost.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnPressDown(const InputCallbackContext& context);
    void OnPressUp(const InputCallbackContext& context);
    IOverlapSelectable* Raycast();
    void Select(IOverlapSelectable* selectable);
    void ClearSelection();

    engine::Ref<engine::GraphicRaycaster> m_gr;
    engine::Ref<engine::Camera> m_cam;
    engine::Ref<IOverlapSelectable> m_current;
    engine::Ref<IOverlapSelectable> m_lastUnderRay;
    float m_selectDelay = 0.1f;
    float m_startDragThreshold = 10.0f;
    bool m_enableSelect = true;
    std::vector<engine::Ref<IOverlapSelectable>> m_masks;
    // The hits of the last raycast, kept between frames (a raycast runs no callback).
    std::vector<engine::RaycastResult> m_results;
    std::unique_ptr<GameControls> m_controls;
    std::vector<engine::ScopedConnection> m_pressHooks;
    engine::Ref<engine::Transform> m_ghost;
    float m_inputDelay = 0.0f;
    engine::Vector3 m_pressPoint;
    bool m_pressed = false;
    bool m_hold = false;
};

} // namespace korvane
