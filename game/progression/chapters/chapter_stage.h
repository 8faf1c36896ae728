#pragma once
// A stage of a chapter. Its clear pays kill gold for the run's kills and, while the gold-per-kill
// boost has charge, spends charge for bonus gold; the result panel reads what the last clear paid.

#include <cstdint>
#include <memory>

#include "game/progression/rewards/reward_container.h"
#include "game/progression/stages/stage.h"

namespace korvane {

class ChapterStage final : public Stage {
public:
    explicit ChapterStage(const Vessa::RowStage& row) : Stage(row, EChallengeType::CHAPTER) {}

    // The kill gold of the logger's counts (also on every replay); true.
    bool RewardWhenClear() override { return RewardForKills(Logger.NormalKillCount, Logger.BossKillCount); }
    // Gold for the kills: KillRewardValue per normal kill and BossRewardScale times that per boss
    // kill (each product in single precision, truncated); then, when the gold was above 0 and the
    // boost has charge, the boost spends up to one charge per kill (a boss counts BossRewardScale)
    // and pays its bonus for the gold those kills were worth. Both rewards are received at once.
    bool RewardForKills(int normalKills, int bossKills);

    std::shared_ptr<RewardContainer> StageReward;
    std::shared_ptr<RewardContainer> BoostReward;
    std::int64_t KillBonus = 0;
    std::int64_t BoostConsume = 0;
};

} // namespace korvane
