#include "game/startup/stage_launch.h"

#include "engine/log/log.h"
#include "game/player/korvane_player.h"
#include "game/progression/chapters/chapter_system.h"
#include "game/progression/stages/stage.h"
#include "game/services/scenes/scene_controller.h"
#include "game/tables/rows/row_stage.h"
#include "game/tables/tables.h"

namespace korvane {

namespace {
constexpr const char* kDefaultStageKey = "stage_00";

ChapterSystem* Chapters()
{
    KorvanePlayer* player = KorvanePlayer::Player();
    return player ? player->ChapterSys() : nullptr;
}
} // namespace

std::shared_ptr<Stage> StageForKey(const std::string& key)
{
    if (ChapterSystem* chapters = Chapters())
        for (const auto& chapter : chapters->Chapters())
            if (Stage* own = chapter->FindStage(key))
                if (auto shared = own->weak_from_this().lock())
                    return shared;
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
    if (!stage) {
        engine::Log::Error("No such stage to start");
        return false;
    }
    SceneController* scenes = SceneController::instance();
    if (!scenes)
        return false;
    scenes->OnGameStart(ESceneKey::INGAME,
                        std::make_shared<PlayStageSceneArgument>(EPlayType::STAGE, stage, EStageContinueType::ONCE));
    return true;
}

} // namespace korvane
