#pragma once
// Battle time scale. TimeSystem holds the one global, observable scale and applies it to the
// engine; every time-driven object owns a TimeController that follows it and gives that object's
// frame delta. TimeScaleController is a second, multiplicative way to drive the engine's scale.
// In use are 0 (paused) and 1 (normal).

#include <vector>

#include "engine/reactive/disposable.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/signal.h"
#include "engine/runtime/time.h"

namespace korvane {

class TimeSystem {
public:
    // Sets the observable scale (observers hear of it) and the engine's time scale.
    static void SetTimeScale(float val);
    // Starts at 1.
    static const engine::IReadOnlyReactiveProperty<float>& timeScale();
};

// One object's own time scale: observable like any property, with its value also held in place.
// Every unit reads its scale each frame, and the property keeps its value in a cell of its own on
// the heap; read from here it costs no further cache line in a frame that walks thousands of units.
class LocalTimeScale {
public:
    explicit LocalTimeScale(float initial) : m_value(initial), m_property(initial) {}

    const float& Value() const { return m_value; }
    void SetValue(float value)
    {
        m_value = value;
        m_property.SetValue(value);
    }
    // For those who want to hear of changes.
    const engine::IReadOnlyReactiveProperty<float>& Property() const { return m_property; }

private:
    float m_value;
    engine::ReactiveProperty<float> m_property;
};

class TimeController {
public:
    // Follows the global scale from now on, starting with its current value.
    TimeController();
    ~TimeController();
    TimeController(const TimeController&) = delete;
    TimeController& operator=(const TimeController&) = delete;

    // This object's frame delta in seconds: the engine's (already scaled) frame delta, times this
    // controller's scale unless unscaled.
    float deltaTime() const
    {
        const float frameDelta = engine::Time::DeltaTime();
        return isUnscaled ? frameDelta : frameDelta * timeScale.Value();
    }

    LocalTimeScale timeScale{1.0f};
    bool isUnscaled = false;

private:
    engine::Disposable subscription;
};

class TimeScaleController {
public:
    TimeScaleController();
    ~TimeScaleController();
    TimeScaleController(const TimeScaleController&) = delete;
    TimeScaleController& operator=(const TimeScaleController&) = delete;

    float Scale() const { return scale; }
    // Scale clamped to 0..100, then the engine's scale recomputed.
    void Update(float newScale);
    void Pause() { Update(0.0f); }
    void Resume() { Update(1.0f); }
    // Leaves the live list and recomputes; the destructor does it too.
    void Dispose();

    // The engine's scale = the product of every live controller's Scale (1 with none), then
    // onUpdateTimeScale with whether it is above 0.
    static void UpdateScale();
    static engine::Signal<bool>& onUpdateTimeScale();

private:
    static std::vector<TimeScaleController*>& Live();

    float scale = 1.0f;
    bool disposed = false;
};

} // namespace korvane
