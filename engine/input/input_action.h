// Input actions: named inputs (a press, a pointer position...) bound to device controls by path,
// grouped in maps inside an asset that is built from a JSON definition text. An enabled action
// re-evaluates its bindings after every event the input driver applies and reports phase changes
// to its listeners: started, performed and canceled.
//
// Kinds: BUTTON (started and performed when pressed past the press point, canceled on release),
// VALUE (started and performed when the control leaves its default value, performed on each change,
// canceled when it returns), PASS_THROUGH (performed on every change, nothing else).
// Interactions (the binding's own, else the action's; the first one counts):
//   Press(pressPoint=0.5,behavior=0|1|2): 0 press only (started+performed on press, canceled on
//     release), 1 release only (started on press, performed on release), 2 press and release
//     (started+performed on press; performed, then canceled on release). Release is below
//     0.75 × the press point.
//   Hold(duration=0.4,pressPoint=0.5): started on press, performed once held for duration seconds
//     of real time, canceled on release.
// Binding paths: <Touchscreen>/primaryTouch, /primaryTouch/press, /primaryTouch/position,
// /primaryTouch/delta, <Touchscreen>/press, /position; <Mouse>/leftButton, /position, /delta;
// <Pointer>/press, /position, /delta; <Keyboard>/<key name>, <Keyboard>/anyKey. Letter case is
// ignored. An unknown path binds to nothing (a warning is logged when the action is built).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/json_fields.h"
#include "engine/core/handled.h"
#include "engine/math/vector.h"
#include "engine/reactive/signal.h"

namespace engine {

enum class EInputActionType { VALUE, BUTTON, PASS_THROUGH };
enum class EInputActionPhase { DISABLED, WAITING, STARTED, PERFORMED, CANCELED };

class InputAction;
class InputActionMap;
class InputActionAsset;

// A device the bindings can be limited to (InputActionAsset::SetDevices).
class InputDevice {
public:
    static const InputDevice& Mouse();
    static const InputDevice& Touchscreen();
    static const InputDevice& Keyboard();
    const std::string& Layout() const { return m_layout; }

private:
    explicit InputDevice(std::string layout) : m_layout(std::move(layout)) {}
    std::string m_layout;
};

struct InputBinding {
    std::string id;
    std::string name;
    std::string path;
    std::string interactions;
    std::string processors;
    std::string groups;
    std::string action; // the action's name within its map
    bool isComposite = false;
    bool isPartOfComposite = false;

    // As a mask: every non-empty field of the mask (path, groups, action, id) must match.
    bool Matches(const InputBinding& binding) const;
};

// A control's reading: its vector (a button reads (actuation, 0)) and how far it is actuated.
struct InputControlValue {
    Vector2 vector;
    float actuation = 0.0f;
    friend bool operator==(const InputControlValue& a, const InputControlValue& b)
    {
        return a.vector.x == b.vector.x && a.vector.y == b.vector.y && a.actuation == b.actuation;
    }
};

// What a listener receives: the action, the phase and the value that caused the callback.
class InputActionCallbackContext {
public:
    InputAction* Action() const { return m_action; }
    EInputActionPhase Phase() const { return m_phase; }
    bool Started() const { return m_phase == EInputActionPhase::STARTED; }
    bool Performed() const { return m_phase == EInputActionPhase::PERFORMED; }
    bool Canceled() const { return m_phase == EInputActionPhase::CANCELED; }
    // Real seconds since start-up of this callback and of the start of the interaction.
    double Time() const { return m_time; }
    double StartTime() const { return m_startTime; }
    double Duration() const { return m_time - m_startTime; }
    const InputBinding* Binding() const { return m_binding; }
    // float: the actuation (buttons) or the vector's length; Vector2: the vector; bool: pressed.
    template <class T> T ReadValue() const;
    bool ReadValueAsButton() const { return m_value.actuation >= 0.5f; }

private:
    friend class InputAction;
    InputAction* m_action = nullptr;
    EInputActionPhase m_phase = EInputActionPhase::WAITING;
    double m_time = 0.0;
    double m_startTime = 0.0;
    const InputBinding* m_binding = nullptr;
    InputControlValue m_value;
};

class InputAction : public Handled {
public:
    using CallbackContext = InputActionCallbackContext;
    using Callback = Signal<const CallbackContext&>;

    // A stand-alone action (outside any asset); add its bindings with AddBinding.
    InputAction(std::string name, EInputActionType type, std::string interactions = {});
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    void AddBinding(std::string path, std::string interactions = {});

    const std::string& Name() const { return m_name; }
    const std::string& Id() const { return m_id; }
    EInputActionType Type() const { return m_type; }
    const std::string& ExpectedControlType() const { return m_expectedControlType; }
    const std::string& Interactions() const { return m_interactions; }
    const std::string& Processors() const { return m_processors; }
    bool InitialStateCheck() const { return m_initialStateCheck; }
    InputActionMap* ActionMap() const { return m_map; }
    const std::vector<InputBinding>& Bindings() const { return m_bindings; }

    void Enable();
    // Cancels a running interaction (canceled fires), then stops listening.
    void Disable();
    bool Enabled() const { return m_enabled; }
    EInputActionPhase Phase() const { return m_phase; }

    Callback& Started() { return m_started; }
    Callback& Performed() { return m_performed; }
    Callback& Canceled() { return m_canceled; }

    // The current value of the control driving the action; without one, of its first actuated
    // control (zero when none is); pass-through actions read their last changed control.
    template <class T> T ReadValue() const;
    bool IsPressed() const;
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;
    bool Triggered() const { return WasPerformedThisFrame(); }

    // The input driver calls this after each applied event (and once at each frame's start).
    void Evaluate();

private:
    friend class InputActionMap;
    friend class InputActionAsset;
    struct Interaction;
    struct BindingState;

    InputAction(InputActionMap* map, std::string name, std::string id, EInputActionType type);
    InputControlValue CurrentValue() const;
    void Process(std::size_t index, const InputControlValue& value, bool changed);
    void ResetBindings();
    // Each returns false when a listener destroyed this action.
    bool Start(std::size_t index, const InputControlValue& value);
    bool Perform(std::size_t index, const InputControlValue& value, bool stay);
    bool Cancel(std::size_t index, const InputControlValue& value);
    bool Emit(Callback& signal, EInputActionPhase phase, std::size_t index, const InputControlValue& value);

    InputActionMap* m_map = nullptr;
    std::string m_name;
    std::string m_id;
    EInputActionType m_type;
    std::string m_expectedControlType;
    std::string m_interactions;
    std::string m_processors;
    bool m_initialStateCheck = false;
    std::vector<InputBinding> m_bindings;
    std::vector<BindingState> m_states;
    bool m_enabled = false;
    EInputActionPhase m_phase = EInputActionPhase::DISABLED;
    int m_owner = -1;       // binding that drives the running interaction
    int m_lastChanged = -1; // binding whose value changed last
    double m_startTime = 0.0;
    std::int64_t m_pressedFrame = -1, m_releasedFrame = -1, m_performedFrame = -1;
    Callback m_started, m_performed, m_canceled;
};

class InputActionMap {
public:
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return m_name; }
    const std::string& Id() const { return m_id; }
    InputActionAsset* Asset() const { return m_asset; }
    const std::vector<InputAction*>& Actions() const { return m_actionList; }
    const std::vector<InputBinding>& Bindings() const { return m_bindings; }
    // By name (letter case ignored) or id; nullptr when missing.
    InputAction* FindAction(std::string_view nameOrId) const;
    // Adds an action with no bindings (used to stand in for a missing one).
    InputAction* AddAction(std::string name, EInputActionType type);

    void Enable();
    void Disable();
    // True while every action of the map is enabled (false for an empty map).
    bool Enabled() const;

private:
    friend class InputActionAsset;
    friend class InputAction;
    InputActionMap(InputActionAsset* asset, std::string name, std::string id);

    InputActionAsset* m_asset = nullptr;
    std::string m_name;
    std::string m_id;
    std::vector<std::unique_ptr<InputAction>> m_actions;
    std::vector<InputAction*> m_actionList;
    std::vector<InputBinding> m_bindings;
};

class InputActionAsset {
public:
    // Builds an asset from a definition text:
    //   {"name": "...", "maps": [{"name", "id", "actions": [{"name", "id", "type": "Button" | "Value" |
    //    "PassThrough", "expectedControlType", "interactions", "processors", "initialStateCheck"}],
    //    "bindings": [{"name", "id", "path", "interactions", "processors", "groups", "action",
    //    "isComposite", "isPartOfComposite"}]}], "controlSchemes": []}
    // read by the record rule (engine/codec/json_record.h). nullptr for a text that is not such a
    // definition, with the place and the reason in *error. Never throws.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view text, codec::JsonReadError* error = nullptr);

    explicit InputActionAsset(std::string name = {});
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& Name() const { return m_name; }
    const std::vector<InputActionMap*>& ActionMaps() const { return m_mapList; }
    InputActionMap* AddActionMap(std::string name);
    // By name (letter case ignored) or id. throwIfNotFound turns a miss into std::invalid_argument.
    InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;
    // "Map/Action", a bare action name (first match over the maps) or an action id.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    bool Contains(const InputAction* action) const;
    // Every action, map by map.
    std::vector<InputAction*> Actions() const;
    // Every binding, map by map.
    std::vector<InputBinding> Bindings() const;
    // The index (within Bindings()) of the first binding matching mask, and its action; -1 and
    // nullptr when none matches.
    int FindBinding(const InputBinding& mask, InputAction** action) const;

    // Limits which bindings take part (none: every binding).
    const std::optional<InputBinding>& BindingMask() const { return m_bindingMask; }
    void SetBindingMask(std::optional<InputBinding> mask) { m_bindingMask = std::move(mask); }
    // Limits the devices whose controls bind (none: every device).
    const std::optional<std::vector<const InputDevice*>>& Devices() const { return m_devices; }
    void SetDevices(std::optional<std::vector<const InputDevice*>> devices) { m_devices = std::move(devices); }
    // Control schemes: this layer defines none.
    const std::vector<std::string>& ControlSchemes() const { return m_controlSchemes; }

    void Enable();
    void Disable();

private:
    std::string m_name;
    std::vector<std::unique_ptr<InputActionMap>> m_maps;
    std::vector<InputActionMap*> m_mapList;
    std::optional<InputBinding> m_bindingMask;
    std::optional<std::vector<const InputDevice*>> m_devices;
    std::vector<std::string> m_controlSchemes;
};

// --- templates ---

template <class T> T InputActionCallbackContext::ReadValue() const
{
    if constexpr (std::is_same_v<T, Vector2>)
        return m_value.vector;
    else if constexpr (std::is_same_v<T, bool>)
        return ReadValueAsButton();
    else
        return static_cast<T>(m_value.actuation);
}

template <class T> T InputAction::ReadValue() const
{
    const InputControlValue value = CurrentValue();
    if constexpr (std::is_same_v<T, Vector2>)
        return value.vector;
    else if constexpr (std::is_same_v<T, bool>)
        return value.actuation >= 0.5f;
    else
        return static_cast<T>(value.actuation);
}

} // namespace engine
