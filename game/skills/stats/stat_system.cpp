/*
 * Builds one Stat per table row and keeps two records of the operations handed in: the system's
 * own list, and the share that goes to the Stat of each operation's type. Every add and remove
 * changes the list first and then the Stat found through GetStat, so an operation whose type has
 * no Stat is still listed. Batches hold back the per-stat system notice and can raise OnUpdated
 * once at the end, while single changes leave that notice to the Stat, which comes back through
 * OnStatUpdated.
 */
#include "game/skills/stats/stat_system.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace korvane {
namespace {

// Stands in for a row that a Stat table with a gap lacks. Loading reports such a table as a data
// error; this only keeps a system built over it from holding an empty entry.
class MissingStatRow final : public IStatRow {
public:
    explicit MissingStatRow(EStat key) : m_key(key) {}
    const EStat& GetKey() const override { return m_key; }
    const std::string& GetNameKey() const override { return Empty(); }
    double GetDefaultValue() const override { return 0.0; }
    const std::string& GetMinValue() const override
    {
        static const std::string kMin = "MIN";
        return kMin;
    }
    const std::string& GetMaxValue() const override
    {
        static const std::string kMax = "MAX";
        return kMax;
    }
    bool GetIsRate() const override { return false; }
    bool GetIsShowMultiply() const override { return false; }
    int GetDecimalDigit() const override { return 0; }
    int GetOpDecimalDigit() const override { return 0; }
    std::string GetValueText(double value, bool isMultiply, int maxDigit) const override
    {
        return StatValueText(value, false, isMultiply, maxDigit);
    }

private:
    static const std::string& Empty()
    {
        static const std::string kEmpty;
        return kEmpty;
    }
    EStat m_key;
};

// Grows a shared cache up to the key and returns the row there: key 3 on an empty cache creates
// rows 0 to 3. Rows are held by pointer, so references given out earlier stay valid when the
// vector reallocates. The key must not be negative.
const IStatRow& MissingRow(int key)
{
    static std::vector<std::unique_ptr<MissingStatRow>> rows;
    while (static_cast<int>(rows.size()) <= key) {
        rows.push_back(std::make_unique<MissingStatRow>(static_cast<EStat>(rows.size())));
    }
    return *rows[static_cast<size_t>(key)];
}

} // namespace

StatSystem::StatSystem()
{
    if (const IStatRowSource* rows = StatRows::Source())
        Build(*rows);
}

StatSystem::StatSystem(const IStatRowSource& rows) { Build(rows); }

void StatSystem::Build(const IStatRowSource& rows)
{
    // A negative count becomes 0, since the cast to size_t would turn it into a huge size.
    const int count = std::max(0, rows.Count());
    m_list.resize(static_cast<size_t>(count));
    for (int key = 0; key < count; ++key) {
        const IStatRow* row = rows.Get(static_cast<EStat>(key));
        // Every slot gets a Stat even where the row is null, so ClearOperations can use the
        // entries unchecked and a null from GetStat only means an index outside the list.
        m_list[static_cast<size_t>(key)] = std::make_unique<Stat>(row != nullptr ? *row : MissingRow(key), this);
    }
}

Stat& StatSystem::operator[](EStat type)
{
    Stat* stat = GetStat(type);
    if (stat == nullptr)
        throw std::out_of_range("StatSystem: no stat " + std::to_string(static_cast<int>(type)));
    return *stat;
}

// The const_cast lets both versions share one bounds check; the non-const one changes nothing in
// the system.
const Stat& StatSystem::operator[](EStat type) const { return const_cast<StatSystem&>(*this)[type]; }

Stat* StatSystem::GetStat(EStat type)
{
    const auto index = static_cast<int>(type);
    return index >= 0 && index < Count() ? m_list[static_cast<size_t>(index)].get() : nullptr;
}

const Stat* StatSystem::GetStat(EStat type) const { return const_cast<StatSystem&>(*this).GetStat(type); }

void StatSystem::AddOperations(const StatOperationList& operations, bool isUpdate)
{
    if (operations.empty())
        return;
    // The whole batch is listed before any Stat changes, so a handler of a Stat's own event
    // already finds all of it in Operations().
    m_operations.insert(m_operations.end(), operations.begin(), operations.end());
    for (const StatOperationPtr& operation : operations) {
        if (operation == nullptr)
            continue;
        if (Stat* stat = GetStat(operation->Type()))
            stat->AddOperation(operation, false);
    }
    if (isUpdate)
        m_onUpdated.Invoke(*this);
}

void StatSystem::AddStats(const IStats& source) { AddOperations(source.GetStatOperations(), true); }

void StatSystem::AddOperation(const StatOperationPtr& operation)
{
    if (operation == nullptr)
        return;
    m_operations.push_back(operation);
    // With no Stat for the type, the operation stays listed but OnUpdated is not raised.
    if (Stat* stat = GetStat(operation->Type()))
        stat->AddOperation(operation, true);
}

void StatSystem::EraseFirst(const StatOperation* operation)
{
    // Matches by address, not by value, and drops one entry per call: erasing a from [a, b, a]
    // leaves [b, a].
    const auto it = std::find_if(m_operations.begin(), m_operations.end(),
                                 [operation](const StatOperationPtr& held) { return held.get() == operation; });
    if (it != m_operations.end())
        m_operations.erase(it);
}

void StatSystem::RemoveOperations(const StatOperationList& operations, bool isUpdate)
{
    if (operations.empty())
        return;
    for (const StatOperationPtr& operation : operations) {
        if (operation == nullptr)
            continue;
        EraseFirst(operation.get());
        if (Stat* stat = GetStat(operation->Type()))
            stat->RemoveOperation(operation.get(), false);
    }
    // Raised even when none of the operations was found.
    if (isUpdate)
        m_onUpdated.Invoke(*this);
}

void StatSystem::RemoveOperation(const StatOperationPtr& operation, bool isCallEvent)
{
    if (operation == nullptr)
        return;
    EraseFirst(operation.get());
    if (Stat* stat = GetStat(operation->Type()))
        stat->RemoveOperation(operation.get(), isCallEvent);
}

void StatSystem::ClearOperations()
{
    m_operations.clear();
    for (const std::unique_ptr<Stat>& stat : m_list)
        stat->ClearOperations(false);
    m_onUpdated.Invoke(*this);
}

void StatSystem::OnStatUpdated(Stat& /*stat*/) { m_onUpdated.Invoke(*this); }

} // namespace korvane
