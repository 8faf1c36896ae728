// Every row class through the table compiler: a generated row as a table source (JSON, fields by
// name, enumerations by name) compiles to the table file that the reader turns back into that row.
// The row classes are checked in kRowSourceParts parts, one test file each
// (row_sources_<part>_test.cpp), so that no one file compiles them all.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/tables/serialization/serializer.h"
#include "tests/support/tables/all_rows.h"
#include "tests/support/tables/row_record_builder.h"
#include "tests/support/tables/table_fixture.h"
#include "tools/tablec/table_compiler.h"

namespace Vessa::Test {

inline constexpr std::size_t kRowSourceParts = 6;

// The JSON side of the check (row_sources_json.cpp). The table source of the row that record
// holds (of type, with info's fields) as the rows of its table, pretty-printed: the row, or for
// the Stat table one row per stat; it expects every field present and enumerations named. False,
// with a failure, when the record does not read.
bool RowSource(const Kavro::TypeInfo& type, const Kavro::ClassInfo& info, const std::vector<std::uint8_t>& record,
               bool statTable, std::string& source, std::size_t& rowCount);
// Expects the serialized row bytes to read back as row index of source.
void ExpectRowReadsBack(const Kavro::TypeInfo& type, const std::vector<std::uint8_t>& bytes, const std::string& source,
                        std::size_t index);

class RowSourcesTest : public TableFixture {
protected:
    template <class Row> void CheckRow(int salt)
    {
        using Kavro::Serialization::IO::Serializer;
        const std::string rowClass(Row::Descriptor().Name());
        SCOPED_TRACE(rowClass);

        const std::vector<std::uint8_t> record = Vessa::Test::BuildRecord(Row::Descriptor(), salt);
        std::string source;
        std::size_t rowCount = 0;
        if (!RowSource(Kavro::ValueCodec<Row>::Type(), Row::Descriptor(), record, std::is_same_v<Row, RowStat>, source,
                       rowCount))
            return;

        Pellam::Table::Table<Row> table(rowClass.substr(3));
        const auto compiled =
            korvane::tablec::CompileTable(table, source, rowClass.substr(3) + ".json", Vessa::Test::kTestKey);
        ASSERT_TRUE(compiled.Ok()) << compiled.errors.front() << "\n" << source;
        ASSERT_TRUE(table.LoadFromBinary(compiled.fileBytes));
        ASSERT_EQ(table.Count(), rowCount);
        if (rowCount == 1) {
            EXPECT_EQ(Serializer::Serialize(table.List()[0]).bytes, record);
        }
        for (std::size_t i = 0; i < rowCount; ++i) {
            ExpectRowReadsBack(Kavro::ValueCodec<Row>::Type(), Serializer::Serialize(table.List()[i]).bytes, source, i);
        }
    }

    // The rows of part (1 to kRowSourceParts) of AllRows; row i is generated with salt 3 + 11 (i + 1).
    template <std::size_t Part> void CheckPart()
    {
        static_assert(Part >= 1 && Part <= kRowSourceParts);
        constexpr std::size_t kCount = std::tuple_size_v<AllRows>;
        constexpr std::size_t kBegin = (Part - 1) * kCount / kRowSourceParts;
        constexpr std::size_t kEnd = Part * kCount / kRowSourceParts;
        [this]<std::size_t... I>(std::index_sequence<I...>)
        {
            (CheckRow<std::tuple_element_t<kBegin + I, AllRows>>(3 + 11 * static_cast<int>(kBegin + I + 1)), ...);
        }
        (std::make_index_sequence<kEnd - kBegin>{});
    }
};

} // namespace Vessa::Test
