// Timeline assets: authored sequences of clips on tracks, read from a data file under the content
// folder ("Timeline/<name>.timeline", JSON):
//   {"duration": 6.0,
//    "tracks": [{"name": "Capsule", "type": "Activation", "binding": "Capsule",
//                "clips": [{"name": "shown", "start": 0.5, "duration": 2.0, "behaviour": {}}]}]}
// A timeline has a duration in seconds (when left out, the end of its last clip) and tracks. A
// track has a name (unique in the timeline: directors bind tracks by it), a registered type
// (timeline_behaviour.h), optionally the name or path of the scene object it drives when the
// director names none, and clips. A clip has a start and a positive duration in seconds, lying
// inside the timeline's duration, an optional name, and the settings of its behaviour, read by
// the record mapping of the track type's behaviour class (left out: the class's defaults).
// Clips of a track that overlap blend: over the overlap the earlier clip's weight falls from 1 to
// 0 as the later one's rises from 0 to 1.
// Timelines are shared by address and never change once read.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/timeline_behaviour.h"
#include "engine/assets/asset_store.h"

namespace engine {

struct TimelineClip {
    std::string name;
    double start = 0.0;    // seconds from the timeline's start
    double duration = 0.0; // seconds, > 0
    // Seconds at the clip's start and end over which it blends with its neighbours (the overlaps).
    double blendIn = 0.0;
    double blendOut = 0.0;
    std::unique_ptr<const TimelineBehaviour> behaviourTemplate;

    double End() const { return start + duration; }
    // 0 outside [start, End()]; inside, 1 but over the blends, where it ramps linearly.
    float WeightAt(double time) const;
};

struct TimelineTrack {
    std::string name;
    std::shared_ptr<const TimelineTrackType> type;
    std::string binding;             // the object's name or path when the director binds none; empty: unbound
    std::vector<TimelineClip> clips; // by start
};

// Why a timeline does not read: where ("$.tracks[1].clips[0]", "-" for the text as a whole) and why.
struct TimelineReadError {
    std::string place;
    std::string message;

    std::string Text() const { return place + ": " + message; }
};

class TimelineAsset {
public:
    // The timeline a text describes; null, with the reason in *error, for text that is not JSON,
    // does not fit the format, names an unregistered track type, or has a clip outside the duration.
    static std::shared_ptr<const TimelineAsset> FromText(std::string name, std::string_view text,
                                                         TimelineReadError* error = nullptr);
    // The shared timeline of an address, read on first use; null (logged with the address and the
    // reason) when it does not load.
    static std::shared_ptr<const TimelineAsset> Load(AssetStore& store, std::string_view address);
    // Forgets the shared timelines (between tests).
    static void ClearLoaded();

    const std::string& Name() const { return m_name; }
    double Duration() const { return m_duration; }
    std::span<const TimelineTrack> Tracks() const { return m_tracks; }
    const TimelineTrack* FindTrack(std::string_view name) const;

private:
    std::string m_name;
    double m_duration = 0.0;
    std::vector<TimelineTrack> m_tracks;
};

} // namespace engine
