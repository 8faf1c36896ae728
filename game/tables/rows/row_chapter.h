// One chapter: its unlock condition and first stage.
#pragma once

#include <cstdint>
#include <string>

#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowChapter : Pellam::Table::IRow<std::string> {
    std::string Key;        // key
    std::string NameKey;    // name key
    std::string DescKey;    // description key
    std::string ImgAddr;    // image address
    std::string PrefabAddr; // view template address
    // unlock condition
    korvane::ERequireCondition RequireCondition = korvane::ERequireCondition::PLAYERLEVEL;
    std::string RequireValue;  // its value
    std::string DescCondition; // key of the condition text
    std::string StageKey;      // key of the chapter's first stage
    std::string RewardTag;     // reward tag

    RowChapter() = default;
    RowChapter(std::string Key, std::string NameKey, std::string DescKey, std::string ImgAddr, std::string PrefabAddr,
               korvane::ERequireCondition RequireCondition, std::string RequireValue, std::string DescCondition,
               std::string StageKey, std::string RewardTag);

    static const Kavro::ClassDescriptor<RowChapter>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
