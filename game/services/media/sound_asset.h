// SoundAsset: the sound list settings asset ("Sound/sound_asset.asset"): {"Key": "...", "List": [{}, ...]}.
// Its entries carry no data; the asset is only loaded.
#pragma once

#include <string>
#include <vector>

#include "engine/codec/json_fields.h"

namespace korvane {

struct SoundInfo {
    ENGINE_JSON_FIELDS()
};

struct SoundAsset {
    std::string Key;
    std::vector<SoundInfo> List;
    ENGINE_JSON_FIELDS(Key, List)
};

} // namespace korvane
