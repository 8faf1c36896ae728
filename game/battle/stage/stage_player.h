#pragma once
// The player object as the stage scene sees it: the adapter plays the stage's player (the
// transform that stands for the player, its master unit's body once there is one) and the cameras'
// target over a KorvanePlayer, and puts the player's formation on the field as dice units.
//
// It sits on the player object's own game object, so it lives as long as the player does; the
// stage scene attaches it (once) and makes it the present player each time the scene is built.
// The units are children of the player object, built from the controller template for every dice
// of the active formation; the unit on the centre cell is the master, whose fall loses the stage.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/battle/camera/virtual_cam_controller.h"
#include "game/battle/dice/i_dice_controller.h"
#include "game/battle/waves/e_game_state.h"
#include "game/battle/waves/game_player.h"
#include "game/player/korvane_player.h"

namespace korvane {

class StagePlayer final : public engine::Behaviour, public GamePlayer, public IVirtualCamTarget {
public:
    static constexpr float tweenFormationDur = 1.5f; // seconds

    // The adapter of the player object (added to its game object the first time), made the
    // present player.
    static StagePlayer* Attach(KorvanePlayer& player);
    // The adapter of the player object, when attached.
    static StagePlayer* Of(KorvanePlayer& player);

    // The player object it plays for (none once that is gone).
    KorvanePlayer* Player() const;

    // The master unit's body, else the player object's own transform.
    engine::Transform* GetTransform() override;
    engine::Transform* GetFollowTargetTransform() override { return GetTransform(); }
    engine::Transform* GetLookAtTargetTransform() override { return GetTransform(); }

    // Prepares the owned dice's skills for the stage.
    void WarmUp();
    // The formation's locks of the active stage (the player's, see KorvanePlayer::UpdateCoordLock);
    // nothing outside a stage scene.
    void UpdateCoordLock();
    // Every unit in play hears the state; ready resets the player's kill count after them.
    void GameStateChanged(EGameState state);
    // Builds a unit for every dice of the active formation and tweens its body into place (no wait
    // of its own).
    engine::Routine ReadyForPlayProgress();
    // The formation effects on the dice in play.
    engine::Routine StartPlayProgress();
    // Disposes the units in play, forgets the master and drops the dice's applied effects.
    void Clear();
    // The units in play, in deployment order, and the master among them (none outside a stage).
    std::vector<IDiceController*> DiceControllers() const;
    IDiceController* MasterController() const;
    // The master unit's hit points (0 without one).
    double diceHp() const;

private:
    // A unit in play: its object (which Clear destroys) and the unit on it.
    struct DiceUnit {
        engine::Ref<engine::GameObject> object;
        IDiceController* controller = nullptr;
        // The unit while its object lives.
        IDiceController* Get() const;
    };
    DiceUnit InitializeControllers(const DiceDeployedData& deployed, GridCoordinate centre, const Formation& formation);
    void TweenFormationPlace(const DiceUnit& unit, engine::GameObject* body);

    engine::Ref<KorvanePlayer> m_player;
    std::vector<DiceUnit> m_controllers;
    DiceUnit m_masterController;
};

} // namespace korvane
