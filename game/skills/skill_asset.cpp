/*
 * Fills a skill's authored data from JSON, member by member, through helpers that write straight
 * into the caller's object. A member that is absent or null leaves the value already there, so a
 * fresh object ends up with its struct's defaults. Two nested objects are handed on: the condition
 * to a reader that picks the dataset type from its "Type", the targeting parameters to their own
 * overload.
 */
#include "game/skills/skill_asset.h"

#include <stdexcept>

namespace korvane {
namespace {

// A string is looked up among the members of E, and an unknown one throws with the key in the
// message. A number is cast without a lookup, so combined flags pass: 6 for SkillTag gives the
// bits of ACTIVE and PASSIVE (2 + 4) together.
template <class E> void ReadEnum(const nlohmann::json& json, const char* key, E& value)
{
    const auto found = json.find(key);
    if (found == json.end() || found->is_null())
        return;
    if (found->is_string()) {
        const auto named = Kavro::EnumFromName<E>(found->template get<std::string>());
        if (!named)
            throw std::invalid_argument(std::string(key) + ": no member \"" + found->template get<std::string>() +
                                        "\"");
        value = *named;
        return;
    }
    value = static_cast<E>(found->template get<std::int32_t>());
}

template <class T> void Read(const nlohmann::json& json, const char* key, T& value)
{
    const auto found = json.find(key);
    if (found != json.end() && !found->is_null())
        found->get_to(value);
}

std::shared_ptr<const ConditionDataset> ReadConditionDataset(const nlohmann::json& json)
{
    // The argument has to be an object, as value() throws on any other kind. A missing or unlisted
    // Type is no error: it falls through to the plain base dataset.
    const std::string type = json.value("Type", std::string());
    if (type == "ConditionDatasetCasterDeath")
        return std::make_shared<ConditionDatasetCasterDeath>();
    if (type == "ConditionDatasetLifeRate") {
        auto dataset = std::make_shared<ConditionDatasetLifeRate>();
        Read(json, "ThresholdRate", dataset->ThresholdRate);
        ReadEnum(json, "Comparison", dataset->Comparison);
        return dataset;
    }
    if (type == "ConditionDatasetSpecificDeath") {
        auto dataset = std::make_shared<ConditionDatasetSpecificDeath>();
        Read(json, "TargetKey", dataset->TargetKey);
        return dataset;
    }
    return std::make_shared<ConditionDataset>();
}

} // namespace

void from_json(const nlohmann::json& json, SkillTargetingParam& param)
{
    Read(json, "RadiusMin", param.RadiusMin);
    Read(json, "RadiusMax", param.RadiusMax);
    ReadEnum(json, "OriginType", param.OriginType);
    ReadEnum(json, "OriginPointType", param.OriginPointType);
    ReadEnum(json, "TargetTeam", param.TargetTeam);
    ReadEnum(json, "TargetActorTagFlags", param.TargetActorTagFlags);
    ReadEnum(json, "StateMask", param.StateMask);
    Read(json, "ExceptTargeted", param.ExceptTargeted);
    Read(json, "IgnoreBounceTargeted", param.IgnoreBounceTargeted);
    ReadEnum(json, "PickTargetOption", param.PickTargetOption);
    ReadEnum(json, "TargetPointType", param.TargetPointType);
}

void from_json(const nlohmann::json& json, SkillAsset& asset)
{
    Read(json, "Key", asset.Key);
    ReadEnum(json, "SkillTag", asset.SkillTag);
    ReadEnum(json, "TargetingType", asset.TargetingType);
    Read(json, "CoolTime", asset.CoolTime);
    Read(json, "PerformDelay", asset.PerformDelay);
    Read(json, "UseExecutionCondition", asset.UseExecutionCondition);
    Read(json, "ExecutionImmediately", asset.ExecutionImmediately);
    ReadEnum(json, "TypeConditionExecutive", asset.TypeConditionExecutive);
    // Any object sets the pointer, if only to a base dataset; a value of another kind leaves it
    // null in a fresh asset.
    if (const auto found = json.find("ConditionDataset"); found != json.end() && found->is_object())
        asset.ConditionDataset = ReadConditionDataset(*found);
    if (const auto found = json.find("targetingParam"); found != json.end() && !found->is_null())
        from_json(*found, asset.targetingParam);
}

} // namespace korvane
