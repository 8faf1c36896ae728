// What the skill actions need of the battle world's pooled objects and spawning, as interfaces the
// battle layer implements: the projectile and effect objects, the pools that hand them out, and the
// spawn controller that runs a unit's summon. The actions sit below the battle objects (a projectile
// asks its skill for damage), so they reach them only through these.
//
// The battle layer installs one ISkillWorld (over its object pools) and, once the stage loop has a
// spawn controller, one ISpawnSeqPerformer. Without them the actions log and act on nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/reactive/signal.h"
#include "game/tables/rows/shared_enums.h"

namespace Vessa {
struct RowSpawnSeq;
}

namespace korvane {

class Actor;
class RuntimeActionDataset;
class Skill;
class TimeController;
struct ProjectileParam;
struct SkillTargetingParam;

// A pooled visual effect.
class ISkillEffect {
public:
    virtual ~ISkillEffect() = default;
    // Where a projectile carries the effect (TRAIL at its trail, anything else at its body).
    virtual EBodyPointType AttachPointType() const = 0;
    virtual void SetAttachPointType(EBodyPointType point) = 0;
    // Places the effect: with a parent at a local position, else at a world position. It lives the
    // template's life time times lifeScale; a scale of 0 lives until it is released.
    virtual void Initialize(engine::Transform* parent, engine::Vector3 position, engine::Vector3 scale,
                            engine::Quaternion rotation, float lifeScale) = 0;
    // Raised once when the effect's life ends.
    virtual engine::Signal<ISkillEffect*>& OnEffectEnd() = 0;
};

// What a projectile action hands a projectile when it launches it.
struct ProjectileLaunch {
    Actor* caster = nullptr;
    Actor* target = nullptr; // the event's target, never hit by this launch
    Skill* skill = nullptr;
    const ProjectileParam* param = nullptr;
    RuntimeActionDataset* runtime = nullptr; // Scale and BounceCount
    const SkillTargetingParam* targeting = nullptr;
    TimeController* time = nullptr;
    engine::Vector3 position{};
    engine::Quaternion rotation = engine::Quaternion::Identity();
    engine::Vector3 direction{};
};

// A pooled projectile.
class ISkillProjectile {
public:
    virtual ~ISkillProjectile() = default;
    virtual void Initialize(const ProjectileLaunch& launch) = 0;
    // Carries the effect until the projectile goes back to its pool; nothing for none.
    virtual void AttachEffect(ISkillEffect* effect) = 0;
    // Raised when the projectile has finished its destruction; the launching action returns it.
    virtual engine::Signal<ISkillProjectile*>& OnDestruction() = 0;
    virtual engine::Transform* ProjectileTransform() = 0;
};

// The pools of projectiles and effects, by template address.
class ISkillWorld {
public:
    virtual ~ISkillWorld() = default;
    // None when the address gives no projectile (or effect).
    virtual ISkillProjectile* TakeProjectile(std::string_view address) = 0;
    virtual void ReleaseProjectile(ISkillProjectile* projectile) = 0;
    // Leaves count ready projectiles in the pool of the address.
    virtual void WarmUpProjectiles(std::string_view address, int count) = 0;
    virtual ISkillEffect* TakeEffect(std::string_view address) = 0;
    virtual void ReleaseEffect(ISkillEffect* effect) = 0;

    // The installed world, none until the battle layer installs one.
    static ISkillWorld* Current();
    static void SetCurrent(ISkillWorld* world);
};

// One spawn sequence of a summoning action, made once from its SpawnSeq row and handed to the
// spawn controller at every performance. The controller keeps its run state in `State` (made on
// the first run), so a sequence run again continues from what the controller left there.
struct SkillSpawnSequence {
    const Vessa::RowSpawnSeq* Row = nullptr;
    std::shared_ptr<void> State;
};

// What the stage loop's spawn controller offers a summoning action: it adds the sequence to its
// sequences, hooks its completion and starts it; what the sequence creates goes under parent
// when one is given.
class ISpawnSeqPerformer {
public:
    virtual ~ISpawnSeqPerformer() = default;
    virtual void PerformSpawnSeq(SkillSpawnSequence& sequence, engine::Transform* parent) = 0;

    static ISpawnSeqPerformer* Current();
    static void SetCurrent(ISpawnSeqPerformer* performer);
};

} // namespace korvane
