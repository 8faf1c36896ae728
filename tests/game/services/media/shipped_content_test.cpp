// The settings assets the core loads, as shipped under content/, load through the game's own
// loaders and hold what the services need.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/assets/asset_store.h"
#include "engine/audio/audio_mixer.h"
#include "engine/codec/json_record.h"
#include "engine/runtime/headless_runner.h"
#include "game/services/assets/asset_catalog_manager.h"
#include "game/services/assets/asset_loader.h"
#include "game/services/media/localize_setting.h"
#include "game/services/media/sound_asset.h"
#include "game/services/media/sound_controller.h"
#include "game/services/palette/game_palette_asset.h"

namespace korvane {
namespace {

std::filesystem::path SourceContent()
{
    // The source tree's content folder, named by the build: a path made from this file's name
    // breaks where the compiler is handed relative source paths.
    return KORVANE_TEST_SOURCE_CONTENT_DIR;
}

// Works on the real content folder, unlike the fixture that writes its own. The asset store is
// shared by the whole process, so SetUp points it at the source tree again for each test.
class ShippedContentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = SourceContent();
        // GTEST_SKIP returns from SetUp, so the store keeps its old root and the test body does
        // not run. A tree without the folder reports a skip, not a failure.
        if (!std::filesystem::exists(root / "DataAsset"))
            GTEST_SKIP() << "source content not found at " << root;
        engine::AssetStore::Main().SetContentRoot(root);
    }
    engine::HeadlessRunner runner;
    std::filesystem::path root;
};

TEST_F(ShippedContentTest, SettingsAssetsLoad)
{
    auto localization = AssetLoader::Load<LocalizeSetting>("DataAsset/localizationsetting.asset");
    ASSERT_NE(localization, nullptr);
    EXPECT_FALSE(localization->mainFontAsset.name.empty());
    // An empty language list passes this loop; the check is that no listed language lacks a font.
    for (const auto& data : localization->languageDatas)
        EXPECT_FALSE(data.font.empty());

    auto palette = AssetLoader::Load<GamePaletteAsset>("DataAsset/game_palette.asset");
    ASSERT_NE(palette, nullptr);
    EXPECT_FALSE(palette->TierColors.empty());
    ASSERT_FALSE(palette->AnimEffectCurve.empty());
    // The count is exact, so adding or removing a grade colour in the asset means changing this
    // number too.
    EXPECT_EQ(palette->DiceGradeColor.size(), 3u);

    EXPECT_NE(AssetLoader::Load<SoundAsset>("Sound/sound_asset.asset"), nullptr);
    EXPECT_NE(AssetLoader::Load<AddrLabels>(AssetCatalogManager::kLabelsAddress), nullptr);
}

TEST_F(ShippedContentTest, TheMixerOffersWhatTheSoundControllerNeeds)
{
    auto mixer = engine::AudioMixer::Load(engine::AssetStore::Main(), SoundController::kMixerAddress);
    ASSERT_NE(mixer, nullptr);
    auto groups = mixer->FindMatchingGroups("Master");
    std::vector<std::string> names;
    for (const auto& group : groups)
        names.push_back(group->Name());
    // Vector equality compares order as well as content, so an extra group or the same three in
    // another order fails here.
    EXPECT_EQ(names, (std::vector<std::string>{"Master", "Bgm", "Fx"}));
    for (const char* parameter : {"MasterVol", "BgmVol", "SfxVol"}) {
        // The returned flag is what is checked. The starting 1 is a placeholder and the level read
        // back is not compared.
        float value = 1.0f;
        EXPECT_TRUE(mixer->GetFloat(parameter, value)) << parameter;
    }
    for (const char* snapshot : {"Default", "Fade_In", "Fade_Out", "GamePlaying", "GameEnd"})
        EXPECT_NE(mixer->FindSnapshot(snapshot), nullptr) << snapshot;
}

TEST_F(ShippedContentTest, TheClipsTheCodeNamesHaveDescriptors)
{
    for (const char* address :
         {"Sound/bgm_lobby_1.mp3", "Sound/fx_battle_shoot_0.wav", "Sound/fx_ui_button_click.wav"}) {
        auto clip = AssetLoader::Load<engine::AudioClip>(address);
        // A fatal check inside the loop: the first address that fails to load ends the test, and
        // the ones after it are not tried.
        ASSERT_NE(clip, nullptr) << address;
        EXPECT_GT(clip->length, 0.0);
    }
}

} // namespace
} // namespace korvane
