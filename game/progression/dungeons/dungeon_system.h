#pragma once
// Every dungeon in table order; the dungeon screens read them and call the ticket operations. It
// queues its record ("Dungeon") after each change. Dungeons never show a badge.

#include <memory>
#include <vector>

#include "game/core/interfaces/i_red_dot_delegator.h"
#include "game/player/records/i_json_serializable.h"
#include "game/progression/dungeons/dungeon.h"

namespace korvane {

struct DungeonSystemData : IJsonRawData {
    std::vector<DungeonData> dungeonData;
    ENGINE_JSON_FIELDS(dungeonData)
};

class DungeonSystem : public IJsonSerializable<DungeonSystemData>, public IRedDotDelegator {
public:
    DungeonSystem();

    const std::vector<std::unique_ptr<Dungeon>>& Dungeons() const { return _dungeons; }
    // Every dungeon's refill that the load found due; the player runs it once the special
    // abilities are applied.
    void ApplyDueRefills();

    bool IsActivateRedDot() override { return false; }
    bool IsCompleteRedDot() override { return true; }

    DungeonSystemData Save() const override;
    // Each record goes to the dungeon of its key; unknown keys are skipped.
    void Load(const DungeonSystemData* record) override;
    ETableName Table() const override { return ETableName::Dungeon; }

    void QueueSave() const;

private:
    std::vector<std::unique_ptr<Dungeon>> _dungeons;
};

} // namespace korvane
