/*
 * Checks the binary form of a described record and the name lookup of enums against the row types
 * of the test support header. A record is written through its codec, compared byte for byte with a
 * hand-worked example and read back into a fresh object. The enum checks go through the same
 * codecs and the class descriptor, and cover enums declared in a foreign namespace, with and
 * without registered names.
 */
#include "tests/support/tables/test_rows.h"

#include <gtest/gtest.h>

namespace Other {
// Values with gaps, so a lookup that confused a value with its position would be noticed.
enum class EDeclaredElsewhere : std::int32_t {
    FIRST = 3,
    SECOND = 7,
};
ENGINE_ENUM_NAMES(EDeclaredElsewhere, FIRST, SECOND)
enum class EWithoutNames : std::int32_t {
    // Left without a name list on purpose: its name comes back empty and its type carries no enum
    // info.
    ONLY = 1,
};
} // namespace Other

namespace {

using Kavro::ByteReader;
using Kavro::ByteWriter;
using Kavro::Serialization::Byte::ReadState;
using Vessa::Test::ETestStat;
using Vessa::Test::RowExample;

// The writer collects errors instead of throwing, so they are checked before the bytes are taken.
std::vector<std::uint8_t> WriteRecord(const RowExample& row)
{
    ByteWriter w;
    Kavro::ValueCodec<RowExample>::Write(w, row);
    EXPECT_TRUE(w.Ok()) << w.Error();
    return w.TakeBytes();
}

TEST(ClassDescriptor, WorkedExampleRecordIsByteExact)
{
    // Note is left unset, which covers the null case.
    RowExample row;
    row.Key = "a";
    row.Grade = 2;
    row.Stats = {ETestStat::POWER};
    // Multi-byte numbers are little-endian. The 21 bytes of Stats are 5 for flag and rank, 8 for
    // length and lower bound, and 8 for the element's size and value. A null string is written as
    // length -1, four 0xFF bytes, which keeps it apart from an empty one.
    const std::vector<std::uint8_t> expected = {
        0x00, 0x00, 0x04,                               // flag, inheritance count, field count
        0x00, 0x01, 0x00, 0x00, 0x00, 'a',              // 0 Key: string "a"
        0x01, 0x02, 0x00, 0x00, 0x00,                   // 1 Grade: Int32 2
        0x02, 0x15, 0x00, 0x00, 0x00,                   // 2 Stats: nested blob of 21 bytes
        0x00, 0x01, 0x00, 0x00, 0x00,                   //   flag, rank 1
        0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // length 1, lower bound 0
        0x04, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, //   element: nested Int32 4, POWER
        0x03, 0xFF, 0xFF, 0xFF, 0xFF,                   // 3 Note: null string
    };
    const std::vector<std::uint8_t> bytes = WriteRecord(row);
    EXPECT_EQ(bytes, expected);

    ReadState state;
    ByteReader r(bytes, state);
    RowExample back;
    EXPECT_TRUE(Kavro::ValueCodec<RowExample>::Read(r, back));
    ASSERT_TRUE(r.Ok()) << state.error;
    // A matching record must not even warn, as a warning would not make the read fail.
    EXPECT_TRUE(state.warnings.empty());
    EXPECT_EQ(back.Key, "a");
    EXPECT_EQ(back.Grade, 2);
    EXPECT_EQ(back.Stats, std::vector<ETestStat>{ETestStat::POWER});
    EXPECT_FALSE(back.Note.has_value());
}

TEST(ClassDescriptor, EnumNamesComeFromTheDeclaration)
{
    EXPECT_EQ(Kavro::EnumName(ETestStat::ARMOR), "ARMOR");
    EXPECT_EQ(Kavro::EnumName(ETestStat::NONE), "NONE");
    EXPECT_EQ(static_cast<int>(ETestStat::ARMOR), 5);
    EXPECT_EQ(Kavro::EnumFromName<ETestStat>("NONE"), ETestStat::NONE);
    EXPECT_EQ(Kavro::EnumFromName<ETestStat>("MISSING"), std::nullopt);
    EXPECT_EQ(Kavro::EnumName(Vessa::Test::ETestTag::SCATTER), "SCATTER");
    EXPECT_EQ(Kavro::EnumName(Other::EDeclaredElsewhere::SECOND), "SECOND");
    EXPECT_EQ(Kavro::EnumFromName<Other::EDeclaredElsewhere>("FIRST"), Other::EDeclaredElsewhere::FIRST);
    EXPECT_EQ(Kavro::ValueCodec<Other::EDeclaredElsewhere>::Type().enumInfo->Entries().size(), 2u);
    EXPECT_EQ(Kavro::EnumName(Other::EWithoutNames::ONLY), "");
    EXPECT_EQ(Kavro::ValueCodec<Other::EWithoutNames>::Type().enumInfo, nullptr);
    const Kavro::ClassInfo& info = RowExample::Descriptor();
    ASSERT_EQ(info.Fields().size(), 4u);
    EXPECT_EQ(info.FindByName("Stats")->Type().name, "ETestStat[]");
    // Ids count from 0, so 3 is the last of the four fields, Note, the one written as null above.
    EXPECT_TRUE(info.FindById(3)->optional);
    EXPECT_TRUE(info.DeclarationError().empty());
}

} // namespace
