/*
 * Builds, edits and describes one stat modifier. The owning Stat sets and clears the owner
 * pointer; while there is none, Update merely stores the new values, which count once a stat takes
 * the operation in.
 */
#include "game/skills/stats/stat_operation.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/pooled.h"
#include "game/skills/stats/stat.h"

namespace korvane {

StatOperation::StatOperation(EStat type, EStatOperate operate, double value, std::string_view description,
                             bool isBuffStat) :
      m_type(type),
      m_operate(operate),
      m_value(RoundValue(value)),
      m_description(description),
      m_isBuffStat(isBuffStat),
      m_rowStat(StatRows::Get(type))
{}

StatOperationPtr StatOperation::Make(EStat type, EStatOperate operate, double value, std::string_view description,
                                     bool isBuffStat)
{
    // Made at every spawn (a row's operations): from the shared pool, with its count.
    return engine::MakePooledShared<StatOperation>(type, operate, value, description, isBuffStat);
}

// nearbyint follows the current floating-point rounding mode; ties go to even under the default
// one.
double StatOperation::RoundValue(double value) { return std::nearbyint(value * 100.0) / 100.0; }

void StatOperation::Update(double value, std::string_view description)
{
    m_value = value;
    m_description = description;
    // Comes after both assignments because the recomputation reads the new value and raises
    // events.
    if (m_owner != nullptr)
        m_owner->Update();
}

void StatOperation::Remove()
{
    // The stat may hold the last reference, so this object can be gone when the call returns; no
    // member may be touched afterwards.
    if (m_owner != nullptr)
        m_owner->RemoveOperation(this, true);
}

std::string StatOperation::ValueText() const
{
    if (m_rowStat == nullptr)
        return {};
    return m_rowStat->GetValueText(m_value, m_operate != EStatOperate::ABSOLUTE, m_rowStat->GetOpDecimalDigit());
}

std::string StatOperation::FullText() const
{
    // Without a row both parts are empty and the result is a single blank.
    const std::string name = m_rowStat != nullptr ? StatRows::Localize(m_rowStat->GetNameKey()) : std::string{};
    return name + " " + UnsignedValueText();
}

std::string StatOperation::ToString() const
{
    char buffer[64];
    // to_chars writes the shortest digits that read back to the same double and no terminator,
    // hence the append by pointer range.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, m_value);
    std::string text(korvane::ToString(m_type));
    text += ":";
    text += korvane::ToString(m_operate);
    text += ":";
    text.append(buffer, result.ptr);
    text += ":";
    text += m_description;
    return text;
}

} // namespace korvane
