/*
 * Keeps one process-wide list of audio events in the order they were added, which the queries scan
 * from start to end.
 */
#include "engine/audio/audio_log.h"

namespace engine {
namespace {
std::vector<AudioLogEntry>& Store()
{
    // Allocated once and never deleted, so the log stays usable while other static objects are
    // destroyed at program exit.
    static auto* entries = new std::vector<AudioLogEntry>();
    return *entries;
}
} // namespace

const std::vector<AudioLogEntry>& AudioLog::Entries() { return Store(); }
void AudioLog::Add(AudioLogEntry entry) { Store().push_back(std::move(entry)); }
void AudioLog::Clear() { Store().clear(); }

std::vector<std::string> AudioLog::PlayedClips()
{
    std::vector<std::string> out;
    for (const auto& entry : Store())
        if (entry.event == EAudioEvent::PLAY || entry.event == EAudioEvent::ONE_SHOT)
            out.push_back(entry.clip);
    return out;
}

int AudioLog::CountOf(EAudioEvent event, std::string_view clip)
{
    int count = 0;
    for (const auto& entry : Store())
        if (entry.event == event && entry.clip == clip)
            ++count;
    return count;
}

} // namespace engine
