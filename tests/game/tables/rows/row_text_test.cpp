// Texts the rows give: stat value texts, the stat ability's value text, descriptions.
#include <gtest/gtest.h>

#include <string>

#include "game/skills/stats/i_stat_row.h"
#include "game/tables/rows/row_active_skill_modifier.h"
#include "game/tables/rows/row_slot_effect.h"
#include "game/tables/rows/row_stat.h"
#include "game/tables/rows/row_stat_ability.h"
#include "game/tables/rows/row_text.h"

namespace Vessa {
namespace {

using korvane::EStat;
using korvane::EStatOperate;

// The row needs nothing but IsRate here, since the multiply flag and the number of digits are
// passed in with the value.
TEST(RowStatValueText, Cases)
{
    struct Case {
        bool isRate;
        double value;
        bool isMultiply;
        int digits;
        const char* expected;
    };
    // Percentages are scaled before rounding: 0.1234 becomes 12.34 and, with one digit, 12.3.
    // Exact halves go to the even neighbour. The digits are an upper limit, so 3 with two digits
    // stays "3" without trailing zeros.
    const Case cases[] = {
        {true, -0.25, false, 1, "25%"}, // a rate shows its magnitude as a percentage
        {true, 0.1234, false, 1, "12.3%"},
        {true, 0.125, false, 1, "12.5%"},
        {false, 0.125, true, 0, "12%"},            // the multiply flag on a plain stat; 12.5 → 12
        {false, 1234567.5, false, 0, "1,234,568"}, // thousands separators; 1234567.5 → even 1234568
        {false, -98765.4321, false, 2, "98,765.43"},
        {false, 12.5, false, 0, "12"},
        {false, 3, false, 2, "3"},
        {false, 0.5, true, 2, "50%"},
    };
    for (const Case& c : cases) {
        RowStat row;
        row.IsRate = c.isRate;
        EXPECT_EQ(row.GetValueText(c.value, c.isMultiply, c.digits), c.expected) << c.value;
    }
}

// A Stat table of RowStat rows, installed for the stat operations.
class StatRowsFixture : public testing::Test {
protected:
    class Table final : public korvane::IStatRowSource {
    public:
        int Count() const override { return korvane::kStatCount; }
        // The key is used directly as the array index, so row k must hold key k, as SetUp
        // arranges, and a key must lie between 0 and kStatCount - 1.
        const korvane::IStatRow* Get(EStat key) const override { return &rows[static_cast<int>(key)]; }
        RowStat rows[korvane::kStatCount];
    };

    void SetUp() override
    {
        for (int k = 0; k < korvane::kStatCount; ++k)
            table.rows[k].Key = static_cast<EStat>(k);
        table.rows[static_cast<int>(EStat::POWER)].OpDecimalDigit = 1;
        table.rows[static_cast<int>(EStat::CRIRATE)].IsRate = true;
        table.rows[static_cast<int>(EStat::CRIRATE)].OpDecimalDigit = 1;
        // The previous source has to be read before it is replaced. The table is a member of the
        // fixture and dies with it, so TearDown must put the old pointer back or the process-wide
        // source would dangle.
        m_previous = korvane::StatRows::Source();
        korvane::StatRows::SetSource(&table);
    }
    void TearDown() override
    {
        korvane::StatRows::SetSource(m_previous);
        // The localizer is shared by the process too; clearing it keeps one test's texts out of
        // the next.
        RowText::SetLocalizer(nullptr);
    }

    Table table;
    const korvane::IStatRowSource* m_previous = nullptr;
};

TEST_F(StatRowsFixture, StatAbilityValueStr)
{
    RowStatAbility ability;
    ability.StatType = EStat::POWER;
    ability.StatOp = EStatOperate::ABSOLUTE;
    ability.Value = 1234.56f;
    EXPECT_EQ(ability.ValueStr(), "1,234.6"); // two decimals first (1234.56), then one
    ability.StatOp = EStatOperate::PERCENTAGE;
    // POWER shows one decimal, so without the first rounding to two decimals this would read
    // 15.5%.
    ability.Value = 0.155f;
    EXPECT_EQ(ability.ValueStr(), "16%"); // 0.155f rounds to 0.16, shown as 16
    ability.StatType = EStat::CRIRATE;
    // CRIRATE is a rate, so even an absolute operation is shown as a percentage, and without its
    // sign.
    ability.StatOp = EStatOperate::ABSOLUTE;
    ability.Value = -0.25f;
    EXPECT_EQ(ability.ValueStr(), "25%");
    EXPECT_STREQ(RowStatAbility::DESCRIPTION, "Table:RowStatAbility");
}

TEST_F(StatRowsFixture, DescriptionsAreLocalised)
{
    // An unknown key yields an empty text, which is what the "missing" case below relies on.
    RowText::SetLocalizer([](std::string_view key) -> std::string {
        if (key == "skill_desc")
            return "Cooldown {0}s, {1}% damage {{x}}";
        if (key == "slot_desc")
            return "More power";
        if (key == "broken_desc")
            return "Cooldown {2}";
        return {};
    });
    RowActiveSkillModifier modifier;
    modifier.SkillDesc = "skill_desc";
    modifier.SkillCoolTime = 1.5f;
    // The damage factor is multiplied by 100 for {1}, and the float's inexact 1.1 must still print
    // as 110. Doubled braces in the text come out as single ones.
    modifier.SkillDam = 1.1f;
    EXPECT_EQ(modifier.GetDesc(), "Cooldown 1.5s, 110% damage {x}");
    modifier.SkillCoolTime = 0.1f;
    modifier.SkillDam = 0.25f;
    EXPECT_EQ(modifier.GetDesc(), "Cooldown 0.1s, 25% damage {x}");
    modifier.SkillDesc = "missing";
    EXPECT_EQ(modifier.GetDesc(), "");
    modifier.SkillDesc = "broken_desc"; // a placeholder without its argument: the text as it stands
    EXPECT_EQ(modifier.GetDesc(), "Cooldown {2}");

    RowSlotEffect slot;
    slot.DescKey = "slot_desc";
    EXPECT_EQ(slot.Desc(), "More power");
}

} // namespace
} // namespace Vessa
