/*
 * Connects the stat table to the stat model and checks that table as a whole. During static
 * initialisation the model is handed a source object that forwards to Tables::Stat(), so a lookup
 * goes from the model through that object to a RowStat seen as an IStatRow. The source keeps no
 * rows itself. Gaps and duplicate keys cannot be seen in a single row, which is why ValidateTable
 * takes all of them.
 */
#include "game/tables/rows/row_stat.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/skills/stats/stat.h"
#include "game/tables/loader/table.h"
#include "game/tables/tables.h"

namespace Vessa {

namespace {

// The holder's Stat table as the stat model's Stat table. Installed before main, so stat operations
// and stat systems made anywhere in the game read Tables::Stat(); tests may install their own.
class StatTableSource final : public korvane::IStatRowSource {
public:
    // Tables::Stat() is asked on every call and no table is held here, so the model reads whatever
    // the holder returns at that moment.
    int Count() const override { return static_cast<int>(Tables::Stat().Count()); }
    const korvane::IStatRow* Get(korvane::EStat key) const override { return Tables::Stat().Get(key); }
};

// SetSource receives this object's address, so it has static lifetime. It must stay above the flag
// below, because such objects in one source file are initialised in order of definition.
const StatTableSource kStatTableSource;
// The comma expression runs SetSource for its effect, then yields true to initialise the bool.
[[maybe_unused]] const bool kStatTableInstalled = (korvane::StatRows::SetSource(&kStatTableSource), true);

} // namespace

// The parameters share the members' names: in the initialiser list the outer name is the member
// and the inner one the parameter, so std::move empties only the by-value argument.
RowStat::RowStat(korvane::EStat Key, std::string NameKey, double DefaultValue, std::string MinValue,
                 std::string MaxValue, bool IsRate, bool IsHidden, bool IsShowMultiply, std::int32_t DecimalDigit,
                 std::int32_t OpDecimalDigit, std::int32_t BattlePoint, std::string IconAddr, std::string GaugeAddr) :
      Key(Key),
      NameKey(std::move(NameKey)),
      DefaultValue(DefaultValue),
      MinValue(std::move(MinValue)),
      MaxValue(std::move(MaxValue)),
      IsRate(IsRate),
      IsHidden(IsHidden),
      IsShowMultiply(IsShowMultiply),
      DecimalDigit(DecimalDigit),
      OpDecimalDigit(OpDecimalDigit),
      BattlePoint(BattlePoint),
      IconAddr(std::move(IconAddr)),
      GaugeAddr(std::move(GaugeAddr))
{}

// Built on the first call and shared afterwards; the language makes that initialisation
// thread-safe. The numbers 0 to 12 follow the order of the members and of the constructor's
// parameters.
const Kavro::ClassDescriptor<RowStat>& RowStat::Descriptor()
{
    static const Kavro::ClassDescriptor<RowStat> descriptor{"RowStat",
                                                            {
                                                                KAVRO_FIELD(RowStat, 0, Key),
                                                                KAVRO_FIELD(RowStat, 1, NameKey),
                                                                KAVRO_FIELD(RowStat, 2, DefaultValue),
                                                                KAVRO_FIELD(RowStat, 3, MinValue),
                                                                KAVRO_FIELD(RowStat, 4, MaxValue),
                                                                KAVRO_FIELD(RowStat, 5, IsRate),
                                                                KAVRO_FIELD(RowStat, 6, IsHidden),
                                                                KAVRO_FIELD(RowStat, 7, IsShowMultiply),
                                                                KAVRO_FIELD(RowStat, 8, DecimalDigit),
                                                                KAVRO_FIELD(RowStat, 9, OpDecimalDigit),
                                                                KAVRO_FIELD(RowStat, 10, BattlePoint),
                                                                KAVRO_FIELD(RowStat, 11, IconAddr),
                                                                KAVRO_FIELD(RowStat, 12, GaugeAddr),
                                                            }};
    return descriptor;
}

// Only IsRate comes from the row. DecimalDigit and OpDecimalDigit are not applied here, so the
// caller chooses the limit and passes it as maxDigit.
std::string RowStat::GetValueText(double value, bool isMultiply, int maxDigit) const
{
    return korvane::StatValueText(value, IsRate, isMultiply, maxDigit);
}

// Succeeds only when the keys are exactly 0 to n-1, each once, and stops at the first problem.
// Duplicates need no test of their own: if kStatCount were 3, keys 0, 1, 1 would leave slot 2
// unset, and the last loop would report it.
Pellam::Table::LoadStatus RowStat::ValidateTable(std::span<const RowStat> rows)
{
    // The stat systems index their stats by EStat: row k must be the row of key k, for every key.
    std::vector<bool> present(std::max<std::size_t>(rows.size(), korvane::kStatCount), false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Widened to a signed type so that a negative key is caught, and printed as it is, before
        // it serves as an index.
        const auto key = static_cast<std::int64_t>(rows[i].Key);
        if (key < 0 || key >= static_cast<std::int64_t>(present.size())) {
            return Pellam::Table::LoadStatus::Failure("row " + std::to_string(i) + ": stat key " + std::to_string(key) +
                                                      " is outside 0.." + std::to_string(present.size() - 1));
        }
        present[static_cast<std::size_t>(key)] = true;
        for (const std::string* bound : {&rows[i].MinValue, &rows[i].MaxValue}) {
            if (!korvane::Stat::ParseMinMax(*bound)) {
                return Pellam::Table::LoadStatus::Failure("row " + std::to_string(i) + " (" +
                                                          std::string(Kavro::EnumName(rows[i].Key)) + "): bound \"" +
                                                          *bound + "\" is neither MIN, MAX nor a number");
            }
        }
    }
    for (std::size_t key = 0; key < present.size(); ++key) {
        if (!present[key]) {
            // When there are more rows than kStatCount, a missing key can lie beyond the named
            // stats, so an empty name drops the brackets.
            const std::string_view name = Kavro::EnumName(static_cast<korvane::EStat>(key));
            return Pellam::Table::LoadStatus::Failure("no row for stat " + std::to_string(key) +
                                                      (name.empty() ? std::string() : " (" + std::string(name) + ")"));
        }
    }
    return Pellam::Table::LoadStatus::Success();
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowStat)
