/*
 * Fills the palette asset from parsed JSON. The from_json at the end walks the top-level keys and
 * hands their values to small converters, and colours at every depth end up in ColorFromJson.
 * Absent top-level keys are tolerated, while an unknown enumeration name, a colour array of the
 * wrong length or a list entry without its required member throws out of from_json and leaves the
 * asset partly filled.
 */
#include "game/services/palette/game_palette_asset.h"

#include <stdexcept>
#include <string>

#include "game/services/assets/sprite_collection_assets.h"
#include "game/tables/serialization/enum_names.h"

namespace korvane {
namespace {

// Takes a number, cast without checking that a member has that value, or names joined by bars,
// whose values are ORed. For "A|B" with A = 1 and B = 4, the first pass finds the bar at 1, adds 1
// and moves start to 2; the second finds no bar, makes 1 | 4 = 5 and ends. Names are looked up
// exactly as cut, spaces included.
template <class E> E EnumFromJson(const nlohmann::json& json)
{
    if (json.is_number_integer())
        return static_cast<E>(json.get<std::int64_t>());
    const std::string text = json.get<std::string>();
    std::int64_t value = 0;
    std::size_t start = 0;
    // With <= a trailing bar is not skipped: for "A|" start reaches 2, the size of the text, and
    // the empty rest is looked up as a name too.
    while (start <= text.size()) {
        const std::size_t bar = text.find('|', start);
        const std::string part = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        auto member = Kavro::EnumFromName<E>(part);
        if (!member)
            throw std::invalid_argument("unknown member \"" + part + "\"");
        value |= static_cast<std::int64_t>(*member);
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return static_cast<E>(value);
}

// The fallback covers an absent key only; a key present with null throws in ColorFromJson instead.
engine::Color ColorOr(const nlohmann::json& json, const char* key, engine::Color fallback)
{
    return json.contains(key) ? ColorFromJson(json[key]) : fallback;
}

std::vector<engine::Color> Colors(const nlohmann::json& json, const char* key)
{
    std::vector<engine::Color> out;
    if (json.contains(key))
        for (const auto& item : json[key])
            out.push_back(ColorFromJson(item));
    return out;
}

engine::AnimationCurve CurveFromJson(const nlohmann::json& json)
{
    std::vector<engine::Keyframe> keys;
    for (const auto& key : json)
        keys.emplace_back(key.value("time", 0.0f), key.value("value", 0.0f), key.value("inTangent", 0.0f),
                          key.value("outTangent", 0.0f));
    return engine::AnimationCurve(std::move(keys));
}

// A colour key must have "color", or at() throws; a missing time reads as 0 and a missing alpha as
// 1. Any mode other than "FIXED" leaves the gradient in the mode it was built with.
engine::Gradient GradientFromJson(const nlohmann::json& json)
{
    engine::Gradient gradient;
    std::vector<engine::GradientColorKey> colors;
    std::vector<engine::GradientAlphaKey> alphas;
    if (json.contains("colorKeys"))
        for (const auto& key : json["colorKeys"])
            colors.emplace_back(ColorFromJson(key.at("color")), key.value("time", 0.0f));
    if (json.contains("alphaKeys"))
        for (const auto& key : json["alphaKeys"])
            alphas.emplace_back(key.value("alpha", 1.0f), key.value("time", 0.0f));
    gradient.SetKeys(std::move(colors), std::move(alphas));
    if (json.value("mode", std::string("BLEND")) == "FIXED")
        gradient.SetMode(engine::EGradientMode::FIXED);
    return gradient;
}

} // namespace

// The two forms treat a missing alpha differently: [1, 0.5, 0] is opaque, since a third number
// without a fourth gives alpha 1, while {"r": 1, "g": 0.5} gets blue 0 and alpha 0 and is fully
// transparent.
engine::Color ColorFromJson(const nlohmann::json& json)
{
    if (json.is_array()) {
        if (json.size() < 3 || json.size() > 4)
            throw std::invalid_argument("a colour array has 3 or 4 numbers");
        return {json[0].get<float>(), json[1].get<float>(), json[2].get<float>(),
                json.size() == 4 ? json[3].get<float>() : 1.0f};
    }
    return {json.value("r", 0.0f), json.value("g", 0.0f), json.value("b", 0.0f), json.value("a", 0.0f)};
}

// Meant for a freshly made asset: the plain colour lists are assigned, but curves, skill tags,
// cube stats and dice grades are appended to what is already there.
void from_json(const nlohmann::json& json, GamePaletteAsset& asset)
{
    asset.TierColors = Colors(json, "TierColors");
    if (json.contains("AnimEffectCurve"))
        for (const auto& curve : json["AnimEffectCurve"])
            asset.AnimEffectCurve.push_back(CurveFromJson(curve));
    if (json.contains("AnimEffectGradient"))
        asset.AnimEffectGradient = GradientFromJson(json["AnimEffectGradient"]);
    asset.UiFormationEffectCellColor = Colors(json, "UiFormationEffectCellColor");
    if (json.contains("SkillTagColor")) {
        for (const auto& item : json["SkillTagColor"])
            asset.SkillTagColor.push_back(
                {EnumFromJson<ESkillAttributeTag>(item.at("tag")), ColorOr(item, "color", engine::Color::White())});
    }
    if (json.contains("CubeStatColors")) {
        for (const auto& item : json["CubeStatColors"]) {
            CubeStatColor entry;
            entry.Stat = StatFromJson(item.at("Stat"));
            entry.ActiveColor = ColorOr(item, "ActiveColor", engine::Color::Clear());
            entry.ActiveEffectColor = ColorOr(item, "ActiveEffectColor", engine::Color::Clear());
            entry.InactiveColor = ColorOr(item, "InactiveColor", engine::Color::Clear());
            asset.CubeStatColors.push_back(entry);
        }
    }
    if (json.contains("StatColor")) {
        const auto& item = json["StatColor"];
        asset.StatColor = {ColorOr(item, "PositiveColor", engine::Color::Clear()),
                           ColorOr(item, "EqualColor", engine::Color::Clear()),
                           ColorOr(item, "NegativeColor", engine::Color::Clear())};
    }
    asset.EnoughCurrency = ColorOr(json, "EnoughCurrency", engine::Color::Clear());
    asset.NotEnoughCurrency = ColorOr(json, "NotEnoughCurrency", engine::Color::Clear());
    if (json.contains("ProgressColor")) {
        const auto& item = json["ProgressColor"];
        asset.ProgressColor = {ColorOr(item, "PositiveColor", engine::Color::Clear()),
                               ColorOr(item, "NegativeColor", engine::Color::Clear())};
    }
    if (json.contains("DiceGradeColor")) {
        for (const auto& item : json["DiceGradeColor"])
            asset.DiceGradeColor.push_back(
                {EnumFromJson<EDiceGrade>(item.at("Grade")), ColorOr(item, "Color", engine::Color::Clear())});
    }
    if (json.contains("BoostColor")) {
        const auto& item = json["BoostColor"];
        asset.BoostColor = {ColorOr(item, "PositiveColor", engine::Color::Clear()),
                            ColorOr(item, "OverColor", engine::Color::Clear())};
    }
}

} // namespace korvane
