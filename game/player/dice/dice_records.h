#pragma once
// The saved forms of the dice: "Dice" holds the owned dice, "DiceInfo" one entry per dice kind
// with its rank, cube, abilities and runes. Members missing from a stored record keep the
// defaults below; the systems check what they read (dice_system.cpp, dice_info.cpp).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/codec/json_fields.h"
#include "game/player/records/i_json_serializable.h"

namespace korvane {

// One owned dice.
struct DiceClassData {
    std::string Key; // its Dice-table row
    int Uid = 0;
    int Level = 1;
    ENGINE_JSON_FIELDS(Key, Uid, Level)
};

struct DiceSystemData : IJsonRawData {
    std::vector<DiceClassData> DiceData;
    ENGINE_JSON_FIELDS(DiceData)
};

// The dice a new player owns ("DataAsset/startup_dices.asset").
struct StartUpDiceData {
    static constexpr std::string_view kAddress = "DataAsset/startup_dices.asset";
    std::vector<DiceClassData> Dices;
    ENGINE_JSON_FIELDS(Dices)
};

struct CubeSideData {
    int Step = 1;
    ENGINE_JSON_FIELDS(Step)
};

struct CubeData {
    std::vector<CubeSideData> SideData;
    ENGINE_JSON_FIELDS(SideData)
};

struct AbilityData {
    std::string Key; // its DiceAbility row
    bool Lock = false;
    double Value = 0.0;
    ENGINE_JSON_FIELDS(Key, Lock, Value)
};

struct AbilitySystemData {
    std::vector<AbilityData> Abilities;
    ENGINE_JSON_FIELDS(Abilities)
};

struct RuneData {
    std::string Key; // the DiceRune row of its current level
    int Level = 0;
    bool Activate = false;
    ENGINE_JSON_FIELDS(Key, Level, Activate)
};

struct RuneSystemData {
    std::vector<RuneData> RuneDatas;
    ENGINE_JSON_FIELDS(RuneDatas)
};

// One dice kind.
struct DiceInfoData {
    std::string DiceKey;
    int Rank = 1;
    std::int64_t RankExp = 0;
    // Qualified: the members carry their record's own names.
    korvane::CubeData CubeData;
    korvane::AbilitySystemData AbilityData;
    korvane::RuneSystemData RuneSystemData;
    ENGINE_JSON_FIELDS(DiceKey, Rank, RankExp, CubeData, AbilityData, RuneSystemData)
};

struct DiceInfoSystemData : IJsonRawData {
    std::vector<DiceInfoData> Infos;
    ENGINE_JSON_FIELDS(Infos)
};

} // namespace korvane
