/*
 * Keeps the chapters in table order and tracks two of them: the one being played and the one
 * shown. A clear goes to the pending chapter first, which may hand over to the next unclear one,
 * and then to all chapters as a possible unlock. Neither pointer is saved; Load works both out
 * from the clear flags.
 */
#include "game/progression/chapters/chapter_system.h"

#include <algorithm>

#include "game/online/network_controller.h"
#include "game/player/records/json_record_io.h"
#include "game/tables/tables.h"

namespace korvane {

ChapterSystem::ChapterSystem(const engine::IReadOnlyReactiveProperty<int>& level) :
      IJsonSerializable(JsonRecordIoOf<ChapterSystemData>())
{
    int index = 0;
    for (const Vessa::RowChapter& row : Vessa::Tables::Chapter())
        _chapters.push_back(std::make_unique<Chapter>(row, index++, level));
    if (!_chapters.empty())
        PendingChapter = ChapterSelected = _chapters.front().get();
}

Stage* ChapterSystem::ChallengeStage() const { return PendingChapter ? PendingChapter->PendingStage : nullptr; }

Chapter* ChapterSystem::TrySelectChapter(int index)
{
    if (_chapters.empty())
        return nullptr;
    const int last = static_cast<int>(_chapters.size()) - 1;
    // An index out of range goes to the nearest end: with 5 chapters, -1 selects the first and 9
    // the last.
    ChapterSelected = _chapters[static_cast<std::size_t>(std::clamp(index, 0, last))].get();
    // A locked or clear chapter can be shown, but play stays with the chapter that was pending.
    if (!ChapterSelected->IsLock && !ChapterSelected->IsClear)
        PendingChapter = ChapterSelected;
    return ChapterSelected;
}

// Ignores the lock, so the chapter returned may not be open yet.
Chapter* ChapterSystem::FirstNotClear() const
{
    const auto found = std::find_if(_chapters.begin(), _chapters.end(), [](const auto& c) { return !c->IsClear; });
    return found == _chapters.end() ? nullptr : found->get();
}

void ChapterSystem::AnyStageCleared(const Stage& stage)
{
    if (!PendingChapter)
        return;
    PendingChapter->UpdateProgress(stage);
    QueueSave();
    // When no unclear chapter is left, both pointers stay where they are.
    if (PendingChapter->IsClear)
        if (Chapter* next = FirstNotClear()) {
            // The chapter shown moves on with the play, as it does at the next start.
            if (ChapterSelected == PendingChapter)
                ChapterSelected = next;
            PendingChapter = next;
        }
    // Runs after the handover, so the clear that finished one chapter can also open the next.
    // Chapters with a level requirement are checked again here too.
    for (const auto& chapter : _chapters)
        chapter->UpdateChapterLock(&stage);
}

bool ChapterSystem::StageCleared(const std::string& key) const
{
    return std::any_of(_chapters.begin(), _chapters.end(), [&](const auto& chapter) {
        const ChapterStage* stage = chapter->FindStage(key);
        return stage && stage->IsClear;
    });
}

ChapterSystemData ChapterSystem::Save() const
{
    ChapterSystemData record;
    for (const auto& chapter : _chapters)
        record.Data.push_back(chapter->Save());
    return record;
}

void ChapterSystem::Load(const ChapterSystemData* record)
{
    if (!record)
        return;
    for (const ChapterData& data : record->Data) {
        const auto found =
            std::find_if(_chapters.begin(), _chapters.end(), [&](const auto& c) { return c->Row.Key == data.Key; });
        // Chapters without a record keep the state their constructor gave them.
        if (found != _chapters.end())
            (*found)->Load(&data);
    }
    // With every chapter clear the last stays pending, as it does in play.
    Chapter* pending = FirstNotClear();
    if (!pending && !_chapters.empty())
        pending = _chapters.back().get();
    // Null just when the table has no chapters, which ChallengeStage and AnyStageCleared allow
    // for.
    PendingChapter = ChapterSelected = pending;
}

void ChapterSystem::QueueSave() const
{
    if (NetworkController* network = NetworkController::instance())
        network->Save(*this);
}

} // namespace korvane
