#pragma once
// Slot effects: bonuses lying on cells of the formation board. A gacha of the active preset, when
// the player pays for a roll, draws an effect of its tier range and lays it on free cells; when
// play starts, every dice unit on such a cell receives the effect. There is one preset per
// formation and the active preset follows the formation system's active index. A gacha opens at
// its required account level.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_types.h"
#include "engine/codec/json_fields.h"
#include "engine/reactive/disposable.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/signal.h"
#include "game/core/grid/grid_records.h"
#include "game/player/formation/auto_deploy.h"
#include "game/player/records/i_json_serializable.h"

namespace Vessa {
struct RowSlotEffect;
struct RowSlotGacha;
} // namespace Vessa

namespace korvane {

struct SlotEffectGachaData {
    std::string Key;
    std::string EffectKey;
    std::int32_t Index = 0;
    std::int32_t SlotCount = 1;
    std::int64_t Value = 0;
    bool Lock = false;
    std::vector<GridCoordinate> Coords;
    ENGINE_JSON_FIELDS(Key, EffectKey, Index, SlotCount, Value, Lock, Coords)
};

struct SlotEffectPresetData {
    std::vector<SlotEffectGachaData> List;
    korvane::GridInfo GridInfo;
    ENGINE_JSON_FIELDS(List, GridInfo)
};

// Table "SlotEffectGacha".
struct SlotEffectGachaSystemData : IJsonRawData {
    std::vector<SlotEffectPresetData> List;
    std::int32_t ActiveIndex = 0;
    ENGINE_JSON_FIELDS(List, ActiveIndex)
};

// One drawn effect. The row must outlive it (rows live as long as their table).
class SlotEffect {
public:
    explicit SlotEffect(const Vessa::RowSlotEffect& row) : m_row(&row) {}

    const Vessa::RowSlotEffect& Row() const { return *m_row; }
    // The row's icon, loaded on the first ask (none when it does not load).
    engine::AssetPtr<engine::Sprite> Icon() const;
    std::string Desc() const;
    // Every bit of the row's dice tag is in the mask (a dice's skill attribute tags).
    bool ValidTarget(std::int32_t skillTagMask) const;

private:
    const Vessa::RowSlotEffect* m_row;
    mutable engine::AssetPtr<engine::Sprite> m_icon;
    mutable bool m_iconLoaded = false;
};

using SlotEffectPtr = std::shared_ptr<const SlotEffect>;

// One cell of an effect; a cell restored from a record whose effect is gone has none.
struct SlotEffectWithCoord {
    SlotEffectPtr Effect;
    GridCoordinate Coord;
};

class SlotEffectGacha;
class SlotEffectGachaSystem;
class SlotEffectPreset;

// What a roll changed: the editor animates the new cells and clears the old ones.
struct SlotEffectGachaModifiedInfo {
    SlotEffectGacha* gacha = nullptr;
    std::vector<SlotEffectWithCoord> oldCoords;
};

class SlotEffectGacha {
public:
    using OnUpdated = engine::Delegate<void(SlotEffectGacha&, const SlotEffectGachaModifiedInfo&)>;

    // Locked while level is below the row's RequireLevel. The row, the preset and level must
    // outlive the gacha.
    SlotEffectGacha(SlotEffectPreset& preset, const Vessa::RowSlotGacha& row, int index,
                    const engine::IReadOnlyReactiveProperty<int>& level);
    SlotEffectGacha(const SlotEffectGacha&) = delete;
    SlotEffectGacha& operator=(const SlotEffectGacha&) = delete;

    const Vessa::RowSlotGacha& Row() const { return *m_row; }
    int Index() const { return m_index; }
    // The effect drawn last (none before the first roll).
    const SlotEffect* Effect() const { return m_effect.get(); }
    const SlotEffectPtr& EffectPtr() const { return m_effect; }
    // The value drawn with the effect; only kept and saved.
    std::int64_t Value() const { return m_value; }
    const std::vector<SlotEffectWithCoord>& EffectCoords() const { return m_effectCoords; }
    bool HoldsCoord(GridCoordinate coord) const;
    bool Lock() const { return m_lock; }

    OnUpdated onUpdated;
    engine::Delegate<void(SlotEffectGacha&)> onLockUpdated;

    // The cells a roll may use: enableCoords (the board's open cells; none: every cell of the
    // preset's grid, column by column) without the cells of the preset's other gachas. The answer
    // is this gacha's own list, refilled on every call.
    const std::vector<GridCoordinate>& GetEntrySlotCoords(const std::vector<GridCoordinate>* enableCoords = nullptr);
    // A paid roll: a new effect of the tier range (never the current one) on 1..MaxSlotCount of
    // the entry cells, cut to the cells there are. Everything is drawn and paid before anything
    // changes: with no free cell, no candidate, an effect that takes no cell or a failed payment
    // it answers false and the gacha, the inventory and the record stay as they were. A roll
    // queues the system's save and raises onUpdated. The lock is the editor's to respect.
    bool TryRefresh(const std::vector<GridCoordinate>* entrySlots = nullptr);

    // The value a roll of that effect row keeps (seeded draws for a STAT ability).
    static std::int64_t RollValue(const Vessa::RowSlotEffect& row);

    void UpdateData(const SlotEffectGachaData& record);
    SlotEffectGachaData Save() const;

private:
    void OnLevel(int level);

    SlotEffectPreset* m_preset;
    const Vessa::RowSlotGacha* m_row;
    int m_index;
    SlotEffectPtr m_effect;
    std::int64_t m_value = 0;
    std::vector<SlotEffectWithCoord> m_effectCoords;
    bool m_lock = false;
    std::vector<GridCoordinate> m_entryCoords;
    engine::CompositeDisposable m_subscriptions;
};

class SlotEffectPreset {
public:
    // One gacha per NORMAL SlotGacha row, in table order.
    SlotEffectPreset(SlotEffectGachaSystem& system, GridInfo gridInfo,
                     const engine::IReadOnlyReactiveProperty<int>& level);

    SlotEffectGachaSystem& System() const { return *m_system; }
    const std::vector<std::unique_ptr<SlotEffectGacha>>& List() const { return m_list; }
    GridInfo Grid() const { return m_gridInfo; }

    // Gacha records pair with the gachas by position; records beyond them are ignored.
    void UpdateData(const SlotEffectPresetData& record);
    SlotEffectPresetData Save() const;

private:
    SlotEffectGachaSystem* m_system;
    GridInfo m_gridInfo;
    std::vector<std::unique_ptr<SlotEffectGacha>> m_list;
};

class SlotEffectGachaSystem : public IJsonSerializable<SlotEffectGachaSystemData> {
public:
    // One preset per formation at least, whatever the Option row says.
    static constexpr int kPresetCountMin = 5;
    static constexpr const char* kPresetCountOption = "effect_preset_count";

    SlotEffectGachaSystem();
    ~SlotEffectGachaSystem() override;

    // Makes the presets (their count from the Option row, at least kPresetCountMin) over grid,
    // their gachas unlocking by level, and follows indexPreset (the formation system's active
    // index) from its current value on. level and indexPreset must outlive the system.
    void Initialize(const engine::IReadOnlyReactiveProperty<int>& level,
                    const engine::IReadOnlyReactiveProperty<int>& indexPreset, GridInfo grid);

    const std::vector<std::unique_ptr<SlotEffectPreset>>& List() const { return m_list; }
    int ActiveIndex() const { return m_activeIndex; }
    // None before Initialize.
    SlotEffectPreset* ActivePreset() const;

    // The effect of the first gacha of the active preset that lies on coord; none when no gacha
    // does (or the one that does lost its effect).
    const SlotEffect* GetSlotEffect(GridCoordinate coord) const;
    // Hands the effect of the unit's origin cell to the unit (its ApplySlotEffect); the gacha's
    // lock and the dice's tags are not asked. False when the cell holds no effect.
    template <class Unit> bool ApplySlotEffectTo(Unit& unit) const;
    // The active preset's effects as auto deploy reads them.
    std::vector<AutoDeployEffect> ActiveDeployEffects() const;

    void QueueSave() const;

    SlotEffectGachaSystemData Save() const override;
    // Hands preset record k to preset k (records beyond the presets are ignored, logged). The
    // active index stays the formation's: each record is written by its own changes, so a
    // record's index may be older than the formation's.
    void Load(const SlotEffectGachaSystemData* record) override;
    ETableName Table() const override { return ETableName::SlotEffectGacha; }

private:
    void SelectPreset(int index);

    std::vector<std::unique_ptr<SlotEffectPreset>> m_list;
    int m_activeIndex = 0;
    bool m_followsIndex = false;
    engine::CompositeDisposable m_subscriptions;
};

template <class Unit> bool SlotEffectGachaSystem::ApplySlotEffectTo(Unit& unit) const
{
    GridCoordinate origin;
    if constexpr (requires { unit.OriginCoord(); })
        origin = unit.OriginCoord();
    else
        origin = unit.OriginCoord;
    const SlotEffect* effect = GetSlotEffect(origin);
    if (!effect)
        return false;
    unit.ApplySlotEffect(*effect);
    return true;
}

} // namespace korvane
