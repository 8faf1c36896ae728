/*
 * Carries a row from its serialized bytes to JSON source text and, after compiling and loading,
 * compares the loaded row with that text. Both directions decode bytes with the same
 * Json::ReadValue, so the comparison is between JSON values, field by field.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/skills/stats/e_stat.h"
#include "game/tables/serialization/enum_names.h"
#include "game/tables/serialization/json_bridge.h"
#include "tests/tools/tablec/row_sources_check.h"

namespace Vessa::Test {

bool RowSource(const Kavro::TypeInfo& type, const Kavro::ClassInfo& info, const std::vector<std::uint8_t>& record,
               bool statTable, std::string& source, std::size_t& rowCount)
{
    using Kavro::Serialization::Byte::ByteReader;
    using Kavro::Serialization::Byte::ReadState;
    ReadState state;
    ByteReader reader(record, state);
    nlohmann::json row;
    if (!Kavro::Json::ReadValue(type, reader, row)) {
        ADD_FAILURE() << "the record does not read: " << state.error;
        return false;
    }
    // These expectations record a failure without stopping, so the source is still built and the
    // row still goes through the compiler.
    for (const Kavro::FieldInfo& field : info.Fields()) {
        EXPECT_TRUE(row.contains(std::string(field.name))) << field.name;
        if (field.Type().kind == Kavro::EValueKind::ENUM) {
            EXPECT_TRUE(row[std::string(field.name)].is_string()) << field.name << " is not named";
        }
    }
    nlohmann::json rows = nlohmann::json::array({row});
    if (statTable) {
        // The Stat table loads only whole: one row per stat, with bounds that parse.
        rows.clear();
        // Each copy keeps the generated row's other fields. The bounds mix words and numbers: stat
        // 0 gets MIN and MAX, stat 1 gets -2.5 and 1e6, stat 2 MIN and 1e6, stat 3 -2.5 and MAX.
        for (int k = 0; k < korvane::kStatCount; ++k) {
            nlohmann::json stat = row;
            stat["Key"] = std::string(Kavro::EnumName(static_cast<korvane::EStat>(k)));
            stat["MinValue"] = k % 2 == 0 ? "MIN" : "-2.5";
            stat["MaxValue"] = k % 3 == 0 ? "MAX" : "1e6";
            rows.push_back(std::move(stat));
        }
    }
    source = rows.dump(2);
    rowCount = rows.size();
    return true;
}

void ExpectRowReadsBack(const Kavro::TypeInfo& type, const std::vector<std::uint8_t>& bytes, const std::string& source,
                        std::size_t index)
{
    using Kavro::Serialization::Byte::ByteReader;
    using Kavro::Serialization::Byte::ReadState;
    // index must be below the row count of source, as indexing a const array neither adds nor
    // checks elements.
    const nlohmann::json rows = nlohmann::json::parse(source);
    ReadState backState;
    ByteReader back(bytes, backState);
    nlohmann::json readBack;
    ASSERT_TRUE(Kavro::Json::ReadValue(type, back, readBack)) << backState.error;
    EXPECT_EQ(readBack, rows[index]) << index;
}

} // namespace Vessa::Test
