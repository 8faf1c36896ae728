#pragma once
// The player's saved tutorial record: which tutorial sequences are complete, by sequence key. The
// tutorial controller fills it from its sequences after each completion or skip and queues it for
// saving; the record is made at the first such update, so a new player stores nothing before.

#include <optional>
#include <string>
#include <vector>

#include "engine/codec/json_fields.h"
#include "game/player/records/i_json_serializable.h"

namespace korvane {

struct TutorialSequenceData {
    std::string Key;
    bool IsComplete = false;
    ENGINE_JSON_FIELDS(Key, IsComplete)
};

// Table "Tutorial": one entry per sequence of the controller's list, in list order.
struct TutorialSystemData : IJsonRawData {
    std::vector<TutorialSequenceData> SeqData;
    ENGINE_JSON_FIELDS(SeqData)
};

class TutorialSystem : public IJsonSerializable<TutorialSystemData> {
public:
    TutorialSystem();

    // The record; none until one is loaded or stored.
    const std::optional<TutorialSystemData>& Data() const { return m_data; }

    // A new record with the current entries (an empty one when there is no record).
    TutorialSystemData Save() const override;
    // Takes the record when one is given; none keeps the current one.
    void Load(const TutorialSystemData* record) override;
    ETableName Table() const override { return ETableName::Tutorial; }
    // Nothing is written while there is no record.
    void SaveJsonInto(std::string& out) const override;

    // Makes the record when there is none and replaces its entries.
    void UpdateSeqData(std::vector<TutorialSequenceData> seqData);

private:
    std::optional<TutorialSystemData> m_data;
};

} // namespace korvane
