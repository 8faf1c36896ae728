#include "engine/anim/animator_controller.h"

#include <map>

#include "engine/codec/json.h"
#include "engine/log/log.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<AnimatorController>, std::less<>>& Loaded()
{
    static auto* loaded = new std::map<std::string, std::shared_ptr<AnimatorController>, std::less<>>();
    return *loaded;
}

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

} // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string name, const Json& json, std::string& error)
{
    try {
        auto controller = std::make_shared<AnimatorController>();
        controller->m_name = std::move(name);
        const Json parameters = json.value("parameters", Json::array());
        for (const auto& item : parameters) {
            AnimatorParameter parameter;
            parameter.name = item.at("name").get<std::string>();
            auto type = ParseType(item.value("type", std::string("float")));
            if (!type || parameter.name.empty() || controller->FindParameter(parameter.name)) {
                error = "parameter \"" + parameter.name + "\" is repeated, unnamed or of an unknown type";
                return nullptr;
            }
            parameter.type = *type;
            if (item.contains("default")) {
                const auto& value = item["default"];
                parameter.defaultValue = value.is_boolean() ? (value.get<bool>() ? 1.0f : 0.0f) : value.get<float>();
            }
            controller->m_parameters.push_back(parameter);
        }
        for (const auto& item : json.at("states")) {
            AnimatorState state;
            state.name = item.at("name").get<std::string>();
            state.length = item.value("length", 0.0f);
            state.loop = item.value("loop", false);
            state.speed = item.value("speed", 1.0f);
            state.speedParameter = item.value("speedParameter", std::string());
            state.next = item.value("next", std::string());
            const Json events = item.value("events", Json::array());
            for (const auto& e : events)
                state.events.push_back(
                    {e.value("time", 0.0f), e.at("function").get<std::string>(), e.value("string", std::string())});
            if (state.name.empty() || controller->FindState(state.name) || state.length < 0.0f) {
                error = "state \"" + state.name + "\" is repeated, unnamed or has a negative length";
                return nullptr;
            }
            controller->m_states.push_back(std::move(state));
        }
        for (const auto& state : controller->m_states) {
            if (!state.next.empty() && !controller->FindState(state.next)) {
                error = "state \"" + state.name + "\" names the unknown next state \"" + state.next + "\"";
                return nullptr;
            }
            if (!state.speedParameter.empty()) {
                const auto* parameter = controller->FindParameter(state.speedParameter);
                if (!parameter || parameter->type != EAnimatorParameterType::FLOAT) {
                    error = "state \"" + state.name + "\" names the unknown float parameter \"" + state.speedParameter +
                        "\"";
                    return nullptr;
                }
            }
        }
        if (controller->m_states.empty()) {
            error = "a state table needs a state";
            return nullptr;
        }
        controller->m_defaultState = json.value("defaultState", controller->m_states.front().name);
        if (!controller->FindState(controller->m_defaultState)) {
            error = "unknown default state \"" + controller->m_defaultState + "\"";
            return nullptr;
        }
        return controller;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

std::shared_ptr<AnimatorController> AnimatorController::Load(AssetStore& store, std::string_view address)
{
    auto& loaded = Loaded();
    if (auto it = loaded.find(address); it != loaded.end())
        return it->second;
    auto text = store.Load<TextAsset>(address);
    if (!text)
        return nullptr;
    auto json = Json::parse(text->Text(), nullptr, false);
    std::string error = "not JSON";
    auto controller = json.is_discarded() ? nullptr : FromJson(std::string(address), json, error);
    if (!controller) {
        Log::Warning("[anim] state table \"" + std::string(address) + "\": " + error);
        return nullptr;
    }
    loaded.emplace(std::string(address), controller);
    return controller;
}

void AnimatorController::ClearLoaded() { Loaded().clear(); }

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
    for (std::string_view name : stateNames)
        if (!FindState(name))
            unknown.emplace_back(name);
    return unknown;
}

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
