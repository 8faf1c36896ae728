/*
 * Checks the grade text helpers: which localisation key belongs to a grade value, and how the
 * localised name is wrapped in a colour tag.
 */
#include "game/screens/widgets/const_str.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(ConstStrTest, TheGradeKeysAreThoseOfTheThreeGradesAndEmptyForAnyOtherValue)
{
    const struct {
        int grade;
        std::string_view key;
    } cases[] = {
        {0, "RICH_TEXT_TIER_RARE"}, {1, "RICH_TEXT_TIER_EPIC"}, {2, "RICH_TEXT_TIER_LEGEND"}, {3, ""}, {-1, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(ConstStr::LK_GradeTextColored(static_cast<EDiceGrade>(c.grade)), c.key) << c.grade;
        // No key means no text at all, so a value outside 0 to 2 must not leave an empty pair of
        // colour tags.
        if (c.key.empty()) {
            EXPECT_EQ(ConstStr::GradeTextColored(static_cast<EDiceGrade>(c.grade)), "") << c.grade;
        }
    }
}

TEST(ConstStrTest, AGradeTextIsItsLocalisedNameInTheGradesColour)
{
    const std::string text = ConstStr::GradeTextColored(EDiceGrade::EPIC);
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(text.rfind("<color=#D063F4>", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - 8), "</color>") << text;
}

} // namespace
} // namespace korvane
