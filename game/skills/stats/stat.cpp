/*
 * Keeps the totals of one stat in step with its list of operations. Adding, removing, clearing and
 * updating all end in UpdateInternal, which sums the list anew, clamps the result and then raises
 * the events. The stat also maintains each operation's owner pointer, through which an operation
 * asks for a recomputation or its own removal. List and owner therefore have to change together,
 * and before the recomputation.
 */
#include "game/skills/stats/stat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "game/skills/stats/stat_system.h"

namespace korvane {

Stat::Stat(const IStatRow& row, StatSystem* system) :
      m_row(&row),
      m_system(system),
      // A bound text that is neither keyword nor number leaves that side unbounded; the table
      // validator reports such a row as a data error at load.
      m_min(ParseMinMax(row.GetMinValue()).value_or(std::numeric_limits<double>::lowest())),
      m_max(ParseMinMax(row.GetMaxValue()).value_or(std::numeric_limits<double>::max()))
{
    // The system hears of the stat while it is still being constructed; nobody can have subscribed
    // to OnUpdated yet.
    UpdateInternal(true);
}

Stat::~Stat()
{
    // Operations are shared and may outlive the stat; a stale owner would make their Update or
    // Remove call into a destroyed object.
    for (const StatOperationPtr& operation : m_operations) {
        if (operation->m_owner == this)
            operation->m_owner = nullptr;
    }
}

std::optional<double> Stat::ParseMinMax(std::string_view text)
{
    if (text == "MIN")
        return std::numeric_limits<double>::lowest();
    if (text == "MAX")
        return std::numeric_limits<double>::max();
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    // from_chars accepts neither leading blanks nor a plus sign, so both are stripped first.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12abc" parses as 12 but stops early and yields none.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool Stat::AddOperation(const StatOperationPtr& operation, bool isCallSystemEvent)
{
    if (operation == nullptr || operation->m_owner != nullptr)
        return false;
    m_operations.push_back(operation);
    operation->m_owner = this;
    UpdateInternal(isCallSystemEvent);
    return true;
}

bool Stat::RemoveOperation(const StatOperation* operation, bool isCallSystemEvent)
{
    if (operation == nullptr || operation->m_owner != this)
        return false;
    // Keep the operation alive until this call ends: the stat's list may hold its last reference.
    StatOperationPtr keep;
    for (const StatOperationPtr& held : m_operations) {
        if (held.get() == operation)
            keep = held;
    }
    std::erase_if(m_operations, [operation](const StatOperationPtr& held) { return held.get() == operation; });
    keep->m_owner = nullptr;
    UpdateInternal(isCallSystemEvent);
    return true;
}

void Stat::ClearOperations(bool isCallSystemEvent)
{
    // The swap empties the list before listeners run, while the local list keeps the operations
    // alive until the function returns.
    StatOperationList released;
    released.swap(m_operations);
    for (const StatOperationPtr& operation : released)
        operation->m_owner = nullptr;
    UpdateInternal(isCallSystemEvent);
}

void Stat::Update() { UpdateInternal(true); }

void Stat::UpdateInternal(bool isCallSystemEvent)
{
    m_final = m_absolute = m_pureFinal = m_pureAbsolute = 0.0;
    // The factors start at 1 and operations of one kind add up: two MULTIPLY values of 0.1 give
    // 1.2, not 1.21.
    m_multiply = m_percentage = m_pureMultiply = m_purePercentage = 1.0;
    for (const StatOperationPtr& operation : m_operations) {
        const double value = operation->Value();
        const bool isPure = !operation->IsBuffStat();
        switch (operation->Operate()) {
        case EStatOperate::ABSOLUTE:
            m_absolute += value;
            if (isPure)
                m_pureAbsolute += value;
            break;
        case EStatOperate::MULTIPLY:
            m_multiply += value;
            if (isPure)
                m_pureMultiply += value;
            break;
        case EStatOperate::PERCENTAGE:
            m_percentage += value;
            if (isPure)
                m_purePercentage += value;
            break;
        default:
            break; // an unknown kind counts for nothing
        }
    }
    // With default 100, ABSOLUTE 20, a buff MULTIPLY of 0.5 and PERCENTAGE 0.1, the final value is
    // 120 × 1.5 × 1.1 = 198 and the pure one 120 × 1 × 1.1 = 132; a Max of 150 cuts only the
    // first.
    const double defaultValue = m_row->GetDefaultValue();
    // Lower bound first, upper bound second: when Min exceeds Max the result is Max.
    m_pureFinal = std::min(std::max((defaultValue + m_pureAbsolute) * m_pureMultiply * m_purePercentage, m_min), m_max);
    m_final = std::min(std::max((defaultValue + m_absolute) * m_multiply * m_percentage, m_min), m_max);

    // Raised after both totals are stored, so listeners read finished values; the stat's own
    // listeners run before the system.
    m_onUpdated.Invoke(*this);
    if (isCallSystemEvent && m_system != nullptr)
        m_system->OnStatUpdated(*this);
}

std::string Stat::ShortValueText() const { return m_row->GetValueText(m_final, false, m_row->GetDecimalDigit()); }

std::string Stat::PercentageText() const { return m_row->GetValueText(m_final, true, m_row->GetDecimalDigit()); }

std::string Stat::ValueText() const
{
    std::string text = ShortValueText();
    // Subtracting the starting 1 leaves the summed MULTIPLY operations: a factor of 1.25 is passed
    // on as 0.25.
    if (m_row->GetIsShowMultiply()) {
        text += " (" + m_row->GetValueText(m_multiply - 1.0, true, m_row->GetDecimalDigit()) + ")";
    }
    return text;
}

std::string Stat::ConvertValueText(EStatOperate kind) const
{
    return kind == EStatOperate::ABSOLUTE ? ShortValueText() : PercentageText();
}

} // namespace korvane
