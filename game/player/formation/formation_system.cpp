/*
 * Owns the fixed set of formations, tracks which one is active and saves them as one record. Any
 * formation's onUpdated queues a save of the whole system. Load restores entries from saved uids,
 * and Initialize then binds them to the live dice and announces the active formation. Stage locks
 * are gathered here before being handed to every formation, and royal dice effects are looked up
 * through a cache and spread over the active board.
 */
#include "game/player/formation/formation_system.h"

#include <algorithm>

#include "engine/codec/json_record.h"
#include "engine/log/log.h"
#include "game/online/network_controller.h"
#include "game/player/dice/dice_class.h"
#include "game/player/formation/coord_lock.h"
#include "game/player/formation/grid_coords_asset.h"
#include "game/player/records/json_record_io.h"
#include "game/services/assets/asset_loader.h"
#include "game/tables/tables.h"

namespace korvane {

FormationSystem::FormationSystem(GridInfo gridInfo, OwnedDiceQuery ownedDice) :
      IJsonSerializable(JsonRecordIoOf<FormationSystemData>()),
      m_gridInfo(gridInfo),
      m_ownedDice(std::move(ownedDice))
{
    // Each formation's index equals its position in the vector, which SelectFormation and Load
    // rely on.
    for (int i = 0; i < FormationCountMax; ++i) {
        auto formation = std::make_unique<Formation>(i, m_gridInfo, UnitSpacing);
        formation->onUpdated.Add([this](Formation&) { QueueSave(); });
        m_formations.push_back(std::move(formation));
    }
}

FormationSystem::~FormationSystem() = default;

void FormationSystem::QueueSave() const
{
    // Without a network controller the request is dropped, not kept for later.
    if (NetworkController* network = NetworkController::instance())
        network->Save(*this);
}

void FormationSystem::Initialize(const std::vector<DiceClass*>& dices)
{
    m_dices = dices;
    for (auto& formation : m_formations)
        formation->Initialize(m_dices);
    // Selecting the index already active still raises onPresetSelected, so listeners get the bound
    // formation, but it queues no save.
    SelectFormation(m_activeIndex.Value());
}

Formation& FormationSystem::SelectFormation(int index)
{
    // A bad index changes nothing and raises nothing; the caller gets the formation that was
    // active.
    if (index < 0 || index >= FormationCountMax)
        return ActiveFormation();
    // m_activeIndex still holds the previous index while these listeners run, so they should use
    // the formation passed to them.
    onPresetSelected.Invoke(*m_formations[static_cast<std::size_t>(index)]);
    if (index != m_activeIndex.Value()) {
        m_activeIndex.SetValue(index);
        QueueSave();
    }
    return ActiveFormation();
}

void FormationSystem::ClearLocks()
{
    // A new set of locks takes three steps: ClearLocks, AddLocks once or more, then
    // UpdateFormationLocks. Without the first, old locks remain in the list; without the last, the
    // formations never receive the new ones.
    m_activeCoordLocks.clear();
    for (auto& formation : m_formations)
        formation->ClearLocks();
}

void FormationSystem::AddLocks(const std::vector<const CoordLock*>& locks)
{
    // IsLock is read once, here. A lock that opens afterwards stays in the list until it is built
    // again.
    for (const CoordLock* lock : locks)
        if (lock && lock->IsLock)
            m_activeCoordLocks.push_back(lock);
}

void FormationSystem::UpdateFormationLocks()
{
    for (auto& formation : m_formations)
        formation->UpdateLocks(m_activeCoordLocks);
}

void FormationSystem::IncreaseLimitRoyal(int count)
{
    // Calls add up: from a limit of 1, two calls with count 1 give 3.
    for (auto& formation : m_formations)
        formation->LimitRoyal += count;
}

const FormationEffect* FormationSystem::EffectOf(const DiceClass& dice) const
{
    const Vessa::RowDice* row = dice.Row();
    if (!row || row->DiceType != EDiceType::ROYAL)
        return nullptr;
    // Effects are cached by row key, so dice of the same kind share one. A missing cell asset or
    // ability row is cached as null, which spares a new load on every call.
    auto found = m_effects.find(row->Key);
    if (found == m_effects.end()) {
        std::unique_ptr<FormationEffect> effect;
        std::shared_ptr<const GridCoordsAsset> cells = AssetLoader::Load<GridCoordsAsset>(row->FormationGridAddr);
        const Vessa::RowFormationAbility* ability = Vessa::Tables::FormationAbility().Get(row->FormationAbilityValue);
        if (cells && ability)
            effect = std::make_unique<FormationEffect>(std::move(cells), *ability);
        found = m_effects.emplace(row->Key, std::move(effect)).first;
    }
    return found->second.get();
}

void FormationSystem::ApplyFormationEffect()
{
    Formation& formation = ActiveFormation();
    // A dice covered by several effects receives each of them. Nothing here records an earlier
    // run, so calling this again hands the same rows out again.
    for (const DiceDeployedData& entry : formation.List()) {
        const FormationEffect* effect = entry.Dice ? EffectOf(*entry.Dice) : nullptr;
        if (!effect)
            continue;
        // The asset's result list is refilled by the next call; these cells are used at once.
        for (const GridCoordinate cell : effect->CoordsAsset->GetRelativeCoord(formation.Grid(), entry.Coord))
            if (const DiceDeployedData* covered = formation.EntryAt(cell); covered && covered->Dice)
                covered->Dice->ApplyFormationEffect(*effect->RowAbility);
    }
}

const FormationEffect* FormationSystem::GetFormationEffectApplied(const DiceClass& dice) const
{
    const Formation& formation = ActiveFormation();
    for (const DiceDeployedData& entry : formation.List()) {
        const FormationEffect* effect = entry.Dice ? EffectOf(*entry.Dice) : nullptr;
        if (!effect)
            continue;
        // The first covering entry in list order wins, so a dice under two effects reports just
        // one.
        for (const GridCoordinate cell : effect->CoordsAsset->GetRelativeCoord(formation.Grid(), entry.Coord))
            if (const DiceDeployedData* covered = formation.EntryAt(cell); covered && covered->Dice == &dice)
                return effect;
    }
    return nullptr;
}

bool FormationSystem::DiceNotDeployed(const DiceClass& dice) const
{
    // Looks through every formation, not just the active one.
    return std::none_of(m_formations.begin(), m_formations.end(), [&](const auto& formation) {
        return std::any_of(formation->List().begin(), formation->List().end(),
                           [&](const DiceDeployedData& e) { return e.Dice == &dice; });
    });
}

void FormationSystem::OnDiceRemoved(DiceClass& dice)
{
    // Has to run while the dice still exists, since the entries hold plain pointers to it. Every
    // formation raises onUpdated, even those without the dice, and so asks for a save.
    for (auto& formation : m_formations)
        formation->Remove(dice);
    std::erase(m_dices, &dice);
}

FormationSystemData FormationSystem::Save() const
{
    FormationSystemData data;
    for (const auto& formation : m_formations)
        data.list.push_back(formation->Save());
    data.activeIndex = m_activeIndex.Value();
    return data;
}

void FormationSystem::Load(const FormationSystemData* record)
{
    if (!record)
        return;
    const bool activeOnBoard = record->activeIndex >= 0 && record->activeIndex < FormationCountMax;
    if (!activeOnBoard)
        engine::Log::Warning("the saved active formation " + std::to_string(record->activeIndex) +
                             " is not a formation; the first is active");
    // Set directly, so loading neither raises onPresetSelected nor queues a save. An index equal
    // to FormationCountMax is already out of range and falls back to 0.
    m_activeIndex.SetValue(activeOnBoard ? record->activeIndex : 0);
    // The owned dice must be available before this runs: with no query or an empty list, every
    // saved entry is dropped without a log line.
    const std::vector<DiceClass*> owned = m_ownedDice ? m_ownedDice() : std::vector<DiceClass*>{};
    for (const FormationData& data : record->list) {
        if (data.Index < 0 || data.Index >= FormationCountMax) {
            engine::Log::Warning("a saved formation with index " + std::to_string(data.Index) + " is skipped");
            continue;
        }
        // Formation::Load clears its list first, so if two saved formations share an index the
        // later one replaces the earlier. A formation absent from the record keeps its entries.
        m_formations[static_cast<std::size_t>(data.Index)]->Load(data, owned);
    }
}

} // namespace korvane
