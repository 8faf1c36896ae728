// World pick-ups: experience and gold that lie in the play area and fly to the attractor (the
// player's unit) once it comes within its radius, along the attract-curve animation on the same
// object. On arrival an item reports its kind and amount through onPostAttract and goes back to
// the object pool. Its icon is the tier of its amount: the last tier whose threshold lies below
// the amount, else the first (tiers are listed by rising threshold).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset_reference.h"
#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/actors/game_unit.h"
#include "game/battle/pickups/i_attractor.h"
#include "game/services/assets/i_pool_object.h"

namespace korvane {

class ScriptAnim_AttractCurve;

// One amount tier: from which amount on (exclusive) its icon shows.
struct ItemAmountInfo {
    std::int64_t threshHold = 0;
    engine::SpriteReference iconRefer;
    engine::AssetPtr<engine::Sprite> spriteIcon; // loaded when the item is created
};
using ExpAmountInfo = ItemAmountInfo;
using GoldAmountInfo = ItemAmountInfo;

class WorldItem : public GameUnit {
public:
    // The attractor to fly to; a scene object is watched, so a destroyed one reads as none.
    void Attractor(IAttractor* attractor);
    IAttractor* GetAttractor() const;
    ScriptAnim_AttractCurve* AttractAnim() const { return _attractAnim.Get(); }

protected:
    // Fetches the attract animation and disables it, then OnAwake.
    void Awake() override;
    void Update() override;
    virtual void OnAwake() = 0;
    virtual void OnPostAttract() = 0;
    // Cuts a pull under way (a reused item starts still).
    void StopAttract();

private:
    void OnArrived();

    engine::Ref<ScriptAnim_AttractCurve> _attractAnim;
    IAttractor* _attractor = nullptr;
    engine::Ref<engine::Object> m_attractorObject;
    bool m_attractorWatched = false;
    engine::Connection m_arrival;
};

// The shared working of the two pick-ups: amount, tiers, report and pool hooks.
class TieredItem : public WorldItem, public IPoolObject {
public:
    engine::Ref<engine::SpriteRenderer> IconRenderer; // editor reference, not read
    std::vector<ItemAmountInfo> AmountInfo;
    std::function<void(EItemType, std::int64_t)> onPostAttract;

    // Sets the amount and shows its tier's icon.
    void RefreshAmount(std::int64_t amount);
    std::int64_t Amount() const { return m_amount; }
    // The tier shown for the amount; -1 without tiers.
    int TierOf(std::int64_t amount) const;
    int ShownTier() const { return m_shownTier; }
    virtual EItemType ItemType() const = 0;

    void OnGetFromPool() override;
    void OnReleaseFromPool() override;
    // Stops a pull under way.
    void ClearWhenHide() override { StopAttract(); }
    void OnDestroyFromPool() override {}

protected:
    // Takes the sprite renderer and loads every tier's icon.
    void OnAwake() override;
    // Reports the kind and amount, then goes back to the pool.
    void OnPostAttract() override;
    void SetAmount(std::int64_t amount) { m_amount = amount; }

private:
    engine::Ref<engine::SpriteRenderer> _render;
    std::int64_t m_amount = 0;
    int m_shownTier = -1;
};

class ExpItem final : public TieredItem {
public:
    static constexpr std::string_view kAddress = "DropObj/drop_exp.prefab";
    std::int64_t ExpAmount() const { return Amount(); }
    EItemType ItemType() const override { return EItemType::EXP; }
};

class GoldItem final : public TieredItem {
public:
    static constexpr std::string_view kAddress = "DropObj/drop_gold.prefab";
    std::int64_t GoldAmount() const { return Amount(); }
    EItemType ItemType() const override { return EItemType::CURRENCY; }
    // Back in the pool with no amount.
    void OnReleaseFromPool() override;
};

// Registers the two pick-up templates and types their fixed pools.
void RegisterDropTemplates(engine::AssetStore& store);

} // namespace korvane
