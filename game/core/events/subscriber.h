#pragma once
// The bag of subscriptions a view or a game system keeps: everything it subscribed to is added here
// and ends together when the owner is cleared, refreshed or destroyed.

#include <vector>

#include "engine/reactive/disposable.h"

namespace korvane {

class Subscriber {
public:
    Subscriber() = default;
    Subscriber(const Subscriber&) = delete;
    Subscriber& operator=(const Subscriber&) = delete;
    // Ends what it still holds, so callbacks that capture the owner cannot outlive it.
    ~Subscriber() { Clear(); }

    // Appends the subscription; the same one added twice is disposed twice (disposal is idempotent).
    void Add(engine::Disposable sub) { subscribes.push_back(std::move(sub)); }
    // Disposes every held subscription in the order added, then empties the bag; it can be refilled.
    void Clear()
    {
        auto held = std::move(subscribes);
        subscribes.clear();
        for (auto& sub : held)
            sub.Dispose();
    }
    std::size_t Count() const { return subscribes.size(); }

private:
    std::vector<engine::Disposable> subscribes;
};

} // namespace korvane
