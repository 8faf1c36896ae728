#pragma once
// The boosts by type: the process-wide plain singleton that the player's boost step initialises
// and loads. Every change of a boost's charge queues the "Boost" record; a load does not.

#include <memory>
#include <span>
#include <vector>

#include "engine/reactive/signal.h"
#include "game/core/singleton/singleton.h"
#include "game/player/records/i_json_serializable.h"
#include "game/progression/boosts/boost.h"
#include "game/tables/rows/table_enums.h"

namespace korvane {

struct BoostSystemData : IJsonRawData {
    std::vector<BoostData> BoostDatas;
    ENGINE_JSON_FIELDS(BoostDatas)
};

class BoostSystem : public Singleton<BoostSystem>, public IJsonSerializable<BoostSystemData> {
public:
    BoostSystem();

    // Builds a gold-per-kill boost for each GOLD_PER_KILL row, in table order (other types make
    // none); the boosts built before go, with their timers.
    void Initialize();
    // The boosts of a type (empty when it has none).
    std::span<Boost* const> operator[](EBoostType type) const;
    // The first gold-per-kill boost, or none when the table has no GOLD_PER_KILL row.
    GoldPerKillBoost* GoldPerKill() const;
    // Charge from a reward for every gold-per-kill boost of type.
    void AddBoost(EBoostType type, std::int64_t value);

    BoostSystemData Save() const override;
    // Each record goes to the first boost of its key; records of unknown keys are skipped.
    void Load(const BoostSystemData* record) override;
    ETableName Table() const override { return ETableName::Boost; }

private:
    void QueueSave() const;

    std::vector<std::unique_ptr<Boost>> _boostList;
    std::vector<std::pair<EBoostType, std::vector<Boost*>>> _boosts;
    std::vector<engine::ScopedConnection> _connections;
    bool _loading = false;
};

} // namespace korvane
