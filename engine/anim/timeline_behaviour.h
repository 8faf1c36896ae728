// What the tracks of a timeline do: the behaviour each clip makes, the mixer each track makes, and
// the registry that knows track types by name. A track type pairs a clip behaviour class with a
// mixer class; timeline files name the type of each track, and every clip of the track holds the
// settings of one behaviour of that class (its template). A director makes fresh behaviours from
// the templates (copies) each time it plays, so a behaviour's own state lasts one play.
//
// The moments a behaviour is told of, for one play:
//   OnBuilt       when the director builds the play (every behaviour of the timeline, in track
//                 and clip order, wherever its clip lies);
//   OnGraphStart  when the play starts, after every OnBuilt (again every behaviour);
//   OnClipEnter   when the playhead enters the clip;
//   ProcessFrame  every frame while the playhead is inside the clip, with the clip's local time;
//                 a frame that moves the playhead past the clip's end gives it a last frame at its
//                 end first, and a clip that one frame passes over whole is entered, given that last
//                 frame and exited, so a long frame skips no clip;
//   OnClipExit    when the playhead leaves the clip (also when the play stops inside it);
//   OnGraphStop   when the play stops (every behaviour, after the exits).
// A mixer is told OnBuilt, OnGraphStart and OnGraphStop with its track's behaviours, and gets one
// ProcessFrame a frame after its clips' frames, with every clip's weight (0 outside the clip).
//
// Types are registered by the code that owns them (the engine's own in timeline_activation.h, the
// game's at its start-up) before a timeline that names them loads. Register<T> reads T's settings
// with the record mapping, so the file that registers includes engine/codec/json_record.h.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/codec/json_fields.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {

class TimelineDirector;
struct TimelineClip;
struct TimelineTrack;

// Where a behaviour or mixer plays: the same object for every moment of one play.
class TimelinePlayback {
public:
    TimelinePlayback(TimelineDirector& director, const TimelineTrack& track, const TimelineClip* clip,
                     GameObject* binding) :
          m_director(&director),
          m_track(&track),
          m_clip(clip),
          m_binding(binding)
    {}

    TimelineDirector& Director() const { return *m_director; }
    const TimelineTrack& Track() const { return *m_track; }
    // Null for a mixer.
    const TimelineClip* Clip() const { return m_clip; }
    // The scene object the track drives; null for an unbound track and once the object is destroyed.
    GameObject* Binding() const { return m_binding.Get(); }

private:
    TimelineDirector* m_director;
    const TimelineTrack* m_track;
    const TimelineClip* m_clip;
    Ref<GameObject> m_binding;
};

struct TimelineFrame {
    double localTime = 0.0; // seconds since the clip's start, 0..duration
    double duration = 0.0;  // the clip's length in seconds
    float weight = 1.0f;    // 0..1; below 1 where the clip blends with a neighbour
    float deltaTime = 0.0f; // seconds the playhead moved this frame (0 when it was put there)
};

class TimelineBehaviour {
public:
    virtual ~TimelineBehaviour() = default;

    virtual void OnBuilt(const TimelinePlayback& playback) { (void)playback; }
    virtual void OnGraphStart(const TimelinePlayback& playback) { (void)playback; }
    virtual void OnClipEnter(const TimelinePlayback& playback) { (void)playback; }
    virtual void ProcessFrame(const TimelinePlayback& playback, const TimelineFrame& frame)
    {
        (void)playback;
        (void)frame;
    }
    virtual void OnClipExit(const TimelinePlayback& playback) { (void)playback; }
    virtual void OnGraphStop(const TimelinePlayback& playback) { (void)playback; }
};

// One clip of a mixer's track: its behaviour (of the track type's class) and its weight now.
struct TimelineMixerInput {
    TimelineBehaviour* behaviour = nullptr;
    float weight = 0.0f;

    template <class T> T& As() const { return static_cast<T&>(*behaviour); }
};

struct TimelineMixerFrame {
    double time = 0.0;                          // the director's time, seconds
    float deltaTime = 0.0f;                     // as in TimelineFrame
    std::span<const TimelineMixerInput> inputs; // one per clip, in the track's clip order
};

class TimelineMixer {
public:
    virtual ~TimelineMixer() = default;

    virtual void OnBuilt(const TimelinePlayback& playback) { (void)playback; }
    virtual void OnGraphStart(const TimelinePlayback& playback) { (void)playback; }
    virtual void ProcessFrame(const TimelinePlayback& playback, const TimelineMixerFrame& frame)
    {
        (void)playback;
        (void)frame;
    }
    virtual void OnGraphStop(const TimelinePlayback& playback) { (void)playback; }
};

// A registered track type. Held shared by the timelines that use it, so registering a name again
// (tests do) leaves the timelines loaded before with the type they were read with.
struct TimelineTrackType {
    std::string name;
    // The template behaviour read from a clip's settings (the JSON text of an object); null, with
    // the place inside the settings and the reason in error, when they do not fit.
    std::unique_ptr<TimelineBehaviour> (*readTemplate)(std::string_view settings,
                                                       codec::JsonReadError& error) = nullptr;
    // The settings of a template as the record mapping writes them, as JSON text (content checks
    // compare them with the file to find members the record does not know).
    std::string (*writeTemplate)(const TimelineBehaviour& from) = nullptr;
    // The default template, for a clip without settings.
    std::unique_ptr<TimelineBehaviour> (*makeTemplate)() = nullptr;
    // A fresh behaviour for one play: a copy of the template.
    std::unique_ptr<TimelineBehaviour> (*copy)(const TimelineBehaviour& from) = nullptr;
    std::unique_ptr<TimelineMixer> (*makeMixer)() = nullptr;
};

// The settings text of a track type's behaviours, read and written by the record mapping of their
// class (given as functions over an erased record) without the JSON library in this header.
namespace timeline_settings {
using ReadFn = bool (*)(const Json& in, void* value, codec::JsonReadError& error);
using WriteFn = void (*)(Json& out, const void* value);
// Parses settings and reads them over value; false, with the place inside the settings and the
// reason in error, when they are not JSON or do not fit.
bool Read(std::string_view settings, ReadFn read, void* value, codec::JsonReadError& error);
// The compact JSON text of value.
std::string Write(WriteFn write, const void* value);
} // namespace timeline_settings

class TimelineTypes {
public:
    // Registers (or replaces) the track type `name`: clips of its tracks make TBehaviour (a
    // copyable record of its settings, ENGINE_JSON_FIELDS), the track makes one TMixer.
    template <class TBehaviour, class TMixer = TimelineMixer> static void Register(std::string name);

    // The type of a name; null when none is registered.
    static std::shared_ptr<const TimelineTrackType> Find(std::string_view name);
    // The registered names, sorted.
    static std::vector<std::string> Names();
    // Forgets a type (tests); timelines read with it keep it.
    static void Unregister(std::string_view name);

private:
    static void Add(TimelineTrackType type);
};

template <class TBehaviour, class TMixer> void TimelineTypes::Register(std::string name)
{
    static_assert(std::is_base_of_v<TimelineBehaviour, TBehaviour> && std::is_base_of_v<TimelineMixer, TMixer>,
                  "a track type pairs a TimelineBehaviour with a TimelineMixer");
    static_assert(std::is_default_constructible_v<TBehaviour> && std::is_copy_constructible_v<TBehaviour> &&
                      std::is_default_constructible_v<TMixer>,
                  "behaviours are copied from their template, mixers made from nothing");
    static_assert(codec::JsonMapped<TBehaviour>,
                  "a clip behaviour's settings are a record (ENGINE_JSON_FIELDS): include "
                  "engine/codec/json_record.h where its track type is registered");
    TimelineTrackType type;
    type.name = std::move(name);
    type.readTemplate = [](std::string_view settings,
                           codec::JsonReadError& error) -> std::unique_ptr<TimelineBehaviour> {
        auto made = std::make_unique<TBehaviour>();
        const auto read = [](const Json& in, void* value, codec::JsonReadError& failure) {
            return codec::JsonCodec<TBehaviour>::Read(in, *static_cast<TBehaviour*>(value), failure);
        };
        if (!timeline_settings::Read(settings, read, made.get(), error))
            return nullptr;
        return made;
    };
    type.writeTemplate = [](const TimelineBehaviour& from) {
        const auto write = [](Json& out, const void* value) {
            codec::JsonCodec<TBehaviour>::Write(out, *static_cast<const TBehaviour*>(value));
        };
        return timeline_settings::Write(write, static_cast<const TBehaviour*>(&from));
    };
    type.makeTemplate = []() -> std::unique_ptr<TimelineBehaviour> { return std::make_unique<TBehaviour>(); };
    type.copy = [](const TimelineBehaviour& from) -> std::unique_ptr<TimelineBehaviour> {
        return std::make_unique<TBehaviour>(static_cast<const TBehaviour&>(from));
    };
    type.makeMixer = []() -> std::unique_ptr<TimelineMixer> { return std::make_unique<TMixer>(); };
    Add(std::move(type));
}

} // namespace engine
