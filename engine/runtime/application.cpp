#include "engine/runtime/application.h"

#include "engine/core/lifecycle.h"

#ifndef KORVANE_VERSION
#define KORVANE_VERSION "0.0.0"
#endif

namespace engine {
namespace {

struct ApplicationState {
    std::string version = KORVANE_VERSION;
    EPlatformKind platform = EPlatformKind::DESKTOP;
    ESystemLanguage language = ESystemLanguage::ENGLISH;
    int targetFrameRate = -1;
    bool quitRequested = false;
    bool paused = false;
    bool focused = true;
};

ApplicationState& S()
{
    static ApplicationState state;
    return state;
}

} // namespace

const std::string& Application::Version() { return S().version; }
void Application::SetVersion(std::string version) { S().version = std::move(version); }
void Application::Quit() { S().quitRequested = true; }
bool Application::IsQuitRequested() { return S().quitRequested; }
EPlatformKind Application::Platform() { return S().platform; }
void Application::SetPlatform(EPlatformKind platform) { S().platform = platform; }
bool Application::IsMobilePlatform() { return S().platform != EPlatformKind::DESKTOP; }
int Application::TargetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { S().targetFrameRate = framesPerSecond; }
ESystemLanguage Application::SystemLanguage() { return S().language; }
void Application::SetSystemLanguage(ESystemLanguage language) { S().language = language; }
bool Application::IsPaused() { return S().paused; }
bool Application::IsFocused() { return S().focused; }

void Application::SetPaused(bool paused)
{
    if (S().paused == paused)
        return;
    S().paused = paused;
    Lifecycle::DispatchApplicationPause(paused);
}

void Application::SetFocused(bool focused)
{
    if (S().focused == focused)
        return;
    S().focused = focused;
    Lifecycle::DispatchApplicationFocus(focused);
}

void Application::Reset() { S() = ApplicationState{}; }

} // namespace engine
