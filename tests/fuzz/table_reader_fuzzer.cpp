// libFuzzer target for the table reader: arbitrary bytes as a table file (scrambled) and as an
// unscrambled row list, for row classes with every field kind, and for the other components.
// Built with clang by tests/fuzz/CMakeLists.txt, independently of the main build's compiler.
#include "game/tables/loader/table.h"
#include "game/tables/loader/table_resources.h"
#include "game/tables/serialization/json_bridge.h"
#include "game/tables/serialization/serializer.h"
#include "tests/support/tables/test_rows.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <unordered_set>
#include <vector>

namespace {

template <class T> void ReadAs(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> copy(data, data + size);
    (void)Kavro::Serialization::IO::Serializer::DeSerialize<T>(std::span<std::uint8_t>(copy));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool initialised = [] {
        Pellam::Table::TableResources::SetTableKey("Qw3rtY7uIo");
        Pellam::Table::TableResources::SetLogSink([](std::string_view) {});
        return true;
    }();
    (void)initialised;
    const std::span<const std::uint8_t> bytes(data, size);

    // Fresh tables per input: a table keeps the rows of every load it replaced.
    Pellam::Table::Table<Vessa::Test::RowAllTypes> allTypes("AllTypes");
    (void)allTypes.LoadFromBinary(bytes);
    std::vector<std::string> warnings;
    (void)allTypes.Verify(bytes, warnings);
    Pellam::Table::Table<Vessa::Test::RowExample> example("Example");
    (void)example.Verify(bytes, warnings);
    Pellam::Table::Table<Vessa::Test::RowByStat> byStat("ByStat");
    (void)byStat.Verify(bytes, warnings);

    ReadAs<std::map<std::string, std::vector<std::int32_t>>>(data, size);
    ReadAs<std::unordered_set<std::string>>(data, size);
    ReadAs<std::deque<std::optional<Vessa::Test::ETestStat>>>(data, size);

    Kavro::Serialization::Byte::ReadState state;
    Kavro::Serialization::Byte::ByteReader reader(bytes, state);
    nlohmann::json out;
    (void)Kavro::Json::ReadValue(Kavro::ValueCodec<Kavro::List<Vessa::Test::RowAllTypes>>::Type(), reader, out);
    return 0;
}
