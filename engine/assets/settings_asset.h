// A settings asset (".asset"): the JSON the file holds. Typed records are read from it by the
// record mapping (AssetStore::Load<Record>, engine/codec/json_record.h); this header is for code
// that walks the JSON itself.
#pragma once

#include <string>

#include "engine/codec/json.h"

namespace engine {

struct SettingsAsset {
    std::string address;
    Json data;
};

} // namespace engine
