#pragma once
// A boss challenge: a short chain of boss stages (the row's StageKey, in order) that opens once
// its condition stage is cleared, and then counts its cleared stages until the last one. The
// stage at position Progress is the one to play while the challenge is open and not clear.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/json_fields.h"
#include "engine/reactive/signal.h"
#include "game/core/interfaces/i_red_dot_delegator.h"
#include "game/progression/stages/stage.h"

namespace Vessa {
struct RowChallenge;
} // namespace Vessa

namespace korvane {

class ChapterSystem;

struct ChallengeData {
    std::string Key;
    int Progress = 0;
    std::vector<StageData> StageDatas;
    ENGINE_JSON_FIELDS(Key, Progress, StageDatas)
};

// A stage of a challenge. Its clear pays its clear rewards at once (queueSave then saves the
// challenge system); the challenge tab's claim remains for stages marked clear without a run.
class ChallengeStage final : public Stage {
public:
    ChallengeStage(const Vessa::RowStage& row, const Vessa::RowChallenge& challenge, int index,
                   std::function<void()> queueSave);

    bool RewardWhenClear() override;

    const Vessa::RowChallenge& RowChallenge;
    const int Index;

private:
    std::function<void()> _queueSave;
};

class Challenge : public IRedDotDelegator {
public:
    // chapters: whose saved clears open a challenge at once (none: it opens by a later clear);
    // queueSave: saves the owning system.
    Challenge(const Vessa::RowChallenge& row, const ChapterSystem* chapters, std::function<void()> queueSave);
    Challenge(const Challenge&) = delete;
    Challenge& operator=(const Challenge&) = delete;

    // A stage of any kind was cleared: the condition stage opens a closed challenge (that clear is
    // not progress); otherwise the own stage of that key is marked clear and the progress moves
    // on by one. A challenge that is all clear changes nothing.
    void AnyStageCleared(const Stage& stage);
    // The record's progress (brought within 0 … the stage count) and its stages by key; an open
    // challenge then recomputes its flags from the progress.
    void Load(const ChallengeData& record);
    ChallengeData Save() const;

    bool IsClear() const { return !Stages.empty() && Stages.back()->IsClear; }
    // Some stage is clear and not rewarded / none is.
    bool IsActivateRedDot() override;
    bool IsCompleteRedDot() override;

    const Vessa::RowChallenge& Row;
    std::vector<std::shared_ptr<ChallengeStage>> Stages;
    int Progress = 0;
    bool IsActive = false;
    engine::Signal<Challenge&> onUpdated;

private:
    void SetProgress(int progress);
    void SetClearAll();
};

} // namespace korvane
