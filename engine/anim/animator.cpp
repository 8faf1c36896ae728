#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/frame_systems.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

// Counts removals from the live list: while it stands still, every animator of a step's
// snapshot is still live and needs no search.
std::uint64_t& Removals()
{
    static std::uint64_t removals = 0;
    return removals;
}

constexpr std::size_t kFetchAhead = 4;
constexpr std::size_t kLine = 64;

// A live animator and, once it has been stepped, where its game object keeps its activity: the
// step reads both, and the object sits elsewhere in memory, so its line is fetched ahead too
// (a hint only: never read through it).
struct LiveAnimator {
    Animator* animator;
    const void* activity;
};

std::vector<LiveAnimator>& Live();

// Every line of [from, to] when the span is at most two lines long: its first byte, the byte a
// line later and its last byte.
void FetchShortSpan(const void* from, const void* to)
{
    __builtin_prefetch(from);
    __builtin_prefetch(static_cast<const char*>(from) + kLine);
    __builtin_prefetch(to);
}

} // namespace

// The animation step: a plain walk over a snapshot of the live list, in creation order.
struct AnimatorStep {
    static void Run()
    {
        std::vector<LiveAnimator>& live = Live();
        // The snapshot buffer is kept between steps; a nested step (none today) gets its own.
        static auto* spare = new std::vector<LiveAnimator>();
        std::vector<LiveAnimator> nested;
        std::vector<LiveAnimator>& copy = spare->empty() ? *spare : nested;
        copy.assign(live.begin(), live.end());
        const std::uint64_t removals = Removals();
        for (std::size_t i = 0; i < copy.size(); ++i) {
            // The animators sit apart in memory and each is touched once a step: the lines a
            // step reads of the one a few places on (the engine's fields up to the state it
            // plays) and of its object are fetched ahead. Its address is only trusted while
            // nothing has left the list since the snapshot.
            if (i + kFetchAhead < copy.size() && Removals() == removals) {
                const Animator* ahead = copy[i + kFetchAhead].animator;
                FetchShortSpan(ahead, &ahead->m_freshState);
                __builtin_prefetch(copy[i + kFetchAhead].activity);
            }
            Animator* animator = copy[i].animator;
            if (Removals() != removals) {
                if (std::find_if(live.begin(), live.end(), [animator](const LiveAnimator& entry) {
                        return entry.animator == animator;
                    }) == live.end())
                    continue;
            } else if (!copy[i].activity && animator->GetGameObject()) {
                // Nothing left the list, so the live entry of this animator is still at i.
                live[i].activity = animator->GetGameObject()->ActivityAddress();
            }
            if (animator->IsActiveAndEnabled())
                animator->Advance(Time::DeltaTime());
        }
        copy.clear();
    }
};

namespace {

std::vector<LiveAnimator>& Live()
{
    static auto* animators = new std::vector<LiveAnimator>();
    // Registered once for the program; after the tweens (order 0) of the same phase.
    static const int step = FrameSystems::Register(EFramePhase::ANIMATION, 10, "animators", &AnimatorStep::Run);
    (void)step;
    return *animators;
}

constexpr int kMaxLoopsPerStep = 64; // bounds the event walk of a tiny looping state

} // namespace

Animator::Animator() { Live().push_back(LiveAnimator{this, nullptr}); }

Animator::~Animator()
{
    auto& live = Live();
    std::erase_if(live, [this](const LiveAnimator& entry) { return entry.animator == this; });
    ++Removals();
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller)
{
    m_controller = std::move(controller);
    Rebind();
}

void Animator::Rebind()
{
    m_current = nullptr;
    m_stateTime = 0.0f;
    if (!m_controller) {
        m_values.clear();
        return;
    }
    // A pooled object is bound again at every reuse: when the values are already those of the
    // controller's parameters they are reset in place instead of being made anew.
    const auto& parameters = m_controller->Parameters();
    const bool sameNames = m_values.size() == parameters.size() &&
        std::all_of(parameters.begin(), parameters.end(),
                    [this](const auto& parameter) { return m_values.contains(parameter.name); }) &&
        std::all_of(m_values.begin(), m_values.end(),
                    [this](const auto& entry) { return m_controller->FindParameter(entry.first) != nullptr; });
    if (!sameNames)
        m_values.clear();
    for (const auto& parameter : parameters) {
        const float value = parameter.type == EAnimatorParameterType::TRIGGER ? 0.0f : parameter.defaultValue;
        if (sameNames)
            m_values.find(parameter.name)->second = value;
        else
            m_values[parameter.name] = value;
    }
    if (const auto* state = m_controller->FindState(m_controller->DefaultState()))
        Enter(*state, 0.0f);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime)
{
    (void)layer;
    const AnimatorState* state = m_controller ? m_controller->FindState(stateName) : nullptr;
    if (!state) {
        Log::Warning("[anim] Animator on \"" + (GetGameObject() ? GetGameObject()->Name() : std::string()) +
                     "\": no state \"" + std::string(stateName) + "\"");
        return;
    }
    Enter(*state, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer)
{
    (void)normalizedTransitionDuration;
    Play(stateName, layer);
}

void Animator::Enter(const AnimatorState& state, float normalizedTime)
{
    m_current = &state;
    m_stateTime = std::max(0.0f, normalizedTime) * state.length;
    m_freshState = true;
}

const AnimatorState* Animator::Current() const { return m_current; }

float Animator::StateSpeed(const AnimatorState& state) const
{
    float speed = state.speed;
    if (!state.speedParameter.empty())
        speed *= GetFloat(state.speedParameter);
    return speed;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    AnimatorStateInfo info;
    const AnimatorState* state = layer == 0 ? Current() : nullptr;
    if (!state)
        return info;
    info.name = state->name;
    info.loop = state->loop;
    const float speed = std::fabs(StateSpeed(*state));
    info.length = speed > 0.0f ? state->length / speed : state->length;
    info.normalizedTime = state->length > 0.0f ? m_stateTime / state->length : 1.0f;
    return info;
}

void Animator::Advance(float seconds)
{
    const AnimatorState* state = Current();
    if (!state)
        return;
    const float delta = seconds * m_speed * StateSpeed(*state);
    if (delta < 0.0f)
        return; // reverse play is not part of the tables
    const float from = m_stateTime;
    const bool includeFrom = m_freshState;
    m_freshState = false;
    m_stateTime += delta;
    const float length = state->length;
    if (state->loop && length > 0.0f) {
        // Events of each pass through the loop, from the pass the state was in.
        const float passStart = std::floor(from / length) * length;
        float start = from - passStart;
        float end = m_stateTime - passStart;
        bool first = includeFrom;
        for (int pass = 0; pass < kMaxLoopsPerStep && start < end; ++pass) {
            FireEvents(*state, start, std::min(end, length), first);
            first = true;
            start = 0.0f;
            end -= length;
            if (Current() != state)
                return; // an event switched the state
        }
        return;
    }
    FireEvents(*state, from, std::min(m_stateTime, length), includeFrom);
    if (Current() != state)
        return;
    if (m_stateTime >= length && !state->next.empty()) {
        if (const auto* next = m_controller->FindState(state->next))
            Enter(*next, 0.0f);
    }
}

void Animator::FireEvents(const AnimatorState& state, float from, float to, bool includeFrom)
{
    if (state.events.empty() || !GetGameObject())
        return;
    const auto events = state.events; // a receiver may add events to the shared table
    for (const auto& event : events) {
        const bool due = (includeFrom ? event.time >= from : event.time > from) && event.time <= to;
        if (!due)
            continue;
        for (auto* receiver : GetGameObject()->GetComponents<IAnimationEventReceiver>())
            receiver->OnAnimationEvent(event);
    }
}

bool Animator::CheckParameter(std::string_view name, EAnimatorParameterType type) const
{
    const AnimatorParameter* parameter = m_controller ? m_controller->FindParameter(name) : nullptr;
    if (parameter && parameter->type == type)
        return true;
    Log::Warning("[anim] Animator on \"" + (GetGameObject() ? GetGameObject()->Name() : std::string()) +
                 "\": no parameter \"" + std::string(name) + "\" of that type");
    return false;
}

bool Animator::HasParameter(std::string_view name) const
{
    return m_controller && m_controller->FindParameter(name) != nullptr;
}

void Animator::SetFloat(std::string_view name, float value)
{
    if (CheckParameter(name, EAnimatorParameterType::FLOAT))
        m_values[std::string(name)] = value;
}

float Animator::GetFloat(std::string_view name) const
{
    auto it = m_values.find(name);
    return it == m_values.end() ? 0.0f : it->second;
}

void Animator::SetInteger(std::string_view name, int value)
{
    if (CheckParameter(name, EAnimatorParameterType::INT))
        m_values[std::string(name)] = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

void Animator::SetBool(std::string_view name, bool value)
{
    if (CheckParameter(name, EAnimatorParameterType::BOOL))
        m_values[std::string(name)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0.0f; }

void Animator::SetTrigger(std::string_view name)
{
    if (CheckParameter(name, EAnimatorParameterType::TRIGGER))
        m_values[std::string(name)] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name)
{
    if (CheckParameter(name, EAnimatorParameterType::TRIGGER))
        m_values[std::string(name)] = 0.0f;
}

} // namespace engine
