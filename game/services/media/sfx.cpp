/*
 * Finds the audio source of a sound component and hands playback to the sound controller, which
 * starts the clip. The table variant takes type, address and clip from a Sound row when its key is
 * refreshed. Without a controller, Play does nothing.
 */
#include "game/services/media/sfx.h"

#include "engine/core/game_object.h"
#include "game/services/media/sound_controller.h"
#include "game/tables/tables.h"

namespace korvane {

engine::AudioSource* Sfx::Source()
{
    // Once Awake has set bInit, an object without an audio source is not searched again at each
    // call.
    if (!m_source && !bInit)
        m_source = GetComponent<engine::AudioSource>();
    return m_source.Get();
}

void Sfx::Awake()
{
    bInit = true;
    m_source = GetComponent<engine::AudioSource>();
}

void Sfx::OnEnable()
{
    if (!bInit || !PlayOnEnable)
        return;
    Play();
}

void Sfx::Play()
{
    if (SoundController* controller = SoundController::instance())
        controller->PlaySfx(this, false);
}

void SfxUsingTable::SetKey(std::string key)
{
    Key = std::move(key);
    Refresh();
}

void SfxUsingTable::Refresh()
{
    Row = Vessa::Tables::Sound().Get(Key);
    if (Row) {
        Type = Row->Type;
        SoundController* controller = SoundController::instance();
        Clip = controller ? controller->GetClip(Row->Addr) : nullptr;
    } else {
        Clip = nullptr;
    }
    // Source() has to run before bInit is set, since a set bInit stops its lookup.
    if (engine::AudioSource* source = Source())
        source->SetClip(Clip);
    bInit = true;
}

const std::string& SfxUsingTable::PlayAddress() const { return Row ? Row->Addr : ClipAddr; }

void SfxUsingTable::ApplyLoadTable()
{
    if (Vessa::Tables::Sound().Count() == 0)
        Vessa::Tables::LoadFromResources();
}

std::vector<std::string> SfxUsingTable::GetDropDownForEditor()
{
    ApplyLoadTable();
    std::vector<std::string> keys;
    for (const auto& row : Vessa::Tables::Sound())
        keys.push_back(row.Key);
    return keys;
}

} // namespace korvane
