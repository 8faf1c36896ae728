// Plays the engine's audio model through SDL_mixer: each playing source's clip on a channel of
// its own (looping, paused and at the volume the source has), and every one-shot on a free
// channel. A clip is heard only when its sound file lies in the content folder at the clip's
// address; without one (or without an audio device) nothing is heard and nothing fails.
// Internal to engine/present.
#pragma once

#include <filesystem>
#include <map>
#include <string>

struct Mix_Chunk;

namespace engine::present_detail {

class SdlAudio {
public:
    // Opens the audio device; without one the player stays silent (logged once).
    explicit SdlAudio(std::filesystem::path contentRoot);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Brings the channels in step with the sources and starts the one-shots logged since the last call.
    void Sync();
    int PlayingChannels() const;

private:
    struct Playing {
        int channel = -1;
        std::string clip;
        double playTime = 0.0;
        bool paused = false;
    };
    Mix_Chunk* Chunk(const std::string& address);
    void SyncSources();
    void PlayOneShots();

    std::filesystem::path m_contentRoot;
    bool m_open = false;
    std::size_t m_logRead = 0;
    std::map<std::string, Mix_Chunk*> m_chunks; // null: no sound file
    std::map<int, Playing> m_sources;           // by source instance id
};

} // namespace engine::present_detail
