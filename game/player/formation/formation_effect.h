#pragma once
// A royal dice's formation effect: a stat bonus for the dice standing on the cells of its pattern.
// Battle adds the row's level-1 value to a covered dice; the dice screens show the effect's value
// at a level through a display stat system of its own.

#include <memory>
#include <string>
#include <vector>

#include "game/skills/stats/e_stat.h"

namespace Vessa {
struct RowFormationAbility;
}

namespace korvane {

class StatSystem;
struct GridCoordsAsset;

class FormationEffect {
public:
    static constexpr const char* kOpDesc = "FormationEffectStat";

    // Both must be given; the row must outlive the effect.
    FormationEffect(std::shared_ptr<const GridCoordsAsset> coordsAsset, const Vessa::RowFormationAbility& rowAbility);
    ~FormationEffect();
    FormationEffect(const FormationEffect&) = delete;
    FormationEffect& operator=(const FormationEffect&) = delete;

    std::shared_ptr<const GridCoordsAsset> CoordsAsset;
    const Vessa::RowFormationAbility* RowAbility;
    // Nothing raises an effect above its first level.
    int ActiveLevel = 1;
    std::vector<int> AddStatLvList;

    // The display stats: the row's operation and, once a value text was made, the operations of
    // the level last shown.
    const StatSystem& StatForUi() const { return *m_statForUi; }

    // The effect's final value at level lv (the stat's default, the row's value, lv steps and the
    // extra values of the listed steps below lv), as a percentage unless the row shows ABSOLUTE.
    std::string ApplyLevelValueText(int lv) const;
    // The same text in the palette's stat colour: above, at or below the active level.
    std::string ValueRichText(int lv) const;
    // The display value of the row's stat; 0 for any other stat.
    double GetStatValue(EStat statType) const;

private:
    void InitializeStat();

    // A display cache: making a value text refills it.
    std::unique_ptr<StatSystem> m_statForUi;
};

} // namespace korvane
