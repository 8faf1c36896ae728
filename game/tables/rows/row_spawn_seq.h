// One spawn sequence (a wave of a stage or a skill summon) and when it is complete.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/loader/row.h"
#include "game/tables/rows/table_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowSpawnSeq : Pellam::Table::IRow<std::string> {
    std::string Key;                    // sequence key
    std::vector<std::string> SpawnKeys; // keys of the Spawn rows of the wave
    std::string FormationPresetAddr;    // formation preset address
    float Dur = 0;                      // duration in seconds (for DURATION)
    // when the wave is complete
    korvane::ESeqCompleteType CompleteType = korvane::ESeqCompleteType::DURATION;
    // warning shown when the wave starts
    korvane::EWarningType WarningType = korvane::EWarningType::NONE;
    // camera that the wave changes to
    korvane::EVirtualCamType CamName = korvane::EVirtualCamType::AUTO_SCROLL_CAM;
    // whether the backdrop scrolls during the wave
    korvane::EStageScrollType StageScrollType = korvane::EStageScrollType::STOP;

    RowSpawnSeq() = default;
    RowSpawnSeq(std::string Key, std::vector<std::string> SpawnKeys, std::string FormationPresetAddr, float Dur,
                korvane::ESeqCompleteType CompleteType, korvane::EWarningType WarningType,
                korvane::EVirtualCamType CamName, korvane::EStageScrollType StageScrollType);

    static const Kavro::ClassDescriptor<RowSpawnSeq>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
