/*
 * Keeps the program-wide settings and flags in one static state behind S(). Quitting takes two
 * steps: Quit records the request and runs the listeners, which may take holds, and ShouldEndRun
 * later tells the run loop whether a hold still keeps it going. Pause and focus changes are stored
 * first and then handed to Lifecycle for dispatch.
 */
#include "engine/runtime/application.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/lifecycle.h"
#include "engine/runtime/time.h"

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
    double quitRequestedAt = 0.0; // real time of the first request
    std::vector<std::pair<int, std::function<void()>>> quitListeners;
    std::vector<int> quitHolds;
    // Listeners and holds draw from this one counter, so between two resets a listener id never
    // equals a hold id.
    int nextId = 1;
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
void Application::Quit()
{
    ApplicationState& s = S();
    if (s.quitRequested)
        return;
    // Set before the listeners run, so a listener that calls Quit again returns at once and nobody
    // is told twice.
    s.quitRequested = true;
    s.quitRequestedAt = Time::RealtimeSinceStartup();
    // A copy: a listener may add or remove listeners.
    const auto listeners = s.quitListeners;
    for (const auto& [id, listener] : listeners)
        if (listener)
            listener();
}

bool Application::IsQuitRequested() { return S().quitRequested; }

int Application::AddQuitListener(std::function<void()> listener)
{
    const int id = S().nextId++;
    S().quitListeners.emplace_back(id, std::move(listener));
    return id;
}

void Application::RemoveQuitListener(int id)
{
    auto& listeners = S().quitListeners;
    listeners.erase(
        std::remove_if(listeners.begin(), listeners.end(), [id](const auto& entry) { return entry.first == id; }),
        listeners.end());
}

int Application::HoldQuit()
{
    const int id = S().nextId++;
    S().quitHolds.push_back(id);
    return id;
}

// An unknown or already released id matches nothing and leaves the other holds in place.
void Application::ReleaseQuit(int hold)
{
    auto& holds = S().quitHolds;
    holds.erase(std::remove(holds.begin(), holds.end(), hold), holds.end());
}

int Application::QuitHoldCount() { return static_cast<int>(S().quitHolds.size()); }

bool Application::ShouldEndRun()
{
    const ApplicationState& s = S();
    if (!s.quitRequested)
        return false;
    // The real time read here moves as frames begin, not with the host's clock. With a request at
    // 5.0 s and a hold never released, this turns true in the first frame whose real time reaches
    // 15.0 s.
    return s.quitHolds.empty() || Time::RealtimeSinceStartup() - s.quitRequestedAt >= kQuitHoldLimitSeconds;
}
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
    // Stored before the dispatch, so a callback that reads IsPaused sees the new value and one
    // that sets the same value again triggers no second dispatch.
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

// Drops listeners and holds without calling them. Numbering restarts at 1, so an id from before a
// reset must not be used after it.
void Application::Reset() { S() = ApplicationState{}; }

} // namespace engine
