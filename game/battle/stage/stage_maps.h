// The stage backdrops: one map part template per Stage row's "Addr". A known map is a tilemap of
// its own ground tiles (the forest, the cinder fields, the vault), laid by a fixed pattern so that
// every run shows the same ground; any other address gets a bare part of the same height.
#pragma once

#include <span>
#include <string_view>

#include "engine/assets/asset_store.h"

namespace korvane {

// Columns and rows of a map part's tilemap (one world unit a cell), and how far below the
// scroller's origin its lowest row lies: two parts stacked cover the stage camera's whole view
// wherever the scroll stands.
inline constexpr int kMapColumns = 10;
inline constexpr int kMapRows = 16;

// The map addresses with tiles of their own.
std::span<const std::string_view> TiledMapAddresses();

// Registers the map part template of every Stage row's address not registered yet.
void RegisterMapTemplates(engine::AssetStore& store);

} // namespace korvane
