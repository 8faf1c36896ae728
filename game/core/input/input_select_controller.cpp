#include "game/core/input/input_select_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"

namespace korvane {
namespace {

// While held, a ghost under a canvas draws in a canvas of its own at this order: above the screens
// and their popups on the main canvas (the board, the strip, the tabs, a dice's info popup opened
// by the hold), under the overlay canvas's system popups and the toasts.
constexpr int kHeldGhostSortingOrder = 400;

// A ghost made under a canvas (a cell's dice body) would draw at its cell's place, under every
// later widget; a nested canvas with its own sorting lifts it while it lives (it is destroyed on
// release).
void LiftOverTheUi(engine::Transform& ghost)
{
    engine::GameObject* object = ghost.GetGameObject();
    const engine::Transform* parent = ghost.Parent();
    if (!parent || !parent->GetGameObject()->GetComponentInParent<engine::Canvas>(true))
        return;
    engine::Canvas* canvas = object->GetComponent<engine::Canvas>();
    if (!canvas)
        canvas = object->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kHeldGhostSortingOrder);
}

// The ghost stands under the pointer: a ghost under a canvas (a cell's dice body) on the canvas's
// plane, as the canvas maps the screen (an overlay canvas's world units are screen pixels), any
// other where the camera sees the pointer.
void PlaceUnderPointer(engine::Transform& ghost, const engine::Camera* camera)
{
    const engine::Vector3 pointer = engine::Input::MousePosition();
    if (const auto* canvas = ghost.GetGameObject()->GetComponentInParent<engine::Canvas>(true)) {
        const engine::Canvas* root = canvas->RootCanvas();
        engine::Vector3 world;
        if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                engine::RectTransform::Of(root->GetGameObject()), {pointer.x, pointer.y}, root->EventCamera(), world))
            ghost.SetPosition(world);
        return;
    }
    if (camera) {
        const engine::Vector3 world = camera->ScreenToWorldPoint(pointer);
        ghost.SetPosition({world.x, world.y, 0.0f});
    }
}

} // namespace

void InputSelectController::SetGR(engine::GraphicRaycaster* raycaster) { m_gr = raycaster; }

void InputSelectController::SetCam(engine::Camera* camera) { m_cam = camera; }

void InputSelectController::SetEnable(bool enable)
{
    if (HasInstance())
        instance()->SetEnableSelect(enable);
}

void InputSelectController::SetEnableSelect(bool enable)
{
    m_enableSelect = enable;
    if (!enable)
        ClearSelection();
}

void InputSelectController::Awake()
{
    // The first live selector (in creation order) is the instance; a later one removes itself.
    if (HasInstance() && instance() != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    instance(); // stores this one (the only live selector)
    m_masks.clear();
    m_enableSelect = true;
    m_pressed = false;
}

void InputSelectController::OnDestroy()
{
    m_pressHooks.clear();
    m_controls.reset();
}

void InputSelectController::OnEnable()
{
    if (m_controls)
        m_controls->Enable();
}

void InputSelectController::OnDisable()
{
    if (m_controls)
        m_controls->Disable();
}

void InputSelectController::Initialize()
{
    ClearSelection();
    if (!m_controls)
        m_controls = std::make_unique<GameControls>();
    // Hooked once: a repeated Initialize would otherwise run every press handler twice.
    m_pressHooks.clear();
    const auto down = [this](const InputCallbackContext& c) { OnPressDown(c); };
    const auto up = [this](const InputCallbackContext& c) { OnPressUp(c); };
    for (engine::InputAction* action : {m_controls->Touch().TouchPress(), m_controls->Mouse().MouseButtonPress()}) {
        if (!action)
            continue;
        m_pressHooks.emplace_back(action->Started().Connect(down));
        m_pressHooks.emplace_back(action->Canceled().Connect(up));
    }
    m_controls->Enable();
}

void InputSelectController::SetActive(bool active)
{
    if (!active)
        ClearSelection();
}

bool InputSelectController::CurrentHookInput() const
{
    const IOverlapSelectable* current = m_current.Get();
    return current && current->HookInput();
}

void InputSelectController::AddMask(IOverlapSelectable* selectable) { m_masks.emplace_back(selectable); }

void InputSelectController::ClearMask() { m_masks.clear(); }

void InputSelectController::OnSwipe(engine::Vector2)
{
    if (IOverlapSelectable* current = m_current.Get())
        current->Clear();
    ClearSelection();
}

void InputSelectController::OnPressDown(const InputCallbackContext&)
{
    m_pressed = true;
    m_pressPoint = engine::Input::MousePosition();
    m_inputDelay = m_selectDelay;
}

void InputSelectController::OnPressUp(const InputCallbackContext&)
{
    m_pressed = false;
    m_inputDelay = 0.0f;
    if (IOverlapSelectable* current = m_current.Get()) {
        if (IOverlapSelectable* target = Raycast())
            target->OnDropped(current);
    }
    ClearSelection();
}

void InputSelectController::Update()
{
    if (!m_enableSelect)
        return;
    if (m_pressed && m_inputDelay > 0.0f) {
        m_inputDelay -= engine::Time::UnscaledDeltaTime();
        if (m_inputDelay <= 0.0f) {
            // Only downward movement (screen y falling) counts against the selection.
            const float down = m_pressPoint.y - engine::Input::MousePosition().y;
            if (down < m_startDragThreshold) {
                ClearSelection();
                if (IOverlapSelectable* hit = Raycast())
                    Select(hit);
                m_hold = true;
            }
        }
    }
    if (!m_hold)
        return;
    IOverlapSelectable* hit = Raycast();
    if (hit)
        hit->OnOverlapped(m_current.Get(), m_ghost.Get());
    if (IOverlapSelectable* last = m_lastUnderRay.Get(); last && last != hit)
        last->OnSelected(false);
    m_lastUnderRay = hit;
    if (engine::Transform* ghost = m_ghost.Get()) {
        if (!m_cam)
            m_cam = engine::Camera::Main();
        PlaceUnderPointer(*ghost, m_cam.Get());
    }
}

IOverlapSelectable* InputSelectController::Raycast()
{
    engine::GraphicRaycaster* raycaster = m_gr.Get();
    if (!raycaster)
        return nullptr;
    engine::PointerEventData data(engine::EventSystem::Current());
    const engine::Vector3 pointer = engine::Input::MousePosition();
    data.position = {pointer.x, pointer.y};
    std::vector<engine::RaycastResult>& results = m_results;
    results.clear();
    raycaster->Raycast(data, results);
    for (const engine::RaycastResult& result : results) {
        engine::GameObject* object = result.gameObject.Get();
        IOverlapSelectable* selectable = object ? object->GetComponent<IOverlapSelectable>() : nullptr;
        if (!selectable)
            continue;
        if (!m_masks.empty() && std::none_of(m_masks.begin(), m_masks.end(), [selectable](const auto& mask) {
                return mask.Get() == selectable;
            }))
            continue;
        return selectable;
    }
    return nullptr;
}

void InputSelectController::Select(IOverlapSelectable* selectable)
{
    ClearSelection();
    m_current = selectable;
    selectable->OnSelected(true);
    // The handler may have destroyed the object.
    if (IOverlapSelectable* current = m_current.Get())
        m_ghost = current->GetGhost();
    if (engine::Transform* ghost = m_ghost.Get())
        LiftOverTheUi(*ghost);
}

void InputSelectController::ClearSelection()
{
    if (IOverlapSelectable* current = m_current.Get())
        current->OnSelected(false);
    m_current.Reset();
    if (engine::Transform* ghost = m_ghost.Get())
        engine::Object::Destroy(ghost->GetGameObject());
    m_ghost.Reset();
    m_lastUnderRay.Reset();
    m_pressed = false;
    m_hold = false;
    m_inputDelay = 0.0f;
}

} // namespace korvane
