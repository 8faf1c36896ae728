#pragma once
// Where saved records go with local data: each batch's records are written into the preference
// store under their table names and the store file is replaced in the same step, so the changes
// of one frame reach the file together or not at all.
//
// The file replace may be limited to one every MinSecondsBetweenWrites of unscaled time; a batch in
// between stays in the store's memory and goes with the next write, which comes at the end of the
// first frame once the time is up (WriteIfDue), and always at pause and quit (Commit). A write
// that fails (full disk) is logged and tried again with the next due write; nothing in memory is
// lost.

#include <functional>

#include "game/online/save_queue.h"

namespace korvane {

class LocalSaveTarget final : public ISaveTarget {
public:
    // At most one file replace a second. The replace itself is cheap on an idle disk (about a
    // millisecond with every table stored, bench/game_save), but it ends in two fsyncs on the frame
    // thread, and on busy storage those take from several to hundreds of milliseconds: in a battle,
    // where every kill changes the mission counts, a replace per frame stalls the frames. A second
    // of changes is the most a crash can take; pause and quit always write.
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
    // Replaces the file when records wait for it and the time is up.
    void WriteIfDue();

    // Records are in the store's memory that the file does not hold yet.
    bool HasPendingWrite() const { return m_pending; }

private:
    double Now() const;
    void WriteFile();

    Options m_options;
    bool m_pending = false;
    bool m_failing = false;
    double m_lastWrite = -1.0e9;
};

} // namespace korvane
