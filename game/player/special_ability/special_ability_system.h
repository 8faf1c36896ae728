#pragma once
// The special-ability tree: one node per SpecialAbility row, in steps (Locate) ordered by tier.
// Mastered nodes are saved as "SpecialAbility"; their effects reach the dice kinds, the
// formation's royal limit, the gold-per-kill boosts, the dungeons' daily refill and the shop's
// gacha contents, and are applied again once after every load.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/reactive_property.h"
#include "game/player/records/i_json_serializable.h"
#include "game/player/special_ability/special_ability.h"

namespace korvane {

class BoostSystem;
class DiceInfoSystem;
class DungeonSystem;
class FormationSystem;
class ShopSystem;

struct SpecialAbilityData {
    std::string Key;
    bool IsMastered = false;
    ENGINE_JSON_FIELDS(Key, IsMastered)
};

struct SpecialAbilityStepNodeData {
    int Step = 0;
    std::vector<SpecialAbilityData> AbilityData;
    ENGINE_JSON_FIELDS(Step, AbilityData)
};

struct SpecialAbilitySystemData : IJsonRawData {
    std::vector<SpecialAbilityStepNodeData> NodeData;
    ENGINE_JSON_FIELDS(NodeData)
};

// The systems the effects change; any may be none.
struct SpecialAbilityTargets {
    DiceInfoSystem* diceInfos = nullptr;
    FormationSystem* formation = nullptr;
    BoostSystem* boosts = nullptr;
    DungeonSystem* dungeons = nullptr;
    ShopSystem* shop = nullptr;
};

struct SpecialAbilityStepNode {
    int Step = 0;
    std::vector<SpecialAbility*> Abilities; // by Tier once the tree is initialised
};

class SpecialAbilitySystem final : public IJsonSerializable<SpecialAbilitySystemData> {
public:
    using Level = engine::IReadOnlyReactiveProperty<int>;

    SpecialAbilitySystem(const Level& level, std::function<SpecialAbilityTargets()> targets);

    // Orders the steps by tier and links the nodes (once; Load runs it).
    void Initialize();
    // Every mastered node's effect, in table order (once after the load).
    void ApplyAbilityEffects();

    const std::vector<std::unique_ptr<SpecialAbility>>& Abilities() const { return _abilities; }
    const std::vector<SpecialAbilityStepNode>& Nodes() const { return _nodes; }
    // The node at index of the step's tier order; none outside.
    SpecialAbility* Item(int step, int index) const;
    SpecialAbility* Find(const std::string& key) const;

    SpecialAbilitySystemData Save() const override;
    // Saved nodes and keys that are not in the table are skipped; then Initialize.
    void Load(const SpecialAbilitySystemData* record) override;
    ETableName Table() const override { return ETableName::SpecialAbility; }

    const Level& PlayerLevel() const { return _level; }
    SpecialAbilityTargets Targets() const { return _targets ? _targets() : SpecialAbilityTargets{}; }
    // The sum of the gold-boost maximum raises of the mastered nodes.
    std::int64_t MasteredGoldBonus() const;
    void QueueSave() const;

private:
    const Level& _level;
    std::function<SpecialAbilityTargets()> _targets;
    std::vector<std::unique_ptr<SpecialAbility>> _abilities;
    std::vector<SpecialAbilityStepNode> _nodes;
    bool _initialized = false;
};

} // namespace korvane
