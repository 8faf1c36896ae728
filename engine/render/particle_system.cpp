/*
 * Runs a particle system's clock, with one age stored per living particle. Play, Stop and Pause
 * mainly set flags, on this system alone or on its children too, and Simulate acts on those flags
 * at each Update. Playing and paused are never both set.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/runtime/time.h"

namespace engine {

template <class F> void ParticleSystem::ForEach(bool withChildren, F f)
{
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true))
        f(*system);
}

void ParticleSystem::Play(bool withChildren)
{
    ForEach(withChildren, [](ParticleSystem& s) {
        // Play after Pause resumes with the clock and the carry intact; otherwise it restarts
        // both, leaving living particles alone.
        if (!s.m_paused) {
            s.m_time = 0.0f;
            s.m_emitCarry = 0.0f;
        }
        s.m_playing = true;
        s.m_emitting = true;
        s.m_paused = false;
    });
}

void ParticleSystem::Stop(bool withChildren, EParticleStopBehavior behavior)
{
    ForEach(withChildren, [behavior](ParticleSystem& s) {
        s.m_emitting = false;
        s.m_paused = false;
        if (behavior == EParticleStopBehavior::STOP_EMITTING_AND_CLEAR)
            s.m_ages.clear();
        // Living particles keep the system playing until Simulate removes the last one.
        s.m_playing = !s.m_ages.empty();
    });
}

void ParticleSystem::Pause(bool withChildren)
{
    ForEach(withChildren, [](ParticleSystem& s) {
        if (s.m_playing) {
            s.m_playing = false;
            s.m_paused = true;
        }
    });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForEach(withChildren, [](ParticleSystem& s) { s.m_ages.clear(); });
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i)
        m_ages.push_back(0.0f);
}

void ParticleSystem::OnEnable()
{
    if (m_playOnAwake && !m_awakePlayed) {
        m_awakePlayed = true;
        Play(false);
    }
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Simulate(float seconds)
{
    if (m_paused)
        return;
    const float dt = seconds * m_speed;
    // Ageing comes before the playing check, so particles emitted into a stopped system still
    // expire, and before emission, so new ones start at age zero.
    for (float& age : m_ages)
        age += dt;
    std::erase_if(m_ages, [this](float age) { return age >= m_lifetime; });
    if (!m_playing)
        return;
    if (m_emitting) {
        const float before = m_time;
        m_time += dt;
        float emitTime = dt;
        if (!m_loop && m_time >= m_duration) {
            // Only the part of the step inside the duration emits: with duration 5, a step of 0.3
            // from 4.9 counts as 0.1.
            emitTime = std::max(0.0f, m_duration - before);
            m_emitting = false;
        }
        m_emitCarry += emitTime * m_rate;
        // The fraction is carried over: at rate 10, steps of 0.04 build up 0.4, 0.8, 1.2, so the
        // third emits one and keeps 0.2.
        const int count = static_cast<int>(m_emitCarry);
        m_emitCarry -= static_cast<float>(count);
        Emit(count);
    }
    if (!m_emitting && m_ages.empty())
        m_playing = false;
}

} // namespace engine
