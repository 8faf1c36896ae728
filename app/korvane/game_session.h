// One run of the game: the engine's runner, the content and preference store, the scenes from the
// entry screen on, the presenters (the text lines always; the window when there is one, else an
// off-screen one for screenshots), the inputs and screenshots the options schedule, and, headless
// without inputs, the first-time player who accepts the terms and touches the title.
//
//     GameSession session(options, windowOptions);
//     while (!session.Finished())
//         session.StepFrame();
//     return session.Finish();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/korvane/input_player.h"
#include "app/korvane/options.h"
#include "engine/present/presenter.h"
#include "engine/present/sdl_presenter.h"
#include "engine/present/text_presenter.h"
#include "engine/reactive/signal.h"
#include "engine/runtime/headless_runner.h"

namespace korvane::app {

struct SessionSetup {
    // Open a window when a display is there (unless the options say headless).
    bool allowWindow = true;
    engine::SdlPresenterOptions window; // its content root and viewport rule are filled in
    // Wait out the rest of each 1/60 s frame when the display's refresh did not (windows only).
    bool paceFrames = true;
    // Where the text lines go (stdout by default).
    engine::TextPresenter::Sink sink;
};

class GameSession {
public:
    static constexpr double kAutoTouchDelay = 1.0;    // seconds the terms or title show before the automatic touch
    static constexpr double kDefaultRunLimit = 120.0; // seconds a default run may take to reach the lobby
    static constexpr double kAfterLastInput = 5.0;    // seconds a run with inputs goes on after the last one ends

    GameSession(Options options, SessionSetup setup = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // One frame: window events, the inputs due, the frame itself, the automatic player.
    void StepFrame();
    // The run is over: its time is up, the application quit, or the automatic run is done.
    bool Finished() const;
    // Ends the run (the game goes to the background, its settings are saved); the exit code.
    int Finish();

    // Game time at the end of the frames stepped so far, in seconds.
    double Now() const;
    std::int64_t Frame() const { return m_frame; }
    // The window, when the run has one.
    engine::SdlPresenter* Window() const;
    // Asks for a screenshot of the next frame; false when nothing can draw one.
    bool RequestScreenshot(const std::filesystem::path& file);
    void Say(const std::string& line) const { m_sink(Now(), line); }

private:
    void OpenPresenters();
    void ScheduleScreenshots();
    void PlayAutomatically();
    bool ReachedLobby() const;
    void PaceFrame();
    // An edit run prints its waves, kills and clear.
    void ReportEditRun();
    // A stage run prints the formation its dice units were placed from, when they are placed.
    void ReportPlacement();
    // Once the dice of a stage stand in place: each unit's dice, cell, level and hit points.
    void ReportUnits();

    Options m_options;
    SessionSetup m_setup;
    engine::TextPresenter::Sink m_sink;
    engine::SystemDeviceClock m_systemClock; // outlives the runner, which may read it until its end
    engine::HeadlessRunner m_runner;
    std::unique_ptr<engine::TextPresenter> m_text;
    std::unique_ptr<engine::SdlPresenter> m_picture; // the window, or the off-screen screenshot taker
    engine::PresenterAttachment m_textAttachment;
    engine::PresenterAttachment m_pictureAttachment;
    bool m_automatic = false;
    std::vector<engine::ScopedConnection> m_editReport;
    int m_editKills = 0;
    bool m_editCleared = false;
    std::size_t m_placedUnits = 0;
    bool m_placementSaid = false;    // the units of the stage in play were printed
    double m_limit = -1.0;           // seconds; below 0 none
    bool m_limitAfterInputs = false; // the run ends kAfterLastInput after its inputs are played
    InputPlayer m_input;             // the scheduled inputs, and the automatic player's touches
    std::size_t m_nextShot = 0;
    std::string m_pendingShot; // the file asked for this frame
    bool m_shotFailed = false;
    double m_autoAcceptAt = -1.0;
    double m_autoTouchAt = -1.0;
    bool m_autoAccepted = false;
    bool m_autoTouched = false;
    bool m_reachedLobby = false;
    bool m_finished = false;
    std::int64_t m_frame = 0;
    double m_nextFrameDue = 0.0; // seconds of the steady clock
};

} // namespace korvane::app
