// SoundAsset: the sound list settings asset ("Sound/sound_asset.asset"): {"Key": "...", "List": [{}, ...]}.
// Its entries carry no data; the asset is only loaded.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace korvane {

struct SoundInfo {};

struct SoundAsset {
    std::string Key;
    std::vector<SoundInfo> List;
};

inline void from_json(const nlohmann::json& json, SoundAsset& asset)
{
    asset.Key = json.value("Key", std::string());
    asset.List.assign(json.contains("List") && json["List"].is_array() ? json["List"].size() : 0, SoundInfo{});
}

} // namespace korvane
