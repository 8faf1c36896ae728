// The SDL presenter: draws the frame (engine/present/draw_list.h) and plays the audio model.
//
// In a window it draws the engine's screen (the phone-shaped Screen, 1080 × 1920 by default) into
// a picture of that size and shows it scaled to fit the window, with bars where the shapes differ
// (where the picture goes is the viewport rule's answer for the window's size). Its events feed
// the engine as a phone's would: the left mouse button is the primary touch (press, drag,
// release) through the input driver, Escape is the back key, closing the window asks the
// application to quit, and losing the focus pauses the application as going to the background
// does (regaining it resumes). Presenting waits for the display's refresh (vsync).
//
// Off screen (no window: headless runs) it draws only the frames whose screenshot was asked for.
//
// A screenshot is the picture of the engine's screen as drawn that frame, written as a PNG.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/input_driver.h"
#include "engine/input/key_code.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/math/vector_int.h"
#include "engine/present/presenter.h"

namespace engine {

struct SdlPresenterOptions {
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    bool window = true;  // false: off screen, screenshots only
    int windowWidth = 0; // 0 (either size): a window 90% of the display's height
    int windowHeight = 0;
    bool hidden = false; // the window is made but not shown (tests)
    std::string title = "Korvane";
    std::filesystem::path fontPath = kDefaultFont;
    // Where sprite pictures and sound files are looked for ("" for nowhere).
    std::filesystem::path contentRoot;
    bool vsync = true;
    bool sound = true; // plays the audio model (see engine/present/sdl_audio.h)
    // The part of a window of width × height pixels the screen is shown in, as a viewport
    // rectangle (0..1 across, from the bottom-left). Unset: the largest part of the screen's shape.
    std::function<Rect(int width, int height)> viewportRule;
};

class SdlPresenter final : public IPresenter {
public:
    // Nothing, with the reason in error, when SDL, the window or the renderer cannot be had.
    static std::unique_ptr<SdlPresenter> Open(const SdlPresenterOptions& options, std::string& error);
    // Whether a window could be opened here at all: a display is named in the environment.
    static bool DisplayAvailable();
    ~SdlPresenter() override;
    SdlPresenter(const SdlPresenter&) = delete;
    SdlPresenter& operator=(const SdlPresenter&) = delete;

    // Draws the frame (off screen only when a screenshot is due), writes a screenshot that was
    // asked for, shows the frame in the window and brings the audio in step with its model.
    void Present() override;
    // Takes the window's events since the last call (see the header comment). Call once a frame
    // before stepping it, so the input lands in that frame's input stage.
    void PumpEvents();
    // Whether the window's mouse moves and presses the pointer (on unless set). Off, its events
    // are dropped and a button held then is forgotten, so that its release does not end a press
    // made by other means (a scripted gesture).
    void SetMouseFollowed(bool follow);

    // The next presented frame is written to path as a PNG.
    void RequestScreenshot(std::filesystem::path path);
    bool ScreenshotPending() const;
    // The outcome of the last screenshot: "" when written, else why not.
    const std::string& LastScreenshotError() const;

    bool HasWindow() const;
    // The window's drawable size in pixels.
    Vector2Int WindowPixelSize() const;
    // The part of the window the screen is shown in, in window pixels from the top-left.
    Rect GameArea() const;
    // A window pixel (from the top-left) as a screen point (from the bottom-left); nothing outside
    // the game area.
    std::optional<Vector2> WindowToScreen(Vector2 windowPixel) const;
    Vector2 ScreenToWindow(Vector2 screenPoint) const;

    // Puts a mouse or key event into the window's event queue, as the window system would
    // (taken by the next PumpEvents). For tests and tools that drive the real window.
    void PushMouseEvent(EPointerSampleKind kind, Vector2 windowPixel);
    void PushKeyEvent(EKeyCode code, bool down);
    void PushWindowEvent(bool close, bool focus);

    // Sound channels playing now (0 without sound).
    int PlayingChannels() const;

private:
    struct State;
    explicit SdlPresenter(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

} // namespace engine
