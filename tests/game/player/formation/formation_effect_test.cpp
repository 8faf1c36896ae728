/*
 * Checks the value a FormationEffect shows and reports for a level. The effect starts with its
 * row's default value; ApplyLevelValueText works out the value for a level, returns it as text and
 * leaves it behind for GetStatValue to read. ValueRichText adds a colour that depends on how the
 * level compares with the active one.
 */
#include "game/player/formation/formation_effect.h"

#include <gtest/gtest.h>

#include "engine/runtime/headless_runner.h"
#include "game/player/formation/grid_coords_asset.h"
#include "game/skills/stats/stat_system.h"
#include "game/tables/rows/row_formation_ability.h"
#include "tests/game/player/formation/formation_fixture.h"

namespace korvane {
namespace {

class FormationEffectTest : public testing::FormationFixture {
protected:
    // The two lists belong together by index: the first extra value goes with the first extra
    // step, and so on.
    static Vessa::RowFormationAbility Ability(EStatOperate display, float value, float step,
                                              std::vector<std::int32_t> extraSteps, std::vector<float> extraValues)
    {
        Vessa::RowFormationAbility row;
        row.Key = "fa";
        row.StatType = EStat::POWER;
        row.StatOp = display;
        row.DefaultValue = value;
        row.IncreasementValue = step;
        row.AddStatRequireLevel = std::move(extraSteps);
        row.AddStatValue = std::move(extraValues);
        return row;
    }
    std::shared_ptr<const GridCoordsAsset> cells = std::make_shared<GridCoordsAsset>();
};

TEST_F(FormationEffectTest, TheValueTextShowsTheFinalValueAtALevel)
{
    // At level 1 this gives 0.05 + 1 * 0.02 + 0.01 = 0.08, and at level 3 it is 0.05 + 3 * 0.02 +
    // 0.01 + 0.03 = 0.15. The extra of step 0 counts from level 1, so level 0 stays at 0.05.
    const auto percent = Ability(EStatOperate::PERCENTAGE, 0.05f, 0.02f, {0, 2}, {0.01f, 0.03f});
    const auto absolute = Ability(EStatOperate::ABSOLUTE, 20.0f, 5.0f, {}, {});
    struct Case {
        const char* name;
        const Vessa::RowFormationAbility* row;
        int level;
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"level 1 with the extra value of step 0", &percent, 1, "8%", 0.08},
        {"level 3 with the extra values of steps 0 and 2", &percent, 3, "15%", 0.15},
        {"level 0 is the row's value", &percent, 0, "5%", 0.05},
        {"an absolute row as a plain value", &absolute, 2, "30", 30.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FormationEffect effect(cells, *c.row);
        EXPECT_NEAR(effect.GetStatValue(EStat::POWER), c.row->DefaultValue, 1e-6) << "battle's value before any text";
        EXPECT_EQ(effect.ApplyLevelValueText(c.level), c.text);
        EXPECT_NEAR(effect.GetStatValue(EStat::POWER), c.value, 1e-9);
        EXPECT_EQ(effect.GetStatValue(EStat::HP), 0.0);
        // A second text starts again from the row's value.
        EXPECT_EQ(effect.ApplyLevelValueText(c.level), c.text);
    }
}

TEST_F(FormationEffectTest, TheColouredTextComparesTheLevelWithTheActiveOne)
{
    engine::HeadlessRunner runner;
    // The colours come from this asset, given as red, green, blue and alpha from 0 to 1, and
    // appear in the text as eight hex digits. The asset has to be written before a coloured text
    // is asked for.
    WriteCells("DataAsset/game_palette.asset",
               R"({"StatColor": {"PositiveColor": [0, 1, 0, 1], "EqualColor": [1, 1, 1, 1],
                   "NegativeColor": [1, 0, 0, 1]}})");
    const auto row = Ability(EStatOperate::ABSOLUTE, 20.0f, 5.0f, {}, {});
    const FormationEffect effect(cells, row);
    ASSERT_EQ(effect.ActiveLevel, 1);
    // With the active level at 1, the same level gets the equal colour, a higher one the positive
    // and a lower one the negative. The numbers are 20 plus 5 per level.
    EXPECT_EQ(effect.ValueRichText(1), "<color=#FFFFFFFF>25</color>");
    EXPECT_EQ(effect.ValueRichText(2), "<color=#00FF00FF>30</color>");
    EXPECT_EQ(effect.ValueRichText(0), "<color=#FF0000FF>20</color>");
}

} // namespace
} // namespace korvane
