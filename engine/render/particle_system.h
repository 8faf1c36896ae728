// ParticleSystem as data with its timing: play, stop, emit, whether it is playing, its duration,
// start colour and simulation speed. Particles are counted, not drawn: each lives StartLifetime
// seconds of the system's time (scaled game time × SimulationSpeed); a playing system emits
// RateOverTime particles per second. A non-looping system stops emitting after Duration and stops
// playing when its last particle dies.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

namespace engine {

enum class EParticleStopBehavior : std::uint8_t { STOP_EMITTING, STOP_EMITTING_AND_CLEAR };

class ParticleSystem final : public Behaviour {
public:
    // With children, the call also goes to every particle system below this object.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, EParticleStopBehavior behavior = EParticleStopBehavior::STOP_EMITTING);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Adds count particles at once, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return m_playing; }
    bool IsEmitting() const { return m_playing && m_emitting; }
    bool IsPaused() const { return m_paused; }
    bool IsStopped() const { return !m_playing && !m_paused; }
    int ParticleCount() const { return static_cast<int>(m_ages.size()); }
    // Seconds of the system's own time since Play.
    float Time() const { return m_time; }

    float Duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds > 0.05f ? seconds : 0.05f; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
    Color StartColor() const { return m_startColor; }
    void SetStartColor(Color color) { m_startColor = color; }
    float StartLifetime() const { return m_lifetime; }
    void SetStartLifetime(float seconds) { m_lifetime = seconds; }
    float SimulationSpeed() const { return m_speed; }
    void SetSimulationSpeed(float speed) { m_speed = speed < 0.0f ? 0.0f : speed; }
    float RateOverTime() const { return m_rate; }
    void SetRateOverTime(float perSecond) { m_rate = perSecond < 0.0f ? 0.0f : perSecond; }

    // Advances the system by seconds of game time (the frame's Update does this).
    void Simulate(float seconds);

protected:
    void OnEnable() override;
    void Update() override;

private:
    template <class F> void ForEach(bool withChildren, F f);

    std::vector<float> m_ages;
    float m_time = 0.0f;
    float m_emitCarry = 0.0f;
    float m_duration = 5.0f;
    float m_lifetime = 5.0f;
    float m_speed = 1.0f;
    float m_rate = 10.0f;
    Color m_startColor = Color::White();
    bool m_loop = true;
    bool m_playOnAwake = true;
    bool m_playing = false;
    bool m_emitting = false;
    bool m_paused = false;
    bool m_awakePlayed = false;
};

} // namespace engine
