// The stage's adapter of the player object: the transform the cameras follow, the state hand-over
// and the dice units of the active formation (built, tweened into place, started and cleared away).
#include "game/battle/stage/stage_player.h"

#include <string>

#include "engine/core/layer_mask.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/waves/game_manager.h"
#include "game/battle/waves/stage_controller.h"
#include "game/battle_events/battle_events.h"
#include "game/core/scene/layer_tool.h"
#include "game/player/dice/dice_class.h"
#include "game/progression/stages/stage.h"
#include "game/services/assets/asset_loader.h"
#include "game/skills/active_skill.h"

namespace korvane {

// Can be called again for the same player: the component is reused, while the player reference,
// the stage source and the registration as active are set anew.
StagePlayer* StagePlayer::Attach(KorvanePlayer& player)
{
    engine::GameObject* object = player.GetGameObject();
    auto* adapter = object->GetComponent<StagePlayer>();
    if (!adapter)
        adapter = object->AddComponent<StagePlayer>();
    adapter->m_player = engine::Ref<KorvanePlayer>(&player);
    // The source captures nothing and looks the controller up on each call, so it follows scene
    // changes. False means there is no stage scene and leaves the argument untouched; true may
    // still come with a null stage.
    player.SetStageSource([](const Stage*& stage) {
        if (!StageController::HasInstance())
            return false;
        stage = StageController::instance()->ActiveStage.get();
        return true;
    });
    adapter->RegisterAsActive();
    return adapter;
}

StagePlayer* StagePlayer::Of(KorvanePlayer& player) { return player.GetGameObject()->GetComponent<StagePlayer>(); }

KorvanePlayer* StagePlayer::Player() const { return m_player.Get(); }

// The controller is a raw pointer to a component of the object, so it is handed out only while the
// object reference still resolves.
IDiceController* StagePlayer::DiceUnit::Get() const { return object ? controller : nullptr; }

// The answer changes during a stage, from the player's own transform to the master's body and back
// after Clear, so callers should ask again rather than keep the pointer.
engine::Transform* StagePlayer::GetTransform()
{
    if (IDiceController* master = m_masterController.Get())
        if (engine::Transform* body = master->ActorTransform())
            return body;
    return engine::Behaviour::GetTransform();
}

double StagePlayer::diceHp() const
{
    const IDiceController* master = m_masterController.Get();
    const ActorRunTimeData* data = master ? master->UnitData() : nullptr;
    return data ? data->Hp : 0.0;
}

// Units whose object is gone are left out, so the result can be shorter than m_controllers and its
// indices need not match.
std::vector<IDiceController*> StagePlayer::DiceControllers() const
{
    std::vector<IDiceController*> units;
    units.reserve(m_controllers.size());
    for (const DiceUnit& unit : m_controllers)
        if (IDiceController* controller = unit.Get())
            units.push_back(controller);
    return units;
}

IDiceController* StagePlayer::MasterController() const { return m_masterController.Get(); }

void StagePlayer::WarmUp()
{
    KorvanePlayer* player = Player();
    if (!player || !player->DiceSys())
        return;
    // The skills a unit will build from its dice's rows, made once to prepare their pooled objects.
    for (DiceClass* dice : player->DiceSys()->DiceList())
        if (const Vessa::RowSkill* row = dice->DiceSkillRow())
            ActiveSkill(row, dice->SkillLevel()).WarmUp();
}

void StagePlayer::UpdateCoordLock()
{
    KorvanePlayer* player = Player();
    if (!player || !StageController::HasInstance())
        return;
    // The active stage may be null here and is passed on as it is.
    player->UpdateCoordLock(StageController::instance()->ActiveStage.get());
}

void StagePlayer::GameStateChanged(EGameState state)
{
    // The loop runs over a copied list, so a change to m_controllers while a unit reacts does not
    // disturb the iteration.
    for (IDiceController* controller : DiceControllers())
        controller->OnGameStateChanged(state);
    if (state == EGameState::ON_READY_FOR_PLAY)
        if (KorvanePlayer* player = Player())
            player->ResetKillCount();
}

// Units are appended to m_controllers, so Clear has to run before this is used for another
// attempt; otherwise the earlier units stay in the list beside the new ones. Without a player,
// dice system or formation system nothing is built.
engine::Routine StagePlayer::ReadyForPlayProgress()
{
    KorvanePlayer* player = Player();
    if (!player || !player->DiceSys() || !player->FormationSys())
        co_return;
    // Covers every owned dice, deployed or not, and comes before any unit is built from them.
    // Clear resets the same full list.
    for (DiceClass* dice : player->DiceSys()->DiceList())
        dice->Initialize();
    const Formation& formation = player->FormationSys()->ActiveFormation();
    const GridCoordinate centre = formation.CenterCoord();
    for (const DiceDeployedData& deployed : formation.List()) {
        // A deployed entry can have no dice, in which case no unit is made for it.
        if (!deployed.Dice)
            continue;
        DiceUnit unit = InitializeControllers(deployed, centre, formation);
        IDiceController* controller = unit.Get();
        if (!controller)
            continue;
        // The unit counts as in play from here, even when it has no body to hand over and so
        // nothing to tween.
        m_controllers.push_back(unit);
        if (engine::GameObject* body = controller->TakeBody())
            TweenFormationPlace(unit, body);
    }
    co_return;
}

// Creates the unit under the player object and gives it its dice, then its cell. A template that
// cannot be instantiated or has no controller yields an empty unit, whose Get returns null, and
// the caller skips it.
StagePlayer::DiceUnit StagePlayer::InitializeControllers(const DiceDeployedData& deployed, GridCoordinate centre,
                                                         const Formation& formation)
{
    engine::GameObject* object =
        AssetLoader::Store().Instantiate(IDiceController::kTemplateAddress, GetGameObject()->GetTransform());
    IDiceController* controller = object ? object->GetComponent<IDiceController>() : nullptr;
    if (!controller) {
        engine::Log::Error("no dice controller at " + std::string(IDiceController::kTemplateAddress));
        // The object exists but lacks the controller, and no list will hold it, so it is destroyed
        // here instead of by Clear.
        if (object)
            engine::Object::Destroy(object);
        return {};
    }
    object->SetActive(true);
    controller->InitializeDice(deployed.Dice);
    controller->SetOffsetCoord(deployed.Coord, deployed.Coord - centre, formation);
    DiceUnit unit{object, controller};
    // The unit on the centre cell becomes the master; with no dice there, m_masterController stays
    // as it was.
    if (deployed.Coord == centre) {
        m_masterController = unit;
        // The key is copied into the handler, which therefore does not reach back to the dice when
        // the death comes. The death record is emitted before the state changes, so its listeners
        // hear of the death ahead of the reactions to ON_PLAYER_DEATH.
        controller->onActorDeath.Add([diceKey = deployed.Dice->Key()](IDiceController&) {
            BattleEvents::onPlayerDeath().Emit(DeathRecord{diceKey});
            GameManager::ChangeGameState(EGameState::ON_PLAYER_DEATH);
        });
        controller->SetMaster();
    }
    return unit;
}

namespace {

// Finds the world point where the main camera shows the body at the spot it occupies on its
// canvas: canvas position to screen through the root canvas's event camera, then screen to world.
// Without a canvas above the body, or without a main camera, its position is returned unchanged.
// The converted point gets z 0, the plane of the stage.
engine::Vector3 SeenPosition(const engine::Transform& body)
{
    const engine::Vector3 position = body.Position();
    const auto* canvas = body.GetGameObject()->GetComponentInParent<engine::Canvas>(true);
    const engine::Camera* main = engine::Camera::Main();
    if (!canvas || !main)
        return position;
    const engine::Canvas* root = canvas->RootCanvas();
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(root->EventCamera(), position);
    const engine::Vector3 world = main->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    return {world.x, world.y, 0.0f};
}

} // namespace

// Moves the body from its present parent to the unit and starts two tweens side by side, scale and
// position, each 1.5 seconds long. It returns at once; the controller takes possession of the body
// only when the move completes.
void StagePlayer::TweenFormationPlace(const DiceUnit& unit, engine::GameObject* body)
{
    IDiceController* controller = unit.Get();
    engine::Transform* place = unit.object ? unit.object->GetTransform() : nullptr;
    if (!controller || !place)
        return;
    engine::Transform* bodyTransform = body->GetTransform();
    body->SetActive(true);
    EngineExtensions::ChangeLayerHierarchy(body, GetGameObject()->Layer());
    // An earlier tween on this transform would keep writing to it and fight the ones started
    // below.
    engine::TweenManager::Default().KillTarget(bodyTransform);
    // The body starts where it was seen: a body a board cell shows is brought from the screen into
    // the world through the main camera; one already in the world keeps its place.
    const engine::Vector3 seen = SeenPosition(*bodyTransform);
    // The seen position must be worked out before this call, since the canvas is found through the
    // old parents. Reparenting with false keeps the local values, not the world position, so the
    // position is set again right after.
    bodyTransform->SetParent(place, false);
    bodyTransform->SetPosition(seen);
    bodyTransform->SetLocalScale({1.0f, 1.0f, 1.0f});
    bodyTransform->SetLocalRotation(engine::Quaternion::Identity());
    engine::TweenScale(bodyTransform, controller->ActorScale(), tweenFormationDur).SetEase(engine::EEase::IN_OUT_BACK);
    // The tween can outlast the unit, for instance when Clear runs within the 1.5 seconds. The
    // callback therefore holds references that resolve to null once their object is gone, and
    // looks the controller up again instead of capturing the raw pointer.
    engine::Ref<engine::GameObject> controllerObject(unit.object.Get());
    engine::Ref<engine::GameObject> placed(body);
    // The goal is read once, as the tween starts.
    engine::TweenMove(bodyTransform, place->Position(), tweenFormationDur)
        .SetEase(engine::EEase::OUT_BOUNCE)
        .OnComplete([controllerObject, placed] {
            engine::GameObject* owner = controllerObject.Get();
            IDiceController* placedController = owner ? owner->GetComponent<IDiceController>() : nullptr;
            if (placedController && placed)
                placedController->PossessPlaced(placed.Get());
        });
}

// Formation effects are applied first, then the slot effects on each live unit. It works on the
// units built by ReadyForPlayProgress, so it has to come after it. A missing system only skips its
// own step.
engine::Routine StagePlayer::StartPlayProgress()
{
    KorvanePlayer* player = Player();
    if (!player)
        co_return;
    if (FormationSystem* formations = player->FormationSys())
        formations->ApplyFormationEffect();
    if (SlotEffectGachaSystem* gachas = player->SlotEffectGachaSys()) {
        // The units take the slot effect's row: the battle side knows rows, not the gacha's objects.
        struct SlotEffectTarget {
            IDiceController& controller;
            GridCoordinate OriginCoord() const { return controller.OriginCoord(); }
            void ApplySlotEffect(const SlotEffect& effect) { controller.ApplySlotEffect(effect.Row()); }
        };
        for (const DiceUnit& unit : m_controllers)
            if (IDiceController* controller = unit.Get()) {
                // The adapter holds a reference to the controller and lives just for this call.
                SlotEffectTarget target{*controller};
                gachas->ApplySlotEffectTo(target);
            }
    }
    co_return;
}

// With no units in play it still resets the dice, so it can be called repeatedly or before the
// first attempt.
void StagePlayer::Clear()
{
    for (const DiceUnit& unit : m_controllers) {
        if (IDiceController* controller = unit.Get()) {
            // Dispose comes first because the controller sits on the object destroyed next. A unit
            // whose object is already gone is passed over, and its entry is dropped with the rest.
            controller->Dispose();
            engine::Object::Destroy(unit.object.Get());
        }
    }
    m_controllers.clear();
    // The master's controller is gone with the others; nothing may follow it any more.
    m_masterController = {};
    // Resets every owned dice, not just the deployed ones.
    if (KorvanePlayer* player = Player())
        if (DiceSystem* dice = player->DiceSys())
            for (DiceClass* each : dice->DiceList())
                each->Reset();
}

} // namespace korvane
