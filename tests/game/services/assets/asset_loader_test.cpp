/*
 * Loads sprites, settings records, template components and sprite collections through AssetLoader,
 * and checks what comes back on success and on failure. The content files are written once for the
 * suite, while the label template is registered before each test. Several tests compare the
 * store's load count or captured log, which shows whether a request reached the store and whether
 * its load was given back. The two caches that sit on top of the loader are tested here as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/codec/json_record.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "game/services/assets/asset_cacher.h"
#include "game/services/assets/asset_loader.h"
#include "game/services/assets/atlased_sprite_cache.h"
#include "game/services/assets/sprite_collection_assets.h"
#include "tests/game/services/support/game_content_fixture.h"

namespace korvane {
namespace {

class Label : public engine::Component {
public:
    // Differs from the 20 that the template sets, so reading 20 proves that the component came
    // from the template and was not newly made.
    int size = 12;
};
// A component the label template does not carry, for asking for a type that is not there.
class Missing : public engine::Component {};

// A plain record read from JSON. The macro lists the fields to read, and their names are the keys
// used in the file.
struct NetworkSetting {
    std::string host;
    int port = 0;
    ENGINE_JSON_FIELDS(host, port)
};

class AssetLoaderTest : public testing::GameContentFixture {
protected:
    static void SetUpTestSuite()
    {
        GameContentFixture::SetUpTestSuite();
        // Two sprites in one atlas: "guest" has a rectangle for the test to read back, and "gold"
        // has only a name.
        Write(
            "Atlas/ui.spriteatlas",
            R"({"sprites": [{"name": "guest", "rect": {"x": 2, "y": 4, "width": 32, "height": 16}}, {"name": "gold"}]})");
        Write("DataAsset/network_setting.asset", R"({"host": "127.0.0.1", "port": 8080})");
        // The key "a" is there twice on purpose, with different sprites, so that the test can tell
        // which one was kept.
        Write("DataAsset/sprites.asset", R"({"SpriteRefs": [{"key": "a", "value": "Atlas/ui.spriteatlas[guest]"},
                                                            {"key": "a", "value": "Atlas/ui.spriteatlas[gold]"}]})");
        // One stat is given by name and the other by number, to cover both ways of writing an enum
        // value.
        Write("DataAsset/stat_sprites.asset",
              R"({"refs": [{"stat": "POWER", "value": "Atlas/ui.spriteatlas[gold]"}, {"stat": 0}]})");
    }
    void SetUp() override
    {
        GameContentFixture::SetUp();
        // The template is built by code, so no prefab file is written for this address.
        Store().RegisterTemplate("UiPrefab/Common/label.prefab", [] {
            engine::GameObject* root = engine::GameObject::Create("Label");
            root->AddComponent<Label>()->size = 20;
            return root;
        });
    }
};

// An empty address and the word "none" in whatever case mean that there is no asset. Each kind of
// load must return null before it asks the store.
TEST_F(AssetLoaderTest, NoAssetAddressesNeverReachTheStore)
{
    for (const char* address : {"", "none", "None", "NONE", "nOnE"}) {
        SCOPED_TRACE(address);
        // A new capture for each address, so that an entry is reported under the address that
        // caused it.
        engine::ScopedLogCapture capture;
        EXPECT_TRUE(AssetLoader::InvalidAddr(address));
        EXPECT_EQ(AssetLoader::Load<engine::TextAsset>(address), nullptr);
        EXPECT_EQ(AssetLoader::Load<Label>(address), nullptr);
        EXPECT_EQ(AssetLoader::Load<engine::GameObject>(address), nullptr);
        EXPECT_EQ(AssetLoader::LoadSprite(address), nullptr);
        EXPECT_TRUE(capture.Entries().empty()) << "the store logs every address it is asked for and cannot serve";
        EXPECT_EQ(Store().LoadCount(address), 0);
    }
    // The whole address must be the word: one that merely begins with "non" is a real address, and
    // a leading space is not trimmed away.
    EXPECT_FALSE(AssetLoader::InvalidAddr("nonexistent"));
    EXPECT_FALSE(AssetLoader::InvalidAddr(" none"));
}

TEST_F(AssetLoaderTest, SpritesInsideAtlasesSettingsRecordsAndFailures)
{
    // The part in square brackets names the sprite inside the atlas, and the part before it is the
    // atlas's own address.
    auto guest = AssetLoader::LoadSprite("Atlas/ui.spriteatlas[guest]");
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->name, "guest");
    EXPECT_EQ(guest->atlasAddress, "Atlas/ui.spriteatlas");
    EXPECT_FLOAT_EQ(guest->rect.width, 32.0f);
    EXPECT_EQ(AssetLoader::LoadSprite("Atlas/ui.spriteatlas[nobody]"), nullptr);
    // A reference made of atlas and sprite name reaches the same sprites as the bracketed address.
    EXPECT_EQ(AssetLoader::LoadSprite(engine::SpriteReference("Atlas/ui.spriteatlas", "gold"))->name, "gold");

    auto setting = AssetLoader::Load<NetworkSetting>("DataAsset/network_setting.asset");
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->port, 8080);

    // Opened only now, so it holds nothing from the failed sprite load above.
    engine::ScopedLogCapture capture;
    EXPECT_EQ(AssetLoader::Load<engine::TextAsset>("Text/absent.txt"), nullptr);
    EXPECT_TRUE(capture.Contains("Fail Asset Load Error path : Text/absent.txt"));
}

TEST_F(AssetLoaderTest, ComponentLoadsGiveTheTemplatesOwnComponentOrNothing)
{
    // Gives a plain pointer into the stored template, not an instance. A change made through it
    // would show for everyone who loads the same address.
    Label* label = AssetLoader::Load<Label>("UiPrefab/Common/label.prefab");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->size, 20);
    EXPECT_EQ(AssetLoader::Load<Label>("UiPrefab/Common/label.prefab"), label) << "the stored template, not a copy";
    // The template itself loads, but a component type it lacks gives null.
    EXPECT_EQ(AssetLoader::Load<Missing>("UiPrefab/Common/label.prefab"), nullptr);
    EXPECT_EQ(
        AssetLoader::LoadComponentFromAssetReference<Label>(engine::TemplateReference("UiPrefab/Common/label.prefab")),
        label);
    EXPECT_EQ(AssetLoader::LoadComponentFromAssetReference<Missing>(
                  engine::TemplateReference("UiPrefab/Common/label.prefab")),
              nullptr);
    EXPECT_EQ(AssetLoader::LoadComponentFromAssetReference<Label>(engine::TemplateReference("none")), nullptr);
}

// An empty behaviour whose only use is to run the loading routines.
class Loader : public engine::Behaviour {};

TEST_F(AssetLoaderTest, LoadAssetCallsBackOnlyOnSuccessAndReleasesTheLoadEitherWay)
{
    auto* owner = engine::GameObject::Create("Owner")->AddComponent<Loader>();
    std::vector<std::string> received;
    // Taken as a baseline, since the count need not be zero here. The checks below compare with it
    // and not with a fixed number.
    const int before = Store().LoadCount("Atlas/ui.spriteatlas");
    // The routine keeps a reference to the local vector, so it has to finish within this test,
    // which the steps below see to.
    owner->StartRoutine(AssetLoader::LoadAsset<engine::SpriteAtlas>(
        "Atlas/ui.spriteatlas", [&](engine::AssetPtr<engine::SpriteAtlas> atlas) {
            received.push_back(atlas->Address());
            EXPECT_EQ(Store().LoadCount("Atlas/ui.spriteatlas"), before + 1) << "held during the callback";
        }));
    // Would add "absent" if the callback ran for a failed load, and the comparison below would
    // then fail.
    owner->StartRoutine(AssetLoader::LoadAsset<engine::SpriteAtlas>(
        "Atlas/absent.spriteatlas", [&](engine::AssetPtr<engine::SpriteAtlas>) { received.push_back("absent"); }));
    EXPECT_TRUE(received.empty()) << "nothing is read before a later frame";
    runner->Step(3);
    EXPECT_EQ(received, std::vector<std::string>{"Atlas/ui.spriteatlas"});
    EXPECT_EQ(Store().LoadCount("Atlas/ui.spriteatlas"), before) << "released after the callback";
}

TEST_F(AssetLoaderTest, CachesOverTheLoader)
{
    AssetCacher* cacher = AssetCacher::instance();
    auto first = cacher->Load<NetworkSetting>("DataAsset/network_setting.asset");
    // The second load gives the same object, not a second one read from the same file.
    EXPECT_EQ(cacher->Load<NetworkSetting>("DataAsset/network_setting.asset"), first);
    {
        engine::ScopedLogCapture capture;
        // The address is already cached as a NetworkSetting. Asking for it as another type gives
        // null instead of a wrongly typed pointer.
        EXPECT_EQ(cacher->Load<engine::TextAsset>("DataAsset/network_setting.asset"), nullptr)
            << "cached as another type";
        EXPECT_EQ(cacher->Load<engine::TextAsset>("Text/absent.txt"), nullptr);
        EXPECT_TRUE(capture.Contains("[ResourceCache] Load() load fail : Text/absent.txt"));
    }
    EXPECT_EQ(cacher->LoadSprite("Atlas/ui.spriteatlas", "gold")->name, "gold");
    cacher->UnLoad("DataAsset/network_setting.asset");
    EXPECT_EQ(cacher->resourceCache.count("DataAsset/network_setting.asset"), 0u);

    // Collects the atlas's sprites under their names, so Get needs only the name.
    AtlasedSpriteCache cache("Atlas/ui.spriteatlas");
    EXPECT_EQ(cache.Count(), 2u);
    EXPECT_EQ(cache.Get("guest")->name, "guest");
    // In place before the cache is made, so that it catches the message wherever the failed load
    // is reported. Get on such a cache gives null.
    engine::ScopedLogCapture capture;
    AtlasedSpriteCache missing("Atlas/absent.spriteatlas");
    EXPECT_EQ(missing.Get("guest"), nullptr);
    EXPECT_TRUE(capture.Contains("Fail Load Atlas : Atlas/absent.spriteatlas "));
}

TEST_F(AssetLoaderTest, SpriteCollectionsRebuildTheirMapInArrayOrder)
{
    // The repeat is reported while the asset loads, so the capture must be open before that.
    engine::ScopedLogCapture capture;
    auto sprites = AssetLoader::Load<AddrRefSpriteCollectionAsset>("DataAsset/sprites.asset");
    ASSERT_NE(sprites, nullptr);
    EXPECT_EQ(sprites->m_spriteRefDic.at("a").SubObject(), "guest") << "the first of a repeated key stays";
    EXPECT_TRUE(capture.Contains("\"a\" is repeated"));
    auto stats = AssetLoader::Load<AddrRefAtlasedSpriteCollectionAsset>("DataAsset/stat_sprites.asset");
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->refs[0].stat, EStat::POWER);
    // The number 0 reads as HP. This entry also has no value, and it still takes its place in the
    // array.
    EXPECT_EQ(stats->refs[1].stat, EStat::HP);
}

} // namespace
} // namespace korvane
