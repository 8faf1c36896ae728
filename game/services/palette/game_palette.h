// GamePalette: the scene singleton that holds the palette asset and answers the colour lookups.
// The asset is loaded from "DataAsset/game_palette.asset" on the first lookup and kept. While no
// instance can be had (the time scale is 0) the lookups answer the defaults: white for tags and
// grades, none for cube stats, transparent black for the rest.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset_types.h"
#include "game/core/singleton/singleton.h"
#include "game/services/palette/game_palette_asset.h"

namespace korvane {

class GamePalette : public SceneSingleton<GamePalette> {
public:
    static constexpr std::string_view kAddress = "DataAsset/game_palette.asset";

    // The asset, loaded now when it is not loaded yet; null when it does not load.
    const GamePaletteAsset* Asset();

    static const GamePaletteAsset* Palette();
    static korvane::StatColor StatColor();
    static engine::Color StatPositiveColor() { return StatColor().PositiveColor; }
    static engine::Color StatNegativeColor() { return StatColor().NegativeColor; }
    // The first entry of exactly that tag set; white when none.
    static engine::Color GetSkillTagColor(ESkillAttributeTag tag);
    // The first entry of the stat; null when none.
    static const CubeStatColor* GetCubeStatColor(EStat stat);
    static engine::Color GetDiceGradeColor(EDiceGrade grade);
    static engine::Color CurrencyColor(bool enough);
    // originVal in its default text form, coloured positive, negative or equal against newVal.
    static std::string GetFormationStatRichText(double originVal, double newVal);

protected:
    void Awake() override { DestroyIfDuplicate(); }

private:
    engine::AssetPtr<GamePaletteAsset> m_asset;
};

} // namespace korvane
