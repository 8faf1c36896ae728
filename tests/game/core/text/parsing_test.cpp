/*
 * Pins down how texts and number lists become vectors, angles, numbers, time spans and enum
 * values, and which inputs are refused. The text parsers answer a refusal with an empty optional,
 * while ToEnum falls back to a default value and may log an error. The tests share no state, so
 * their order does not matter.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "engine/log/log.h"
#include "game/core/math/geometry_extensions.h"
#include "game/core/text/type_extensions.h"

using korvane::StringExtension;
using korvane::Vector3Extension;
using Pellam::Extensions::TypeExtensions;

namespace {

TEST(StringExtension, ToVector2DropsTheFirstCharacter)
{
    // The first character is dropped unread, so "(" and "[" work alike, but a closing bracket
    // stays in the last number and spoils it.
    auto v = StringExtension::ToVector2("(120,80");
    ASSERT_TRUE(v.has_value());
    EXPECT_FLOAT_EQ(v->x, 120.0f);
    EXPECT_FLOAT_EQ(v->y, 80.0f);
    EXPECT_FALSE(StringExtension::ToVector2("(120,80)").has_value()); // "80)" is not a number
    EXPECT_FALSE(StringExtension::ToVector2("(120").has_value());
    EXPECT_FALSE(StringExtension::ToVector2("").has_value());
    // Two components are required and a third is ignored: "[1.5,-2,9" gives 1.5 and -2.
    auto extra = StringExtension::ToVector2("[1.5,-2,9");
    ASSERT_TRUE(extra.has_value());
    EXPECT_FLOAT_EQ(extra->y, -2.0f);
}

TEST(StringExtension, ReplaceAllReplacesEachCharacter)
{
    // The second argument is a set of single characters, not a substring, so "-" and "_" are
    // replaced wherever either one stands.
    EXPECT_EQ(StringExtension::ReplaceAll("a-b_c-d", "-_", " "), "a b c d");
    EXPECT_EQ(StringExtension::ReplaceAll("aa", "a", "bb"), "bbbb");
}

TEST(Vector3Extension, ParseByCountAndText)
{
    const std::array<float, 2> two = {1.0f, 2.0f};
    const std::array<float, 3> three = {1.0f, 2.0f, 3.0f};
    const engine::Vector3 ignored{9.0f, 9.0f, 9.0f};
    // The first argument never shows in the result. Two floats leave z at 0, while an empty span
    // gives One, not zero.
    EXPECT_EQ(Vector3Extension::Parse(ignored, std::span<const float>(two)), (engine::Vector3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(Vector3Extension::Parse(ignored, std::span<const float>(three)), (engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(Vector3Extension::Parse(ignored, std::span<const float>()), engine::Vector3::One());
    auto parsed = Vector3Extension::Parse(ignored, std::string_view("(1,2.5,-3)"));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, (engine::Vector3{1.0f, 2.5f, -3.0f}));
    // Unlike the span form, the text form needs three components; it also accepts the closing
    // bracket.
    EXPECT_FALSE(Vector3Extension::Parse(ignored, std::string_view("(1,2)")).has_value());
}

TEST(QuaternionExtensions, AnglesRoundTrip)
{
    using korvane::QuaternionExtensions;
    // The y angle must stay within ±π/2, the range an arcsine can return, or the round trip would
    // yield a different but equivalent set of angles.
    const engine::Vector3 angles{0.3f, -0.4f, 1.2f};
    const engine::Vector3 back = QuaternionExtensions::CoputeAngles(QuaternionExtensions::FromAngles(angles));
    EXPECT_NEAR(back.x, angles.x, 1e-5f);
    EXPECT_NEAR(back.y, angles.y, 1e-5f);
    EXPECT_NEAR(back.z, angles.z, 1e-5f);
    // At or beyond the pole (|t| >= 1 from rounding) the pitch is exactly ±π/2.
    EXPECT_EQ(QuaternionExtensions::ComputeYAngle({0.0f, 0.7072f, 0.0f, 0.7072f}), 1.5707964f);
    // Here 2 × 0.7072 × 0.7072 is about 1.00026, outside the arcsine's domain, so without the
    // limit the result would be NaN. The sign of y picks the pole.
    EXPECT_EQ(QuaternionExtensions::ComputeYAngle({0.0f, -0.7072f, 0.0f, 0.7072f}), -1.5707964f);
}

TEST(TypeExtensions, NumbersReadWholeTextsOnly)
{
    EXPECT_EQ(TypeExtensions::ToInt(" 42 "), 42);
    EXPECT_EQ(TypeExtensions::ToInt("+7"), 7);
    EXPECT_EQ(TypeExtensions::ToInt("-7"), -7);
    EXPECT_FALSE(TypeExtensions::ToInt("4x").has_value());
    // The value is above 2147483647, so it is refused rather than wrapped; ToLong takes the same
    // text.
    EXPECT_FALSE(TypeExtensions::ToInt("3000000000").has_value());
    EXPECT_EQ(TypeExtensions::ToLong("3000000000"), 3000000000LL);
    EXPECT_FLOAT_EQ(*TypeExtensions::ToFloat("1.5"), 1.5f);
    EXPECT_DOUBLE_EQ(*TypeExtensions::ToDouble("-2e3"), -2000.0);
    EXPECT_FALSE(TypeExtensions::ToDouble("").has_value());
    EXPECT_FALSE(TypeExtensions::ToDouble("nan").has_value());
}

TEST(TypeExtensions, TimeSpans)
{
    using engine::TimeSpan;
    // A lone number counts days, and two fields are hours and minutes.
    EXPECT_EQ(TypeExtensions::ToTimeSpan("3"), TimeSpan(3, 0, 0, 0));
    EXPECT_EQ(TypeExtensions::ToTimeSpan("01:30"), TimeSpan(1, 30, 0));
    EXPECT_EQ(TypeExtensions::ToTimeSpan("1.02:03:04.5"), TimeSpan(1, 2, 3, 4, 500));
    // The leading minus applies to the whole span.
    EXPECT_EQ(TypeExtensions::ToTimeSpan("-00:00:10"), TimeSpan(0, 0, -10));
    // Hours stop at 23 once written as a field, and days need a dot before them.
    EXPECT_FALSE(TypeExtensions::ToTimeSpan("24:00").has_value());
    EXPECT_FALSE(TypeExtensions::ToTimeSpan("1:2:3:4").has_value());
}

enum class ESample { ZERO = 0, ONE = 1, TEN = 10 };

TEST(TypeExtensions, ToEnumLogsAndGivesTheDefault)
{
    const std::array<std::pair<std::string_view, ESample>, 3> members = {
        {{"ZERO", ESample::ZERO}, {"ONE", ESample::ONE}, {"TEN", ESample::TEN}}};
    engine::ScopedLogCapture log;
    EXPECT_EQ(TypeExtensions::ToEnum<ESample>("TEN", members, "ESample"), ESample::TEN);
    EXPECT_EQ(TypeExtensions::ToEnum<ESample>("1", members, "ESample"), ESample::ONE);
    EXPECT_EQ(log.Count(engine::ELogLevel::ERROR), 0);
    EXPECT_EQ(TypeExtensions::ToEnum<ESample>("TWO", members, "ESample"), ESample::ZERO);
    EXPECT_TRUE(log.Contains("Enum:ESample 파싱 실패: TWO"));
    // A blank text gives the default silently: the error count stays at the 1 left by "TWO".
    EXPECT_EQ(TypeExtensions::ToEnum<ESample>(" ", members, "ESample"), ESample::ZERO);
    EXPECT_EQ(log.Count(engine::ELogLevel::ERROR), 1);
}

} // namespace
