// Answers of the device services come back on the main thread: a stand-in posts each answer here
// and the frame loop hands it over in the input phase of a later frame, once its real-time delay
// has passed (a delay of 0: the next frame). Answers run in the order they were posted.
#pragma once

#include <cstddef>
#include <functional>

namespace engine::platform {

class ServiceQueue {
public:
    static void Post(double delayRealSeconds, std::function<void()> answer);
    // Drops every answer not yet handed over (a new process).
    static void Clear();
    static std::size_t Pending();
    // Hands over the answers that are due; the frame loop calls it.
    static void RunDue();
};

} // namespace engine::platform
