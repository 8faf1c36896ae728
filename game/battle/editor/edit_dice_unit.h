#pragma once
// The seam between the edit player and the dice unit it plays. IEditDiceController is what the
// edit player asks of a dice controller; the dice body is taken from the pools through a body
// source. The battle's dice units install their own source and controller; until they do, a
// placeholder stands in: a bare body that fights with its skills from where it stands, takes no
// hits and never dies.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/assets/asset_store.h"
#include "engine/core/transform.h"
#include "game/battle/actors/actor.h"
#include "game/battle/actors/control/actor_controller.h"
#include "game/services/assets/i_pool_object.h"

namespace korvane {

class ActiveSkill;
class DiceClass;

class IEditDiceController {
public:
    virtual ~IEditDiceController() = default;
    // The dice this controller plays (borrowed; it outlives the controller's use of it).
    virtual void InitializeDice(DiceClass& dice) = 0;
    // An active skill the unit performs from now on.
    virtual void AddActiveSkill(std::unique_ptr<ActiveSkill> skill) = 0;
    virtual const std::vector<std::unique_ptr<ActiveSkill>>& ActiveSkills() const = 0;
    virtual void PossessBody(Actor& body) = 0;
    // The possessed body, or none.
    virtual Actor* PossessedBody() const = 0;
    // The controller's own object, which the cameras follow while the stage scrolls.
    virtual engine::Transform* ControllerTransform() = 0;
    // Moves the controller object to its body.
    virtual void MoveToActorPosition() = 0;
    // The unit's energy over its maximum (0 for a unit without energy).
    virtual float EnergyNormal() const = 0;
};

class EditDiceUnits {
public:
    // A dice body out of the pool of the address, prepared for the dice; none when the pool
    // gives none.
    using BodySource = std::function<Actor*(std::string_view address, DiceClass& dice)>;
    static void InstallBodySource(BodySource source);
    // Back to the placeholder's source.
    static void ResetBodySource();
    static Actor* TakeBody(std::string_view address, DiceClass& dice);

    // Registers the placeholder body under the default dice address and under each Dice row's
    // body address that has no template yet.
    static void RegisterPlaceholderTemplates(engine::AssetStore& store);
};

class PlaceholderDiceBody final : public Actor, public IPoolObject {
public:
    bool CanTakeBumpDamage() const override { return false; }
    void OnGetFromPool() override { GetGameObject()->SetActive(true); }
    void OnReleaseFromPool() override { GetGameObject()->SetActive(false); }
    void ClearWhenHide() override { StopRoutines(); }
    void OnDestroyFromPool() override {}
};

class PlaceholderDiceController final : public ActorController<PlaceholderDiceBody, DiceClass>,
                                        public IEditDiceController {
public:
    void InitializeDice(DiceClass& dice) override { Initialize(&dice); }
    void AddActiveSkill(std::unique_ptr<ActiveSkill> skill) override;
    const std::vector<std::unique_ptr<ActiveSkill>>& ActiveSkills() const override { return m_skills; }
    void PossessBody(Actor& body) override;
    Actor* PossessedBody() const override { return OwnActor(); }
    engine::Transform* ControllerTransform() override { return GetTransform(); }
    void MoveToActorPosition() override;
    float EnergyNormal() const override { return 0.0f; }

protected:
    void OnDestroy() override;
    void InitializeActorState(PlaceholderDiceBody*, ActorFsmModule<PlaceholderDiceBody>&) override {}
    void OnInitialize(DiceClass& record) override;
    void OnPossess(PlaceholderDiceBody* body) override;
    void OnUpdate(float deltaTime) override;
    void OnTakeDamage(SDamageInfo) override {}
    void OnTakeControlCoolTime(SControlCoolTimeInfo) override {}
    void OnTakeHeal(SHealInfo) override {}
    std::int64_t OnGetBumpDamage(Actor*, engine::Vector3) override { return 0; }

private:
    std::vector<std::unique_ptr<ActiveSkill>> m_skills;
};

} // namespace korvane
