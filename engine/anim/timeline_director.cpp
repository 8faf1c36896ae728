#include "engine/anim/timeline_director.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_systems.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

// Clip ends this close to the playhead count as reached (times are sums of frame deltas).
constexpr double kTimeTolerance = 1e-9;

std::vector<TimelineDirector*>& Live();

// A descendant of root (not root itself) by name, depth first in sibling order, inactive included.
Transform* FindDescendant(const Transform* root, std::string_view name)
{
    for (Transform* child : root->Children()) {
        if (child->GetGameObject() && child->GetGameObject()->Name() == name)
            return child;
        if (Transform* found = FindDescendant(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

// One clip of a play: its behaviour and whether the playhead is inside it.
struct TimelineClipNode {
    const TimelineClip* clip;
    std::unique_ptr<TimelineBehaviour> behaviour;
    TimelinePlayback playback;
    bool entered = false;
};

// One track of a play: its mixer, its clips and the mixer's inputs (a muted track has none).
struct TimelineTrackNode {
    TimelineTrackNode(const TimelineTrack& ofTrack, TimelinePlayback mixerPlayback) :
          track(&ofTrack),
          playback(std::move(mixerPlayback))
    {}

    const TimelineTrack* track;
    TimelinePlayback playback; // the mixer's
    bool muted = false;
    std::unique_ptr<TimelineMixer> mixer;
    std::vector<TimelineClipNode> clips;
    std::vector<TimelineMixerInput> inputs; // one per clip, weights rewritten every frame
};

struct TimelineDirector::Graph {
    std::shared_ptr<const TimelineAsset> asset; // the clips and tracks the nodes point into
    std::vector<TimelineTrackNode> tracks;
};

// The timeline step: every playing director, in creation order, over a snapshot of the live list
// (a director made during the step first moves in the next one; one destroyed reads empty).
struct TimelineDirectorStep {
    static void Run()
    {
        static auto* snapshot = new std::vector<Ref<TimelineDirector>>();
        const std::vector<TimelineDirector*>& live = Live();
        snapshot->assign(live.begin(), live.end());
        for (const Ref<TimelineDirector>& ref : *snapshot) {
            TimelineDirector* director = ref.Get();
            if (!director || director->m_state != EPlayState::PLAYING || !director->IsActiveAndEnabled())
                continue;
            try {
                director->Advance(director->FrameDelta());
            } catch (...) {
                Log::CurrentException("timeline step of \"" + director->Name() + "\"");
            }
        }
        snapshot->clear();
    }
};

namespace {

std::vector<TimelineDirector*>& Live()
{
    static auto* directors = new std::vector<TimelineDirector*>();
    // Registered once for the program; after the tweens (0) and the animators (10).
    static const int step = FrameSystems::Register(EFramePhase::ANIMATION, 20, "timelines", &TimelineDirectorStep::Run);
    (void)step;
    return *directors;
}

bool Holds(const TimelineClip& clip, double time, bool atEnd)
{
    if (time < clip.start)
        return false;
    return time < clip.End() || (atEnd && clip.End() >= time - kTimeTolerance);
}

} // namespace

// Counts a call of the director that may run callbacks; the outermost one frees the plays that
// were stopped meanwhile.
class TimelineDirector::CallScope {
public:
    explicit CallScope(TimelineDirector& director) : m_director(director) { ++m_director.m_depth; }
    ~CallScope()
    {
        if (--m_director.m_depth == 0 && !m_director.m_retired.empty())
            m_director.m_retired.clear();
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    TimelineDirector& m_director;
};

TimelineDirector::TimelineDirector() { Live().push_back(this); }

TimelineDirector::~TimelineDirector()
{
    std::erase(Live(), this);
    // A play still built here was not stopped by the disable callback (the object never woke, or
    // the engine is tearing down): its behaviours go untold.
}

void TimelineDirector::SetAsset(std::shared_ptr<const TimelineAsset> asset)
{
    if (asset == m_asset)
        return;
    Stop();
    m_asset = std::move(asset);
}

double TimelineDirector::Duration() const { return m_asset ? m_asset->Duration() : 0.0; }

float TimelineDirector::FrameDelta() const
{
    return m_updateMode == EDirectorUpdateMode::UNSCALED_GAME_TIME ? Time::UnscaledDeltaTime() : Time::DeltaTime();
}

void TimelineDirector::OnDisable() { Stop(); }
void TimelineDirector::OnDestroy() { Stop(); }

// ---- bindings -------------------------------------------------------------------------------

void TimelineDirector::SetBinding(std::string_view trackName, GameObject* object)
{
    ClearBinding(trackName);
    Binding binding{std::string(trackName), object, std::string(), object != nullptr};
    m_bindings.push_back(std::move(binding)); // a null object binds nothing: the track plays unbound
}

void TimelineDirector::SetBinding(std::string_view trackName, std::string objectName)
{
    ClearBinding(trackName);
    m_bindings.push_back(Binding{std::string(trackName), nullptr, std::move(objectName), false});
}

void TimelineDirector::ClearBinding(std::string_view trackName)
{
    std::erase_if(m_bindings, [trackName](const Binding& binding) { return binding.track == trackName; });
}

GameObject* TimelineDirector::GetBinding(std::string_view trackName) const
{
    if (!m_graph)
        return nullptr;
    for (const TimelineTrackNode& node : m_graph->tracks)
        if (node.track->name == trackName)
            return node.muted ? nullptr : node.playback.Binding();
    return nullptr;
}

bool TimelineDirector::IsMuted(std::string_view trackName) const
{
    if (!m_graph)
        return false;
    for (const TimelineTrackNode& node : m_graph->tracks)
        if (node.track->name == trackName)
            return node.muted;
    return false;
}

bool TimelineDirector::Resolve(const TimelineTrack& track, GameObject*& object) const
{
    object = nullptr;
    const auto binding = std::find_if(m_bindings.begin(), m_bindings.end(),
                                      [&track](const Binding& entry) { return entry.track == track.name; });
    const bool bound = binding != m_bindings.end();
    const std::string where =
        "[anim] timeline \"" + m_asset->Name() + "\" on \"" + Name() + "\": track \"" + track.name + "\" ";
    if (bound && binding->byObject) {
        object = binding->object.Get();
        if (!object)
            Log::Warning(where + "is bound to an object that no longer exists; the track is muted");
        return object != nullptr;
    }
    const std::string& name = bound ? binding->objectName : track.binding;
    if (name.empty())
        return true; // unbound
    object = LookUp(name);
    if (!object)
        Log::Warning(where + "binds \"" + name + "\", which names no object; the track is muted");
    return object != nullptr;
}

void TimelineDirector::SetReference(std::string_view key, GameObject* object)
{
    ClearReference(key);
    m_references.emplace_back(std::string(key), object);
}

void TimelineDirector::ClearReference(std::string_view key)
{
    std::erase_if(m_references, [key](const auto& reference) { return reference.first == key; });
}

GameObject* TimelineDirector::ResolveReference(std::string_view key) const
{
    for (const auto& [name, object] : m_references)
        if (name == key)
            return object.Get();
    return key.empty() ? nullptr : LookUp(key);
}

GameObject* TimelineDirector::LookUp(std::string_view nameOrPath) const
{
    const Transform* own = GetTransform();
    Transform* found = nullptr;
    if (nameOrPath.find('/') == std::string_view::npos)
        found = FindDescendant(own, nameOrPath);
    else if (nameOrPath.front() != '/')
        found = own->Find(nameOrPath);
    if (found && found->GetGameObject())
        return found->GetGameObject();
    return GameObject::Find(nameOrPath);
}

// ---- play -------------------------------------------------------------------------------------

std::unique_ptr<TimelineDirector::Graph> TimelineDirector::Build()
{
    auto graph = std::make_unique<Graph>();
    graph->asset = m_asset;
    graph->tracks.reserve(m_asset->Tracks().size());
    for (const TimelineTrack& track : m_asset->Tracks()) {
        GameObject* binding = nullptr;
        const bool resolved = Resolve(track, binding);
        TimelineTrackNode& node = graph->tracks.emplace_back(track, TimelinePlayback(*this, track, nullptr, binding));
        node.muted = !resolved;
        if (node.muted)
            continue;
        node.mixer = track.type->makeMixer();
        node.clips.reserve(track.clips.size());
        for (const TimelineClip& clip : track.clips)
            node.clips.push_back(TimelineClipNode{&clip, track.type->copy(*clip.behaviourTemplate),
                                                  TimelinePlayback(*this, track, &clip, binding)});
        node.inputs.resize(node.clips.size());
        for (std::size_t i = 0; i < node.clips.size(); ++i)
            node.inputs[i].behaviour = node.clips[i].behaviour.get();
    }
    return graph;
}

void TimelineDirector::Play()
{
    if (m_state == EPlayState::PAUSED) {
        Resume();
        return;
    }
    if (m_state == EPlayState::PLAYING)
        return;
    if (!m_asset || !IsActiveAndEnabled()) {
        Log::Warning("[anim] director on \"" + (GetGameObject() ? Name() : std::string()) + "\": Play refused (" +
                     (m_asset ? "not active and enabled" : "no timeline") + ")");
        return;
    }
    CallScope scope(*this);
    m_graph = Build();
    const Graph* graph = m_graph.get();
    m_state = EPlayState::PLAYING;
    m_time = std::clamp(m_initialTime, 0.0, Duration());
    for (TimelineTrackNode& track : m_graph->tracks) {
        if (track.muted)
            continue;
        for (TimelineClipNode& clip : track.clips) {
            clip.behaviour->OnBuilt(clip.playback);
            if (!Current(graph))
                return;
        }
        track.mixer->OnBuilt(track.playback);
        if (!Current(graph))
            return;
    }
    for (TimelineTrackNode& track : m_graph->tracks) {
        if (track.muted)
            continue;
        for (TimelineClipNode& clip : track.clips) {
            clip.behaviour->OnGraphStart(clip.playback);
            if (!Current(graph))
                return;
        }
        track.mixer->OnGraphStart(track.playback);
        if (!Current(graph))
            return;
    }
    m_stepDelta = 0.0f;
    Seek(m_time);
}

void TimelineDirector::Stop()
{
    if (m_state == EPlayState::STOPPED)
        return;
    CallScope scope(*this);
    m_state = EPlayState::STOPPED;
    m_time = m_initialTime;
    std::unique_ptr<Graph> graph = std::move(m_graph);
    if (!graph)
        return;
    // Everything is told, whatever the callbacks start meanwhile (a new play has a graph of its own).
    for (TimelineTrackNode& track : graph->tracks) {
        for (TimelineClipNode& clip : track.clips) {
            if (!clip.entered)
                continue;
            clip.entered = false;
            clip.behaviour->OnClipExit(clip.playback);
        }
    }
    for (TimelineTrackNode& track : graph->tracks) {
        if (track.muted)
            continue;
        for (TimelineClipNode& clip : track.clips)
            clip.behaviour->OnGraphStop(clip.playback);
        track.mixer->OnGraphStop(track.playback);
    }
    if (m_depth > 1)
        m_retired.push_back(std::move(graph)); // a call running under this one may still use it
}

void TimelineDirector::Pause()
{
    if (m_state == EPlayState::PLAYING)
        m_state = EPlayState::PAUSED;
}

void TimelineDirector::Resume()
{
    if (m_state == EPlayState::PAUSED)
        m_state = EPlayState::PLAYING;
}

void TimelineDirector::SetTime(double seconds)
{
    m_time = std::clamp(seconds, 0.0, Duration());
    if (!m_graph || m_state == EPlayState::STOPPED)
        return;
    CallScope scope(*this);
    m_stepDelta = 0.0f;
    Seek(m_time);
}

// ---- stepping ---------------------------------------------------------------------------------

void TimelineDirector::Advance(double seconds)
{
    if (m_state != EPlayState::PLAYING || !m_graph)
        return;
    CallScope scope(*this);
    const Graph* graph = m_graph.get();
    const double duration = Duration();
    const double from = m_time;
    const double to = from + std::max(0.0, seconds);
    m_stepDelta = static_cast<float>(std::max(0.0, seconds));
    if (to < duration) {
        m_time = to;
        Evaluate(from, to, false, false);
        return;
    }
    switch (m_wrapMode) {
    case EDirectorWrapMode::HOLD:
        m_stepDelta = static_cast<float>(duration - from);
        m_time = duration;
        Evaluate(from, duration, false, true);
        return;
    case EDirectorWrapMode::NONE:
        m_stepDelta = static_cast<float>(duration - from);
        m_time = duration;
        Evaluate(from, duration, false, true);
        if (Current(graph))
            Stop();
        return;
    case EDirectorWrapMode::LOOP:
        if (duration <= 0.0) {
            m_time = 0.0;
            return;
        }
        Wrap(to);
        return;
    }
}

// One step of a loop that passes the end: the clips up to the end are finished (passed-over ones
// included) without a frame at the end itself, every clip still entered exits, and the play goes
// on from the start to where the step ends, so the mixers get one frame, at the new time.
void TimelineDirector::Wrap(double to)
{
    const Graph* graph = m_graph.get();
    const double duration = Duration();
    const double from = m_time;
    for (TimelineTrackNode& track : m_graph->tracks) {
        if (track.muted)
            continue;
        for (TimelineClipNode& clip : track.clips) {
            const TimelineClip& c = *clip.clip;
            const bool passedOver = !clip.entered && c.start > from && c.End() <= duration + kTimeTolerance;
            if (!clip.entered && !passedOver)
                continue;
            if (!clip.entered) {
                clip.entered = true;
                clip.behaviour->OnClipEnter(clip.playback);
                if (!Current(graph))
                    return;
            }
            if (c.End() <= duration + kTimeTolerance) {
                clip.behaviour->ProcessFrame(clip.playback,
                                             TimelineFrame{c.duration, c.duration, c.WeightAt(c.End()), m_stepDelta});
                if (!Current(graph))
                    return;
            }
            clip.entered = false;
            clip.behaviour->OnClipExit(clip.playback);
            if (!Current(graph))
                return;
        }
    }
    m_time = std::fmod(to, duration);
    Evaluate(0.0, m_time, true, false);
}

void TimelineDirector::Seek(double time)
{
    const Graph* graph = m_graph.get();
    const bool atEnd = m_wrapMode == EDirectorWrapMode::HOLD && time >= Duration();
    for (TimelineTrackNode& track : m_graph->tracks) {
        if (track.muted)
            continue;
        for (TimelineClipNode& clip : track.clips) {
            if (!clip.entered || Holds(*clip.clip, time, atEnd))
                continue;
            clip.entered = false;
            clip.behaviour->OnClipExit(clip.playback);
            if (!Current(graph))
                return;
        }
    }
    Evaluate(time, time, true, atEnd);
}

// Plays every unmuted track from `from` to `to`: clips the playhead leaves get a last frame at
// their end and exit, clips it reaches enter, clips it passes over whole are entered, given that
// last frame and exited; then every entered clip gets its frame at `to` and the mixer its frame.
// A jump (Seek) has made its exits already, so nothing lies between from and to.
void TimelineDirector::Evaluate(double from, double to, bool fromInclusive, bool atEnd)
{
    const Graph* graph = m_graph.get();
    for (TimelineTrackNode& track : m_graph->tracks) {
        if (track.muted)
            continue;
        for (TimelineClipNode& clip : track.clips) {
            const TimelineClip& c = *clip.clip;
            const bool holds = Holds(c, to, atEnd);
            if (clip.entered && holds)
                continue; // framed below with the others
            if (!clip.entered) {
                const bool startsInStep = fromInclusive ? c.start >= from : c.start > from;
                if (!holds && !(startsInStep && c.End() <= to))
                    continue; // not reached yet, or left behind before
                clip.entered = true;
                clip.behaviour->OnClipEnter(clip.playback);
                if (!Current(graph))
                    return;
                if (holds)
                    continue;
            }
            // Left (or passed over): a last frame at the clip's end, then the exit.
            clip.behaviour->ProcessFrame(clip.playback,
                                         TimelineFrame{c.duration, c.duration, c.WeightAt(c.End()), m_stepDelta});
            if (!Current(graph))
                return;
            clip.entered = false;
            clip.behaviour->OnClipExit(clip.playback);
            if (!Current(graph))
                return;
        }
        for (std::size_t i = 0; i < track.clips.size(); ++i) {
            TimelineClipNode& clip = track.clips[i];
            const TimelineClip& c = *clip.clip;
            const float weight = clip.entered ? c.WeightAt(to) : 0.0f;
            track.inputs[i].weight = weight;
            if (!clip.entered)
                continue;
            const double local = std::clamp(to - c.start, 0.0, c.duration);
            clip.behaviour->ProcessFrame(clip.playback, TimelineFrame{local, c.duration, weight, m_stepDelta});
            if (!Current(graph))
                return;
        }
        track.mixer->ProcessFrame(track.playback, TimelineMixerFrame{to, m_stepDelta, track.inputs});
        if (!Current(graph))
            return;
    }
}

} // namespace engine
