#pragma once
// The player's five formations on one board, with the active index. Saves itself after every
// change of any formation, drops a dice that leaves the player from every formation, carries the
// royal limit special abilities raise and hands a stage's closed cells to the formations.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/reactive_property.h"
#include "game/player/formation/formation.h"
#include "game/player/formation/formation_effect.h"
#include "game/player/formation/formation_records.h"
#include "game/player/records/i_json_serializable.h"

namespace korvane {

class CoordLock;
class DiceClass;

class FormationSystem : public IJsonSerializable<FormationSystemData> {
public:
    static constexpr int FormationCountMax = 5;
    static constexpr float UnitSpacing = 0.6f;

    using OwnedDiceQuery = std::function<std::vector<DiceClass*>()>;

    // ownedDice gives the player's dice when a record loads (none: no entry survives a load).
    explicit FormationSystem(GridInfo gridInfo = {}, OwnedDiceQuery ownedDice = {});
    ~FormationSystem() override;

    const std::vector<std::unique_ptr<Formation>>& Formations() const { return m_formations; }
    const engine::IReadOnlyReactiveProperty<int>& ActiveIndexRP() const { return m_activeIndex; }
    Formation& ActiveFormation() const { return *m_formations[static_cast<std::size_t>(m_activeIndex.Value())]; }
    GridInfo Grid() const { return m_gridInfo; }

    // Binds the formations to the owned dice; entries whose dice is gone are dropped.
    void Initialize(const std::vector<DiceClass*>& dices);
    // Outside 0..4 nothing changes (answers the active formation). Inside, onPresetSelected is
    // raised with the formation, then the active index is set; a changed index queues a save.
    Formation& SelectFormation(int index);

    void ClearLocks();
    // Keeps the closed ones.
    void AddLocks(const std::vector<const CoordLock*>& locks);
    void UpdateFormationLocks();
    void IncreaseLimitRoyal(int count);

    // The royal dice's own effect (none for a normal dice or a row without a pattern).
    const FormationEffect* EffectOf(const DiceClass& dice) const;
    void ApplyFormationEffect();
    const FormationEffect* GetFormationEffectApplied(const DiceClass& dice) const;
    bool DiceNotDeployed(const DiceClass& dice) const;
    void OnDiceRemoved(DiceClass& dice);

    // A formation became the active one (also when it already was).
    engine::Delegate<void(Formation&)> onPresetSelected;

    FormationSystemData Save() const override;
    void Load(const FormationSystemData* record) override;
    ETableName Table() const override { return ETableName::Formation; }

private:
    void QueueSave() const;

    GridInfo m_gridInfo;
    std::vector<std::unique_ptr<Formation>> m_formations;
    engine::ReactiveProperty<int> m_activeIndex{0};
    std::vector<DiceClass*> m_dices;
    std::vector<const CoordLock*> m_activeCoordLocks;
    // Effects by Dice row key, made on first use.
    mutable std::map<std::string, std::unique_ptr<FormationEffect>, std::less<>> m_effects;
    OwnedDiceQuery m_ownedDice;
};

} // namespace korvane
