/*
 * Feeds ISO 8601 texts to the parser through two parameterised suites: one compares the resulting
 * UTC instant tick by tick, the other expects no value. The accepted table covers optional
 * seconds, fractions and zone offsets. The rejected one covers wrong field widths, impossible
 * dates, stray characters and instants outside the DateTime range.
 */
#include "engine/text/iso8601.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct AcceptCase {
    const char* text;
    DateTime expectedUtc;
};

class Iso8601Accepts : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(Iso8601Accepts, YieldsTheUtcInstant)
{
    const AcceptCase& c = GetParam();
    const std::optional<DateTime> parsed = ParseIso8601(c.text);
    // The assertion stops the test on a failed parse, since the lines below dereference the
    // optional.
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(parsed->Ticks(), c.expectedUtc.Ticks()) << c.text;
    EXPECT_EQ(parsed->Kind(), EDateTimeKind::UTC);
}

// Shared by rows with different offsets: 23:07:09 at +09:00 minus nine hours and 08:37:09 at
// -05:30 plus five and a half hours both land on 14:07:09 UTC.
const DateTime kBase(2024, 3, 5, 14, 7, 9);

// A second has 10,000,000 ticks, so .5 is 5,000,000. Fraction digits past the seventh are cut, not
// rounded: .123456789 gives 1,234,567. An offset may carry the date across a month: 01:00 on 1
// March 2024 at +02:00 is 23:00 on 29 February.
INSTANTIATE_TEST_SUITE_P(Cases, Iso8601Accepts,
                         ::testing::Values(AcceptCase{"2024-03-05T14:07:09Z", kBase},
                                           AcceptCase{"2024-03-05T14:07:09", kBase}, // no zone: UTC
                                           AcceptCase{"2024-03-05T14:07Z", DateTime(2024, 3, 5, 14, 7, 0)},
                                           AcceptCase{"2024-03-05T14:07:09.5Z", kBase.AddTicks(5'000'000)},
                                           AcceptCase{"2024-03-05T14:07:09,25Z", kBase.AddTicks(2'500'000)},
                                           AcceptCase{"2024-03-05T14:07:09.1234567Z", kBase.AddTicks(1'234'567)},
                                           AcceptCase{"2024-03-05T14:07:09.123456789Z", kBase.AddTicks(1'234'567)},
                                           AcceptCase{"2024-03-05T23:07:09+09:00", kBase},
                                           AcceptCase{"2024-03-05T08:37:09-05:30", kBase},
                                           AcceptCase{"2024-03-05T14:07:09+00:00", kBase},
                                           AcceptCase{"2024-03-01T01:00:00+02:00", DateTime(2024, 2, 29, 23, 0, 0)},
                                           AcceptCase{"2023-12-31T23:30:00-01:00", DateTime(2024, 1, 1, 0, 30, 0)},
                                           AcceptCase{"0001-01-01T00:00:00Z", DateTime::MinValue()},
                                           AcceptCase{"9999-12-31T23:59:59.9999999Z", DateTime::MaxValue()},
                                           AcceptCase{"2024-03-05T14:07:09+14:00", kBase.AddHours(-14)}));

class Iso8601Rejects : public ::testing::TestWithParam<const char*> {};

TEST_P(Iso8601Rejects, Garbage) { EXPECT_FALSE(ParseIso8601(GetParam()).has_value()) << GetParam(); }

// Limits sit just past accepted rows: ten fraction digits against nine, +15:00 against +14:00. The
// rows for year 1 at +01:00 and year 9999 at -01:00 are well formed, but their UTC instants fall
// outside the range of DateTime.
INSTANTIATE_TEST_SUITE_P(Cases, Iso8601Rejects,
                         ::testing::Values("", "garbage", "2024-03-05", "2024-03-05T", "2024-03-05 14:07:09Z",
                                           "2024-3-5T14:07:09Z", "24-03-05T14:07:09Z", "2024-02-30T00:00:00Z",
                                           "2023-02-29T00:00:00Z", "2024-13-01T00:00:00Z", "2024-00-01T00:00:00Z",
                                           "2024-03-05T24:00:00Z", "2024-03-05T14:60:00Z", "2024-03-05T14:07:60Z",
                                           "2024-03-05T14:07:09.Z", "2024-03-05T14:07:09.1234567890Z",
                                           "2024-03-05T14:07:09+0900", "2024-03-05T14:07:09+09",
                                           "2024-03-05T14:07:09+15:00", "2024-03-05T14:07:09+09:60",
                                           "2024-03-05T14:07:09Zjunk", " 2024-03-05T14:07:09Z", "2024-03-05T14:07:09Z ",
                                           "2024-03-05t14:07:09Z", "2024-03-05T14:07:09z", "2024-03-05T14:7:09Z",
                                           "0001-01-01T00:00:00+01:00", "9999-12-31T23:59:59-01:00",
                                           "abcd-ef-ghTij:kl:mnZ", "+2024-03-05T14:07:09Z", "2024-03-05T14:07:09.+1Z"));

} // namespace
} // namespace engine
