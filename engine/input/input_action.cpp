/*
 * Turns pointer and key state into started, performed and canceled callbacks. Enabling an action
 * resolves its binding paths to controls and puts it on a shared list; EvaluateActions walks that
 * list, and each action reads its controls and hands the values to Process, which detects presses
 * and moves the phase through Start, Perform and Cancel. One binding at a time owns a running
 * interaction, plain pass-through actions excepted. A callback may destroy the action, so those
 * three return false once it is gone, and their caller must then touch no member. Maps and assets
 * group actions for lookup and joint enabling.
 */
#include "engine/input/input_action.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

#include "engine/core/ref.h"
#include "engine/input/input_driver.h"
#include "engine/input/input_internal.h"
#include "engine/log/log.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

enum class EControl {
    NONE,
    TOUCH_PRIMARY,
    TOUCH_PRESS,
    TOUCH_POSITION,
    TOUCH_DELTA,
    MOUSE_LEFT,
    MOUSE_POSITION,
    MOUSE_DELTA,
    POINTER_PRESS,
    POINTER_POSITION,
    POINTER_DELTA,
    KEY,
    ANY_KEY,
};

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return Lower(a) == Lower(b); }

// A lower-cased copy that stays on the stack for the short texts of binding paths and
// interactions (an action reads them again at every enable); longer texts spill to the heap.
// The copy is followed by a '\0'.
class LowerText {
public:
    explicit LowerText(std::string_view text)
    {
        // Strictly less leaves room for the closing '\0': a text of 127 characters still fits the
        // 128-byte buffer, one of 128 spills.
        if (text.size() < m_buffer.size()) {
            std::transform(text.begin(), text.end(), m_buffer.begin(),
                           [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
            m_buffer[text.size()] = '\0';
            m_view = std::string_view(m_buffer.data(), text.size());
        } else {
            m_spill = Lower(text);
            m_view = m_spill;
        }
    }
    // m_view points into this object's own storage, so a copied view would still look into the
    // original.
    LowerText(const LowerText&) = delete;
    LowerText& operator=(const LowerText&) = delete;
    std::string_view View() const { return m_view; }

private:
    std::array<char, 128> m_buffer{};
    std::string m_spill;
    std::string_view m_view;
};

// device stays null for the generic pointer controls, which lets them pass any device list in
// ResetBindings.
struct ResolvedControl {
    EControl control = EControl::NONE;
    EKeyCode key = EKeyCode::NONE;
    const InputDevice* device = nullptr;
};

ResolvedControl Resolve(std::string_view path)
{
    const LowerText lowered(path);
    const std::string_view p = lowered.View();
    // For a path with layout Mouse and control leftButton the '>' sits at 6, so the layout is the
    // 5 characters from 1 and the control name starts at 8.
    const std::size_t close = p.find('>');
    if (p.empty() || p[0] != '<' || close == std::string_view::npos || close + 1 >= p.size() || p[close + 1] != '/')
        return {};
    const std::string_view layout = p.substr(1, close - 1);
    const std::string_view control = p.substr(close + 2);
    if (layout == "touchscreen") {
        const InputDevice* d = &InputDevice::Touchscreen();
        if (control == "primarytouch")
            return {EControl::TOUCH_PRIMARY, EKeyCode::NONE, d};
        if (control == "primarytouch/press" || control == "press")
            return {EControl::TOUCH_PRESS, EKeyCode::NONE, d};
        if (control == "primarytouch/position" || control == "position")
            return {EControl::TOUCH_POSITION, EKeyCode::NONE, d};
        if (control == "primarytouch/delta" || control == "delta")
            return {EControl::TOUCH_DELTA, EKeyCode::NONE, d};
    } else if (layout == "mouse") {
        const InputDevice* d = &InputDevice::Mouse();
        if (control == "leftbutton" || control == "press")
            return {EControl::MOUSE_LEFT, EKeyCode::NONE, d};
        if (control == "position")
            return {EControl::MOUSE_POSITION, EKeyCode::NONE, d};
        if (control == "delta")
            return {EControl::MOUSE_DELTA, EKeyCode::NONE, d};
    } else if (layout == "pointer") {
        if (control == "press")
            return {EControl::POINTER_PRESS, EKeyCode::NONE, nullptr};
        if (control == "position")
            return {EControl::POINTER_POSITION, EKeyCode::NONE, nullptr};
        if (control == "delta")
            return {EControl::POINTER_DELTA, EKeyCode::NONE, nullptr};
    } else if (layout == "keyboard") {
        const InputDevice* d = &InputDevice::Keyboard();
        if (control == "anykey")
            return {EControl::ANY_KEY, EKeyCode::NONE, d};
        if (const EKeyCode key = KeyFromControlName(control); key != EKeyCode::NONE)
            return {EControl::KEY, key, d};
    }
    return {};
}

InputControlValue Button(bool pressed)
{
    const float a = pressed ? 1.0f : 0.0f;
    return {{a, 0.0f}, a};
}

// Actuation is the vector's length: (3, 4) gives 5, and a position or delta of exactly (0, 0)
// counts as not actuated.
InputControlValue Vector(Vector2 v) { return {v, v.Magnitude()}; }

InputControlValue Read(const ResolvedControl& c)
{
    const bool touch = InputDriver::PointerIsTouch() && InputDriver::HasPointer();
    const bool mouse = InputDriver::PointerIsMouse() && InputDriver::HasPointer();
    const bool any = InputDriver::HasPointer();
    switch (c.control) {
    case EControl::NONE:
        return {};
    // The value is the position but the actuation is the press, so a drag changes the value while
    // the control stays actuated, and lifting drops the actuation to 0 at any position.
    case EControl::TOUCH_PRIMARY:
        return touch ? InputControlValue{InputDriver::PointerPosition(), InputDriver::PointerDown() ? 1.0f : 0.0f}
                     : InputControlValue{};
    case EControl::TOUCH_PRESS:
        return Button(touch && InputDriver::PointerDown());
    case EControl::TOUCH_POSITION:
        return touch ? Vector(InputDriver::PointerPosition()) : InputControlValue{};
    case EControl::TOUCH_DELTA:
        return touch ? Vector(InputDriver::PointerDeltaThisFrame()) : InputControlValue{};
    case EControl::MOUSE_LEFT:
        return Button(mouse && InputDriver::PointerDown());
    case EControl::MOUSE_POSITION:
        return mouse ? Vector(InputDriver::PointerPosition()) : InputControlValue{};
    case EControl::MOUSE_DELTA:
        return mouse ? Vector(InputDriver::PointerDeltaThisFrame()) : InputControlValue{};
    case EControl::POINTER_PRESS:
        return Button(any && InputDriver::PointerDown());
    case EControl::POINTER_POSITION:
        return any ? Vector(InputDriver::PointerPosition()) : InputControlValue{};
    case EControl::POINTER_DELTA:
        return any ? Vector(InputDriver::PointerDeltaThisFrame()) : InputControlValue{};
    case EControl::KEY:
        return Button(InputDriver::IsKeyHeld(c.key));
    // Tries the codes from 1 up to MOUSE0, which is left out so that the left mouse button does
    // not count as a key, and stops at the first one held.
    case EControl::ANY_KEY: {
        bool held = false;
        for (int code = 1; code < static_cast<int>(EKeyCode::MOUSE0) && !held; ++code)
            held = InputDriver::IsKeyHeld(static_cast<EKeyCode>(code));
        return Button(held);
    }
    }
    return {};
}

// Enabled actions in the order they were enabled, with a token that reads false once destroyed.
struct EnabledEntry {
    InputAction* action;
    Ref<InputAction> alive;
};

std::vector<EnabledEntry>& EnabledActions()
{
    static std::vector<EnabledEntry> list;
    return list;
}

std::string NewId()
{
    static int counter = 0;
    return "action-" + std::to_string(++counter);
}

} // namespace

namespace input_detail {

// Evaluates the enabled actions once, in the order they were enabled. An action first enabled by a
// callback waits for the next walk; one that a callback disables or destroys before its turn is
// skipped.
void EvaluateActions()
{
    // The walk runs over a copy, as an action's callbacks may enable or disable actions. The outer
    // walk's copy keeps its storage from frame to frame, so a frame allocates nothing once warm; a
    // walk from inside a callback takes a copy of its own.
    static std::vector<EnabledEntry> kept;
    static bool walking = false;
    std::vector<EnabledEntry> nested;
    // Only the outer walk may fill kept and reset walking: assigning to kept in a nested walk
    // would replace the entries the outer loop is still iterating over.
    const bool outer = !walking;
    std::vector<EnabledEntry>& snapshot = outer ? kept : nested;
    snapshot.assign(EnabledActions().begin(), EnabledActions().end());
    walking = true;
    for (const EnabledEntry& entry : snapshot) {
        // alive must be tested first, as the copied pointer may outlast its action.
        if (entry.alive && entry.action->Enabled())
            entry.action->Evaluate();
    }
    if (outer) {
        walking = false;
        snapshot.clear();
    }
}

} // namespace input_detail

// --- devices and bindings ---

const InputDevice& InputDevice::Mouse()
{
    // Resolve hands out this object's address and the device filter compares addresses, so there
    // must be exactly one instance per device.
    static const InputDevice device("Mouse");
    return device;
}
const InputDevice& InputDevice::Touchscreen()
{
    static const InputDevice device("Touchscreen");
    return device;
}
const InputDevice& InputDevice::Keyboard()
{
    static const InputDevice device("Keyboard");
    return device;
}

// This object is the mask: its empty fields match anything, so an all-empty mask matches every
// binding. Path and action ignore case; id and groups do not.
bool InputBinding::Matches(const InputBinding& binding) const
{
    if (!path.empty() && !EqualsIgnoreCase(path, binding.path))
        return false;
    if (!action.empty() && !EqualsIgnoreCase(action, binding.action))
        return false;
    if (!id.empty() && id != binding.id)
        return false;
    if (!groups.empty()) {
        // The added semicolons make the search match whole names: a mask of "Pad" is found in
        // ";Touch;Pad;" but not in ";GamePad;".
        const std::string have = ";" + binding.groups + ";";
        if (have.find(";" + groups + ";") == std::string::npos)
            return false;
    }
    return true;
}

// --- interactions ---

struct InputAction::Interaction {
    enum class EKind { NONE, PRESS, HOLD } kind = EKind::NONE;
    float pressPoint = 0.5f;
    // For PRESS: 1 performs on release, 2 on both press and release, any other value on press.
    int behavior = 0;
    float duration = 0.4f;

    // Unknown interaction names yield NONE, unknown parameters are ignored and absent ones keep
    // their defaults. Blanks are not trimmed, so a name with a space before it is not recognized.
    static Interaction Parse(std::string_view text)
    {
        Interaction result;
        const LowerText lowered(text);
        const std::string_view t = lowered.View();
        // The first interaction of a list ("Press(behavior=1),Hold").
        std::size_t end = 0;
        // Commas inside parentheses separate parameters, so only a separator at depth 0 ends the
        // interaction: "Press(behavior=1),Hold" is cut after 17 characters.
        int depth = 0;
        while (end < t.size() && !(depth == 0 && (t[end] == ',' || t[end] == ';'))) {
            depth += t[end] == '(' ? 1 : t[end] == ')' ? -1 : 0;
            ++end;
        }
        const std::string_view first = t.substr(0, end);
        const std::size_t open = first.find('(');
        const std::string_view name = first.substr(0, open);
        if (name == "press")
            result.kind = EKind::PRESS;
        else if (name == "hold")
            result.kind = EKind::HOLD;
        else
            return result;
        if (open == std::string_view::npos)
            return result;
        const std::size_t close = first.find(')', open);
        const std::string_view params =
            first.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
        std::size_t pos = 0;
        while (pos < params.size()) {
            std::size_t comma = params.find(',', pos);
            if (comma == std::string_view::npos)
                comma = params.size();
            const std::string_view item = params.substr(pos, comma - pos);
            const std::size_t eq = item.find('=');
            if (eq != std::string_view::npos) {
                const std::string_view key = item.substr(0, eq);
                // The number ends at the item's ',' or ')' or the text's '\0'.
                const float value = std::strtof(item.data() + eq + 1, nullptr);
                if (key == "presspoint")
                    result.pressPoint = value;
                else if (key == "behavior")
                    result.behavior = static_cast<int>(value);
                else if (key == "duration")
                    result.duration = value;
            }
            pos = comma + 1;
        }
        return result;
    }
};

// The running state of one binding. m_states matches m_bindings index for index and is rebuilt by
// ResetBindings.
struct InputAction::BindingState {
    ResolvedControl control;
    Interaction interaction;
    // The value of the latest walk; Evaluate detects changes against it and Disable reports it
    // with its canceled callback.
    InputControlValue last;
    bool pressed = false; // past the press point (press, hold and button logic)
    bool holdDone = false;
    double pressTime = 0.0;
};

// --- InputAction ---

InputAction::InputAction(std::string name, EInputActionType type, std::string interactions) :
      m_name(std::move(name)),
      m_id(NewId()),
      m_type(type),
      m_interactions(std::move(interactions))
{
    InputDriver::EnsureRegistered();
}

InputAction::InputAction(InputActionMap* map, std::string name, std::string id, EInputActionType type) :
      m_map(map),
      m_name(std::move(name)),
      m_id(id.empty() ? NewId() : std::move(id)),
      m_type(type)
{
    InputDriver::EnsureRegistered();
}

// Raises no canceled callback. The entry has to leave the shared list here; copies held by a
// running walk are caught by their Ref instead.
InputAction::~InputAction()
{
    auto& list = EnabledActions();
    std::erase_if(list, [this](const EnabledEntry& e) { return e.action == this; });
}

// A path without a control only logs a warning: the binding is still stored and reads as zero.
void InputAction::AddBinding(std::string path, std::string interactions)
{
    InputBinding binding;
    binding.id = NewId();
    binding.path = std::move(path);
    binding.interactions = std::move(interactions);
    binding.action = m_name;
    if (Resolve(binding.path).control == EControl::NONE)
        Log::Warning("input action '" + m_name + "': no control at binding path '" + binding.path + "'");
    m_bindings.push_back(std::move(binding));
    // The new binding needs a state of its own. Rebuilding also resets the press state of the
    // others, but their indices, and with them m_owner, stay valid.
    if (m_enabled)
        ResetBindings();
}

// Resolves every path anew and applies the asset's binding mask and device list. A filtered
// binding loses its control but keeps its slot, so the indices still match m_bindings.
void InputAction::ResetBindings()
{
    m_states.assign(m_bindings.size(), BindingState{});
    const InputActionAsset* asset = m_map ? m_map->Asset() : nullptr;
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        BindingState& s = m_states[i];
        const InputBinding& b = m_bindings[i];
        s.control = Resolve(b.path);
        if (asset && asset->BindingMask() && !asset->BindingMask()->Matches(b))
            s.control = {};
        if (asset && asset->Devices() && s.control.device) {
            const auto& devices = *asset->Devices();
            if (std::find(devices.begin(), devices.end(), s.control.device) == devices.end())
                s.control = {};
        }
        // A binding's own interactions replace the action's; the two are not combined.
        s.interaction = Interaction::Parse(b.interactions.empty() ? m_interactions : b.interactions);
        if (!m_initialStateCheck) {
            // Without the initial state check a control already actuated at enable is not
            // reported until it changes (a held button must be released and pressed again).
            s.last = Read(s.control);
            s.pressed = s.last.actuation >= s.interaction.pressPoint;
        }
    }
}

// A call while enabled changes nothing, so a running interaction and the place in the order are
// kept. No callback is raised here; that is left to a later walk.
void InputAction::Enable()
{
    if (m_enabled)
        return;
    m_enabled = true;
    m_phase = EInputActionPhase::WAITING;
    m_owner = -1;
    ResetBindings();
    EnabledActions().push_back({this, Ref<InputAction>(this)});
}

void InputAction::Disable()
{
    if (!m_enabled)
        return;
    if ((m_phase == EInputActionPhase::STARTED || m_phase == EInputActionPhase::PERFORMED) &&
        m_type != EInputActionType::PASS_THROUGH) {
        const std::size_t owner = m_owner >= 0 ? static_cast<std::size_t>(m_owner) : 0;
        // False means that a canceled callback destroyed this action, and the lines below would
        // then write to freed memory.
        if (!m_bindings.empty() && !Emit(m_canceled, EInputActionPhase::CANCELED, owner, m_states[owner].last))
            return;
    }
    m_enabled = false;
    m_phase = EInputActionPhase::DISABLED;
    // Having no owner also stops a Perform that follows a started callback which disabled the
    // action: the phase is no longer WAITING and the owner does not match.
    m_owner = -1;
    auto& list = EnabledActions();
    std::erase_if(list, [this](const EnabledEntry& e) { return e.action == this; });
}

// Reads the control now instead of returning the last walk's value: the owner's control while an
// interaction runs, or for a pass-through action without an owner the one that changed last.
InputControlValue InputAction::CurrentValue() const
{
    if (!m_enabled || m_states.empty())
        return {};
    if (m_owner >= 0)
        return Read(m_states[static_cast<std::size_t>(m_owner)].control);
    if (m_type == EInputActionType::PASS_THROUGH)
        return Read(m_states[static_cast<std::size_t>(std::max(m_lastChanged, 0))].control);
    // Not yet evaluated for the event being applied (a listener of another action reads it):
    // the first actuated control.
    for (const BindingState& s : m_states)
        if (const InputControlValue value = Read(s.control); value.actuation > 0.0f)
            return value;
    return {};
}

// Tests against the full press point, without the slack Process gives a release: with a point of
// 0.5, a pressed control that sinks to 0.4 reads false here while its binding still counts as
// pressed there.
bool InputAction::IsPressed() const
{
    for (const BindingState& s : m_states)
        if (m_enabled && Read(s.control).actuation >= s.interaction.pressPoint)
            return true;
    return false;
}

bool InputAction::WasPressedThisFrame() const { return m_pressedFrame == Time::FrameCount(); }
bool InputAction::WasReleasedThisFrame() const { return m_releasedFrame == Time::FrameCount(); }
bool InputAction::WasPerformedThisFrame() const { return m_performedFrame == Time::FrameCount(); }

// Takes each binding one step further. A callback in Process may destroy, disable or rebuild the
// action, so alive is tested before any member in each round, and states are reached by index
// rather than through a kept reference.
void InputAction::Evaluate()
{
    const Ref<InputAction> alive(this);
    for (std::size_t i = 0; alive && m_enabled && i < m_states.size(); ++i) {
        const InputControlValue value = Read(m_states[i].control);
        const bool changed = !(value == m_states[i].last);
        m_states[i].last = value;
        if (changed)
            m_lastChanged = static_cast<int>(i);
        Process(i, value, changed);
    }
}

// Advances binding i by one value. s and in may be read only before the first callback, which can
// rebuild m_states; i, value and the local copies remain usable after it.
void InputAction::Process(std::size_t i, const InputControlValue& value, bool changed)
{
    BindingState& s = m_states[i];
    const Interaction& in = s.interaction;
    // A press point of 0.5 is released only below 0.375, so a value trembling around 0.5 does not
    // press and release over and over.
    const float release = in.pressPoint * 0.75f;
    const bool down = !s.pressed && value.actuation >= in.pressPoint;
    const bool up = s.pressed && value.actuation < release;
    if (down) {
        s.pressed = true;
        s.holdDone = false;
        s.pressTime = Time::RealtimeSinceStartup();
        m_pressedFrame = Time::FrameCount();
    } else if (up) {
        s.pressed = false;
        m_releasedFrame = Time::FrameCount();
    }
    using EKind = Interaction::EKind;
    // Only the binding that started the running interaction may end it (with two bindings on one
    // pointer, the second one's release must not start a new interaction).
    const bool owner = m_owner == static_cast<int>(i);
    // A button action without an interaction acts as Press with behavior 0: performed on press,
    // canceled on release.
    if (in.kind == EKind::PRESS || (in.kind == EKind::NONE && m_type == EInputActionType::BUTTON)) {
        const int behavior = in.kind == EKind::PRESS ? in.behavior : 0;
        if (up && !owner)
            return;
        if (down) {
            if (!Start(i, value))
                return;
            if (behavior != 1)
                Perform(i, value, true);
        } else if (up) {
            // Behavior 1 goes back to WAITING without a canceled callback; behavior 2 performs a
            // second time and then cancels.
            if (behavior == 1) {
                Perform(i, value, false);
            } else if (behavior == 2) {
                if (Perform(i, value, true))
                    Cancel(i, value);
            } else {
                Cancel(i, value);
            }
        }
        return;
    }
    // Started at the press, performed once when the time is up, and canceled at release even after
    // it has performed. The time is checked only during a walk: with a duration of 0.4 and a press
    // at 10.0, the first walk at 10.4 or later performs.
    if (in.kind == EKind::HOLD) {
        if (down) {
            Start(i, value);
        } else if (up) {
            Cancel(i, value);
        } else if (owner && s.pressed && !s.holdDone && Time::RealtimeSinceStartup() - s.pressTime >= in.duration) {
            s.holdDone = true;
            Perform(i, value, true);
        }
        return;
    }
    // There is no start, cancel or owner here: each change performs, a return to zero included,
    // and the phase stays PERFORMED.
    if (m_type == EInputActionType::PASS_THROUGH) {
        if (changed)
            Perform(i, value, true);
        return;
    }
    // VALUE without interaction: actuated while away from the default value.
    const bool actuated = value.actuation > 0.0f;
    const bool owns = owner;
    // A change is not required here, so when the owner lets go, another binding that is still
    // actuated takes over: in the same walk if its index is higher, otherwise in the next.
    if (actuated && m_phase == EInputActionPhase::WAITING) {
        if (Start(i, value))
            Perform(i, value, true);
    } else if (!actuated && owns) {
        Cancel(i, value);
    } else if (actuated && owns && changed) {
        Perform(i, value, true);
    }
}

// True means that the action still exists, not that binding i has started: it is also the answer
// while another binding drives the action.
bool InputAction::Start(std::size_t i, const InputControlValue& value)
{
    if (m_phase != EInputActionPhase::WAITING)
        return true; // another binding drives the action
    m_owner = static_cast<int>(i);
    m_startTime = Time::RealtimeSinceStartup();
    m_phase = EInputActionPhase::STARTED;
    return Emit(m_started, EInputActionPhase::STARTED, i, value);
}

// With stay the action remains PERFORMED until a Cancel; without it, it returns to WAITING at
// once. Called from WAITING, it raises started first, except for a pass-through action, which only
// notes its start time.
bool InputAction::Perform(std::size_t i, const InputControlValue& value, bool stay)
{
    if (m_type != EInputActionType::PASS_THROUGH) {
        if (m_phase == EInputActionPhase::WAITING) {
            if (!Start(i, value))
                return false;
        } else if (m_owner != static_cast<int>(i)) {
            return true;
        }
    } else if (m_phase == EInputActionPhase::WAITING) {
        m_startTime = Time::RealtimeSinceStartup();
    }
    m_phase = EInputActionPhase::PERFORMED;
    m_performedFrame = Time::FrameCount();
    if (!Emit(m_performed, EInputActionPhase::PERFORMED, i, value))
        return false;
    // The phase is tested again because a callback may have disabled or restarted the action, and
    // that newer state must not be overwritten.
    if (!stay && m_phase == EInputActionPhase::PERFORMED) {
        m_phase = EInputActionPhase::WAITING;
        m_owner = -1;
    }
    return true;
}

// Does nothing unless binding i owns a running interaction. The owner is cleared only after the
// callbacks, so CurrentValue still reads the releasing control inside them.
bool InputAction::Cancel(std::size_t i, const InputControlValue& value)
{
    if (m_owner != static_cast<int>(i) ||
        (m_phase != EInputActionPhase::STARTED && m_phase != EInputActionPhase::PERFORMED))
        return true;
    m_phase = EInputActionPhase::CANCELED;
    const bool alive = Emit(m_canceled, EInputActionPhase::CANCELED, i, value);
    if (alive && m_phase == EInputActionPhase::CANCELED) {
        m_phase = EInputActionPhase::WAITING;
        m_owner = -1;
    }
    return alive;
}

bool InputAction::Emit(Callback& signal, EInputActionPhase phase, std::size_t i, const InputControlValue& value)
{
    CallbackContext context;
    context.m_action = this;
    context.m_phase = phase;
    context.m_time = Time::RealtimeSinceStartup();
    context.m_startTime = m_startTime;
    context.m_binding = i < m_bindings.size() ? &m_bindings[i] : nullptr;
    context.m_value = value;
    // Taken before the signal runs: a callback may destroy this action, so afterwards only this
    // local may be read.
    const Ref<InputAction> alive(this);
    signal.Emit(context);
    return static_cast<bool>(alive);
}

// --- InputActionMap ---

InputActionMap::InputActionMap(InputActionAsset* asset, std::string name, std::string id) :
      m_asset(asset),
      m_name(std::move(name)),
      m_id(id.empty() ? NewId() : std::move(id))
{}

InputActionMap::~InputActionMap() = default;

InputAction* InputActionMap::FindAction(std::string_view nameOrId) const
{
    for (InputAction* action : m_actionList)
        if (EqualsIgnoreCase(action->Name(), nameOrId) || action->Id() == nameOrId)
            return action;
    return nullptr;
}

// m_actions owns the action, while m_actionList holds plain pointers to walk over. These stay
// valid as the vectors grow, since each action is a heap object of its own. A name already in use
// is accepted, and FindAction then returns the action added first.
InputAction* InputActionMap::AddAction(std::string name, EInputActionType type)
{
    m_actions.push_back(std::unique_ptr<InputAction>(new InputAction(this, std::move(name), {}, type)));
    m_actionList.push_back(m_actions.back().get());
    return m_actionList.back();
}

void InputActionMap::Enable()
{
    for (InputAction* action : m_actionList)
        action->Enable();
}

void InputActionMap::Disable()
{
    for (InputAction* action : m_actionList)
        action->Disable();
}

// An empty map counts as not enabled, although all_of alone would yield true for it.
bool InputActionMap::Enabled() const
{
    return !m_actionList.empty() &&
        std::all_of(m_actionList.begin(), m_actionList.end(), [](const InputAction* a) { return a->Enabled(); });
}

// --- InputActionAsset ---

InputActionAsset::InputActionAsset(std::string name) : m_name(std::move(name)) { InputDriver::EnsureRegistered(); }

InputActionAsset::~InputActionAsset() = default;

InputActionMap* InputActionAsset::AddActionMap(std::string name)
{
    m_maps.push_back(std::unique_ptr<InputActionMap>(new InputActionMap(this, std::move(name), {})));
    m_mapList.push_back(m_maps.back().get());
    return m_mapList.back();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool throwIfNotFound) const
{
    for (InputActionMap* map : m_mapList)
        if (EqualsIgnoreCase(map->Name(), nameOrId) || map->Id() == nameOrId)
            return map;
    if (throwIfNotFound)
        throw std::invalid_argument("no action map '" + std::string(nameOrId) + "' in asset '" + m_name + "'");
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const
{
    // "UI/Click" splits at 2 into the map "UI" and the action "Click". Only the first slash
    // counts, and when the named map lacks the action, the other maps are not searched.
    const std::size_t slash = nameOrId.find('/');
    if (slash != std::string_view::npos) {
        if (const InputActionMap* map = FindActionMap(nameOrId.substr(0, slash)))
            if (InputAction* action = map->FindAction(nameOrId.substr(slash + 1)))
                return action;
    } else {
        for (const InputActionMap* map : m_mapList)
            if (InputAction* action = map->FindAction(nameOrId))
                return action;
    }
    if (throwIfNotFound)
        throw std::invalid_argument("no action '" + std::string(nameOrId) + "' in asset '" + m_name + "'");
    return nullptr;
}

bool InputActionAsset::Contains(const InputAction* action) const
{
    return action && action->ActionMap() && action->ActionMap()->Asset() == this;
}

std::vector<InputAction*> InputActionAsset::Actions() const
{
    std::vector<InputAction*> out;
    for (const InputActionMap* map : m_mapList)
        out.insert(out.end(), map->Actions().begin(), map->Actions().end());
    return out;
}

// Joined in map order, so a position in this list is the index that FindBinding returns.
std::vector<InputBinding> InputActionAsset::Bindings() const
{
    std::vector<InputBinding> out;
    for (const InputActionMap* map : m_mapList)
        out.insert(out.end(), map->Bindings().begin(), map->Bindings().end());
    return out;
}

// Finds the first match and counts its index across the maps: with 3 bindings in the first map,
// the second binding of the next one has index 3 + 1 = 4. Without a match the result is -1 and
// *action becomes null; action may be null when the caller needs only the index.
int InputActionAsset::FindBinding(const InputBinding& mask, InputAction** action) const
{
    int index = 0;
    for (const InputActionMap* map : m_mapList) {
        for (const InputBinding& binding : map->Bindings()) {
            if (mask.Matches(binding)) {
                if (action)
                    *action = map->FindAction(binding.action);
                return index;
            }
            ++index;
        }
    }
    if (action)
        *action = nullptr;
    return -1;
}

// Actions that were not enabled yet join the shared list map by map, which sets the order they are
// evaluated in.
void InputActionAsset::Enable()
{
    for (InputActionMap* map : m_mapList)
        map->Enable();
}

void InputActionAsset::Disable()
{
    for (InputActionMap* map : m_mapList)
        map->Disable();
}

} // namespace engine
