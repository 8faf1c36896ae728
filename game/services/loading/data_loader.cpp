/*
 * Drives a load from Begin through Progress: preparation, steps in order, closing call, with the
 * callback told of progress throughout. Failure is shared state: ReportFailure only records it,
 * and Progress acts on it after OnPreLoad and after each step. The target is looked up again
 * through PendingData after each step, because it can vanish while a step runs.
 */
#include "game/services/loading/data_loader.h"

#include "engine/core/object.h"
#include "engine/routine/waits.h"

namespace korvane {

void DataLoader::InternalInit()
{
    SceneSingleton::InternalInit();
    m_loadSequences.clear();
}

void DataLoader::Clear()
{
    m_pendingData = nullptr;
    m_plainTarget = nullptr;
    m_targetIsObject = false;
    m_callback = nullptr;
}

engine::Routine DataLoader::Begin(IDataLoadTarget* target, ProgressCallback callback)
{
    Clear();
    m_targetIsObject = dynamic_cast<engine::Object*>(target) != nullptr;
    m_pendingData = target;
    m_plainTarget = m_targetIsObject ? nullptr : target;
    m_callback = std::move(callback);
    m_failed = false;
    m_failureReason.clear();
    co_await Progress();
}

void DataLoader::ReportFailure(std::string reason)
{
    if (m_failed)
        return;
    m_failed = true;
    m_failureReason = std::move(reason);
}

void DataLoader::Report(int done, int total, int shown, bool pending)
{
    if (!m_callback)
        return;
    // No steps: 0 / 0 reads as done rather than as a division by zero.
    const float progress = total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 1.0f;
    // With 2 of 4 steps done the callback gets 0.5 and "2/4".
    m_callback(progress, std::to_string(shown) + "/" + std::to_string(total), pending);
}

engine::Routine DataLoader::Progress()
{
    IDataLoadTarget* target = PendingData();
    if (!target) {
        ReportFailure("the load target is gone");
        Report(0, 0, 0, false);
        co_return;
    }
    target->OnPreLoad();
    if (m_failed) {
        Report(0, 0, 0, false);
        co_return;
    }

    m_loadSequences.clear();
    for (LoadSequenceDelegate& step : target->GetLoadSequences())
        m_loadSequences.push_back(std::move(step));

    int index = 0;
    const int total = static_cast<int>(m_loadSequences.size());
    Report(index, total, index, true);
    for (std::size_t i = 0; i < m_loadSequences.size(); ++i) {
        // The local copy keeps the callable and its captures alive while its routine is suspended,
        // even if m_loadSequences is cleared.
        LoadSequenceDelegate step = m_loadSequences[i];
        if (step)
            co_await step();
        // ReportFailure keeps an earlier reason, so the text here only applies when the target
        // vanished.
        if (m_failed || !PendingData()) {
            ReportFailure("the load target is gone");
            Report(index, total, index, false);
            co_return;
        }
        ++index;
        Report(index, total, index, true);
    }
    Report(index, total, total, false);

    // Fetched again because the callback just run may have cleared or destroyed the target.
    if (IDataLoadTarget* loaded = PendingData())
        loaded->OnPostLoad();
    co_await engine::NextFrame();
}

} // namespace korvane
