/*
 * Keeps posted callbacks in one process-wide list. The first Post also registers RunDue with the
 * frame systems' input phase, and RunDue takes the due entries out of the list before it calls
 * them.
 */
#include "engine/platform/services/service_queue.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/frame_systems.h"
#include "engine/runtime/time.h"

namespace engine::platform {

namespace {

struct Entry {
    std::int64_t postedFrame = 0;
    double dueRealtime = 0.0;
    std::function<void()> answer;
};

std::vector<Entry>& Entries()
{
    static std::vector<Entry> entries;
    return entries;
}

void EnsureRegistered()
{
    // A function static is initialised once, so later posts do not register again.
    static const int id =
        FrameSystems::Register(EFramePhase::INPUT, 100, "platform service answers", [] { ServiceQueue::RunDue(); });
    (void)id;
}

} // namespace

void ServiceQueue::Post(double delayRealSeconds, std::function<void()> answer)
{
    EnsureRegistered();
    Entries().push_back({Time::FrameCount(), Time::RealtimeSinceStartup() + delayRealSeconds, std::move(answer)});
}

void ServiceQueue::Clear() { Entries().clear(); }

std::size_t ServiceQueue::Pending() { return Entries().size(); }

void ServiceQueue::RunDue()
{
    // Taken out first: an answer may post the next one, which waits for a later frame.
    std::vector<Entry> due;
    std::vector<Entry>& entries = Entries();
    const std::int64_t frame = Time::FrameCount();
    const double now = Time::RealtimeSinceStartup();
    for (auto it = entries.begin(); it != entries.end();) {
        // Both tests must hold: an answer posted with delay 0 in frame 7 stays while the count is
        // 7 and can go in frame 8.
        if (it->postedFrame < frame && it->dueRealtime <= now + 1e-9) {
            due.push_back(std::move(*it));
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
    // An answer that calls Clear does not stop the rest of this batch, which has already left the
    // list.
    for (Entry& entry : due)
        entry.answer();
}

} // namespace engine::platform
