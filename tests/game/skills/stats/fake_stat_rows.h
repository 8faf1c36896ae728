// A Stat table for stat-model tests: rows with settable columns, keyed 0..n-1.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/skills/stats/i_stat_row.h"

namespace korvane::test {

// The columns are plain public fields, so a test sets one through FakeStatTable::Row and the
// getters hand it on unchanged.
struct FakeStatRow final : IStatRow {
    EStat key = EStat::HP;
    std::string nameKey = "stat_name";
    double defaultValue = 0.0;
    // These two keywords parse to the lowest and the largest double, so a row clamps nothing until
    // a test sets numeric bounds.
    std::string minValue = "MIN";
    std::string maxValue = "MAX";
    bool isRate = false;
    bool isShowMultiply = false;
    int decimalDigit = 0;
    int opDecimalDigit = 0;

    const EStat& GetKey() const override { return key; }
    const std::string& GetNameKey() const override { return nameKey; }
    double GetDefaultValue() const override { return defaultValue; }
    const std::string& GetMinValue() const override { return minValue; }
    const std::string& GetMaxValue() const override { return maxValue; }
    bool GetIsRate() const override { return isRate; }
    bool GetIsShowMultiply() const override { return isShowMultiply; }
    int GetDecimalDigit() const override { return decimalDigit; }
    int GetOpDecimalDigit() const override { return opDecimalDigit; }
    std::string GetValueText(double value, bool isMultiply, int maxDigit) const override
    {
        return StatValueText(value, isRate, isMultiply, maxDigit);
    }
};

class FakeStatTable final : public IStatRowSource {
public:
    // A smaller count cuts off the higher keys: with 3, ARMOR still has a row and POWER has none.
    explicit FakeStatTable(int count = kStatCount)
    {
        for (int k = 0; k < count; ++k) {
            auto row = std::make_unique<FakeStatRow>();
            row->key = static_cast<EStat>(k);
            // Position equals key, which Row and Get rely on. Each row has its own allocation, so
            // its address stays the same while the vector grows.
            m_rows.push_back(std::move(row));
        }
    }
    // No range check here: the key must lie below Count().
    FakeStatRow& Row(EStat key) { return *m_rows[static_cast<size_t>(key)]; }
    int Count() const override { return static_cast<int>(m_rows.size()); }
    const IStatRow* Get(EStat key) const override
    {
        // A key of -1 becomes a large unsigned number, so the one comparison below turns away keys
        // on both sides of the range.
        const auto k = static_cast<size_t>(key);
        return k < m_rows.size() ? m_rows[k].get() : nullptr;
    }

private:
    std::vector<std::unique_ptr<FakeStatRow>> m_rows;
};

// Installs a table as the process-wide Stat table for the life of a test.
class ScopedStatTable {
public:
    // The old source is read before the body replaces it. Only the table's address is installed,
    // so the table must outlive this object.
    explicit ScopedStatTable(const IStatRowSource& table) : m_previous(StatRows::Source())
    {
        StatRows::SetSource(&table);
    }
    // Restoring the saved source, not null, lets scopes nest.
    ~ScopedStatTable() { StatRows::SetSource(m_previous); }
    ScopedStatTable(const ScopedStatTable&) = delete;
    ScopedStatTable& operator=(const ScopedStatTable&) = delete;

private:
    const IStatRowSource* m_previous;
};

} // namespace korvane::test
