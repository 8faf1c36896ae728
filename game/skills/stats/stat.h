// One stat of one stat system: a table default changed by a list of operations, clamped to a range.
//
// Final = clamp((Default + ΣABSOLUTE) × (1 + ΣMULTIPLY) × (1 + ΣPERCENTAGE), Min, Max); the pure
// totals leave buff operations out. Totals are recomputed from scratch after every change.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/pooled.h"
#include "engine/reactive/signal.h"
#include "game/skills/stats/i_stat_row.h"
#include "game/skills/stats/stat_operation.h"

namespace korvane {

class StatSystem;

// Pooled: a unit brings sixteen of them along at every spawn.
class Stat : public engine::Pooled {
public:
    // Multiply and Percentage start at 1; Min and Max are parsed once; then a recomputation with the
    // system event. The row must outlive the stat.
    Stat(const IStatRow& row, StatSystem* system);
    ~Stat(); // releases its operations (their owner becomes none)

    Stat(const Stat&) = delete;
    Stat& operator=(const Stat&) = delete;

    const IStatRow& Row() const { return *m_row; }
    EStat Type() const { return m_row->GetKey(); }
    double Min() const { return m_min; }
    double Max() const { return m_max; }

    double Absolute() const { return m_absolute; }
    double Multiply() const { return m_multiply; }
    double Percentage() const { return m_percentage; }
    double Final() const { return m_final; }
    double PureAbsolute() const { return m_pureAbsolute; }
    double PureMultiply() const { return m_pureMultiply; }
    double PurePercentage() const { return m_purePercentage; }
    double PureFinal() const { return m_pureFinal; }
    float FinalFloat() const { return static_cast<float>(m_final); }
    float PureFinalFloat() const { return static_cast<float>(m_pureFinal); }
    operator double() const { return m_final; } // NOLINT: a stat reads as its final value

    const StatOperationList& Operations() const { return m_operations; }
    StatSystem* System() const { return m_system; }

    // onUpdated: raised with the stat after every recomputation.
    engine::Delegate<void(Stat&)>& OnUpdated() { return m_onUpdated; }

    // Refuses (returns false, changes nothing) an operation that already has an owning stat.
    bool AddOperation(const StatOperationPtr& operation, bool isCallSystemEvent);
    // Refuses an operation that this stat does not own; else removes every occurrence of it.
    bool RemoveOperation(const StatOperation* operation, bool isCallSystemEvent);
    void ClearOperations(bool isCallSystemEvent);
    // Recomputes with the system event.
    void Update();

    // ShortValueText, then " (" + the percentage text of Multiply − 1 + ")" when the row shows it.
    std::string ValueText() const;
    // The row's value text of Final with DecimalDigit decimals, as a plain value.
    std::string ShortValueText() const;
    // The same as a percentage.
    std::string PercentageText() const;
    // ShortValueText for ABSOLUTE, PercentageText for MULTIPLY and PERCENTAGE.
    std::string ConvertValueText(EStatOperate kind) const;

    // "MIN" → the lowest finite double, "MAX" → the highest, else a decimal number with a point,
    // independent of the device language; none for any other text.
    static std::optional<double> ParseMinMax(std::string_view text);

private:
    void UpdateInternal(bool isCallSystemEvent);

    const IStatRow* m_row;
    StatSystem* m_system;
    double m_min;
    double m_max;
    double m_absolute = 0.0;
    double m_multiply = 1.0;
    double m_percentage = 1.0;
    double m_final = 0.0;
    double m_pureAbsolute = 0.0;
    double m_pureMultiply = 1.0;
    double m_purePercentage = 1.0;
    double m_pureFinal = 0.0;
    StatOperationList m_operations;
    engine::Delegate<void(Stat&)> m_onUpdated;
};

} // namespace korvane
