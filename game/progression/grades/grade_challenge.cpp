/*
 * Leads a grade's stages from the first sub-stage to the final one and hands out the grade's
 * reward. A cleared stage is matched by key in AnyStageCleared, which advances SetProgress; when
 * the chain reports its end, SetClearAll closes the challenge. The reward is then claimed through
 * TryReceiveReward, which asks the owner to save. SetProgress does nothing while the challenge is
 * inactive, so IsActive has to be set before it is called.
 */
#include "game/progression/grades/grade_challenge.h"

#include <algorithm>

#include "engine/log/log.h"
#include "game/progression/stages/stage_chain.h"
#include "game/tables/tables.h"

namespace korvane {

GradeChallengeReward::GradeChallengeReward(const Vessa::RowGrade& row) : RowGrade(row)
{
    for (std::size_t i = 0; i < row.GradeRewardType.size(); ++i) {
        // A type without a matching amount gets 0: with three types and two values, the third
        // currency is created with 0.
        const std::int64_t value = i < row.GradeRewardValue.size() ? row.GradeRewardValue[i] : 0;
        if (auto reward = RewardContainer::Create(EItemType::CURRENCY, row.GradeRewardType[i], value, false))
            Contents.push_back(std::move(reward));
    }
}

bool GradeChallengeReward::Claim()
{
    // An empty reward is not marked as received, so IsReceived stays false after such a claim.
    if (Contents.empty())
        return false;
    for (const auto& content : Contents)
        content->Receive(false);
    SetReceived(true);
    return true;
}

void GradeChallengeReward::SetReceived(bool received)
{
    IsReceived = received;
    onUpdated.Emit(*this);
}

GradeChallenge::GradeChallenge(const Vessa::RowGrade& row, std::function<void()> queueSave) :
      Row(row),
      Reward(row),
      _queueSave(std::move(queueSave))
{
    for (const std::string& key : row.RoundStageKey)
        AddStage(key);
    // The final stage goes in last because IsClear looks only at the back of Stages. Two
    // sub-stages take the indices 0 and 1, and the final stage 2.
    AddStage(row.GradeChallengeKey);
    SetProgress(0);
}

void GradeChallenge::AddStage(const std::string& key)
{
    const Vessa::RowStage* stageRow = Vessa::Tables::Stage().Get(key);
    if (!stageRow) {
        engine::Log::Error("the grade \"" + Row.Key + "\" names the stage \"" + key +
                           "\", which has no Stage row; it is left out");
        // Leaving the stage out before an index is taken keeps the indices without gaps.
        return;
    }
    auto stage = std::make_shared<GradeChallengeStage>(*stageRow, Row, static_cast<int>(Stages.size()));
    if (!Stages.empty())
        Stages.back()->Next = stage.get();
    Stages.push_back(std::move(stage));
}

void GradeChallenge::SetProgress(int progress)
{
    if (!IsActive)
        return;
    // SetClearAll emits onUpdated itself, so either branch raises it once.
    if (MoveChainProgress(Stages, Progress, progress, [](GradeChallengeStage& stage) { stage.IsActive = true; }))
        SetClearAll();
    else
        onUpdated.Emit(*this);
}

void GradeChallenge::Activate()
{
    IsActive = true;
    Progress = 0;
    SetProgress(0);
}

void GradeChallenge::SetClearAll()
{
    IsActive = false;
    // The progress ends one past the last index: 3 stages give 3, so no position is playable any
    // more.
    Progress = static_cast<int>(Stages.size());
    for (const auto& stage : Stages)
        stage->SetClear(true);
    onUpdated.Emit(*this);
}

void GradeChallenge::SetDisableAll()
{
    for (const auto& stage : Stages) {
        stage->IsActive = false;
        stage->SetClear(false);
    }
    onUpdated.Emit(*this);
}

void GradeChallenge::AnyStageCleared(const Stage& stage)
{
    // Stages are compared by key, not by address, so the caller may pass another object made from
    // the same row.
    const auto own =
        std::find_if(Stages.begin(), Stages.end(), [&](const auto& mine) { return mine->Row.Key == stage.Row.Key; });
    if (own != Stages.end()) {
        (*own)->SetClear(true);
        SetProgress(Progress + 1);
    }
    // This is raised for a stage of another challenge too; after an own stage of an active
    // challenge it follows the signal from SetProgress.
    onUpdated.Emit(*this);
}

bool GradeChallenge::TryReceiveReward()
{
    if (!IsClear() || Reward.IsReceived)
        return false;
    const bool claimed = Reward.Claim();
    if (claimed)
        onUpdated.Emit(*this);
    // Claim has already set IsReceived by now, so a record made from here on holds the received
    // flag.
    if (_queueSave)
        _queueSave();
    return claimed;
}

void GradeChallenge::Load(const GradeChallengeData& record)
{
    IsActive = record.IsActive;
    const int count = static_cast<int>(Stages.size());
    const int progress = std::clamp(record.Progress, 0, count);
    if (progress != record.Progress)
        engine::Log::Warning("the grade challenge \"" + Row.Key + "\" was saved with progress " +
                             std::to_string(record.Progress) + " of " + std::to_string(count) + " stages; " +
                             std::to_string(progress) + " is used");
    SetProgress(progress);
    // The stage records are applied after SetProgress, so what they hold is laid over the state
    // that the progress gave the stages.
    for (const StageData& data : record.StageDatas) {
        const auto found =
            std::find_if(Stages.begin(), Stages.end(), [&](const auto& stage) { return stage->Row.Key == data.Key; });
        if (found != Stages.end())
            (*found)->Load(data);
    }
    // This raises the reward's own onUpdated, also when the flag is unchanged.
    Reward.SetReceived(record.IsRewardReceived);
}

GradeChallengeData GradeChallenge::Save() const
{
    GradeChallengeData record{Row.Key, Progress, IsActive, Reward.IsReceived, {}};
    for (const auto& stage : Stages)
        record.StageDatas.push_back(stage->Save());
    return record;
}

} // namespace korvane
