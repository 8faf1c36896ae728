/*
 * Moves records into the preference store and tracks, by store version, when the file has caught
 * up. A batch raises the wanted version; WriteIfDue and Commit start a write while the file lags
 * or the game pauses or quits. Observe then compares the saved version with the waiting receipts
 * and reports changes of the failing state.
 */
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
    // Read after the whole batch, so this version covers its last record.
    m_wanted = engine::Prefs::Store().Version();
}

bool LocalSaveTarget::HasPendingWrite() const { return engine::Prefs::Store().SavedVersion() < m_wanted; }

void LocalSaveTarget::Track(const SaveReceipt& receipt)
{
    const engine::PreferenceStore& store = engine::Prefs::Store();
    // The file already holds everything, so no later write is needed to settle this receipt.
    if (store.SavedVersion() >= store.Version()) {
        receipt.Settle(ESaveOutcome::SAVED);
        return;
    }
    // The store may hold more than the batches (a mark set beside them): the file must hold it all.
    if (m_wanted < store.Version())
        m_wanted = store.Version();
    m_receipts.Add(store.Version(), receipt);
}

void LocalSaveTarget::WriteIfDue()
{
    Observe();
    // m_lastWrite starts far in the past, which makes the first write due at once.
    if (HasPendingWrite() && Now() - m_lastWrite >= m_options.MinSecondsBetweenWrites)
        HandOver();
}

void LocalSaveTarget::Commit()
{
    m_lastWrite = Now();
    engine::Prefs::Save();
    m_refused = engine::Prefs::Store().Status() == engine::EPrefsStatus::READ_ONLY;
    Observe();
}

void LocalSaveTarget::HandOver()
{
    // Stamped even when the store refuses, so a retry also waits the full interval instead of
    // running every frame.
    m_lastWrite = Now();
    m_refused = !engine::Prefs::Store().SaveInBackground();
}

void LocalSaveTarget::Observe()
{
    const engine::PreferenceStore& store = engine::Prefs::Store();
    m_receipts.Settle(store.SavedVersion(), ESaveOutcome::SAVED);
    const bool failing = m_refused || store.WriteFailed();
    if (failing == m_failing)
        return;
    m_failing = failing;
    // Logged once per run of failures; the store keeps the records for the next try.
    if (failing)
        engine::Log::Error("the saved records were not written: " + store.LastError());
    else
        engine::Log::Info("the saved records are written again");
    if (m_onFailingChanged)
        m_onFailingChanged(failing);
}

} // namespace korvane
