#include "game/player/records/game_player_pref.h"

#include <ctime>
#include <system_error>

#include "engine/log/log.h"
#include "engine/prefs/atomic_file.h"
#include "engine/runtime/device_clock.h"

namespace korvane {

namespace {

// How many "-n" names one second may use before keeping a copy gives up.
constexpr int kMaxCopyNames = 100;

std::string UtcStamp()
{
    const std::time_t t = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(engine::DeviceClock::UtcNow()));
    std::tm parts{};
    gmtime_r(&t, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof(buffer), "%Y%m%dT%H%M%SZ", &parts);
    return buffer;
}

} // namespace

bool GamePlayerPref::Save(const IJsonSerializable<>* system)
{
    if (!system)
        return true;
    // One buffer for every record (main thread only, like the store): once it has grown to the
    // largest record, a system that writes in place saves without allocating here.
    static std::string text;
    system->SaveJsonInto(text);
    if (text.empty())
        return true;
    return engine::Prefs::SetString(system->tableName(), text);
}

std::optional<std::filesystem::path> GamePlayerPref::KeepUnreadable(std::string_view table, std::string_view text)
{
    const std::filesystem::path& store = engine::Prefs::Store().FilePath();
    if (store.empty())
        return std::nullopt;
    const std::string base = (store.parent_path() / (std::string(table) + ".unreadable-" + UtcStamp())).string();
    std::filesystem::path target = base + ".json";
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(target, ec) && n <= kMaxCopyNames; ++n)
        target = base + "-" + std::to_string(n) + ".json";
    std::string error;
    if (std::filesystem::exists(target, ec) || !engine::WriteFileAtomically(target, text, &error)) {
        engine::Log::Error("the unreadable record \"" + std::string(table) + "\" could not be copied to " +
                           target.string() + (error.empty() ? std::string() : ": " + error));
        return std::nullopt;
    }
    return target;
}

} // namespace korvane
