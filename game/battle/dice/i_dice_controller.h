#pragma once
// What the stage asks of the dice units it puts on the field for the player's formation. The
// units are made from the controller template; the stage's player adapter
// (game/battle/stage/stage_player.h) builds, places, starts and clears them through this face.

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "engine/reactive/signal.h"
#include "game/battle/waves/e_game_state.h"
#include "game/core/grid/grid_records.h"

namespace Vessa {
struct RowSlotEffect;
}

namespace korvane {

class ActorRunTimeData;
class DiceClass;
class Formation;

class IDiceController {
public:
    // The controller template the player instantiates once per deployed dice.
    static constexpr std::string_view kTemplateAddress = "Dice/dicecontroller.prefab";

    virtual ~IDiceController() = default;

    // Binds the dice (borrowed from the player's dice system) and its run-time data.
    virtual void InitializeDice(DiceClass* dice) = 0;
    // The dice's cell, its cell relative to the formation's centre, and the formation's spacing.
    virtual void SetOffsetCoord(GridCoordinate origin, GridCoordinate offset, const Formation& formation) = 0;
    // Makes this unit the master (its indicator is made hidden).
    virtual void SetMaster() = 0;
    // The dice's body out of the pool of its Dice row's PrefabAddr, on the battle's sorting layer
    // and playing "idle"; none when the dice has no body.
    virtual engine::GameObject* TakeBody() = 0;
    // The scale the placement tween gives the body.
    virtual engine::Vector3 ActorScale() const = 0;
    // The body stands in place: the unit possesses it and becomes active.
    virtual void PossessPlaced(engine::GameObject* body) = 0;
    virtual void OnGameStateChanged(EGameState state) = 0;
    virtual void ApplySlotEffect(const Vessa::RowSlotEffect& effect) = 0;
    virtual GridCoordinate OriginCoord() const = 0;
    // The possessed body's transform; none before the placement and once the body is gone.
    virtual engine::Transform* ActorTransform() const = 0;
    // The unit's live numbers (none before InitializeDice).
    virtual const ActorRunTimeData* UnitData() const = 0;
    virtual void MoveToActorPosition() = 0;
    // Releases skills, indicator, shield, gauge and body; the player destroys the object after.
    virtual void Dispose() = 0;

    // Raised once when the unit dies.
    engine::Delegate<void(IDiceController&)> onActorDeath;
};

} // namespace korvane
