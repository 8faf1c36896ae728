/*
 * Builds mixers from JSON and works out the levels that sources are heard at. FromJson reads the
 * definition into plain records, then adds groups, parameters and snapshots in that order, because
 * the later stages check their names against the earlier ones. Afterwards SetFloat, ClearFloat and
 * TransitionToSnapshot change the parameters, and Step, called by the audio system once per frame,
 * moves those in transition. No level is cached: GroupLevelDb sums the current parameter values on
 * each call.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/codec/json_record.h"
#include "engine/log/log.h"

namespace engine {

// The result multiplies a volume: 0 dB gives 1 and -20 dB gives 0.1. At -80 dB the formula alone
// would still give 0.0001, so the cutoff is what makes the floor truly silent.
float DecibelToLinear(float db)
{
    if (db <= AudioMixer::kMinDb)
        return 0.0f;
    return std::pow(10.0f, db / 20.0f);
}

std::string AudioMixerGroup::Name() const
{
    const auto slash = m_path.rfind('/');
    return slash == std::string::npos ? m_path : m_path.substr(slash + 1);
}

// The group points at its mixer without owning it, so the mixer has to be alive when the level is
// read.
float AudioMixerGroup::LevelDb() const { return m_mixer ? m_mixer->GroupLevelDb(*this) : 0.0f; }

void AudioMixerSnapshot::TransitionTo(float seconds)
{
    if (m_mixer)
        m_mixer->TransitionToSnapshot(this, seconds);
}

// Registration is what gets the mixer stepped each frame. A mixer that fails a check in FromJson
// is already registered by then, and its destructor takes it off the list again.
AudioMixer::AudioMixer() { detail::AudioSystem::Add(this); }

AudioMixer::~AudioMixer() { detail::AudioSystem::Remove(this); }

namespace {

// The definition's records; members left out keep these defaults.
struct MixerParameterRecord {
    std::string name;
    std::string group;
    float value = 0.0f; // dB
    bool exposed = false;
    ENGINE_JSON_FIELDS(name, group, value, exposed)
};

struct MixerSnapshotRecord {
    std::optional<std::string> name;
    std::map<std::string, float> values; // parameter -> dB
    ENGINE_JSON_FIELDS(name, values)
};

struct MixerRecord {
    std::string name = "Mixer";
    std::string updateMode = "NORMAL";
    // Optional because a missing list is an error, while an empty one is accepted.
    std::optional<std::vector<std::string>> groups;
    std::vector<MixerParameterRecord> parameters;
    std::vector<MixerSnapshotRecord> snapshots;
    std::optional<std::string> startSnapshot;
    ENGINE_JSON_FIELDS(name, updateMode, groups, parameters, snapshots, startSnapshot)
};

// A mixer made from its JSON text: read as a value whose codec builds the mixer.
struct MixerFromText {
    std::shared_ptr<AudioMixer> mixer;
};

std::string Index(std::size_t i) { return "[" + std::to_string(i) + "]"; }

} // namespace

} // namespace engine

// Lets the generic text reader produce a mixer through FromJson. It has to be declared before
// FromJsonText uses it.
template <> struct engine::codec::JsonCodec<engine::MixerFromText> {
    static bool Read(const Json& in, engine::MixerFromText& value, JsonReadError& error)
    {
        value.mixer = engine::AudioMixer::FromJson(in, error);
        return value.mixer != nullptr;
    }
};

namespace engine {

// Stops at the first problem and returns null. The place in the error is listed from the innermost
// part outwards: a bad third group gives "[2]", then "groups".
std::shared_ptr<AudioMixer> AudioMixer::FromJson(const Json& json, codec::JsonReadError& error)
{
    if (!codec::detail::IsObject(json)) {
        error = {"a mixer definition is an object", {}};
        return nullptr;
    }
    MixerRecord record;
    if (!codec::JsonCodec<MixerRecord>::Read(json, record, error))
        return nullptr;
    auto mixer = std::make_shared<AudioMixer>();
    mixer->m_name = record.name;
    if (record.updateMode == "UNSCALED_TIME") {
        mixer->m_updateMode = EAudioMixerUpdateMode::UNSCALED_TIME;
    } else if (record.updateMode != "NORMAL") {
        error = {"unknown updateMode \"" + record.updateMode + "\"", {"updateMode"}};
        return nullptr;
    }
    if (!record.groups) {
        error = {"a mixer needs its \"groups\"", {"groups"}};
        return nullptr;
    }
    for (std::size_t i = 0; i < record.groups->size(); ++i) {
        const std::string& text = (*record.groups)[i];
        if (text.empty() || mixer->FindGroup(text)) {
            error = {"group \"" + text + "\" is empty or repeated", {Index(i), "groups"}};
            return nullptr;
        }
        const auto slash = text.rfind('/');
        // A parent has to be listed before its children, since the lookup sees just the groups
        // added so far: "Master/Bgm" is accepted once "Master" is in the list.
        if (slash != std::string::npos && !mixer->FindGroup(text.substr(0, slash))) {
            error = {"group \"" + text + "\" comes before its parent", {Index(i), "groups"}};
            return nullptr;
        }
        mixer->m_groups.push_back(std::make_shared<AudioMixerGroup>(text, mixer.get()));
    }
    for (std::size_t i = 0; i < record.parameters.size(); ++i) {
        const MixerParameterRecord& item = record.parameters[i];
        Parameter parameter;
        parameter.name = item.name;
        parameter.group = item.group;
        parameter.defaultValue = parameter.value = item.value;
        parameter.exposed = item.exposed;
        // Names have to be unique because Find returns the first match, which would leave a second
        // parameter of the same name out of reach.
        if (parameter.name.empty() || mixer->Find(parameter.name) || !mixer->FindGroup(parameter.group)) {
            error = {"parameter \"" + parameter.name + "\" is repeated or names an unknown group",
                     {Index(i), "parameters"}};
            return nullptr;
        }
        mixer->m_parameters.push_back(parameter);
    }
    for (std::size_t i = 0; i < record.snapshots.size(); ++i) {
        MixerSnapshotRecord& item = record.snapshots[i];
        if (!item.name) {
            error = {"a snapshot needs a \"name\"", {Index(i), "snapshots"}};
            return nullptr;
        }
        auto snapshot = std::make_unique<AudioMixerSnapshot>(*item.name, mixer.get());
        if (mixer->FindSnapshot(snapshot->Name())) {
            error = {"snapshot \"" + snapshot->Name() + "\" is repeated", {Index(i), "snapshots"}};
            return nullptr;
        }
        // Each snapshot starts from all the defaults, and its listed values then overwrite some of
        // them, so the parameters have to be complete by now. With defaults A = 0 and B = -10, a
        // snapshot listing B = -30 ends up holding A = 0 and B = -30.
        for (const auto& parameter : mixer->m_parameters)
            snapshot->values[parameter.name] = parameter.defaultValue;
        for (const auto& [name, value] : item.values) {
            if (!mixer->Find(name)) {
                error = {"snapshot \"" + snapshot->Name() + "\" names unknown parameter \"" + name + "\"",
                         {name, "values", Index(i), "snapshots"}};
                return nullptr;
            }
            snapshot->values[name] = value;
        }
        // Held by pointer so that a snapshot keeps its address when the list grows; m_target and
        // the results of FindSnapshot are raw pointers to it.
        mixer->m_snapshots.push_back(std::move(snapshot));
    }
    if (record.startSnapshot) {
        const auto* start = mixer->FindSnapshot(*record.startSnapshot);
        if (!start) {
            error = {"unknown startSnapshot", {"startSnapshot"}};
            return nullptr;
        }
        // Length 0 applies the values before the mixer is returned. Without a start snapshot the
        // parameters keep their defaults and m_target stays null.
        mixer->TransitionToSnapshot(start, 0.0f);
    }
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::FromJsonText(std::string_view text, codec::JsonReadError& error)
{
    MixerFromText read;
    std::string parseError;
    // Just the parse failure gets its message here. A malformed definition is described by
    // FromJson, and the mixer is then null.
    if (codec::ReadJsonTextParts(text, read, parseError, error) == codec::EJsonTextRead::NOT_JSON) {
        error = {"not JSON: " + parseError, {}};
        return nullptr;
    }
    return read.mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::Load(AssetStore& store, std::string_view address)
{
    auto json = store.Load<Json>(address);
    if (!json)
        return nullptr;
    codec::JsonReadError error;
    auto mixer = FromJson(*json, error);
    if (!mixer)
        Log::Warning("[audio] mixer \"" + std::string(address) + "\": " + error.Describe());
    return mixer;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const
{
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    for (const auto& group : m_groups) {
        const std::string& path = group->Path();
        // The character after the prefix has to be a slash, so "Master" matches "Master/Bgm" but
        // not "MasterFx".
        if (path == subPath ||
            (path.size() > subPath.size() && path.compare(0, subPath.size(), subPath) == 0 &&
             path[subPath.size()] == '/'))
            out.push_back(group);
    }
    return out;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view path) const
{
    for (const auto& group : m_groups)
        if (group->Path() == path)
            return group;
    return nullptr;
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const
{
    for (const auto& snapshot : m_snapshots)
        if (snapshot->Name() == name)
            return snapshot.get();
    return nullptr;
}

AudioMixer::Parameter* AudioMixer::Find(std::string_view name)
{
    for (auto& parameter : m_parameters)
        if (parameter.name == name)
            return &parameter;
    return nullptr;
}

const AudioMixer::Parameter* AudioMixer::Find(std::string_view name) const
{
    return const_cast<AudioMixer*>(this)->Find(name);
}

bool AudioMixer::SetFloat(std::string_view name, float valueDb)
{
    Parameter* parameter = Find(name);
    if (!parameter || !parameter->exposed)
        return false;
    // The value is stored unclamped; the floor applies to a group's sum. Clearing moving takes the
    // parameter out of a running transition, whose next step would otherwise overwrite the value.
    parameter->value = valueDb;
    parameter->setByCode = true;
    parameter->moving = false;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& valueDb) const
{
    const Parameter* parameter = Find(name);
    if (!parameter || !parameter->exposed)
        return false;
    valueDb = parameter->value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name)
{
    Parameter* parameter = Find(name);
    if (!parameter || !parameter->exposed)
        return false;
    parameter->setByCode = false;
    // The parameter jumps to the target snapshot's value rather than joining a transition under
    // way, as SetFloat took it out of that. With no target it keeps the value set by code.
    if (m_target) {
        auto it = m_target->values.find(parameter->name);
        if (it != m_target->values.end())
            parameter->value = it->second;
    }
    return true;
}

std::optional<float> AudioMixer::ParameterValue(std::string_view name) const
{
    const Parameter* parameter = Find(name);
    if (!parameter)
        return std::nullopt;
    return parameter->value;
}

void AudioMixer::TransitionToSnapshot(const AudioMixerSnapshot* snapshot, float seconds)
{
    if (!snapshot || snapshot->Mixer() != this)
        return;
    // The target changes even for parameters held by code, so a later ClearFloat picks up the
    // newest snapshot's value.
    m_target = snapshot;
    for (auto& parameter : m_parameters) {
        if (parameter.setByCode)
            continue;
        auto it = snapshot->values.find(parameter.name);
        // Starting from the current value lets a transition that interrupts another carry on
        // without a jump.
        parameter.from = parameter.value;
        parameter.to = it != snapshot->values.end() ? it->second : parameter.defaultValue;
        parameter.moving = true;
    }
    // A negative length counts as 0, and the Step below then lands the values within this call.
    m_transitionLength = seconds > 0.0f ? seconds : 0.0;
    m_transitionLeft = m_transitionLength;
    if (m_transitionLeft <= 0.0)
        Step(0.0);
}

void AudioMixer::Step(double seconds)
{
    if (m_transitionLeft <= 0.0) {
        // A transition of length 0 lands at once.
        for (auto& parameter : m_parameters) {
            if (!parameter.moving)
                continue;
            parameter.value = parameter.to;
            parameter.moving = false;
        }
        return;
    }
    // Stopping at 0 keeps t from passing 1 when a frame overshoots the end. For a 2 second
    // transition from 0 to -20 dB, a first step of 0.5 leaves 1.5, so t is 0.25 and the value is
    // -5.
    m_transitionLeft = std::max(0.0, m_transitionLeft - seconds);
    const double t = m_transitionLength > 0.0 ? 1.0 - m_transitionLeft / m_transitionLength : 1.0;
    for (auto& parameter : m_parameters) {
        if (!parameter.moving)
            continue;
        parameter.value = static_cast<float>(parameter.from + (parameter.to - parameter.from) * t);
        if (m_transitionLeft <= 0.0)
            parameter.moving = false;
    }
}

// Walks up the path by cutting the last segment: "Master/Bgm", then "Master". The floor is applied
// once, after the sum, so a -90 dB child under a +20 dB parent gives -70, not -60.
float AudioMixer::GroupLevelDb(const AudioMixerGroup& group) const
{
    float level = 0.0f;
    std::string path = group.Path();
    while (true) {
        for (const auto& parameter : m_parameters)
            if (parameter.group == path)
                level += parameter.value;
        const auto slash = path.rfind('/');
        if (slash == std::string::npos)
            break;
        path.resize(slash);
    }
    return std::max(level, kMinDb);
}

} // namespace engine
