#pragma once
// The start-up load of one target: its preparation, its load steps one after another (each a
// routine), a progress report before the first step, after every step and at the end, and its
// closing step. Reports carry the finished fraction, the text "<finished>/<total>" and whether
// the load is still pending.
//
// A target that cannot load (a table file that does not read, a step that fails) says so with
// ReportFailure: the loader then runs no further step, sends a last report with pending false (so
// a loading bar never hangs), skips the closing step and ends with Failed() set.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/core/singleton/singleton.h"

namespace korvane {

// One load step: makes the routine that loads one part of the target.
using LoadSequenceDelegate = std::function<engine::Routine()>;

class IDataLoadTarget {
public:
    virtual ~IDataLoadTarget() = default;
    // Run first; may already report a failure.
    virtual void OnPreLoad() = 0;
    // Run after the last report of a load that did not fail.
    virtual void OnPostLoad() = 0;
    // The load steps in the order in which they run (asked for after OnPreLoad).
    virtual std::vector<LoadSequenceDelegate> GetLoadSequences() = 0;
};

class IDataLoadDelegate {
public:
    virtual ~IDataLoadDelegate() = default;
    virtual void UpdateLoadProgress(float progressNormalized, const std::string& progressStr, bool pending) = 0;
};

class DataLoader : public SceneSingleton<DataLoader> {
public:
    using ProgressCallback =
        std::function<void(float progressNormalized, const std::string& progressStr, bool pending)>;

    // Stores target and callback (dropping the previous ones) and runs the load; ends with it.
    engine::Routine Begin(IDataLoadTarget* target, ProgressCallback callback);
    // Drops the target and the callback.
    void Clear();

    // The current target; none once a scene-object target was destroyed.
    IDataLoadTarget* PendingData() const { return m_targetIsObject ? m_pendingData.Get() : m_plainTarget; }

    // For the target and its steps: the load cannot go on. The first reason is kept.
    void ReportFailure(std::string reason);
    bool Failed() const { return m_failed; }
    const std::string& FailureReason() const { return m_failureReason; }

protected:
    void InternalInit() override;

private:
    engine::Routine Progress();
    void Report(int done, int total, int shown, bool pending);

    engine::Ref<IDataLoadTarget> m_pendingData;
    // A target that is not a scene component (tests, tools) is held here; it must outlive the load.
    IDataLoadTarget* m_plainTarget = nullptr;
    bool m_targetIsObject = false;
    ProgressCallback m_callback;
    std::vector<LoadSequenceDelegate> m_loadSequences;
    bool m_failed = false;
    std::string m_failureReason;
};

} // namespace korvane
