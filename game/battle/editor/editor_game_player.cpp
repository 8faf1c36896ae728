#include "game/battle/editor/editor_game_player.h"

#include "engine/log/log.h"
#include "game/battle/waves/stage_controller.h"
#include "game/services/assets/resource_controller.h"
#include "game/skills/active_skill.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/rows/row_skill.h"
#include "game/tables/tables.h"

namespace korvane {

void EditorGamePlayer::Initialize()
{
    DiceController* controller = Controller.Get();
    if (!Dice || !controller) {
        engine::Log::Error("The edit player has no dice or no dice controller");
        return;
    }
    controller->InitializeDice(Dice.get());
    // The edit dice performs the row's skills through the default skill and nothing else: the
    // copy of the dice's own skill that the controller took would fire beside them.
    controller->ClearSkills();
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
            controller->ApplySkill(std::move(skill), false);
        }
    }
    // A body that did not come from the pool is not possessed; the waves run all the same.
    if (DiceActor* body = m_activeDiceActor.Get()) {
        // No formation tween brings the body in: it stands at the controller at once, and the unit
        // is active (colliders, gauge, skills bound) as soon as it possesses it.
        body->GetTransform()->SetParent(controller->GetTransform(), false);
        controller->Possess(body);
        controller->OnTweenFormationPlace();
    }
    std::vector<DiceClass*> items;
    for (const auto& dice : DiceItems) {
        dice->Initialize();
        items.push_back(dice.get());
    }
    FormationSys->Initialize(items);
    if (korvane::FormationController* formation = FormationController.Get())
        formation->Initialize(*FormationSys, controller);
    m_curGold = engine::ReactiveProperty<std::int64_t>(0);
}

DiceActor* EditorGamePlayer::SpawnActor(DiceClass& dice)
{
    const Vessa::RowDice* row = dice.Row();
    const std::string address = row ? row->PrefabAddr : std::string(DiceClass::DefaultActorAddr);
    ResourceController* pools = ResourceController::instance();
    DiceActor* body = pools ? pools->Get<DiceActor>(address) : nullptr;
    if (!body) {
        engine::Log::Info("Fail Instance RoboActor Addr : " + address);
        return nullptr;
    }
    body->Initialize(&dice, true);
    return body;
}

engine::Transform* EditorGamePlayer::GetTransform()
{
    const DiceController* controller = Controller.Get();
    if (engine::Transform* body = controller ? controller->ActorTransform() : nullptr)
        return body;
    return Behaviour::GetTransform();
}

engine::Transform* EditorGamePlayer::GetCameraTargetTransform(bool bAutoScroll)
{
    DiceController* controller = Controller.Get();
    if (bAutoScroll && controller)
        return controller->GetTransform();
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
    const DiceActor* body = m_activeDiceActor.Get();
    return body ? body->W_Pos() : engine::Vector3{};
}

float EditorGamePlayer::CurEnergyNormal() const
{
    const DiceController* controller = Controller.Get();
    return controller ? controller->CurEnergyNormal().Value() : 0.0f;
}

void EditorGamePlayer::SetPositionToActor()
{
    if (DiceController* controller = Controller.Get())
        controller->MoveToActorPosition();
}

} // namespace korvane
