// A recording track type for the timeline tests: every behaviour writes its moments into one
// trace as "tag:moment@frame" (frames counted from the play's start), and the mixer keeps the
// weights of its last frame. A behaviour's Action makes it call its director from a moment.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/timeline_director.h"
#include "engine/codec/json_fields.h"

namespace engine::testing {

struct TimelineRecord {
    std::vector<std::string> trace;
    std::map<std::string, int> frames;             // ProcessFrame calls per tag
    std::map<std::string, TimelineFrame> last;     // the last frame per tag
    std::map<std::string, GameObject*> bindings;   // the binding each tag was built with
    std::map<std::string, GameObject*> references; // what each tag's Reference resolved to when built
    std::vector<float> mixerWeights;               // the last mixer frame's inputs
    int mixerFrames = 0;
    int restarts = 0;
    std::int64_t startFrame = 0;

    static TimelineRecord& Get();
    void Clear() { *this = TimelineRecord(); }
};

struct RecordBehaviour : TimelineBehaviour {
    std::string Tag;
    std::string Action;    // "", "stop@enter", "restart@enter", "pause@enter", "stop@frame"
    std::string Reference; // a scene reference resolved when built
    ENGINE_JSON_FIELDS(Tag, Action, Reference)

    void OnBuilt(const TimelinePlayback& playback) override;
    void OnGraphStart(const TimelinePlayback& playback) override;
    void OnClipEnter(const TimelinePlayback& playback) override;
    void ProcessFrame(const TimelinePlayback& playback, const TimelineFrame& frame) override;
    void OnClipExit(const TimelinePlayback& playback) override;
    void OnGraphStop(const TimelinePlayback& playback) override;
};

class RecordMixer : public TimelineMixer {
public:
    void ProcessFrame(const TimelinePlayback& playback, const TimelineMixerFrame& frame) override;
};

// Registers "Record" (RecordBehaviour, RecordMixer).
void RegisterRecordTrack();

} // namespace engine::testing
