/*
 * Plays small timelines on a headless runner and compares what the behaviours recorded with an
 * exact trace of moments. A test sets up the director, calls Play, steps a number of frames and
 * then reads the shared TimelineRecord, to which the "Record" behaviours write. Frames last 1/60
 * s, so clip times turn into frame numbers that can be written down. The trace also fixes the
 * order of moments within a frame, which covers wrapping, pausing, bindings and behaviours that
 * call their own director.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/timeline_director.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/time.h"
#include "tests/engine/anim/timeline_test_types.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::TimelineRecord;

// Two tracks over 1 s: a1 [0, 0.5] and a2 [0.5, 1] on A, b1 [0.25, 1] on B. At 60 frames a second
// the playhead passes 0.25 s in frame 15, 0.5 s in frame 30 and the end in frame 60.
const char* kTwoTracks = R"({"duration": 1.0, "tracks": [
  {"name": "A", "type": "Record", "clips": [
    {"start": 0.0, "duration": 0.5, "behaviour": {"Tag": "a1"}},
    {"start": 0.5, "duration": 0.5, "behaviour": {"Tag": "a2"}}]},
  {"name": "B", "type": "Record", "clips": [
    {"start": 0.25, "duration": 0.75, "behaviour": {"Tag": "b1"}}]}]})";

// Parses without a store. A text that does not parse fails the test with its reason but does not
// end it, so the caller then gets null.
std::shared_ptr<const TimelineAsset> Timeline(const std::string& text)
{
    TimelineReadError error;
    auto asset = TimelineAsset::FromText("test", text, &error);
    EXPECT_TRUE(asset) << error.Text();
    return asset;
}

// Gives the tests a director on an object of its own and an empty record. Both pointers are plain
// references into the scene, and the fixture does not delete them.
class TimelineDirectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::RegisterRecordTrack();
        // The record is one static object for the whole process, so without this the trace would
        // begin with the moments of an earlier test.
        Record().Clear();
        object = GameObject::Create("Director");
        director = object->AddComponent<TimelineDirector>();
    }
    void TearDown() override { TimelineTypes::Unregister("Record"); }

    static TimelineRecord& Record() { return TimelineRecord::Get(); }

    void Play(const std::string& text)
    {
        director->SetAsset(Timeline(text));
        // Set before Play, because building, starting and the first entering happen inside that
        // call. These moments then carry "@0", however many frames have passed by now.
        Record().startFrame = Time::FrameCount();
        director->Play();
    }

    HeadlessRunner runner;
    GameObject* object = nullptr;
    TimelineDirector* director = nullptr;
};

// The moments both tracks go through in the first 30 frames, whatever the wrap mode. Behaviours
// are built for all tracks before the first one starts, and at frame 30 a1 leaves before a2
// enters.
const std::vector<std::string> kStartOfTwoTracks = {
    "a1:built@0", "a2:built@0", "b1:built@0",  "a1:start@0", "a2:start@0",
    "b1:start@0", "a1:enter@0", "b1:enter@15", "a1:exit@30", "a2:enter@30",
};

// What a wrap mode changes once the playhead reaches the end of kTwoTracks at frame 60.
struct WrapCase {
    const char* name;
    EDirectorWrapMode mode;
    std::vector<std::string> afterHalfway; // moments from frame 31 to frame 90
    bool playing;                          // after 90 frames
    double time;
    double b1LocalTime; // of b1's last frame
};

class TimelineWrapTest : public TimelineDirectorTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TimelineWrapTest, TwoTracksPlayToTheirEndAndWrap)
{
    director->SetWrapMode(GetParam().mode);
    Play(kTwoTracks);
    // 90 frames are 1.5 s, half a second past the end of the timeline.
    runner.Step(90);
    std::vector<std::string> expected = kStartOfTwoTracks;
    expected.insert(expected.end(), GetParam().afterHalfway.begin(), GetParam().afterHalfway.end());
    EXPECT_THAT(Record().trace, ElementsAreArray(expected));
    EXPECT_EQ(director->IsPlaying(), GetParam().playing);
    // The time is a sum of many 1/60 s steps, so it is compared with a tolerance.
    EXPECT_NEAR(director->Time(), GetParam().time, 1e-4);
    // A clip that reaches the timeline's end has its frame at its own end (0.75 s), but in a loop.
    EXPECT_NEAR(Record().last["b1"].localTime, GetParam().b1LocalTime, 1e-4);
}

// Loop wraps 1.5 s to 0.5 s, where b1, which starts at 0.25 s, is 0.25 s into its clip. It exits
// the clips but sends no stop, since the play goes on. None exits, stops all three behaviours and
// puts the time back to 0. Hold adds no moment after frame 30 and still counts as playing, with
// the time resting at 1 s.
INSTANTIATE_TEST_SUITE_P(
    Modes, TimelineWrapTest,
    ::testing::Values(WrapCase{"Loop",
                               EDirectorWrapMode::LOOP,
                               {"a2:exit@60", "b1:exit@60", "a1:enter@60", "b1:enter@75", "a1:exit@90", "a2:enter@90"},
                               true,
                               0.5,
                               0.25},
                      WrapCase{"None",
                               EDirectorWrapMode::NONE,
                               {"a2:exit@60", "b1:exit@60", "a1:stop@60", "a2:stop@60", "b1:stop@60"},
                               false,
                               0.0,
                               0.75},
                      WrapCase{"Hold", EDirectorWrapMode::HOLD, {}, true, 1.0, 0.75}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimelineDirectorTest, HoldKeepsTheEndClipsEnteredAndFramedAtTheirEnd)
{
    director->SetWrapMode(EDirectorWrapMode::HOLD);
    Play(kTwoTracks);
    // Frame 60 reaches the end, and frame 61 makes sure that the count taken next belongs to a
    // play already being held.
    runner.Step(61);
    const int framesAtEnd = Record().frames["a2"];
    runner.Step(10);
    // Held clips go on getting one frame per step, with a local time that stays at the clip's end
    // and a delta of 0.
    EXPECT_EQ(Record().frames["a2"], framesAtEnd + 10);
    EXPECT_DOUBLE_EQ(Record().last["a2"].localTime, 0.5);
    EXPECT_EQ(Record().last["a2"].deltaTime, 0.0f);
    director->Stop();
    // a1 left at frame 30, so two clips have to exit here, while stop goes to all three
    // behaviours. Both kinds come at frame 61 + 10 = 71.
    EXPECT_THAT(std::vector<std::string>(Record().trace.end() - 5, Record().trace.end()),
                ElementsAre("a2:exit@71", "b1:exit@71", "a1:stop@71", "a2:stop@71", "b1:stop@71"));
}

TEST_F(TimelineDirectorTest, AnInitialTimeEntersOnlyTheClipsFromThere)
{
    const char* text = R"({"duration": 8, "tracks": [{"name": "T", "type": "Record", "clips": [
      {"start": 0, "duration": 2, "behaviour": {"Tag": "c1"}},
      {"start": 3, "duration": 1.5, "behaviour": {"Tag": "c2"}},
      {"start": 4.5, "duration": 1.5, "behaviour": {"Tag": "c3"}},
      {"start": 6, "duration": 1, "behaviour": {"Tag": "c4"}}]}]})";
    // 5 s falls inside c3 [4.5, 6]. All four clips are still built and started, but c1 and c2 lie
    // behind the playhead and are not entered.
    director->SetInitialTime(5.0);
    Play(text);
    // Holds before any step: Play itself gives the clip under the playhead a first frame, at 5 -
    // 4.5 = 0.5 s.
    EXPECT_NEAR(Record().last["c3"].localTime, 0.5, 1e-9);
    // c3 ends at 6 s, 60 frames after the start at 5 s, and c4 ends at 7 s, after 120 frames.
    runner.Step(150); // to 7.5 s
    EXPECT_THAT(Record().trace,
                ElementsAre("c1:built@0", "c2:built@0", "c3:built@0", "c4:built@0", "c1:start@0", "c2:start@0",
                            "c3:start@0", "c4:start@0", "c3:enter@0", "c3:exit@60", "c4:enter@60", "c4:exit@120"));
    // Counts the keys in the map, so a sum of 0 means that neither clip was ever given a frame.
    EXPECT_EQ(Record().frames.count("c1") + Record().frames.count("c2"), 0u);
}

TEST_F(TimelineDirectorTest, PauseAndResumeKeepTheTime)
{
    Play(kTwoTracks);
    runner.Step(20);
    const double time = director->Time();
    const int frames = Record().frames["a1"];
    director->Pause();
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(director->State(), EPlayState::PAUSED);
    // These 30 frames must leave both the playhead and the frame count untouched.
    runner.Step(30);
    EXPECT_DOUBLE_EQ(director->Time(), time);
    EXPECT_EQ(Record().frames["a1"], frames);

    director->Play(); // resumes: the play is not built again
    EXPECT_TRUE(director->IsPlaying());
    runner.Step(5);
    EXPECT_NEAR(director->Time(), time + 5.0 / 60.0, 1e-6);
    // A rebuilt play would have noted a second "built". The entry is looked for at frame 0 because
    // that is when the one build took place.
    EXPECT_EQ(std::count(Record().trace.begin(), Record().trace.end(), "a1:built@0"), 1);
}

// A playhead position and the weights that the earlier and the later clip must have there.
struct WeightCase {
    double time;
    float earlier;
    float later;
};

class TimelineWeightTest : public TimelineDirectorTest, public ::testing::WithParamInterface<WeightCase> {};

// Clips [0, 2] and [1, 3] overlap for a second: there the first fades out as the second fades in.
TEST_P(TimelineWeightTest, TheMixerGetsTheWeightsOfOverlappingClips)
{
    // The position is set as the initial time, so the first frame, which Play gives, already has
    // the weights and no step is needed.
    director->SetInitialTime(GetParam().time);
    Play(R"({"tracks": [{"name": "T", "type": "Record", "clips": [
      {"start": 0, "duration": 2, "behaviour": {"Tag": "early"}},
      {"start": 1, "duration": 2, "behaviour": {"Tag": "late"}}]}]})");
    EXPECT_THAT(Record().mixerWeights, ElementsAre(GetParam().earlier, GetParam().later));
    // At weight 0 the later clip has not been entered and has no last frame to look at.
    if (GetParam().later > 0.0f) {
        EXPECT_FLOAT_EQ(Record().last["late"].weight, GetParam().later);
    }
}

// The overlap runs from 1 s to 2 s, so at 1.25 s the later clip has (1.25 - 1) / 1 = 0.25 and the
// earlier one the other 0.75. The first and last cases lie outside it, where one clip has the full
// weight.
INSTANTIATE_TEST_SUITE_P(Overlap, TimelineWeightTest,
                         ::testing::Values(WeightCase{0.5, 1.0f, 0.0f}, WeightCase{1.25, 0.75f, 0.25f},
                                           WeightCase{1.5, 0.5f, 0.5f}, WeightCase{2.5, 0.0f, 1.0f}));

TEST_F(TimelineDirectorTest, ABindingThatNamesNothingIsLoggedAndMutesItsTrack)
{
    GameObject* child = GameObject::Create("Child", object->GetTransform());
    child->SetActive(false); // found among the director's descendants even while inactive
    // Created without a parent, so it is not among the director's descendants. Later it is reached
    // by object and by name.
    GameObject* other = GameObject::Create("Elsewhere");
    const char* text = R"({"duration": 1, "tracks": [
      {"name": "Ghost", "type": "Record", "binding": "Nobody", "clips": [{"start": 0, "duration": 1, "behaviour": {"Tag": "ghost"}}]},
      {"name": "Real", "type": "Record", "binding": "Child", "clips": [{"start": 0, "duration": 1, "behaviour": {"Tag": "real"}}]},
      {"name": "Free", "type": "Record", "clips": [{"start": 0, "duration": 1, "behaviour": {"Tag": "free"}}]}]})";
    {
        ScopedLogCapture log;
        Play(text);
        EXPECT_TRUE(log.Contains("track \"Ghost\" binds \"Nobody\", which names no object; the track is muted"));
    }
    EXPECT_TRUE(director->IsMuted("Ghost"));
    EXPECT_EQ(Record().frames.count("ghost"), 0u);
    // Muting happens before behaviours are made: the track is not even built, rather than built
    // and then kept silent.
    EXPECT_EQ(std::count(Record().trace.begin(), Record().trace.end(), "ghost:built@0"), 0);
    EXPECT_EQ(director->GetBinding("Real"), child);
    EXPECT_EQ(Record().bindings["real"], child);
    // A track without a binding resolves to null as well, yet plays. Null alone therefore does not
    // mean muted, and IsMuted has to be asked.
    EXPECT_EQ(director->GetBinding("Free"), nullptr);
    EXPECT_FALSE(director->IsMuted("Free"));

    // The director's own bindings come first, by object or by name, from the next play on.
    director->Stop();
    director->SetBinding("Ghost", other);
    director->SetBinding("Real", std::string("Elsewhere"));
    // Bindings are resolved when a play is built, which is why the changes sit between Stop and
    // Play. "Real" now gives the object set on the director, although the timeline's own binding,
    // "Child", can still be found.
    director->Play();
    EXPECT_EQ(director->GetBinding("Ghost"), other);
    EXPECT_EQ(director->GetBinding("Real"), other);

    // A bound object that was destroyed mutes the track too.
    director->Stop();
    Object::Destroy(other);
    ScopedLogCapture log;
    director->Play();
    EXPECT_TRUE(director->IsMuted("Ghost"));
    EXPECT_TRUE(log.Contains("track \"Ghost\" is bound to an object that no longer exists"));
}

TEST_F(TimelineDirectorTest, ClipSettingsReachSceneObjectsThroughTheDirectorsReferences)
{
    GameObject* mask = GameObject::Create("Mask", object->GetTransform());
    GameObject* arrow = GameObject::Create("Arrow");
    // "Indicator" is a key of the director and not the name of an object, so Arrow can be found
    // through this table alone. "Mask" has no entry and is found by its object's name.
    director->SetReference("Indicator", arrow);
    // RecordBehaviour resolves its reference in OnBuilt, so the results are there as soon as Play
    // returns.
    Play(R"({"tracks": [{"name": "T", "type": "Record", "clips": [
      {"duration": 1, "behaviour": {"Tag": "set", "Reference": "Indicator"}},
      {"duration": 1, "behaviour": {"Tag": "named", "Reference": "Mask"}},
      {"duration": 1, "behaviour": {"Tag": "none", "Reference": "Missing"}}]}]})");
    EXPECT_EQ(Record().references["set"], arrow);
    EXPECT_EQ(Record().references["named"], mask);
    EXPECT_EQ(Record().references["none"], nullptr);
}

TEST_F(TimelineDirectorTest, TheUpdateModeChoosesScaledOrUnscaledTime)
{
    // With the scale at 0 frames still pass but scaled time stands still, so the playhead must not
    // move.
    Time::SetTimeScale(0.0f);
    Play(kTwoTracks);
    runner.Step(6);
    EXPECT_DOUBLE_EQ(director->Time(), 0.0);
    // Changed in the middle of a play and effective from the next step: 6 frames of 1/60 s give
    // 0.1 s.
    director->SetTimeUpdateMode(EDirectorUpdateMode::UNSCALED_GAME_TIME);
    runner.Step(6);
    EXPECT_NEAR(director->Time(), 0.1, 1e-6);
    // The time scale is static state. Left at 0 it would freeze the plays of later tests.
    Time::SetTimeScale(1.0f);
}

// A frame longer than a clip still enters it, gives it its last frame and exits it.
TEST_F(TimelineDirectorTest, AClipShorterThanAFrameIsNotSkipped)
{
    Play(R"({"duration": 1, "tracks": [{"name": "T", "type": "Record", "clips": [
      {"start": 0.105, "duration": 0.004, "behaviour": {"Tag": "blip"}}]}]})");
    // Frame 6 stands at 0.1 s and frame 7 at about 0.117 s, so the clip [0.105, 0.109] lies wholly
    // between two playhead positions.
    runner.Step(7);
    EXPECT_THAT(std::vector<std::string>(Record().trace.end() - 2, Record().trace.end()),
                ElementsAre("blip:enter@7", "blip:exit@7"));
    EXPECT_EQ(Record().frames["blip"], 1);
    // The one frame is placed at the clip's own end, not at the playhead, which is already beyond
    // it.
    EXPECT_DOUBLE_EQ(Record().last["blip"].localTime, 0.004);
}

// One Action of behaviour x and what must follow from it in the trace.
struct ReentryCase {
    const char* name;
    const char* action;
    std::vector<std::string> trace; // after the built and start moments of the first play
    bool playing;
};

class TimelineReentryTest : public TimelineDirectorTest, public ::testing::WithParamInterface<ReentryCase> {};

// Behaviours call their own director from a moment; the step ends or goes on as the call says,
// and nothing runs on behaviours of a play that was freed (the sanitizer runs check it).
TEST_P(TimelineReentryTest, ABehaviourDrivesItsDirectorFromAMoment)
{
    // The action is spliced into the settings of x. y starts at the same moment and does nothing,
    // so its entries show whether the step went on after the call x made.
    const std::string text = std::string(R"({"duration": 1, "tracks": [{"name": "T", "type": "Record", "clips": [
      {"start": 0.1, "duration": 0.5, "behaviour": {"Tag": "x", "Action": ")") +
        GetParam().action + R"("}},
      {"start": 0.1, "duration": 0.5, "behaviour": {"Tag": "y"}}]}]})";
    Play(text);
    // 0.1 s is frame 6, which leaves four frames to show that nothing more follows.
    runner.Step(10);
    std::vector<std::string> expected = {"x:built@0", "y:built@0", "x:start@0", "y:start@0"};
    expected.insert(expected.end(), GetParam().trace.begin(), GetParam().trace.end());
    EXPECT_THAT(Record().trace, ElementsAreArray(expected));
    EXPECT_EQ(director->IsPlaying(), GetParam().playing);
}

// Stopping on enter ends the step before y enters, so y gets a stop but no exit. A restart begins
// again at 0, and the four frames left do not reach 0.1 s, so no second enter appears; its moments
// read "@6" because the director's own Play does not move startFrame. A pause lets the step
// finish, and y still enters. A stop from x's frame comes after both have entered, so both exit.
INSTANTIATE_TEST_SUITE_P(Calls, TimelineReentryTest,
                         ::testing::Values(
                             ReentryCase{
                                 "StopOnEnter", "stop@enter", {"x:enter@6", "x:exit@6", "x:stop@6", "y:stop@6"}, false},
                             ReentryCase{"RestartOnEnter",
                                         "restart@enter",
                                         {"x:enter@6", "x:exit@6", "x:stop@6", "y:stop@6", "x:built@6", "y:built@6",
                                          "x:start@6", "y:start@6"},
                                         true},
                             ReentryCase{"PauseOnEnter", "pause@enter", {"x:enter@6", "y:enter@6"}, false},
                             ReentryCase{"StopOnFrame",
                                         "stop@frame",
                                         {"x:enter@6", "y:enter@6", "x:exit@6", "y:exit@6", "x:stop@6", "y:stop@6"},
                                         false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimelineDirectorTest, DeactivatingTheObjectStopsThePlay)
{
    Play(kTwoTracks);
    runner.Step(20);
    // At frame 20 a1 and b1 are inside their clips, so these two exit. a2 has not begun and gets
    // just its stop.
    object->SetActive(false);
    EXPECT_EQ(director->State(), EPlayState::STOPPED);
    EXPECT_THAT(std::vector<std::string>(Record().trace.end() - 5, Record().trace.end()),
                ElementsAre("a1:exit@20", "b1:exit@20", "a1:stop@20", "a2:stop@20", "b1:stop@20"));
    ScopedLogCapture log;
    // Play on an inactive object does nothing but write to the log, so the state has to be asked
    // for afterwards.
    director->Play();
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_TRUE(log.Contains("Play refused (not active and enabled)"));
}

TEST_F(TimelineDirectorTest, TheActivationTrackShowsItsObjectInsideItsClips)
{
    GameObject* shown = GameObject::Create("Shown", object->GetTransform());
    director->SetAsset(Timeline(R"({"duration": 1, "tracks": [{"name": "Show", "type": "Activation",
      "binding": "Shown", "clips": [{"start": 0.25, "duration": 0.25}, {"start": 0.75, "duration": 0.25}]}]})"));
    director->Play();
    // The first clip begins at 0.25 s, so Play must already have hidden the object at time 0,
    // before any frame is stepped.
    EXPECT_FALSE(shown->ActiveSelf());
    std::string seen;
    // The samples fall at 1/6, 1/3, 1/2, 2/3, 5/6 and 1 s. At 1/2 s the first clip has just ended,
    // so the object is hidden again.
    for (int frame = 0; frame < 60; frame += 10) {
        runner.Step(10);
        seen += shown->ActiveSelf() ? '1' : '0';
    }
    EXPECT_EQ(seen, "010011"); // 1/6 s steps: inside at 1/3 and from 5/6 s; the end keeps the last frame
    EXPECT_FALSE(director->IsPlaying());
}

} // namespace
} // namespace engine
