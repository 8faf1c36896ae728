#include "game/online/local_save_target.h"

#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/time.h"
#include "game/player/records/game_player_pref.h"

namespace korvane {

double LocalSaveTarget::Now() const { return m_options.now ? m_options.now() : engine::Time::UnscaledTime(); }

void LocalSaveTarget::SaveBatch(std::span<const IJsonSerializable<>* const> systems)
{
    for (const IJsonSerializable<>* system : systems)
        GamePlayerPref::Save(system);
    m_pending = true;
}

void LocalSaveTarget::WriteIfDue()
{
    if (m_pending && Now() - m_lastWrite >= m_options.MinSecondsBetweenWrites)
        WriteFile();
}

void LocalSaveTarget::Commit() { WriteFile(); }

void LocalSaveTarget::WriteFile()
{
    m_lastWrite = Now();
    if (!engine::Prefs::Save()) {
        // Logged once per run of failures; the store keeps the records for the next try.
        if (!m_failing)
            engine::Log::Error("the saved records were not written: " + engine::Prefs::Store().LastError());
        m_failing = true;
        return;
    }
    if (m_failing)
        engine::Log::Info("the saved records are written again");
    m_failing = false;
    m_pending = false;
}

} // namespace korvane
