/*
 * Collects pointer and key events in a queue and plays them into one shared state once per frame.
 * The feeding calls only append, so the polled reads change when ProcessFrame runs, not when an
 * event is queued. ProcessFrame first wipes the marks that last a single frame, then hands each
 * event to Apply, which updates the state and has the input actions re-evaluated before the next
 * event. The first queued event also registers ProcessFrame with the frame systems.
 */
#include "engine/input/input_driver.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/frame_systems.h"
#include "engine/input/input_internal.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

enum class EEventKind { PRESS, MOVE, RELEASE, KEY_DOWN, KEY_UP };

// `point` counts for PRESS and MOVE and `key` for the two key kinds. RELEASE uses neither: it
// happens at the stored pointer position.
struct QueuedEvent {
    EEventKind kind;
    Vector2 point;
    EKeyCode key = EKeyCode::NONE;
};

struct DriverState {
    // Played in order and emptied each frame, keeping its capacity: a frame of input allocates
    // nothing once the queue has held a frame's worth.
    std::vector<QueuedEvent> queue;
    // While false, `position` is only a placeholder and MovePointer does not measure a movement
    // from it.
    bool hasPointer = false;
    Vector2 position;
    bool down = false;
    Vector2 frameDelta;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    // Keys down across frames, as EKeyCode numbers. Apply uses the results of insert and erase to
    // spot events that change nothing.
    std::set<int> held;
    // A key that goes down and up within one frame ends up in both this set and upThisFrame, yet
    // not in `held`.
    std::set<int> downThisFrame;
    std::set<int> upThisFrame;
    std::vector<PointerSample> samples;
    bool mouse = true;
    bool touch = true;
    // Starts below zero so that a first frame numbered 0 is not mistaken for a restart.
    std::int64_t lastFrame = -1;
};

// A function-local static is built on first use, so the state is ready whichever driver function
// is called first.
DriverState& State()
{
    static DriverState state;
    return state;
}

// Leaves the queue, the device flags and lastFrame alone. ProcessFrame depends on this: events
// queued before a new run starts are still played in its first frame.
void ClearHeld(DriverState& s)
{
    s.hasPointer = false;
    s.position = Vector2::Zero();
    s.down = false;
    s.frameDelta = Vector2::Zero();
    s.pressedThisFrame = s.releasedThisFrame = false;
    s.held.clear();
    s.downThisFrame.clear();
    s.upThisFrame.clear();
    s.samples.clear();
}

void Queue(QueuedEvent event)
{
    InputDriver::EnsureRegistered();
    State().queue.push_back(event);
}

// The first placement yields a zero delta instead of a jump from the origin. From (10, 10), moves
// to (15, 10) and (12, 10) give samples of (5, 0) and (-3, 0) and a frameDelta of (2, 0).
void MovePointer(DriverState& s, Vector2 point, EPointerSampleKind kind)
{
    const Vector2 delta = s.hasPointer ? point - s.position : Vector2::Zero();
    s.position = point;
    s.hasPointer = true;
    s.frameDelta += delta;
    s.samples.push_back({kind, point, delta});
}

// Events that change nothing return early and skip the evaluation at the end: a release with the
// pointer up, a key down that is already held, a key up that is not.
void Apply(DriverState& s, const QueuedEvent& e)
{
    switch (e.kind) {
    case EEventKind::PRESS:
        if (s.down) { // a second press without release: release first so pairs stay balanced
            s.down = false;
            s.releasedThisFrame = true;
            s.samples.push_back({EPointerSampleKind::RELEASE, s.position, Vector2::Zero()});
            // Lets the actions see the pointer up. Without this extra round they would go from
            // down straight to down and miss the release between the two presses.
            input_detail::EvaluateActions();
        }
        MovePointer(s, e.point, EPointerSampleKind::PRESS);
        s.down = true;
        s.pressedThisFrame = true;
        break;
    case EEventKind::MOVE:
        MovePointer(s, e.point, EPointerSampleKind::MOVE);
        break;
    case EEventKind::RELEASE:
        if (!s.down)
            return;
        s.down = false;
        s.releasedThisFrame = true;
        s.samples.push_back({EPointerSampleKind::RELEASE, s.position, Vector2::Zero()});
        break;
    case EEventKind::KEY_DOWN:
        if (!s.held.insert(static_cast<int>(e.key)).second)
            return;
        s.downThisFrame.insert(static_cast<int>(e.key));
        break;
    case EEventKind::KEY_UP:
        if (s.held.erase(static_cast<int>(e.key)) == 0)
            return;
        s.upThisFrame.insert(static_cast<int>(e.key));
        break;
    }
    input_detail::EvaluateActions();
}

} // namespace

void InputDriver::Press(Vector2 point) { Queue({EEventKind::PRESS, point}); }
void InputDriver::Move(Vector2 point) { Queue({EEventKind::MOVE, point}); }
void InputDriver::Release() { Queue({EEventKind::RELEASE, {}}); }
// Queued as two events, so the actions are evaluated once with the key held and once after it is
// let go.
void InputDriver::Key(EKeyCode code)
{
    KeyDown(code);
    KeyUp(code);
}
void InputDriver::KeyDown(EKeyCode code) { Queue({EEventKind::KEY_DOWN, {}, code}); }
void InputDriver::KeyUp(EKeyCode code) { Queue({EEventKind::KEY_UP, {}, code}); }

void InputDriver::SetPointerDevices(bool mouse, bool touch)
{
    State().mouse = mouse;
    State().touch = touch;
}
bool InputDriver::PointerIsMouse() { return State().mouse; }
bool InputDriver::PointerIsTouch() { return State().touch; }

bool InputDriver::HasPointer() { return State().hasPointer; }
Vector2 InputDriver::PointerPosition() { return State().position; }
bool InputDriver::PointerDown() { return State().down; }
Vector2 InputDriver::PointerDeltaThisFrame() { return State().frameDelta; }
bool InputDriver::PointerPressedThisFrame() { return State().pressedThisFrame; }
bool InputDriver::PointerReleasedThisFrame() { return State().releasedThisFrame; }

// MOUSE0 is answered from the pointer, here and in the two functions below, so it follows Press
// and Release and not KeyDown and KeyUp.
bool InputDriver::IsKeyHeld(EKeyCode code)
{
    if (code == EKeyCode::MOUSE0)
        return State().down;
    return State().held.contains(static_cast<int>(code));
}
bool InputDriver::KeyPressedThisFrame(EKeyCode code)
{
    if (code == EKeyCode::MOUSE0)
        return State().pressedThisFrame;
    return State().downThisFrame.contains(static_cast<int>(code));
}
bool InputDriver::KeyReleasedThisFrame(EKeyCode code)
{
    if (code == EKeyCode::MOUSE0)
        return State().releasedThisFrame;
    return State().upThisFrame.contains(static_cast<int>(code));
}
bool InputDriver::AnyKeyHeld() { return State().down || !State().held.empty(); }
bool InputDriver::AnyKeyPressedThisFrame() { return State().pressedThisFrame || !State().downThisFrame.empty(); }
// Refers to the live list, which the next ProcessFrame clears; copy the samples to keep them
// longer.
const std::vector<PointerSample>& InputDriver::FrameSamples() { return State().samples; }
std::size_t InputDriver::PendingEventCount() { return State().queue.size(); }

void InputDriver::ProcessFrame()
{
    DriverState& s = State();
    const std::int64_t frame = Time::FrameCount();
    // Frame numbers are expected to rise from call to call. With lastFrame at 120, a count of 1
    // clears the held state, and so does a second call at 120.
    if (frame <= s.lastFrame) // a new run started: nothing is held any more
        ClearHeld(s);
    s.lastFrame = frame;
    s.frameDelta = Vector2::Zero();
    s.pressedThisFrame = s.releasedThisFrame = false;
    s.downThisFrame.clear();
    s.upThisFrame.clear();
    s.samples.clear();
    input_detail::EvaluateActions(); // per-frame values (deltas back to zero, hold timers)
    // By index and by copy: an event queued while one is applied joins this frame's round.
    for (std::size_t i = 0; i < s.queue.size(); ++i) {
        // A callback run by Apply may queue another event, and that push_back can reallocate the
        // vector, which would leave a reference into it dangling.
        const QueuedEvent event = s.queue[i];
        Apply(s, event);
    }
    s.queue.clear();
}

// The frame registration survives a reset, because the static in EnsureRegistered is set only
// once.
void InputDriver::Reset()
{
    DriverState& s = State();
    s.queue.clear();
    ClearHeld(s);
    s.mouse = s.touch = true;
    s.lastFrame = -1;
}

void InputDriver::EnsureRegistered()
{
    // Order 0: before the UI event system (order 100) and the asset store's step (1000).
    static const int id = FrameSystems::Register(EFramePhase::INPUT, 0, "InputDriver", [] { ProcessFrame(); });
    (void)id;
}

} // namespace engine
