#pragma once
// One grade challenge: the promotion from the row's UserGrade to its UpgradeGrade. Its stages are
// the row's sub-stages followed by the final stage; while the challenge is the player's current
// one (IsActive) the stage at position Progress is the playable one. Once clear, its grade reward
// can be claimed once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/json_fields.h"
#include "engine/reactive/signal.h"
#include "game/core/interfaces/i_red_dot_delegator.h"
#include "game/progression/rewards/reward_container.h"
#include "game/progression/stages/stage.h"

namespace Vessa {
struct RowGrade;
} // namespace Vessa

namespace korvane {

struct GradeChallengeData {
    std::string Key;
    int Progress = 0;
    bool IsActive = false;
    bool IsRewardReceived = false;
    std::vector<StageData> StageDatas;
    ENGINE_JSON_FIELDS(Key, Progress, IsActive, IsRewardReceived, StageDatas)
};

class GradeChallengeStage final : public Stage {
public:
    GradeChallengeStage(const Vessa::RowStage& row, const Vessa::RowGrade& grade, int index) :
          Stage(row, EChallengeType::GRADE),
          RowGrade(grade),
          Index(index)
    {}

    const Vessa::RowGrade& RowGrade;
    // The final stage's index is the number of sub-stages.
    const int Index;
    // The stage is the playable one.
    bool IsActive = false;
};

// The one-time reward of a grade: a currency per GradeRewardType entry with the amount at the same
// index of GradeRewardValue.
class GradeChallengeReward {
public:
    explicit GradeChallengeReward(const Vessa::RowGrade& row);

    // Receives every content in order and marks the reward received; false without contents.
    bool Claim();
    void SetReceived(bool received);

    const Vessa::RowGrade& RowGrade;
    RewardList Contents;
    bool IsReceived = false;
    engine::Signal<GradeChallengeReward&> onUpdated;
};

class GradeChallenge : public IRedDotDelegator {
public:
    // queueSave: saves the owning system.
    GradeChallenge(const Vessa::RowGrade& row, std::function<void()> queueSave);
    GradeChallenge(const GradeChallenge&) = delete;
    GradeChallenge& operator=(const GradeChallenge&) = delete;

    // The own stage of that key is marked clear and, while active, the playable stage moves on.
    void AnyStageCleared(const Stage& stage);
    // Once clear and not yet rewarded: receives the reward; the system is saved whenever the claim
    // was attempted, also when it gave nothing.
    bool TryReceiveReward();
    // The record's active flag and progress (brought within 0 … the stage count), its stages by
    // key and the reward's received flag.
    void Load(const GradeChallengeData& record);
    GradeChallengeData Save() const;

    // The playable stage becomes the first: active with progress 0.
    void Activate();
    // Every stage clear, inactive.
    void SetClearAll();
    // Every stage neither clear nor playable, inactive.
    void SetDisableAll();

    bool IsClear() const { return !Stages.empty() && Stages.back()->IsClear; }
    bool RewardReceived() const { return Reward.IsReceived; }
    // Clear with the reward waiting / clear with the reward taken.
    bool IsActivateRedDot() override { return IsClear() && !RewardReceived(); }
    bool IsCompleteRedDot() override { return IsClear() && RewardReceived(); }

    const Vessa::RowGrade& Row;
    std::vector<std::shared_ptr<GradeChallengeStage>> Stages;
    int Progress = 0;
    bool IsActive = false;
    GradeChallengeReward Reward;
    engine::Signal<GradeChallenge&> onUpdated;

private:
    void AddStage(const std::string& key);
    void SetProgress(int progress);

    std::function<void()> _queueSave;
};

} // namespace korvane
