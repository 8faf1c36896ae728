/*
 * Turns scheduled keys and pointer gestures into per-frame input events. Before each frame, keys
 * that are due go out at once, while gestures that are due queue for the single pointer. When it
 * is free, the next gesture has its names resolved to screen points and is laid out as a list of
 * steps, each tied to a frame counted from the press. Those steps are then sent to the input
 * driver as their frames come up. The same frame counts, taken without looking at the scene,
 * estimate in advance when a list of inputs ends.
 */
#include "app/korvane/input_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_test_driver.h"
#include "game/core/input/input_select_controller.h"

namespace korvane::app {
namespace {

constexpr double kEpsilon = 1e-9;

// A gesture's frames, at least one; a length beyond any run's (a typo's thousand hours) is cut
// to about three days of frames.
constexpr double kMostFrames = 1 << 24;

// The clamp comes before the cast because converting a double too large for int is undefined. The
// lower bound of 1 also keeps callers from dividing by zero frames.
int FramesOf(double frames) { return static_cast<int>(std::clamp(frames, 1.0, kMostFrames)); }

// Rounds to the nearest frame: at 1/60 s a frame, 0.25 s gives 15 and 0 s still gives 1.
int Frames(double seconds, double frameDelta) { return FramesOf(std::round(seconds / frameDelta)); }

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The nearest active descendant of that name (breadth first), or none.
engine::GameObject* FindBelow(engine::GameObject& from, std::string_view name)
{
    std::vector<engine::GameObject*> level{&from};
    while (!level.empty()) {
        std::vector<engine::GameObject*> next;
        for (engine::GameObject* object : level)
            for (engine::Transform* child : object->GetTransform()->Children()) {
                engine::GameObject* candidate = child->GetGameObject();
                // Skipping an inactive child also skips everything below it, since its children
                // never join the next level.
                if (!candidate->ActiveInHierarchy())
                    continue;
                if (candidate->Name() == name)
                    return candidate;
                next.push_back(candidate);
            }
        level = std::move(next);
    }
    return nullptr;
}

// A path whose later names lie anywhere below the one before ("uiDiceInventory/slot_0_1": a
// strip cell inside its list); tried when the path of direct children names nothing.
engine::GameObject* FindLoose(std::string_view path)
{
    std::vector<std::string_view> names;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        if (slash > start)
            names.push_back(path.substr(start, slash - start));
        // Stepping past the slash drops empty names, so "a//b" gives "a" and "b". After the last
        // name, start becomes size + 1 and ends the loop.
        start = slash + 1;
    }
    if (names.size() < 2)
        return nullptr;
    for (engine::Transform* transform : engine::Object::FindObjectsOfType<engine::Transform>(false)) {
        engine::GameObject* root = transform->GetGameObject();
        if (root->Name() != names.front() || !root->ActiveInHierarchy())
            continue;
        // Each name takes its nearest match and is not reconsidered. When the chain breaks, the
        // search goes on with the next object bearing the first name.
        engine::GameObject* current = root;
        for (std::size_t i = 1; current && i < names.size(); ++i)
            current = FindBelow(*current, names[i]);
        if (current)
            return current;
    }
    return nullptr;
}

// A given point wins, then the name as the test driver finds it, then the loose path. An empty
// result means nothing on screen answers to the name.
std::optional<engine::Vector2> Where(const std::string& name, const std::optional<engine::Vector2>& point)
{
    if (point)
        return point;
    if (std::optional<engine::Vector2> center = engine::UiTestDriver::ScreenCenterOf(name))
        return center;
    if (engine::GameObject* object = FindLoose(name))
        return engine::UiTestDriver::ScreenCenterOf(object);
    return std::nullopt;
}

engine::Vector2 Lerp(engine::Vector2 from, engine::Vector2 to, float t)
{
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

} // namespace

InputPlayer::InputPlayer(std::vector<ScheduledInput> inputs, double frameDelta, Say say) :
      m_inputs(std::move(inputs)),
      m_frameDelta(frameDelta),
      m_say(std::move(say))
{}

int InputPlayer::DragHoldFrames(double frameDelta)
{
    // Held still past the pointer selection's pick-up delay, so that the drag carries what it
    // picked up; two frames beyond a longer delay.
    double hold = kDragHoldSeconds;
    // The delay is read from the live controller, so a count made before it exists can be shorter
    // than the one used when the drag starts.
    if (InputSelectController::HasInstance())
        hold = std::max(hold, static_cast<double>(InputSelectController::instance()->SelectDelay()) + 2 * frameDelta);
    return FramesOf(std::ceil(hold / frameDelta - kEpsilon));
}

// The longer of a minimum duration and a distance-based count, so a long drag gets more frames
// instead of bigger jumps: 2.5 steps' worth of pixels needs at least 3 frames.
int InputPlayer::DragMoveFrames(engine::Vector2 from, engine::Vector2 to, double frameDelta)
{
    const double steps = std::ceil(static_cast<double>((to - from).Magnitude()) / kDragStepPixels - kEpsilon);
    return std::max(Frames(kDragMoveSeconds, frameDelta), FramesOf(steps));
}

// Estimate made without the scene: a missing start counts as the origin and a missing target as
// the start. A drag between two names is therefore measured as zero length and gets the minimum
// move time.
int InputPlayer::LastFrameOf(const ScheduledInput& input, double frameDelta)
{
    const engine::Vector2 from = input.point.value_or(engine::Vector2::Zero());
    return LastFrame(input, frameDelta, DragMoveFrames(from, input.toPoint.value_or(from), frameDelta));
}

// Index of the release frame, with the press at frame 0. A plain press returns 0, so both events
// go out in the same frame.
int InputPlayer::LastFrame(const ScheduledInput& input, double frameDelta, int dragMoveFrames)
{
    if (input.isKey)
        return 0;
    switch (input.gesture) {
    case EGesture::PRESS:
        return 0;
    case EGesture::HOLD:
        return Frames(input.holdSeconds, frameDelta);
    case EGesture::SWIPE:
        return Frames(kSwipeSeconds, frameDelta);
    case EGesture::DRAG:
        // With 20 hold frames and 10 moves, the moves fall on frames 21 to 30 and the release on
        // 31, one frame after the pointer arrives.
        return DragHoldFrames(frameDelta) + dragMoveFrames + 1;
    }
    return 0;
}

// Plays the list through on paper, in the order given; -1 means no inputs. Gestures wait for one
// another but keys do not. With 0.02 s frames, a 2 s hold at 1.0 ends at 3.0, so a press scheduled
// for 1.5 starts at 3.02.
double InputPlayer::EndOf(const std::vector<ScheduledInput>& inputs, double frameDelta)
{
    double end = -1.0;
    double pointerFree = 0.0; // the pointer's first free moment
    for (const ScheduledInput& input : inputs) {
        if (input.isKey) {
            end = std::max(end, input.seconds);
            continue;
        }
        const double start = std::max(input.seconds, pointerFree);
        const double last = start + LastFrameOf(input, frameDelta) * frameDelta;
        pointerFree = last + frameDelta;
        end = std::max(end, last);
    }
    return end;
}

std::string InputPlayer::Describe(const ScheduledInput& input)
{
    if (input.isKey)
        return "back key";
    switch (input.gesture) {
    case EGesture::PRESS:
        return "press " + input.name;
    case EGesture::DRAG:
        return "drag " + input.name + ":" + input.to;
    case EGesture::HOLD:
        return "hold " + input.name + ":" + Number(input.holdSeconds);
    case EGesture::SWIPE:
        return "swipe " + input.name + ":" + Number(input.offset.x) + "," + Number(input.offset.y);
    }
    return {};
}

// A pushed gesture goes ahead of those waiting but does not interrupt the one being played. Its
// scheduled time is not consulted here.
void InputPlayer::Push(ScheduledInput input)
{
    if (input.isKey) {
        Start(input);
        return;
    }
    m_waiting.push_front(std::move(input));
}

void InputPlayer::BeforeFrame(double now)
{
    // Stops at the first input not yet due, so the list must be in ascending time order.
    for (; m_next < m_inputs.size() && m_inputs[m_next].seconds <= now + kEpsilon; ++m_next) {
        if (m_inputs[m_next].isKey)
            Start(m_inputs[m_next]);
        else
            m_waiting.push_back(m_inputs[m_next]);
    }
    // A gesture's last events went out in the frame before: the next may start now.
    while (!PointerBusy() && !m_waiting.empty()) {
        // A gesture whose target is not found adds no steps, so the loop goes on to the next one
        // within the same frame.
        const ScheduledInput input = std::move(m_waiting.front());
        m_waiting.pop_front();
        Start(input);
    }
    PlaySteps();
    // Keeps the first moment everything was played; inputs pushed later do not move it.
    if (m_doneAt < 0.0 && Done())
        m_doneAt = now;
}

// A gesture may start only while the pointer is free, because its steps replace the previous ones.
// A key leaves the steps alone and can go out in the middle of a gesture.
void InputPlayer::Start(const ScheduledInput& input)
{
    const std::string what = Describe(input);
    if (input.isKey) {
        m_say(what);
        engine::InputDriver::Key(engine::EKeyCode::ESCAPE);
        return;
    }
    // Names are resolved now, not when the input was scheduled, and the points stay fixed even if
    // the objects move during the gesture.
    const std::optional<engine::Vector2> from = Where(input.name, input.point);
    const std::optional<engine::Vector2> to = input.gesture == EGesture::DRAG ? Where(input.to, input.toPoint) : from;
    // The gesture is dropped after the message; it is not tried again in a later frame.
    if (!from || !to) {
        // A drag names two objects: the one missing is said.
        if (input.gesture == EGesture::DRAG)
            m_say(what + ": nothing named " + (from ? input.to : input.name) + " is on screen");
        else
            m_say(what + ": nothing of that name is on screen");
        return;
    }
    m_say(what);

    using engine::EPointerSampleKind;
    m_steps.clear();
    m_step = 0;
    m_frame = 0;
    m_steps.push_back({0, EPointerSampleKind::PRESS, *from});
    // Uses the resolved points, so a drag between named objects gets its real length here and may
    // outlast the estimate.
    const int last = LastFrame(input, m_frameDelta, DragMoveFrames(*from, *to, m_frameDelta));
    switch (input.gesture) {
    case EGesture::PRESS:
    case EGesture::HOLD:
        break;
    case EGesture::SWIPE:
        // The last move reaches the full offset in the release frame and is sent just before the
        // release. With 4 frames the pointer stands at 1/4, 1/2, 3/4 and then all of the way.
        for (int i = 1; i <= last; ++i)
            m_steps.push_back({i, EPointerSampleKind::MOVE,
                               Lerp(*from, *from + input.offset, static_cast<float>(i) / static_cast<float>(last))});
        break;
    case EGesture::DRAG: {
        const int hold = DragHoldFrames(m_frameDelta);
        // Undoes the sum in LastFrame to get the move count back: 31 - 20 - 1 = 10.
        const int moves = last - hold - 1;
        for (int i = 1; i <= moves; ++i)
            m_steps.push_back({hold + i, EPointerSampleKind::MOVE,
                               Lerp(*from, *to, static_cast<float>(i) / static_cast<float>(moves))});
        break;
    }
    }
    // Added last to keep the steps in frame order, which playback relies on. The release is sent
    // without its point, so the pointer lets go wherever the last move left it.
    m_steps.push_back({last, EPointerSampleKind::RELEASE, *to});
}

void InputPlayer::PlaySteps()
{
    if (!PointerBusy())
        return;
    // Sends all the steps due in this frame, in order.
    for (; m_step < m_steps.size() && m_steps[m_step].frame <= m_frame; ++m_step) {
        const Step& step = m_steps[m_step];
        switch (step.kind) {
        case engine::EPointerSampleKind::PRESS:
            engine::InputDriver::Press(step.point);
            break;
        case engine::EPointerSampleKind::MOVE:
            engine::InputDriver::Move(step.point);
            break;
        case engine::EPointerSampleKind::RELEASE:
            engine::InputDriver::Release();
            break;
        }
    }
    // Counts frames without a step too; this is what makes a hold last between its press and its
    // release.
    ++m_frame;
}

} // namespace korvane::app
