// Sfx: a sound effect on an object with an audio source, played through the sound controller when
// the object is enabled (PlayOnEnable) or on Play(). SfxUsingTable takes its sound from a row of
// the Sound table by key.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_types.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/tables/rows/row_sound.h"
#include "game/tables/rows/table_enums.h"

namespace korvane {

enum class ESfxPlayType { ONE_SHOT = 0, LOOP = 1 };

class Sfx : public engine::Behaviour {
public:
    ESoundType Type = ESoundType::FX;
    ESfxPlayType PlayType = ESfxPlayType::ONE_SHOT;
    std::string ClipAddr;
    bool PlayOnEnable = true;
    bool bInit = false;

    // The object's audio source (looked up on first use before the component wakes).
    engine::AudioSource* Source();
    void Play();
    // The mute hook of registered components; effects are silenced through the mixer instead.
    virtual void SetState(bool mute) { (void)mute; }
    // The address the controller plays.
    virtual const std::string& PlayAddress() const { return ClipAddr; }

protected:
    void Awake() override;
    void OnEnable() override;

    engine::Ref<engine::AudioSource> m_source;
};

class SfxUsingTable : public Sfx {
public:
    std::string Key;
    const Vessa::RowSound* Row = nullptr;
    engine::AssetPtr<engine::AudioClip> Clip;

    // Sets the key and refreshes.
    void SetKey(std::string key);
    // Reads the Sound row of Key: its type, its clip (also put on the audio source).
    void Refresh();
    void Initilize() { Refresh(); }
    // The row's address once a row was found, else ClipAddr.
    const std::string& PlayAddress() const override;

    // Loads every table when the Sound table is empty.
    static void ApplyLoadTable();
    // Every Sound key.
    static std::vector<std::string> GetDropDownForEditor();

    operator engine::AudioSource*() { return Source(); }
    operator engine::AssetPtr<engine::AudioClip>() const { return Clip; }
};

} // namespace korvane
