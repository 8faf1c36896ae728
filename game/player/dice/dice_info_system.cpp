/*
 * Builds one kind object for each row of the Dice table, offering the owned dice to each, and
 * routes experience and saved records to a kind by its key. The system makes itself the save
 * target of its kinds, so a change in one hands over the record of them all.
 */
#include "game/player/dice/dice_info_system.h"

#include "engine/log/log.h"
#include "game/player/records/json_record_io.h"
#include "game/tables/tables.h"

namespace korvane {

DiceInfoSystem::DiceInfoSystem(const std::vector<DiceClass*>& owned) :
      IJsonSerializable(JsonRecordIoOf<DiceInfoSystemData>())
{
    const auto& table = Vessa::Tables::Dice();
    m_infos.reserve(table.Count());
    for (std::size_t i = 0; i < table.Count(); ++i) {
        m_infos.push_back(std::make_unique<DiceInfo>(*table.ElementAt(static_cast<std::int64_t>(i)), 1, owned));
        m_infos.back()->SetSaveTarget(this);
    }
}

DiceInfoSystem::~DiceInfoSystem() = default;

// Gives a borrowed pointer, or null for a key without a kind, which callers have to test.
DiceInfo* DiceInfoSystem::Item(std::string_view key) const
{
    for (const auto& info : m_infos) {
        if (info->DiceKey() == key)
            return info.get();
    }
    return nullptr;
}

void DiceInfoSystem::AddRankExp(std::string_view key, std::int64_t exp)
{
    if (DiceInfo* info = Item(key)) {
        info->AddExp(exp);
        return;
    }
    engine::Log::Warning("rank experience for \"" + std::string(key) + "\", which is not a dice kind, is dropped");
}

DiceInfoSystemData DiceInfoSystem::Save() const
{
    DiceInfoSystemData record;
    record.Infos.reserve(m_infos.size());
    for (const auto& info : m_infos)
        record.Infos.push_back(info->Save());
    return record;
}

// Without a record nothing changes, and a kind the record does not name keeps its present state,
// which is rank 1 after construction.
void DiceInfoSystem::Load(const DiceInfoSystemData* record)
{
    if (!record)
        return;
    for (const DiceInfoData& data : record->Infos) {
        DiceInfo* info = Item(data.DiceKey);
        if (!info) {
            engine::Log::Warning("the saved dice kind \"" + data.DiceKey + "\" is not a Dice key; it is skipped");
            continue;
        }
        info->Load(data);
    }
}

} // namespace korvane
