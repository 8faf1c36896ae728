// The player's records in the preference store, through the record mapping: the game settings
// as the first of them.
#include "game/player/records/game_player_pref_record.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "game/player/game_config_controller.h"

namespace korvane {
namespace {

// Each test runs over an empty preference store, because SetUp and TearDown both reset it. The
// tests either put a JSON text under the settings key and read it back through
// GamePlayerPref::Load, or save a GameConfigAsset and compare the stored text. A failed read must
// leave the text where it was.
class GamePlayerPrefTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Prefs::Reset(); }
    void TearDown() override { engine::Prefs::Reset(); }
};

TEST_F(GamePlayerPrefTest, StoredSettingsReadOverTheCurrentOnes)
{
    struct Case {
        const char* stored;
        float bgmVolume;
        bool sfxMute;
    };
    const Case cases[] = {
        {R"({"bSfxMute": true})", 40.0f, true},                     // missing members keep the current values
        {R"({"BgmVolume": 250, "bSfxMute": null})", 100.0f, false}, // clamped; null keeps the value
        {R"({"BgmVolume": -5, "future": {"x": 1}})", 0.0f, false},  // clamped; unknown members ignored
    };
    GameConfigAsset current;
    current.BgmVolume = 40.0f;
    for (const Case& c : cases) {
        engine::Prefs::SetString(GameConfigController::kPrefsKey, c.stored);
        // The second argument fills in what the text lacks: the first case stores only bSfxMute,
        // so BgmVolume comes back as the 40 of current.
        const auto read = GamePlayerPref::Load<GameConfigAsset>(GameConfigController::kPrefsKey, current);
        ASSERT_TRUE(read) << c.stored;
        EXPECT_FLOAT_EQ(read->BgmVolume, c.bgmVolume) << c.stored;
        EXPECT_EQ(read->bSfxMute, c.sfxMute) << c.stored;
        // No case stores SfxVolume, so the default of 100 held by current must come through each
        // time.
        EXPECT_FLOAT_EQ(read->SfxVolume, 100.0f) << c.stored;
    }
}

TEST_F(GamePlayerPrefTest, RecordThatDoesNotReadIsLoggedAndLeftInTheStore)
{
    engine::ScopedLogCapture log;
    const char* stored = R"({"BgmVolume": "loud"})";
    engine::Prefs::SetString(GameConfigController::kPrefsKey, stored);
    EXPECT_FALSE(GamePlayerPref::Load<GameConfigAsset>(GameConfigController::kPrefsKey));
    EXPECT_TRUE(log.Contains("\"Config\" does not read: $.BgmVolume: expected number, found string"));
    EXPECT_EQ(engine::Prefs::GetString(GameConfigController::kPrefsKey), stored);
    // A key with nothing under it also gives an empty result, not a default record.
    EXPECT_FALSE(GamePlayerPref::Load<GameConfigAsset>("absent"));
}

TEST_F(GamePlayerPrefTest, RecordsAreWrittenWithTheirFieldsInOrder)
{
    GameConfigAsset settings;
    settings.BgmVolume = 25.0f;
    settings.bSfxMute = true;
    GamePlayerPref::Save(GameConfigController::kPrefsKey, settings);
    // The whole text is compared, so a renamed or reordered field, or 25 written in place of 25.0,
    // fails here.
    EXPECT_EQ(engine::Prefs::GetString(GameConfigController::kPrefsKey),
              R"({"bBgmMute":false,"BgmVolume":25.0,"bSfxMute":true,"SfxVolume":100.0,"SkipGachaFx":false})");
    const auto back = GamePlayerPref::Load<GameConfigAsset>(GameConfigController::kPrefsKey);
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(back->BgmVolume, 25.0f);
    EXPECT_TRUE(back->bSfxMute);
}

} // namespace
} // namespace korvane
