// The command line of the game: what a run does and how long it lasts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/runtime/application.h"
#include "engine/runtime/device_clock.h"

namespace korvane::app {

// What a pointer input does (a key input has no gesture).
enum class EGesture { PRESS, DRAG, HOLD, SWIPE };

// A press, a drag, a hold or a swipe of the pointer, or the back key, at a moment of game time.
// The pointer goes down on an object found by name or hierarchy path when the input starts (the
// centre of its rectangle), or on a screen point given as "x,y" (pixels from the bottom-left, y up).
struct ScheduledInput {
    double seconds = 0.0;
    std::string name; // where the pointer goes down, as given, or "escape" for the back key
    bool isKey = false;
    EGesture gesture = EGesture::PRESS;
    std::optional<engine::Vector2> point{}; // name, read as a screen point
    std::string to{};                       // a drag's release: an object or "x,y", as given
    std::optional<engine::Vector2> toPoint{};
    double holdSeconds = 0.0; // how long a hold keeps the pointer down
    engine::Vector2 offset{}; // a swipe's movement, pixels with y up
};

struct ScheduledScreenshot {
    double seconds = 0.0;
    std::filesystem::path file;
};

struct Options {
    double frames = -1.0;
    double seconds = -1.0;
    std::vector<ScheduledInput> inputs;           // by time (the options' and the scripts' together)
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
    // The first-run tutorial in the lobby. The command line turns it on with --tutorial, and for a
    // run that a person plays (a window without inputs, --seconds or --frames); runs that script
    // their inputs leave it out unless asked.
    bool tutorial = false;
};

enum class EParse { RUN, HELP, BAD_USAGE };

// One input as an option gives it without its dashes, and a script line: word is press, key,
// drag, hold or swipe and value what follows it (e.g. "10:slot_0_0:slot_1_2"). "" when it reads,
// else what the word needs (e.g. "drag needs SECONDS:FROM:TO").
std::string ParseInput(std::string_view word, std::string_view value, ScheduledInput& input);
// The inputs of a script, one a line in the form of ParseInput ("press 6:goTouchScreen"); blank
// lines and comments from a '#' (at the start or after a space) are skipped. false at the first
// bad line, with "SOURCE:LINE: reason" in error. The text is data only: nothing in it runs.
bool ParseScript(std::string_view text, std::string_view source, std::vector<ScheduledInput>& inputs,
                 std::string& error);
// The same over a file's text (a missing, unreadable or oversized file is an error too).
bool ReadScript(const std::filesystem::path& file, std::vector<ScheduledInput>& inputs, std::string& error);

// Reads argv into options; the reason of a bad usage goes to stderr.
EParse ParseOptions(int argc, const char* const* argv, Options& options);
void PrintUsage();
// "YYYY-MM-DDTHH:MM:SS[.fraction]Z" (ISO 8601 in UTC, from 1970 on); nothing for anything else.
std::optional<engine::UtcTime> ParseUtcTime(std::string_view text);

} // namespace korvane::app
