// Stand-in templates for the fixed template addresses the core and the battle world load, so a
// run without the battle layer's own builders still finds every address. Each is an empty object
// named after its file; an address that already has a builder keeps it.
#pragma once

#include <span>
#include <string_view>

#include "engine/assets/asset_store.h"

namespace korvane {

std::span<const std::string_view> FixedTemplateAddresses();
// Registers a stand-in for every fixed address without a builder; returns how many it added.
int RegisterPlaceholderTemplates(engine::AssetStore& store);

} // namespace korvane
