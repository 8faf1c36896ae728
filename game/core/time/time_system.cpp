/*
 * Two separate routes write the engine's time scale here, and the last write wins. TimeSystem
 * stores one observable value that each TimeController follows through its subscription, while
 * TimeScaleController objects multiply their scales together through a shared live list. Neither
 * route takes the other's value into account.
 */
#include "game/core/time/time_system.h"

#include <algorithm>

#include "engine/runtime/time.h"

namespace korvane {
namespace {

engine::ReactiveProperty<float>& GlobalScale()
{
    static auto* scale = new engine::ReactiveProperty<float>(1.0f);
    return *scale;
}

} // namespace

void TimeSystem::SetTimeScale(float val)
{
    GlobalScale().SetValue(val);
    engine::Time::SetTimeScale(val);
}

const engine::IReadOnlyReactiveProperty<float>& TimeSystem::timeScale() { return GlobalScale(); }

TimeController::TimeController()
{
    // The callback captures this, so the destructor must end the subscription before the object
    // goes. Changes that arrive while isUnscaled is set are skipped, not replayed later.
    subscription = TimeSystem::timeScale().Subscribe([this](float value) {
        if (!isUnscaled)
            timeScale.SetValue(value);
    });
}

TimeController::~TimeController() { subscription.Dispose(); }

TimeScaleController::TimeScaleController() { Live().push_back(this); }

TimeScaleController::~TimeScaleController() { Dispose(); }

void TimeScaleController::Update(float newScale)
{
    scale = std::clamp(newScale, 0.0f, 100.0f);
    UpdateScale();
}

void TimeScaleController::Dispose()
{
    if (disposed)
        return;
    disposed = true;
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    UpdateScale();
}

void TimeScaleController::UpdateScale()
{
    // Scales of 2 and 0.5 give 1, and a single paused controller gives 0 whatever the others hold.
    float product = 1.0f;
    for (const TimeScaleController* controller : Live())
        product *= controller->scale;
    engine::Time::SetTimeScale(product);
    onUpdateTimeScale().Emit(engine::Time::TimeScale() > 0.0f);
}

engine::Signal<bool>& TimeScaleController::onUpdateTimeScale()
{
    static auto* signal = new engine::Signal<bool>();
    return *signal;
}

std::vector<TimeScaleController*>& TimeScaleController::Live()
{
    static auto* live = new std::vector<TimeScaleController*>();
    return *live;
}

} // namespace korvane
