/*
 * Takes a boss challenge from closed through open to all clear. A stage clear enters through
 * AnyStageCleared, which either opens the challenge or marks an own stage, and then SetProgress
 * moves the chain. When the chain reports its end, SetClearAll takes over. Load goes through
 * SetProgress as well, so restored and played progress follow the same path.
 */
#include "game/progression/challenges/challenge.h"

#include <algorithm>

#include "engine/log/log.h"
#include "game/progression/chapters/chapter_system.h"
#include "game/progression/stages/stage_chain.h"
#include "game/tables/tables.h"

namespace korvane {

ChallengeStage::ChallengeStage(const Vessa::RowStage& row, const Vessa::RowChallenge& challenge, int index,
                               std::function<void()> queueSave) :
      Stage(row, EChallengeType::BOSS),
      RowChallenge(challenge),
      Index(index),
      _queueSave(std::move(queueSave))
{}

bool ChallengeStage::RewardWhenClear()
{
    // A save is queued just when TryReceiveReward reports success; the result is true either way.
    if (TryReceiveReward() && _queueSave)
        _queueSave();
    return true;
}

Challenge::Challenge(const Vessa::RowChallenge& row, const ChapterSystem* chapters, std::function<void()> queueSave) :
      Row(row)
{
    for (const std::string& key : row.StageKey) {
        const Vessa::RowStage* stageRow = Vessa::Tables::Stage().Get(key);
        if (!stageRow) {
            engine::Log::Error("the challenge \"" + row.Key + "\" names the stage \"" + key +
                               "\", which has no Stage row; it is left out");
            continue;
        }
        // The index counts stages kept, not keys read: with the second of three keys missing, the
        // third key gets index 1.
        auto stage = std::make_shared<ChallengeStage>(*stageRow, row, static_cast<int>(Stages.size()), queueSave);
        if (!Stages.empty())
            Stages.back()->Next = stage.get();
        Stages.push_back(std::move(stage));
    }
    // The record holds no open flag, so it is worked out here from the chapters' clears, which
    // must be loaded by now.
    IsActive =
        row.ConditionType == ERequireCondition::CLEAR_STAGE_KEY && chapters && chapters->StageCleared(row.ConditionKey);
    SetProgress(0);
}

void Challenge::SetProgress(int progress)
{
    if (!IsActive)
        return;
    // SetClearAll emits onUpdated itself, so listeners hear of the move once on either branch.
    if (MoveChainProgress(Stages, Progress, progress, [](ChallengeStage& stage) { stage.SetPending(true); }))
        SetClearAll();
    else
        onUpdated.Emit(*this);
}

void Challenge::SetClearAll()
{
    Progress = static_cast<int>(Stages.size());
    for (const auto& stage : Stages)
        stage->SetClear(true);
    onUpdated.Emit(*this);
}

void Challenge::AnyStageCleared(const Stage& stage)
{
    if (!IsActive && stage.Row.Key == Row.ConditionKey) {
        IsActive = true;
        // Progress may hold a loaded value from while the challenge was closed, so that is applied
        // rather than 0.
        SetProgress(Progress);
        return;
    }
    if (IsActive && Progress >= static_cast<int>(Stages.size()))
        return;
    const auto own =
        std::find_if(Stages.begin(), Stages.end(), [&](const auto& mine) { return mine->Row.Key == stage.Row.Key; });
    if (own == Stages.end())
        return;
    (*own)->SetClear(true);
    SetProgress(Progress + 1);
}

void Challenge::Load(const ChallengeData& record)
{
    const int count = static_cast<int>(Stages.size());
    // The chain may be shorter than the record says: a saved 5 with 3 stages becomes 3, which
    // counts as all clear.
    Progress = std::clamp(record.Progress, 0, count);
    if (Progress != record.Progress)
        engine::Log::Warning("the challenge \"" + Row.Key + "\" was saved with progress " +
                             std::to_string(record.Progress) + " of " + std::to_string(count) + " stages; " +
                             std::to_string(Progress) + " is used");
    for (const StageData& data : record.StageDatas) {
        const auto found =
            std::find_if(Stages.begin(), Stages.end(), [&](const auto& stage) { return stage->Row.Key == data.Key; });
        if (found != Stages.end())
            (*found)->Load(data);
    }
    // Comes after the stage records, so that in an open challenge the progress has the last word
    // on the flags.
    SetProgress(Progress);
}

ChallengeData Challenge::Save() const
{
    ChallengeData record{Row.Key, Progress, {}};
    for (const auto& stage : Stages)
        record.StageDatas.push_back(stage->Save());
    return record;
}

bool Challenge::IsActivateRedDot()
{
    return std::any_of(Stages.begin(), Stages.end(), [](const auto& stage) { return stage->IsActivateRedDot(); });
}

// A challenge with no reward waiting counts as complete, even one not yet played.
bool Challenge::IsCompleteRedDot() { return !IsActivateRedDot(); }

} // namespace korvane
