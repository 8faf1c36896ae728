/*
 * Builds timelines from JSON text and shares loaded ones by address. FromText reads the text into
 * source records, then checks and moves them track by track into the asset, resolving each track's
 * type before its clips because that type reads the clips' settings. Once a track's clips are
 * complete they are sorted and their blends computed, which WeightAt later uses. Load wraps this
 * with the shared map, the asset store and logging.
 */
#include "engine/anim/timeline_asset.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/codec/json_record.h"
#include "engine/log/log.h"

namespace engine {
namespace {

// The file's form, read by the record mapping before the rules of a timeline are checked.
struct ClipSource {
    std::string name;
    double start = 0.0;
    double duration = 0.0;
    // Kept as raw text because the class that can read it is known only once the track's type has
    // been found.
    codec::JsonText behaviour; // "null" when left out
    ENGINE_JSON_FIELDS(name, start, duration, behaviour)
};

struct TrackSource {
    std::string name;
    std::string type;
    std::string binding;
    std::vector<ClipSource> clips;
    ENGINE_JSON_FIELDS(name, type, binding, clips)
};

struct TimelineSource {
    // Optional so that a duration written as 0 differs from one left out, which takes the last
    // clip's end.
    std::optional<double> duration;
    std::vector<TrackSource> tracks;
    ENGINE_JSON_FIELDS(duration, tracks)
};

// Clip ends within this of the duration count as inside it (durations written as sums of decimals).
constexpr double kEndTolerance = 1e-6;

std::map<std::string, std::shared_ptr<const TimelineAsset>, std::less<>>& Loaded()
{
    static auto* loaded = new std::map<std::string, std::shared_ptr<const TimelineAsset>, std::less<>>();
    return *loaded;
}

std::string TrackPlace(std::size_t track) { return "$.tracks[" + std::to_string(track) + "]"; }
std::string ClipPlace(std::size_t track, std::size_t clip)
{
    return TrackPlace(track) + ".clips[" + std::to_string(clip) + "]";
}

// Seconds in messages: "2.5 s".
std::string Seconds(double seconds)
{
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
    // to_chars writes no terminating zero, hence the string is built from the end pointer.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof(text), seconds); // shortest form: "7", "2.5"
    return std::string(text, written.ptr) + " s";
}

// A null error means the caller wants no reason; nothing is written then.
bool Fail(TimelineReadError* error, std::string place, std::string message)
{
    if (error)
        *error = {std::move(place), std::move(message)};
    return false;
}

// A record mapping failure, at the place its path names ("$.tracks[0].clips[1].behaviour.Speed").
bool FailRead(TimelineReadError* error, const codec::JsonReadError& read)
{
    // Cuts the message and the two characters of ": " off the end. For "$.duration: bad" with the
    // message "bad", 15 - 3 - 2 leaves the 10 characters of "$.duration".
    const std::string described = read.Describe(); // "<place>: <message>"
    return Fail(error, described.substr(0, described.size() - read.message.size() - 2), read.message);
}

// Blends over the overlaps of neighbouring clips (clips sorted by start).
void SetBlends(std::vector<TimelineClip>& clips)
{
    // Writing the bound as i + 1 keeps an empty list from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < clips.size(); ++i) {
        TimelineClip& earlier = clips[i];
        TimelineClip& later = clips[i + 1];
        // Clips over 0 to 3 and 2 to 5 give min(3, 5) - 2 = 1, so the first fades out and the
        // second fades in over one second. Clips that only touch give 0 and do not blend.
        const double overlap = std::min(earlier.End(), later.End()) - later.start;
        if (overlap <= 0.0)
            continue;
        earlier.blendOut = std::max(earlier.blendOut, overlap);
        later.blendIn = std::max(later.blendIn, overlap);
    }
}

} // namespace

float TimelineClip::WeightAt(double time) const
{
    if (time < start || time > End())
        return 0.0f;
    double weight = 1.0;
    if (blendIn > 0.0 && time < start + blendIn)
        weight = (time - start) / blendIn;
    // Where both ramps cover the same moment, the lower weight wins.
    if (blendOut > 0.0 && time > End() - blendOut)
        weight = std::min(weight, (End() - time) / blendOut);
    return static_cast<float>(std::clamp(weight, 0.0, 1.0));
}

// Stops at the first problem and returns null; the unfinished asset is dropped, so no partly read
// timeline gets out.
std::shared_ptr<const TimelineAsset> TimelineAsset::FromText(std::string name, std::string_view text,
                                                             TimelineReadError* error)
{
    TimelineSource source;
    std::string syntax;
    codec::JsonReadError read;
    switch (codec::ReadJsonTextParts(text, source, syntax, read)) {
    case codec::EJsonTextRead::READ:
        break;
    case codec::EJsonTextRead::NOT_JSON:
        Fail(error, "-", "not valid JSON (" + syntax + ")");
        return nullptr;
    case codec::EJsonTextRead::NOT_FITTING:
        FailRead(error, read);
        return nullptr;
    }

    if (source.duration && *source.duration < 0.0) {
        Fail(error, "$.duration", "a timeline cannot last less than 0 s");
        return nullptr;
    }
    auto asset = std::make_shared<TimelineAsset>();
    asset->m_name = std::move(name);
    double lastEnd = 0.0;
    std::set<std::string, std::less<>> trackNames;
    for (std::size_t t = 0; t < source.tracks.size(); ++t) {
        TrackSource& trackSource = source.tracks[t];
        TimelineTrack track;
        // The insert does two jobs: it records the name and, by returning false, reveals a repeat.
        // It copies the name, which has to happen before the move below empties it.
        if (trackSource.name.empty() || !trackNames.insert(trackSource.name).second) {
            Fail(error, TrackPlace(t) + ".name", "a track needs a name of its own (\"" + trackSource.name + "\")");
            return nullptr;
        }
        track.name = std::move(trackSource.name);
        track.type = TimelineTypes::Find(trackSource.type);
        if (!track.type) {
            Fail(error, TrackPlace(t) + ".type", "\"" + trackSource.type + "\" is not a registered behaviour type");
            return nullptr;
        }
        track.binding = std::move(trackSource.binding);
        for (std::size_t c = 0; c < trackSource.clips.size(); ++c) {
            ClipSource& clipSource = trackSource.clips[c];
            if (clipSource.start < 0.0) {
                Fail(error, ClipPlace(t, c) + ".start", "a clip cannot start before the timeline");
                return nullptr;
            }
            if (clipSource.duration <= 0.0) {
                Fail(error, ClipPlace(t, c) + ".duration", "a clip needs a duration above 0");
                return nullptr;
            }
            TimelineClip clip;
            clip.name = std::move(clipSource.name);
            clip.start = clipSource.start;
            clip.duration = clipSource.duration;
            // A clip without settings carries the text "null" and gets the type's default
            // template, so each clip ends up with a template of its own.
            if (clipSource.behaviour.text != "null") {
                codec::JsonReadError settings;
                auto made = track.type->readTemplate(clipSource.behaviour.text, settings);
                if (!made) {
                    // The path inside the settings goes on from the clip's place in the file.
                    settings.reversePath.insert(
                        settings.reversePath.end(),
                        {"behaviour", "[" + std::to_string(c) + "]", "clips", "[" + std::to_string(t) + "]", "tracks"});
                    FailRead(error, settings);
                    return nullptr;
                }
                clip.behaviourTemplate = std::move(made);
            } else {
                clip.behaviourTemplate = track.type->makeTemplate();
            }
            // The tolerance absorbs rounding: 0.1 + 0.2 comes out slightly above 0.3 as a double,
            // yet such a clip fits a duration of 0.3.
            if (source.duration && clip.End() > *source.duration + kEndTolerance) {
                Fail(error, ClipPlace(t, c),
                     "the clip ends at " + Seconds(clip.End()) + ", after the timeline's duration of " +
                         Seconds(*source.duration));
                return nullptr;
            }
            lastEnd = std::max(lastEnd, clip.End());
            track.clips.push_back(std::move(clip));
        }
        // Sorting waits until all the track's clips are read, so that the indices in error places
        // match the file. Clips with equal starts keep the file's order. SetBlends compares
        // neighbours and relies on this sort.
        std::stable_sort(track.clips.begin(), track.clips.end(),
                         [](const TimelineClip& a, const TimelineClip& b) { return a.start < b.start; });
        SetBlends(track.clips);
        asset->m_tracks.push_back(std::move(track));
    }
    // With neither a duration nor clips, the timeline lasts 0 seconds.
    asset->m_duration = source.duration ? *source.duration : lastEnd;
    return asset;
}

// As only successful reads are stored, a failed address is tried afresh on the next call.
std::shared_ptr<const TimelineAsset> TimelineAsset::Load(AssetStore& store, std::string_view address)
{
    auto& loaded = Loaded();
    if (auto found = loaded.find(address); found != loaded.end())
        return found->second;
    auto text = store.Load<TextAsset>(address);
    if (!text)
        return nullptr; // the store logged why
    TimelineReadError error;
    auto asset = FromText(std::string(address), text->Text(), &error);
    // Released after FromText has finished with the text and before the result is checked, so a
    // failed read gives it back too.
    store.Release(address); // the timeline keeps what it needs of the text
    if (!asset) {
        Log::Warning("[anim] timeline \"" + std::string(address) + "\": " + error.Text());
        return nullptr;
    }
    loaded.emplace(std::string(address), asset);
    return asset;
}

// Timelines still held elsewhere live on; a later Load reads the address again into a new object.
void TimelineAsset::ClearLoaded() { Loaded().clear(); }

// The pointer leads into the asset's own list, so the caller must keep the asset alive while using
// it. An unknown name gives null.
const TimelineTrack* TimelineAsset::FindTrack(std::string_view name) const
{
    for (const auto& track : m_tracks)
        if (track.name == name)
            return &track;
    return nullptr;
}

} // namespace engine
