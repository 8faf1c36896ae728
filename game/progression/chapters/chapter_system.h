#pragma once
// Every chapter in table order, the chapter the chapter screen shows (ChapterSelected) and the
// pending chapter, whose pending stage the lobby's play button starts. The player hands it every
// cleared chapter stage; it queues its record ("Chapter") after each.

#include <memory>
#include <string>
#include <vector>

#include "game/player/records/i_json_serializable.h"
#include "game/progression/chapters/chapter.h"

namespace korvane {

struct ChapterSystemData : IJsonRawData {
    std::vector<ChapterData> Data;
    ENGINE_JSON_FIELDS(Data)
};

class ChapterSystem : public IJsonSerializable<ChapterSystemData> {
public:
    // level: the player's account level, which the level locks read.
    explicit ChapterSystem(const engine::IReadOnlyReactiveProperty<int>& level);

    const std::vector<std::unique_ptr<Chapter>>& Chapters() const { return _chapters; }
    Chapter* PendingChapter = nullptr;
    Chapter* ChapterSelected = nullptr;

    // The pending stage of the pending chapter (what the play button starts), or none.
    Stage* ChallengeStage() const;
    // Selects the chapter at index (brought within the list); an open, uncleared one also becomes
    // pending. None only without chapters.
    Chapter* TrySelectChapter(int index);
    // A cleared chapter stage: the pending chapter's progress, the save, the next pending chapter
    // once this one is clear (also the shown one when the cleared chapter was shown), then every
    // chapter's lock.
    void AnyStageCleared(const Stage& stage);
    // Some chapter's stage of that key is clear.
    bool StageCleared(const std::string& key) const;

    ChapterSystemData Save() const override;
    // Each record goes to the chapter of its key (unknown keys are skipped); then the first
    // uncleared chapter is pending and selected, or the last one when every chapter is clear.
    void Load(const ChapterSystemData* record) override;
    ETableName Table() const override { return ETableName::Chapter; }

private:
    Chapter* FirstNotClear() const;
    void QueueSave() const;

    std::vector<std::unique_ptr<Chapter>> _chapters;
};

} // namespace korvane
