// Checks of the timeline files under the asset root's Timeline folder. Every file is read the way
// the game reads it (engine::TimelineAsset::FromText), so a file that passes here loads in the
// game: bad JSON, a clip outside the duration or a track type no code registered are reported with
// the file and the member path. On top of the game's rule, members that neither the format nor the
// clip's behaviour settings know are reported (the game ignores them, so a misspelt setting
// silently keeps its default). The track types known are the ones registered when the check runs.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/timeline_asset.h"
#include "engine/codec/json_record.h"
#include "tools/tablecheck/checker.h"

namespace korvane::tablecheck {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTimelineFolder = "Timeline";
constexpr const char* kExtension = ".timeline";

const std::set<std::string> kTimelineMembers = {"duration", "tracks"};
const std::set<std::string> kTrackMembers = {"name", "type", "binding", "clips"};
const std::set<std::string> kClipMembers = {"name", "start", "duration", "behaviour"};

class TimelineChecks {
public:
    TimelineChecks(Checker& c, fs::path root) : m_c(c), m_root(std::move(root)) {}

    void Run()
    {
        for (const std::string& address : Files())
            CheckFile(address);
    }

private:
    // Every timeline file under the folder, sorted so that findings come in a fixed order.
    std::vector<std::string> Files() const
    {
        std::set<std::string> addresses;
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(m_root / kTimelineFolder, error)) {
            if (entry.is_regular_file() && entry.path().extension() == kExtension)
                addresses.insert(fs::relative(entry.path(), m_root).generic_string());
        }
        return {addresses.begin(), addresses.end()};
    }

    void Report(const std::string& address, const std::string& place, std::string message)
    {
        m_c.ReportKey(address, place, "", std::move(message));
    }

    void CheckFile(const std::string& address)
    {
        std::ifstream in(m_root / address, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        engine::TimelineReadError error;
        const auto asset = engine::TimelineAsset::FromText(address, text.str(), &error);
        if (!asset) {
            Report(address, error.place, error.message + " (the timeline does not load)");
            return;
        }
        // It read, so it is JSON of the format's shape.
        CheckMembers(address, engine::codec::JsonText{text.str()}, *asset);
    }

    // Members and items are kept as their JSON text and read again one level down.
    using Members = std::map<std::string, engine::codec::JsonText>;
    using Items = std::vector<engine::codec::JsonText>;

    // An object's members, or none for any other value (the read has checked the shape already).
    static Members MembersOf(const engine::codec::JsonText& value)
    {
        return engine::codec::ReadJson<Members>(value.text).value_or(Members());
    }
    static Items ItemsOf(const Members& object, const std::string& name)
    {
        const auto found = object.find(name);
        if (found == object.end())
            return {};
        return engine::codec::ReadJson<Items>(found->second.text).value_or(Items());
    }

    void Unknown(const std::string& address, const Members& object, const std::set<std::string>& known,
                 const std::string& place)
    {
        for (const auto& member : object) {
            if (!known.contains(member.first))
                Report(address, place + "." + member.first, "unknown member (the game ignores it)");
        }
    }

    void CheckMembers(const std::string& address, const engine::codec::JsonText& json,
                      const engine::TimelineAsset& asset)
    {
        const Members timeline = MembersOf(json);
        Unknown(address, timeline, kTimelineMembers, "$");
        const Items tracks = ItemsOf(timeline, "tracks");
        for (std::size_t t = 0; t < tracks.size(); ++t) {
            const Members track = MembersOf(tracks[t]);
            const std::string trackPlace = "$.tracks[" + std::to_string(t) + "]";
            Unknown(address, track, kTrackMembers, trackPlace);
            const engine::TimelineTrack& read = asset.Tracks()[t];
            // The defaults of the type write every member its settings have.
            const engine::codec::JsonText written{read.type->writeTemplate(*read.type->makeTemplate())};
            std::set<std::string> settingsMembers;
            for (const auto& member : MembersOf(written))
                settingsMembers.insert(member.first);
            const Items clips = ItemsOf(track, "clips");
            for (std::size_t c = 0; c < clips.size(); ++c) {
                const Members clip = MembersOf(clips[c]);
                const std::string clipPlace = trackPlace + ".clips[" + std::to_string(c) + "]";
                Unknown(address, clip, kClipMembers, clipPlace);
                if (const auto settings = clip.find("behaviour"); settings != clip.end())
                    Unknown(address, MembersOf(settings->second), settingsMembers, clipPlace + ".behaviour");
            }
        }
    }

    Checker& m_c;
    fs::path m_root;
};

} // namespace

void CheckTimelineAssets(Checker& c)
{
    const fs::path root(c.Options().assetRoot);
    if (c.Options().assetRoot.empty() || !fs::is_directory(root / kTimelineFolder))
        return; // checked once the folder exists, like every other asset folder
    TimelineChecks(c, root).Run();
}

} // namespace korvane::tablecheck
