// MonsterActor: the pooled body of a monster. It faces left or right by flipping its body root,
// is aimed at from that root, sorts its sprites by its spawn index and height, and announces its
// return to the pool (to its spawn and to the actor registry).
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/reactive/signal.h"
#include "game/battle/actors/actor.h"
#include "game/battle/presentation/custom_sorting_layer.h"
#include "game/services/assets/i_pool_object.h"

namespace Vessa {
struct RowMonster;
}

namespace korvane {

class MonsterActor : public Actor, public IPoolObject {
public:
    // The visual root flipped to face left or right; the body's own transform when unset.
    engine::Ref<engine::Transform> BodyRoot;
    // Added to the body root's position for a targeted BODY point.
    engine::Vector3 BodyRootOffset{};
    // Added to the world position for every body point.
    engine::Vector3 CenterOffset{0.0f, 0.2f, 0.0f};
    // Set on possession; read through the body by the kill missions and the stage logger.
    const Vessa::RowMonster* RowMonster = nullptr;
    // Raised when the body goes back to the pool.
    engine::Delegate<void(MonsterActor*)> onRelease;

    engine::Vector3 PointPos(EBodyPointType point) const override;
    engine::Quaternion PointRot(EBodyPointType point) const override;
    engine::Vector3 PositionTargeted(EBodyPointType point) const override;
    bool CanTakeBumpDamage() const override { return true; }

    // DIR_LEFT: the body root's x scale positive, DIR_RIGHT: negative; the vector is not used.
    void UpdateDirection(engine::Vector3 direction, EDirection side);
    // The body's place in its wave; it sets the depth sort's offset.
    void SetIndex(int index);
    int SpawnIndex() const { return m_spawnIndex; }
    void PlayAnimation(std::string_view stateName);
    void SetAnimTrigger(std::string_view triggerName);
    void SetRagDoll();
    void ForceRelease();
    // True: collider on, body awake; false: collider off, body asleep.
    void SetPhysicsState(bool enabled);

    engine::Rigidbody2D* Body2D() const { return m_rigidbody.Get(); }
    engine::Collider2D* Collider() const { return m_collider.Get(); }
    CustomSortingLayer* SortingLayer() const { return m_sortingLayer.Get(); }

    void OnGetFromPool() override;
    void OnReleaseFromPool() override;
    void ClearWhenHide() override { StopRoutines(); }
    void OnDestroyFromPool() override;

    // How many monster bodies that had woken have been destroyed so far in the run (bodies go
    // back to their pools, so in a battle hardly any): while it reads the same, no handle to a
    // woken body has gone empty.
    static std::uint64_t DestroyedCount() { return s_destroyed; }

    // Where the spawner that sent the body out keeps it in its list (only that spawner reads it,
    // and checks it).
    std::uint32_t SpawnSlot() const { return m_spawnSlot; }
    void SetSpawnSlot(std::uint32_t slot) { m_spawnSlot = slot; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline std::uint64_t s_destroyed = 0;

    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    engine::Ref<engine::Collider2D> m_collider;
    engine::Ref<CustomSortingLayer> m_sortingLayer;
    int m_spawnIndex = 0;
    std::uint32_t m_spawnSlot = 0;
};

} // namespace korvane
