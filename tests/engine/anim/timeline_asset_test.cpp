/*
 * Checks that timeline text becomes tracks and clips with derived times and blend weights, and
 * that text which does not fit is refused with a JSON path and a reason. The parsing tests hand
 * their text straight to FromText, while the last test goes through an AssetStore and a folder on
 * disk, where a failure shows in the log rather than in an error argument. They share a
 * process-wide registry of track types: the fixture adds "Record" before a test and takes it out
 * afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/anim/timeline_asset.h"
#include "engine/log/log.h"
#include "tests/engine/anim/timeline_test_types.h"

namespace engine {
namespace {

// Type registrations and loaded timelines are static state that outlives a test. TearDown undoes
// both, so the next test neither finds a leftover "Record" nor is handed an asset loaded here.
class TimelineAssetTest : public ::testing::Test {
protected:
    void SetUp() override { testing::RegisterRecordTrack(); }
    void TearDown() override
    {
        TimelineTypes::Unregister("Record");
        TimelineAsset::ClearLoaded();
    }
};

TEST_F(TimelineAssetTest, ReadsTracksClipsAndTheirBlends)
{
    TimelineReadError error;
    auto asset = TimelineAsset::FromText("t", R"({"tracks": [
      {"name": "Fx", "type": "Record", "binding": "Canvas/Fx", "clips": [
        {"name": "late", "start": 1.5, "duration": 1.5, "behaviour": {"Tag": "b"}},
        {"start": 0, "duration": 2, "behaviour": {"Tag": "a"}}]},
      {"name": "Show", "type": "Activation", "clips": [{"start": 0, "duration": 0.5}]}]})",
                                         &error);
    ASSERT_TRUE(asset) << error.Text();
    // The clip called "late" ends at 1.5 + 1.5 = 3 s and the other at 2 s, so the later end wins
    // although its clip is written first.
    EXPECT_DOUBLE_EQ(asset->Duration(), 3.0); // no duration given: the last clip's end
    const TimelineTrack* fx = asset->FindTrack("Fx");
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->binding, "Canvas/Fx");
    ASSERT_EQ(fx->clips.size(), 2u);
    EXPECT_EQ(fx->clips[1].name, "late"); // by start
    // The downcast is valid because a track of type "Record" builds its templates as
    // RecordBehaviour. The unnamed clip starts at 0 and so has moved from second place in the text
    // to index 0.
    EXPECT_EQ(static_cast<const testing::RecordBehaviour&>(*fx->clips[0].behaviourTemplate).Tag, "a");
    // The blends are not in the text. They come from the overlap: [0, 2] and [1.5, 3] share 0.5 s,
    // which is the fade-out of the first and the fade-in of the second.
    EXPECT_DOUBLE_EQ(fx->clips[0].blendOut, 0.5);
    EXPECT_DOUBLE_EQ(fx->clips[1].blendIn, 0.5);
    // 1.75 s lies 0.25 s into the 0.5 s overlap, so both clips stand at half weight and the two
    // weights add up to 1.
    EXPECT_FLOAT_EQ(fx->clips[0].WeightAt(1.75), 0.5f);
    EXPECT_FLOAT_EQ(fx->clips[1].WeightAt(1.75), 0.5f);
    EXPECT_EQ(asset->FindTrack("Show")->type->name, "Activation");
}

TEST_F(TimelineAssetTest, ClipSettingsLeftOutOrNullAreTheDefaults)
{
    TimelineReadError error;
    // The first clip gives its settings as null and the second has no such member. Both must end
    // in the same state.
    auto asset = TimelineAsset::FromText("t", R"({"tracks": [{"name": "Fx", "type": "Record", "clips": [
        {"start": 0, "duration": 1, "behaviour": null}, {"start": 1, "duration": 1}]}]})",
                                         &error);
    ASSERT_TRUE(asset) << error.Text();
    const TimelineTrack* fx = asset->FindTrack("Fx");
    ASSERT_TRUE(fx);
    ASSERT_EQ(fx->clips.size(), 2u);
    for (const TimelineClip& clip : fx->clips) {
        // A template has to exist even without settings, and the fatal check keeps the next line
        // from dereferencing null.
        ASSERT_TRUE(clip.behaviourTemplate);
        EXPECT_EQ(static_cast<const testing::RecordBehaviour&>(*clip.behaviourTemplate).Tag, "");
    }
}

// One text that must be refused. The place is compared as a whole, while the message needs to
// occur somewhere in the reported one, so further wording around it does not break a case.
struct BadCase {
    const char* name;
    const char* text;
    const char* place;
    const char* message;
};

// Deriving from the fixture keeps "Record" registered while the cases run. Without it the texts
// that use that type would fail at their type, before reaching the member they are about.
class TimelineBadTextTest : public TimelineAssetTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(TimelineBadTextTest, IsRefusedWithThePlaceAndTheReason)
{
    TimelineReadError error;
    EXPECT_FALSE(TimelineAsset::FromText("t", GetParam().text, &error));
    EXPECT_EQ(error.place, GetParam().place);
    EXPECT_NE(error.message.find(GetParam().message), std::string::npos) << error.message;
}

// Places are paths from the root "$" with indices counted from 0, and "-" stands where the text is
// not JSON at all and so has no place. ClipAfterTheEnd has its second clip end at 5 + 2 = 7 s
// against a duration of 6 s, and is reported at the clip, not at one of its members.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimelineBadTextTest,
    ::testing::Values(
        BadCase{"NotJson", R"({"tracks": [)", "-", "not valid JSON"},
        BadCase{"NotAnObject", R"([1, 2])", "$", "expected object, found array"},
        BadCase{"WrongKind", R"({"duration": "6"})", "$.duration", "expected number, found string"},
        BadCase{"UnknownType", R"({"tracks": [{"name": "T", "type": "Wobble"}]})", "$.tracks[0].type",
                "\"Wobble\" is not a registered behaviour type"},
        BadCase{"ClipAfterTheEnd",
                R"({"duration": 6, "tracks": [{"name": "T", "type": "Record", "clips": [
                  {"start": 0, "duration": 1}, {"start": 5, "duration": 2}]}]})",
                "$.tracks[0].clips[1]", "the clip ends at 7 s, after the timeline's duration of 6 s"},
        BadCase{"NegativeStart",
                R"({"tracks": [{"name": "T", "type": "Record", "clips": [{"start": -1, "duration": 1}]}]})",
                "$.tracks[0].clips[0].start", "before the timeline"},
        BadCase{"NoDuration", R"({"tracks": [{"name": "T", "type": "Record", "clips": [{"start": 1}]}]})",
                "$.tracks[0].clips[0].duration", "a duration above 0"},
        BadCase{"RepeatedTrack", R"({"tracks": [{"name": "T", "type": "Record"}, {"name": "T", "type": "Record"}]})",
                "$.tracks[1].name", "a name of its own"},
        BadCase{"BadSetting",
                R"({"tracks": [{"name": "T", "type": "Record", "clips": [{"duration": 1, "behaviour": {"Tag": 3}}]}]})",
                "$.tracks[0].clips[0].behaviour.Tag", "expected string, found integer"},
        BadCase{"BadSettingOfALaterClip",
                R"({"tracks": [{"name": "A", "type": "Record"}, {"name": "B", "type": "Record", "clips": [
                  {"duration": 1}, {"duration": 1, "behaviour": {"Tag": "x", "Action": [1]}}]}]})",
                "$.tracks[1].clips[1].behaviour.Action", "expected string, found array"},
        BadCase{"SettingsNotAnObject",
                R"({"tracks": [{"name": "T", "type": "Record", "clips": [{"duration": 1, "behaviour": "fast"}]}]})",
                "$.tracks[0].clips[0].behaviour", "expected object, found string"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimelineAssetTest, LoadIsSharedByAddressAndNamesTheFileThatDoesNotLoad)
{
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    const auto root = std::filesystem::temp_directory_path() / ("korvane_timeline_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Timeline");
    std::ofstream(root / "Timeline/good.timeline") << R"({"duration": 2, "tracks": []})";
    std::ofstream(root / "Timeline/bad.timeline") << R"({"tracks": [{"name": "T", "type": "Nope"}]})";
    {
        // The inner block ends the store and the log capture before the folder under them is
        // removed.
        AssetStore store(root);
        auto good = TimelineAsset::Load(store, "Timeline/good.timeline");
        ASSERT_TRUE(good);
        EXPECT_EQ(good->Name(), "Timeline/good.timeline");
        // Compares pointers, so a second load must return the very same object and not an equal
        // copy.
        EXPECT_EQ(TimelineAsset::Load(store, "Timeline/good.timeline"), good);
        ScopedLogCapture log;
        EXPECT_FALSE(TimelineAsset::Load(store, "Timeline/bad.timeline"));
        EXPECT_TRUE(log.Contains("timeline \"Timeline/bad.timeline\": $.tracks[0].type: \"Nope\" is not a registered"));
    }
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace engine
