// TimelineDirector: plays a timeline asset on its game object. Play builds the play (a fresh
// behaviour per clip from its template, a mixer per track, the tracks' bindings resolved), tells
// every behaviour it was built and started, and puts the playhead on the initial time; from then
// the director's time advances in the animation phase of every frame while it is active and
// enabled, by scaled or unscaled game time as its update mode says, and the clips are entered,
// stepped and exited as the playhead passes (the moments are listed in timeline_behaviour.h).
// At the timeline's end the wrap mode decides: LOOP goes on from the start, NONE stops, HOLD stays
// on the end (still playing, the clips that reach the end stay entered).
//
// Bindings: a track drives the scene object the director binds to its name, or, when the director
// binds none, the object the track's own binding names. A name (or a "a/b" path) is looked up when
// the play is built: first among the director's descendants (inactive ones included), then among
// the active objects of the loaded scenes. A binding that finds no object is logged and its track
// is muted for that play (no behaviour of it is made or told anything); a track without a binding
// plays unbound.
//
// Re-entrancy: behaviours may call Play, Stop, Pause, Resume and SetTime of their own director
// from any moment. Stop from inside a step ends the step at once (no later behaviour of it is told
// more than the stop); the behaviours of a stopped play are freed only after the callbacks that
// run them have returned. Disabling or deactivating the director stops it.
// Stepping allocates nothing once the play is built.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/timeline_asset.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

struct TimelineDirectorStep;

enum class EDirectorUpdateMode { GAME_TIME, UNSCALED_GAME_TIME };
enum class EDirectorWrapMode { LOOP, NONE, HOLD };
enum class EPlayState { STOPPED, PLAYING, PAUSED };

class TimelineDirector final : public Behaviour {
public:
    TimelineDirector();
    ~TimelineDirector() override;

    const std::shared_ptr<const TimelineAsset>& Asset() const { return m_asset; }
    // Stops a play of the previous asset.
    void SetAsset(std::shared_ptr<const TimelineAsset> asset);

    // Seconds the next play starts at (kept within 0..duration when it starts).
    double InitialTime() const { return m_initialTime; }
    void SetInitialTime(double seconds) { m_initialTime = seconds; }
    // The playhead, seconds. Set during a play, the clips follow at once: the clips that do not
    // hold the new time exit, the ones that hold it enter and get a frame there; clips between
    // the old and the new time are not entered.
    double Time() const { return m_time; }
    void SetTime(double seconds);
    // The asset's duration, 0 without an asset.
    double Duration() const;

    EDirectorUpdateMode TimeUpdateMode() const { return m_updateMode; }
    void SetTimeUpdateMode(EDirectorUpdateMode mode) { m_updateMode = mode; }
    EDirectorWrapMode WrapMode() const { return m_wrapMode; }
    void SetWrapMode(EDirectorWrapMode mode) { m_wrapMode = mode; }

    // Starts a play at the initial time; resumes a paused one; nothing while playing. Refused
    // (logged) without an asset or while the director is not active and enabled.
    void Play();
    // Ends the play: the entered clips exit, every behaviour and mixer is told the stop, and the
    // time goes back to the initial time. Nothing when stopped.
    void Stop();
    // Holds the playhead where it is (the play stays built); Resume goes on from there.
    void Pause();
    void Resume();
    bool IsPlaying() const { return m_state == EPlayState::PLAYING; }
    EPlayState State() const { return m_state; }

    // Binds a track (by its name) to a scene object, or to the object a name or path finds; used
    // from the next play on. ClearBinding falls back to the track's own binding.
    void SetBinding(std::string_view trackName, GameObject* object);
    void SetBinding(std::string_view trackName, std::string objectName);
    void ClearBinding(std::string_view trackName);
    // The object a track of the current play drives; null when stopped, unbound or muted.
    GameObject* GetBinding(std::string_view trackName) const;
    // Whether the current play muted the track (its binding found nothing).
    bool IsMuted(std::string_view trackName) const;

    // Scene references of clip settings (a rect to move, a list of objects to leave alone): a
    // setting holds a key, and a behaviour asks its director for the object when it is built. The
    // director answers the object set for the key, else the object the key names (looked up as a
    // binding's name is); null when there is none or it was destroyed.
    void SetReference(std::string_view key, GameObject* object);
    void ClearReference(std::string_view key);
    GameObject* ResolveReference(std::string_view key) const;

    // Advances the playhead by seconds (the frame step calls it with the frame's delta).
    void Advance(double seconds);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Graph;
    class CallScope;
    struct Binding {
        std::string track;
        Ref<GameObject> object;
        std::string objectName;
        bool byObject = false;
    };

    friend struct TimelineDirectorStep;

    std::unique_ptr<Graph> Build();
    // The object a track drives, or false (logged) when its binding finds none.
    bool Resolve(const TimelineTrack& track, GameObject*& object) const;
    GameObject* LookUp(std::string_view nameOrPath) const;
    void Seek(double time);
    void Evaluate(double from, double to, bool fromInclusive, bool atEnd);
    void Wrap(double to);
    void StopGraph();
    bool Current(const Graph* graph) const { return m_graph.get() == graph && m_state != EPlayState::STOPPED; }
    void EndCall();
    float FrameDelta() const;

    std::shared_ptr<const TimelineAsset> m_asset;
    std::unique_ptr<Graph> m_graph;
    // Plays stopped while a callback of theirs ran; freed once no call of this director is running.
    std::vector<std::unique_ptr<Graph>> m_retired;
    std::vector<Binding> m_bindings;
    std::vector<std::pair<std::string, Ref<GameObject>>> m_references;
    double m_initialTime = 0.0;
    double m_time = 0.0;
    float m_stepDelta = 0.0f; // what the behaviours are told the playhead moved this frame
    int m_depth = 0;          // calls of this director running (they may nest through callbacks)
    EDirectorUpdateMode m_updateMode = EDirectorUpdateMode::GAME_TIME;
    EDirectorWrapMode m_wrapMode = EDirectorWrapMode::NONE;
    EPlayState m_state = EPlayState::STOPPED;
};

} // namespace engine
