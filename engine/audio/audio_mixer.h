// The audio mixer model: groups by path ("Master", "Master/Bgm", "Master/Fx"), parameters in
// decibels (each one a volume stage of a group; some exposed to code by name), and snapshots
// that hold a value per parameter and are reached with timed transitions.
//
// A parameter is driven by the snapshots until code sets it (SetFloat); from then on only code
// changes it, until ClearFloat hands it back to the snapshots. A group's level is the sum of its
// own parameters and its parent's level, in dB. Transitions run on the mixer's update clock
// (game time by default, so they halt while the time scale is 0), stepped once per frame.
//
// Definition (a settings asset):
//   {"name": "InGameMixer", "updateMode": "NORMAL" | "UNSCALED_TIME",
//    "groups": ["Master", "Master/Bgm", "Master/Fx"],
//    "parameters": [{"name": "MasterVol", "group": "Master", "value": 0, "exposed": true}, ...],
//    "snapshots": [{"name": "Default", "values": {"BgmLevel": 0}}, ...],
//    "startSnapshot": "Default"}
// A snapshot lacking a parameter holds the parameter's own "value" for it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/codec/json_fields.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string path, AudioMixer* mixer) : m_path(std::move(path)), m_mixer(mixer) {}
    // The last segment of the path ("Bgm").
    std::string Name() const;
    const std::string& Path() const { return m_path; }
    AudioMixer* Mixer() const { return m_mixer; }
    // The group's level in dB (its parameters plus its parent's level).
    float LevelDb() const;

private:
    std::string m_path;
    AudioMixer* m_mixer;
};

class AudioMixerSnapshot {
public:
    AudioMixerSnapshot(std::string name, AudioMixer* mixer) : m_name(std::move(name)), m_mixer(mixer) {}
    const std::string& Name() const { return m_name; }
    AudioMixer* Mixer() const { return m_mixer; }
    // Moves every snapshot-driven parameter of the mixer to this snapshot's value over seconds.
    void TransitionTo(float seconds);
    std::map<std::string, float, std::less<>> values; // parameter -> dB

private:
    std::string m_name;
    AudioMixer* m_mixer;
};

enum class EAudioMixerUpdateMode { NORMAL, UNSCALED_TIME };

class AudioMixer {
public:
    static constexpr float kMinDb = -80.0f;

    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // A mixer from its definition, read by the record rule (engine/codec/json_record.h); null, with
    // the place and the reason in `error`, for a malformed one.
    static std::shared_ptr<AudioMixer> FromJson(const Json& json, codec::JsonReadError& error);
    // The same from the definition's JSON text; a text that is not JSON fails with the parser's reason.
    static std::shared_ptr<AudioMixer> FromJsonText(std::string_view text, codec::JsonReadError& error);
    // The definition at a settings-asset address; a new mixer per call (mixers hold live state).
    static std::shared_ptr<AudioMixer> Load(AssetStore& store, std::string_view address);

    const std::string& Name() const { return m_name; }
    EAudioMixerUpdateMode UpdateMode() const { return m_updateMode; }
    void SetUpdateMode(EAudioMixerUpdateMode mode) { m_updateMode = mode; }

    // Groups whose path is subPath or lies below it ("Master" gives the master group and every
    // group under it), in definition order.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view path) const;
    AudioMixerSnapshot* FindSnapshot(std::string_view name) const;

    // Exposed parameters only; false for an unknown or unexposed name.
    bool SetFloat(std::string_view name, float valueDb);
    bool GetFloat(std::string_view name, float& valueDb) const;
    bool ClearFloat(std::string_view name);
    // Any parameter's current value (tests, the presenter).
    std::optional<float> ParameterValue(std::string_view name) const;

    void TransitionToSnapshot(const AudioMixerSnapshot* snapshot, float seconds);
    // The snapshot of the last transition (the start snapshot before any).
    const AudioMixerSnapshot* TargetSnapshot() const { return m_target; }
    bool IsTransitioning() const { return m_transitionLeft > 0.0; }

    float GroupLevelDb(const AudioMixerGroup& group) const;

    // Advances a running transition by seconds of the mixer's clock.
    void Step(double seconds);

private:
    struct Parameter {
        std::string name;
        std::string group;
        float value = 0.0f;
        float defaultValue = 0.0f;
        bool exposed = false;
        bool setByCode = false;
        float from = 0.0f;
        float to = 0.0f;
        bool moving = false;
    };
    Parameter* Find(std::string_view name);
    const Parameter* Find(std::string_view name) const;

    std::string m_name;
    EAudioMixerUpdateMode m_updateMode = EAudioMixerUpdateMode::NORMAL;
    std::vector<std::shared_ptr<AudioMixerGroup>> m_groups;
    std::vector<Parameter> m_parameters;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> m_snapshots;
    const AudioMixerSnapshot* m_target = nullptr;
    double m_transitionLength = 0.0;
    double m_transitionLeft = 0.0;
};

// dB to a linear factor (10^(dB/20)); kMinDb and below count as silence (0).
float DecibelToLinear(float db);

} // namespace engine
