// Building an input-action asset from its JSON definition text.
#include <string>

#include "engine/codec/json.h"
#include "engine/input/input_action.h"
#include "engine/log/log.h"

namespace engine {
namespace {

bool Fail(std::string* error, std::string message)
{
    if (error)
        *error = std::move(message);
    return false;
}

// Reads an optional text member; false (with a message) when present but not a text.
bool Text(const Json& object, const char* key, std::string& out, std::string* error, const std::string& where)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return true;
    if (!it->is_string())
        return Fail(error, where + ": '" + key + "' is not a text");
    out = it->get<std::string>();
    return true;
}

bool Flag(const Json& object, const char* key, bool& out, std::string* error, const std::string& where)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return true;
    if (!it->is_boolean())
        return Fail(error, where + ": '" + key + "' is not true or false");
    out = it->get<bool>();
    return true;
}

bool ParseType(const std::string& text, EInputActionType& type)
{
    if (text == "Button")
        type = EInputActionType::BUTTON;
    else if (text == "Value")
        type = EInputActionType::VALUE;
    else if (text == "PassThrough")
        type = EInputActionType::PASS_THROUGH;
    else
        return false;
    return true;
}

} // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text, std::string* error)
{
    std::string parseError;
    const std::optional<Json> root = codec::ParseJson(text, &parseError);
    if (!root) {
        Fail(error, "input actions: " + parseError);
        return nullptr;
    }
    if (!root->is_object()) {
        Fail(error, "input actions: the definition is not an object");
        return nullptr;
    }
    std::string name;
    if (!Text(*root, "name", name, error, "input actions"))
        return nullptr;
    auto asset = std::make_unique<InputActionAsset>(name);
    const auto maps = root->find("maps");
    if (maps == root->end() || !maps->is_array()) {
        Fail(error, "input actions '" + name + "': 'maps' is missing or not a list");
        return nullptr;
    }
    for (std::size_t m = 0; m < maps->size(); ++m) {
        const Json& mapJson = (*maps)[m];
        const std::string where = "input actions '" + name + "': map " + std::to_string(m);
        if (!mapJson.is_object()) {
            Fail(error, where + " is not an object");
            return nullptr;
        }
        std::string mapName, mapId;
        if (!Text(mapJson, "name", mapName, error, where) || !Text(mapJson, "id", mapId, error, where))
            return nullptr;
        if (mapName.empty() || asset->FindActionMap(mapName)) {
            Fail(error, where + ": the map needs a name of its own");
            return nullptr;
        }
        InputActionMap* map = asset->AddActionMap(mapName);
        if (!mapId.empty())
            map->m_id = mapId;
        const auto actions = mapJson.find("actions");
        if (actions != mapJson.end() && !actions->is_array()) {
            Fail(error, where + ": 'actions' is not a list");
            return nullptr;
        }
        for (std::size_t a = 0; actions != mapJson.end() && a < actions->size(); ++a) {
            const Json& actionJson = (*actions)[a];
            const std::string at = where + " '" + mapName + "': action " + std::to_string(a);
            if (!actionJson.is_object()) {
                Fail(error, at + " is not an object");
                return nullptr;
            }
            std::string actionName, id, typeText = "Value", expected, interactions, processors;
            bool initialCheck = false;
            if (!Text(actionJson, "name", actionName, error, at) || !Text(actionJson, "id", id, error, at) ||
                !Text(actionJson, "type", typeText, error, at) ||
                !Text(actionJson, "expectedControlType", expected, error, at) ||
                !Text(actionJson, "interactions", interactions, error, at) ||
                !Text(actionJson, "processors", processors, error, at) ||
                !Flag(actionJson, "initialStateCheck", initialCheck, error, at))
                return nullptr;
            EInputActionType type{};
            if (!ParseType(typeText, type)) {
                Fail(error, at + ": unknown type '" + typeText + "'");
                return nullptr;
            }
            if (actionName.empty() || map->FindAction(actionName)) {
                Fail(error, at + ": the action needs a name of its own");
                return nullptr;
            }
            InputAction* action = map->AddAction(actionName, type);
            if (!id.empty())
                action->m_id = id;
            action->m_expectedControlType = expected;
            action->m_interactions = interactions;
            action->m_processors = processors;
            action->m_initialStateCheck = initialCheck;
        }
        const auto bindings = mapJson.find("bindings");
        if (bindings != mapJson.end() && !bindings->is_array()) {
            Fail(error, where + ": 'bindings' is not a list");
            return nullptr;
        }
        for (std::size_t b = 0; bindings != mapJson.end() && b < bindings->size(); ++b) {
            const Json& bindingJson = (*bindings)[b];
            const std::string at = where + " '" + mapName + "': binding " + std::to_string(b);
            if (!bindingJson.is_object()) {
                Fail(error, at + " is not an object");
                return nullptr;
            }
            InputBinding binding;
            if (!Text(bindingJson, "name", binding.name, error, at) ||
                !Text(bindingJson, "id", binding.id, error, at) ||
                !Text(bindingJson, "path", binding.path, error, at) ||
                !Text(bindingJson, "interactions", binding.interactions, error, at) ||
                !Text(bindingJson, "processors", binding.processors, error, at) ||
                !Text(bindingJson, "groups", binding.groups, error, at) ||
                !Text(bindingJson, "action", binding.action, error, at) ||
                !Flag(bindingJson, "isComposite", binding.isComposite, error, at) ||
                !Flag(bindingJson, "isPartOfComposite", binding.isPartOfComposite, error, at))
                return nullptr;
            InputAction* action = map->FindAction(binding.action);
            if (!action) {
                Fail(error, at + ": no action '" + binding.action + "' in the map");
                return nullptr;
            }
            map->m_bindings.push_back(binding);
            action->m_bindings.push_back(binding);
            if (binding.path.find('>') == std::string::npos)
                Log::Warning(at + ": path '" + binding.path + "' names no device");
        }
    }
    return asset;
}

} // namespace engine
