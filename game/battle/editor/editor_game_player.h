#pragma once
// The player object of the authoring scene: one dice played through its dice controller, with no
// save data. It makes the dice's body at initialisation and has the controller possess it; with a
// default skill set, every active skill of the dice row performs that skill asset (without one
// the dice has no skills). The unit is the stage's own dice unit: it takes hits, heals and dies as
// in a stage. The dice offered to the formation (DiceItems) set up the formation system, which
// goes with the unit to the formation controller. Gold picked up in the scene is counted here and
// kept nowhere.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reactive/reactive_property.h"
#include "game/battle/camera/virtual_cam_controller.h"
#include "game/battle/dice/dice_actor.h"
#include "game/battle/dice/dice_controller.h"
#include "game/battle/pickups/i_attractor.h"
#include "game/battle/waves/e_game_state.h"
#include "game/battle/waves/game_player.h"
#include "game/player/dice/dice_class.h"
#include "game/player/formation/formation_controller.h"
#include "game/player/formation/formation_system.h"

namespace korvane {

struct SkillAsset;

class EditorGamePlayer : public engine::Behaviour, public GamePlayer, public IAttractor, public IVirtualCamTarget {
public:
    // --- authored ---
    std::unique_ptr<DiceClass> Dice;
    engine::Ref<DiceController> Controller;
    std::vector<std::unique_ptr<DiceClass>> DiceItems;
    std::unique_ptr<FormationSystem> FormationSys = std::make_unique<FormationSystem>();
    engine::Ref<korvane::FormationController> FormationController; // given FormationSys and Controller
    std::shared_ptr<const SkillAsset> PlayerDefaultSkill;
    std::vector<std::shared_ptr<const SkillAsset>> SkillAssets; // not read
    float attractRadius = 0.0f;

    DiceActor* ActiveDiceActor() const { return m_activeDiceActor.Get(); }

    void Initialize();
    // The dice's body out of the pools, set up for the dice: the row's body address, else the
    // default one. None (and a log line) when the pool gives none.
    DiceActor* SpawnActor(DiceClass& dice);

    // The possessed body, else this object's own transform.
    engine::Transform* GetTransform() override;
    engine::Transform* AttractTransform() override { return GetTransform(); }
    float AttractRadius() const override { return attractRadius; }
    void OnPostAttract(EItemType, std::int64_t) override {}
    // While the stage auto-scrolls the cameras follow the controller object, else the body.
    engine::Transform* GetFollowTargetTransform() override;
    engine::Transform* GetLookAtTargetTransform() override { return GetFollowTargetTransform(); }
    engine::Transform* GetCameraTargetTransform(bool bAutoScroll);

    engine::Vector3 W_Pos();
    // The body's world position (the origin without one).
    engine::Vector3 CurPos() const;
    // The unit's hp ratio (0 without a controller).
    float CurEnergyNormal() const;
    const engine::IReadOnlyReactiveProperty<std::int64_t>& CurGold() const { return m_curGold; }
    void UpdateGold(std::int64_t gold) { m_curGold.SetValue(m_curGold.Value() + gold); }
    void ConsumeGold(std::int64_t cost) { m_curGold.SetValue(m_curGold.Value() - cost); }
    void SetPositionToActor();
    void GameStateChanged(EGameState) {}
    void Dispose() {}

protected:
    void Awake() override { RegisterAsActive(); }
    void OnDestroy() override { UnregisterAsActive(); }

private:
    engine::Ref<DiceActor> m_activeDiceActor;
    engine::ReactiveProperty<std::int64_t> m_curGold{0};
};

} // namespace korvane
