// The definition of one stat (one row per EStat value): default, bounds and how values show.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "game/skills/stats/e_stat.h"
#include "game/skills/stats/i_stat_row.h"
#include "game/tables/loader/load_status.h"
#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowStat : Pellam::Table::IRow<korvane::EStat>, korvane::IStatRow {
    korvane::EStat Key = korvane::EStat::HP; // the stat
    std::string NameKey;                     // name key
    double DefaultValue = 0;                 // the stat's default value
    // lower bound: "MIN" for the lowest double, "MAX" for the highest, else a number in invariant notation
    std::string MinValue;
    std::string MaxValue;            // upper bound, same notation
    bool IsRate = false;             // the stat is a rate: its values show as percentages
    bool IsHidden = false;           // hidden stat
    bool IsShowMultiply = false;     // shows its multiply part
    std::int32_t DecimalDigit = 0;   // most decimals when a final value is shown
    std::int32_t OpDecimalDigit = 0; // most decimals when an operation's value is shown
    std::int32_t BattlePoint = 0;    // battle-point weight
    std::string IconAddr;            // icon address
    std::string GaugeAddr;           // gauge address

    RowStat() = default;
    RowStat(korvane::EStat Key, std::string NameKey, double DefaultValue, std::string MinValue, std::string MaxValue,
            bool IsRate, bool IsHidden, bool IsShowMultiply, std::int32_t DecimalDigit, std::int32_t OpDecimalDigit,
            std::int32_t BattlePoint, std::string IconAddr, std::string GaugeAddr);

    static const Kavro::ClassDescriptor<RowStat>& Descriptor();
    const korvane::EStat& GetKey() const override { return Key; }

    // What the stat model reads (GetKey above serves both interfaces).
    const std::string& GetNameKey() const override { return NameKey; }
    double GetDefaultValue() const override { return DefaultValue; }
    const std::string& GetMinValue() const override { return MinValue; }
    const std::string& GetMaxValue() const override { return MaxValue; }
    bool GetIsRate() const override { return IsRate; }
    bool GetIsShowMultiply() const override { return IsShowMultiply; }
    int GetDecimalDigit() const override { return DecimalDigit; }
    int GetOpDecimalDigit() const override { return OpDecimalDigit; }

    // The text of a stat value: its magnitude as a percentage when IsRate or isMultiply is set,
    // else with thousands separators; at most maxDigit decimals, rounded half to even.
    std::string GetValueText(double value, bool isMultiply, int maxDigit) const override;

    // A load check of the whole table: a row for every EStat value, keys 0 … n-1 without gaps, and
    // bounds that are "MIN", "MAX" or numbers.
    static Pellam::Table::LoadStatus ValidateTable(std::span<const RowStat> rows);
};

} // namespace Vessa
