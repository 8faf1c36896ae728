/*
 * Runs the sound controller against a small mixer and clip descriptors written to a temporary
 * folder, and checks volumes, on/off flags, fades, snapshots, one-shots and the components that
 * play through it. A test takes either the shared instance or a controller built with a chosen
 * number of sources, moves time on by stepping the runner, then reads source volumes, mixer
 * parameters or the audio log. The stepping matters: flags and timed fades take effect as frames
 * run, while volume setters and one-shots act within the call. The frame counts assume 60 frames
 * to a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_log.h"
#include "engine/core/game_object.h"
#include "engine/runtime/time.h"
#include "game/services/media/sound_controller.h"
#include "game/tables/tables.h"
#include "tests/game/services/support/game_content_fixture.h"
#include "tests/game/services/support/sound_content.h"

namespace korvane {
namespace {

class SoundControllerTest : public testing::GameContentFixture {
protected:
    static void SetUpTestSuite()
    {
        // The base has to run first, because it chooses the folder that Write puts files under.
        GameContentFixture::SetUpTestSuite();
        Write("Sound/ingame_mixer.asset", testing::kMixerDefinition);
        Write("Sound/sound_asset.asset", R"({"Key": "main", "List": [{}, {}]})");
        // A clip is described by a file at its address with .json added. The length is enough for
        // these tests, so no audio data is written.
        Write("Sound/bgm_lobby_1.mp3.json", R"({"length": 92.5})");
        Write("Sound/bgm_stage_1.mp3.json", R"({"length": 120})");
        Write("Sound/fx_ui_button_click.wav.json", R"({"length": 0.25})");
        Write("Sound/fx_silent.wav.json", R"({"length": 0})");
    }
    void SetUp() override
    {
        // The base creates the runner, so it must come before the step below.
        GameContentFixture::SetUp();
        runner->Step(1); // a frame delta for fades started from the test body
    }

    // A controller placed in the scene with `bgm` music and `sfx` effect sources.
    SoundController* Placed(int bgm, int sfx)
    {
        engine::GameObject* object = engine::GameObject::Create("SoundController");
        // The object stays inactive while its lists are filled, so nothing that runs on activation
        // sees a half-built controller.
        object->SetActive(false);
        auto* controller = object->AddComponent<SoundController>();
        for (int i = 0; i < bgm; ++i) {
            auto* source = engine::GameObject::Create("Bgm" + std::to_string(i), object->GetTransform())
                               ->AddComponent<engine::AudioSource>();
            source->SetLoop(true);
            controller->BgmAudioSrcs.emplace_back(source);
        }
        for (int i = 0; i < sfx; ++i)
            controller->SfxAudioSrcs.emplace_back(
                engine::GameObject::Create("Sfx" + std::to_string(i), object->GetTransform())
                    ->AddComponent<engine::AudioSource>());
        object->SetActive(true);
        controller->Initialize();
        return controller;
    }
    // A name the mixer does not offer is recorded as a failure under that name, and the test
    // carries on.
    float Param(SoundController* controller, const char* name)
    {
        float value = 0.0f;
        EXPECT_TRUE(controller->InGameMixer->GetFloat(name, value)) << name;
        return value;
    }
};

TEST_F(SoundControllerTest, VolumeConversionWithTheDefaultBounds)
{
    SoundController* controller = SoundController::instance();
    // The shared instance arrives already initialised; unlike a placed controller it needs no
    // explicit Initialize call here.
    ASSERT_TRUE(controller->bInternalInit);
    // Zero is a case of its own and drops to -80. The other inputs lie on a line from -32 to 0:
    // 0.25 gives -32 + 32 * 0.25 = -24, and 0.001 gives -31.968.
    EXPECT_FLOAT_EQ(controller->ConvertVolume(0.0f), -80.0f);
    EXPECT_NEAR(controller->ConvertVolume(0.001f), -31.968f, 0.001f);
    EXPECT_FLOAT_EQ(controller->ConvertVolume(0.25f), -24.0f);
    EXPECT_FLOAT_EQ(controller->ConvertVolume(0.5f), -16.0f);
    EXPECT_FLOAT_EQ(controller->ConvertVolume(1.0f), 0.0f);
    EXPECT_NE(controller->m_asset, nullptr);
    EXPECT_EQ(controller->_InGameMixerGroup.size(), 3u);
}

TEST_F(SoundControllerTest, MuteAndVolumesGoThroughTheExposedParameters)
{
    SoundController* controller = SoundController::instance();
    EXPECT_FLOAT_EQ(Param(controller, "MasterVol"), 0.0f);
    // Setting the flag does not touch the mixer by itself, so the parameter keeps its old value
    // until a frame has run.
    controller->Mute = true;
    EXPECT_FLOAT_EQ(Param(controller, "MasterVol"), 0.0f) << "the flag is applied on the next frame";
    runner->Step(1);
    EXPECT_FLOAT_EQ(Param(controller, "MasterVol"), -80.0f);
    controller->Mute = false;
    runner->Step(1);
    EXPECT_FLOAT_EQ(Param(controller, "MasterVol"), 0.0f);

    controller->BgmVolume.SetValue(0.5f);
    EXPECT_FLOAT_EQ(Param(controller, "BgmVol"), -16.0f) << "volumes apply at once";
    controller->SfxVolume.SetValue(0.25f);
    EXPECT_FLOAT_EQ(Param(controller, "SfxVol"), -24.0f);

    // Effects off silences effects; volume changes while off wait until they are on again.
    controller->SfxOff = true;
    runner->Step(1);
    EXPECT_FLOAT_EQ(Param(controller, "SfxVol"), -80.0f);
    // The new volume is stored but not sent to the mixer. Once effects are on again the parameter
    // becomes 0, the conversion of 1.0, and not the -24 that stood before they were switched off.
    controller->SfxVolume.SetValue(1.0f);
    EXPECT_FLOAT_EQ(Param(controller, "SfxVol"), -80.0f);
    controller->SfxOff = false;
    runner->Step(1);
    EXPECT_FLOAT_EQ(Param(controller, "SfxVol"), 0.0f);

    // Snapshots no longer drive the parameters set by code.
    controller->SnapTransition(controller->FadeOutSnap, 0.0f);
    EXPECT_FLOAT_EQ(Param(controller, "SfxVol"), 0.0f);
    // FxFade is not marked exposed in the mixer definition, so it is read with ParameterValue and
    // not through Param.
    EXPECT_FLOAT_EQ(*controller->InGameMixer->ParameterValue("FxFade"), -80.0f);
}

TEST_F(SoundControllerTest, CrossFadesAlternateTheLeadingSourceOverTheFadeTime)
{
    SoundController* controller = Placed(2, 1);
    controller->BgmFadeTime = 1.0f;
    engine::AudioSource* a = controller->BgmAudioSrcs[0].Get();
    engine::AudioSource* b = controller->BgmAudioSrcs[1].Get();

    controller->PlayBgmCrossFade("Sound/bgm_lobby_1.mp3");
    // The incoming clip goes to the next source, so with two sources the first cross-fade leads
    // with index 1 and the second comes back to index 0.
    EXPECT_EQ(controller->ActiveBgmSrcIndex, 1);
    EXPECT_TRUE(b->IsPlaying());
    // Thirty frames are half of the one-second fade, so the rising and the falling volume meet
    // near 0.5. The tolerance covers end points that are not exactly 0 and 1.
    runner->Step(30);
    EXPECT_NEAR(b->Volume(), 0.5f, 0.03f);
    EXPECT_NEAR(a->Volume(), 0.5f, 0.03f);
    // That makes 61 frames, one more than the fade lasts, so its closing step has run as well.
    runner->Step(31);
    EXPECT_FLOAT_EQ(b->Volume(), 0.98f);
    // The outgoing source is stopped and gives up its clip at the end, and its volume rests at
    // 0.0001, not at zero.
    EXPECT_EQ(a->Clip(), nullptr);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_FLOAT_EQ(a->Volume(), 0.0001f);

    controller->PlayBgmCrossFade("Sound/bgm_stage_1.mp3");
    EXPECT_EQ(controller->ActiveBgmSrcIndex, 0);
    runner->Step(61);
    EXPECT_EQ(a->Clip()->address, "Sound/bgm_stage_1.mp3");
    EXPECT_FLOAT_EQ(a->Volume(), 0.98f);
    EXPECT_FALSE(b->IsPlaying());

    // Game time stopped: the fade halts.
    controller->PlayBgmCrossFade("Sound/bgm_lobby_1.mp3");
    // A quarter of the fade, so the volume is still well short of its end value when time stops.
    runner->Step(15);
    engine::Time::SetTimeScale(0.0f);
    runner->Step(1); // the volume of the time already counted is still set
    const float halted = b->Volume();
    runner->Step(60);
    EXPECT_FLOAT_EQ(b->Volume(), halted);
    engine::Time::SetTimeScale(1.0f);
    // Added to the 15 frames before the halt, these are more than the rest of the fade needs.
    // Reaching 0.98 shows that it resumed and was not dropped.
    runner->Step(60);
    EXPECT_FLOAT_EQ(b->Volume(), 0.98f);
}

TEST_F(SoundControllerTest, ZeroFadeTimeSwitchesAtOnceAndANewFadeReplacesTheRunningOne)
{
    SoundController* controller = Placed(3, 1);
    auto& sources = controller->BgmAudioSrcs;
    controller->BgmFadeTime = 0.0f;
    controller->PlayBgmCrossFade("Sound/bgm_lobby_1.mp3");
    // No frame has run since the call: with no fade time the end volumes are set before it
    // returns.
    EXPECT_FLOAT_EQ(sources[1]->Volume(), 0.98f);
    EXPECT_FALSE(sources[0]->IsPlaying());

    controller->BgmFadeTime = 1.0f;
    controller->PlayBgmCrossFade("Sound/bgm_stage_1.mp3"); // 1 -> 2
    // A third of the way through, so source 1 is still audible and source 2 has not reached full
    // volume.
    runner->Step(20);
    // The new fade deals with sources 2 and 0 only. Source 1 belongs to neither side of it, so it
    // must be finished off when the running fade is replaced or it would go on playing at a
    // partial volume.
    controller->PlayBgmCrossFade("Sound/bgm_lobby_1.mp3"); // 2 -> 0, replacing 1 -> 2
    EXPECT_FALSE(sources[1]->IsPlaying()) << "the replaced fade's old source ends silent";
    EXPECT_EQ(sources[1]->Clip(), nullptr);
    runner->Step(61);
    EXPECT_FLOAT_EQ(sources[0]->Volume(), 0.98f);
    EXPECT_TRUE(sources[0]->IsPlaying());
    EXPECT_FALSE(sources[2]->IsPlaying());
}

TEST_F(SoundControllerTest, ASingleMusicSourceKeepsPlayingAndNoSourcesDoNothing)
{
    SoundController* single = Placed(1, 1);
    // With one source the incoming and the outgoing side are the same object, so the usual stop
    // and clip removal at the end of a fade must not be applied to it.
    single->PlayBgmCrossFade("Sound/bgm_lobby_1.mp3");
    // The fade time is left at its default here, and 70 frames have to cover it.
    runner->Step(70);
    engine::AudioSource* source = single->BgmAudioSrcs[0].Get();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip()->address, "Sound/bgm_lobby_1.mp3");
    EXPECT_FLOAT_EQ(source->Volume(), 0.98f);
    single->PlayBgmCrossFade("Sound/bgm_stage_1.mp3");
    runner->Step(70);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip()->address, "Sound/bgm_stage_1.mp3");
    engine::Object::Destroy(single->GetGameObject());

    SoundController* none = Placed(0, 0);
    // Emptied after Placed has called Initialize, so both lists are bare whatever that call did to
    // them.
    none->BgmAudioSrcs.clear();
    none->SfxAudioSrcs.clear();
    none->PlayBgmCrossFade("Sound/bgm_lobby_1.mp3");
    none->PlayBgmFade("Sound/bgm_lobby_1.mp3");
    none->PlaySfx("Sound/fx_ui_button_click.wav");
    runner->Step(5);
    // Getting this far is the result: playing with no sources must neither crash nor throw.
    SUCCEED();
}

TEST_F(SoundControllerTest, MusicOffPausesAndOnStartsOnlyTheLeadingSource)
{
    SoundController* controller = Placed(2, 1);
    // With no fade time source 1 leads at once and source 0 is already stopped, which is the state
    // the flag is then tried on.
    controller->BgmFadeTime = 0.0f;
    controller->PlayBgmCrossFade("Sound/bgm_lobby_1.mp3");
    engine::AudioSource* leading = controller->BgmAudioSrcs[1].Get();
    controller->BgmOff = true;
    runner->Step(1);
    EXPECT_TRUE(leading->IsPaused());
    controller->BgmOff = false;
    runner->Step(1);
    EXPECT_TRUE(leading->IsPlaying());
    // Switching music on again must not start every source, or the silent one would play beside
    // the leading one.
    EXPECT_FALSE(controller->BgmAudioSrcs[0]->IsPlaying());
}

TEST_F(SoundControllerTest, FadesAndSnapshots)
{
    SoundController* controller = SoundController::instance();
    controller->BgmFadeTime = 0.5f;
    controller->PlayBgmFade("Sound/bgm_lobby_1.mp3");
    engine::AudioSource* source = controller->BgmAudioSrcs[0].Get();
    EXPECT_EQ(controller->LastStateSnap, controller->FadeInSnap);
    // Half a second is 30 frames, so 15 frames are the midpoint and the 16 that follow pass the
    // end.
    runner->Step(15);
    EXPECT_NEAR(source->Volume(), 0.5f, 0.04f);
    runner->Step(16);
    // A plain fade ends at full volume, while a cross-fade ends at 0.98.
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);

    controller->SnapTransition(controller->GameEndSnap, 0.5f);
    runner->Step(15);
    // GameEnd sets BgmFade to -8, so halfway from 0 the blend stands at -4.
    EXPECT_NEAR(*controller->InGameMixer->ParameterValue("BgmFade"), -4.0f, 0.3f);
    runner->Step(16);
    EXPECT_FLOAT_EQ(*controller->InGameMixer->ParameterValue("BgmFade"), -8.0f);
    controller->StopBgmFade();
    EXPECT_EQ(controller->LastStateSnap, controller->DefaultSnap);
    runner->Step(31);
    // Default lists no values of its own, so blending to it brings the parameter back to 0.
    EXPECT_FLOAT_EQ(*controller->InGameMixer->ParameterValue("BgmFade"), 0.0f);

    controller->PlayBgmFadeIn("Sound/bgm_stage_1.mp3");
    EXPECT_EQ(controller->LastStateSnap, controller->FadeInSnap);
    controller->SnapTransition(nullptr, 1.0f);
    EXPECT_EQ(controller->LastStateSnap, controller->FadeInSnap) << "a missing snapshot changes nothing";
}

TEST_F(SoundControllerTest, OneShotsAlternateBetweenTheFirstTwoEffectSourcesAndClipsAreCached)
{
    // There are three effect sources, though the rotation uses two: Sfx2 must not turn up in the
    // log.
    SoundController* controller = Placed(2, 3);
    for (int i = 0; i < 4; ++i)
        controller->PlaySfx("Sound/fx_ui_button_click.wav");
    std::vector<std::string> sources;
    // The log holds other kinds of event too, and the fixture clears it before each test, so what
    // is left after the filter is this test's one-shots in playing order.
    for (const auto& entry : engine::AudioLog::Entries())
        if (entry.event == engine::EAudioEvent::ONE_SHOT)
            sources.push_back(entry.source);
    EXPECT_EQ(sources, (std::vector<std::string>{"Sfx0", "Sfx1", "Sfx0", "Sfx1"}));
    EXPECT_EQ(controller->CachedClips.size(), 1u);
    EXPECT_EQ(controller->GetClip("Sound/absent.wav"), nullptr);
    EXPECT_EQ(controller->CachedClips.count("Sound/absent.wav"), 0u) << "a failed load is tried again next time";
}

TEST_F(SoundControllerTest, AnSfxEnabledTwiceInOneFramePlaysOnce)
{
    SoundController* controller = SoundController::instance();
    engine::GameObject* object = engine::GameObject::Create("Click");
    // Enabling the component plays its clip, so the object stays inactive until the address is
    // set.
    object->SetActive(false);
    object->AddComponent<engine::AudioSource>();
    auto* sfx = object->AddComponent<Sfx>();
    sfx->ClipAddr = "Sound/fx_ui_button_click.wav";
    object->SetActive(true);
    object->SetActive(false);
    // A second activation with no frame in between; the log must still show a single one-shot.
    object->SetActive(true);
    EXPECT_EQ(engine::AudioLog::CountOf(engine::EAudioEvent::ONE_SHOT, "Sound/fx_ui_button_click.wav"), 1);
    EXPECT_TRUE(controller->IsPlaying(sfx));
    EXPECT_EQ(engine::AudioLog::Entries().back().group, "Master/Fx");
    // The mark lasts for the frame, not for the clip: one step clears it although the clip is 0.25
    // seconds long.
    runner->Step(1);
    EXPECT_FALSE(controller->IsPlaying(sfx));
    object->SetActive(false);
    object->SetActive(true);
    // The count runs over the whole test, so 2 means one play from the first frame and one from
    // this activation.
    EXPECT_EQ(engine::AudioLog::CountOf(engine::EAudioEvent::ONE_SHOT, "Sound/fx_ui_button_click.wav"), 2);
}

TEST_F(SoundControllerTest, TableSoundsPlayTheirRowsClip)
{
    // Called for its effect: the controller exists before the table component asks for a sound.
    SoundController::instance();
    Vessa::RowSound row;
    row.Key = "click";
    row.Addr = "Sound/fx_ui_button_click.wav";
    row.Type = ESoundType::FX;
    ASSERT_TRUE(Vessa::Tables::Sound().Load({row}).ok);
    engine::GameObject* object = engine::GameObject::Create("TableClick");
    object->SetActive(false);
    auto* source = object->AddComponent<engine::AudioSource>();
    auto* sfx = object->AddComponent<SfxUsingTable>();
    // The key is resolved at once, even on an inactive object, so the source has its clip before
    // activation plays it.
    sfx->SetKey("click");
    EXPECT_EQ(source->Clip()->address, "Sound/fx_ui_button_click.wav");
    object->SetActive(true);
    EXPECT_EQ(engine::AudioLog::CountOf(engine::EAudioEvent::ONE_SHOT, "Sound/fx_ui_button_click.wav"), 1);

    // An unknown key clears the row found before it, and the component then converts to a null
    // clip, not to the previous one.
    sfx->SetKey("missing");
    EXPECT_EQ(sfx->Row, nullptr);
    EXPECT_EQ(static_cast<engine::AssetPtr<engine::AudioClip>>(*sfx), nullptr);
}

} // namespace
} // namespace korvane
