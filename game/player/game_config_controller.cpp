/*
 * Keeps one shared settings object, s_configAsset, in step with the sound controller and the
 * preference store. InternalInit fills it from the default asset and then lays the stored record
 * over it. The change methods write the object and push the new value to the sound controller at
 * once, but the store sees it when Save is called. Load does not touch the sound controller, so
 * ApplyConfig has to follow it for the loaded volumes and mutes to be heard.
 */
#include "game/player/game_config_controller.h"

#include <algorithm>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/codec/json_record.h"
#include "engine/log/log.h"
#include "game/player/records/game_player_pref_record.h"
#include "game/services/media/sound_controller.h"

namespace korvane {

namespace {

float ClampVolume(float volume) { return std::clamp(volume, 0.0f, 100.0f); }

// The sound controller, unless the game is shutting down (no scene singleton is made then).
SoundController* Sound() { return SoundController::instance(); }

} // namespace

void GameConfigAsset::OnAfterDeserialize()
{
    BgmVolume = ClampVolume(BgmVolume);
    SfxVolume = ClampVolume(SfxVolume);
}

void GameConfigController::InternalInit()
{
    Singleton::InternalInit();
    // Settings given earlier through SetConfigAsset are kept as the object; the stored record
    // still overwrites their values below.
    if (!s_configAsset) {
        // A copy is made because the settings are changed in place, which would otherwise alter
        // the loaded asset.
        auto loaded = engine::AssetStore::Main().Load<GameConfigAsset>(GameConfigAsset::kDefaultAddress);
        // Without the asset (logged by the store) the built-in defaults stand.
        s_configAsset = std::make_shared<GameConfigAsset>(loaded ? *loaded : GameConfigAsset{});
    }
    Load();
}

void GameConfigController::ApplyConfig()
{
    SoundController* sound = Sound();
    if (!sound)
        return;
    sound->BgmOff = s_configAsset->bBgmMute;
    sound->SfxOff = s_configAsset->bSfxMute;
    sound->BgmVolume.SetValue(s_configAsset->BgmVolumeNormalized());
    sound->SfxVolume.SetValue(s_configAsset->SfxVolumeNormalized());
}

void GameConfigController::OnBgmVolumeChanged(float normalized)
{
    // The volume arrives as a fraction and is kept as a percentage: 0.25 is stored as 25.
    s_configAsset->BgmVolume = ClampVolume(normalized * 100.0f);
    if (SoundController* sound = Sound())
        sound->BgmVolume.SetValue(normalized);
}

void GameConfigController::OnSfxVolumeChanged(float normalized)
{
    s_configAsset->SfxVolume = ClampVolume(normalized * 100.0f);
    if (SoundController* sound = Sound())
        sound->SfxVolume.SetValue(normalized);
}

void GameConfigController::ToggleBgmMute()
{
    s_configAsset->bBgmMute = !s_configAsset->bBgmMute;
    if (SoundController* sound = Sound())
        sound->BgmOff = s_configAsset->bBgmMute;
}

void GameConfigController::ToggleSfxMute()
{
    s_configAsset->bSfxMute = !s_configAsset->bSfxMute;
    if (SoundController* sound = Sound())
        sound->SfxOff = s_configAsset->bSfxMute;
}

void GameConfigController::ToggleGachaFx() { s_configAsset->SkipGachaFx = !s_configAsset->SkipGachaFx; }

void GameConfigController::Save() { GamePlayerPref::Save(kPrefsKey, *s_configAsset); }

bool GameConfigController::Load()
{
    // The current settings are the base, so a field the stored JSON lacks keeps its present value.
    // The result is copied into the object rather than swapped in, so holders of ConfigAsset() go
    // on seeing the live settings.
    std::optional<GameConfigAsset> stored = GamePlayerPref::Load<GameConfigAsset>(kPrefsKey, *s_configAsset);
    if (!stored)
        return false;
    *s_configAsset = *stored;
    return true;
}

} // namespace korvane
