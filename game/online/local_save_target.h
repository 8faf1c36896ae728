#pragma once
// Where saved records go with local data: each batch's records are written into the preference
// store under their table names, and the store file is replaced with a snapshot of the store that
// holds them, so the changes of one frame reach the file together or not at all.
//
// The replace runs on the store's writer thread (PreferenceStore::SaveInBackground): the frame
// only builds the snapshot. It may be limited to one every MinSecondsBetweenWrites of unscaled
// time; a batch in between stays in the store's memory and goes with the next snapshot, which is
// handed over at the end of the first frame once the time is up (WriteIfDue); pause and quit
// (Commit) hand one over at once and wait until it is in the file. A write that fails (full disk,
// read-only folder) is tried again with the next due write, nothing in memory is lost, and the
// player is told once, and again when the records are written again.

#include <cstdint>
#include <functional>

#include "game/online/save_queue.h"

namespace korvane {

class LocalSaveTarget final : public ISaveTarget {
public:
    // At most one file replace a second. The replace runs off the frame thread, but in a battle,
    // where every kill changes the mission counts, a snapshot a frame would keep the disk busy for
    // nothing. A second of changes is the most a crash can take; pause and quit always write.
    static constexpr double kDefaultSecondsBetweenWrites = 1.0;

    struct Options {
        double MinSecondsBetweenWrites = kDefaultSecondsBetweenWrites;
        // Seconds of unscaled time; engine::Time::UnscaledTime when empty.
        std::function<double()> now;
    };

    LocalSaveTarget() : LocalSaveTarget(Options{}) {}
    explicit LocalSaveTarget(Options options) : m_options(std::move(options)) {}

    void SaveBatch(std::span<const IJsonSerializable<>* const> systems) override;
    void AfterFlush() override { WriteIfDue(); }
    void Commit() override;
    // Settles SAVED once the file holds the store as it is now; a failing write leaves it pending
    // (the next write carries the same records).
    void Track(const SaveReceipt& receipt) override;
    // Takes in the outcome of the writes so far, then hands a snapshot over when records wait for
    // the file and the time is up.
    void WriteIfDue();
    // Called when the records stop reaching the file (true) and when they reach it again
    // (false): the player's notice.
    void SetOnFailingChanged(std::function<void(bool failing)> callback) { m_onFailingChanged = std::move(callback); }

    // Records are in the store's memory that the file does not hold yet.
    bool HasPendingWrite() const;
    // The newest write failed or saving is refused, and no write succeeded since.
    bool IsFailing() const { return m_failing; }

private:
    double Now() const;
    void HandOver();
    // The writer's outcome: the failing state, its log line and notice, and the receipts.
    void Observe();

    Options m_options;
    std::function<void(bool failing)> m_onFailingChanged;
    SaveReceiptLedger m_receipts;
    std::uint64_t m_wanted = 0; // the store's version that holds the batches saved so far
    bool m_refused = false;     // the store refuses to save (read-only)
    bool m_failing = false;
    double m_lastWrite = -1.0e9;
};

} // namespace korvane
