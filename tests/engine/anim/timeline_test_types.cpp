/*
 * Implements the recording behaviour and its mixer. Behaviours append their moments to one static
 * TimelineRecord under their Tag, and some then call Stop, Play or Pause on the director that is
 * calling them, as their Action says. The tests clear the record and set its startFrame before a
 * play, since the frame numbers are counted from it.
 */
#include "tests/engine/anim/timeline_test_types.h"

#include "engine/codec/json_record.h"
#include "engine/runtime/time.h"

namespace engine::testing {
namespace {

void Note(const std::string& tag, const char* moment)
{
    TimelineRecord& record = TimelineRecord::Get();
    record.trace.push_back(tag + ":" + moment + "@" + std::to_string(Time::FrameCount() - record.startFrame));
}

} // namespace

TimelineRecord& TimelineRecord::Get()
{
    static TimelineRecord record;
    return record;
}

// Resolves the reference now and keeps the result, so tests can look at it without stepping a
// frame.
void RecordBehaviour::OnBuilt(const TimelinePlayback& playback)
{
    Note(Tag, "built");
    TimelineRecord::Get().bindings[Tag] = playback.Binding();
    if (!Reference.empty())
        TimelineRecord::Get().references[Tag] = playback.Director().ResolveReference(Reference);
}

void RecordBehaviour::OnGraphStart(const TimelinePlayback&) { Note(Tag, "start"); }

void RecordBehaviour::OnClipEnter(const TimelinePlayback& playback)
{
    Note(Tag, "enter");
    TimelineDirector& director = playback.Director();
    if (Action == "stop@enter") {
        director.Stop();
    } else if (Action == "restart@enter" && TimelineRecord::Get().restarts++ == 0) {
        director.Stop(); // the new play's behaviour holds the action too: restart once only
        director.Play();
    } else if (Action == "pause@enter") {
        director.Pause();
    }
}

void RecordBehaviour::ProcessFrame(const TimelinePlayback& playback, const TimelineFrame& frame)
{
    TimelineRecord& record = TimelineRecord::Get();
    ++record.frames[Tag];
    record.last[Tag] = frame;
    if (Action == "stop@frame")
        playback.Director().Stop();
}

void RecordBehaviour::OnClipExit(const TimelinePlayback&) { Note(Tag, "exit"); }
void RecordBehaviour::OnGraphStop(const TimelinePlayback&) { Note(Tag, "stop"); }

void RecordMixer::ProcessFrame(const TimelinePlayback&, const TimelineMixerFrame& frame)
{
    TimelineRecord& record = TimelineRecord::Get();
    ++record.mixerFrames;
    // Cleared first, so the weights are those of one frame and do not pile up.
    record.mixerWeights.clear();
    for (const TimelineMixerInput& input : frame.inputs)
        record.mixerWeights.push_back(input.weight);
}

void RegisterRecordTrack() { TimelineTypes::Register<RecordBehaviour, RecordMixer>("Record"); }

} // namespace engine::testing
