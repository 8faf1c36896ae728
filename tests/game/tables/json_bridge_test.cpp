/*
 * These tests check the conversion between the table byte format and JSON in both directions. A
 * value is serialized to bytes, read out as JSON through its codec type, compared with literal
 * JSON, and written back to bytes that must equal the first ones. The second test feeds the JSON
 * importer input it has to refuse and checks the error text and, for a set, the path.
 */
#include "game/tables/serialization/json_bridge.h"
#include "game/tables/serialization/serializer.h"
#include "tests/support/tables/test_rows.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Kavro::Serialization::Byte::ByteReader;
using Kavro::Serialization::Byte::ByteWriter;
using Kavro::Serialization::Byte::ReadState;
using nlohmann::json;
using Vessa::Test::ETestStat;
using Vessa::Test::ETestTag;
using Vessa::Test::RowAllTypes;

// The expected JSON is compared in the middle because matching bytes alone would also pass if
// export and import shared the same wrong JSON form.
template <class T> void ExpectJsonRoundTrip(const T& value, const json& expectedJson)
{
    const auto bytes = Kavro::Serialization::IO::Serializer::Serialize(value).bytes;
    ReadState state;
    ByteReader r(bytes, state);
    json exported;
    ASSERT_TRUE(Kavro::Json::ReadValue(Kavro::ValueCodec<T>::Type(), r, exported)) << state.error;
    EXPECT_EQ(exported, expectedJson);
    ByteWriter w;
    Kavro::Json::JsonError error;
    ASSERT_TRUE(Kavro::Json::WriteValue(Kavro::ValueCodec<T>::Type(), exported, w, error))
        << error.path << error.message;
    EXPECT_EQ(std::vector<std::uint8_t>(w.Bytes().begin(), w.Bytes().end()), bytes);
}

TEST(JsonBridge, ExportAndImportGiveTheSameBytes)
{
    RowAllTypes row;
    row.Key = "k";
    row.Int = 3;
    row.Long = -4;
    row.Float = 0.5f;
    row.Double = 0.25;
    row.Stat = ETestStat::ARMOR;
    // The value 6 sets the bits 2 and 4, which the export must spell as two names joined by a bar.
    row.Tags = static_cast<ETestTag>(6);
    row.Texts = {"a"};
    row.Stats = {ETestStat::NONE};
    row.MaybeInts = std::vector<std::int32_t>{7};
    ExpectJsonRoundTrip(row, json::parse(R"({"Key": "k", "Int": 3, "Long": -4, "Float": 0.5, "Double": 0.25,
        "Bool": false, "Stat": "ARMOR", "Tags": "VERTICAL|SCATTER", "Ints": [], "Longs": [], "Floats": [],
        "Doubles": [], "Texts": ["a"], "Stats": ["NONE"], "MaybeText": null, "MaybeInts": [7]})"));

    // A map becomes an array of pairs, not a JSON object.
    ExpectJsonRoundTrip(std::map<std::string, std::int32_t>{{"a", 1}}, json::parse(R"([["a", 1]])"));
    ExpectJsonRoundTrip(std::deque<std::optional<std::int32_t>>{1, std::nullopt}, json::parse("[1, null]"));
    ExpectJsonRoundTrip(Kavro::List<std::uint16_t>{65535}, json::parse("[65535]"));
}

TEST(JsonBridge, SetsAndDictionariesRefuseDuplicates)
{
    ByteWriter w;
    Kavro::Json::JsonError error;
    EXPECT_FALSE(
        Kavro::Json::WriteValue(Kavro::ValueCodec<std::set<std::int32_t>>::Type(), json::parse("[1, 1]"), w, error));
    // The index counts from zero and names the repeated element, not the first occurrence.
    EXPECT_EQ(error.path, "[1]");
    EXPECT_EQ(error.message, "duplicate element 1");
    EXPECT_FALSE(Kavro::Json::WriteValue(Kavro::ValueCodec<std::map<std::int32_t, std::int32_t>>::Type(),
                                         json::parse("[[1, 2], [1, 3]]"), w, error));
    EXPECT_EQ(error.message, "duplicate key 1");
    EXPECT_FALSE(Kavro::Json::WriteValue(Kavro::ValueCodec<std::uint16_t>::Type(), json(-1), w, error));
    EXPECT_EQ(error.message, "value -1 is out of range for UInt16");
}

} // namespace
