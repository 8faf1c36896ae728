/*
 * Pins the binary table format byte by byte, from the key scrambling up to the loading of damaged
 * table files. Most tests go through two helpers, Bytes and Read, which write and read with
 * neither compression nor scrambling, so expected bytes can be spelled out by hand. Small structs
 * with their own descriptors stand for records that differ in null handling or in their fields.
 * The last part builds a valid one-row table, damages its plain bytes, scrambles the result and
 * loads it, checking that the error names the table and the cause.
 */
#include "game/tables/loader/table.h"
#include "game/tables/serialization/security_helper.h"
#include "game/tables/serialization/serializer.h"
#include "tests/support/tables/table_fixture.h"
#include "tests/support/tables/test_rows.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Kavro::Serialization::IO::Serializer;
using Kavro::Serialization::Security::SecurityHelper;
using Vessa::Test::ETestStat;
using Vessa::Test::ETestTag;
using Vessa::Test::RowAllTypes;
using Vessa::Test::RowExample;

// A failed write is recorded without stopping the test, so the caller goes on with whatever bytes
// the result holds.
template <class T> std::vector<std::uint8_t> Bytes(const T& value)
{
    auto result = Serializer::Serialize(value);
    EXPECT_TRUE(result.Ok()) << result.error;
    return result.bytes;
}

// The bytes are taken by value because DeSerialize wants a mutable span; the caller's vector stays
// as it was and can be read again.
template <class T> Kavro::Serialization::IO::DeserializeResult<T> Read(std::vector<std::uint8_t> bytes)
{
    return Serializer::DeSerialize<T>(std::span<std::uint8_t>(bytes));
}

// ---- scrambling --------------------------------------------------------------------------------

TEST(SecurityHelper, StrideGrowsWithTheDataLength)
{
    // The lengths sit on both sides of the thresholds: the stride is 1 below 1000 and grows
    // tenfold at 1000, 10000 and 100000.
    const std::pair<std::size_t, std::size_t> cases[] = {{1, 1},       {999, 1},     {1000, 10},    {9999, 10},
                                                         {10000, 100}, {99999, 100}, {100000, 1000}};
    for (const auto& [length, stride] : cases) {
        EXPECT_EQ(SecurityHelper::Stride(length), stride) << length;
        // With all-zero data the scrambled bytes show the key bytes themselves. For length 1000
        // and stride 10, bytes 0, 10, 20 and 30 become '2', '4', '6' and '8', byte 40 is '2'
        // again, and the bytes in between stay zero.
        std::vector<std::uint8_t> data(length, 0);
        ASSERT_TRUE(SecurityHelper::Encrypt(data, "0123456789"));
        for (std::size_t i = 0; i < length; ++i) {
            // key bytes at 2, 4, 6, 8: '2', '4', '6', '8'
            const std::uint8_t expected = i % stride == 0 ? static_cast<std::uint8_t>('2' + 2 * ((i / stride) % 4)) : 0;
            ASSERT_EQ(data[i], expected) << "length " << length << " byte " << i;
        }
        ASSERT_TRUE(SecurityHelper::Decrypt(data, "0123456789"));
        EXPECT_EQ(data, std::vector<std::uint8_t>(length, 0));
    }
}

// The four key bytes sit at one, two, three and four times a step that depends on the key length.
// Ten characters give step 2 and five give step 1. With fewer than five the step is 0, so index 0
// is taken four times.
TEST(SecurityHelper, ShortKeysUseTheirFirstByteFourTimes)
{
    for (std::string key : {"a", "ab", "abc", "abcd"}) {
        std::vector<std::uint8_t> data(8, 0);
        ASSERT_TRUE(SecurityHelper::Encrypt(data, key));
        EXPECT_EQ(data, std::vector<std::uint8_t>(8, 'a')) << key;
    }
    std::vector<std::uint8_t> data(4, 0);
    ASSERT_TRUE(SecurityHelper::Encrypt(data, "abcde")); // p = 1: b, c, d, e
    EXPECT_EQ(data, (std::vector<std::uint8_t>{'b', 'c', 'd', 'e'}));
    data.assign(4, 0);
    // An integer key supplies its four bytes with the lowest first, so 0x04030201 acts as 1, 2, 3,
    // 4.
    ASSERT_TRUE(SecurityHelper::Encrypt(data, std::int32_t{0x04030201}));
    EXPECT_EQ(data, (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

TEST(SecurityHelper, EmptyKeyOrDataFails)
{
    std::vector<std::uint8_t> data{1, 2};
    EXPECT_FALSE(SecurityHelper::Encrypt(data, ""));
    // A refused call must leave the data unchanged.
    EXPECT_EQ(data, (std::vector<std::uint8_t>{1, 2}));
    std::vector<std::uint8_t> none;
    EXPECT_FALSE(SecurityHelper::Decrypt(none, "key"));
    // The arguments after the value are compression, scrambling and the key. A refused scrambling
    // surfaces as the error of the whole call instead of giving back plain bytes.
    EXPECT_EQ(Serializer::Serialize(std::int32_t{1}, false, true, "").error,
              "Cannot Encrypt Bytes! Bytes or Key are empty!");
    auto bytes = Bytes(std::int32_t{1});
    EXPECT_EQ(Serializer::DeSerialize<std::int32_t>(std::span<std::uint8_t>(bytes), false, true, "").error,
              "Cannot Decrypt Bytes! Bytes or Key are empty!");
}

// ---- layout of the components ---------------------------------------------------------------------

TEST(Serializer, PrimitiveCollectionsWriteInlineElements)
{
    // A list is a null flag, a two-byte count and then the elements without sizes of their own: 1
    // + 2 + 2 * 4 = 11 bytes. Numbers are written with the lowest byte first.
    Kavro::List<std::int32_t> list{1, 2};
    EXPECT_EQ(Bytes(list), (std::vector<std::uint8_t>{0, 2, 0, 1, 0, 0, 0, 2, 0, 0, 0}));
    // A queue adds a four-byte size of the element block after the count, here 2 * 4 = 8.
    std::deque<std::int32_t> queue{1, 2};
    EXPECT_EQ(Bytes(queue), (std::vector<std::uint8_t>{0, 2, 0, 8, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}));
    // std::set iterates in sorted order, so its bytes are predictable and can be compared with
    // those of the queue.
    std::set<std::int32_t> set{1, 2};
    EXPECT_EQ(Bytes(set), Bytes(queue));
    // A nullable writes flag 0 and its value, or the single flag 1 when it is empty.
    std::optional<std::int32_t> nullable = 7;
    EXPECT_EQ(Bytes(nullable), (std::vector<std::uint8_t>{0, 7, 0, 0, 0}));
    EXPECT_EQ(Bytes(std::optional<std::int32_t>{}), (std::vector<std::uint8_t>{1}));
    // An enum is written as a four-byte integer with its numeric value.
    EXPECT_EQ(Bytes(ETestStat::ARMOR), (std::vector<std::uint8_t>{5, 0, 0, 0}));
    EXPECT_EQ(Bytes(1.5f), (std::vector<std::uint8_t>{0x00, 0x00, 0xC0, 0x3F}));
    EXPECT_EQ(Bytes(true), (std::vector<std::uint8_t>{1}));
    // Keys and values go out as two separate arrays, each preceded by its size in bytes. An array
    // header takes 13 bytes: flag, rank, count and lower bound. The key "k" adds a four-byte
    // length and one character, giving 18; the value adds four bytes, giving 17.
    std::map<std::string, std::int32_t> dictionary{{"k", 3}};
    EXPECT_EQ(Bytes(dictionary),
              (std::vector<std::uint8_t>{0,  1, 0, 0, 0,                                       // flag, count 1
                                         18, 0, 0, 0, 0,   1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, // key array
                                         1,  0, 0, 0, 'k',                                     //   "k"
                                         17, 0, 0, 0, 0,   1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, // value array
                                         3,  0, 0, 0}));
}

TEST(Serializer, EveryComponentRoundTrips)
{
    RowAllTypes row;
    // The two escaped bytes form one non-ASCII character in UTF-8, so the stored length has to
    // count bytes, not characters.
    row.Key = "k\xC3\xA9";
    row.Int = -7;
    row.Long = 1LL << 40;
    row.Float = 0.25f;
    row.Double = -1e300;
    row.Bool = true;
    row.Stat = ETestStat::NONE;
    row.Tags = static_cast<ETestTag>(3);
    row.Ints = {1, -2};
    row.Longs = {INT64_MIN};
    row.Floats = {NAN};
    row.Doubles = {2.5};
    row.Texts = {"", "x"};
    row.Stats = {ETestStat::ARMOR, ETestStat::HP};
    // Present but empty values must come back as present; reading them as null would lose the
    // difference.
    row.MaybeText = "";
    row.MaybeInts = std::vector<std::int32_t>{};
    auto back = Read<RowAllTypes>(Bytes(row));
    ASSERT_TRUE(back.Ok()) << back.error;
    EXPECT_TRUE(back.warnings.empty());
    const RowAllTypes& r = back.value;
    EXPECT_EQ(r.Key, row.Key);
    EXPECT_EQ(r.Int, -7);
    EXPECT_EQ(r.Long, 1LL << 40);
    EXPECT_EQ(r.Float, 0.25f);
    EXPECT_EQ(r.Double, -1e300);
    EXPECT_TRUE(r.Bool);
    EXPECT_EQ(r.Stat, ETestStat::NONE);
    EXPECT_EQ(static_cast<int>(r.Tags), 3);
    EXPECT_EQ(r.Ints, row.Ints);
    EXPECT_EQ(r.Longs, row.Longs);
    // NaN is unequal to itself, so comparing the two vectors would fail even after a correct round
    // trip. Size and isnan are checked instead.
    ASSERT_EQ(r.Floats.size(), 1u);
    EXPECT_TRUE(std::isnan(r.Floats[0]));
    EXPECT_EQ(r.Doubles, row.Doubles);
    EXPECT_EQ(r.Texts, row.Texts);
    EXPECT_EQ(r.Stats, row.Stats);
    EXPECT_EQ(r.MaybeText, std::optional<std::string>(""));
    EXPECT_EQ(r.MaybeInts, std::optional<std::vector<std::int32_t>>(std::vector<std::int32_t>{}));

    // Equality of unordered containers ignores iteration order, so these checks hold even if the
    // container read back iterates differently.
    std::unordered_map<ETestStat, std::vector<std::string>> map{{ETestStat::HP, {"a"}}, {ETestStat::ARMOR, {}}};
    EXPECT_EQ(Read<decltype(map)>(Bytes(map)).value, map);
    std::unordered_set<std::string> set{"a", "b"};
    EXPECT_EQ(Read<decltype(set)>(Bytes(set)).value, set);
    std::deque<RowExample> queue(2);
    // Changing just the second element shows that elements keep their place in the queue.
    queue[1].Key = "q";
    EXPECT_EQ(Read<decltype(queue)>(Bytes(queue)).value[1].Key, "q");
    std::optional<ETestStat> maybeStat = ETestStat::POWER;
    EXPECT_EQ(Read<decltype(maybeStat)>(Bytes(maybeStat)).value, maybeStat);
}

TEST(Serializer, CompressedAndScrambledRoundTrip)
{
    std::vector<std::string> texts(200, "repeated text");
    // The reader must be given the same two flags and the same key, because the bytes are read
    // according to what the caller passes.
    auto written = Serializer::Serialize(texts, true, true, "key");
    ASSERT_TRUE(written.Ok()) << written.error;
    EXPECT_LT(written.bytes.size(), Bytes(texts).size());
    auto back =
        Serializer::DeSerialize<std::vector<std::string>>(std::span<std::uint8_t>(written.bytes), true, true, "key");
    ASSERT_TRUE(back.Ok()) << back.error;
    EXPECT_EQ(back.value, texts);
    // Reading uncompressed bytes as compressed must end in an error, not in a value made from
    // them.
    auto plain = Bytes(texts);
    EXPECT_FALSE(Serializer::DeSerialize<std::vector<std::string>>(std::span<std::uint8_t>(plain), true).Ok());
}

// ---- null and empty -------------------------------------------------------------------------------

struct NullKeeping {
    // This struct and NullReadsEmpty give the same ids to the same kinds of field, so bytes
    // written by one can be read as the other. Here optional members keep null and empty apart.
    std::optional<std::string> Text;
    std::optional<std::vector<std::int32_t>> Ints;
    static const Kavro::ClassDescriptor<NullKeeping>& Descriptor()
    {
        // The descriptor is a function-local static: built on the first call and shared by later
        // ones, so the returned reference stays valid.
        static const Kavro::ClassDescriptor<NullKeeping> d{
            "NullKeeping", {KAVRO_FIELD(NullKeeping, 0, Text), KAVRO_FIELD(NullKeeping, 1, Ints)}};
        return d;
    }
};

struct NullReadsEmpty {
    // The defaults are deliberately not empty. Otherwise a null that empties a field would look
    // the same as a null that leaves it alone.
    std::string Text = "default";
    std::vector<std::int32_t> Ints{9};
    static const Kavro::ClassDescriptor<NullReadsEmpty>& Descriptor()
    {
        static const Kavro::ClassDescriptor<NullReadsEmpty> d{
            "NullReadsEmpty", {KAVRO_FIELD(NullReadsEmpty, 0, Text), KAVRO_FIELD(NullReadsEmpty, 1, Ints)}};
        return d;
    }
};

TEST(Serializer, NullAndEmptyStringsAndArrays)
{
    const NullKeeping nulls{};
    const NullKeeping empties{std::string(), std::vector<std::int32_t>()};
    const auto nullBytes = Bytes(nulls);
    // The record starts with null flag 0, inheritance count 0 and field count 2. Field 0 follows
    // with length -1, which marks a null string. Field 1 has a blob of size 1 holding the null
    // flag 1.
    EXPECT_EQ(nullBytes, (std::vector<std::uint8_t>{0, 0, 2, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 1, 0, 0, 0, 1}));

    const auto keptNull = Read<NullKeeping>(nullBytes).value;
    EXPECT_FALSE(keptNull.Text.has_value());
    EXPECT_FALSE(keptNull.Ints.has_value());
    const auto keptEmpty = Read<NullKeeping>(Bytes(empties)).value;
    EXPECT_EQ(keptEmpty.Text, std::optional<std::string>(""));
    EXPECT_EQ(keptEmpty.Ints, std::optional<std::vector<std::int32_t>>(std::vector<std::int32_t>{}));

    // A stored null overwrites the default with an empty value. That differs from a field absent
    // from the record, which keeps its default.
    const auto plainFromNull = Read<NullReadsEmpty>(nullBytes);
    ASSERT_TRUE(plainFromNull.Ok()) << plainFromNull.error;
    EXPECT_EQ(plainFromNull.value.Text, "");
    EXPECT_TRUE(plainFromNull.value.Ints.empty());
    // A plain field never writes null.
    EXPECT_EQ(Bytes(NullReadsEmpty{"", {}}), Bytes(empties));
}

TEST(Serializer, RecordLackingAFieldKeepsItsDefaultAndReportsIt)
{
    // A record carries field ids but no type or field names, so the bytes of this type can be read
    // as a RowExample that lacks fields 1 to 3.
    struct KeyOnly {
        std::string Key;
        static const Kavro::ClassDescriptor<KeyOnly>& Descriptor()
        {
            static const Kavro::ClassDescriptor<KeyOnly> d{"KeyOnly", {KAVRO_FIELD(KeyOnly, 0, Key)}};
            return d;
        }
    };
    auto back = Read<RowExample>(Bytes(KeyOnly{"k"}));
    ASSERT_TRUE(back.Ok()) << back.error;
    EXPECT_EQ(back.value.Key, "k");
    EXPECT_EQ(back.value.Grade, 0);
    // Absent fields give warnings, not an error, in the order of their ids. Note is optional and
    // gets a different wording from the other two.
    EXPECT_EQ(back.warnings,
              (std::vector<std::string>{"RowExample.Grade: 1 is not optional and not set!",
                                        "RowExample.Stats: 2 is not optional and not set!",
                                        "RowExample.Note: 3 is optional!"}));
}

// ---- limits and errors ----------------------------------------------------------------------------

TEST(Serializer, StringLimitsAndInvalidUtf8)
{
    // The limit is exclusive: 65535 bytes are refused and 65534 are accepted.
    EXPECT_EQ(Serializer::Serialize(std::string(65535, 'x')).error,
              "Could not serialize String Error: Serialize(string) too long: 65535! Maximal length: 65535");
    EXPECT_TRUE(Serializer::Serialize(std::string(65534, 'x')).Ok());
    // The length is checked before the contents are read. These four bytes announce 65535
    // characters and nothing follows, yet the complaint is about the length and not about running
    // out of bytes.
    std::vector<std::uint8_t> tooLong{0xFF, 0xFF, 0x00, 0x00};
    EXPECT_EQ(Read<std::string>(tooLong).error,
              "Could not deserialize String Error: ReadString() too long: 65535! Maximal length: 65535");
    // 0xC3 opens a two-byte character that 'b' does not continue, so it alone becomes U+FFFD and
    // 'b' survives. The literal is split because \xBD followed directly by b would be read as one
    // longer hex escape.
    EXPECT_EQ(Read<std::string>({3, 0, 0, 0, 'a', 0xC3, 'b'}).value,
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Read<std::string>({}).error,
              "Could not deserialize String Error: ByteReader:ReadBytes out of range: (4) Buffer sz:0 pos:0");
    EXPECT_EQ(Read<bool>({}).error,
              "Could not deserialize Boolean Error: ByteReader:ReadByte out of range:Buffer sz:0 pos:0");
    // A 13-byte array header announces one element, whose length is then -5. The message names the
    // element, since -1 is the negative length that stands for null.
    EXPECT_EQ(Read<std::vector<std::string>>({0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0xFB, 0xFF, 0xFF, 0xFF}).error,
              "Could not deserialize String[] Error: element 0: ByteReader ReadBytes -5");
}

TEST(Serializer, ArraysNeedRankOneAndLowerBoundZero)
{
    // The rank follows the null flag, and rank 2 brings a second count and lower bound. Both
    // headers are otherwise well formed, so the rank and the bound are what get refused.
    EXPECT_EQ(Read<std::vector<std::int32_t>>({0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).error,
              "Could not deserialize Int32[] Error: array rank 2 is not supported (must be 1)");
    EXPECT_EQ(Read<std::vector<std::int32_t>>({0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0}).error,
              "Could not deserialize Int32[] Error: array lower bound 1 is not supported (must be 0)");
    // The count claims 2147483647 elements while no bytes are left, so it has to be refused for
    // not fitting the data. The same four bytes set to 0xFF read as -1, because the count is
    // signed.
    const auto huge = Read<std::vector<std::int32_t>>({0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0});
    EXPECT_NE(huge.error.find("array count 2147483647 does not fit"), std::string::npos) << huge.error;
    const auto negative = Read<std::vector<std::int32_t>>({0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0});
    EXPECT_NE(negative.error.find("negative array count -1"), std::string::npos) << negative.error;
}

TEST(Serializer, DuplicateFieldIdIsADeclarationError)
{
    // Two fields claim id 0, so a reader could not tell which one a stored id means. The mistake
    // surfaces in the result of the first use, with the type and the id named.
    struct Twice {
        std::int32_t A = 0;
        std::int32_t B = 0;
        static const Kavro::ClassDescriptor<Twice>& Descriptor()
        {
            static const Kavro::ClassDescriptor<Twice> d{"Twice", {KAVRO_FIELD(Twice, 0, A), KAVRO_FIELD(Twice, 0, B)}};
            return d;
        }
    };
    EXPECT_EQ(Serializer::Serialize(Twice{}).error,
              "Could not serialize Twice Error: Type: Twice already contains a field with serialize id: 0");
}

// ---- corrupted table files ------------------------------------------------------------------------

class CorruptTableTest : public Vessa::Test::TableFixture {
protected:
    // The unscrambled one-row file of RowExample {"a", 2, [POWER], null}.
    std::vector<std::uint8_t> Plain()
    {
        // One short row keeps the file small and its offsets fixed. Changing a value's length
        // here, such as the key "a", would shift the offsets used by the patches below.
        RowExample row;
        row.Key = "a";
        row.Grade = 2;
        row.Stats = {ETestStat::POWER};
        Kavro::List<RowExample> list{row};
        return Bytes(list);
    }
    Pellam::Table::LoadStatus LoadPlain(std::vector<std::uint8_t> plain)
    {
        // Encrypt refuses empty data, so a file of length zero goes to the loader as it is. Other
        // data is scrambled after the damage was done, because the stride depends on the final
        // length and the damage is meant for the plain layout.
        if (!plain.empty()) {
            SecurityHelper::Encrypt(plain, Vessa::Test::kTestKey);
        }
        return table.LoadFromBinary(plain);
    }
    // The table lives for the whole test, so rows from a good load are still there when a later
    // load fails.
    Pellam::Table::Table<RowExample> table{"Example"};
};

TEST_F(CorruptTableTest, EveryTruncationFailsCleanlyNamingTheTable)
{
    const std::vector<std::uint8_t> plain = Plain();
    ASSERT_TRUE(LoadPlain(plain));
    ASSERT_EQ(table.Count(), 1u);
    // The lengths run from zero to one byte short of the whole file, so a cut inside a count, a
    // size, an id or a value is covered.
    for (std::size_t length = 0; length < plain.size(); ++length) {
        const auto status =
            LoadPlain(std::vector<std::uint8_t>(plain.begin(), plain.begin() + static_cast<long>(length)));
        EXPECT_FALSE(status) << length;
        // Searching backwards from position 0 can match just the start of the text, so this means
        // "begins with".
        EXPECT_EQ(status.error.rfind("TableExample: ", 0), 0u) << status.error;
        // The row from the good load must survive: a failed load may not empty or half replace the
        // table.
        EXPECT_EQ(table.Count(), 1u);
    }
}

TEST_F(CorruptTableTest, BadCountsLengthsAndFieldIdsFailWithTheirCause)
{
    // A patch overwrites bytes in place and keeps the size, so the other offsets stay valid and
    // one thing is wrong at a time.
    struct Case {
        const char* name;
        // At offset 8 the patch sets the inheritance count to 1. The next byte, in truth the field
        // count 4, is then read as an inheritance index, hence the 4 in that message.
        std::size_t offset;
        // Patches are written lowest byte first: 0x60, 0xEA is 60000, 0xFB followed by three 0xFF
        // is -5, and 0x00, 0x01 opens 256. The string length uses -2 because -1 would be a legal
        // null.
        std::vector<std::uint8_t> patch;
        // The message has to match from its first character, so the chain of contexts from table
        // to list, element and field is checked as well. A row flagged null passes the
        // deserializer and is refused later for having no key.
        const char* message;
    };
    // Offsets into Plain(): 1 row count, 3 row blob size, 7 row flag, 8 inheritance count, 10 field 0 id,
    // 11 Key length, 22 Stats blob size.
    const Case cases[] = {
        {"oversized row count",
         1,
         {0x60, 0xEA},
         "TableExample: Could not deserialize List<RowExample> Error: list count 60000 does not fit"},
        {"negative row length",
         3,
         {0xFB, 0xFF, 0xFF, 0xFF},
         "TableExample: Could not deserialize List<RowExample> Error: element 0: ByteReader ReadBytes -5"},
        {"oversized row length",
         3,
         {0x00, 0x01, 0x00, 0x00},
         "TableExample: Could not deserialize List<RowExample> Error: element 0: ByteReader:ReadBytes out of range: "
         "(256) "},
        {"null row", 7, {0x01}, "TableExample: row 0 has no key"},
        {"inheritance index",
         8,
         {0x01},
         "TableExample: Could not deserialize List<RowExample> Error: element 0: Could not deserialize RowExample "
         "Error: "
         "Type: RowExample has no derived class for inheritance index 4"},
        {"unknown field id",
         10,
         {0x09},
         "TableExample: Could not deserialize List<RowExample> Error: element 0: Could not deserialize RowExample "
         "Error: 9 not found!"},
        {"negative string length",
         11,
         {0xFE, 0xFF, 0xFF, 0xFF},
         "TableExample: Could not deserialize List<RowExample> Error: element 0: Could not deserialize RowExample "
         "Error: "
         "field 0 (Key): ByteReader ReadBytes -2"},
        {"oversized nested blob",
         22,
         {0x7F, 0x00, 0x00, 0x00},
         "TableExample: Could not deserialize List<RowExample> Error: element 0: Could not deserialize RowExample "
         "Error: "
         "field 2 (Stats): ByteReader:ReadBytes out of range: (127) "},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = Plain();
        std::copy(c.patch.begin(), c.patch.end(), bytes.begin() + static_cast<long>(c.offset));
        const auto status = LoadPlain(bytes);
        EXPECT_FALSE(status) << c.name;
        EXPECT_EQ(status.error.rfind(c.message, 0), 0u) << c.name << ": " << status.error;
    }
}

} // namespace
