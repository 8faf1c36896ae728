/*
 * Rolls slot effects for a price and keeps the results per preset. The system makes the presets,
 * and each preset makes one gacha per NORMAL gacha row. A roll goes through free cells, effect,
 * value, cell count and payment, and only then changes state, queues a save and signals. Gachas of
 * one preset share a board, so a cell held by one is not offered to another. Initialize has to run
 * before Load, because loading fills presets that already exist and matches them by position.
 */
#include "game/player/formation/slot_effect_gacha.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/log/log.h"
#include "engine/random/random.h"
#include "game/core/collections/collection_extensions.h"
#include "game/online/network_controller.h"
#include "game/player/records/json_record_io.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/services/assets/asset_loader.h"
#include "game/tables/tables.h"

namespace korvane {

namespace {

bool OnGrid(GridInfo grid, GridCoordinate c)
{
    return c.h >= 0 && c.h < grid.horizontalCount && c.v >= 0 && c.v < grid.verticalCount;
}

bool Contains(const std::vector<GridCoordinate>& cells, GridCoordinate c)
{
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}

// Returns an index into the weights, which callers use as a value band or as a cell count less
// one.
int WeightedPick(const std::vector<std::int32_t>& weights)
{
    const std::vector<int> list(weights.begin(), weights.end());
    return CollectionExtension::RandomInBasisPoint(list);
}

} // namespace

// --- SlotEffect ---------------------------------------------------------------------------------

engine::AssetPtr<engine::Sprite> SlotEffect::Icon() const
{
    if (!m_iconLoaded) {
        // Set before the load and whatever it gives, so a sprite that fails to load is not
        // requested again.
        m_iconLoaded = true;
        m_icon = AssetLoader::LoadSprite(m_row->IconAddr);
    }
    return m_icon;
}

std::string SlotEffect::Desc() const { return m_row->Desc(); }

bool SlotEffect::ValidTarget(std::int32_t skillTagMask) const
{
    const auto tag = static_cast<std::int32_t>(m_row->DiceTag);
    // Every bit of the tag must be in the mask: tag 6 fits mask 7, but not mask 2, where 2 & 6
    // gives 2. A tag of 0 fits any mask.
    return (skillTagMask & tag) == tag;
}

// --- SlotEffectGacha ----------------------------------------------------------------------------

SlotEffectGacha::SlotEffectGacha(SlotEffectPreset& preset, const Vessa::RowSlotGacha& row, int index,
                                 const engine::IReadOnlyReactiveProperty<int>& level) :
      m_preset(&preset),
      m_row(&row),
      m_index(index),
      m_lock(level.Value() < row.RequireLevel)
{
    // m_lock was already set from the current level, so a call with that same level raises no
    // signal.
    m_subscriptions.Add(level.Subscribe([this](int value) { OnLevel(value); }));
}

void SlotEffectGacha::OnLevel(int level)
{
    const bool lock = level < m_row->RequireLevel;
    // Only crossing the required level is signalled: with RequireLevel 10, going from 9 to 10
    // raises it and from 10 to 11 does not.
    if (lock == m_lock)
        return;
    m_lock = lock;
    onLockUpdated.Invoke(*this);
}

bool SlotEffectGacha::HoldsCoord(GridCoordinate coord) const
{
    return std::any_of(m_effectCoords.begin(), m_effectCoords.end(),
                       [coord](const SlotEffectWithCoord& e) { return e.Coord == coord; });
}

// Lists the cells a roll may use. This gacha's own cells stay on offer, so a new roll can land on
// them again. The answer is a member list refilled on the next call.
const std::vector<GridCoordinate>& SlotEffectGacha::GetEntrySlotCoords(const std::vector<GridCoordinate>* enableCoords)
{
    // The gachas of this gacha's own preset: the one the editor shows is the active one.
    std::vector<GridCoordinate> taken;
    for (const auto& other : m_preset->List())
        if (other.get() != this)
            for (const SlotEffectWithCoord& cell : other->EffectCoords())
                taken.push_back(cell.Coord);
    m_entryCoords.clear();
    auto offer = [&](GridCoordinate c) {
        if (!Contains(taken, c) && !Contains(m_entryCoords, c))
            m_entryCoords.push_back(c);
    };
    // A null list means the whole board, an empty one means no cell. Given cells are not compared
    // with the grid here, so they must already lie on it.
    if (enableCoords) {
        for (const GridCoordinate c : *enableCoords)
            offer(c);
    } else {
        const GridInfo grid = m_preset->Grid();
        for (int h = 0; h < grid.horizontalCount; ++h)
            for (int v = 0; v < grid.verticalCount; ++v)
                offer({h, v});
    }
    return m_entryCoords;
}

std::int64_t SlotEffectGacha::RollValue(const Vessa::RowSlotEffect& row)
{
    switch (row.AbilityTable) {
    case EAbilityTable::STAT: {
        const Vessa::RowStatAbility* ability = Vessa::Tables::StatAbility().Get(row.Ability);
        if (!ability)
            return 0;
        // The weights pick a band first, and the band then gives the range r is drawn from. A
        // negative pick would turn into a huge index and be caught by the check below.
        const auto band = static_cast<std::size_t>(WeightedPick(ability->ValueRate));
        if (band >= ability->ValueRangeMin.size() || band >= ability->ValueRangeMax.size()) {
            engine::Log::Warning("the stat ability " + row.Ability + " has no value band " + std::to_string(band));
            return 0;
        }
        const double r = engine::Random::Range(ability->ValueRangeMin[band], ability->ValueRangeMax[band]);
        const double lo = ability->DefaultValue;
        // r is the share of the way from the default to the maximum: default 10, maximum 50 and r
        // 0.33 give 23.2, cut to 23. Truncation goes toward zero, so negative results round up.
        return static_cast<std::int64_t>(std::trunc(lo + r * (static_cast<double>(ability->MaxValue) - lo)));
    }
    case EAbilityTable::SKILL: {
        const Vessa::RowSkillAbility* ability = Vessa::Tables::SkillAbility().Get(row.Ability);
        // Emptiness is tested before front(), which is undefined on an empty container.
        if (!ability || ability->ModifyOp.empty() || ability->ModifyOp.front() == EModifyOperate::ADDRESS ||
            ability->Value.empty())
            return 0;
        // A value that is no whole number keeps 0 (the content check reports such rows).
        const std::string& text = ability->Value.front();
        std::int64_t value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be consumed: "12" gives 12, while "12.5" stops at the point and
        // gives 0.
        return ec == std::errc() && end == text.data() + text.size() ? value : 0;
    }
    default:
        return 0;
    }
}

// Works out the entire result in locals before paying, so a refusal costs nothing and leaves the
// old roll intact. After the payment there is no further way to fail. The lock is not tested here;
// SlotEffectContent::TryRefreshEffect does that before calling.
bool SlotEffectGacha::TryRefresh(const std::vector<GridCoordinate>* entrySlots)
{
    // A copy, because drawn cells are erased from it while GetEntrySlotCoords answers with its
    // member list.
    std::vector<GridCoordinate> entries = GetEntrySlotCoords(entrySlots);
    if (entries.empty())
        return false;
    std::vector<const Vessa::RowSlotEffect*> candidates;
    std::vector<int> weights;
    for (const Vessa::RowSlotEffect& row : Vessa::Tables::SlotEffect()) {
        // Both tier bounds are inclusive.
        if (row.Tier < m_row->MinTier || row.Tier > m_row->MaxTier)
            continue;
        // The current effect is left out, so a successful roll always brings a different one. If
        // it is the only effect in the tier range, the roll is refused.
        if (m_effect && row.Key == m_effect->Row().Key)
            continue;
        candidates.push_back(&row);
        weights.push_back(row.Rate);
    }
    if (candidates.empty())
        return false;
    // candidates and weights grow together, so the picked index names the matching row.
    const Vessa::RowSlotEffect& drawn =
        *candidates[static_cast<std::size_t>(CollectionExtension::RandomInBasisPoint(weights))];
    if (drawn.MaxSlotCount < 1) {
        engine::Log::Warning("the slot effect " + drawn.Key + " takes no cell; the roll is refused");
        return false;
    }
    const std::int64_t value = RollValue(drawn);
    // The pick counts from zero: pick 3 means four cells, and with MaxSlotCount 2 it becomes
    // min(3, 1) + 1 = 2. If only one cell is free, the next line lowers that to 1.
    int count = std::min(WeightedPick(m_row->SlotCountRate), drawn.MaxSlotCount - 1) + 1;
    count = std::min(count, static_cast<int>(entries.size()));
    std::vector<GridCoordinate> cells;
    for (int i = 0; i < count; ++i) {
        const int k = engine::Random::Range(0, static_cast<int>(entries.size()));
        cells.push_back(entries[static_cast<std::size_t>(k)]);
        // Removing the drawn cell keeps it from being drawn twice; the count never exceeds the
        // entries, so the list cannot run out early.
        entries.erase(entries.begin() + k);
    }
    // The last condition on purpose: nothing after it can refuse a roll that has been paid for.
    if (InventorySystem::Pay(m_row->GachaCurrencyType, m_row->DefaultPrice) != EResult::SUCCESS)
        return false;

    // Filled from the cells of the previous roll, so it has to be built before they are cleared.
    SlotEffectGachaModifiedInfo info{this, m_effectCoords};
    m_effect = std::make_shared<const SlotEffect>(drawn);
    m_value = value;
    m_effectCoords.clear();
    // The cells share one effect object, so its icon is loaded once for all of them.
    for (const GridCoordinate cell : cells)
        m_effectCoords.push_back({m_effect, cell});
    // Follows the assignments because Save reads these members, and precedes the signal, so the
    // save is queued before listeners run.
    m_preset->System().QueueSave();
    onUpdated.Invoke(*this, info);
    return true;
}

// Replaces the roll with the saved one, without a signal or a save. The saved lock and index are
// not read: the lock follows the player's level and the index comes from the table order.
void SlotEffectGacha::UpdateData(const SlotEffectGachaData& record)
{
    m_effect.reset();
    if (!record.EffectKey.empty()) {
        if (const Vessa::RowSlotEffect* row = Vessa::Tables::SlotEffect().Get(record.EffectKey))
            m_effect = std::make_shared<const SlotEffect>(*row);
        else
            engine::Log::Warning("the saved slot effect " + record.EffectKey + " of gacha " + m_row->Key +
                                 " is not a slot effect; its cells stay without one");
    }
    m_effectCoords.clear();
    const GridInfo grid = m_preset->Grid();
    for (const GridCoordinate cell : record.Coords) {
        // HoldsCoord looks at the cells accepted so far in this loop, so the first of two equal
        // cells is kept. On a board five wide, h = 5 is already off.
        if (!OnGrid(grid, cell) || HoldsCoord(cell)) {
            engine::Log::Warning("a saved cell (" + std::to_string(cell.h) + ", " + std::to_string(cell.v) +
                                 ") of gacha " + m_row->Key + " is off the board or repeated; it is dropped");
            continue;
        }
        m_effectCoords.push_back({m_effect, cell});
    }
    m_value = record.Value;
}

SlotEffectGachaData SlotEffectGacha::Save() const
{
    SlotEffectGachaData data;
    data.Key = m_row->Key;
    // An empty key stands for no effect, and UpdateData reads it back that way.
    data.EffectKey = m_effect ? m_effect->Row().Key : std::string();
    data.Index = m_index;
    // Counted from the cells held, so cells dropped on loading are gone from the next record too.
    data.SlotCount = static_cast<std::int32_t>(m_effectCoords.size());
    data.Value = m_value;
    data.Lock = m_lock;
    for (const SlotEffectWithCoord& cell : m_effectCoords)
        data.Coords.push_back(cell.Coord);
    return data;
}

// --- SlotEffectPreset ---------------------------------------------------------------------------

SlotEffectPreset::SlotEffectPreset(SlotEffectGachaSystem& system, GridInfo gridInfo,
                                   const engine::IReadOnlyReactiveProperty<int>& level) :
      m_system(&system),
      m_gridInfo(gridInfo)
{
    for (const Vessa::RowSlotGacha& row : Vessa::Tables::SlotGacha())
        if (row.Type == ESlotGachaType::NORMAL)
            m_list.push_back(std::make_unique<SlotEffectGacha>(*this, row, static_cast<int>(m_list.size()), level));
}

void SlotEffectPreset::UpdateData(const SlotEffectPresetData& record)
{
    // The grid first: the gachas keep only the saved cells that lie on it.
    if (record.GridInfo.horizontalCount > 0 && record.GridInfo.verticalCount > 0)
        m_gridInfo = record.GridInfo;
    else
        engine::Log::Warning("a saved slot-effect preset has no board size; the board's is kept");
    if (record.List.size() > m_list.size())
        engine::Log::Warning("a saved slot-effect preset holds " + std::to_string(record.List.size()) +
                             " gachas, the tables make " + std::to_string(m_list.size()) + "; the rest are ignored");
    // Matched by position, not by key. With three saved gachas and five made, the first three are
    // filled and the last two stay as they are.
    for (std::size_t k = 0; k < record.List.size() && k < m_list.size(); ++k)
        m_list[k]->UpdateData(record.List[k]);
}

SlotEffectPresetData SlotEffectPreset::Save() const
{
    SlotEffectPresetData data;
    for (const auto& gacha : m_list)
        data.List.push_back(gacha->Save());
    data.GridInfo = m_gridInfo;
    return data;
}

// --- SlotEffectGachaSystem ----------------------------------------------------------------------

SlotEffectGachaSystem::SlotEffectGachaSystem() : IJsonSerializable(JsonRecordIoOf<SlotEffectGachaSystemData>()) {}

SlotEffectGachaSystem::~SlotEffectGachaSystem() = default;

// Rebuilds the presets from the tables, dropping whatever the old ones held, so a record has to be
// loaded afterwards.
void SlotEffectGachaSystem::Initialize(const engine::IReadOnlyReactiveProperty<int>& level,
                                       const engine::IReadOnlyReactiveProperty<int>& indexPreset, GridInfo grid)
{
    int count = kPresetCountMin;
    const Vessa::RowOption* option = Vessa::Tables::Option().Get(kPresetCountOption);
    int fromTable = 0;
    const std::string text = option ? option->Value : std::string();
    // A missing option leaves the text empty, which from_chars reports as an error, so it ends in
    // the first branch. The option can raise the count above kPresetCountMin but never lower it.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), fromTable);
    if (!option || ec != std::errc() || end != text.data() + text.size())
        engine::Log::Warning(std::string("the option ") + kPresetCountOption + " is missing or no whole number; " +
                             std::to_string(kPresetCountMin) + " slot-effect presets are made");
    else if (fromTable < kPresetCountMin)
        engine::Log::Warning(std::string("the option ") + kPresetCountOption + " asks for " + text +
                             " slot-effect presets; one per formation, " + std::to_string(kPresetCountMin) +
                             ", are made");
    else
        count = fromTable;
    // The old subscription goes before the presets do, so a repeated call neither doubles it nor
    // lets an index change arrive during the rebuild.
    m_subscriptions.Clear();
    m_list.clear();
    for (int i = 0; i < count; ++i)
        m_list.push_back(std::make_unique<SlotEffectPreset>(*this, grid, level));
    // From here on Load ignores the saved active index, so a record cannot pull it away from the
    // property.
    m_followsIndex = true;
    // Subscribed once the presets exist, because SelectPreset refuses every index while the list
    // is empty.
    m_subscriptions.Add(indexPreset.Subscribe([this](int index) { SelectPreset(index); }));
}

void SlotEffectGachaSystem::SelectPreset(int index)
{
    // ActivePreset uses the index without a range check of its own and relies on this refusal.
    // Choosing a preset queues no save.
    if (index < 0 || index >= static_cast<int>(m_list.size())) {
        engine::Log::Warning("no slot-effect preset " + std::to_string(index) + "; the active one stays");
        return;
    }
    m_activeIndex = index;
}

SlotEffectPreset* SlotEffectGachaSystem::ActivePreset() const
{
    return m_list.empty() ? nullptr : m_list[static_cast<std::size_t>(m_activeIndex)].get();
}

// The first gacha holding the cell answers. Null can mean that no gacha holds it, or that its
// holder lost its effect on loading.
const SlotEffect* SlotEffectGachaSystem::GetSlotEffect(GridCoordinate coord) const
{
    const SlotEffectPreset* preset = ActivePreset();
    if (!preset)
        return nullptr;
    for (const auto& gacha : preset->List())
        if (gacha->HoldsCoord(coord))
            return gacha->Effect();
    return nullptr;
}

// Gives one entry per gacha, so the same effect held by two gachas appears twice. Gachas without
// an effect or cells are skipped, so positions here need not match those in the preset.
std::vector<AutoDeployEffect> SlotEffectGachaSystem::ActiveDeployEffects() const
{
    std::vector<AutoDeployEffect> effects;
    const SlotEffectPreset* preset = ActivePreset();
    if (!preset)
        return effects;
    for (const auto& gacha : preset->List()) {
        const SlotEffect* effect = gacha->Effect();
        if (!effect || gacha->EffectCoords().empty())
            continue;
        AutoDeployEffect entry{effect->Row().Tier, static_cast<std::int32_t>(effect->Row().DiceTag), {}};
        for (const SlotEffectWithCoord& cell : gacha->EffectCoords())
            entry.Coords.push_back(cell.Coord);
        effects.push_back(std::move(entry));
    }
    return effects;
}

void SlotEffectGachaSystem::QueueSave() const
{
    // Without a network controller nothing is queued and the change stays in memory.
    if (NetworkController* network = NetworkController::instance())
        network->Save(*this);
}

SlotEffectGachaSystemData SlotEffectGachaSystem::Save() const
{
    SlotEffectGachaSystemData data;
    for (const auto& preset : m_list)
        data.List.push_back(preset->Save());
    data.ActiveIndex = m_activeIndex;
    return data;
}

// A null record leaves the presets as they are. Otherwise presets are filled by position, those
// beyond the record keep their state, and no signal is raised.
void SlotEffectGachaSystem::Load(const SlotEffectGachaSystemData* record)
{
    if (!record)
        return;
    if (record->List.size() > m_list.size())
        engine::Log::Warning("the saved slot effects hold " + std::to_string(record->List.size()) + " presets, " +
                             std::to_string(m_list.size()) + " are made; the rest are ignored");
    for (std::size_t k = 0; k < record->List.size() && k < m_list.size(); ++k)
        m_list[k]->UpdateData(record->List[k]);
    if (!m_followsIndex)
        SelectPreset(record->ActiveIndex);
}

} // namespace korvane
