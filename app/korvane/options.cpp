/*
 * Turns the command line, and the scripts it names, into an Options value, reporting the first bad
 * usage on stderr. ParseOptions walks argv once; an input option and a script line both end in
 * ParseInput, so the two forms accept the same words and values. The small readers at the top
 * signal failure by their return value and print nothing, leaving the message to the caller that
 * knows the option or the script line. Inputs and screenshots are gathered in the order they are
 * met and sorted by time after the last argument. Checks that involve two options also wait until
 * then, so the order of the arguments does not matter to them.
 */
#include "app/korvane/options.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>

namespace korvane::app {
namespace {

// The longest script read; a play-through of many thousand lines stays far below it.
constexpr std::uintmax_t kMaxScriptBytes = 1u << 20;

// A finite number of 0 or more that fills the whole string: "6" and "0.5" read, "" and "6s" do
// not. As a negative value is refused, the -1 that Options starts frames and seconds with keeps
// meaning "not given".
bool ParseCount(const char* text, double& out)
{
    char* end = nullptr;
    out = std::strtod(text, &end);
    // end stays at text when no number was read, and points at the first leftover character
    // otherwise. strtod also accepts "inf" and "nan", hence the isfinite test.
    return end != text && *end == '\0' && std::isfinite(out) && out >= 0.0;
}

// A finite number, all of text.
bool ParseNumber(std::string_view text, double& out)
{
    // strtod skips leading blanks, so without this test "5, 7" would read as a pair; with it the
    // text stays a name.
    if (text.empty() || text.front() == ' ' || text.front() == '\t')
        return false;
    // A string_view need not end in a null character, which strtod relies on: the x of "540,960"
    // is followed by the comma, not by an end.
    const std::string copy(text);
    char* end = nullptr;
    out = std::strtod(copy.c_str(), &end);
    return end != copy.c_str() && *end == '\0' && std::isfinite(out);
}

// "X,Y": two numbers of at most a million pixels either way.
bool ParsePair(std::string_view text, engine::Vector2& out)
{
    // The bound also keeps both numbers well inside the range of float for the casts below.
    constexpr double kMostPixels = 1e6;
    const auto comma = text.find(',');
    double x = 0.0;
    double y = 0.0;
    // The missing comma is tested first because npos + 1 wraps to 0. A second comma fails too:
    // "1,2,3" leaves "2,3" as y, which is not a number.
    if (comma == std::string_view::npos || !ParseNumber(text.substr(0, comma), x) ||
        !ParseNumber(text.substr(comma + 1), y) || std::fabs(x) > kMostPixels || std::fabs(y) > kMostPixels)
        return false;
    // Written only on success, so a caller's vector keeps its value when the text is no pair.
    out = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// Where the pointer goes: text as given, and the screen point when it reads as "x,y".
void ReadSpot(std::string_view text, std::string& name, std::optional<engine::Vector2>& point)
{
    // The text is kept even when it is a point. point is only ever set here, never cleared, so the
    // caller has to pass an empty one for "no point" to mean a name.
    name = std::string(text);
    engine::Vector2 pair;
    if (ParsePair(text, pair))
        point = pair;
}

// The text without blanks at either end, as a view into the same characters. The carriage return
// is in the set because scripts are read as binary, where a line may end in \r\n.
std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r";
    const auto first = text.find_first_not_of(kSpace);
    // With nothing but blanks first would be npos, and substr would throw.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// A line without its comment: from a '#' at its start or after a space or tab.
std::string_view WithoutComment(std::string_view line)
{
    // The blank before it is what makes a '#' a comment: "press 6:item#2" stays whole, while
    // "press 6:item #2" is cut to "press 6:item ", whose last space Trim removes.
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
            return line.substr(0, i);
    return line;
}

// "SECONDS:REST"; false without a number of 0 or more before the colon or anything after it.
bool SplitTimed(std::string_view text, double& seconds, std::string& rest)
{
    // The first colon ends the time, so the rest may hold more of them: "10:slot_0_0:slot_1_2"
    // gives 10 and "slot_0_0:slot_1_2".
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || colon + 1 >= text.size())
        return false;
    const std::string time(text.substr(0, colon));
    if (!ParseCount(time.c_str(), seconds))
        return false;
    rest = std::string(text.substr(colon + 1));
    return true;
}

// Stable, so that entries with the same time keep the order in which they were given, across
// options and scripts alike. The comparison needs times that are not NaN, which ParseCount has
// refused.
template <class T> void SortByTime(std::vector<T>& list)
{
    std::stable_sort(list.begin(), list.end(), [](const T& a, const T& b) { return a.seconds < b.seconds; });
}

// The number in text[at, at + count), all digits; -1 otherwise.
int Digits(std::string_view text, std::size_t at, std::size_t count)
{
    // Keeps the loop inside the text. The counts asked for are 4 at most, so value cannot
    // overflow.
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

// Prints the reason and returns BAD_USAGE, so that a caller can report and leave in one statement.
// format must hold exactly one %s and no other conversion; arg is copied because %s needs a
// terminated string.
EParse Bad(const char* format, std::string_view arg)
{
    std::fprintf(stderr, format, std::string(arg).c_str());
    return EParse::BAD_USAGE;
}

} // namespace

// Returns an empty string on success and otherwise a reason that starts with the word itself, to
// which the callers add "--" or the script line. After a failure input may be partly filled and is
// to be dropped.
std::string ParseInput(std::string_view word, std::string_view value, ScheduledInput& input)
{
    // A fresh value, since ReadSpot leaves a point alone when the text is a name and an earlier
    // one would otherwise remain.
    input = ScheduledInput{};
    const std::string needs = std::string(word) + " needs ";
    std::string rest;
    // The result is not tested here, so that each word can answer with the form it needs and an
    // unknown word gets its own message. When the split fails rest stays empty.
    const bool timed = SplitTimed(value, input.seconds, rest);
    if (word == "press" || word == "key") {
        input.isKey = word == "key";
        if (!timed || (input.isKey && rest != "escape"))
            return needs + (input.isKey ? "SECONDS:escape" : "SECONDS:NAME");
        if (input.isKey)
            input.name = rest;
        else
            ReadSpot(rest, input.name, input.point);
        return {};
    }
    if (word == "drag") {
        input.gesture = EGesture::DRAG;
        // FROM ends at the first colon, so a colon further on belongs to TO. The test below
        // refuses an empty FROM (colon at 0) and an empty TO (colon at the end).
        const auto colon = rest.find(':');
        if (!timed || colon == std::string::npos || colon == 0 || colon + 1 == rest.size())
            return needs + "SECONDS:FROM:TO (each a NAME or x,y)";
        ReadSpot(std::string_view(rest).substr(0, colon), input.name, input.point);
        ReadSpot(std::string_view(rest).substr(colon + 1), input.to, input.toPoint);
        return {};
    }
    if (word == "hold" || word == "swipe") {
        const bool hold = word == "hold";
        input.gesture = hold ? EGesture::HOLD : EGesture::SWIPE;
        // Split at the last colon, unlike a drag: the duration or offset holds no colon, but the
        // name may. "3:a:b:0.5" has the rest "a:b:0.5", which gives the name "a:b" and 0.5
        // seconds.
        const auto colon = rest.rfind(':');
        const std::string_view last = colon == std::string::npos ? "" : std::string_view(rest).substr(colon + 1);
        // The order matters: the parsers write holdSeconds or offset before the value is compared
        // with 0. "0,-300" is a good swipe, straight down; "0,0" is refused because it would not
        // move.
        const bool good = timed && colon != std::string::npos && colon > 0 &&
            (hold ? ParseNumber(last, input.holdSeconds) && input.holdSeconds > 0.0
                  : ParsePair(last, input.offset) && input.offset.SqrMagnitude() > 0.0f);
        if (!good)
            return needs +
                (hold ? "SECONDS:NAME:DURATION (seconds, more than 0)"
                      : "SECONDS:NAME:DX,DY (pixels, y up, not both 0)");
        ReadSpot(std::string_view(rest).substr(0, colon), input.name, input.point);
        return {};
    }
    return "unknown input '" + std::string(word) + "' (press, key, drag, hold or swipe)";
}

// Appends to inputs in the order of the lines, without sorting. When a line is bad, the inputs of
// the lines before it are already in the list.
bool ParseScript(std::string_view text, std::string_view source, std::vector<ScheduledInput>& inputs,
                 std::string& error)
{
    std::size_t number = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto newline = text.find('\n', at);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        const std::string_view line = Trim(WithoutComment(text.substr(at, end - at)));
        // Steps over the newline. After a last line without one, at becomes size + 1, which ends
        // the loop as well.
        at = end + 1;
        // Blank and comment lines count too, so the number in an error matches the line in the
        // file.
        ++number;
        if (line.empty())
            continue;
        const auto space = line.find_first_of(" \t");
        const std::string_view word = line.substr(0, space);
        // A word alone gets an empty value, and ParseInput then answers with what the word needs.
        // Blanks inside the value are kept, so a name may contain spaces.
        const std::string_view value = space == std::string_view::npos ? "" : Trim(line.substr(space));
        ScheduledInput input;
        if (const std::string reason = ParseInput(word, value, input); !reason.empty()) {
            error = std::string(source) + ":" + std::to_string(number) + ": " + reason;
            return false;
        }
        inputs.push_back(std::move(input));
    }
    return true;
}

bool ReadScript(const std::filesystem::path& file, std::vector<ScheduledInput>& inputs, std::string& error)
{
    std::error_code code;
    // The overload with an error code reports a missing file through code instead of throwing. The
    // size is known before any text is read, so an oversized file is refused without loading it.
    const std::uintmax_t size = std::filesystem::file_size(file, code);
    if (code) {
        error = file.string() + ": cannot be read (" + code.message() + ")";
        return false;
    }
    if (size > kMaxScriptBytes) {
        error = file.string() + ": longer than " + std::to_string(kMaxScriptBytes) + " bytes";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that could not be opened has its fail bit set without the end-of-file bit, and ends
    // up here rather than passing as an empty script.
    if (!in && !in.eof()) {
        error = file.string() + ": cannot be read";
        return false;
    }
    return ParseScript(text, file.string(), inputs, error);
}

// Reads by fixed columns, so each field needs its full width: "2026-1-1T0:00:00Z" is refused.
std::optional<engine::UtcTime> ParseUtcTime(std::string_view text)
{
    // YYYY-MM-DDTHH:MM:SS, then an optional fraction and the Z of UTC.
    constexpr std::size_t kSecondsEnd = 19;
    // The length, at least 20 characters with the Z, is tested first because the fixed indexes
    // after it depend on it.
    if (text.size() < kSecondsEnd + 1 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text.back() != 'Z')
        return std::nullopt;
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int day = Digits(text, 8, 2);
    const int hour = Digits(text, 11, 2);
    const int minute = Digits(text, 14, 2);
    const int second = Digits(text, 17, 2);
    // Digits gives -1 for anything but digits, which the lower bounds catch. Months above 12 and
    // days above the month's length are left to date.ok(). A second of 60 is refused.
    if (year < 1970 || month < 1 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // Refuses days the calendar does not have, such as 2026-02-30.
    if (!date.ok())
        return std::nullopt;
    std::int64_t nanoseconds = 0;
    // The index of the Z. It equals kSecondsEnd when there is no fraction.
    const std::size_t fractionEnd = text.size() - 1;
    if (fractionEnd > kSecondsEnd) {
        // Without the point: in "2026-01-01T00:00:00.25Z" the Z is at 22, so 22 - 19 - 1 = 2
        // digits. A point with no digit after it gives 0 and is refused.
        const std::size_t digits = fractionEnd - kSecondsEnd - 1;
        if (text[kSecondsEnd] != '.' || digits < 1 || digits > 9)
            return std::nullopt;
        // Always nine rounds, with zeros for the places not given, so the result is in
        // nanoseconds: ".25" becomes 250000000.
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

// Goes to stdout, as asked-for output, while bad usage goes to stderr. The text is kept by hand,
// so a change to the options in ParseOptions needs one here.
void PrintUsage()
{
    std::puts("usage: korvane [options]\n"
              "  --headless               run without a window (also when no display is available)\n"
              "  --press SECONDS:NAME     press the named object at that game time (e.g. 6:goTouchScreen)\n"
              "  --key SECONDS:escape     press the back key at that game time\n"
              "  --drag SECONDS:FROM:TO   press on FROM, hold, move to TO (10 pixels a frame, half a second at\n"
              "                           least) and release there (e.g. 10:slot_0_0:slot_1_2)\n"
              "  --hold SECONDS:NAME:DURATION\n"
              "                           keep the named object pressed for DURATION seconds\n"
              "  --swipe SECONDS:NAME:DX,DY\n"
              "                           press the named object and flick DX,DY pixels (y up) in 0.1 s\n"
              "                           a NAME of any of these may be an x,y screen point (from the\n"
              "                           bottom-left of the 1080 x 1920 screen, y up); a pointer input due\n"
              "                           while another is under way starts when it is done\n"
              "  --script FILE            read inputs from FILE, one a line as the options above without\n"
              "                           their dashes (e.g. drag 10:slot_0_0:slot_1_2); # starts a comment\n"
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
              "  --tutorial               play the first-run tutorial in a run with inputs, --seconds or\n"
              "                           --frames too (a window run without them plays it anyway)\n"
              "  --help                   show this text\n"
              "With a display the game opens a window: the mouse is the finger, Escape the back key, and the\n"
              "run lasts until the window is closed (or --seconds / --frames / the inputs are done).\n"
              "Headless, without inputs (--press, --key, --drag, --hold, --swipe, --script), --seconds or\n"
              "--frames, the run accepts the terms (on a first start), touches the title a second after each\n"
              "shows and ends once the lobby is shown.");
}

// Stops at the first bad argument, or at --help, without looking at the ones after it. An option
// with a single value that is given twice keeps the last one; inputs, scripts and screenshots add
// up.
EParse ParseOptions(int argc, const char* const* argv, Options& options)
{
    // Kept apart from options.tutorial, whose default depends on options that may still follow.
    bool tutorialAsked = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option that needs a value but comes last matches none of the branches below and is
        // reported as unknown at the end of the loop.
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            PrintUsage();
            return EParse::HELP;
        }
        if (arg == "--headless" || arg == "--fresh") {
            (arg == "--headless" ? options.headless : options.fresh) = true;
            continue;
        }
        if (arg == "--tutorial") {
            tutorialAsked = true;
            continue;
        }
        if ((arg == "--frames" || arg == "--seconds") && hasValue) {
            double value = 0.0;
            if (!ParseCount(argv[++i], value))
                return Bad("korvane: %s needs a number of 0 or more\n", arg);
            (arg == "--frames" ? options.frames : options.seconds) = value;
            continue;
        }
        if ((arg == "--press" || arg == "--key" || arg == "--drag" || arg == "--hold" || arg == "--swipe") &&
            hasValue) {
            ScheduledInput input;
            // Without its two dashes the option is the word of a script line. The reason begins
            // with that word, so the format puts the dashes back: "--press needs SECONDS:NAME".
            if (const std::string reason = ParseInput(arg.substr(2), argv[++i], input); !reason.empty())
                return Bad("korvane: --%s\n", reason);
            options.inputs.push_back(std::move(input));
            continue;
        }
        if (arg == "--script" && hasValue) {
            std::string error;
            if (!ReadScript(argv[++i], options.inputs, error))
                return Bad("korvane: --script %s\n", error);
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
            // Base 10 is fixed, so a leading zero does not turn the number octal: "010" is 10.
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
            // Only the first colon splits, so a file path may contain colons itself.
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
    // The pairs are checked after the loop because either option may come first.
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
    // InputPlayer takes its inputs by time, while options and scripts may give them in any order.
    SortByTime(options.inputs);
    SortByTime(options.screenshots);
    // A negative seconds or frames means the option was not given, so "--seconds 0" counts as
    // given. With no options at all the tutorial is on; "--press 6:goTouchScreen" alone turns it
    // off, and adding --tutorial turns it on again.
    options.tutorial =
        tutorialAsked || (!options.headless && options.inputs.empty() && options.seconds < 0.0 && options.frames < 0.0);
    return EParse::RUN;
}

} // namespace korvane::app
