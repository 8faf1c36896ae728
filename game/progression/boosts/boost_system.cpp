/*
 * Builds the boosts from the table, hands them their saved records and queues a save when a charge
 * changes. _boostList owns the boosts, while _boosts indexes them by type through plain pointers,
 * so the two are filled and cleared together. Initialize has to run before Load, since a record is
 * matched against boosts that already exist.
 */
#include "game/progression/boosts/boost_system.h"

#include <algorithm>

#include "game/online/network_controller.h"
#include "game/player/records/json_record_io.h"
#include "game/tables/tables.h"

namespace korvane {

BoostSystem::BoostSystem() : IJsonSerializable(JsonRecordIoOf<BoostSystemData>()) {}

void BoostSystem::Initialize()
{
    // Connections go before the boosts whose signals they listen to, and the plain pointers go
    // before their owners.
    _connections.clear();
    _boosts.clear();
    _boostList.clear();
    for (const Vessa::RowBoost& row : Vessa::Tables::Boost()) {
        if (row.Type != EBoostType::GOLD_PER_KILL)
            continue;
        auto boost = std::make_unique<GoldPerKillBoost>(row);
        // The flag is read when the signal fires, so a charge set by Load does not queue the
        // record just read.
        _connections.emplace_back(boost->onUpdated.Connect([this] {
            if (!_loading)
                QueueSave();
        }));
        auto found =
            std::find_if(_boosts.begin(), _boosts.end(), [&](const auto& entry) { return entry.first == row.Type; });
        // The first boost of a type adds its entry; later ones join it, which keeps table order
        // within the type.
        if (found == _boosts.end())
            found = _boosts.insert(_boosts.end(), {row.Type, {}});
        found->second.push_back(boost.get());
        _boostList.push_back(std::move(boost));
    }
}

// The span views a list inside _boosts, so it must not be kept across Initialize.
std::span<Boost* const> BoostSystem::operator[](EBoostType type) const
{
    for (const auto& [boostType, list] : _boosts)
        if (boostType == type)
            return list;
    return {};
}

GoldPerKillBoost* BoostSystem::GoldPerKill() const
{
    for (Boost* boost : (*this)[EBoostType::GOLD_PER_KILL])
        if (auto* gold = dynamic_cast<GoldPerKillBoost*>(boost))
            return gold;
    return nullptr;
}

void BoostSystem::AddBoost(EBoostType type, std::int64_t value)
{
    if (type == EBoostType::GOLD_PER_KILL)
        for (Boost* boost : (*this)[type])
            if (auto* gold = dynamic_cast<GoldPerKillBoost*>(boost))
                gold->AddCharge(value);
    QueueSave();
}

BoostSystemData BoostSystem::Save() const
{
    BoostSystemData record;
    for (const auto& boost : _boostList)
        record.BoostDatas.push_back(boost->Save());
    return record;
}

void BoostSystem::Load(const BoostSystemData* record)
{
    if (!record)
        return;
    _loading = true;
    for (const BoostData& data : record->BoostDatas)
        for (const auto& [type, list] : _boosts) {
            const auto found =
                std::find_if(list.begin(), list.end(), [&](const Boost* boost) { return boost->Row.Key == data.Key; });
            if (found != list.end())
                (*found)->Load(data);
        }
    _loading = false;
}

void BoostSystem::QueueSave() const
{
    if (NetworkController* network = NetworkController::instance())
        network->Save(*this);
}

} // namespace korvane
