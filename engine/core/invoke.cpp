// The repeating invokes of a behaviour: each is a routine of the behaviour, so a deactivation
// stops it with the others; disabling the behaviour alone cancels it too (object.cpp). Each
// shares a live flag with its routine, so a cancel from inside the call itself (before the
// routine's handle is known) still ends it.
#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/routine/waits.h"

namespace engine {

namespace {

Routine InvokeLoop(std::function<void()> call, double delay, double rate, std::shared_ptr<bool> live)
{
    if (delay > 0.0)
        co_await WaitForSeconds(delay);
    while (*live) {
        call();
        if (rate <= 0.0)
            break;
        co_await WaitForSeconds(rate);
    }
    *live = false;
}

} // namespace

void Behaviour::InvokeRepeating(std::string name, std::function<void()> call, double delay, double rate)
{
    CancelInvoke(name);
    if (!call)
        return;
    if (!IsActiveAndEnabled()) {
        Log::Error("InvokeRepeating '" + name + "' refused: '" + Name() + "' is not active and enabled");
        return;
    }
    auto live = std::make_shared<bool>(true);
    m_invokes.push_back({std::move(name), {}, live});
    const RoutineHandle routine = StartRoutine(InvokeLoop(std::move(call), delay, rate, live));
    for (Invocation& invocation : m_invokes)
        if (invocation.live == live)
            invocation.routine = routine;
    std::erase_if(m_invokes, [](const Invocation& invocation) { return !*invocation.live; });
}

void Behaviour::CancelInvoke(std::string_view name)
{
    for (Invocation& invocation : m_invokes)
        if (invocation.name == name) {
            *invocation.live = false;
            StopRoutine(invocation.routine);
        }
    std::erase_if(m_invokes, [name](const Invocation& invocation) { return invocation.name == name; });
}

void Behaviour::CancelInvoke()
{
    std::vector<Invocation> invokes;
    invokes.swap(m_invokes);
    for (Invocation& invocation : invokes) {
        *invocation.live = false;
        StopRoutine(invocation.routine);
    }
}

bool Behaviour::IsInvoking(std::string_view name) const
{
    return std::any_of(m_invokes.begin(), m_invokes.end(),
                       [name](const Invocation& invocation) { return invocation.name == name && *invocation.live; });
}

bool Behaviour::IsInvoking() const
{
    return std::any_of(m_invokes.begin(), m_invokes.end(),
                       [](const Invocation& invocation) { return *invocation.live; });
}

} // namespace engine
