// The command line of the game: what a run does and how long it lasts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/application.h"
#include "engine/runtime/device_clock.h"

namespace korvane::app {

struct ScheduledInput {
    double seconds = 0.0;
    std::string name; // an object to press, or "escape" for the back key
    bool isKey = false;
};

struct ScheduledScreenshot {
    double seconds = 0.0;
    std::filesystem::path file;
};

struct Options {
    double frames = -1.0;
    double seconds = -1.0;
    std::vector<ScheduledInput> inputs;           // by time
    std::vector<ScheduledScreenshot> screenshots; // by time
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> contentRoot;
    bool fresh = false;
    bool headless = false;
    // "http://127.0.0.1:PORT": local data off, every request to that backend.
    std::optional<std::string> backend;
    // The phone the run stands for (its sign-in, ads and store paths), desktop unless given.
    engine::EPlatformKind platform = engine::EPlatformKind::DESKTOP;
    // A file that scripts the stand-ins of the phone's services (see platform_services.h).
    std::optional<std::filesystem::path> services;
    // Start in the stage of this Stage row (the player loaded from the store), with this seed.
    std::optional<std::string> stage;
    std::optional<std::uint64_t> seed;
    // Start in the authoring scene: this Stage row's waves against one dice (the given one, else
    // the first royal dice), no save data. Without --seconds or --frames it ends at the clear.
    std::optional<std::string> edit;
    std::optional<std::string> dice;
    // A manual device clock from this UTC time that moves with the frames, for runs that print the
    // same every time; without it the run keeps the device's own clock.
    std::optional<engine::UtcTime> clock;
};

enum class EParse { RUN, HELP, BAD_USAGE };

// Reads argv into options; the reason of a bad usage goes to stderr.
EParse ParseOptions(int argc, const char* const* argv, Options& options);
void PrintUsage();
// "YYYY-MM-DDTHH:MM:SS[.fraction]Z" (ISO 8601 in UTC, from 1970 on); nothing for anything else.
std::optional<engine::UtcTime> ParseUtcTime(std::string_view text);

} // namespace korvane::app
