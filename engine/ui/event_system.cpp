/*
 * Turns pointer samples and key presses into calls on UI handler interfaces. Process runs one
 * pass: it updates the selected object, feeds each sample through a raycast and then press or
 * release, hover and drag handling, and ends with the submit and cancel keys. All the steps share
 * the single record m_pointer, so their order matters: later steps read what earlier ones and the
 * handlers left there. Handlers may destroy objects or disable the system, which is why handles
 * and the enabled state are read again after calls.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input_driver.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/ui_frame.h"

namespace engine {
namespace {

constexpr double kDoubleClickSeconds = 0.3;

// Climbs from a and returns the first ancestor that b also lies under, or nullptr when either
// object is missing or they share no hierarchy. HandlePointerExitAndEnter uses it as the point
// where exits and enters stop.
GameObject* CommonRoot(GameObject* a, GameObject* b)
{
    if (!a || !b)
        return nullptr;
    for (Transform* t = a->GetTransform(); t; t = t->Parent())
        if (b->GetTransform()->IsChildOf(t))
            return t->GetGameObject();
    return nullptr;
}

} // namespace

// A nullptr result means either an overlay canvas or no current hit, so callers that must tell
// these apart need to check the raycast result itself.
const Camera* PointerEventData::EnterEventCamera() const
{
    return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->EventCamera() : nullptr;
}

const Camera* PointerEventData::PressEventCamera() const
{
    return pointerPressRaycast.module ? pointerPressRaycast.module->EventCamera() : nullptr;
}

// Searches on each call and caches nothing, so keep the result when it is needed repeatedly within
// one method.
EventSystem* EventSystem::Current() { return FindObjectOfType<EventSystem>(); }

void EventSystem::Awake()
{
    InputDriver::EnsureRegistered();
    ui_detail::EnsureRegistered();
    m_pointer.pointerId = -1;
}

void EventSystem::OnDisable()
{
    // A disabled system lets go of the press: nothing stays hovered or pressed.
    m_pointer = PointerEventData(this);
    // The press is dropped silently: replacing the record sends no up, exit or end-drag event. The
    // selection is not touched.
    m_pressed = false;
}

void EventSystem::SetSelectedGameObject(GameObject* object)
{
    BaseEventData data(this);
    SetSelectedGameObject(object, data);
}

void EventSystem::SetSelectedGameObject(GameObject* object, BaseEventData& eventData)
{
    // While the deselect and select handlers run, m_selecting makes nested calls return at once,
    // so a handler cannot change the selection from inside a change. The old object is told first,
    // while m_selected still points at it; the new one is told after the switch.
    if (m_selecting || object == m_selected.Get())
        return;
    m_selecting = true;
    ExecuteEvents::Execute<IDeselectHandler>(m_selected.Get(), eventData, &IDeselectHandler::OnDeselect);
    m_selected = object;
    ExecuteEvents::Execute<ISelectHandler>(object, eventData, &ISelectHandler::OnSelect);
    m_selecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results)
{
    results.clear();
    // Kept between calls: a raycast only collects, so nothing asks again while the list is walked.
    static std::vector<GraphicRaycaster*> raycasters;
    GraphicRaycaster::FindAllInto(raycasters);
    for (GraphicRaycaster* raycaster : raycasters)
        raycaster->Raycast(eventData, results);
    // Returns true when a belongs in front of b. Overlay hits precede camera hits, then a higher
    // camera depth wins, then a higher sorting order, then the root canvas with the higher
    // instance ID, then the graphic drawn later, and finally the place in the raycaster's list.
    // Each rule is consulted only when the earlier ones tie, so a graphic of depth 1 on sorting
    // order 5 beats one of depth 9 on order 0.
    const auto before = [](const RaycastResult& a, const RaycastResult& b) {
        if (a.module != b.module) {
            const Camera* ca = a.module->EventCamera();
            const Camera* cb = b.module->EventCamera();
            if ((ca == nullptr) != (cb == nullptr))
                return ca == nullptr; // overlay on top
            if (ca && cb && ca->Depth() != cb->Depth())
                return ca->Depth() > cb->Depth();
        }
        if (a.sortingOrder != b.sortingOrder)
            return a.sortingOrder > b.sortingOrder;
        if (a.module != b.module) {
            const Canvas* ra = a.module->GetCanvas()->RootCanvas();
            const Canvas* rb = b.module->GetCanvas()->RootCanvas();
            if (ra != rb)
                return ra->GetInstanceID() > rb->GetInstanceID();
        }
        if (a.depth != b.depth)
            return a.depth > b.depth;
        return a.index < b.index;
    };
    // A stable insertion sort: a point lies over few graphics, and it needs no buffer.
    for (std::size_t i = 1; i < results.size(); ++i) {
        RaycastResult hit = std::move(results[i]);
        std::size_t j = i;
        for (; j > 0 && before(hit, results[j - 1]); --j)
            results[j] = std::move(results[j - 1]);
        results[j] = std::move(hit);
    }
}

void EventSystem::Process()
{
    if (!IsActiveAndEnabled())
        return;
    if (GameObject* selected = m_selected.Get()) {
        BaseEventData data(this);
        ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
    }
    // A copy (its buffer kept between frames): handlers may feed the driver while these are sent.
    std::vector<PointerSample> samples = std::move(m_samples);
    samples.assign(InputDriver::FrameSamples().begin(), InputDriver::FrameSamples().end());
    if (samples.empty()) {
        // With no samples this frame, a move with zero delta is made at the resting position, so
        // hover still follows objects that appear or slide under a still pointer. The zero delta
        // keeps move and drag handlers from being called.
        if (InputDriver::HasPointer())
            ProcessSample(static_cast<int>(EPointerSampleKind::MOVE), InputDriver::PointerPosition(), Vector2::Zero());
    } else {
        for (const PointerSample& sample : samples) {
            // Checked before each sample because a handler of the previous one may have disabled
            // the system; the remaining samples are then dropped.
            if (!IsActiveAndEnabled())
                break;
            ProcessSample(static_cast<int>(sample.kind), sample.position, sample.delta);
        }
    }
    samples.clear();
    m_samples = std::move(samples);
    if (!IsActiveAndEnabled())
        return;
    ProcessKeys();
}

void EventSystem::ProcessSample(int kind, Vector2 position, Vector2 delta)
{
    PointerEventData& d = m_pointer;
    d.Reset();
    d.eventSystem = this;
    d.position = position;
    d.delta = delta;
    d.button = EPointerButton::LEFT;
    // The raycast must come before the press or release, since both act on what lies under this
    // sample's position and not under the previous one.
    RaycastAll(d, m_results);
    d.pointerCurrentRaycast = m_results.empty() ? RaycastResult{} : m_results.front();
    GameObject* current = d.pointerCurrentRaycast.gameObject.Get();
    if (kind == static_cast<int>(EPointerSampleKind::PRESS)) {
        m_pressed = true;
        ProcessPress(current);
    } else if (kind == static_cast<int>(EPointerSampleKind::RELEASE)) {
        m_pressed = false;
        ProcessRelease(current);
    }
    // Read from the handle again and not from current, because a press or release handler may have
    // destroyed the object. Hover runs after m_pressed is updated, as it depends on that flag.
    ProcessMove(d.pointerCurrentRaycast.gameObject.Get());
    ProcessDrag();
}

void EventSystem::ProcessPress(GameObject* current)
{
    PointerEventData& d = m_pointer;
    d.eligibleForClick = true;
    // Clearing the delta keeps the hover and drag steps that follow in the same sample from
    // treating the jump to the press position as movement.
    d.delta = Vector2::Zero();
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;

    // Pressing anything that does not select drops the selection.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(current) != m_selected.Get())
        SetSelectedGameObject(nullptr, d);
    // Enter events are sent before pointer-down, so a pressed object has already been told that it
    // is hovered.
    if (d.pointerEnter.Get() != current)
        HandlePointerExitAndEnter(current);

    GameObject* newPressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current, d, &IPointerDownHandler::OnPointerDown);
    GameObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // Without a pointer-down handler the click handler becomes the press target, so an object that
    // handles only clicks can still be clicked.
    if (!newPressed)
        newPressed = newClick;
    const double now = Time::UnscaledTime();
    // Measured from the previous press, not the first of the series: presses on one target at 1.0,
    // 1.2 and 1.4 seconds count 1, 2 and 3, while a next one at 1.8 starts again at 1.
    if (newPressed && newPressed == d.lastPress.Get() && now - d.clickTime < kDoubleClickSeconds)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = newPressed;
    d.rawPointerPress = current;
    d.pointerClick = newClick;

    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    if (GameObject* drag = d.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::ProcessRelease(GameObject* current)
{
    PointerEventData& d = m_pointer;
    GameObject* pressed = d.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, d, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // Read again because the pointer-up handler may have destroyed the target. A click needs the
    // release to lie over the same click handler that was pressed, and a drag of a different
    // object has already cleared eligibleForClick.
    pressed = d.pointerPress.Get();
    if (pressed && pressed == clickHandler && d.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, d, &IPointerClickHandler::OnPointerClick);
    // A drag let go over its own click handler clicks and still drops.
    if (d.pointerDrag && d.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, d, &IDropHandler::OnDrop);
    d.eligibleForClick = false;
    // Remembered for the click count of the next press. If a drag took the press away, this stores
    // an empty handle and the next count starts at 1.
    d.lastPress = d.pointerPress;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerClick = nullptr;
    // End-drag follows drop, and both run while dragging and pointerDrag are still set, so
    // handlers can see what was dragged.
    if (GameObject* drag = d.pointerDrag.Get(); drag && d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, d, &IEndDragHandler::OnEndDrag);
    d.dragging = false;
    d.pointerDrag = nullptr;
}

void EventSystem::ProcessMove(GameObject* current)
{
    PointerEventData& d = m_pointer;
    // A touch hovers only while it is down: on release everything hovered is exited.
    HandlePointerExitAndEnter(m_pressed ? current : nullptr);
    if (!m_pressed || !d.IsPointerMoving())
        return;
    // A copy, as handlers may change what is hovered; its buffer is kept (a nested call makes its own).
    std::vector<Ref<GameObject>> hovered = std::move(m_hoveredCopy);
    hovered.assign(d.hovered.begin(), d.hovered.end());
    for (const Ref<GameObject>& object : hovered)
        ExecuteEvents::Execute<IPointerMoveHandler>(object.Get(), d, &IPointerMoveHandler::OnPointerMove);
    hovered.clear();
    m_hoveredCopy = std::move(hovered);
}

void EventSystem::ProcessDrag()
{
    PointerEventData& d = m_pointer;
    GameObject* drag = d.pointerDrag.Get();
    if (!d.IsPointerMoving() || !drag)
        return;
    if (!d.dragging) {
        const float threshold = static_cast<float>(m_dragThreshold);
        // Squared lengths avoid a square root: with a threshold of 10, a move of 6 by 8 pixels
        // gives 36 + 64 = 100, which just reaches 10 * 10 and starts the drag.
        if (!d.useDragThreshold || (d.pressPosition - d.position).SqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, d, &IBeginDragHandler::OnBeginDrag);
            // Set after the call, so the begin-drag handler still sees dragging as false.
            d.dragging = true;
        }
    }
    if (!d.dragging)
        return;
    // Once a drag runs, a press target other than the dragged object is released early and loses
    // its click, as when a button inside a scrolling list is dragged. If both are the same object,
    // the press stays and may still click.
    if (GameObject* pressed = d.pointerPress.Get(); pressed && pressed != d.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, d, &IPointerUpHandler::OnPointerUp);
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    if (GameObject* target = d.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(target, d, &IDragHandler::OnDrag);
}

void EventSystem::HandlePointerExitAndEnter(GameObject* newEnter)
{
    PointerEventData& d = m_pointer;
    // Forget destroyed objects first; they get no exit.
    std::erase_if(d.hovered, [](const Ref<GameObject>& object) { return object.IsEmpty(); });
    // Covers leaving everything and starting from nothing, including when the entered object was
    // destroyed. The list is copied and emptied before the exit handlers run, so changes they make
    // do not disturb the loop.
    if (!newEnter || !d.pointerEnter) {
        const std::vector<Ref<GameObject>> hovered = d.hovered;
        d.hovered.clear();
        for (const Ref<GameObject>& object : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(object.Get(), d, &IPointerExitHandler::OnPointerExit);
        if (!newEnter) {
            d.pointerEnter = nullptr;
            return;
        }
    }
    if (d.pointerEnter.Get() == newEnter)
        return;
    // Objects from the common root upwards stay hovered and get no event. Moving from C to D, both
    // children of B, exits C and enters D while B hears nothing.
    GameObject* root = CommonRoot(d.pointerEnter.Get(), newEnter);
    if (GameObject* old = d.pointerEnter.Get()) {
        for (Transform* t = old->GetTransform(); t && t->GetGameObject() != root; t = t->Parent()) {
            GameObject* object = t->GetGameObject();
            std::erase_if(d.hovered, [object](const Ref<GameObject>& h) { return h.Get() == object; });
            ExecuteEvents::Execute<IPointerExitHandler>(object, d, &IPointerExitHandler::OnPointerExit);
        }
    }
    d.pointerEnter = newEnter;
    if (!newEnter || newEnter->IsDestroyed())
        return;
    // The whole chain is collected, deepest first, before any enter handler runs, so a handler
    // that moves objects in the hierarchy does not change who is entered.
    std::vector<GameObject*> chain = std::move(m_enterChain);
    chain.clear();
    for (Transform* t = newEnter->GetTransform(); t && t->GetGameObject() != root; t = t->Parent())
        chain.push_back(t->GetGameObject());
    for (GameObject* object : chain) {
        const Ref<GameObject> alive(object);
        if (!alive)
            continue;
        d.hovered.emplace_back(object);
        ExecuteEvents::Execute<IPointerEnterHandler>(object, d, &IPointerEnterHandler::OnPointerEnter);
    }
    chain.clear();
    m_enterChain = std::move(chain);
}

void EventSystem::ProcessKeys()
{
    GameObject* selected = m_selected.Get();
    if (!selected)
        return;
    BaseEventData data(this);
    if (InputDriver::KeyPressedThisFrame(EKeyCode::RETURN))
        ExecuteEvents::Execute<ISubmitHandler>(selected, data, &ISubmitHandler::OnSubmit);
    // The selection is read again because the submit handler may have changed or destroyed it;
    // cancel goes to whatever is selected now.
    if (InputDriver::KeyPressedThisFrame(EKeyCode::ESCAPE))
        ExecuteEvents::Execute<ICancelHandler>(m_selected.Get(), data, &ICancelHandler::OnCancel);
}

} // namespace engine
