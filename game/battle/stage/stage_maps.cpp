/*
 * Gives every address named in the Stage rows a builder for its map part, tiled where the table
 * below knows the address and bare otherwise. The choice is made once, at registration; the part
 * itself is built when the template's builder runs. A tiled build loads the look's sprites, then
 * picks a tile for each cell from a hash of its coordinates and the look's weights. No state is
 * kept between builds, so two parts of one look come out identical.
 */
#include "game/battle/stage/stage_maps.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/tilemap.h"
#include "game/battle/waves/map_part.h"
#include "game/services/assets/asset_loader.h"
#include "game/tables/rows/row_stage.h"
#include "game/tables/tables.h"

namespace korvane {
namespace {

// The weight is a share of the look's own total, which is summed while building, so the weights
// need not add up to 100.
struct TileKind {
    std::string_view sprite;
    int weight;
};

struct MapLook {
    // Matched against a Stage row's Addr by exact comparison.
    std::string_view address;
    std::string_view atlas;
    std::array<TileKind, 6> tiles; // a weight of 0 ends the list
};

// Plain ground most of the way, with its details sprinkled over it.
constexpr std::array<MapLook, 3> kMaps = {{
    {"Map/map_forest_01.prefab",
     "Atlas/map_forest.spriteatlas",
     {{{"grass", 64},
       {"grass_tufts", 14},
       {"grass_flowers", 7},
       {"grass_stones", 6},
       {"grass_bush", 5},
       {"grass_mushrooms", 4}}}},
    {"Map/map_cinder_01.prefab",
     "Atlas/map_cinder.spriteatlas",
     {{{"basalt", 56},
       {"basalt_crack", 8},
       {"basalt_crack_2", 8},
       {"basalt_embers", 10},
       {"basalt_ash", 10},
       {"basalt_rocks", 8}}}},
    {"Map/map_vault_01.prefab",
     "Atlas/map_vault.spriteatlas",
     {{{"slabs", 58}, {"slabs_inlay", 6}, {"slabs_coins", 14}, {"slabs_cracked", 16}, {"slabs_rune", 6}, {"", 0}}}},
}};

// Derived from kMaps at compile time, so a new look appears here without a second list to
// maintain. It has static storage, which keeps the span handed out by TiledMapAddresses valid.
constexpr std::array<std::string_view, kMaps.size()> kMapAddresses = [] {
    std::array<std::string_view, kMaps.size()> addresses{};
    for (std::size_t i = 0; i < kMaps.size(); ++i)
        addresses[i] = kMaps[i].address;
    return addresses;
}();

// The part a scroll of bare parts advances by (world units), as tall as a tiled part.
constexpr float kBarePartHeight = static_cast<float>(kMapRows);

// A fixed hash of a cell: the ground's pattern, without touching the game's random draws.
unsigned CellHash(int x, int y)
{
    // The casts make a negative x wrap around as unsigned, so the products have a defined result
    // for the columns left of the origin too.
    unsigned h = static_cast<unsigned>(x) * 0x9e3779b1u ^ static_cast<unsigned>(y) * 0x85ebca6bu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
}

engine::GameObject* BuildBarePart()
{
    engine::GameObject* part = engine::GameObject::Create("MapPart");
    part->GetTransform()->SetLocalScale({1.0f, kBarePartHeight, 1.0f});
    part->AddComponent<MapPart>();
    return part;
}

engine::GameObject* BuildTiledPart(const MapLook& look)
{
    engine::GameObject* part = engine::GameObject::Create("MapPart");
    part->AddComponent<engine::Grid>();
    auto* tilemap = part->AddComponent<engine::Tilemap>();
    auto* renderer = part->AddComponent<engine::TilemapRenderer>();
    renderer->SetSortingOrder(-1000); // under everything else of the world
    std::vector<std::shared_ptr<engine::Tile>> tiles;
    std::vector<int> weights;
    int total = 0;
    for (const TileKind& kind : look.tiles) {
        // Looks with fewer than six kinds stop here: the vault's empty sixth entry is never
        // loaded, while the forest uses all six.
        if (kind.weight <= 0)
            break;
        auto tile = std::make_shared<engine::Tile>();
        const std::string address = std::string(look.atlas) + "[" + std::string(kind.sprite) + "]";
        // A sprite that fails to load still leaves its tile in the list, so tiles and weights keep
        // the same indices and the other cells keep their pattern.
        if (engine::AssetPtr<engine::Sprite> sprite = AssetLoader::LoadSprite(address))
            tile->sprite = *sprite;
        tiles.push_back(std::move(tile));
        weights.push_back(kind.weight);
        total += kind.weight;
    }
    // With 10 columns and 16 rows, x runs from -5 to 4 and y from 0 to 15: centred sideways,
    // growing upwards from the part's origin.
    for (int y = 0; y < kMapRows; ++y)
        for (int x = -kMapColumns / 2; x < kMapColumns - kMapColumns / 2; ++x) {
            int pick = static_cast<int>(CellHash(x, y) % static_cast<unsigned>(total));
            std::size_t i = 0;
            // Walks the weights until the pick falls inside one. In the forest a pick of 80 passes
            // grass (80 - 64 = 16) and grass_tufts (16 - 14 = 2), then stops at grass_flowers, as
            // 2 is below 7. The bound on i keeps the index on the last tile.
            while (i + 1 < weights.size() && pick >= weights[i])
                pick -= weights[i++];
            tilemap->SetTile({x, y, 0}, tiles[i]);
        }
    part->AddComponent<MapPart>()->Tilemap = tilemap;
    return part;
}

} // namespace

std::span<const std::string_view> TiledMapAddresses() { return kMapAddresses; }

void RegisterMapTemplates(engine::AssetStore& store)
{
    for (const Vessa::RowStage& row : Vessa::Tables::Stage()) {
        // Several rows may share one address; the first registers it and the rest are skipped
        // here.
        if (row.Addr.empty() || store.IsTemplateRegistered(row.Addr))
            continue;
        const MapLook* look = nullptr;
        for (const MapLook& map : kMaps)
            if (map.address == row.Addr)
                look = &map;
        // The lambda keeps only a pointer, which stays valid because kMaps has static storage.
        if (look)
            store.RegisterTemplate(row.Addr, [look] { return BuildTiledPart(*look); });
        else
            store.RegisterTemplate(row.Addr, BuildBarePart);
    }
}

} // namespace korvane
