// One stage: its waves, time limit, music and rewards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/loader/row.h"
#include "game/tables/rows/table_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowStage : Pellam::Table::IRow<std::string> {
    std::string Key;     // stage key
    std::string NameKey; // name key
    std::string DescKey; // description key
    // coordinate-lock group tags in force in this stage (RowCoordLock.Tag)
    std::vector<std::string> CoordLockTag;
    // address of the stage's map part (the scrolling backdrop piece taken from the pools)
    std::string Addr;
    // stage tag; a dungeon takes the stages whose Tag equals its StageTag
    std::string Tag;
    std::int32_t Lv = 0;                   // stage level
    std::int32_t DropLv = 0;               // drop level
    std::vector<std::string> DropItemKeys; // keys of DropItem rows
    // keys of the SpawnSeq rows of the stage, in order; one spawn sequence is built per key when the stage is
    // readied
    std::vector<std::string> SpawnSeqs;
    // kind of stage
    korvane::EStageType StageType = korvane::EStageType::NORMAL;
    // stage time limit in seconds; the stage timer and the HUD gauge start from it
    float TimeLimit = 0;
    // music address, cross-faded in when the stage is active
    std::string Bgm;
    // item keys of the clear reward (the first one names the reward item shown on stage cells)
    std::vector<std::string> RewardType;
    std::vector<std::int64_t> RewardValue; // amounts of the clear reward, parallel to RewardType
    std::string KillRewardType;            // item key of the per-kill reward
    float KillRewardValue = 0;             // reward per kill
    // scale of the boss-kill reward: bosses give BossRewardScale × KillRewardValue each
    float BossRewardScale = 0;

    RowStage() = default;
    RowStage(std::string Key, std::string NameKey, std::string DescKey, std::vector<std::string> CoordLockTag,
             std::string Addr, std::string Tag, std::int32_t Lv, std::int32_t DropLv,
             std::vector<std::string> DropItemKeys, std::vector<std::string> SpawnSeqs, korvane::EStageType StageType,
             float TimeLimit, std::string Bgm, std::vector<std::string> RewardType,
             std::vector<std::int64_t> RewardValue, std::string KillRewardType, float KillRewardValue,
             float BossRewardScale);

    static const Kavro::ClassDescriptor<RowStage>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
