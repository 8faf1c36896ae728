// Every picture the battle draws is there: each sprite of the stage's templates (dice, monsters,
// projectiles, effects, casting indicators, drops, grid cells, hp gauges, the maps' tiles) and each
// sprite shown while a stage plays lies on an atlas whose description lists it and whose sheet in
// the content holds its rectangle. New battle content that names a picture not painted yet fails
// here (artgen paints the sheets).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <unistd.h>

#include "app/korvane/game_session.h"
#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/present/image_file.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap.h"

namespace korvane::app {
namespace {

namespace fs = std::filesystem;

// The template folders of the battle world.
constexpr const char* kBattleFolders[] = {"Dice/", "DropObj/", "Effect/",     "Grid/",
                                          "Map/",  "Monster/", "Projectile/", "UiPrefab/InGame/hp_gauge"};

class BattleArtTest : public ::testing::Test {
protected:
    // What is wrong with the picture at a sprite address, or "" when it can be drawn.
    std::string Problem(const std::string& address)
    {
        const auto bracket = address.find('[');
        if (bracket == std::string::npos)
            return fs::is_regular_file(root / address) ? "" : "no picture file";
        const engine::AssetPtr<engine::Sprite> sprite = engine::AssetStore::Main().Load<engine::Sprite>(address);
        if (!sprite)
            return "no such sprite in its atlas description";
        const std::string sheet = fs::path(address.substr(0, bracket)).replace_extension(".png").generic_string();
        auto [it, added] = sheets.try_emplace(sheet);
        if (added) {
            std::string error;
            if (std::optional<engine::RgbaImage> image = engine::LoadImageFile(root / sheet, error))
                it->second = {image->width, image->height};
        }
        const auto [width, height] = it->second;
        if (width <= 0)
            return "no sheet " + sheet;
        const engine::Rect& r = sprite->rect;
        if (r.width <= 0.0f || r.height <= 0.0f || r.x < 0.0f || r.y < 0.0f || r.XMax() > static_cast<float>(width) ||
            r.YMax() > static_cast<float>(height))
            return "its rectangle lies outside " + sheet;
        return "";
    }

    // The sprite addresses of an object and everything under it, inactive parts too.
    static void Collect(const engine::GameObject* object, std::set<std::string>& out)
    {
        for (const engine::SpriteRenderer* sprite : object->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            if (const engine::Sprite* data = sprite->GetSprite(); data && !data->atlasAddress.empty())
                out.insert(data->atlasAddress + "[" + data->name + "]");
            else if (!sprite->SpriteAddress().empty())
                out.insert(sprite->SpriteAddress());
        }
        for (const engine::Tilemap* tilemap : object->GetComponentsInChildren<engine::Tilemap>(true))
            tilemap->ForEachTile([&](engine::Vector3Int, const engine::TileBase& base) {
                if (const auto* tile = dynamic_cast<const engine::Tile*>(&base))
                    out.insert(tile->sprite.atlasAddress.empty()
                                   ? std::string("(a tile without its sprite)")
                                   : tile->sprite.atlasAddress + "[" + tile->sprite.name + "]");
            });
    }

    fs::path root = KORVANE_TEST_CONTENT_DIR;
    std::map<std::string, std::pair<int, int>> sheets;
};

TEST_F(BattleArtTest, EveryPictureOfTheBattleIsOnItsSheet)
{
    const fs::path folder = fs::temp_directory_path() / ("korvane_battle_art_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    Options options;
    options.headless = true;
    options.fresh = true;
    options.dataDir = folder;
    options.stage = "stage_00";
    options.seed = 1;
    options.inputs.push_back({3.0, "btnVantle"});
    options.seconds = 20.0;
    SessionSetup setup;
    setup.allowWindow = false;
    setup.sink = [](double, const std::string&) {};
    GameSession session(options, setup);

    // What the stage shows while it plays (the dice's level pips, the drops' tiers, the hits).
    std::set<std::string> shown;
    while (!session.Finished()) {
        session.StepFrame();
        if (session.Frame() % 30 == 0)
            for (const engine::SpriteRenderer* sprite : engine::Object::FindObjectsOfType<engine::SpriteRenderer>())
                if (sprite->IsActiveAndEnabled())
                    Collect(sprite->GetGameObject(), shown);
    }
    // Every battle template the stage registered.
    std::set<std::string> templates;
    std::size_t built = 0;
    engine::AssetStore& store = engine::AssetStore::Main();
    for (const std::string& address : store.TemplateAddresses())
        for (const char* prefix : kBattleFolders)
            if (address.rfind(prefix, 0) == 0) {
                if (const engine::GameObject* object = store.LoadTemplate(address)) {
                    Collect(object, templates);
                    ++built;
                }
            }
    EXPECT_GT(built, 40u) << "the stage's templates were not registered";
    EXPECT_GT(shown.size(), 10u);
    shown.insert(templates.begin(), templates.end());
    for (const std::string& address : shown)
        EXPECT_EQ(Problem(address), "") << address;
    EXPECT_EQ(session.Finish(), 0);
    fs::remove_all(folder);
}

} // namespace
} // namespace korvane::app
