// Animator state tables: one per template, read from a data file under the content folder
// ("Animator/<name>.controller", JSON):
//   {"defaultState": "idle",
//    "parameters": [{"name": "cast_speed", "type": "float", "default": 1}, {"name": "hit", "type": "trigger"}],
//    "states": [{"name": "idle", "length": 1.0, "loop": true},
//               {"name": "casting", "length": 0.8, "speedParameter": "cast_speed"},
//               {"name": "death", "length": 0.5, "next": "ghost",
//                "events": [{"time": 0.5, "function": "OnDeathEnd", "string": "death"}]}]}
// A state has a name, a length in seconds at speed 1, a loop flag, an optional speed (default 1),
// an optional float parameter that multiplies its speed, an optional next state entered when a
// non-looping state ends, and clip events. Controllers are shared by address, like the clips they
// stand for: an event added to one is seen by every animator that uses it.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/codec/json_fields.h"

namespace engine {

enum class EAnimatorParameterType { FLOAT, INT, BOOL, TRIGGER };

struct AnimatorParameter {
    std::string name;
    EAnimatorParameterType type = EAnimatorParameterType::FLOAT;
    float defaultValue = 0.0f; // bools and triggers: non-zero is true
};

// A clip event: at `time` seconds into the state's clip, `functionName` is called with the text.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
};

struct AnimatorState {
    std::string name;
    float length = 0.0f; // seconds at speed 1
    bool loop = false;
    float speed = 1.0f;
    std::string speedParameter; // empty: none
    std::string next;           // empty: a non-looping state holds its last frame
    std::vector<AnimationEvent> events;
};

class AnimatorController {
public:
    // The table read by the record rule (engine/codec/json_record.h). Null, with the place and the
    // reason in `error`, for a malformed table (a member of the wrong kind, an unknown next state
    // or speed parameter, repeated names, negative lengths, an event without its function).
    static std::shared_ptr<AnimatorController> FromJson(std::string name, const Json& json,
                                                        codec::JsonReadError& error);
    // The same from the table's JSON text; a text that is not JSON fails with the parser's reason.
    static std::shared_ptr<AnimatorController> FromJsonText(std::string name, std::string_view text,
                                                            codec::JsonReadError& error);
    // The shared controller of an address, read on first use; null (logged) when it does not load.
    static std::shared_ptr<AnimatorController> Load(AssetStore& store, std::string_view address);
    // Forgets the shared controllers (between tests).
    static void ClearLoaded();

    const std::string& Name() const { return m_name; }
    const std::string& DefaultState() const { return m_defaultState; }
    const std::vector<AnimatorState>& States() const { return m_states; }
    const std::vector<AnimatorParameter>& Parameters() const { return m_parameters; }
    const AnimatorState* FindState(std::string_view name) const;
    const AnimatorParameter* FindParameter(std::string_view name) const;
    // The names of `stateNames` the table lacks, in the given order (for content checks: a
    // wait on an unknown state never ends).
    std::vector<std::string> UnknownStates(std::span<const std::string_view> stateNames) const;

    // Clip events (each state's clip is the state's own).
    bool HasEventFunction(std::string_view state, std::string_view functionName) const;
    bool AddEvent(std::string_view state, AnimationEvent event);

private:
    std::string m_name;
    std::string m_defaultState;
    std::vector<AnimatorState> m_states;
    std::vector<AnimatorParameter> m_parameters;
};

} // namespace engine
