// Building an input-action asset from its JSON definition text.
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/json_record.h"
#include "engine/input/input_action.h"
#include "engine/log/log.h"

namespace engine {
namespace {

// The definition's records; members left out keep these defaults.
struct ActionRecord {
    // Must be non-empty and unique within its map, which FromJson checks with FindAction before it
    // adds the action.
    std::string name;
    // When empty, FromJson leaves the new action's m_id as AddAction set it.
    std::string id;
    // A definition that omits "type" gets a VALUE action, while one that spells it as an empty
    // string is refused by ParseType.
    std::string type = "Value";
    std::string expectedControlType;
    std::string interactions;
    std::string processors;
    bool initialStateCheck = false;
    ENGINE_JSON_FIELDS(name, id, type, expectedControlType, interactions, processors, initialStateCheck)
};

// One control path bound to one action. The composite flags are plain data here: FromJson copies
// them and leaves the entries in definition order without grouping parts under their composite.
struct BindingRecord {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;
    std::string processors;
    std::string groups;
    // Refers to an action by name, within the same map only. If it is left out, the lookup is for
    // an empty name, which no action added by FromJson has, so the definition is refused.
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;
    ENGINE_JSON_FIELDS(name, id, path, interactions, processors, groups, action, isComposite, isPartOfComposite)
};

struct MapRecord {
    std::string name;
    std::string id;
    std::vector<ActionRecord> actions;
    std::vector<BindingRecord> bindings;
    ENGINE_JSON_FIELDS(name, id, actions, bindings)
};

struct AssetRecord {
    std::string name;
    // Optional, so that a missing member can be told from an empty list: without "maps" the
    // definition is refused, while an empty list gives an asset with no maps.
    std::optional<std::vector<MapRecord>> maps;
    ENGINE_JSON_FIELDS(name, maps)
};

// The match is exact and case-sensitive, so "button" is refused. On failure `type` is left
// untouched and the caller must not use it.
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

// Spells an array position as one step of an error path: 2 becomes "[2]".
std::string Index(std::size_t i) { return "[" + std::to_string(i) + "]"; }

// Returns a null pointer constant so that FromJson can report and leave in a single return
// statement. The path is given innermost step first, for example {"name", "[1]", "maps"} for the
// name of the second map. With a null `error` the message and path are simply dropped.
std::nullptr_t Fail(codec::JsonReadError* error, std::string message, std::vector<std::string> reversePath)
{
    if (error)
        *error = codec::JsonReadError{std::move(message), std::move(reversePath)};
    return nullptr;
}

// The definition's root: an object read as the asset record.
struct RootRecord {
    // Kept beside the record so that FromJson can tell, after a failed read, a root of the wrong
    // kind from an object with an ill-fitting member.
    bool isObject = false;
    AssetRecord record;
};

} // namespace
} // namespace engine

// Sits between the two namespace blocks because a specialization has to be declared in a namespace
// that encloses the template, and it must come before FromJson, whose read call needs it.
template <> struct engine::codec::JsonCodec<engine::RootRecord> {
    static bool Read(const Json& in, engine::RootRecord& value, JsonReadError& error)
    {
        // Set before the record is read, so the flag holds even when that read fails. For a root
        // that is not an object `error` stays unfilled, and FromJson supplies its own message.
        value.isObject = detail::IsObject(in);
        return value.isObject && JsonCodec<engine::AssetRecord>::Read(in, value.record, error);
    }
};

namespace engine {

// Builds the asset map by map and returns null at the first problem. The asset is owned by a local
// unique_ptr until the end, so an early return destroys whatever was built so far and the caller
// never receives a partial one.
std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text, codec::JsonReadError* error)
{
    RootRecord root;
    std::string parseError;
    codec::JsonReadError readError;
    // readError is a local because the caller's `error` may be null, while the codec needs
    // somewhere to write.
    switch (codec::ReadJsonTextParts(text, root, parseError, readError)) {
    case codec::EJsonTextRead::NOT_JSON:
        return Fail(error, "the input actions are not JSON: " + parseError, {});
    case codec::EJsonTextRead::NOT_FITTING:
        if (!root.isObject)
            return Fail(error, "the input actions' definition is not an object", {});
        if (error)
            *error = std::move(readError);
        return nullptr;
    case codec::EJsonTextRead::READ:
        break;
    }
    AssetRecord& record = root.record;
    if (!record.maps)
        return Fail(error, "input actions '" + record.name + "': 'maps' is missing", {"maps"});
    auto asset = std::make_unique<InputActionAsset>(record.name);
    for (std::size_t m = 0; m < record.maps->size(); ++m) {
        MapRecord& mapRecord = (*record.maps)[m];
        const std::string where = "input actions '" + record.name + "': map " + std::to_string(m);
        // Compared with the maps added so far, so of two maps with the same name the later is
        // reported: for "ui", "ui" the path points at index 1.
        if (mapRecord.name.empty() || asset->FindActionMap(mapRecord.name))
            return Fail(error, "the map needs a name of its own", {"name", Index(m), "maps"});
        InputActionMap* map = asset->AddActionMap(mapRecord.name);
        if (!mapRecord.id.empty())
            map->m_id = mapRecord.id;
        // All of a map's actions are added before its bindings are looked at, since each binding
        // is resolved with FindAction.
        for (std::size_t a = 0; a < mapRecord.actions.size(); ++a) {
            ActionRecord& actionRecord = mapRecord.actions[a];
            EInputActionType type{};
            // Tested before the name, so an action with both a bad type and a bad name is reported
            // for its type.
            if (!ParseType(actionRecord.type, type))
                return Fail(error, "unknown type '" + actionRecord.type + "'",
                            {"type", Index(a), "actions", Index(m), "maps"});
            if (actionRecord.name.empty() || map->FindAction(actionRecord.name))
                return Fail(error, "the action needs a name of its own",
                            {"name", Index(a), "actions", Index(m), "maps"});
            InputAction* action = map->AddAction(actionRecord.name, type);
            if (!actionRecord.id.empty())
                action->m_id = actionRecord.id;
            // The record is not read again after this, so its strings can be moved out.
            action->m_expectedControlType = std::move(actionRecord.expectedControlType);
            action->m_interactions = std::move(actionRecord.interactions);
            action->m_processors = std::move(actionRecord.processors);
            action->m_initialStateCheck = actionRecord.initialStateCheck;
        }
        for (std::size_t b = 0; b < mapRecord.bindings.size(); ++b) {
            BindingRecord& bindingRecord = mapRecord.bindings[b];
            // Looked up while bindingRecord.action still holds its text; the name is moved into
            // the binding further down, after the error message can no longer need it.
            InputAction* action = map->FindAction(bindingRecord.action);
            if (!action)
                return Fail(error, "no action '" + bindingRecord.action + "' in the map",
                            {"action", Index(b), "bindings", Index(m), "maps"});
            InputBinding binding;
            binding.name = std::move(bindingRecord.name);
            binding.id = std::move(bindingRecord.id);
            binding.path = std::move(bindingRecord.path);
            binding.interactions = std::move(bindingRecord.interactions);
            binding.processors = std::move(bindingRecord.processors);
            binding.groups = std::move(bindingRecord.groups);
            binding.action = std::move(bindingRecord.action);
            binding.isComposite = bindingRecord.isComposite;
            binding.isPartOfComposite = bindingRecord.isPartOfComposite;
            // The binding goes into the map's list and into its action's own list. Neither call
            // moves from it, so binding.path is still intact for the check that follows.
            map->m_bindings.push_back(binding);
            action->m_bindings.push_back(binding);
            // Only a warning: the binding has already been added and stays. "<Keyboard>/a" passes,
            // "Keyboard/a" is logged.
            if (binding.path.find('>') == std::string::npos)
                Log::Warning(where + " '" + mapRecord.name + "': binding " + std::to_string(b) + ": path '" +
                             binding.path + "' names no device");
        }
    }
    return asset;
}

} // namespace engine
