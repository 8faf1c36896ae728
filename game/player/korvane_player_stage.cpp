// The player object's part in the stage loop: the kill count, the state hand-over, the dice units
// of the active formation (built, tweened into place, started and cleared away), the coordinate
// locks of the stage row and the transform the cameras follow.
#include "engine/core/layer_mask.h"
#include "engine/log/log.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_runtime.h"
#include "game/battle/waves/game_manager.h"
#include "game/battle/waves/stage_controller.h"
#include "game/core/util/layer_tool.h"
#include "game/player/dice/dice_class.h"
#include "game/player/i_dice_controller.h"
#include "game/player/korvane_player.h"
#include "game/progression/stages/stage.h"
#include "game/services/assets/asset_loader.h"
#include "game/skills/active_skill.h"
#include "game/tables/rows/row_stage.h"

namespace korvane {

IDiceController* KorvanePlayer::DiceUnit::Get() const { return object ? controller : nullptr; }

engine::Transform* KorvanePlayer::GetTransform()
{
    if (IDiceController* master = m_masterController.Get())
        if (engine::Transform* body = master->ActorTransform())
            return body;
    return engine::Behaviour::GetTransform();
}

double KorvanePlayer::diceHp() const
{
    const IDiceController* master = m_masterController.Get();
    const ActorRunTimeData* data = master ? master->UnitData() : nullptr;
    return data ? data->Hp : 0.0;
}

std::vector<IDiceController*> KorvanePlayer::DiceControllers() const
{
    std::vector<IDiceController*> units;
    units.reserve(m_controllers.size());
    for (const DiceUnit& unit : m_controllers)
        if (IDiceController* controller = unit.Get())
            units.push_back(controller);
    return units;
}

IDiceController* KorvanePlayer::MasterController() const { return m_masterController.Get(); }

bool KorvanePlayer::IsFormationReady() const { return m_formationSys && m_formationSys->ActiveFormation().IsReady(); }

void KorvanePlayer::WarmUp()
{
    if (!m_diceSys)
        return;
    for (DiceClass* dice : m_diceSys->DiceList())
        if (const Vessa::RowSkill* row = dice->DiceSkillRow())
            ActiveSkill(row, dice->SkillLevel()).WarmUp();
}

void KorvanePlayer::UpdateCoordLock()
{
    if (!StageController::HasInstance() || !m_formationSys)
        return;
    m_formationSys->ClearLocks();
    const std::shared_ptr<Stage>& stage = StageController::instance()->ActiveStage;
    if (stage && m_coordLockSys)
        for (const std::string& tag : stage->Row.CoordLockTag)
            m_formationSys->AddLocks(m_coordLockSys->GetCoordsLock(tag));
    m_formationSys->UpdateFormationLocks();
    DeployNewPlayerFormation();
}

void KorvanePlayer::GameStateChanged(EGameState state)
{
    for (IDiceController* controller : DiceControllers())
        controller->OnGameStateChanged(state);
    if (state == EGameState::ON_READY_FOR_PLAY)
        m_killCount.SetValue(0);
}

engine::Routine KorvanePlayer::ReadyForPlayProgress()
{
    if (!m_diceSys || !m_formationSys)
        co_return;
    for (DiceClass* dice : m_diceSys->DiceList())
        dice->Initialize();
    const Formation& formation = m_formationSys->ActiveFormation();
    const GridCoordinate centre = formation.CenterCoord();
    for (const DiceDeployedData& deployed : formation.List()) {
        if (!deployed.Dice)
            continue;
        DiceUnit unit = InitializeControllers(deployed, centre, formation);
        IDiceController* controller = unit.Get();
        if (!controller)
            continue;
        m_controllers.push_back(unit);
        if (engine::GameObject* body = controller->TakeBody())
            TweenFormationPlace(unit, body);
    }
    co_return;
}

KorvanePlayer::DiceUnit KorvanePlayer::InitializeControllers(const DiceDeployedData& deployed, GridCoordinate centre,
                                                             const Formation& formation)
{
    engine::GameObject* object =
        AssetLoader::Store().Instantiate(IDiceController::kTemplateAddress, GetGameObject()->GetTransform());
    IDiceController* controller = object ? object->GetComponent<IDiceController>() : nullptr;
    if (!controller) {
        engine::Log::Error("no dice controller at " + std::string(IDiceController::kTemplateAddress));
        if (object)
            engine::Object::Destroy(object);
        return {};
    }
    object->SetActive(true);
    controller->InitializeDice(deployed.Dice);
    controller->SetOffsetCoord(deployed.Coord, deployed.Coord - centre, formation);
    DiceUnit unit{object, controller};
    if (deployed.Coord == centre) {
        m_masterController = unit;
        controller->onActorDeath.Add(
            [](IDiceController&) { GameManager::ChangeGameState(EGameState::ON_PLAYER_DEATH); });
        controller->SetMaster();
    }
    return unit;
}

void KorvanePlayer::TweenFormationPlace(const DiceUnit& unit, engine::GameObject* body)
{
    IDiceController* controller = unit.Get();
    engine::Transform* place = unit.object ? unit.object->GetTransform() : nullptr;
    if (!controller || !place)
        return;
    engine::Transform* bodyTransform = body->GetTransform();
    body->SetActive(true);
    EngineExtensions::ChangeLayerHierarchy(body, GetGameObject()->Layer());
    engine::TweenManager::Default().KillTarget(bodyTransform);
    // The body keeps where it was seen (no formation screen shows it here) and flies to its cell.
    const engine::Vector3 seen = bodyTransform->Position();
    bodyTransform->SetParent(place, false);
    bodyTransform->SetPosition(seen);
    bodyTransform->SetLocalScale({1.0f, 1.0f, 1.0f});
    bodyTransform->SetLocalRotation(engine::Quaternion::Identity());
    engine::TweenScale(bodyTransform, controller->ActorScale(), tweenFormationDur).SetEase(engine::EEase::IN_OUT_BACK);
    engine::Ref<engine::GameObject> controllerObject(unit.object.Get());
    engine::Ref<engine::GameObject> placed(body);
    engine::TweenMove(bodyTransform, place->Position(), tweenFormationDur)
        .SetEase(engine::EEase::OUT_BOUNCE)
        .OnComplete([controllerObject, placed] {
            engine::GameObject* owner = controllerObject.Get();
            IDiceController* placedController = owner ? owner->GetComponent<IDiceController>() : nullptr;
            if (placedController && placed)
                placedController->PossessPlaced(placed.Get());
        });
}

engine::Routine KorvanePlayer::StartPlayProgress()
{
    if (m_formationSys)
        m_formationSys->ApplyFormationEffect();
    if (m_slotEffectGachaSys) {
        // The units take the slot effect's row: the battle side knows rows, not the gacha's objects.
        struct SlotEffectTarget {
            IDiceController& controller;
            GridCoordinate OriginCoord() const { return controller.OriginCoord(); }
            void ApplySlotEffect(const SlotEffect& effect) { controller.ApplySlotEffect(effect.Row()); }
        };
        for (const DiceUnit& unit : m_controllers)
            if (IDiceController* controller = unit.Get()) {
                SlotEffectTarget target{*controller};
                m_slotEffectGachaSys->ApplySlotEffectTo(target);
            }
    }
    co_return;
}

void KorvanePlayer::Clear()
{
    for (const DiceUnit& unit : m_controllers) {
        if (IDiceController* controller = unit.Get()) {
            controller->Dispose();
            engine::Object::Destroy(unit.object.Get());
        }
    }
    m_controllers.clear();
    // The master's controller is gone with the others; nothing may follow it any more.
    m_masterController = {};
    if (m_diceSys)
        for (DiceClass* dice : m_diceSys->DiceList())
            dice->Reset();
}

} // namespace korvane
