/*
 * Builds a chapter's chain of stages and keeps its lock, its progress and the stage to play in
 * step. Progress doubles as the index of the next stage in Stages, so a clear of the pending stage
 * moves both on together. UpdatePendingStage reads the lock to set the stage's flag, which is why
 * the lock is settled first wherever both change.
 */
#include "game/progression/chapters/chapter.h"

#include <algorithm>
#include <charconv>

#include "engine/log/log.h"
#include "game/tables/tables.h"

namespace korvane {

Chapter::Chapter(const Vessa::RowChapter& row, int index, const Level& level) : Row(row), Index(index), _level(level)
{
    const Vessa::RowStage* start = Vessa::Tables::Stage().Get(row.StageKey);
    if (!start) {
        engine::Log::Error("the chapter \"" + row.Key + "\" starts at \"" + row.StageKey +
                           "\", which has no Stage row; it has no stages");
        return;
    }
    // The start stage takes index 0 wherever its row stands in the table; the matching rows follow
    // in table order.
    Stages.push_back(std::make_shared<ChapterStage>(*start));
    _startStage = Stages.front().get();
    for (const Vessa::RowStage& stageRow : Vessa::Tables::Stage()) {
        if (&stageRow == start || stageRow.Key.find(_startStage->StageIdentifier) == std::string::npos)
            continue;
        auto stage = std::make_shared<ChapterStage>(stageRow);
        Stages.back()->Next = stage.get();
        Stages.push_back(std::move(stage));
    }
    IsLock = true;
    // No stage has been cleared yet, so null lets a level requirement open the chapter but not a
    // stage requirement.
    UpdateChapterLock(nullptr);
    UpdatePendingStage(*_startStage);
}

const std::string& Chapter::ChapterNameKey() const { return Row.NameKey; }
const std::string& Chapter::ChapterDescKey() const { return Row.DescKey; }

std::string Chapter::PendingStageNum() const { return PendingStage ? std::to_string(PendingStage->StageNum) : ""; }

bool Chapter::IsActivateRedDot()
{
    return std::any_of(Stages.begin(), Stages.end(), [](const auto& stage) { return stage->IsActivateRedDot(); });
}

bool Chapter::IsCompleteRedDot() { return !IsActivateRedDot(); }

void Chapter::UpdateChapterLock(const Stage* stage)
{
    if (Row.RequireCondition == ERequireCondition::CLEAR_STAGE_KEY) {
        if (stage && IsLock && Row.RequireValue == stage->Row.Key) {
            IsLock = false;
            // The stage was given a false pending flag while the chapter was locked; setting it
            // again now turns the flag on.
            if (_startStage)
                UpdatePendingStage(*_startStage);
            onUpdated.Emit(*this);
        }
    } else if (Row.RequireCondition == ERequireCondition::PLAYERLEVEL) {
        int required = 0;
        const std::string& text = Row.RequireValue;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), required);
        // from_chars stops at the first character it can't use and still succeeds, so "12a" would
        // pass as 12 without the check on end. Empty text fails through error.
        if (error != std::errc() || end != text.data() + text.size()) {
            engine::Log::Error("the chapter \"" + Row.Key + "\" requires the level \"" + text +
                               "\", which is not a whole number; it stays locked");
            return;
        }
        if (_level.Value() >= required)
            IsLock = false;
    }
}

void Chapter::UpdatePendingStage(ChapterStage& stage)
{
    PendingStage = &stage;
    stage.SetPending(!IsLock);
    onUpdated.Emit(*this);
}

void Chapter::UpdateProgress(const Stage& stageCleared)
{
    // Compares addresses, not keys, so a replayed earlier stage or a challenge's stage with the
    // same row does not count.
    if (&stageCleared != PendingStage)
        return;
    ++Progress;
    // With 3 stages, the first clear gives Progress 1 and Stages[1] becomes pending; the third
    // gives 3, which is past the end, so the chapter is clear.
    if (Progress < static_cast<int>(Stages.size()))
        UpdatePendingStage(*Stages[static_cast<std::size_t>(Progress)]);
    else
        IsClear = true;
}

ChapterStage* Chapter::FindStage(const std::string& key) const
{
    for (const auto& stage : Stages)
        if (stage->Row.Key == key)
            return stage.get();
    return nullptr;
}

void Chapter::Load(const ChapterData* record)
{
    if (!record)
        return;
    const int count = static_cast<int>(Stages.size());
    Progress = std::clamp(record->Progress, 0, count);
    if (Progress != record->Progress)
        engine::Log::Warning("the chapter \"" + Row.Key + "\" was saved with progress " +
                             std::to_string(record->Progress) + " of " + std::to_string(count) + " stages; " +
                             std::to_string(Progress) + " is used");
    IsClear = record->IsClear;
    // Must be set before the stages load, as UpdatePendingStage below reads it.
    IsLock = record->IsLock;
    for (const StageData& data : record->StageData) {
        ChapterStage* stage = FindStage(data.Key);
        if (!stage)
            continue;
        stage->Load(data);
        if (data.IsPending) {
            UpdatePendingStage(*stage);
            // If the chapter is opened later by a stage clear, UpdateChapterLock resumes at this
            // stage instead of the first.
            _startStage = stage;
        }
    }
}

ChapterData Chapter::Save() const
{
    ChapterData record{Row.Key, Progress, IsClear, IsLock, {}};
    for (const auto& stage : Stages)
        record.StageData.push_back(stage->Save());
    return record;
}

} // namespace korvane
