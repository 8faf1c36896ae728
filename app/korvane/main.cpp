// The game's executable: boots the entry scene through the headless runner and steps it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/runtime/application.h"
#include "engine/runtime/headless_runner.h"
#include "engine/scene/scene_manager.h"

namespace {

constexpr const char* kEntryScene = "Entry";
constexpr int kDefaultFrames = 60;

void PrintUsage()
{
    std::puts("usage: korvane [--headless] [--frames N | --seconds S] [--help]\n"
              "  --headless    run without a window (the only mode for now)\n"
              "  --frames N    step N frames at 60 frames per second, then exit (default 60)\n"
              "  --seconds S   step S seconds of frames, then exit\n"
              "  --help        show this text");
}

bool ParseCount(const char* text, double& out)
{
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && out >= 0.0;
}

} // namespace

int main(int argc, char** argv)
{
    double frames = kDefaultFrames;
    double seconds = -1.0;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintUsage();
            return 0;
        }
        if (arg == "--headless")
            continue;
        if ((arg == "--frames" || arg == "--seconds") && i + 1 < argc) {
            double value = 0.0;
            if (!ParseCount(argv[++i], value)) {
                std::fprintf(stderr, "korvane: %s needs a number of 0 or more\n", std::string(arg).c_str());
                return 2;
            }
            (arg == "--frames" ? frames : seconds) = value;
            continue;
        }
        std::fprintf(stderr, "korvane: unknown option '%s' (see --help)\n", std::string(arg).c_str());
        return 2;
    }

    engine::HeadlessRunner runner;
    engine::SceneManager::RegisterScene(kEntryScene, [] {});
    engine::SceneManager::LoadSceneAsync(kEntryScene);
    if (seconds >= 0.0)
        runner.StepSeconds(seconds);
    else
        runner.Step(static_cast<int>(frames));
    const bool entered = engine::SceneManager::GetActiveScene().Name() == kEntryScene;
    runner.Shutdown();
    if (!entered && (seconds > 0.0 || frames >= 1.0)) {
        std::fprintf(stderr, "korvane: the entry scene did not load\n");
        return 1;
    }
    return 0;
}
