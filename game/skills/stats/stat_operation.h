// One modifier of one stat: an ABSOLUTE, MULTIPLY or PERCENTAGE value with the text of its source.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/pooled.h"
#include "game/skills/stats/e_stat.h"
#include "game/skills/stats/i_stat_row.h"

namespace korvane {

class Stat;
class StatOperation;

// Operations are shared: the maker keeps a reference to remove or update the operation later, and the
// stat system's list and the stat's list refer to the same object. The stat model never copies them.
using StatOperationPtr = std::shared_ptr<StatOperation>;
// From the shared pool: every spawn fills a few (the row's, the system's, each stat's).
using StatOperationList = engine::PooledVector<StatOperationPtr>;

class StatOperation {
public:
    // Looks the stat's row up in the Stat table (none when it has no row) and stores the value rounded
    // to two decimals, halves to even (0.125 → 0.12, 0.375 → 0.38).
    StatOperation(EStat type, EStatOperate operate, double value, std::string_view description,
                  bool isBuffStat = false);
    static StatOperationPtr Make(EStat type, EStatOperate operate, double value, std::string_view description,
                                 bool isBuffStat = false);

    StatOperation(const StatOperation&) = delete;
    StatOperation& operator=(const StatOperation&) = delete;

    EStat Type() const { return m_type; }
    EStatOperate Operate() const { return m_operate; }
    double Value() const { return m_value; }
    std::string_view Description() const { return m_description; }
    bool IsBuffStat() const { return m_isBuffStat; }
    const IStatRow* RowStat() const { return m_rowStat; }
    // The stat that holds the operation, or none; an operation belongs to at most one stat at a time.
    Stat* Owner() const { return m_owner; }

    // Replaces value (stored unrounded) and description; the owning stat recomputes with its system event.
    void Update(double value, std::string_view description);
    // Takes the operation out of its owning stat (with the system event); the system's list keeps it.
    void Remove();

    // The row's value text of Value with OpDecimalDigit decimals, a percentage unless ABSOLUTE.
    std::string ValueText() const;
    std::string UnsignedValueText() const { return ValueText(); }
    // The localised stat name, a blank and UnsignedValueText.
    std::string FullText() const;
    // "{stat}:{kind}:{value}:{description}", for diagnostics.
    std::string ToString() const;

    // Two decimals, halves to even: scale by 100, round to the nearest integer (ties to even), divide.
    static double RoundValue(double value);

private:
    friend class Stat;

    EStat m_type;
    EStatOperate m_operate;
    double m_value;
    // From the shared pool: the table's texts ("Table:RowMonster") are longer than a string keeps
    // inline, and a row's operations are made at every spawn.
    std::basic_string<char, std::char_traits<char>, engine::PooledAllocator<char>> m_description;
    bool m_isBuffStat;
    const IStatRow* m_rowStat;
    Stat* m_owner = nullptr;
};

} // namespace korvane
