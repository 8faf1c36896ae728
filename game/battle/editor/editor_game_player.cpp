#include "game/battle/editor/editor_game_player.h"

#include "engine/log/log.h"
#include "game/battle/game/stage_controller.h"
#include "game/skills/active_skill.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/rows/row_skill.h"
#include "game/tables/tables.h"

namespace korvane {

IEditDiceController* EditorGamePlayer::Controller() const
{
    return dynamic_cast<IEditDiceController*>(ControllerObject.Get());
}

void EditorGamePlayer::Initialize()
{
    IEditDiceController* controller = Controller();
    if (!Dice || !controller) {
        engine::Log::Error("The edit player has no dice or no dice controller");
        return;
    }
    controller->InitializeDice(*Dice);
    Dice->Initialize(); // looks its row up again
    m_activeDiceActor = SpawnActor(*Dice);
    const Vessa::RowDice* row = Dice->Row();
    if (PlayerDefaultSkill && row) {
        for (const std::string& key : row->ActiveSkills) {
            const Vessa::RowSkill* skillRow = Vessa::Tables::Skill().Get(key);
            if (!skillRow) {
                engine::Log::Error("No Skill row for the dice skill " + key);
                continue;
            }
            auto skill = std::make_unique<ActiveSkill>(skillRow, 1);
            skill->ApplyAsset(PlayerDefaultSkill);
            controller->AddActiveSkill(std::move(skill));
        }
    }
    // A body that did not come from the pool is not possessed; the waves run all the same.
    if (Actor* body = m_activeDiceActor.Get())
        controller->PossessBody(*body);
    std::vector<DiceClass*> items;
    for (const auto& dice : DiceItems) {
        dice->Initialize();
        items.push_back(dice.get());
    }
    FormationSys->Initialize(items);
    m_curGold = engine::ReactiveProperty<std::int64_t>(0);
}

Actor* EditorGamePlayer::SpawnActor(DiceClass& dice)
{
    const Vessa::RowDice* row = dice.Row();
    const std::string address = row ? row->PrefabAddr : std::string(DiceClass::DefaultActorAddr);
    Actor* body = EditDiceUnits::TakeBody(address, dice);
    if (!body)
        engine::Log::Info("Fail Instance RoboActor Addr : " + address);
    return body;
}

engine::Transform* EditorGamePlayer::GetTransform()
{
    const IEditDiceController* controller = Controller();
    if (Actor* body = controller ? controller->PossessedBody() : nullptr)
        return body->GetTransform();
    return Behaviour::GetTransform();
}

engine::Transform* EditorGamePlayer::GetCameraTargetTransform(bool bAutoScroll)
{
    IEditDiceController* controller = Controller();
    if (bAutoScroll && controller)
        return controller->ControllerTransform();
    return GetTransform();
}

engine::Transform* EditorGamePlayer::GetFollowTargetTransform()
{
    const bool autoScroll = StageController::HasInstance() && StageController::instance()->IsAutoScroll;
    return GetCameraTargetTransform(autoScroll);
}

engine::Vector3 EditorGamePlayer::W_Pos() { return GetTransform()->Position(); }

engine::Vector3 EditorGamePlayer::CurPos() const
{
    const Actor* body = m_activeDiceActor.Get();
    return body ? body->W_Pos() : engine::Vector3{};
}

float EditorGamePlayer::CurEnergyNormal() const
{
    const IEditDiceController* controller = Controller();
    return controller ? controller->EnergyNormal() : 0.0f;
}

void EditorGamePlayer::SetPositionToActor()
{
    if (IEditDiceController* controller = Controller())
        controller->MoveToActorPosition();
}

} // namespace korvane
