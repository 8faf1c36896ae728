/*
 * Owns the player's dice in one ordered list and turns that list into its record and back. Each
 * change of the list ends in QueueSave, which hands the whole system to the network controller;
 * Load fills the list without queuing a save. Callers elsewhere hold plain pointers into the list,
 * so dice are moved between unique_ptrs and never copied, which keeps their addresses stable
 * through reordering and growth.
 */
#include "game/player/dice/dice_system.h"

#include <algorithm>
#include <set>

#include "engine/codec/json_record.h"
#include "engine/log/log.h"
#include "game/online/network_controller.h"
#include "game/player/dice/dice_info.h"
#include "game/player/records/json_record_io.h"
#include "game/services/assets/asset_loader.h"
#include "game/tables/tables.h"

namespace korvane {

DiceSystem::DiceSystem() : IJsonSerializable(JsonRecordIoOf<DiceSystemData>()) {}

DiceSystem::~DiceSystem() = default;

std::vector<DiceClass*> DiceSystem::DiceList() const
{
    std::vector<DiceClass*> list;
    list.reserve(m_dices.size());
    for (const auto& dice : m_dices)
        list.push_back(dice.get());
    return list;
}

// The kinds' member pointers stay valid here, since only ownership moves from m_dices to grouped.
void DiceSystem::GroupByKind(const std::vector<std::unique_ptr<DiceInfo>>& kinds)
{
    std::vector<std::unique_ptr<DiceClass>> grouped;
    grouped.reserve(m_dices.size());
    for (const auto& kind : kinds)
        for (DiceClass* member : kind->MemberDices()) {
            auto found = std::find_if(m_dices.begin(), m_dices.end(), [&](const auto& d) { return d.get() == member; });
            // Entries already moved out are null, so a null member could match one of them; the
            // second test keeps such an entry out of the list.
            if (found != m_dices.end() && *found)
                grouped.push_back(std::move(*found));
        }
    for (auto& rest : m_dices)
        if (rest)
            grouped.push_back(std::move(rest));
    m_dices = std::move(grouped);
    QueueSave();
}

void DiceSystem::QueueSave() const
{
    // Without a controller nothing is written and the change lives only in memory.
    if (NetworkController* network = NetworkController::instance())
        network->Save(*this);
}

DiceClass& DiceSystem::AddDice(std::unique_ptr<DiceClass> dice)
{
    // Taken before the move empties the pointer; it refers to the dice itself, so later growth of
    // the vector does not invalidate it. The dice must not be null.
    DiceClass& added = *dice;
    m_dices.push_back(std::move(dice));
    QueueSave();
    return added;
}

void DiceSystem::AddDices(std::vector<std::unique_ptr<DiceClass>> dices)
{
    for (auto& dice : dices)
        m_dices.push_back(std::move(dice));
    QueueSave();
}

std::unique_ptr<DiceClass> DiceSystem::RemoveDice(const DiceClass& dice)
{
    const auto found =
        std::find_if(m_dices.begin(), m_dices.end(), [&](const auto& owned) { return owned.get() == &dice; });
    if (found == m_dices.end())
        return nullptr;
    // Ownership leaves the slot before the erase, which would otherwise destroy the dice the
    // caller is to receive.
    std::unique_ptr<DiceClass> removed = std::move(*found);
    m_dices.erase(found);
    QueueSave();
    return removed;
}

DiceSystemData DiceSystem::Save() const
{
    DiceSystemData record;
    record.DiceData.reserve(m_dices.size());
    for (const auto& dice : m_dices)
        record.DiceData.push_back(dice->Save());
    return record;
}

void DiceSystem::Load(const DiceSystemData* record)
{
    m_dices.clear();
    if (record) {
        LoadEntries(record->DiceData, "saved");
        return;
    }
    const auto startUp = AssetLoader::Load<StartUpDiceData>(StartUpDiceData::kAddress);
    if (!startUp) {
        engine::Log::Error("the start-up dice (" + std::string(StartUpDiceData::kAddress) +
                           ") do not load; a new player owns no dice");
        return;
    }
    LoadEntries(startUp->Dices, "start-up");
}

void DiceSystem::LoadEntries(const std::vector<DiceClassData>& entries, const char* source)
{
    // The uids of all loadable entries are collected first, so a replacement uid cannot collide
    // with an entry further down. With uids 0, 0, 1 the second dice skips 0 and 1 and takes 2, and
    // the third keeps its 1. Entries of unknown kinds reserve nothing.
    std::set<int> taken;
    for (const DiceClassData& entry : entries) {
        if (Vessa::Tables::Dice().Get(entry.Key))
            taken.insert(entry.Uid);
    }
    std::set<int> used;
    m_dices.reserve(entries.size());
    for (const DiceClassData& entry : entries) {
        if (!Vessa::Tables::Dice().Get(entry.Key)) {
            engine::Log::Warning(std::string("a ") + source + " dice of kind \"" + entry.Key +
                                 "\" is not a Dice key; it is skipped");
            continue;
        }
        int uid = entry.Uid;
        if (!used.insert(uid).second) {
            // The smallest value no other dice holds, as the player's uid pool would hand out.
            uid = 0;
            while (taken.count(uid))
                ++uid;
            engine::Log::Warning(std::string("a ") + source + " dice repeats uid " + std::to_string(entry.Uid) +
                                 "; it takes uid " + std::to_string(uid));
            taken.insert(uid);
            used.insert(uid);
        }
        auto dice = std::make_unique<DiceClass>(entry.Key, entry.Level, 0, uid);
        // The constructor may adjust the level, so the result is compared with the entry to report
        // the difference.
        if (dice->Level() != entry.Level)
            engine::Log::Warning(std::string("a ") + source + " dice \"" + entry.Key + "\" of level " +
                                 std::to_string(entry.Level) + " loads at level " + std::to_string(dice->Level()));
        m_dices.push_back(std::move(dice));
    }
}

} // namespace korvane
