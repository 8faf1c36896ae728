// One boss challenge: its activation condition and stages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowChallenge : Pellam::Table::IRow<std::string> {
    std::string Key; // key
    // unlock condition
    korvane::ERequireCondition ConditionType = korvane::ERequireCondition::PLAYERLEVEL;
    // its value (for example the stage that must be cleared)
    std::string ConditionKey;
    std::string ConditionDesc;         // key of the condition text
    std::string NameKey;               // name key
    std::string UiPrefabAddr;          // cell template address
    std::vector<std::string> StageKey; // keys of the challenge's stages

    RowChallenge() = default;
    RowChallenge(std::string Key, korvane::ERequireCondition ConditionType, std::string ConditionKey,
                 std::string ConditionDesc, std::string NameKey, std::string UiPrefabAddr,
                 std::vector<std::string> StageKey);

    static const Kavro::ClassDescriptor<RowChallenge>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
