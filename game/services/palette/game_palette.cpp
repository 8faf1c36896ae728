/*
 * Answers colour lookups from one palette asset. The static lookups go through Palette(), which
 * finds the singleton and lets Asset() load the asset if it is not held yet; they then read a
 * field or take the first matching entry of a list. Each has a fallback for a missing asset.
 */
#include "game/services/palette/game_palette.h"

#include "engine/codec/json_record.h"
#include "engine/text/composite_format.h"
#include "engine/text/hex_color.h"
#include "game/services/assets/asset_loader.h"

namespace korvane {

const GamePaletteAsset* GamePalette::Asset()
{
    // A failed load leaves m_asset null, so the next lookup tries again.
    if (!m_asset)
        m_asset = AssetLoader::Load<GamePaletteAsset>(kAddress);
    return m_asset.get();
}

const GamePaletteAsset* GamePalette::Palette()
{
    GamePalette* palette = instance();
    return palette ? palette->Asset() : nullptr;
}

korvane::StatColor GamePalette::StatColor()
{
    const GamePaletteAsset* asset = Palette();
    return asset ? asset->StatColor : korvane::StatColor{};
}

engine::Color GamePalette::GetSkillTagColor(ESkillAttributeTag tag)
{
    if (const GamePaletteAsset* asset = Palette())
        for (const auto& entry : asset->SkillTagColor)
            if (entry.tag == tag)
                return entry.color;
    return engine::Color::White();
}

// The pointer refers into the asset's own list, so callers must not free it or keep it longer than
// the asset.
const CubeStatColor* GamePalette::GetCubeStatColor(EStat stat)
{
    if (const GamePaletteAsset* asset = Palette())
        for (const auto& entry : asset->CubeStatColors)
            if (entry.Stat == stat)
                return &entry;
    return nullptr;
}

engine::Color GamePalette::GetDiceGradeColor(EDiceGrade grade)
{
    if (const GamePaletteAsset* asset = Palette())
        for (const auto& entry : asset->DiceGradeColor)
            if (entry.Grade == grade)
                return entry.Color;
    return engine::Color::White();
}

engine::Color GamePalette::CurrencyColor(bool enough)
{
    const GamePaletteAsset* asset = Palette();
    if (!asset)
        return engine::Color::Clear();
    return enough ? asset->EnoughCurrency : asset->NotEnoughCurrency;
}

std::string GamePalette::GetFormationStatRichText(double originVal, double newVal)
{
    const korvane::StatColor colors = StatColor();
    // With originVal 10 and newVal 12 the text shows 10 in the positive colour; equal values, and
    // NaN on either side, take EqualColor.
    const engine::Color color = originVal < newVal ? colors.PositiveColor
        : originVal > newVal                       ? colors.NegativeColor
                                                   : colors.EqualColor;
    return "<color=#" + engine::ToHexRgba(color) + ">" + engine::Format("{0}", originVal).value_or("") + "</color>";
}

} // namespace korvane
