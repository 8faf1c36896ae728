// Virtual cameras: scene objects that each describe a way to place the main camera (follow a
// target with an offset, look at a target, add seeded noise). Each update runs the stages body,
// aim, noise and finalise; after each stage the camera's extensions may edit the state (the raw
// position and orientation, or the correction that noise writes). A CameraBrain on the main
// camera makes the most recently enabled virtual camera live and places its own object from it
// after every LateUpdate (cuts, no blends).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

enum class ECameraStage : std::uint8_t { BODY, AIM, NOISE, FINALIZE };

struct CameraState {
    Vector3 rawPosition;
    Quaternion rawOrientation = Quaternion::Identity();
    // Added after the raw values (noise writes here, so it never accumulates into the raw place).
    Vector3 positionCorrection;
    Quaternion orientationCorrection = Quaternion::Identity();

    Vector3 FinalPosition() const { return rawPosition + positionCorrection; }
    Quaternion FinalOrientation() const { return rawOrientation * orientationCorrection; }
};

class VirtualCamera;

// A component on a virtual camera's object, told after each stage of that camera's update.
class CameraExtension : public Behaviour {
public:
    virtual void PostPipelineStageCallback(VirtualCamera& camera, ECameraStage stage, CameraState& state,
                                           float deltaTime) = 0;
};

// The follow body: with a follow target, the camera sits at the target's position plus the offset
// (world units, world axes).
class CameraFollowBody {
public:
    Vector3 FollowOffset() const { return m_offset; }
    void SetFollowOffset(Vector3 offset) { m_offset = offset; }

private:
    Vector3 m_offset{0.0f, 0.0f, -10.0f};
};

// Seeded gradient noise on the camera's position: per axis, amplitude × AmplitudeGain ×
// noise(time × frequency × FrequencyGain), with a value in -1..1.
class CameraNoise {
public:
    explicit CameraNoise(std::uint32_t seed = 1);

    float AmplitudeGain() const { return m_amplitudeGain; }
    void SetAmplitudeGain(float gain) { m_amplitudeGain = gain; }
    float FrequencyGain() const { return m_frequencyGain; }
    void SetFrequencyGain(float gain) { m_frequencyGain = gain; }
    // The profile: world units and cycles per second per axis.
    Vector3 Amplitude() const { return m_amplitude; }
    void SetAmplitude(Vector3 amplitude) { m_amplitude = amplitude; }
    Vector3 Frequency() const { return m_frequency; }
    void SetFrequency(Vector3 frequency) { m_frequency = frequency; }
    std::uint32_t Seed() const { return m_seed; }
    void SetSeed(std::uint32_t seed);

    // The offset at the noise's own time, and stepping that time by seconds.
    Vector3 Offset() const;
    void Advance(float seconds) { m_time += seconds * m_frequencyGain; }
    float NoiseTime() const { return m_time; }
    void ResetTime() { m_time = 0.0f; }

private:
    float Gradient(int axis, float x) const;

    std::uint32_t m_seed;
    std::uint32_t m_axisSalt[3]{};
    float m_time = 0.0f;
    float m_amplitudeGain = 1.0f;
    float m_frequencyGain = 1.0f;
    Vector3 m_amplitude{1.0f, 1.0f, 0.0f};
    Vector3 m_frequency{1.0f, 1.0f, 1.0f};
};

enum class ECameraAim : std::uint8_t {
    DO_NOTHING,   // keep the camera's own rotation
    HARD_LOOK_AT, // turn to face the look-at target
};

class VirtualCamera final : public Behaviour {
public:
    VirtualCamera();
    ~VirtualCamera() override;

    // The first virtual camera (enabled or not, not destroyed) on an object of that name, in
    // creation order; null when none.
    static VirtualCamera* Find(std::string_view objectName);
    // Every virtual camera, in creation order.
    static std::vector<VirtualCamera*> All();
    // The active and enabled camera enabled most recently, or null.
    static VirtualCamera* MostRecentlyEnabled();

    Transform* Follow() const { return m_follow.Get(); }
    void SetFollow(Transform* target) { m_follow = target; }
    Transform* LookAt() const { return m_lookAt.Get(); }
    void SetLookAt(Transform* target) { m_lookAt = target; }
    ECameraAim Aim() const { return m_aim; }
    void SetAim(ECameraAim aim) { m_aim = aim; }

    CameraFollowBody& FollowBody() { return m_body; }
    // The noise stage; null until AddNoise.
    CameraNoise* Noise() { return m_hasNoise ? &m_noise : nullptr; }
    CameraNoise& AddNoise(std::uint32_t seed = 1);

    // Runs the stages from the camera's current transform and places the camera's object at the
    // raw result; returns the state (the brain places the main camera at its final values).
    const CameraState& UpdateCameraState(float deltaTime);
    const CameraState& State() const { return m_state; }
    bool IsLive() const;

protected:
    void OnEnable() override;

private:
    void RunExtensions(ECameraStage stage, float deltaTime);

    Ref<Transform> m_follow;
    Ref<Transform> m_lookAt;
    CameraFollowBody m_body;
    CameraNoise m_noise;
    CameraState m_state;
    std::uint64_t m_enableSerial = 0;
    ECameraAim m_aim = ECameraAim::DO_NOTHING;
    bool m_hasNoise = false;
};

// On the main camera's object: each frame after LateUpdate, updates the live virtual camera and
// copies its final position and rotation onto this object.
class CameraBrain final : public Behaviour {
public:
    CameraBrain();
    ~CameraBrain() override;

    VirtualCamera* ActiveVirtualCamera() const { return m_live.Get(); }
    // What the frame loop runs; callable directly (tests, tools).
    void ManualUpdate(float deltaTime);

private:
    Ref<VirtualCamera> m_live;
};

} // namespace engine
