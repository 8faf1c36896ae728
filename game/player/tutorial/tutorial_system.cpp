/*
 * Keeps the tutorial record in an optional, so that having no record differs from having an empty
 * one: Save returns empty data for both, but SaveJsonInto clears the text only when UpdateSeqData
 * or Load has not yet made one.
 */
#include "game/player/tutorial/tutorial_system.h"

#include "game/player/records/json_record_io.h"

namespace korvane {

TutorialSystem::TutorialSystem() : IJsonSerializable(JsonRecordIoOf<TutorialSystemData>()) {}

TutorialSystemData TutorialSystem::Save() const { return m_data ? *m_data : TutorialSystemData{}; }

void TutorialSystem::Load(const TutorialSystemData* record)
{
    if (record)
        m_data = *record;
}

void TutorialSystem::SaveJsonInto(std::string& out) const
{
    if (!m_data) {
        out.clear();
        return;
    }
    IJsonSerializable::SaveJsonInto(out);
}

void TutorialSystem::UpdateSeqData(std::vector<TutorialSequenceData> seqData)
{
    if (!m_data)
        m_data.emplace();
    m_data->SeqData = std::move(seqData);
}

} // namespace korvane
