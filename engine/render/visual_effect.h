// VisualEffect: a GPU particle effect as data: play, stop and whether it runs. Headless nothing
// simulates it; the counters say what was asked of it.
#pragma once

#include "engine/core/behaviour.h"

namespace engine {

class VisualEffect final : public Behaviour {
public:
    void Play()
    {
        m_playing = true;
        ++m_playCount;
    }
    void Stop() { m_playing = false; }
    // Restarts the effect from nothing.
    void Reinit() { m_playing = m_playOnAwake; }
    bool IsPlaying() const { return m_playing; }
    int PlayCount() const { return m_playCount; }
    float PlayRate() const { return m_playRate; }
    void SetPlayRate(float rate) { m_playRate = rate < 0.0f ? 0.0f : rate; }
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

protected:
    void OnEnable() override
    {
        if (m_playOnAwake)
            Play();
    }
    void OnDisable() override { m_playing = false; }

private:
    float m_playRate = 1.0f;
    int m_playCount = 0;
    bool m_playing = false;
    bool m_playOnAwake = true;
};

} // namespace engine
