#pragma once
// One chapter of the main line: the chain of stages from the row's start stage, every Stage row
// whose key contains the start stage's identifier (a plain substring match: "12_1_3" joins
// "2_1", which the data check warns about). It is locked until its requirement is met (the
// player's level, looked at when the chapter is built and after every chapter stage clear, or
// the clear of a named stage), counts the stages cleared in order and points at the one to play.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/json_fields.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/signal.h"
#include "game/core/interfaces/i_red_dot_delegator.h"
#include "game/progression/chapters/chapter_stage.h"

namespace Vessa {
struct RowChapter;
} // namespace Vessa

namespace korvane {

struct ChapterData {
    std::string Key;
    int Progress = 0;
    bool IsClear = false;
    bool IsLock = false;
    std::vector<korvane::StageData> StageData;
    ENGINE_JSON_FIELDS(Key, Progress, IsClear, IsLock, StageData)
};

class Chapter : public IRedDotDelegator {
public:
    using Level = engine::IReadOnlyReactiveProperty<int>;

    // level: the player's account level, for a PLAYERLEVEL requirement.
    Chapter(const Vessa::RowChapter& row, int index, const Level& level);
    Chapter(const Chapter&) = delete;
    Chapter& operator=(const Chapter&) = delete;

    const std::string& ChapterNameKey() const;
    const std::string& ChapterDescKey() const;
    // The pending stage's number as text.
    std::string PendingStageNum() const;
    // Some stage's clear reward waits / none does.
    bool IsActivateRedDot() override;
    bool IsCompleteRedDot() override;

    // CLEAR_STAGE_KEY: a locked chapter opens on the clear of its named stage (and its start stage
    // becomes pending); PLAYERLEVEL: it opens once the level is reached; it never locks again.
    void UpdateChapterLock(const Stage* stage);
    // The stage becomes the one to play (pending unless the chapter is locked).
    void UpdatePendingStage(ChapterStage& stage);
    // One more stage cleared, when stageCleared is the very pending stage.
    void UpdateProgress(const Stage& stageCleared);

    // The record's progress, clear and lock; its stages load by key, and the last pending one
    // becomes the pending stage. A progress outside 0 … the stage count is brought within (logged).
    void Load(const ChapterData* record);
    ChapterData Save() const;

    std::size_t StageCount() const { return Stages.size(); }
    // The stage of that row key, or none.
    ChapterStage* FindStage(const std::string& key) const;

    const Vessa::RowChapter& Row;
    const int Index;
    std::vector<std::shared_ptr<ChapterStage>> Stages;
    int Progress = 0;
    ChapterStage* PendingStage = nullptr;
    bool IsLock = true;
    bool IsClear = false;
    engine::Signal<Chapter&> onUpdated;

private:
    const Level& _level;
    ChapterStage* _startStage = nullptr;
};

} // namespace korvane
