/*
 * Pays a run's kill gold, then trades boost charge for bonus gold. The public fields are rewritten
 * on each clear for the result panel.
 */
#include "game/progression/chapters/chapter_stage.h"

#include <algorithm>
#include <cmath>

#include "game/progression/boosts/boost_system.h"
#include "game/tables/rows/row_stage.h"

namespace korvane {

namespace {

// Converting a float outside the int64 range is undefined, so values are held just inside it and
// NaN or infinity gives 0.
std::int64_t Truncate(float value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<std::int64_t>(std::clamp(std::trunc(value), -9.2e18f, 9.2e18f));
}

} // namespace

bool ChapterStage::RewardForKills(int normalKills, int bossKills)
{
    StageReward = nullptr;
    BoostReward = nullptr;
    BoostConsume = 0;
    const float perKill = Row.KillRewardValue;
    // Truncated separately: at 1.5 per kill and boss scale 2.5, 3 normal kills and 1 boss give 4 +
    // 3 = 7, not 8.
    const std::int64_t gold = Truncate(perKill * static_cast<float>(normalKills)) +
        Truncate(Row.BossRewardScale * (perKill * static_cast<float>(bossKills)));
    KillBonus = gold;
    StageReward = RewardContainer::Create(EItemType::CURRENCY, "gold", gold, false);
    StageReward->Receive(false);
    if (gold == 0)
        return true;

    GoldPerKillBoost* boost = BoostSystem::instance()->GoldPerKill();
    if (!boost || boost->ValueCharged <= 0)
        return true;
    const std::int64_t kills = Truncate(Row.BossRewardScale * static_cast<float>(bossKills)) + normalKills;
    const std::int64_t consume = std::min(kills, boost->ValueCharged);
    // Counts kills before efficiency: at efficiency 1.5, 12 here takes 18 charge.
    BoostConsume = consume;
    boost->OnProcessBoost(-consume);
    BoostReward = boost->OnGetReward(Truncate(perKill * static_cast<float>(consume)));
    if (BoostReward)
        BoostReward->Receive(false);
    return true;
}

} // namespace korvane
