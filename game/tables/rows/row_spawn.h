// One spawn of a wave: what it spawns, where, how often, and the bonuses of the spawned monsters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/skills/stats/i_stats.h"
#include "game/tables/loader/row.h"
#include "game/tables/rows/table_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowSpawn : Pellam::Table::IRow<std::string>, korvane::IStats {
    std::string Key; // spawn key
    // what is spawned: MONSTER makes a monster spawnable, ITEM an item spawnable
    korvane::ESpawnObjectType ObjectType = korvane::ESpawnObjectType::MONSTER;
    std::string ObjectKey; // key of the spawned object (a Monster row for MONSTER)
    float PositionX = 0;   // x offset added to the spawn's start position
    float PositionY = 0;   // y offset added to the spawn's start position
    // which start-position axes are used
    korvane::EControlPointType ControlPointType = korvane::EControlPointType::PLAYER;
    std::int32_t LoopCount = 0; // number of loops
    float LoopInterval = 0;     // wait between loops in seconds
    // offset (x, y, z) added to the start position after each loop of a group spawn
    std::vector<float> LoopPosOffset;
    std::int32_t SpawnCount = 0;        // objects spawned per loop
    float SpawnInterval = 0;            // wait between two spawns of a loop in seconds
    std::vector<float> GapBetween;      // gap between the members of a group, per axis
    std::int32_t LineCountX = 0;        // members of a group along x
    std::int32_t LineCountY = 0;        // members of a group along y
    std::string MovingPath;             // moving-path name of the spawned monsters
    float MovingSpeed = 0;              // move-speed bonus (PERCENTAGE)
    float PowerScale = 0;               // power bonus (PERCENTAGE)
    float EnergyScale = 0;              // HP added (ABSOLUTE)
    float ShieldScale = 0;              // shield bonus (PERCENTAGE)
    std::int32_t AttackProbability = 0; // attack probability of the spawned monsters
    // bump damage factor: a monster's bump damage is its power times this
    float CollisionDamagePer = 0;
    float FirstCoolDown = 0; // first cooldown in seconds
    float SpawnDur = 0;      // spawn duration in seconds

    RowSpawn() = default;
    RowSpawn(std::string Key, korvane::ESpawnObjectType ObjectType, std::string ObjectKey, float PositionX,
             float PositionY, korvane::EControlPointType ControlPointType, std::int32_t LoopCount, float LoopInterval,
             std::vector<float> LoopPosOffset, std::int32_t SpawnCount, float SpawnInterval,
             std::vector<float> GapBetween, std::int32_t LineCountX, std::int32_t LineCountY, std::string MovingPath,
             float MovingSpeed, float PowerScale, float EnergyScale, float ShieldScale, std::int32_t AttackProbability,
             float CollisionDamagePer, float FirstCoolDown, float SpawnDur);

    static const Kavro::ClassDescriptor<RowSpawn>& Descriptor();
    const std::string& GetKey() const override { return Key; }

    // New operations of the spawned monsters' bonuses, added after the Monster row's operations.
    korvane::StatOperationList GetStatOperations() const override;
};

} // namespace Vessa
