// What the audio model played, for tests and diagnostics: headless runs play no sound, but every
// start, one-shot, pause and stop of a source is recorded here with the clip and the frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class EAudioEvent { PLAY, ONE_SHOT, PAUSE, UNPAUSE, STOP };

struct AudioLogEntry {
    EAudioEvent event;
    std::string source;  // the source's game object name
    std::string clip;    // the clip's address, empty without a clip
    std::string group;   // the output group's path, empty without one
    float volume = 0.0f; // the source's volume (times the one-shot's scale)
    std::int64_t frame = 0;
};

class AudioLog {
public:
    static const std::vector<AudioLogEntry>& Entries();
    static void Add(AudioLogEntry entry);
    static void Clear();
    // The clips of the PLAY and ONE_SHOT entries, in order.
    static std::vector<std::string> PlayedClips();
    static int CountOf(EAudioEvent event, std::string_view clip);
};

} // namespace engine
