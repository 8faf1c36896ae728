// Time to read a table file of 10,000 rows (unscramble, deserialise, index), and the cost of a
// reload of unchanged bytes (what every stage start does).
#include "game/tables/loader/table.h"
#include "game/tables/loader/table_resources.h"
#include "tests/support/tables/test_rows.h"

#include <benchmark/benchmark.h>

namespace {

using Vessa::Test::ETestStat;
using Vessa::Test::RowAllTypes;

// MakeFile scrambles with this key and SetUpResources hands the same one to the loader; the two
// must match for the file to be read back.
constexpr const char* kKey = "Qw3rtY7uIo";

std::vector<std::uint8_t> MakeFile(int rowCount)
{
    Kavro::List<RowAllTypes> rows;
    rows.reserve(static_cast<std::size_t>(rowCount));
    for (int i = 0; i < rowCount; ++i) {
        RowAllTypes row;
        // The index makes each key distinct, row_key_0 to row_key_9999 for 10,000 rows, so no two
        // rows share an index entry.
        row.Key = "row_key_" + std::to_string(i);
        row.Int = i;
        row.Long = 1000LL * i;
        row.Float = 0.5f * static_cast<float>(i);
        row.Double = 0.25 * i;
        row.Bool = (i % 2) == 0;
        row.Stat = ETestStat::ARMOR;
        row.Ints = {i, i + 1, i + 2};
        row.Floats = {1.5f, 2.5f};
        row.Texts = {"Icon/item_" + std::to_string(i) + ".png", "name_key_" + std::to_string(i)};
        row.Stats = {ETestStat::HP, ETestStat::POWER};
        row.MaybeText = "desc_key_" + std::to_string(i);
        rows.push_back(std::move(row));
    }
    auto result = Kavro::Serialization::IO::Serializer::Serialize(rows, false, true, kKey);
    return result.bytes;
}

// Sets state shared by the whole program, so it runs before the first load. The empty sink drops
// the loader's messages.
void SetUpResources()
{
    Pellam::Table::TableResources::SetTableKey(kKey);
    Pellam::Table::TableResources::SetLogSink([](std::string_view) {});
}

void BM_LoadTable10000Rows(benchmark::State& state)
{
    SetUpResources();
    const std::vector<std::uint8_t> file = MakeFile(10000);
    for (auto _ : state) {
        // A new table in each pass has no earlier bytes to compare with, so the full read is
        // timed, along with building and destroying the table.
        Pellam::Table::Table<RowAllTypes> table("AllTypes");
        const auto status = table.LoadFromBinary(file);
        if (!status) {
            // SkipWithError does not leave a range-for loop by itself, hence the break.
            state.SkipWithError(status.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(table.Count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.size()));
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_LoadTable10000Rows)->Unit(benchmark::kMillisecond);

void BM_ReloadUnchangedTable10000Rows(benchmark::State& state)
{
    SetUpResources();
    const std::vector<std::uint8_t> file = MakeFile(10000);
    // One table outlives the loop, and this untimed load fills it, so every timed load meets bytes
    // it already holds.
    Pellam::Table::Table<RowAllTypes> table("AllTypes");
    (void)table.LoadFromBinary(file);
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.LoadFromBinary(file).ok);
    }
}
BENCHMARK(BM_ReloadUnchangedTable10000Rows)->Unit(benchmark::kMicrosecond);

} // namespace
