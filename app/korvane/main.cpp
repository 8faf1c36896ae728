// The game's executable: runs the game headless and prints what a player would see, one line each
// with the game time. Without options it runs the start-up to the title as a first-time player
// would: it accepts the terms and touches the title, each a second after it showed, waits until
// the lobby is on screen and exits.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/korvane/presenter.h"
#include "engine/assets/asset_store.h"
#include "engine/input/input_driver.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/application.h"
#include "engine/runtime/headless_runner.h"
#include "engine/scene/scene_manager.h"
#include "game/core/scenes/game_scenes.h"
#include "game/core/scenes/scene_controller.h"
#include "game/online/error_handler.h"
#include "game/tables/loader/table_resources.h"

namespace {

constexpr double kAutoTouchDelay = 1.0;    // seconds the terms or title show before the automatic touch
constexpr double kDefaultRunLimit = 120.0; // seconds a default run may take to reach the lobby
constexpr double kAfterLastInput = 5.0;    // seconds a run with inputs goes on after the last one

struct ScheduledInput {
    double seconds = 0.0;
    std::string name; // an object to press, or "escape" for the back key
    bool isKey = false;
};

struct Options {
    double frames = -1.0;
    double seconds = -1.0;
    std::vector<ScheduledInput> inputs;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> contentRoot;
    bool fresh = false;
};

void PrintUsage()
{
    std::puts("usage: korvane [options]\n"
              "  --headless              run without a window (the only mode for now)\n"
              "  --press SECONDS:NAME    press the named object at that game time (e.g. 6:goTouchScreen)\n"
              "  --key SECONDS:escape    press the back key at that game time\n"
              "  --seconds S             end the run after S seconds\n"
              "  --frames N              end the run after N frames at 60 frames per second\n"
              "  --data-dir DIR          keep the preference store in DIR\n"
              "  --fresh                 start from an empty preference store\n"
              "  --content-root DIR      read the game's content from DIR\n"
              "  --help                  show this text\n"
              "Without --press, --key, --seconds or --frames the run accepts the terms (on a first start),\n"
              "touches the title a second after each shows and ends once the lobby is shown.");
}

bool ParseCount(const char* text, double& out)
{
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && out >= 0.0;
}

bool ParseInput(std::string_view text, bool isKey, ScheduledInput& out)
{
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || colon + 1 >= text.size())
        return false;
    const std::string time(text.substr(0, colon));
    if (!ParseCount(time.c_str(), out.seconds))
        return false;
    out.name = std::string(text.substr(colon + 1));
    out.isKey = isKey;
    return !isKey || out.name == "escape";
}

// 0: go on, 1: exit 0 (help), 2: bad usage.
int ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            PrintUsage();
            return 1;
        }
        if (arg == "--headless")
            continue;
        if (arg == "--fresh") {
            options.fresh = true;
            continue;
        }
        if ((arg == "--frames" || arg == "--seconds") && hasValue) {
            double value = 0.0;
            if (!ParseCount(argv[++i], value)) {
                std::fprintf(stderr, "korvane: %s needs a number of 0 or more\n", std::string(arg).c_str());
                return 2;
            }
            (arg == "--frames" ? options.frames : options.seconds) = value;
            continue;
        }
        if ((arg == "--press" || arg == "--key") && hasValue) {
            ScheduledInput input;
            if (!ParseInput(argv[++i], arg == "--key", input)) {
                std::fprintf(stderr, "korvane: %s needs SECONDS:%s\n", std::string(arg).c_str(),
                             arg == "--key" ? "escape" : "NAME");
                return 2;
            }
            options.inputs.push_back(std::move(input));
            continue;
        }
        if ((arg == "--data-dir" || arg == "--content-root") && hasValue) {
            (arg == "--data-dir" ? options.dataDir : options.contentRoot) = std::filesystem::path(argv[++i]);
            continue;
        }
        std::fprintf(stderr, "korvane: unknown option '%s' (see --help)\n", std::string(arg).c_str());
        return 2;
    }
    std::stable_sort(options.inputs.begin(), options.inputs.end(),
                     [](const ScheduledInput& a, const ScheduledInput& b) { return a.seconds < b.seconds; });
    return 0;
}

// The content folder: --content-root, else KORVANE_CONTENT_ROOT, else "content" next to the
// executable, else the build's content folder. The asset store and the table loads share it.
void InstallContentRoot(const Options& options)
{
    std::filesystem::path root = options.contentRoot ? *options.contentRoot : engine::AssetStore::FindContentRoot();
    std::error_code error;
    if (!options.contentRoot && !std::filesystem::is_directory(root / "Table", error))
        root = KORVANE_BUILD_CONTENT_DIR;
    engine::AssetStore::Main().SetContentRoot(root);
    Pellam::Table::TableResources::SetByteSource(std::make_shared<Pellam::Table::FolderByteSource>(root));
    Pellam::Table::TableResources::ClearTableKey();
}

void InstallPreferences(const Options& options)
{
    const std::optional<std::filesystem::path> folder = engine::ResolveDataFolder(options.dataDir);
    if (!folder) {
        std::fprintf(stderr, "korvane: no data folder is known (set HOME or use --data-dir); settings are not kept\n");
        engine::Prefs::Reset();
        return;
    }
    // A problem with the store (in use, unreadable, moved aside) is logged by Open.
    engine::PreferenceStore& store = engine::Prefs::Install(engine::PreferenceStore::Open(*folder));
    if (options.fresh)
        store.DeleteAll();
}

void PrintLine(double seconds, const std::string& line)
{
    std::printf("%8.2f  %s\n", seconds, line.c_str());
    std::fflush(stdout);
}

void ApplyInput(const ScheduledInput& input, double now)
{
    if (input.isKey) {
        PrintLine(now, "back key");
        engine::InputDriver::Key(engine::EKeyCode::ESCAPE);
        return;
    }
    engine::Vector2 point;
    if (!korvane::ScreenPresenter::FindPressPoint(input.name, point)) {
        PrintLine(now, "press " + input.name + ": nothing of that name is on screen");
        return;
    }
    PrintLine(now, "press " + input.name);
    engine::InputDriver::Press(point);
    engine::InputDriver::Release();
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (const int parsed = ParseOptions(argc, argv, options); parsed != 0)
        return parsed == 1 ? 0 : 2;
    const bool automatic = options.inputs.empty() && options.seconds < 0.0 && options.frames < 0.0;

    engine::HeadlessRunner runner;
    InstallContentRoot(options);
    InstallPreferences(options);
    korvane::ResetGameState();
    korvane::ErrorHandler::Install();
    korvane::RegisterGameScenes();
    engine::SceneManager::LoadSceneAsync(korvane::scene_name::kEntry);

    double limit = kDefaultRunLimit;
    if (options.seconds >= 0.0)
        limit = options.seconds;
    else if (options.frames >= 0.0)
        limit = options.frames * runner.FrameDelta();
    else if (!options.inputs.empty())
        limit = options.inputs.back().seconds + kAfterLastInput;

    korvane::ScreenPresenter presenter(PrintLine);
    std::size_t nextInput = 0;
    double autoTouchAt = -1.0;
    bool autoTouched = false;
    double autoAcceptAt = -1.0;
    bool autoAccepted = false;
    bool reachedLobby = false;
    std::int64_t frame = 0;
    while (!runner.HasQuit()) {
        const double now = static_cast<double>(frame) * runner.FrameDelta();
        if (now >= limit - 1e-9)
            break;
        for (; nextInput < options.inputs.size() && options.inputs[nextInput].seconds <= now + 1e-9; ++nextInput)
            ApplyInput(options.inputs[nextInput], now);
        if (automatic && !autoAccepted && autoAcceptAt >= 0.0 && now >= autoAcceptAt) {
            autoAccepted = true;
            ApplyInput({now, "uiPanelTerms/btnOk", false}, now);
        }
        if (automatic && !autoTouched && autoTouchAt >= 0.0 && now >= autoTouchAt) {
            autoTouched = true;
            ApplyInput({now, "goTouchScreen", false}, now);
        }
        runner.Step(1);
        ++frame;
        const double after = static_cast<double>(frame) * runner.FrameDelta();
        presenter.Observe(after);
        if (automatic && presenter.TermsShown() && autoAcceptAt < 0.0)
            autoAcceptAt = after + kAutoTouchDelay;
        if (automatic && presenter.TitleShown() && autoTouchAt < 0.0)
            autoTouchAt = after + kAutoTouchDelay;
        if (automatic && presenter.SceneName() == korvane::scene_name::kLobby &&
            !korvane::SceneController::instance()->IsChanging()) {
            reachedLobby = true;
            break;
        }
    }
    const double end = static_cast<double>(frame) * runner.FrameDelta();
    if (runner.HasQuit())
        PrintLine(end, "quit");

    // Leaving the game sends it to the background first, which keeps its settings.
    engine::Application::SetPaused(true);
    if (!engine::Prefs::Save())
        std::fprintf(stderr, "korvane: the preference store was not saved: %s\n",
                     engine::Prefs::Store().LastError().c_str());
    runner.Shutdown();

    if (automatic && !reachedLobby && !runner.HasQuit()) {
        std::fprintf(stderr, "korvane: the lobby was not reached within %.0f seconds\n", kDefaultRunLimit);
        return 1;
    }
    return 0;
}
