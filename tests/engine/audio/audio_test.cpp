/*
 * Checks mixer definitions, snapshot fades and audio sources without needing real sound files.
 * Mixers are parsed from JSON text, clips are made in memory with a given length, and the headless
 * runner advances time frame by frame, so durations are checked by counting steps at 60 to the
 * second. Sources play into mixer groups and leave entries in a global audio log, which is cleared
 * before each AudioTest. A separate table covers definitions that must be refused.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_log.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

// Parents are listed before their children, as the reader demands. BgmLevel is not exposed, so
// only snapshots move it, and Default lists no values, so under it the parameters rest at their
// own values.
const char* kMixer = R"({
  "name": "InGameMixer",
  "groups": ["Master", "Master/Bgm", "Master/Fx", "Other"],
  "parameters": [
    {"name": "MasterVol", "group": "Master", "exposed": true},
    {"name": "BgmVol", "group": "Master/Bgm", "exposed": true},
    {"name": "BgmLevel", "group": "Master/Bgm", "value": 0}
  ],
  "snapshots": [
    {"name": "Default"},
    {"name": "Fade_Out", "values": {"BgmLevel": -80, "MasterVol": -10}}
  ],
  "startSnapshot": "Default"
})";

// A parse failure is reported with its place, but the null mixer is still returned, as EXPECT does
// not stop the test.
std::shared_ptr<AudioMixer> MakeMixer()
{
    codec::JsonReadError error;
    auto mixer = AudioMixer::FromJsonText(kMixer, error);
    EXPECT_TRUE(mixer) << error.Describe();
    return mixer;
}

AssetPtr<AudioClip> Clip(const char* address, double length)
{
    return std::make_shared<const AudioClip>(AudioClip{address, "clip", length, false});
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { AudioLog::Clear(); }
    HeadlessRunner runner;
};

TEST_F(AudioTest, GroupsMatchByPathAndLevelsSumDownTheTree)
{
    auto mixer = MakeMixer();
    auto groups = mixer->FindMatchingGroups("Master");
    // Matches Master, Master/Bgm and Master/Fx in the order of the definition, but not Other.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[1]->Name(), "Bgm");
    EXPECT_TRUE(mixer->SetFloat("MasterVol", -6.0f));
    EXPECT_TRUE(mixer->SetFloat("BgmVol", -4.0f));
    // A group's level adds its parents' levels in decibels: -6 from Master and -4 from Bgm give
    // -10. BgmLevel adds 0.
    EXPECT_FLOAT_EQ(groups[1]->LevelDb(), -10.0f);
    EXPECT_FALSE(mixer->SetFloat("BgmLevel", 0.0f)) << "not exposed";
    EXPECT_FALSE(mixer->SetFloat("Nope", 0.0f));
    EXPECT_EQ(mixer->FindSnapshot("GameEnd"), nullptr);

    codec::JsonReadError error;
    EXPECT_FALSE(AudioMixer::FromJsonText(R"({"groups": ["Master/Bgm"]})", error));
    EXPECT_FALSE(
        AudioMixer::FromJsonText(R"({"groups": ["Master"], "snapshots": [{"name": "A", "values": {"x": 1}}]})", error));
}

TEST_F(AudioTest, SnapshotTransitionsTakeTheirTimeAndSkipParametersSetByCode)
{
    auto mixer = MakeMixer();
    // Set by code before the fade starts, so the -10 that Fade_Out holds for MasterVol must not
    // replace it.
    mixer->SetFloat("MasterVol", -3.0f);
    mixer->FindSnapshot("Fade_Out")->TransitionTo(1.0f);
    runner.Step(30); // 0.5 s
    // Halfway from 0 to -80 is -40. One frame moves the level by 80/60, about 1.33 dB, so the
    // tolerance of 1.5 allows for a single frame more or less.
    EXPECT_NEAR(*mixer->ParameterValue("BgmLevel"), -40.0f, 1.5f);
    // Makes 61 frames in all, one past the full second, so the target is reached exactly.
    runner.Step(31);
    EXPECT_FLOAT_EQ(*mixer->ParameterValue("BgmLevel"), -80.0f);
    EXPECT_FLOAT_EQ(*mixer->ParameterValue("MasterVol"), -3.0f);
    EXPECT_EQ(mixer->TargetSnapshot()->Name(), "Fade_Out");

    // Game time stops the transition; a zero-length one lands at once.
    mixer->FindSnapshot("Default")->TransitionTo(1.0f);
    Time::SetTimeScale(0.0f);
    runner.Step(120);
    EXPECT_FLOAT_EQ(*mixer->ParameterValue("BgmLevel"), -80.0f);
    // No frame is stepped and game time still stands still, so the value has to be applied inside
    // the call itself.
    mixer->FindSnapshot("Default")->TransitionTo(0.0f);
    EXPECT_FLOAT_EQ(*mixer->ParameterValue("BgmLevel"), 0.0f);

    // Cleared, the parameter follows the snapshots again.
    mixer->ClearFloat("MasterVol");
    EXPECT_FLOAT_EQ(*mixer->ParameterValue("MasterVol"), 0.0f);
}

TEST_F(AudioTest, SourcesPlayPauseStopAndLogWhatTheyPlayed)
{
    auto mixer = MakeMixer();
    GameObject* object = GameObject::Create("Bgm0");
    auto* source = object->AddComponent<AudioSource>();
    source->SetOutputAudioMixerGroup(mixer->FindGroup("Master/Bgm"));
    source->SetClip(Clip("Sound/bgm.mp3", 1.0));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // The one-second clip lasts 60 frames. It plays 30, the 60 paused ones do not count, and 29
    // more make 59, so it is still playing; two further frames carry it past the end.
    runner.Step(30);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    runner.Step(60);
    source->UnPause();
    runner.Step(29);
    EXPECT_TRUE(source->IsPlaying());
    runner.Step(2);
    EXPECT_FALSE(source->IsPlaying()) << "a non-looping clip ends after its length";

    // One-shots run side by side and leave the source's own clip in place. Each lasts 0.1 s, or 6
    // frames, so both are over after 7.
    source->PlayOneShot(Clip("Sound/a.wav", 0.1));
    source->PlayOneShot(Clip("Sound/b.wav", 0.1));
    EXPECT_EQ(source->ActiveOneShots(), 2);
    EXPECT_EQ(source->Clip()->address, "Sound/bgm.mp3");
    runner.Step(7);
    EXPECT_EQ(source->ActiveOneShots(), 0);

    // The music appears once although it was paused and resumed, so resuming is not logged as
    // another play.
    EXPECT_EQ(AudioLog::PlayedClips(), (std::vector<std::string>{"Sound/bgm.mp3", "Sound/a.wav", "Sound/b.wav"}));
    EXPECT_EQ(AudioLog::Entries()[0].group, "Master/Bgm");
    EXPECT_EQ(AudioLog::CountOf(EAudioEvent::PAUSE, "Sound/bgm.mp3"), 1);

    // The source plays into Master/Bgm, yet the minimum level on the parent Master silences it, to
    // exactly 0 and not merely a very small volume.
    mixer->SetFloat("MasterVol", AudioMixer::kMinDb);
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.0f);
    source->SetLoop(true);
    source->Play();
    // Two seconds, twice the clip's length, so only a looping source can still be playing.
    runner.Step(120);
    EXPECT_TRUE(source->IsPlaying());
    object->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

} // namespace
} // namespace engine

namespace engine {
namespace {

struct MalformedMixer {
    const char* json;
    const char* described; // the start of error.Describe(): the place, then the reason
};

// Each definition fails as a whole, and the error names the member that does not fit.
TEST(AudioMixerReading, MalformedDefinitionsAreRefusedNamingThePlace)
{
    // Indexes in the expected places count from 0, so a second "Master" is reported at
    // $.groups[1]. Where several rules could apply, the text shows which one is reported.
    const MalformedMixer cases[] = {
        {R"({"groups": [)", "$: not JSON: "},
        {R"([])", "$: a mixer definition is an object"},
        {R"({})", "$.groups: a mixer needs its \"groups\""},
        {R"({"groups": "Master"})", "$.groups: expected array, found string"},
        {R"({"groups": ["Master", 3]})", "$.groups[1]: expected string, found integer"},
        {R"({"groups": ["Master/Bgm"]})", "$.groups[0]: group \"Master/Bgm\" comes before its parent"},
        {R"({"groups": ["Master", "Master"]})", "$.groups[1]: group \"Master\" is empty or repeated"},
        {R"({"groups": ["Master"], "updateMode": "FAST"})", "$.updateMode: unknown updateMode \"FAST\""},
        {R"({"groups": ["Master"], "parameters": [{"name": "v", "group": "Fx"}]})",
         "$.parameters[0]: parameter \"v\" is repeated or names an unknown group"},
        {R"({"groups": ["Master"], "parameters": [{"name": "v", "group": "Master", "value": "loud"}]})",
         "$.parameters[0].value: expected number, found string"},
        {R"({"groups": ["Master"], "snapshots": [{"values": {}}]})", "$.snapshots[0]: a snapshot needs a \"name\""},
        {R"({"groups": ["Master"], "snapshots": [{"name": "A", "values": {"x": 1}}]})",
         "$.snapshots[0].values.x: snapshot \"A\" names unknown parameter \"x\""},
        {R"({"groups": ["Master"], "startSnapshot": "B"})", "$.startSnapshot: unknown startSnapshot"},
    };
    for (const MalformedMixer& c : cases) {
        codec::JsonReadError error;
        EXPECT_EQ(AudioMixer::FromJsonText(c.json, error), nullptr) << c.json;
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix. Whatever follows it, such as the JSON parser's own wording, is left open.
        EXPECT_EQ(error.Describe().rfind(c.described, 0), 0u) << c.json << " gave " << error.Describe();
    }
}

} // namespace
} // namespace engine
