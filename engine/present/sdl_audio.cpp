/*
 * Sync compares each audible source with the state kept from the previous call, starts, pauses or
 * stops mixer channels to match, and then plays the one-shots added to the audio log since. Both
 * steps get their sounds from one cache keyed by address. The constructor decides once whether
 * there is an output; without one, Sync and the destructor return at once.
 */
#include "engine/present/sdl_audio.h"

#include "engine/present/sdl_api.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"

namespace engine::present_detail {
namespace {

constexpr int kChannels = 32;

// Clamping first keeps the result within the mixer's range: 0.5 gives 64 of 128, and 1.7 gives
// 128.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

} // namespace

SdlAudio::SdlAudio(std::filesystem::path contentRoot) : m_contentRoot(std::move(contentRoot))
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("present: no audio device, the game is silent: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("present: no audio output, the game is silent: ") + Mix_GetError());
        // Undone here because the destructor skips its cleanup while m_open is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    m_open = true;
}

SdlAudio::~SdlAudio()
{
    if (!m_open)
        return;
    // Channels stop before the chunks they read from are freed.
    Mix_HaltChannel(-1);
    for (auto& [address, chunk] : m_chunks)
        if (chunk)
            Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const std::string& address)
{
    if (auto it = m_chunks.find(address); it != m_chunks.end())
        return it->second;
    Mix_Chunk* chunk = nullptr;
    const std::filesystem::path file = m_contentRoot / address;
    std::error_code error;
    if (!m_contentRoot.empty() && std::filesystem::is_regular_file(file, error)) {
        chunk = Mix_LoadWAV(file.string().c_str());
        if (!chunk)
            Log::Warning("present: cannot load the sound " + file.string() + ": " + Mix_GetError());
    }
    // A null is stored too, so a missing or broken file is looked for and warned about once.
    m_chunks[address] = chunk;
    return chunk;
}

void SdlAudio::Sync()
{
    if (!m_open)
        return;
    SyncSources();
    PlayOneShots();
}

void SdlAudio::SyncSources()
{
    // Entries move from m_sources to still as their sources are met; what remains in m_sources has
    // stopped and is halted below.
    std::map<int, Playing> still;
    for (const AudioSource* source : Object::FindObjectsOfType<AudioSource>()) {
        const bool playing = source->IsClipPlaying() || source->IsPaused();
        if (!playing || !source->Clip())
            continue;
        const std::string& clip = source->Clip()->address;
        Mix_Chunk* chunk = Chunk(clip);
        if (!chunk)
            continue;
        const int id = source->GetInstanceID();
        Playing state;
        if (auto it = m_sources.find(id); it != m_sources.end()) {
            state = it->second;
            m_sources.erase(it);
        }
        // A new clip, or the same one started again from the top, starts over.
        const bool restarted = state.clip != clip || source->PlayTime() + 1e-6 < state.playTime;
        // A play time falling from 2.0 to 0.1 restarts the sound; going from 2.0 to 2.1 leaves it
        // running.
        if (state.channel < 0 || restarted) {
            if (state.channel >= 0)
                Mix_HaltChannel(state.channel);
            state.channel = Mix_PlayChannel(-1, chunk, source->Loop() ? -1 : 0);
            state.clip = clip;
            state.paused = false;
        }
        // With no free channel the source is left out of still, so the next Sync tries again.
        if (state.channel < 0)
            continue;
        // A fresh start has paused set to false, so a source first met while paused is paused
        // right here.
        if (source->IsPaused() != state.paused) {
            state.paused = source->IsPaused();
            state.paused ? Mix_Pause(state.channel) : Mix_Resume(state.channel);
        }
        Mix_Volume(state.channel, MixVolume(source->EffectiveVolume()));
        state.playTime = source->PlayTime();
        still[id] = state;
    }
    for (const auto& [id, state] : m_sources)
        if (state.channel >= 0)
            Mix_HaltChannel(state.channel);
    m_sources = std::move(still);
}

void SdlAudio::PlayOneShots()
{
    const std::vector<AudioLogEntry>& entries = AudioLog::Entries();
    if (entries.size() < m_logRead)
        m_logRead = 0; // the log was cleared
    for (; m_logRead < entries.size(); ++m_logRead) {
        const AudioLogEntry& entry = entries[m_logRead];
        if (entry.event != EAudioEvent::ONE_SHOT)
            continue;
        if (Mix_Chunk* chunk = Chunk(entry.clip)) {
            const int channel = Mix_PlayChannel(-1, chunk, 0);
            if (channel >= 0)
                Mix_Volume(channel, MixVolume(entry.volume));
        }
    }
}

// Mix_Playing counts paused channels as well.
int SdlAudio::PlayingChannels() const { return m_open ? Mix_Playing(-1) : 0; }

} // namespace engine::present_detail
