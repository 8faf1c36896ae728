/*
 * Checks the palette lookups, which are static functions over one lazily loaded asset, against a
 * palette written to the temporary content folder. One test covers matching and fallback values,
 * the other how often the asset is read from the store. The second expects a fresh load even when
 * the first has already used the palette, so the loaded asset must not outlive a test.
 */
#include <gtest/gtest.h>

#include "game/services/palette/game_palette.h"
#include "tests/game/services/support/game_content_fixture.h"

namespace korvane {
namespace {

class GamePaletteTest : public testing::GameContentFixture {
protected:
    static void SetUpTestSuite()
    {
        GameContentFixture::SetUpTestSuite();
        // The data holds the edge cases on purpose: EPIC appears twice, PIERCING appears only in
        // combination, and colours are written as three numbers, four numbers and an object.
        Write("DataAsset/game_palette.asset", R"({
          "TierColors": [[1, 1, 1, 1], [0, 1, 0, 1]],
          "AnimEffectCurve": [[{"time": 0, "value": 0.05}, {"time": 1, "value": 0.3}]],
          "AnimEffectGradient": {"colorKeys": [{"color": [1, 0, 0], "time": 0}, {"color": [0, 0, 1], "time": 1}]},
          "SkillTagColor": [{"tag": "TARGETING|PIERCING", "color": [1, 0, 0, 1]}, {"tag": "TARGETING", "color": [0, 1, 0, 1]}],
          "CubeStatColors": [{"Stat": "POWER", "ActiveColor": [1, 0.5, 0, 1]}],
          "StatColor": {"PositiveColor": [0, 1, 0, 1], "EqualColor": [1, 1, 1, 1], "NegativeColor": [1, 0, 0, 1]},
          "EnoughCurrency": {"r": 1, "g": 1, "b": 1, "a": 1},
          "NotEnoughCurrency": [1, 0.2, 0.2, 1],
          "DiceGradeColor": [{"Grade": "EPIC", "Color": [0.6, 0, 1, 1]}, {"Grade": "EPIC", "Color": [0, 0, 0, 1]}],
          "BoostColor": {"PositiveColor": [0, 1, 0, 1], "OverColor": [1, 0, 0, 1]}
        })");
    }
};

TEST_F(GamePaletteTest, LookupsMatchExactlyAndTheFirstEntryWins)
{
    // Tags are bit flags, and the "TARGETING|PIERCING" text in the asset reads as the same
    // combined value.
    const auto both = static_cast<ESkillAttributeTag>(static_cast<int>(ESkillAttributeTag::TARGETING) |
                                                      static_cast<int>(ESkillAttributeTag::PIERCING));
    EXPECT_EQ(GamePalette::GetSkillTagColor(both), engine::Color::Red());
    EXPECT_EQ(GamePalette::GetSkillTagColor(ESkillAttributeTag::TARGETING), engine::Color::Green());
    EXPECT_EQ(GamePalette::GetSkillTagColor(ESkillAttributeTag::PIERCING), engine::Color::White())
        << "only the exact set matches";
    EXPECT_EQ(GamePalette::GetDiceGradeColor(EDiceGrade::EPIC), (engine::Color{0.6f, 0.0f, 1.0f, 1.0f}));
    // A grade with no entry falls back to white, whereas a missing cube stat gives a null pointer
    // that the caller has to handle.
    EXPECT_EQ(GamePalette::GetDiceGradeColor(EDiceGrade::LEGEND), engine::Color::White());
    ASSERT_NE(GamePalette::GetCubeStatColor(EStat::POWER), nullptr);
    // InactiveColor is left out of the asset, so it keeps its clear default.
    EXPECT_EQ(GamePalette::GetCubeStatColor(EStat::POWER)->InactiveColor, engine::Color::Clear());
    EXPECT_EQ(GamePalette::GetCubeStatColor(EStat::HP), nullptr);
    EXPECT_EQ(GamePalette::CurrencyColor(true), engine::Color::White());
    EXPECT_EQ(GamePalette::CurrencyColor(false), (engine::Color{1.0f, 0.2f, 0.2f, 1.0f}));
    EXPECT_EQ(GamePalette::StatPositiveColor(), engine::Color::Green());
    // The first number is printed and the comparison picks the colour: 1.5 is below 2 and gives
    // the positive green, 3 is above 2 and gives the negative red. A whole number prints without
    // decimals.
    EXPECT_EQ(GamePalette::GetFormationStatRichText(1.5, 2), "<color=#00FF00FF>1.5</color>");
    EXPECT_EQ(GamePalette::GetFormationStatRichText(3, 2), "<color=#FF0000FF>3</color>");
    const GamePaletteAsset* palette = GamePalette::Palette();
    ASSERT_NE(palette, nullptr);
    EXPECT_NEAR(palette->AnimEffectCurve[0].Evaluate(1.0f), 0.3f, 1e-5f);
    EXPECT_EQ(palette->TierColors.size(), 2u);
    // The gradient key has three numbers, so the match with opaque red shows that a missing alpha
    // is read as 1.
    EXPECT_EQ(palette->AnimEffectGradient.Evaluate(0.0f), engine::Color::Red());
}

TEST_F(GamePaletteTest, TheFirstLookupLoadsTheAssetOnce)
{
    // Counted from here because the store is shared by the process and an earlier test may have
    // loaded the asset.
    const int before = Store().LoadCount("DataAsset/game_palette.asset");
    const GamePaletteAsset* first = GamePalette::Palette();
    EXPECT_EQ(Store().LoadCount("DataAsset/game_palette.asset"), before + 1);
    GamePalette::CurrencyColor(true);
    GamePalette::GetSkillTagColor(ESkillAttributeTag::BOOM);
    EXPECT_EQ(GamePalette::Palette(), first);
    EXPECT_EQ(Store().LoadCount("DataAsset/game_palette.asset"), before + 1);
}

} // namespace
} // namespace korvane
