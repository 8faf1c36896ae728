#pragma once
// The game settings (music and effect volumes and mutes, the gacha-effect skip) and the service
// that applies them to the sound controller and keeps them in the preference store.

#include <memory>
#include <string_view>

#include "engine/codec/json_fields.h"
#include "game/core/singleton/singleton.h"

namespace korvane {

struct GameConfigAsset {
    static constexpr std::string_view kDefaultAddress = "DataAsset/default_game_config.asset";

    bool bBgmMute = false;
    float BgmVolume = 100.0f; // 0 to 100
    bool bSfxMute = false;
    float SfxVolume = 100.0f; // 0 to 100
    bool SkipGachaFx = false;

    float BgmVolumeNormalized() const { return BgmVolume / 100.0f; }
    float SfxVolumeNormalized() const { return SfxVolume / 100.0f; }

    ENGINE_JSON_FIELDS(bBgmMute, BgmVolume, bSfxMute, SfxVolume, SkipGachaFx)
    // Volumes read outside 0..100 are clamped.
    void OnAfterDeserialize();
};

class GameConfigController : public Singleton<GameConfigController> {
public:
    static constexpr std::string_view kPrefsKey = "Config";

    // The current settings, shared by every reader (the options view and the gacha popup change
    // them in place). Set by the first instance().
    static const std::shared_ptr<GameConfigAsset>& ConfigAsset() { return s_configAsset; }
    static void SetConfigAsset(std::shared_ptr<GameConfigAsset> asset) { s_configAsset = std::move(asset); }

    // Pushes every setting to the sound controller.
    void ApplyConfig();
    void OnBgmVolumeChanged(float normalized);
    void OnSfxVolumeChanged(float normalized);
    void ToggleBgmMute();
    void ToggleSfxMute();
    void ToggleGachaFx();
    // Writes the settings as JSON under "Config".
    void Save();
    // Reads the record under "Config"; when there is a readable one it replaces the settings.
    // Returns whether it did.
    bool Load();

protected:
    // Loads the default settings asset when there are no settings yet, then the stored record.
    void InternalInit() override;

private:
    static inline std::shared_ptr<GameConfigAsset> s_configAsset;
};

} // namespace korvane
