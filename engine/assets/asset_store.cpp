/*
 * Loads assets by address from a content folder and caches them by address and type. A typical
 * load looks in the cache, lets CheckAddress test the kind, reads the file, builds a shared
 * read-only asset and hands it to Remember; a failed load gives null. Load counts sit on the cache
 * entry, and Release drops the entry with the last count, while pointers that callers still hold
 * keep their assets alive. Asynchronous operations wait in m_pending until Update completes them
 * or the destructor fails them, so a store that runs them needs Update called.
 */
#include "engine/assets/asset_store.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/assets/settings_asset.h"
#include "engine/codec/json_record.h"

namespace engine {

namespace {

constexpr std::string_view kRootOption = "--content-root";

// The link under /proc exists on Linux; where it cannot be read, the working directory stands in.
// The second call reuses ec so that it does not throw either.
std::filesystem::path ExecutableFolder()
{
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::filesystem::current_path(ec);
    return exe.parent_path();
}

std::string FileStem(std::string_view path) { return std::filesystem::path(path).stem().string(); }

// "<clip>.json" beside a sound: what the game needs of the clip without decoding it.
struct AudioDescriptor {
    // Optional, so that LoadAudio can tell a descriptor without a length from one that states 0.
    std::optional<double> length; // seconds
    ENGINE_JSON_FIELDS(length)
};

} // namespace

const char* AsyncStatusName(EAsyncStatus status)
{
    switch (status) {
    case EAsyncStatus::NONE:
        return "None";
    case EAsyncStatus::SUCCEEDED:
        return "Succeeded";
    case EAsyncStatus::FAILED:
        return "Failed";
    }
    // Reached only by a value outside the enumerators. The switch has no default, which lets
    // compilers warn when a new enumerator is not handled.
    return "None";
}

AssetStore::AssetStore() : AssetStore(FindContentRoot()) {}

AssetStore::AssetStore(std::filesystem::path contentRoot) :
      m_root(std::move(contentRoot)),
      m_self(std::make_shared<AssetStore*>(this))
{}

AssetStore::~AssetStore()
{
    m_self.reset(); // handles released from now on reach nothing
    // Taken out of the member before the loop, because a completion is free to start another
    // operation, and appending to the container being walked would break the iteration.
    auto pending = std::move(m_pending);
    m_pending.clear();
    for (auto& complete : pending)
        complete(false); // fail what never ran
}

AssetStore& AssetStore::Main()
{
    // Never destroyed: it may hold engine objects, which outlive static destruction order.
    static AssetStore* store = [] {
        auto* created = new AssetStore();
        // The constructors do not attach a store to the frame loop, so it is done here. A store
        // created directly completes its operations only once it is attached or Update is called
        // on it.
        created->AttachToFrameLoop();
        return created;
    }();
    return *store;
}

void AssetStore::AttachToFrameLoop()
{
    // The callback holds a plain this pointer, so the hook must not outlive the store or stay
    // behind if the store were moved.
    m_frameHook = ScopedFrameSystem(EFramePhase::INPUT, 1000, "AssetStore", [this] { Update(); });
}

std::filesystem::path AssetStore::FindContentRoot(int argc, const char* const* argv)
{
    for (int i = 1; argv && i < argc; ++i) {
        const std::string_view arg = argv[i] ? argv[i] : "";
        // The size test comes first because the character after the option name is read next.
        // "--content-root=/data" has its '=' at index 14 and yields "/data"; a longer option that
        // merely begins with the same letters fails the '=' test.
        if (arg.size() > kRootOption.size() && arg.substr(0, kRootOption.size()) == kRootOption &&
            arg[kRootOption.size()] == '=') {
            return std::filesystem::path(arg.substr(kRootOption.size() + 1));
        }
        // The two-argument form. As the last argument, with no value after it, the option is
        // ignored and the search goes on to the environment.
        if (arg == kRootOption && i + 1 < argc && argv[i + 1])
            return std::filesystem::path(argv[i + 1]);
    }
    if (const char* setting = std::getenv("KORVANE_CONTENT_ROOT"); setting && *setting) {
        return std::filesystem::path(setting);
    }
    return ExecutableFolder() / "content";
}

void AssetStore::SetContentRoot(std::filesystem::path root)
{
    m_root = std::move(root);
    // The load counts go with the entries, so releasing an address loaded earlier does nothing
    // until it is loaded again. Assets that callers still hold stay alive.
    m_cache.clear();   // what was read belongs to the old folder
    m_missing.clear(); // and what was missing may be there now
}

std::optional<std::filesystem::path> AssetStore::ResolvePath(std::string_view address) const
{
    auto parsed = AssetAddress::Parse(address);
    if (!parsed)
        return std::nullopt;
    // The sub-object is dropped, so a sprite's address gives the path of its atlas file. Whether
    // the file exists is not tested.
    return AssetAddress::ResolveUnder(m_root, parsed->path);
}

// One address can hold several assets of different types, such as a settings asset and a record
// read from it. Nothing here looks for a duplicate, so callers must ask the cache first.
void AssetStore::Remember(std::string_view address, std::type_index type, std::shared_ptr<const void> asset)
{
    auto it = m_cache.find(address);
    if (it == m_cache.end())
        it = m_cache.emplace(std::string(address), CacheEntry{}).first;
    it->second.assets.emplace_back(type, std::move(asset));
}

void AssetStore::CountLoad(std::string_view address)
{
    auto it = m_cache.find(address);
    // An address that is not cached, as after a failed load, is not counted.
    if (it != m_cache.end())
        ++it->second.loads;
}

void AssetStore::Release(std::string_view address)
{
    auto it = m_cache.find(address);
    if (it == m_cache.end() || it->second.loads <= 0)
        return;
    // With two loads counted, the first release leaves 1 and returns; the second reaches 0 and
    // erases the entry with its assets of every type. An entry whose count is already 0 was turned
    // away above, so the count cannot go negative.
    if (--it->second.loads > 0)
        return;
    m_cache.erase(it);
    auto tmpl = m_templates.find(address);
    if (tmpl != m_templates.end() && tmpl->second.stored) {
        Object::Destroy(tmpl->second.stored.Get()); // built again by the next load
        tmpl->second.stored.Reset();
    }
}

int AssetStore::LoadCount(std::string_view address) const
{
    auto it = m_cache.find(address);
    return it == m_cache.end() ? 0 : it->second.loads;
}

// Shared gate of the loaders: the address must parse, its path must be of the wanted kind, and a
// bracketed name must be present exactly when subObject is set. The kind is judged from the path
// without the bracket.
std::optional<AssetAddress> AssetStore::CheckAddress(std::string_view address, EAssetKind kind, bool subObject,
                                                     const char* typeName)
{
    if (AssetAddress::IsNoAsset(address))
        return std::nullopt; // "no asset": not an error, not logged
    auto parsed = AssetAddress::Parse(address);
    if (!parsed) {
        Log("refused address \"" + std::string(address) + "\": not a plain relative path under the content folder");
        return std::nullopt;
    }
    const EAssetKind actual = AssetKindOf(parsed->path);
    if (actual != kind || parsed->HasSubObject() != subObject) {
        // An atlas address with a bracket is described as a sprite, so asking for the atlas
        // "Atlas/ui.spriteatlas[guest]" logs that it names a sprite instead of the puzzling "no
        // sprite atlas: it names an atlas".
        Log("no " + std::string(typeName) + " at \"" + std::string(address) + "\": it names a " +
            (parsed->HasSubObject() && actual == EAssetKind::ATLAS ? "sprite" : AssetKindName(actual)));
        return std::nullopt;
    }
    return parsed;
}

std::optional<std::string> AssetStore::ReadFile(const AssetAddress& address, bool logMissing)
{
    auto file = AssetAddress::ResolveUnder(m_root, address.path);
    if (!file) {
        // The address itself passed the checks, so a link inside the folder leads out of it.
        Log("refused asset \"" + address.path + "\": it leads outside the content folder");
        return std::nullopt;
    }
    std::error_code ec;
    // With ec passed in, a file system error gives false instead of throwing and is treated as a
    // missing file. Folders are turned away here too.
    if (!std::filesystem::is_regular_file(*file, ec)) {
        if (logMissing)
            Log("asset not found: \"" + address.path + "\"");
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Log("cannot read asset \"" + address.path + "\"");
        return std::nullopt;
    }
    return content;
}

AssetPtr<TextAsset> AssetStore::LoadText(std::string_view address)
{
    // A hit skips the address check and the disk. Failures are not remembered for texts, so each
    // further call for a missing file looks again and logs again.
    if (auto cached = FindCached<TextAsset>(address))
        return cached;
    auto parsed = CheckAddress(address, EAssetKind::TEXT, false, "text asset");
    if (!parsed)
        return nullptr;
    auto content = ReadFile(*parsed, true);
    if (!content)
        return nullptr;
    auto asset = std::make_shared<const TextAsset>(parsed->path, std::move(*content));
    Remember(address, typeid(TextAsset), asset);
    return asset;
}

AssetPtr<SettingsAsset> AssetStore::LoadSettings(std::string_view address)
{
    if (auto cached = FindCached<SettingsAsset>(address))
        return cached;
    auto parsed = CheckAddress(address, EAssetKind::SETTINGS, false, "settings asset");
    if (!parsed)
        return nullptr;
    auto content = ReadFile(*parsed, true);
    if (!content)
        return nullptr;
    auto json = codec::ParseJson(*content);
    if (!json) {
        // Nothing is cached for broken JSON, so a corrected file is picked up by the next call.
        Log("settings asset \"" + parsed->path + "\" is not valid JSON");
        return nullptr;
    }
    auto asset = std::make_shared<const SettingsAsset>(SettingsAsset{parsed->path, std::move(*json)});
    Remember(address, typeid(SettingsAsset), asset);
    return asset;
}

AssetPtr<Json> AssetStore::LoadSettingsJson(std::string_view address)
{
    auto settings = LoadSettings(address);
    // The pointer aims at the data member but shares ownership of the whole settings asset, so the
    // JSON stays valid for as long as the caller holds it, even after the cache entry is gone.
    return settings ? AssetPtr<Json>(settings, &settings->data) : nullptr;
}

// Stores a typed record beside the settings asset under the same address, told apart by its type.
// A record that failed to read is logged and not cached.
bool AssetStore::KeepRecord(std::string_view address, std::type_index type, std::shared_ptr<const void> record,
                            bool read, const std::string& error)
{
    if (!read) {
        Log("settings asset " + std::string(address) + " does not fit the record: " + error);
        return false;
    }
    Remember(address, type, std::move(record));
    return true;
}

// Pictures are asked for again at every showing of a screen: a missing one is looked for (and
// reported) once per content folder.
AssetPtr<SpriteAtlas> AssetStore::LoadAtlas(std::string_view address)
{
    if (auto cached = FindCached<SpriteAtlas>(address))
        return cached;
    if (KnownMissing(address))
        return nullptr;
    auto atlas = ReadAtlas(address);
    // Any failure counts as missing, including broken JSON or a wrong kind, and later calls return
    // null without a log until SetContentRoot clears the set.
    if (!atlas)
        m_missing.emplace(address);
    return atlas;
}

AssetPtr<Sprite> AssetStore::LoadSprite(std::string_view address)
{
    if (auto cached = FindCached<Sprite>(address))
        return cached;
    if (KnownMissing(address))
        return nullptr;
    auto sprite = ReadSprite(address);
    if (!sprite)
        m_missing.emplace(address);
    return sprite;
}

AssetPtr<SpriteAtlas> AssetStore::ReadAtlas(std::string_view address)
{
    auto parsed = CheckAddress(address, EAssetKind::ATLAS, false, "sprite atlas");
    if (!parsed)
        return nullptr;
    auto content = ReadFile(*parsed, true);
    if (!content)
        return nullptr;
    std::string parseError;
    const std::optional<Json> json = codec::ParseJson(*content, &parseError);
    if (!json) {
        Log("sprite atlas \"" + parsed->path + "\" is not valid JSON: " + parseError);
        return nullptr;
    }
    codec::JsonReadError error;
    std::optional<SpriteAtlas> atlas = SpriteAtlas::FromJson(parsed->path, *json, error);
    if (!atlas) {
        Log("sprite atlas \"" + parsed->path + "\": " + error.Describe());
        return nullptr;
    }
    auto asset = std::make_shared<const SpriteAtlas>(std::move(*atlas));
    Remember(address, typeid(SpriteAtlas), asset);
    return asset;
}

AssetPtr<Sprite> AssetStore::ReadSprite(std::string_view address)
{
    // Parsed first only to choose between the two forms. A text that does not parse falls through
    // to the image branch, where CheckAddress stays silent for "no asset" and logs the refusal of
    // anything else.
    auto parsed = AssetAddress::Parse(address);
    if (parsed && parsed->HasSubObject()) {
        if (!CheckAddress(address, EAssetKind::ATLAS, true, "sprite"))
            return nullptr;
        // For "Atlas/ui.spriteatlas[guest]" the atlas is loaded by "Atlas/ui.spriteatlas" and then
        // asked for "guest", while the sprite is cached under the full text. Releasing the
        // sprite's address therefore leaves the atlas's own entry in place.
        auto atlas = LoadCounted<SpriteAtlas>(parsed->path, false);
        if (!atlas)
            return nullptr;
        const Sprite* sprite = atlas->GetSprite(parsed->subObject);
        if (!sprite) {
            Log("sprite atlas \"" + parsed->path + "\" has no sprite \"" + parsed->subObject + "\"");
            return nullptr;
        }
        AssetPtr<Sprite> asset(atlas, sprite); // shares the atlas's lifetime
        Remember(address, typeid(Sprite), asset);
        return asset;
    }
    // A whole image is one sprite named after the file; its pixel size is not needed headless.
    parsed = CheckAddress(address, EAssetKind::IMAGE, false, "sprite");
    if (!parsed)
        return nullptr;
    auto file = AssetAddress::ResolveUnder(m_root, parsed->path);
    std::error_code ec;
    // Only the presence of the file is tested, without reading its bytes. A link that leads out of
    // the folder is reported as not found here, unlike in ReadFile.
    if (!file || !std::filesystem::is_regular_file(*file, ec)) {
        Log("asset not found: \"" + parsed->path + "\"");
        return nullptr;
    }
    Sprite whole;
    whole.name = FileStem(parsed->path);
    auto asset = std::make_shared<const Sprite>(std::move(whole));
    Remember(address, typeid(Sprite), asset);
    return asset;
}

AssetPtr<AudioClip> AssetStore::LoadAudio(std::string_view address)
{
    if (auto cached = FindCached<AudioClip>(address))
        return cached;
    auto parsed = CheckAddress(address, EAssetKind::AUDIO, false, "audio clip");
    if (!parsed)
        return nullptr;
    auto sound = AssetAddress::ResolveUnder(m_root, parsed->path);
    std::error_code ec;
    // A missing sound does not fail the load: the clip is still made from its descriptor, with
    // this flag false.
    const bool hasSound = sound && std::filesystem::is_regular_file(*sound, ec);
    // The suffix is added to the full name, so "Sound/tap.wav" is described by
    // "Sound/tap.wav.json". Logging is switched off because the message below names both files.
    auto descriptor = ReadFile(AssetAddress{parsed->path + ".json", {}}, false);
    if (!descriptor) {
        Log("audio clip not found: \"" + parsed->path + "\" (no descriptor \"" + parsed->path + ".json\")");
        return nullptr;
    }
    std::string error;
    const std::optional<AudioDescriptor> read = codec::ReadJson<AudioDescriptor>(*descriptor, &error);
    // The order matters: the result and then the length must hold a value before the length is
    // read. A length of 0 is accepted.
    if (!read || !read->length || *read->length < 0.0) {
        Log("audio clip \"" + parsed->path + "\": the descriptor needs a \"length\" in seconds (a number, 0 or more)" +
            (read ? std::string() : ": " + error));
        return nullptr;
    }
    auto asset =
        std::make_shared<const AudioClip>(AudioClip{parsed->path, FileStem(parsed->path), *read->length, hasSound});
    Remember(address, typeid(AudioClip), asset);
    return asset;
}

void AssetStore::Update()
{
    if (m_pending.empty())
        return;
    // Operations started while these complete wait for the next frame.
    auto due = std::move(m_pending);
    // A moved-from container is not guaranteed to be empty in general, and a leftover completion
    // would run twice.
    m_pending.clear();
    for (auto& complete : due)
        complete(true);
}

// This and the catalogue and download calls below return handles that are already completed; they
// bypass m_pending and do not wait for Update.
AsyncHandle<bool> AssetStore::Initialize() { return AsyncHandle<bool>::Completed(true); }

AsyncHandle<std::vector<std::string>> AssetStore::CheckForCatalogUpdates()
{
    return AsyncHandle<std::vector<std::string>>::Completed({}); // local content: nothing newer
}

// Answers one locator for each given name, in the same order and with its second member empty; the
// names are not checked against anything.
AsyncHandle<std::vector<ResourceLocator>> AssetStore::UpdateCatalogs(const std::vector<std::string>& catalogs)
{
    std::vector<ResourceLocator> locators;
    locators.reserve(catalogs.size());
    for (const auto& name : catalogs)
        locators.push_back(ResourceLocator{name, {}});
    return AsyncHandle<std::vector<ResourceLocator>>::Completed(std::move(locators));
}

AsyncHandle<std::int64_t> AssetStore::GetDownloadSize(std::string_view)
{
    return AsyncHandle<std::int64_t>::Completed(0);
}

AsyncHandle<bool> AssetStore::DownloadDependencies(std::string_view) { return AsyncHandle<bool>::Completed(true); }

} // namespace engine
