// What the stat model reads of a Stat-table row, and where it finds the Stat table.
//
// The stat model sits below the table layer (the table rows yield stat operations), so it reads the
// Stat table through these interfaces: `Vessa::RowStat` implements IStatRow and the table holder
// installs itself as the process-wide IStatRowSource when it is created. Tests install their own.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/skills/stats/e_stat.h"

namespace korvane {

class IStatRow {
public:
    virtual ~IStatRow() = default;
    // The row's Key; the same signature as Pellam::Table::IRow<EStat>::GetKey, so one override serves both.
    virtual const EStat& GetKey() const = 0;
    virtual const std::string& GetNameKey() const = 0;
    virtual double GetDefaultValue() const = 0;
    virtual const std::string& GetMinValue() const = 0; // "MIN", "MAX" or a number in invariant notation
    virtual const std::string& GetMaxValue() const = 0;
    virtual bool GetIsRate() const = 0;
    virtual bool GetIsShowMultiply() const = 0;
    virtual int GetDecimalDigit() const = 0;
    virtual int GetOpDecimalDigit() const = 0;
    // Text of a stat value (magnitude only): a percentage when the row is a rate or isMultiply is set,
    // else the number with thousands separators; at most maxDigit decimals.
    virtual std::string GetValueText(double value, bool isMultiply, int maxDigit) const = 0;
};

// The Stat table as the stat model sees it: rows keyed by EStat, without gaps from 0 upward.
class IStatRowSource {
public:
    virtual ~IStatRowSource() = default;
    virtual int Count() const = 0;
    virtual const IStatRow* Get(EStat key) const = 0; // nullptr when no row has the key
};

// The process-wide Stat table and text lookup used by stat operations and stats.
class StatRows {
public:
    using Localizer = std::function<std::string(std::string_view key)>;

    // The source stays owned by the caller and must outlive its installation; nullptr uninstalls.
    static void SetSource(const IStatRowSource* source);
    static const IStatRowSource* Source();
    static const IStatRow* Get(EStat key); // nullptr without a source or row

    // Localisation of name keys (FullText). Without one the key itself is shown.
    static void SetLocalizer(Localizer localizer);
    static std::string Localize(std::string_view key);
};

// The shared value-text rule of Stat rows: |value| as the shared ToPercentage when isRate or isMultiply,
// else as ToCurrencyWithDecimal, with at most maxDigit decimals. RowStat::GetValueText is this.
std::string StatValueText(double value, bool isRate, bool isMultiply, int maxDigit);

} // namespace korvane
