// Every row class through the table compiler: a generated row as a table source (JSON, fields by
// name, enumerations by name) compiles to the table file that the reader turns back into that row.
// The row classes are checked in kRowSourceParts parts, one test file each
// (row_sources_<part>_test.cpp), so that no one file compiles them all.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/tables/serialization/json_bridge.h"
#include "game/tables/serialization/serializer.h"
#include "tests/support/tables/all_rows.h"
#include "tests/support/tables/row_record_builder.h"
#include "tests/support/tables/table_fixture.h"
#include "tools/tablec/table_compiler.h"

namespace Vessa::Test {

inline constexpr std::size_t kRowSourceParts = 6;

class RowSourcesTest : public TableFixture {
protected:
    template <class Row> void CheckRow(int salt)
    {
        using Kavro::Serialization::Byte::ByteReader;
        using Kavro::Serialization::Byte::ReadState;
        using Kavro::Serialization::IO::Serializer;
        const std::string rowClass(Row::Descriptor().Name());
        SCOPED_TRACE(rowClass);

        const std::vector<std::uint8_t> record = Vessa::Test::BuildRecord(Row::Descriptor(), salt);
        ReadState state;
        ByteReader reader(record, state);
        nlohmann::json row;
        ASSERT_TRUE(Kavro::Json::ReadValue(Kavro::ValueCodec<Row>::Type(), reader, row)) << state.error;
        for (const Kavro::FieldInfo& field : Row::Descriptor().Fields()) {
            EXPECT_TRUE(row.contains(std::string(field.name))) << field.name;
            if (field.Type().kind == Kavro::EValueKind::ENUM) {
                EXPECT_TRUE(row[std::string(field.name)].is_string()) << field.name << " is not named";
            }
        }
        nlohmann::json rows = nlohmann::json::array({row});
        if constexpr (std::is_same_v<Row, RowStat>) {
            // The Stat table loads only whole: one row per stat, with bounds that parse.
            rows.clear();
            for (int k = 0; k < korvane::kStatCount; ++k) {
                nlohmann::json stat = row;
                stat["Key"] = std::string(Kavro::EnumName(static_cast<korvane::EStat>(k)));
                stat["MinValue"] = k % 2 == 0 ? "MIN" : "-2.5";
                stat["MaxValue"] = k % 3 == 0 ? "MAX" : "1e6";
                rows.push_back(std::move(stat));
            }
        }
        const std::string source = rows.dump(2);

        Pellam::Table::Table<Row> table(rowClass.substr(3));
        const auto compiled =
            korvane::tablec::CompileTable(table, source, rowClass.substr(3) + ".json", Vessa::Test::kTestKey);
        ASSERT_TRUE(compiled.Ok()) << compiled.errors.front() << "\n" << source;
        ASSERT_TRUE(table.LoadFromBinary(compiled.fileBytes));
        ASSERT_EQ(table.Count(), rows.size());
        if (rows.size() == 1) {
            EXPECT_EQ(Serializer::Serialize(table.List()[0]).bytes, record);
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto bytes = Serializer::Serialize(table.List()[i]).bytes;
            ReadState backState;
            ByteReader back(bytes, backState);
            nlohmann::json readBack;
            ASSERT_TRUE(Kavro::Json::ReadValue(Kavro::ValueCodec<Row>::Type(), back, readBack)) << backState.error;
            EXPECT_EQ(readBack, rows[i]) << i;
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
