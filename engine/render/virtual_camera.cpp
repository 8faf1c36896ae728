/*
 * Keeps shared lists of cameras and brains, and once per frame lets each active brain pick the
 * enabled camera with the highest enable serial, run its stages and copy the final pose to its own
 * object. Constructors and destructors maintain the lists, and OnEnable hands out the serials. The
 * camera's own object receives only the raw pose, while the corrections reach the brain's object
 * alone.
 */
#include "engine/render/virtual_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_systems.h"
#include "engine/core/game_object.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

struct Registry {
    std::vector<VirtualCamera*> cameras;
    std::vector<CameraBrain*> brains;
    std::uint64_t enableCounter = 0;
};

Registry& R()
{
    // Never deleted, so cameras and brains destroyed during program exit can still remove
    // themselves from the lists.
    static auto* registry = new Registry();
    return *registry;
}

std::uint32_t Hash(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// The static local makes the registration happen once, however many brains are constructed.
void RegisterBrainStep()
{
    // Cameras are placed after LateUpdate, when every target has moved for the frame.
    static const int step = FrameSystems::Register(EFramePhase::AFTER_LATE_UPDATE, 0, "camera brains", [] {
        // A copy, kept with its storage between frames (the step never runs inside itself): a
        // brain made or destroyed by an update changes the list, not this pass.
        static std::vector<CameraBrain*> brains;
        brains.assign(R().brains.begin(), R().brains.end());
        for (CameraBrain* brain : brains)
            if (!brain->IsDestroyed() && brain->IsActiveAndEnabled())
                brain->ManualUpdate(Time::DeltaTime());
    });
    (void)step;
}

} // namespace

// --- noise ------------------------------------------------------------------------------------

CameraNoise::CameraNoise(std::uint32_t seed) : m_seed(seed) { SetSeed(seed); }

void CameraNoise::SetSeed(std::uint32_t seed)
{
    m_seed = seed;
    // Seed 1 hashes 3, 4 and 5, seed 2 hashes 6, 7 and 8, each plus the same constant, so
    // neighbouring seeds share no axis salt.
    for (std::uint32_t axis = 0; axis < 3; ++axis)
        m_axisSalt[axis] = Hash(seed * 3u + axis + 0x9e3779b9u);
}

// 1D gradient noise: a seeded slope at each integer, blended with the quintic fade; -1..1.
float CameraNoise::Gradient(int axis, float x) const
{
    const float cell = std::floor(x);
    const float f = x - cell;
    const auto slope = [&](float i) {
        // The signed step matters for negative cells: converting a negative float straight to an
        // unsigned type is undefined.
        const std::uint32_t h = Hash(static_cast<std::uint32_t>(static_cast<std::int32_t>(i)) ^ m_axisSalt[axis]);
        return static_cast<float>(h) / 4294967295.0f * 2.0f - 1.0f;
    };
    const float g0 = slope(cell) * f;
    const float g1 = slope(cell + 1.0f) * (f - 1.0f);
    const float u = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
    // Halfway between slopes 1 and -1, g0 and g1 are both 0.5, so doubling stretches the result to
    // the full 1. At whole x the result is 0.
    return std::clamp((g0 + (g1 - g0) * u) * 2.0f, -1.0f, 1.0f);
}

Vector3 CameraNoise::Offset() const
{
    Vector3 out;
    // The shift per axis keeps axes of equal frequency from reaching whole x, where the noise is
    // 0, at the same moment.
    for (int axis = 0; axis < 3; ++axis)
        out[axis] = m_amplitude[axis] * m_amplitudeGain *
            Gradient(axis, m_time * m_frequency[axis] + static_cast<float>(axis) * 17.31f);
    return out;
}

// --- virtual camera ---------------------------------------------------------------------------

VirtualCamera::VirtualCamera() { R().cameras.push_back(this); }

VirtualCamera::~VirtualCamera() { std::erase(R().cameras, this); }

VirtualCamera* VirtualCamera::Find(std::string_view objectName)
{
    for (VirtualCamera* camera : R().cameras)
        if (!camera->IsDestroyed() && camera->Name() == objectName)
            return camera;
    return nullptr;
}

std::vector<VirtualCamera*> VirtualCamera::All()
{
    std::vector<VirtualCamera*> out;
    for (VirtualCamera* camera : R().cameras)
        if (!camera->IsDestroyed())
            out.push_back(camera);
    return out;
}

VirtualCamera* VirtualCamera::MostRecentlyEnabled()
{
    VirtualCamera* best = nullptr;
    // Serials outlive disabling: if cameras 4 and 7 are enabled and 7 is turned off, 4 becomes
    // live again.
    for (VirtualCamera* camera : R().cameras)
        if (!camera->IsDestroyed() && camera->IsActiveAndEnabled() &&
            (!best || camera->m_enableSerial > best->m_enableSerial))
            best = camera;
    return best;
}

CameraNoise& VirtualCamera::AddNoise(std::uint32_t seed)
{
    m_hasNoise = true;
    // Calling this again replaces the whole generator, so gains, profile and noise time return to
    // their defaults.
    m_noise = CameraNoise(seed);
    return m_noise;
}

void VirtualCamera::OnEnable() { m_enableSerial = ++R().enableCounter; }

bool VirtualCamera::IsLive() const { return MostRecentlyEnabled() == this; }

void VirtualCamera::RunExtensions(ECameraStage stage, float deltaTime)
{
    for (CameraExtension* extension : GetComponents<CameraExtension>())
        if (!extension->IsDestroyed() && extension->Enabled())
            extension->PostPipelineStageCallback(*this, stage, m_state, deltaTime);
}

const CameraState& VirtualCamera::UpdateCameraState(float deltaTime)
{
    Transform* self = GetTransform();
    // Starting afresh drops last frame's corrections. Without a follow target, raw position edits
    // made by extensions do carry over, because the raw pose is written back to the transform
    // below.
    m_state = CameraState();
    m_state.rawPosition = self->Position();
    m_state.rawOrientation = self->Rotation();

    if (const Transform* follow = m_follow.Get())
        m_state.rawPosition = follow->Position() + m_body.FollowOffset();
    RunExtensions(ECameraStage::BODY, deltaTime);

    // Aiming comes after the body stage so that the direction is measured from the position the
    // camera has just moved to.
    if (const Transform* lookAt = m_lookAt.Get(); lookAt && m_aim == ECameraAim::HARD_LOOK_AT) {
        const Vector3 forward = lookAt->Position() - m_state.rawPosition;
        // Closer than about 0.00001 units there is no usable direction, so the rotation stays as
        // it was.
        if (forward.SqrMagnitude() > 1e-10f)
            m_state.rawOrientation = Quaternion::LookRotation(forward);
    }
    RunExtensions(ECameraStage::AIM, deltaTime);

    if (m_hasNoise) {
        m_noise.Advance(deltaTime);
        // Rotating the offset makes the shake follow the camera's own axes; adding it keeps
        // corrections from earlier stages.
        m_state.positionCorrection = m_state.positionCorrection + m_state.rawOrientation * m_noise.Offset();
    }
    RunExtensions(ECameraStage::NOISE, deltaTime);
    RunExtensions(ECameraStage::FINALIZE, deltaTime);

    self->SetPositionAndRotation(m_state.rawPosition, m_state.rawOrientation);
    return m_state;
}

// --- brain ------------------------------------------------------------------------------------

CameraBrain::CameraBrain()
{
    RegisterBrainStep();
    R().brains.push_back(this);
}

CameraBrain::~CameraBrain() { std::erase(R().brains, this); }

void CameraBrain::ManualUpdate(float deltaTime)
{
    VirtualCamera* live = VirtualCamera::MostRecentlyEnabled();
    m_live = live;
    // With no live camera this object keeps its last pose.
    if (!live)
        return;
    const CameraState& state = live->UpdateCameraState(deltaTime);
    GetTransform()->SetPositionAndRotation(state.FinalPosition(), state.FinalOrientation());
}

} // namespace engine
