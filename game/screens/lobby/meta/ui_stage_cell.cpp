/*
 * These free functions keep no state and don't call each other. Each takes raw pointers to parts
 * of a cell, skips those that are null and either writes into the widgets or asks the scene
 * controller for a new scene.
 */
#include "game/screens/lobby/meta/ui_stage_cell.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/progression/stages/stage.h"
#include "game/services/scenes/scene_argument.h"
#include "game/services/scenes/scene_controller.h"
#include "game/tables/rows/row_item.h"
#include "game/tables/rows/row_stage.h"
#include "game/tables/tables.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_text.h"

namespace korvane {

void PlayStageOnce(const UiButton* button, Stage* stage)
{
    if (!stage || !button || !button->isActivate)
        return;
    SceneController* scenes = SceneController::instance();
    // The scene argument shares ownership of the stage, so the raw pointer is turned back into a
    // shared_ptr; lock gives null when no shared_ptr owns the stage, and the press is dropped.
    std::shared_ptr<Stage> shared = stage->weak_from_this().lock();
    if (!scenes || !shared)
        return;
    scenes->ChangeScene(ESceneKey::INGAME,
                        std::make_shared<PlayStageSceneArgument>(EPlayType::STAGE, shared, EStageContinueType::ONCE));
}

void ShowFirstReward(const Vessa::RowStage& row, engine::GameObject* panel, engine::Image* icon, UiText* value)
{
    // Both columns are tested since front() is undefined on an empty one.
    const bool hasReward = !row.RewardType.empty() && !row.RewardValue.empty();
    if (panel)
        panel->SetActive(hasReward);
    if (icon && hasReward)
        if (const Vessa::RowItem* item = Vessa::Tables::Item().Get(row.RewardType.front()))
            icon->SetSprite(item->IconAddr);
    if (value && hasReward)
        value->Set(std::to_string(row.RewardValue.front()));
}

void ShowClearLabel(UiText* cleared, UiText* challenge, bool clear)
{
    // Both objects are activated and only the text components are switched.
    if (cleared) {
        cleared->GetGameObject()->SetActive(true);
        cleared->SetEnabled(clear);
    }
    if (challenge) {
        challenge->GetGameObject()->SetActive(true);
        challenge->SetEnabled(!clear);
    }
}

} // namespace korvane
