// An answer of a device service that a routine waits for: the service's callback fills it, the
// routine waits until it is there (at once when the service answered during the call):
//
//     auto status = ServiceAnswer<ETaskStatus>::Make();
//     service.Step([status](ETaskStatus s) { status->Set(s); });
//     co_await engine::WaitUntil(status->Arrived());
//
// Arrived() captures a plain pointer on purpose: the compiler we build with (GCC 12) may run the
// destructor of a temporary inside a co_await expression twice, which would release a captured
// shared_ptr once too often. The routine's own named shared_ptr keeps the answer alive.
#pragma once

#include <memory>
#include <utility>

namespace korvane {

template <class T> struct ServiceAnswer {
    bool done = false;
    T value{};

    void Set(T answer)
    {
        value = std::move(answer);
        done = true;
    }
    static std::shared_ptr<ServiceAnswer> Make() { return std::make_shared<ServiceAnswer>(); }
    auto Arrived() const
    {
        return [self = this] { return self->done; };
    }
};

} // namespace korvane
