#include "app/korvane/options.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace korvane::app {
namespace {

bool ParseCount(const char* text, double& out)
{
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && out >= 0.0;
}

// "SECONDS:REST"; false without a number of 0 or more before the colon or anything after it.
bool SplitTimed(std::string_view text, double& seconds, std::string& rest)
{
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || colon + 1 >= text.size())
        return false;
    const std::string time(text.substr(0, colon));
    if (!ParseCount(time.c_str(), seconds))
        return false;
    rest = std::string(text.substr(colon + 1));
    return true;
}

template <class T> void SortByTime(std::vector<T>& list)
{
    std::stable_sort(list.begin(), list.end(), [](const T& a, const T& b) { return a.seconds < b.seconds; });
}

// The number in text[at, at + count), all digits; -1 otherwise.
int Digits(std::string_view text, std::size_t at, std::size_t count)
{
    if (at + count > text.size())
        return -1;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

EParse Bad(const char* format, std::string_view arg)
{
    std::fprintf(stderr, format, std::string(arg).c_str());
    return EParse::BAD_USAGE;
}

} // namespace

std::optional<engine::UtcTime> ParseUtcTime(std::string_view text)
{
    // YYYY-MM-DDTHH:MM:SS, then an optional fraction and the Z of UTC.
    constexpr std::size_t kSecondsEnd = 19;
    if (text.size() < kSecondsEnd + 1 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text.back() != 'Z')
        return std::nullopt;
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int day = Digits(text, 8, 2);
    const int hour = Digits(text, 11, 2);
    const int minute = Digits(text, 14, 2);
    const int second = Digits(text, 17, 2);
    if (year < 1970 || month < 1 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok())
        return std::nullopt;
    std::int64_t nanoseconds = 0;
    const std::size_t fractionEnd = text.size() - 1;
    if (fractionEnd > kSecondsEnd) {
        const std::size_t digits = fractionEnd - kSecondsEnd - 1;
        if (text[kSecondsEnd] != '.' || digits < 1 || digits > 9)
            return std::nullopt;
        for (std::size_t i = 0; i < 9; ++i) {
            const int digit = i < digits ? Digits(text, kSecondsEnd + 1 + i, 1) : 0;
            if (digit < 0)
                return std::nullopt;
            nanoseconds = nanoseconds * 10 + digit;
        }
    }
    return engine::UtcTime(std::chrono::sys_days(date)) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
        std::chrono::seconds(second) + std::chrono::nanoseconds(nanoseconds);
}

void PrintUsage()
{
    std::puts("usage: korvane [options]\n"
              "  --headless               run without a window (also when no display is available)\n"
              "  --press SECONDS:NAME     press the named object at that game time (e.g. 6:goTouchScreen)\n"
              "  --key SECONDS:escape     press the back key at that game time\n"
              "  --screenshot SECONDS:FILE write the frame drawn at that game time as a PNG\n"
              "  --seconds S              end the run after S seconds\n"
              "  --frames N               end the run after N frames at 60 frames per second\n"
              "  --data-dir DIR           keep the preference store in DIR\n"
              "  --fresh                  start from an empty preference store\n"
              "  --content-root DIR       read the game's content from DIR\n"
              "  --backend URL            use the backend at URL (e.g. http://127.0.0.1:3355) instead of local data\n"
              "  --platform NAME          run as android, ios or desktop (the default)\n"
              "  --services FILE          script the phone's sign-in, ads and store services from FILE (JSON)\n"
              "  --stage KEY              start in the stage of that Stage row (e.g. stage_00)\n"
              "  --seed N                 seed the game's random draws with N\n"
              "  --edit KEY               play that Stage row's waves against one dice, without save data\n"
              "  --dice KEY               the dice of --edit (default: the first royal dice)\n"
              "  --clock UTC-TIME         run on a clock that starts at that UTC time (e.g. 2026-01-01T00:00:00Z)\n"
              "                           and moves with the frames, so that runs repeat; else the device's clock\n"
              "  --help                   show this text\n"
              "With a display the game opens a window: the mouse is the finger, Escape the back key, and the\n"
              "run lasts until the window is closed (or --seconds / --frames / the inputs are done).\n"
              "Headless, without --press, --key, --seconds or --frames, the run accepts the terms (on a first\n"
              "start), touches the title a second after each shows and ends once the lobby is shown.");
}

EParse ParseOptions(int argc, const char* const* argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            PrintUsage();
            return EParse::HELP;
        }
        if (arg == "--headless" || arg == "--fresh") {
            (arg == "--headless" ? options.headless : options.fresh) = true;
            continue;
        }
        if ((arg == "--frames" || arg == "--seconds") && hasValue) {
            double value = 0.0;
            if (!ParseCount(argv[++i], value))
                return Bad("korvane: %s needs a number of 0 or more\n", arg);
            (arg == "--frames" ? options.frames : options.seconds) = value;
            continue;
        }
        if ((arg == "--press" || arg == "--key") && hasValue) {
            ScheduledInput input;
            input.isKey = arg == "--key";
            if (!SplitTimed(argv[++i], input.seconds, input.name) || (input.isKey && input.name != "escape"))
                return Bad(input.isKey ? "korvane: %s needs SECONDS:escape\n" : "korvane: %s needs SECONDS:NAME\n",
                           arg);
            options.inputs.push_back(std::move(input));
            continue;
        }
        if (arg == "--stage" && hasValue) {
            options.stage = std::string(argv[++i]);
            continue;
        }
        if ((arg == "--edit" || arg == "--dice") && hasValue) {
            (arg == "--edit" ? options.edit : options.dice) = std::string(argv[++i]);
            continue;
        }
        if (arg == "--seed" && hasValue) {
            char* end = nullptr;
            const char* text = argv[++i];
            const unsigned long long value = std::strtoull(text, &end, 10);
            if (!*text || *end)
                return Bad("korvane: %s needs a whole number\n", arg);
            options.seed = value;
            continue;
        }
        if (arg == "--clock" && hasValue) {
            const std::string_view text = argv[++i];
            options.clock = ParseUtcTime(text);
            if (!options.clock)
                return Bad("korvane: --clock needs a UTC time such as 2026-01-01T00:00:00Z, not '%s'\n", text);
            continue;
        }
        if (arg == "--screenshot" && hasValue) {
            ScheduledScreenshot shot;
            std::string file;
            if (!SplitTimed(argv[++i], shot.seconds, file))
                return Bad("korvane: %s needs SECONDS:FILE\n", arg);
            shot.file = file;
            options.screenshots.push_back(std::move(shot));
            continue;
        }
        if (arg == "--backend" && hasValue) {
            options.backend = std::string(argv[++i]);
            continue;
        }
        if (arg == "--platform" && hasValue) {
            const std::string_view name = argv[++i];
            if (name == "android")
                options.platform = engine::EPlatformKind::ANDROID;
            else if (name == "ios")
                options.platform = engine::EPlatformKind::IOS;
            else if (name == "desktop")
                options.platform = engine::EPlatformKind::DESKTOP;
            else
                return Bad("korvane: --platform needs android, ios or desktop, not '%s'\n", name);
            continue;
        }
        if (arg == "--services" && hasValue) {
            options.services = std::filesystem::path(argv[++i]);
            continue;
        }
        if ((arg == "--data-dir" || arg == "--content-root") && hasValue) {
            (arg == "--data-dir" ? options.dataDir : options.contentRoot) = std::filesystem::path(argv[++i]);
            continue;
        }
        return Bad("korvane: unknown option '%s' (see --help)\n", arg);
    }
    if (options.edit && options.stage) {
        std::fprintf(stderr, "korvane: --edit and --stage cannot be given together\n");
        return EParse::BAD_USAGE;
    }
    if (options.clock && options.backend) {
        // The backend's replies set the game clock to the server's time whatever the device says.
        std::fprintf(stderr, "korvane: --clock cannot be given with --backend\n");
        return EParse::BAD_USAGE;
    }
    if (options.dice && !options.edit) {
        std::fprintf(stderr, "korvane: --dice needs --edit\n");
        return EParse::BAD_USAGE;
    }
    SortByTime(options.inputs);
    SortByTime(options.screenshots);
    return EParse::RUN;
}

} // namespace korvane::app
