/*
 * Puts together the scene in which one dice is played against a stage. The edit mode is registered
 * first, then the player object gets its dice, skill asset and controller, and last the stage
 * objects are built and their game manager is pointed at the player and the stage key. Nothing is
 * started here: the player's Initialize is left to the edit mode.
 */
#include "game/battle/editor/edit_scene.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/battle/editor/editor_game_mode.h"
#include "game/battle/editor/editor_game_player.h"
#include "game/battle/stage/stage_scene.h"
#include "game/battle/waves/game_manager.h"
#include "game/player/formation/formation_controller.h"
#include "game/services/assets/asset_loader.h"
#include "game/skills/active_skill.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/rows/row_skill.h"
#include "game/tables/tables.h"

namespace korvane {

// Returns at the first ROYAL row in table order; the first key seen is kept as the fallback for a
// table without one.
std::string DefaultEditDiceKey()
{
    std::string first;
    for (const Vessa::RowDice& row : Vessa::Tables::Dice()) {
        if (row.DiceType == EDiceType::ROYAL)
            return row.Key;
        if (first.empty())
            first = row.Key;
    }
    return first;
}

namespace {

// The ActiveSkill is a temporary made only to look up its asset; the shared pointer keeps the
// asset alive after it. Null when the dice has no row, no skills or no Skill row, and the player
// then applies no skills.
std::shared_ptr<const SkillAsset> OwnSkillAsset(const DiceClass& dice)
{
    const Vessa::RowDice* row = dice.Row();
    if (!row || row->ActiveSkills.empty())
        return nullptr;
    const Vessa::RowSkill* skillRow = Vessa::Tables::Skill().Get(row->ActiveSkills.front());
    return skillRow ? ActiveSkill(skillRow, 1).GetSkillAsset() : nullptr;
}

} // namespace

EditorGamePlayer* BuildEditSceneObjects(const EditSceneSettings& settings)
{
    EditorGameMode::Register();

    engine::GameObject* object = engine::GameObject::Create("EditorGamePlayer");
    auto* player = object->AddComponent<EditorGamePlayer>();
    player->FormationController = object->AddComponent<FormationController>();
    const std::string diceKey = settings.diceKey.empty() ? DefaultEditDiceKey() : settings.diceKey;
    if (!Vessa::Tables::Dice().Get(diceKey))
        engine::Log::Error("No Dice row \"" + diceKey + "\"; the dice plays with the default body");
    // Made even when the row is missing, because the player's Initialize stops without a dice.
    player->Dice = std::make_unique<DiceClass>(diceKey, 1, 0, 0);
    player->PlayerDefaultSkill = OwnSkillAsset(*player->Dice);
    // The stage's own dice controller; the player's Initialize says so when there is none.
    if (engine::GameObject* controller =
            AssetLoader::Store().Instantiate(IDiceController::kTemplateAddress, object->GetTransform())) {
        controller->SetActive(true);
        player->Controller = controller->GetComponent<DiceController>();
    }

    GameManager* manager = BuildStageSceneObjects(false);
    manager->GameModeKind = EGameMode::GAME_EDIT;
    manager->EditorPlayer = player;
    manager->StageKey = settings.stageKey;
    return player;
}

} // namespace korvane
