/*
 * Works out the display value of a formation effect by replaying its row's operations in a private
 * stat system. The constructor loads the row's base operations; each value text then rebuilds them
 * for the level asked, and GetStatValue reads whatever was built last.
 */
#include "game/player/formation/formation_effect.h"

#include <algorithm>

#include "engine/text/hex_color.h"
#include "game/player/formation/grid_coords_asset.h"
#include "game/services/palette/game_palette.h"
#include "game/skills/stats/stat_system.h"
#include "game/tables/rows/row_formation_ability.h"

namespace korvane {

FormationEffect::FormationEffect(std::shared_ptr<const GridCoordsAsset> coordsAsset,
                                 const Vessa::RowFormationAbility& rowAbility) :
      CoordsAsset(std::move(coordsAsset)),
      RowAbility(&rowAbility)
{
    InitializeStat();
}

FormationEffect::~FormationEffect() = default;

void FormationEffect::InitializeStat()
{
    if (!m_statForUi)
        m_statForUi = std::make_unique<StatSystem>();
    AddStatLvList.insert(AddStatLvList.end(), RowAbility->AddStatRequireLevel.begin(),
                         RowAbility->AddStatRequireLevel.end());
    m_statForUi->AddOperations(RowAbility->GetStatOperations(), true);
}

std::string FormationEffect::ApplyLevelValueText(int lv) const
{
    // The method is const but refills the shared display stats, so StatForUi and GetStatValue
    // change with it.
    StatSystem& stats = *m_statForUi;
    // Starting again from the row's operations keeps the steps of an earlier call from piling up.
    stats.RemoveOperations(stats.Operations(), false);
    stats.AddOperations(RowAbility->GetStatOperations(), true);
    const EStat type = RowAbility->StatType;
    std::size_t extra = 0;
    for (int step = 0; step < lv; ++step) {
        // Steps count from 0 and stop below lv. With lv 3, an increment of 2, listed step 1 and
        // extra value 5, the operations added are 2, then 5 and 2, then 2. A listed step 3 would
        // first count at lv 4.
        if (std::find(AddStatLvList.begin(), AddStatLvList.end(), step) != AddStatLvList.end()) {
            // A listed step beyond the row's values adds nothing rather than reading past them.
            if (extra < RowAbility->AddStatValue.size())
                stats.AddOperation(
                    StatOperation::Make(type, EStatOperate::ABSOLUTE, RowAbility->AddStatValue[extra], kOpDesc, true));
            ++extra;
        }
        stats.AddOperation(
            StatOperation::Make(type, EStatOperate::ABSOLUTE, RowAbility->IncreasementValue, kOpDesc, true));
    }
    const Stat* stat = stats.GetStat(type);
    if (!stat)
        return {};
    return RowAbility->StatOp != EStatOperate::ABSOLUTE ? stat->PercentageText() : stat->ShortValueText();
}

std::string FormationEffect::ValueRichText(int lv) const
{
    // With ActiveLevel 1, level 2 takes the positive colour, 1 the equal one and 0 the negative
    // one. An empty value text still comes back inside its colour tags.
    const std::string text = ApplyLevelValueText(lv);
    const korvane::StatColor palette = GamePalette::StatColor();
    const engine::Color colour = lv > ActiveLevel ? palette.PositiveColor
        : lv == ActiveLevel                       ? palette.EqualColor
                                                  : palette.NegativeColor;
    return "<color=#" + engine::ToHexRgba(colour) + ">" + text + "</color>";
}

double FormationEffect::GetStatValue(EStat statType) const
{
    if (statType != RowAbility->StatType)
        return 0.0;
    // After a text was made for level 5, this is the value at level 5, whatever ActiveLevel says.
    const Stat* stat = m_statForUi->GetStat(statType);
    return stat ? stat->Final() : 0.0;
}

} // namespace korvane
