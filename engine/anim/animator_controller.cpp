/*
 * Turns the JSON text of an animator state table into an AnimatorController and shares loaded
 * controllers through one map keyed by address. Load and FromJsonText both pass the text to
 * ReadJsonTextParts with a ControllerFromText as the target, and its codec hands the parsed JSON
 * to FromJson. FromJson first maps the JSON onto plain records, then checks the rules that tie the
 * records together and fills the controller. A failure on that path comes back as a null
 * controller plus a JsonReadError; Load logs it, while the other two leave it to their caller.
 */
#include "engine/anim/animator_controller.h"

#include <map>

#include "engine/codec/json_record.h"
#include "engine/log/log.h"

namespace engine {
namespace {

// The map is allocated once and never destroyed, so it stays usable by code that runs during
// program exit. The transparent comparison lets Load search with a string_view without building a
// string.
std::map<std::string, std::shared_ptr<AnimatorController>, std::less<>>& Loaded()
{
    static auto* loaded = new std::map<std::string, std::shared_ptr<AnimatorController>, std::less<>>();
    return *loaded;
}

// Matching is exact and case-sensitive: "Float" gives nullopt, which FromJson reports as an
// unknown type.
std::optional<EAnimatorParameterType> ParseType(const std::string& text)
{
    if (text == "float")
        return EAnimatorParameterType::FLOAT;
    if (text == "int")
        return EAnimatorParameterType::INT;
    if (text == "bool")
        return EAnimatorParameterType::BOOL;
    if (text == "trigger")
        return EAnimatorParameterType::TRIGGER;
    return std::nullopt;
}

// The table's records; members left out keep these defaults.
struct EventRecord {
    float time = 0.0f;
    // Optional so that FromJson can tell an event that leaves the function out, which it refuses,
    // from one that gives a text.
    std::optional<std::string> function;
    std::string string;
    ENGINE_JSON_FIELDS(time, function, string)
};

struct StateRecord {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    float speed = 1.0f;
    std::string speedParameter;
    std::string next;
    std::vector<EventRecord> events;
    ENGINE_JSON_FIELDS(name, length, loop, speed, speedParameter, next, events)
};

// "default" is a C++ word, so a parameter has a form of its own (below) around these fields.
struct ParameterRecord {
    std::string name;
    // An entry that gives only a name becomes a float parameter.
    std::string type = "float";
    ENGINE_JSON_FIELDS(name, type)
};

struct ParameterEntry {
    ParameterRecord fields;
    float defaultValue = 0.0f; // a boolean reads as 1 or 0
};

struct TableRecord {
    // Stays empty when the table leaves it out; FromJson then starts with the first state listed.
    std::optional<std::string> defaultState;
    std::vector<ParameterEntry> parameters;
    std::vector<StateRecord> states;
    ENGINE_JSON_FIELDS(defaultState, parameters, states)
};

// The path is listed innermost first: {"[2]", "parameters"} stands for the third entry of
// "parameters". Callers have to keep that order for the described place to read correctly.
codec::JsonReadError Failure(std::string message, std::vector<std::string> reversePath)
{
    return codec::JsonReadError{std::move(message), std::move(reversePath)};
}

std::string Index(std::size_t i) { return "[" + std::to_string(i) + "]"; }

} // namespace
} // namespace engine

// Reads the mapped fields and "default" from the same JSON object in two passes. The
// specialization has to stand above FromJson, where reading a TableRecord needs it.
template <> struct engine::codec::JsonCodec<engine::ParameterEntry> {
    static void Write(Json& out, const engine::ParameterEntry& value)
    {
        JsonCodec<engine::ParameterRecord>::Write(out, value.fields);
        JsonCodec<float>::Write(detail::AppendMember(out, "default"), value.defaultValue);
    }
    static bool Read(const Json& in, engine::ParameterEntry& value, JsonReadError& error)
    {
        if (!JsonCodec<engine::ParameterRecord>::Read(in, value.fields, error))
            return false;
        std::size_t next = 0;
        const Json* found = detail::FindField(in, "default", next);
        // A missing "default" is no error; the value keeps its 0.
        if (found == nullptr)
            return true;
        // The declared type plays no part here: "default": true gives 1 and "default": 2.5 gives
        // 2.5 whatever "type" says. The result of ReadBool can be ignored because the kind was
        // checked just before.
        if (detail::IsBoolean(*found)) {
            bool on = false;
            detail::ReadBool(*found, on, error);
            value.defaultValue = on ? 1.0f : 0.0f;
            return true;
        }
        if (!JsonCodec<float>::Read(*found, value.defaultValue, error)) {
            // The member's own name goes in first, since the path grows from the inside outwards.
            error.reversePath.emplace_back("default");
            return false;
        }
        return true;
    }
};

namespace engine {
namespace {

// A controller made from a table's JSON text: read as a value whose codec builds the controller.
struct ControllerFromText {
    std::string name;
    std::shared_ptr<AnimatorController> controller;
};

} // namespace
} // namespace engine

template <> struct engine::codec::JsonCodec<engine::ControllerFromText> {
    static bool Read(const Json& in, engine::ControllerFromText& value, JsonReadError& error)
    {
        // The name is moved out, so a ControllerFromText serves for one read. On failure FromJson
        // has already filled the error, and the null controller makes this read fail too.
        value.controller = engine::AnimatorController::FromJson(std::move(value.name), in, error);
        return value.controller != nullptr;
    }
};

namespace engine {

// Works in a fixed order: parameters, states, references between them, then the default state. An
// early return drops the half-built controller, so a caller sees a complete one or null.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string name, const Json& json,
                                                                 codec::JsonReadError& error)
{
    TableRecord table;
    if (!codec::JsonCodec<TableRecord>::Read(json, table, error))
        return nullptr;
    auto controller = std::make_shared<AnimatorController>();
    controller->m_name = std::move(name);
    for (std::size_t i = 0; i < table.parameters.size(); ++i) {
        const ParameterEntry& item = table.parameters[i];
        AnimatorParameter parameter;
        parameter.name = item.fields.name;
        const auto type = ParseType(item.fields.type);
        // FindParameter sees only the entries accepted so far, so a repeat is reported at its
        // later place: with "hit" at 0 and 1, the failure names parameters[1].
        if (!type || parameter.name.empty() || controller->FindParameter(parameter.name)) {
            error = Failure("parameter \"" + parameter.name + "\" is repeated, unnamed or of an unknown type",
                            {Index(i), "parameters"});
            return nullptr;
        }
        parameter.type = *type;
        parameter.defaultValue = item.defaultValue;
        controller->m_parameters.push_back(parameter);
    }
    for (std::size_t i = 0; i < table.states.size(); ++i) {
        StateRecord& item = table.states[i];
        AnimatorState state;
        state.name = item.name;
        state.length = item.length;
        state.loop = item.loop;
        state.speed = item.speed;
        state.speedParameter = item.speedParameter;
        state.next = item.next;
        for (std::size_t e = 0; e < item.events.size(); ++e) {
            EventRecord& event = item.events[e];
            if (!event.function) {
                error = Failure("an event needs a \"function\"", {Index(e), "events", Index(i), "states"});
                return nullptr;
            }
            // Events keep the order of the table; they are not sorted by time, nor is the time
            // compared with the state's length.
            state.events.push_back({event.time, std::move(*event.function), std::move(event.string)});
        }
        // Checked before the state is added, so it cannot match itself. A length of 0 is accepted;
        // -0.1 is not.
        if (state.name.empty() || controller->FindState(state.name) || state.length < 0.0f) {
            error = Failure("state \"" + state.name + "\" is repeated, unnamed or has a negative length",
                            {Index(i), "states"});
            return nullptr;
        }
        controller->m_states.push_back(std::move(state));
    }
    // References wait for a second pass because a state may name one listed after it: "death" at
    // index 1 can have "ghost" at index 2 as its next state.
    for (std::size_t i = 0; i < controller->m_states.size(); ++i) {
        const AnimatorState& state = controller->m_states[i];
        if (!state.next.empty() && !controller->FindState(state.next)) {
            error = Failure("state \"" + state.name + "\" names the unknown next state \"" + state.next + "\"",
                            {"next", Index(i), "states"});
            return nullptr;
        }
        if (!state.speedParameter.empty()) {
            const auto* parameter = controller->FindParameter(state.speedParameter);
            // A parameter that exists but is an int, bool or trigger is refused with the same
            // message as a missing one.
            if (!parameter || parameter->type != EAnimatorParameterType::FLOAT) {
                error = Failure("state \"" + state.name + "\" names the unknown float parameter \"" +
                                    state.speedParameter + "\"",
                                {"speedParameter", Index(i), "states"});
                return nullptr;
            }
        }
    }
    // Has to come before the default state is chosen, because front() on an empty vector is
    // undefined.
    if (controller->m_states.empty()) {
        error = Failure("a state table needs a state", {"states"});
        return nullptr;
    }
    controller->m_defaultState = table.defaultState.value_or(controller->m_states.front().name);
    if (!controller->FindState(controller->m_defaultState)) {
        error = Failure("unknown default state \"" + controller->m_defaultState + "\"", {"defaultState"});
        return nullptr;
    }
    return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJsonText(std::string name, std::string_view text,
                                                                     codec::JsonReadError& error)
{
    ControllerFromText read{std::move(name), nullptr};
    std::string parseError;
    // Only NOT_JSON needs an error made here. When the JSON does not fit the format, FromJson or
    // the record mapping has filled the error and the controller is still null, so the final
    // return covers that case.
    if (codec::ReadJsonTextParts(text, read, parseError, error) == codec::EJsonTextRead::NOT_JSON) {
        error = Failure("not JSON: " + parseError, {});
        return nullptr;
    }
    return read.controller;
}

// Only a controller that was read completely enters the map, so an address that failed is read and
// logged again on the next call.
std::shared_ptr<AnimatorController> AnimatorController::Load(AssetStore& store, std::string_view address)
{
    auto& loaded = Loaded();
    if (auto it = loaded.find(address); it != loaded.end())
        return it->second;
    auto text = store.Load<TextAsset>(address);
    if (!text)
        return nullptr;
    // The address becomes the controller's name.
    ControllerFromText read{std::string(address), nullptr};
    std::string parseError;
    codec::JsonReadError error;
    if (codec::ReadJsonTextParts(text->Text(), read, parseError, error) == codec::EJsonTextRead::NOT_JSON) {
        Log::Warning("[anim] state table \"" + std::string(address) + "\" is not JSON: " + parseError);
        return nullptr;
    }
    auto controller = std::move(read.controller);
    // Text that is not JSON has been dealt with above, so a null controller here means the table
    // broke a rule and the error holds its place.
    if (!controller) {
        Log::Warning("[anim] state table \"" + std::string(address) + "\": " + error.Describe());
        return nullptr;
    }
    loaded.emplace(std::string(address), controller);
    return controller;
}

// Drops only the map's references: holders of a controller keep it alive. A later Load of the same
// address builds a separate object, without the events added to the old one.
void AnimatorController::ClearLoaded() { Loaded().clear(); }

// A linear search; FromJson guarantees unique names, so there is at most one match. The pointer
// leads into the controller's own list and is valid as long as the controller lives.
const AnimatorState* AnimatorController::FindState(std::string_view name) const
{
    for (const auto& state : m_states)
        if (state.name == name)
            return &state;
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const
{
    for (const auto& parameter : m_parameters)
        if (parameter.name == name)
            return &parameter;
    return nullptr;
}

std::vector<std::string> AnimatorController::UnknownStates(std::span<const std::string_view> stateNames) const
{
    std::vector<std::string> unknown;
    // A name given twice and unknown is listed twice.
    for (std::string_view name : stateNames)
        if (!FindState(name))
            unknown.emplace_back(name);
    return unknown;
}

// False covers both an unknown state and a known state without such an event.
bool AnimatorController::HasEventFunction(std::string_view state, std::string_view functionName) const
{
    const AnimatorState* found = FindState(state);
    if (!found)
        return false;
    for (const auto& event : found->events)
        if (event.functionName == functionName)
            return true;
    return false;
}

// Changes the shared controller in place. Pointers to the state stay valid, but push_back may move
// its events, so a reference to one of them must not be held across this call. An unknown state
// returns false and adds nothing.
bool AnimatorController::AddEvent(std::string_view state, AnimationEvent event)
{
    for (auto& candidate : m_states) {
        if (candidate.name != state)
            continue;
        candidate.events.push_back(std::move(event));
        return true;
    }
    return false;
}

} // namespace engine
