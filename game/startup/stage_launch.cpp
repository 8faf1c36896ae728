/*
 * Resolves a stage key, or the play button, to a shared Stage and passes it to the scene
 * controller as the stage scene's argument. Lookups ask the player's systems first and fall back
 * to the Stage table, so a stage object that a system already keeps is preferred to a new one.
 */
#include "game/startup/stage_launch.h"

#include "engine/log/log.h"
#include "game/player/korvane_player.h"
#include "game/progression/challenges/challenge_system.h"
#include "game/progression/chapters/chapter_system.h"
#include "game/progression/dungeons/dungeon_system.h"
#include "game/progression/grades/grade_challenge_system.h"
#include "game/progression/stages/stage.h"
#include "game/services/scenes/scene_controller.h"
#include "game/tables/rows/row_stage.h"
#include "game/tables/tables.h"

namespace korvane {

namespace {
constexpr const char* kDefaultStageKey = "stage_00";

// Null when there is no player; both callers test for that and go on to their next source.
ChapterSystem* Chapters()
{
    KorvanePlayer* player = KorvanePlayer::Player();
    return player ? player->ChapterSys() : nullptr;
}

// Returns the first match in owner order. Null stages are skipped, but the owners themselves must
// not be null.
template <class Owners> std::shared_ptr<Stage> FindIn(const Owners& owners, const std::string& key)
{
    for (const auto& owner : owners)
        for (const auto& stage : owner->Stages)
            if (stage && stage->Row.Key == key)
                return stage;
    return nullptr;
}

// The boss challenges, grade challenges and dungeons keep their own stage objects of their
// challenge type: a stage played from the command line is theirs, so that it ends as theirs does.
std::shared_ptr<Stage> OwnedOutsideChapters(const std::string& key)
{
    KorvanePlayer* player = KorvanePlayer::Player();
    if (!player)
        return nullptr;
    // The order decides when several systems keep the same key: challenges, then grade challenges,
    // then dungeons.
    if (ChallengeSystem* challenges = player->ChallengeSys())
        if (auto stage = FindIn(challenges->Challenges(), key))
            return stage;
    if (GradeChallengeSystem* grades = player->GradeChallengeSys())
        if (auto stage = FindIn(grades->Challenges(), key))
            return stage;
    if (const auto& dungeons = player->DungeonSys())
        if (auto stage = FindIn(dungeons->Dungeons(), key))
            return stage;
    return nullptr;
}
} // namespace

std::shared_ptr<Stage> StageForKey(const std::string& key)
{
    // FindStage gives a raw pointer, so weak_from_this().lock() recovers shared ownership of the
    // same object. If no shared_ptr owns it, the lock is empty and the search goes on.
    if (ChapterSystem* chapters = Chapters())
        for (const auto& chapter : chapters->Chapters())
            if (Stage* own = chapter->FindStage(key))
                if (auto shared = own->weak_from_this().lock())
                    return shared;
    if (auto owned = OwnedOutsideChapters(key))
        return owned;
    // This Stage belongs to no system, and each call that gets here makes another one. With no
    // player, "stage_00" skips both lookups above and is built from its row.
    const Vessa::RowStage* row = Vessa::Tables::Stage().Get(key);
    return row ? std::make_shared<Stage>(*row, EChallengeType::CHAPTER) : nullptr;
}

std::shared_ptr<Stage> StageForPlayButton()
{
    if (ChapterSystem* chapters = Chapters())
        if (Stage* pending = chapters->ChallengeStage())
            if (auto shared = pending->weak_from_this().lock())
                return shared;
    return StageForKey(kDefaultStageKey);
}

bool StartStage(const std::shared_ptr<Stage>& stage)
{
    // StageForKey returns null for an unknown key, so its result can be passed here unchecked.
    if (!stage) {
        engine::Log::Error("No such stage to start");
        return false;
    }
    SceneController* scenes = SceneController::instance();
    if (!scenes)
        return false;
    // The true below means the scene change was requested; the outcome of OnGameStart is not
    // examined.
    scenes->OnGameStart(ESceneKey::INGAME,
                        std::make_shared<PlayStageSceneArgument>(EPlayType::STAGE, stage, EStageContinueType::ONCE));
    return true;
}

} // namespace korvane
