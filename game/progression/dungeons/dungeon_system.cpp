/*
 * Builds one dungeon per table row and moves their state to and from a single saved record.
 * Dungeons call back into QueueSave when they change, so they are given a reference to this
 * system. At start, Load comes first and ApplyDueRefills afterwards, since the load is what marks
 * a refill as due.
 */
#include "game/progression/dungeons/dungeon_system.h"

#include <algorithm>

#include "game/online/network_controller.h"
#include "game/player/records/json_record_io.h"
#include "game/tables/tables.h"

namespace korvane {

DungeonSystem::DungeonSystem() : IJsonSerializable(JsonRecordIoOf<DungeonSystemData>())
{
    for (const Vessa::RowDungeon& row : Vessa::Tables::Dungeon())
        _dungeons.push_back(std::make_unique<Dungeon>(*this, row));
}

void DungeonSystem::ApplyDueRefills()
{
    for (const auto& dungeon : _dungeons)
        dungeon->ApplyDueRefill();
}

DungeonSystemData DungeonSystem::Save() const
{
    DungeonSystemData record;
    for (const auto& dungeon : _dungeons)
        record.dungeonData.push_back(dungeon->Save());
    return record;
}

void DungeonSystem::Load(const DungeonSystemData* record)
{
    // Without a record the dungeons keep the full tickets and purchases their constructors gave
    // them.
    if (!record)
        return;
    for (const DungeonData& data : record->dungeonData) {
        const auto found = std::find_if(_dungeons.begin(), _dungeons.end(),
                                        [&](const auto& dungeon) { return dungeon->Row.Key == data.Key; });
        if (found != _dungeons.end())
            (*found)->Load(data);
    }
}

void DungeonSystem::QueueSave() const
{
    // While no network controller exists the request is dropped, not kept for later.
    if (NetworkController* network = NetworkController::instance())
        network->Save(*this);
}

} // namespace korvane
