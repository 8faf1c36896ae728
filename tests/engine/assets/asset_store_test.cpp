/*
 * Loads assets of each family from a content folder through an AssetStore and checks what comes
 * back, what is logged and how loads are counted. An address, optionally with a sub-object in
 * brackets, is parsed first, then the store reads the file and turns it into the requested type,
 * and a failure gives null and a log entry. Asynchronous loads wait in the store until Update. The
 * last tests need no store: they cover address parsing, the search for the content folder and the
 * reading of atlas descriptions.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/asset_reference.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/settings_asset.h"
#include "engine/codec/json_record.h"
#include "tests/engine/assets/content_fixture.h"

namespace engine {

// A record whose members match the keys of network_setting.asset, read by both the load table and
// the content test.
struct NetworkSetting {
    std::string host;
    int port = 0;
    bool develop = false;
    ENGINE_JSON_FIELDS(host, port, develop)
};

// Reads the setting's port as a text: a member of the wrong kind.
struct PortAsText {
    std::string port;
    ENGINE_JSON_FIELDS(port)
};

namespace {

// Names a type to load as a plain value. Test parameters are values and cannot carry a template
// argument, so LoadAs turns this into the matching Load call.
enum class EAs { TEXT, SETTINGS, JSON, RECORD, ATLAS, SPRITE, AUDIO };

// Tells whether the load gave an asset. A new enumerator needs a case here, since without one the
// function falls through to false and its rows would look like failed loads.
bool LoadAs(AssetStore& store, EAs as, const std::string& address)
{
    switch (as) {
    case EAs::TEXT:
        return store.Load<TextAsset>(address) != nullptr;
    case EAs::SETTINGS:
        return store.Load<SettingsAsset>(address) != nullptr;
    case EAs::JSON:
        return store.Load<Json>(address) != nullptr;
    case EAs::RECORD:
        return store.Load<NetworkSetting>(address) != nullptr;
    case EAs::ATLAS:
        return store.Load<SpriteAtlas>(address) != nullptr;
    case EAs::SPRITE:
        return store.Load<Sprite>(address) != nullptr;
    case EAs::AUDIO:
        return store.Load<AudioClip>(address) != nullptr;
    }
    return false;
}

// One row of the load table: an address, the type asked for, and the two outcomes, which are
// separate because an address that means "no asset" gives null without a log entry.
struct LoadCase {
    const char* address;
    EAs as;
    bool loads;
    bool logs; // a failure that is reported (the no-asset texts are not failures)
};

class AssetStoreLoads : public testing::ContentFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(AssetStoreLoads, ResolvesEachFamilyAndGivesNothingOtherwise)
{
    const LoadCase& c = GetParam();
    EXPECT_EQ(LoadAs(*store, c.as, c.address), c.loads) << c.address;
    // The first log entry is added to the message only when there is one, as front() on an empty
    // list is undefined.
    EXPECT_EQ(!Logged().empty(), c.logs) << c.address << (Logged().empty() ? "" : ": " + Logged().front());
}

// Many addresses appear several times with different types, because the outcome depends on the
// pair. network_setting.asset loads as SETTINGS, JSON and RECORD but not as TEXT, and the atlas
// address without brackets is an atlas but not a sprite. "none" means no asset in any letter case.
// In the last group "Text/../../secret.txt" steps into a folder and then two up, which ends
// outside the root.
INSTANTIATE_TEST_SUITE_P(
    Table, AssetStoreLoads,
    ::testing::Values(
        // each address family
        LoadCase{"Table/TableDice.bytes", EAs::TEXT, true, false}, LoadCase{"Text/readme.txt", EAs::TEXT, true, false},
        LoadCase{"DataAsset/network_setting.asset", EAs::SETTINGS, true, false},
        LoadCase{"DataAsset/network_setting.asset", EAs::JSON, true, false},
        LoadCase{"DataAsset/network_setting.asset", EAs::RECORD, true, false},
        LoadCase{"Atlas/ui.spriteatlas", EAs::ATLAS, true, false},
        LoadCase{"Atlas/list.spriteatlas", EAs::ATLAS, true, false},
        LoadCase{"Atlas/ui.spriteatlas[guest]", EAs::SPRITE, true, false},
        LoadCase{"Icon/star.png", EAs::SPRITE, true, false},
        LoadCase{"Sound/fx_ui_button_click.wav", EAs::AUDIO, true, false},
        LoadCase{"Sound/bgm_lobby_1.mp3", EAs::AUDIO, true, false},
        // no asset: never reaches the files, nothing logged
        LoadCase{"", EAs::TEXT, false, false}, LoadCase{"none", EAs::SPRITE, false, false},
        LoadCase{"NONE", EAs::AUDIO, false, false}, LoadCase{"NoNe", EAs::SETTINGS, false, false},
        // missing
        LoadCase{"Table/TableMissing.bytes", EAs::TEXT, false, true},
        LoadCase{"DataAsset/missing.asset", EAs::RECORD, false, true},
        LoadCase{"Atlas/ui.spriteatlas[nobody]", EAs::SPRITE, false, true},
        LoadCase{"Atlas/dice_common.spriteatlas[dots_{0}]", EAs::SPRITE, false, true},
        LoadCase{"Sound/missing.wav", EAs::AUDIO, false, true},
        // wrong type
        LoadCase{"Atlas/ui.spriteatlas", EAs::TEXT, false, true},
        LoadCase{"DataAsset/network_setting.asset", EAs::TEXT, false, true},
        LoadCase{"Text/readme.txt", EAs::SETTINGS, false, true},
        LoadCase{"Atlas/ui.spriteatlas[guest]", EAs::ATLAS, false, true},
        LoadCase{"Atlas/ui.spriteatlas", EAs::SPRITE, false, true},
        LoadCase{"Sound/bgm_lobby_1.mp3", EAs::SPRITE, false, true}, LoadCase{"Icon/star.png", EAs::AUDIO, false, true},
        LoadCase{"Text/readme.txt[x]", EAs::SPRITE, false, true},
        // malformed content
        LoadCase{"DataAsset/broken.asset", EAs::SETTINGS, false, true},
        LoadCase{"Atlas/bad.spriteatlas", EAs::ATLAS, false, true},
        LoadCase{"Sound/no_length.ogg", EAs::AUDIO, false, true},
        // leaving the content folder
        LoadCase{"../secret.txt", EAs::TEXT, false, true}, LoadCase{"Text/../../secret.txt", EAs::TEXT, false, true},
        LoadCase{"/etc/hostname", EAs::TEXT, false, true}, LoadCase{"Text\\..\\..\\secret.txt", EAs::TEXT, false, true},
        LoadCase{"C:/secret.txt", EAs::TEXT, false, true},
        LoadCase{"../content/Atlas/ui.spriteatlas[guest]", EAs::SPRITE, false, true}));

using AssetStoreTest = testing::ContentFixture;

TEST_F(AssetStoreTest, LoadedContentIsFaithful)
{
    auto table = store->Load<TextAsset>("Table/TableDice.bytes");
    ASSERT_TRUE(table);
    // Compared byte by byte, since the content has a zero in the middle that must not end it
    // early.
    EXPECT_EQ(std::vector<std::uint8_t>(table->Bytes().begin(), table->Bytes().end()),
              (std::vector<std::uint8_t>{0x01, 0x00, 0x02, 0xff}));
    EXPECT_EQ(store->Load<TextAsset>("Text/readme.txt")->Text(), "hello");

    auto setting = store->Load<NetworkSetting>("DataAsset/network_setting.asset");
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->host, "127.0.0.1");
    EXPECT_EQ(setting->port, 8080);
    EXPECT_TRUE(setting->develop);
    // The same address read as raw JSON must agree with the record read above it.
    EXPECT_EQ((*store->Load<Json>("DataAsset/network_setting.asset"))["port"], 8080);

    auto guest = store->Load<Sprite>("Atlas/ui.spriteatlas[guest]");
    ASSERT_TRUE(guest);
    EXPECT_EQ(guest->name, "guest");
    EXPECT_EQ(guest->atlasAddress, "Atlas/ui.spriteatlas");
    // The rectangle and pivot have unequal members, so a mix-up between x and y or width and
    // height would show.
    EXPECT_EQ(guest->rect, (Rect{2, 4, 32, 16}));
    EXPECT_EQ(guest->pivot, (Vector2{0, 1}));
    auto atlas = store->Load<SpriteAtlas>("Atlas/ui.spriteatlas");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->SpriteCount(), 2u);
    EXPECT_EQ(atlas->GetSprite("dots_1")->pivot, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(store->Load<Sprite>("Icon/star.png")->name, "star");
    EXPECT_EQ(store->Load<Sprite>("Icon/star.png")->pivot, (Vector2{0.5f, 0.5f}));

    auto click = store->Load<AudioClip>("Sound/fx_ui_button_click.wav");
    ASSERT_TRUE(click);
    // The length is known although the clip has no sound file, so the two properties have to be
    // checked apart.
    EXPECT_DOUBLE_EQ(click->length, 0.25);
    EXPECT_FALSE(click->hasSoundFile);
    EXPECT_EQ(click->name, "fx_ui_button_click");
    EXPECT_TRUE(store->Load<AudioClip>("Sound/bgm_lobby_1.mp3")->hasSoundFile);
}

TEST_F(AssetStoreTest, RecordThatDoesNotFitGivesNothingAndIsLogged)
{
    // The file holds the port as the number 8080 while the record wants a text. The load gives
    // null instead of converting it.
    EXPECT_FALSE(store->Load<PortAsText>("DataAsset/network_setting.asset"));
    ASSERT_EQ(Logged().size(), 1u);
    // Looks for the path of the member and both kinds, so that someone reading the log can find
    // the value in the file.
    EXPECT_NE(Logged()[0].find("does not fit the record: $.port: expected string, found integer"), std::string::npos)
        << Logged()[0];
    EXPECT_TRUE(store->Load<NetworkSetting>("DataAsset/network_setting.asset")); // the asset itself is fine
}

TEST_F(AssetStoreTest, LoadsAreCachedCountedAndReleased)
{
    Write("Text/changing.txt", "before");
    auto first = store->Load<TextAsset>("Text/changing.txt");
    auto second = store->Load<TextAsset>("Text/changing.txt");
    EXPECT_EQ(first, second);
    // The second load returned the cached object and still counted, so two releases are needed
    // before the store lets go of it.
    EXPECT_EQ(store->LoadCount("Text/changing.txt"), 2);
    store->Release("Text/changing.txt");
    EXPECT_EQ(store->LoadCount("Text/changing.txt"), 1);
    store->Release("Text/changing.txt");
    store->Release("Text/changing.txt"); // no load left: ignored
    // Three releases against two loads leave the count at 0 and not at -1, which would otherwise
    // swallow the next load.
    EXPECT_EQ(store->LoadCount("Text/changing.txt"), 0);
    EXPECT_EQ(first->Text(), "before"); // a held asset stays valid after its release
    Write("Text/changing.txt", "changed");
    EXPECT_EQ(store->Load<TextAsset>("Text/changing.txt")->Text(), "changed"); // forgotten, so read again
    // Releasing an address that was never loaded must have no effect.
    store->Release("Never/loaded.txt");
}

TEST_F(AssetStoreTest, AMissingPictureIsLookedForAndReportedOnceUntilTheContentIsReadAgain)
{
    // A picture, an atlas that is not there and a sprite its existing atlas lacks.
    for (const std::string address : {"Icon/late.png", "Atlas/late.spriteatlas[gem]", "Atlas/ui.spriteatlas[nope]"}) {
        SCOPED_TRACE(address);
        // Starts the count anew for this address, so that the single warning expected below is its
        // own.
        capture.Clear();
        EXPECT_EQ(store->Load<Sprite>(address), nullptr);
        const std::size_t warnings = Logged().size();
        EXPECT_EQ(warnings, 1u);
        // The miss is remembered under the full address with its sub-object, including the case
        // where the atlas exists and only the sprite is absent.
        EXPECT_TRUE(store->KnownMissing(address));
        EXPECT_EQ(store->Load<Sprite>(address), nullptr);
        EXPECT_EQ(Logged().size(), warnings); // no second warning
    }
    // Files that appear are not seen until the content folder is read again: the miss is kept.
    Write("Icon/late.png", "\x89PNG");
    // Gives the atlas the very sprite that was asked for above, so a further null can come only
    // from the remembered miss.
    Write("Atlas/late.spriteatlas", R"({"sprites": [{"name": "gem"}]})");
    EXPECT_EQ(store->Load<Sprite>("Icon/late.png"), nullptr);
    EXPECT_EQ(store->Load<Sprite>("Atlas/late.spriteatlas[gem]"), nullptr);
    // The root is the same folder as before. Setting it is what drops the remembered misses.
    store->SetContentRoot(s_root);
    EXPECT_FALSE(store->KnownMissing("Icon/late.png"));
    EXPECT_NE(store->Load<Sprite>("Icon/late.png"), nullptr);
    EXPECT_NE(store->Load<Sprite>("Atlas/late.spriteatlas[gem]"), nullptr);
    // A hit is remembered as before: the same sprite again, without reading.
    EXPECT_EQ(store->Load<Sprite>("Atlas/late.spriteatlas[gem]"), store->Load<Sprite>("Atlas/late.spriteatlas[gem]"));
    // Left behind, these files would turn the misses at the top of this test into hits on another
    // run over the same folder.
    std::filesystem::remove(s_root / "Icon/late.png");
    std::filesystem::remove(s_root / "Atlas/late.spriteatlas");
}

TEST_F(AssetStoreTest, AsyncLoadCompletesOnALaterUpdate)
{
    auto handle = store->LoadAsync<Sprite>("Atlas/ui.spriteatlas[guest]");
    auto missing = store->LoadAsync<TextAsset>("Text/missing.txt");
    // Starting a load only queues it. Until Update the handle has no result and its status is
    // NONE, which differs from FAILED.
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.Status(), EAsyncStatus::NONE);
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_EQ(store->LoadCount("Atlas/ui.spriteatlas[guest]"), 0); // nothing read yet

    // One Update completes both loads, the one that succeeds and the one that fails. IsDone is
    // true for either, so callers must look at the status before they use the result.
    store->Update();
    ASSERT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Status(), EAsyncStatus::SUCCEEDED);
    EXPECT_EQ(handle.Result()->name, "guest");
    EXPECT_EQ(store->LoadCount("Atlas/ui.spriteatlas[guest]"), 1);
    EXPECT_TRUE(missing.IsDone());
    EXPECT_EQ(missing.Status(), EAsyncStatus::FAILED);
    EXPECT_STREQ(AsyncStatusName(missing.Status()), "Failed");

    // Copies of a handle share one operation. Releasing both takes the count from 1 to 0 once, and
    // the result is gone from the other copy too.
    auto copy = handle;
    copy.Release();
    handle.Release(); // the same operation: released once
    EXPECT_EQ(store->LoadCount("Atlas/ui.spriteatlas[guest]"), 0);
    EXPECT_EQ(handle.Result(), nullptr);
}

TEST_F(AssetStoreTest, AsyncLoadStartedDuringUpdateOrReleasedEarly)
{
    AsyncHandle<AssetPtr<TextAsset>> inner;
    auto outer = store->LoadAsync<TextAsset>("Text/readme.txt");
    // The returned handle is dropped at once, yet the load still runs and counts: the store keeps
    // the operation alive by itself.
    store->LoadAsync<TextAsset>("Text/readme.txt"); // completes in the same Update
    auto early = store->LoadAsync<TextAsset>("Text/readme.txt");
    // Released while still waiting. The load must not leave a count behind that nobody would ever
    // release.
    early.Release();
    store->Update();
    // Queued after Update has returned, so it is the one load still pending and needs the second
    // Update to finish.
    inner = store->LoadAsync<TextAsset>("Table/TableDice.bytes");
    EXPECT_TRUE(early.IsDone());
    // Three loads of this address were started and one was released early, which leaves 3 - 1 = 2.
    EXPECT_EQ(store->LoadCount("Text/readme.txt"), 2); // the early-released one holds none
    EXPECT_FALSE(inner.IsDone());
    EXPECT_EQ(store->PendingCount(), 1u);
    store->Update();
    EXPECT_TRUE(inner.IsDone());
}

TEST_F(AssetStoreTest, PendingLoadsFailWhenTheStoreGoesAway)
{
    auto handle = store->LoadAsync<TextAsset>("Text/readme.txt");
    // Destroying the store completes what is still waiting as FAILED, so code that polls the
    // handle does not wait forever.
    store.reset();
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Status(), EAsyncStatus::FAILED);
    // The store is gone by now, so releasing must not reach back into it.
    handle.Release();
}

TEST_F(AssetStoreTest, LocalCatalogueAndDownloadFormsSucceedAtOnce)
{
    // No Update is called in this test: these operations must be done when they are returned,
    // unlike the loads above. The content is a local folder, so there are no catalogues to fetch
    // and 0 bytes to download.
    auto init = store->Initialize();
    auto check = store->CheckForCatalogUpdates();
    EXPECT_TRUE(init.IsDone() && check.IsDone());
    EXPECT_EQ(check.Status(), EAsyncStatus::SUCCEEDED);
    EXPECT_TRUE(check.Result().empty());
    auto update = store->UpdateCatalogs({});
    EXPECT_EQ(update.Status(), EAsyncStatus::SUCCEEDED);
    EXPECT_TRUE(update.Result().empty());
    auto size = store->GetDownloadSize("default");
    EXPECT_EQ(size.Status(), EAsyncStatus::SUCCEEDED);
    EXPECT_EQ(size.Result(), 0);
    auto download = store->DownloadDependencies("default");
    EXPECT_TRUE(download.IsDone());
    EXPECT_EQ(download.Status(), EAsyncStatus::SUCCEEDED);
    EXPECT_EQ(download.DownloadedBytes(), 0);
    download.Release();
    check.Release();
}

TEST_F(AssetStoreTest, TypedReferencesFromSettingsJson)
{
    // The sprite references come in two forms, a single address with brackets and an object with
    // the sub-object apart. "none" and null both stand for no reference.
    Write("DataAsset/icons.asset", R"({"plain": "Atlas/ui.spriteatlas[guest]",
                                       "split": {"address": "Atlas/ui.spriteatlas", "subObject": "dots_1"},
                                       "clip": "Sound/bgm_lobby_1.mp3", "empty": "none", "unset": null})");
    auto json = store->Load<Json>("DataAsset/icons.asset");
    ASSERT_TRUE(json);
    auto plain = *codec::FromJson<SpriteReference>((*json)["plain"]);
    // The single text is split at the bracket, so both forms end up with an address and a
    // sub-object.
    EXPECT_EQ(plain.Address(), "Atlas/ui.spriteatlas");
    EXPECT_EQ(plain.SubObject(), "guest");
    EXPECT_EQ(plain.Load(*store)->name, "guest");
    auto split = *codec::FromJson<AtlasedSpriteReference>((*json)["split"]);
    // The other way round: the two members are joined into the bracketed address that the store
    // understands.
    EXPECT_EQ(split.RuntimeKey(), "Atlas/ui.spriteatlas[dots_1]");
    EXPECT_EQ(split.Load(*store)->name, "dots_1");
    EXPECT_DOUBLE_EQ(codec::FromJson<AssetReference<AudioClip>>((*json)["clip"])->Load(*store)->length, 92.5);
    // A reference that names nothing still parses. It gives null on loading without a warning,
    // which the check on the log after the loop relies on.
    for (const char* key : {"empty", "unset"}) {
        auto none = *codec::FromJson<SpriteReference>((*json)[key]);
        EXPECT_FALSE(none.RuntimeKeyIsValid());
        EXPECT_EQ(none.Load(*store), nullptr);
    }
    EXPECT_TRUE(Logged().empty());

    auto async = plain.LoadAsync(*store);
    store->Update();
    EXPECT_EQ(async.Result()->name, "guest");
}

TEST(AssetAddress, ParsesSubObjectsAndRefusesMalformedOrEscapingPaths)
{
    auto sprite = AssetAddress::Parse("Atlas/ui.spriteatlas[guest]");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->path, "Atlas/ui.spriteatlas");
    EXPECT_EQ(sprite->subObject, "guest");
    // Text puts the parts together again, so an address survives the way through Parse unchanged.
    EXPECT_EQ(sprite->Text(), "Atlas/ui.spriteatlas[guest]");
    EXPECT_TRUE(AssetAddress::Parse("Sound/a.wav"));
    EXPECT_TRUE(AssetAddress::Parse("./Sound/a.wav"));
    // Refused are brackets that are unpaired, empty, repeated or followed by more text, the two
    // ways to say "no asset", and paths that could leave the content folder. "a/../../b" goes one
    // level above its start, and absolute, home, backslash and drive forms are refused by their
    // shape.
    for (const char* bad :
         {"a[b", "a]", "a[]", "a[b][c]", "a[b]c", "none", "", "../a", "a/../../b", "/a", "~/a", "a\\b", "c:a"}) {
        EXPECT_FALSE(AssetAddress::Parse(bad)) << bad;
    }
    EXPECT_TRUE(AssetAddress::Parse("a..b/c.txt")); // dots inside a name are fine
}

TEST(AssetStoreRoot, FoundFromCommandLineSettingOrNextToTheExecutable)
{
    // The option may have its value as the next argument or joined with "=", and other options
    // before it are skipped.
    const char* split[] = {"korvane", "--headless", "--content-root", "/data/c1"};
    EXPECT_EQ(AssetStore::FindContentRoot(4, split), "/data/c1");
    const char* joined[] = {"korvane", "--content-root=/data/c2"};
    EXPECT_EQ(AssetStore::FindContentRoot(2, joined), "/data/c2");

    // The environment belongs to the whole process, so the value is kept to be put back. It is
    // copied into a string because setenv may invalidate the pointer that getenv returned.
    const char* saved = std::getenv("KORVANE_CONTENT_ROOT");
    const std::string previous = saved ? saved : "";
    ::setenv("KORVANE_CONTENT_ROOT", "/data/c3", 1);
    // The order of precedence is command line, then environment, then the folder next to the
    // executable. The variable is set while the option is given, so the two really compete.
    EXPECT_EQ(AssetStore::FindContentRoot(2, joined), "/data/c2"); // the command line wins
    EXPECT_EQ(AssetStore::FindContentRoot(), "/data/c3");
    ::unsetenv("KORVANE_CONTENT_ROOT");
    EXPECT_EQ(AssetStore::FindContentRoot().filename(), "content");
    // /proc/self/exe is the link through which Linux shows a process its own executable, which
    // makes the expected folder independent of the working directory.
    EXPECT_EQ(AssetStore::FindContentRoot().parent_path(),
              std::filesystem::read_symlink("/proc/self/exe").parent_path());
    // Put back only if it was set before. Otherwise it stays unset, as the test found it.
    if (saved)
        ::setenv("KORVANE_CONTENT_ROOT", previous.c_str(), 1);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// A description that is valid JSON but not a valid atlas, with the full error text it must lead
// to.
struct MalformedAtlas {
    const char* json;
    const char* described; // error.Describe(): the place, then the reason
};

// Each description fails as a whole, and the error names the member that does not fit.
TEST(SpriteAtlasReading, MalformedDescriptionsAreRefusedNamingThePlace)
{
    // The list of sprites may be the whole document or sit under "sprites", and the place follows
    // the form used: "$[0]" or "$.sprites[0]". Opposite borders are added up against the
    // rectangle: left 5 and right 4 make 9 in a width of 8, and bottom 8 and top 1 make 9 in a
    // height of 8. One negative side is refused by itself.
    const MalformedAtlas cases[] = {
        {R"({"names": []})", "$: no \"sprites\" list"},
        {R"({"sprites": {}})", "$.sprites: expected array, found object"},
        {R"("atlas")", "$: expected array, found string"},
        {R"({"sprites": [{"name": "a"}, {"rect": {}}]})", "$.sprites[1]: a sprite needs a \"name\" text"},
        {R"([{"name": "a"}, 3])", "$[1]: expected object, found integer"},
        {R"([{"name": 7}])", "$[0].name: expected string, found integer"},
        {R"([{"name": "a", "rect": [0, 0, 4, 4]}])", "$[0].rect: expected object, found array"},
        {R"([{"name": "a", "rect": {"width": "wide"}}])", "$[0].rect.width: expected number, found string"},
        {R"([{"name": "a", "pivot": {"y": true}}])", "$[0].pivot.y: expected number, found boolean"},
        {R"([{"name": "a", "border": {"top": "thick"}}])", "$[0].border.top: expected number, found string"},
        {R"([{"name": "a", "rect": {"width": 8, "height": 8}, "border": {"left": -1}}])",
         "$[0].border: a sprite's \"border\" cannot be negative"},
        {R"({"sprites": [{"name": "a", "rect": {"width": 8, "height": 8}, "border": {"left": 5, "right": 4}}]})",
         "$.sprites[0].border: a sprite's \"border\" does not fit inside its \"rect\""},
        {R"([{"name": "a", "rect": {"width": 8, "height": 8}, "border": {"bottom": 8, "top": 1}}])",
         "$[0].border: a sprite's \"border\" does not fit inside its \"rect\""},
    };
    for (const MalformedAtlas& c : cases) {
        // A new error for each case, so that no text is left over from the one before.
        codec::JsonReadError error;
        EXPECT_FALSE(SpriteAtlas::FromJson("Atlas/x.spriteatlas", Json::parse(c.json), error)) << c.json;
        EXPECT_EQ(error.Describe(), c.described) << c.json;
    }
}

TEST(SpriteAtlasReading, MembersLeftOutKeepTheSpriteDefaults)
{
    codec::JsonReadError error;
    const auto atlas = SpriteAtlas::FromJson(
        "Atlas/x.spriteatlas", Json::parse(R"([{"name": "a", "rect": {"x": 2, "width": 8}, "pivot": {"y": 0}}])"),
        error);
    ASSERT_TRUE(atlas) << error.Describe();
    const Sprite* sprite = atlas->GetSprite("a");
    ASSERT_NE(sprite, nullptr);
    // y and height are absent from the text and stay 0, next to the given x of 2 and width of 8.
    EXPECT_EQ(sprite->rect, (Rect{2.0f, 0.0f, 8.0f, 0.0f}));
    // The defaults apply to single members and not to the pivot as a whole: y is the given 0,
    // while x keeps its default of 0.5.
    EXPECT_EQ(sprite->pivot, (Vector2{0.5f, 0.0f}));
    EXPECT_EQ(sprite->atlasAddress, "Atlas/x.spriteatlas");
    EXPECT_FALSE(sprite->HasBorder());
}

TEST(SpriteAtlasReading, ABorderIsReadAsLeftBottomRightTopAndMayFillItsRect)
{
    codec::JsonReadError error;
    // The widths 20 + 44 add up to exactly 64, the full width, which is still accepted. Vertically
    // 8 + 16 = 24 stays well below 48.
    const auto atlas =
        SpriteAtlas::FromJson("Atlas/x.spriteatlas",
                              Json::parse(R"([{"name": "frame", "rect": {"width": 64, "height": 48},)"
                                          R"( "border": {"left": 20, "bottom": 8, "right": 44, "top": 16}}])"),
                              error);
    ASSERT_TRUE(atlas) << error.Describe();
    const Sprite* sprite = atlas->GetSprite("frame");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->HasBorder());
    // The sides go to x, y, z and w as left, bottom, right and top. All four values differ, so two
    // swapped sides could not pass.
    EXPECT_EQ(sprite->border.x, 20.0f);
    EXPECT_EQ(sprite->border.y, 8.0f);
    EXPECT_EQ(sprite->border.z, 44.0f);
    EXPECT_EQ(sprite->border.w, 16.0f);
}

} // namespace
} // namespace engine
