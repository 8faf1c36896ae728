// A gacha result: the dice made, with its level and rank experience drawn by weighted bands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/loader/row.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

// What a gacha draw makes. The owned-dice class takes this record's place once it exists: it is
// built from the same dice key, level, rank experience and unique id, and clamps the level the same way.
struct GeneratedDice {
    std::string DiceKey;
    std::int32_t Level = 1;       // 1 … the Dice row's LevelMax
    std::int32_t InitRankExp = 0; // rank experience the dice starts with
    std::int32_t UId = 0;         // unique id

    // A level of 0 or less becomes 1 and one above the dice row's LevelMax becomes LevelMax.
    static GeneratedDice Make(std::string diceKey, std::int32_t level, std::int32_t rankExp, std::int32_t uid);
};

struct RowGachaDice : Pellam::Table::IRow<std::string> {
    std::string Key;                         // key
    std::string DiceKey;                     // key of the dice made
    std::vector<std::int32_t> LevelRangeMin; // lowest level of each level band
    std::vector<std::int32_t> LevelRangeMax; // highest level of each level band
    std::vector<std::int32_t> LevelRate;     // weight of each level band
    std::vector<std::int32_t> RankExpMin;    // lowest rank experience of each band
    std::vector<std::int32_t> RankExpMax;    // highest rank experience of each band
    std::vector<std::int32_t> RankExpRate;   // weight of each rank-experience band

    RowGachaDice() = default;
    RowGachaDice(std::string Key, std::string DiceKey, std::vector<std::int32_t> LevelRangeMin,
                 std::vector<std::int32_t> LevelRangeMax, std::vector<std::int32_t> LevelRate,
                 std::vector<std::int32_t> RankExpMin, std::vector<std::int32_t> RankExpMax,
                 std::vector<std::int32_t> RankExpRate);

    static const Kavro::ClassDescriptor<RowGachaDice>& Descriptor();
    const std::string& GetKey() const override { return Key; }

    // A new dice of DiceKey with unique id 0: a level band drawn by the LevelRate weights (the shared
    // weighted pick), then a level uniformly from that band's LevelRangeMin to LevelRangeMax (both
    // included); the rank experience the same way from RankExpRate, RankExpMin and RankExpMax. Draws come
    // from the shared random source. A band without bounds gives 0.
    GeneratedDice GenerateDice() const;
};

} // namespace Vessa
