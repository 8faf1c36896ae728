/*
 * Checks the path from a record to JSON text and back: WriteJson writes the listed fields,
 * ReadJson parses the text and fills a record that starts from its defaults, and a failure gives
 * no record but a message that names the place. SaveRecord nests ItemRecord, while GridCoord
 * brings its own form through a JsonCodec specialization, which Board uses inside a list.
 * ParseJson and DumpJson are also called directly for bad text, member order and float digits.
 */
#include "engine/codec/json.h"
#include "engine/codec/json_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "engine/random/random.h"

namespace engine::codec {
namespace {

// Declared without registered names, so it is stored as its number: E5 as 0 and NONE as -1.
enum class EGradeForTest : int { NONE = -1, E5 = 0, E4 = 1, MAX = 30 };

struct ItemRecord {
    std::string Guid;
    std::string Key;
    std::int64_t Amount = 0;
    ENGINE_JSON_FIELDS(Guid, Key, Amount)
};

// Several defaults aren't zero (Level 1, Ratio 0.25, Small 7), so a field that kept its default
// can be told from one that was cleared.
struct SaveRecord {
    int Level = 1;
    std::int64_t LevelExp = 0;
    EGradeForTest Grade = EGradeForTest::E5;
    bool Flag = false;
    float Ratio = 0.25f;
    double Precise = 0.0;
    std::uint8_t Small = 7;
    std::vector<ItemRecord> list;
    std::optional<ItemRecord> pinned;
    std::vector<int> activeIndex;
    ENGINE_JSON_FIELDS(Level, LevelExp, Grade, Flag, Ratio, Precise, Small, list, pinned, activeIndex)
};

// Lists the inherited fields before its own, which puts them first in the text.
struct DerivedItemRecord : ItemRecord {
    std::vector<bool> Unlocked;
    ENGINE_JSON_FIELDS(Guid, Key, Amount, Unlocked)
};

// A type with its own form: a derived member is written and ignored when reading.
struct GridCoord {
    int h = 0;
    int v = 0;
};

} // namespace

// A specialization has to stand in a namespace that encloses its template, so the unnamed
// namespace is closed before it and opened again after. It must come before the first use of the
// codec for GridCoord, here through Board.
template <> struct JsonCodec<GridCoord> {
    static void Write(Json& out, const GridCoord& c)
    {
        out = Json::object();
        out["h"] = c.h;
        out["v"] = c.v;
        // h = 3 and v = 4 give 5.0. The value follows from the other two, so Read has no need to
        // store it.
        out["Magnitude"] = FloatToJson(std::sqrt(static_cast<float>(c.h * c.h + c.v * c.v)));
    }
    static bool Read(const Json& in, GridCoord& c, JsonReadError& error)
    {
        // contains gives false for anything but an object, so without this check a list or a
        // number would pass as a coordinate with nothing set.
        if (!in.is_object()) {
            return detail::FailKind("object", in, error);
        }
        // A missing member leaves the coordinate as it was. The check with contains comes first
        // because [] on a const object needs the key to exist.
        if (in.contains("h") && !JsonCodec<int>::Read(in["h"], c.h, error)) {
            // Names are added from the inside out while the readers return, "h" first and its
            // parents after, which is why the path is kept reversed and is reported as
            // $.cells[0].h.
            error.reversePath.emplace_back("h");
            return false;
        }
        if (in.contains("v") && !JsonCodec<int>::Read(in["v"], c.v, error)) {
            error.reversePath.emplace_back("v");
            return false;
        }
        return true;
    }
};

namespace {

struct Board {
    std::vector<GridCoord> cells;
    ENGINE_JSON_FIELDS(cells)
};

TEST(JsonRecord, WritesMembersInDeclarationOrderUnderTheirNames)
{
    SaveRecord r;
    r.list.push_back({"g1", "GOLD", 5});
    EXPECT_EQ(WriteJson(r),
              R"({"Level":1,"LevelExp":0,"Grade":0,"Flag":false,"Ratio":0.25,"Precise":0.0,"Small":7,)"
              R"("list":[{"Guid":"g1","Key":"GOLD","Amount":5}],"pinned":null,"activeIndex":[]})");
}

TEST(JsonRecord, RoundTripsEveryFieldKind)
{
    SaveRecord r;
    r.Level = -12;
    r.LevelExp = std::numeric_limits<std::int64_t>::max();
    r.Grade = EGradeForTest::NONE;
    r.Flag = true;
    r.Ratio = 0.1f;
    r.Precise = 1.0 / 3.0;
    r.Small = 255;
    r.list = {{"a", "K1", std::numeric_limits<std::int64_t>::min()}, {"b", "\xc3\xa9t\xc3\xa9 \"q\"", 1}};
    r.pinned = ItemRecord{"p", "PIN", 3};
    r.activeIndex = {3, 1, 2};
    std::string error;
    const auto back = ReadJson<SaveRecord>(WriteJson(r), &error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(back->Level, -12);
    EXPECT_EQ(back->LevelExp, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(back->Grade, EGradeForTest::NONE);
    EXPECT_TRUE(back->Flag);
    EXPECT_EQ(back->Ratio, 0.1f);
    EXPECT_EQ(back->Precise, 1.0 / 3.0);
    EXPECT_EQ(back->Small, 255);
    ASSERT_EQ(back->list.size(), 2u);
    EXPECT_EQ(back->list[0].Amount, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(back->list[1].Key, "\xc3\xa9t\xc3\xa9 \"q\"");
    ASSERT_TRUE(back->pinned.has_value());
    EXPECT_EQ(back->pinned->Key, "PIN");
    EXPECT_EQ(back->activeIndex, (std::vector<int>{3, 1, 2}));
}

TEST(JsonRecord, DerivedRecordWritesBaseFieldsAndBoolLists)
{
    DerivedItemRecord r;
    r.Key = "K";
    r.Unlocked = {true, false, true};
    const std::string text = WriteJson(r);
    EXPECT_EQ(text, R"({"Guid":"","Key":"K","Amount":0,"Unlocked":[true,false,true]})");
    const auto back = ReadJson<DerivedItemRecord>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Key, "K");
    EXPECT_EQ(back->Unlocked, (std::vector<bool>{true, false, true}));
}

TEST(JsonRecord, SixtyFourBitIntegersAreExactNumbers)
{
    // Through a double it would turn into 9007199254740992.
    ItemRecord r{"g", "k", 9007199254740993}; // 2^53 + 1: not representable as a double
    const std::string text = WriteJson(r);
    EXPECT_NE(text.find("\"Amount\":9007199254740993"), std::string::npos) << text;
    EXPECT_EQ(ReadJson<ItemRecord>(text)->Amount, 9007199254740993);
}

TEST(JsonRecord, FloatsRoundTripExactlyInShortForm)
{
    EXPECT_EQ(DumpJson(FloatToJson(0.1f)), "0.1");
    EXPECT_EQ(DumpJson(FloatToJson(1.0f)), "1.0");
    EXPECT_EQ(DumpJson(FloatToJson(-3.4028235e38f)), "-3.4028235e+38");
    // Among these are negative zero, the smallest subnormal and 16777217, which as a float is
    // already 16777216.
    const float specials[] = {
        0.0f, -0.0f,   1e-45f,     std::numeric_limits<float>::min(), std::numeric_limits<float>::max(), 16777217.0f,
        0.3f, 2.5e-7f, 123456.789f};
    for (const float f : specials) {
        const Json parsed = *ParseJson(DumpJson(FloatToJson(f)));
        float back = 0;
        JsonReadError error;
        ASSERT_TRUE(JsonCodec<float>::Read(parsed, back, error));
        // Compared by bytes because == treats 0.0 and -0.0 as equal.
        EXPECT_EQ(std::memcmp(&back, &f, sizeof f), 0) << f;
    }
    // Many bit patterns across the whole range (finite only).
    RandomGenerator g(2024);
    for (int i = 0; i < 20000; ++i) {
        // The low 32 bits are taken as the float's bit pattern, which spreads the samples over the
        // exponents instead of a narrow range.
        const auto bits = static_cast<std::uint32_t>(g.NextUInt64());
        float f = 0;
        std::memcpy(&f, &bits, sizeof f);
        // NaN and infinity have no number form in JSON.
        if (!std::isfinite(f)) {
            continue;
        }
        const Json parsed = *ParseJson(DumpJson(FloatToJson(f)));
        // The decimal text is parsed as a double and then narrowed; that second rounding must
        // still land on the same float.
        EXPECT_EQ(static_cast<float>(parsed.get<double>()), f) << DumpJson(FloatToJson(f));
    }
}

TEST(JsonRecord, MissingAndNullMembersKeepDefaultsUnknownOnesAreIgnored)
{
    // Null for Grade counts as missing, and the list element with only a Key gets the defaults for
    // the rest.
    const auto r = ReadJson<SaveRecord>(R"({"LevelExp":5,"Grade":null,"Unknown":[1,2],"list":[{"Key":"K"}]})");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Level, 1);
    EXPECT_EQ(r->LevelExp, 5);
    EXPECT_EQ(r->Grade, EGradeForTest::E5);
    EXPECT_EQ(r->Ratio, 0.25f);
    ASSERT_EQ(r->list.size(), 1u);
    EXPECT_EQ(r->list[0].Key, "K");
    EXPECT_EQ(r->list[0].Amount, 0);
    EXPECT_FALSE(r->pinned.has_value());
    // Members in another order than declared are found all the same.
    const auto shuffled = ReadJson<ItemRecord>(R"({"Amount":3,"Key":"k","Guid":"g"})");
    ASSERT_TRUE(shuffled.has_value());
    EXPECT_EQ(shuffled->Guid, "g");
    EXPECT_EQ(shuffled->Key, "k");
    EXPECT_EQ(shuffled->Amount, 3);
}

TEST(JsonRecord, WholeNumbersWithFractionFormAreIntegers)
{
    // The value decides, not the spelling: 3.0 and 1e3 are whole and fit an integer field, while
    // 1.5 is refused in the next test.
    const auto r = ReadJson<SaveRecord>(R"({"Level":3.0,"LevelExp":1e3})");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Level, 3);
    EXPECT_EQ(r->LevelExp, 1000);
}

TEST(JsonRecord, WrongKindsAndRangesFailNamingThePlace)
{
    struct Case {
        const char* json;
        const char* error;
    };
    // Integer limits are probed one step outside: 2147483648 is 2^31, 9223372036854775808 is 2^63
    // and -1 lies below an unsigned field. 1e39 exceeds the largest float, about 3.4e38.
    const Case cases[] = {
        {R"({"Level":"1"})", "$.Level: expected integer, found string"},
        {R"({"Level":1.5})", "$.Level: expected integer, found float"},
        {R"({"Level":2147483648})", "$.Level: 2147483648 is out of range for this integer field"},
        {R"({"Small":-1})", "$.Small: -1 is out of range for this integer field"},
        {R"({"LevelExp":9223372036854775808})",
         "$.LevelExp: 9223372036854775808 is out of range for this integer field"},
        {R"({"Flag":1})", "$.Flag: expected boolean, found integer"},
        {R"({"Ratio":"0.5"})", "$.Ratio: expected number, found string"},
        {R"({"Ratio":1e39})", "$.Ratio: 1e+39 is out of range for this float field"},
        {R"({"list":{}})", "$.list: expected array, found object"},
        {R"({"list":[{"Key":"a"},{"Key":5}]})", "$.list[1].Key: expected string, found integer"},
        {R"({"pinned":[]})", "$.pinned: expected object, found array"},
        {R"({"activeIndex":[1,true]})", "$.activeIndex[1]: expected integer, found boolean"},
        {R"([1,2])", "$: expected object, found array"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadJson<SaveRecord>(c.json, &error).has_value()) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
}

TEST(JsonRecord, CustomCodecWritesDerivedMemberAndIgnoresItOnRead)
{
    Board b{{{3, 4}, {0, 1}}};
    EXPECT_EQ(WriteJson(b), R"({"cells":[{"h":3,"v":4,"Magnitude":5.0},{"h":0,"v":1,"Magnitude":1.0}]})");
    // Magnitude contradicts h and v here and has no effect.
    const auto back = ReadJson<Board>(R"({"cells":[{"h":2,"v":-1,"Magnitude":99}]})");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->cells[0].h, 2);
    EXPECT_EQ(back->cells[0].v, -1);
    std::string error;
    EXPECT_FALSE(ReadJson<Board>(R"({"cells":[{"h":"x"}]})", &error).has_value());
    EXPECT_EQ(error, "$.cells[0].h: expected integer, found string");
}

TEST(JsonParse, BadTextGivesAnErrorAndNeverThrows)
{
    // Among these are a cut-off literal, text after a complete value, a 0xff byte that isn't
    // UTF-8, and single quotes.
    const char* bad[] = {"", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1} trailing", "NaN", "\"\xff\"", "{'a':1}"};
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(ParseJson(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
        // The JSON library starts its exception texts with this prefix; the message must be given
        // without it.
        EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
        EXPECT_FALSE(ReadJson<SaveRecord>(text).has_value()) << text;
    }
    EXPECT_TRUE(ParseJson("  {\"a\": [1, 2.5, \"x\"]}\n").has_value());
    EXPECT_TRUE(ParseJson("\xef\xbb\xbf{\"a\":1}").has_value()); // a leading UTF-8 byte-order mark is skipped
    // Deep nesting is refused or parsed, never a crash.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The result isn't checked, only that no exception gets out.
    EXPECT_NO_THROW(ParseJson(deep));
}

TEST(JsonParse, KeepsMemberOrderAndDumpsWithoutThrowing)
{
    const auto j = ParseJson(R"({"z":1,"a":2,"m":3})");
    ASSERT_TRUE(j.has_value());
    EXPECT_EQ(DumpJson(*j), R"({"z":1,"a":2,"m":3})");
    Json bad = Json::object();
    bad["s"] = std::string("ok\xff"); // invalid UTF-8 that reached a value: replaced, not thrown
    // EF BF BD is U+FFFD, the replacement character, put in place of the single bad byte.
    EXPECT_EQ(DumpJson(bad), "{\"s\":\"ok\xef\xbf\xbd\"}");
    EXPECT_EQ(DumpJson(Json(std::numeric_limits<double>::quiet_NaN())), "null");
    // The second argument is the indent width; without it the text stays on one line.
    EXPECT_EQ(DumpJson(*j, 2), "{\n  \"z\": 1,\n  \"a\": 2,\n  \"m\": 3\n}");
}

} // namespace
} // namespace engine::codec
