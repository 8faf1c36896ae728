// GamePaletteAsset: the game's colours ("DataAsset/game_palette.asset"). Colours are written
// {"r": 1, "g": 0.5, "b": 0, "a": 1} or [r, g, b, a] (floats 0..1); curves as
// [{"time", "value", "inTangent", "outTangent"}]; gradients as {"mode": "BLEND" | "FIXED",
// "colorKeys": [{"color", "time"}], "alphaKeys": [{"alpha", "time"}]} (engine/codec/json_math.h).
// Enumerations by member name (a tag set may join names with "|") or number. Colours other than
// the skill tags' start at transparent black.
#pragma once

#include <optional>
#include <vector>

#include "engine/codec/json_fields.h"
#include "engine/codec/json_math.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "game/skills/stats/e_stat.h"
#include "game/tables/rows/shared_enums.h"

namespace korvane {

struct SkillTagColor {
    ESkillAttributeTag tag = ESkillAttributeTag::NONE;
    engine::Color color = engine::Color::White();
    ENGINE_JSON_FIELDS(tag, color)
};

struct CubeStatColor {
    EStat Stat = EStat::HP;
    engine::Color ActiveColor = engine::Color::Clear();
    engine::Color ActiveEffectColor = engine::Color::Clear();
    engine::Color InactiveColor = engine::Color::Clear();
    ENGINE_JSON_FIELDS(Stat, ActiveColor, ActiveEffectColor, InactiveColor)
};

struct StatColor {
    engine::Color PositiveColor = engine::Color::Clear();
    engine::Color EqualColor = engine::Color::Clear();
    engine::Color NegativeColor = engine::Color::Clear();
    ENGINE_JSON_FIELDS(PositiveColor, EqualColor, NegativeColor)
};

struct ProgressColor {
    engine::Color PositiveColor = engine::Color::Clear();
    engine::Color NegativeColor = engine::Color::Clear();
    ENGINE_JSON_FIELDS(PositiveColor, NegativeColor)
};

struct DiceGradeColor {
    EDiceGrade Grade = EDiceGrade::RARE;
    engine::Color Color = engine::Color::Clear();
    ENGINE_JSON_FIELDS(Grade, Color)
};

struct BoostColor {
    engine::Color PositiveColor = engine::Color::Clear();
    engine::Color OverColor = engine::Color::Clear();
    ENGINE_JSON_FIELDS(PositiveColor, OverColor)
};

struct GamePaletteAsset {
    std::vector<engine::Color> TierColors;
    std::vector<engine::AnimationCurve> AnimEffectCurve;
    engine::Gradient AnimEffectGradient;
    std::vector<engine::Color> UiFormationEffectCellColor;
    std::vector<korvane::SkillTagColor> SkillTagColor;
    std::vector<korvane::CubeStatColor> CubeStatColors;
    korvane::StatColor StatColor;
    engine::Color EnoughCurrency = engine::Color::Clear();
    engine::Color NotEnoughCurrency = engine::Color::Clear();
    korvane::ProgressColor ProgressColor;
    std::vector<korvane::DiceGradeColor> DiceGradeColor;
    korvane::BoostColor BoostColor;
    ENGINE_JSON_FIELDS(TierColors, AnimEffectCurve, AnimEffectGradient, UiFormationEffectCellColor, SkillTagColor,
                       CubeStatColors, StatColor, EnoughCurrency, NotEnoughCurrency, ProgressColor, DiceGradeColor,
                       BoostColor)
};

} // namespace korvane
