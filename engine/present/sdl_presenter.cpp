/*
 * Presents the game through SDL, either in a resizable window or on an off-screen surface, and
 * feeds the window's mouse, key and focus events back to the engine. Open builds the parts in
 * order: text library, window or surface with its renderer, then painter and optional sound.
 * Present draws the draw list at the screen's own size, saves a requested picture of it, then
 * scales it into the window's game area. PumpEvents takes SDL's queue the other way, turning
 * window points into drawable pixels and those into screen points with y upwards. Both directions
 * share GameArea, so pictures and clicks agree.
 */
#include "engine/present/sdl_presenter.h"

#include "engine/present/sdl_api.h"

#include <cstdlib>

#include "engine/log/log.h"
#include "engine/platform/device_services.h"
#include "engine/present/sdl_audio.h"
#include "engine/present/sdl_painter.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"

namespace engine {
namespace {

constexpr float kWindowShareOfDisplay = 0.9f;

// SDL's window events and the key codes of the engine.
EKeyCode KeyOf(SDL_Keycode key)
{
    // Letters and digits need no table. What neither this test nor the switch knows becomes NONE,
    // and HandleEvent drops it.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
        return static_cast<EKeyCode>(key); // both number these by their ASCII code
    switch (key) {
    case SDLK_ESCAPE:
    // The back key of a device acts as escape.
    case SDLK_AC_BACK:
        return EKeyCode::ESCAPE;
    case SDLK_RETURN:
        return EKeyCode::RETURN;
    case SDLK_BACKSPACE:
        return EKeyCode::BACKSPACE;
    case SDLK_TAB:
        return EKeyCode::TAB;
    case SDLK_SPACE:
        return EKeyCode::SPACE;
    case SDLK_DELETE:
        return EKeyCode::DELETE;
    case SDLK_UP:
        return EKeyCode::UP_ARROW;
    case SDLK_DOWN:
        return EKeyCode::DOWN_ARROW;
    case SDLK_LEFT:
        return EKeyCode::LEFT_ARROW;
    case SDLK_RIGHT:
        return EKeyCode::RIGHT_ARROW;
    case SDLK_LSHIFT:
        return EKeyCode::LEFT_SHIFT;
    case SDLK_LCTRL:
        return EKeyCode::LEFT_CONTROL;
    default:
        return EKeyCode::NONE;
    }
}

// The reverse of KeyOf for PushKeyEvent. A code without a case here becomes SDLK_UNKNOWN, which
// KeyOf maps to NONE, so such an event passes through the queue without reaching the input.
SDL_Keycode SdlKeyOf(EKeyCode code)
{
    const int value = static_cast<int>(code);
    if ((value >= 'a' && value <= 'z') || (value >= '0' && value <= '9'))
        return value;
    switch (code) {
    case EKeyCode::ESCAPE:
        return SDLK_ESCAPE;
    case EKeyCode::RETURN:
        return SDLK_RETURN;
    case EKeyCode::SPACE:
        return SDLK_SPACE;
    case EKeyCode::UP_ARROW:
        return SDLK_UP;
    case EKeyCode::DOWN_ARROW:
        return SDLK_DOWN;
    case EKeyCode::LEFT_ARROW:
        return SDLK_LEFT;
    case EKeyCode::RIGHT_ARROW:
        return SDLK_RIGHT;
    default:
        return SDLK_UNKNOWN;
    }
}

// The largest part of the window with the screen's shape, centred.
Rect FitScreenShape(int width, int height)
{
    // The result is in fractions of the window. A 1080 × 1920 screen (0.5625) in a 1000 × 1000
    // window (1.0) takes the first branch: w = 0.5625 and x = 0.21875, leaving equal bars left and
    // right. A window narrower than the screen's shape gets its bars above and below instead. The
    // height is raised to at least 1 so that a window of no height does not divide by zero.
    const float screenAspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    const float windowAspect = static_cast<float>(width) / static_cast<float>(std::max(1, height));
    if (windowAspect > screenAspect) {
        const float w = screenAspect / windowAspect;
        return {(1.0f - w) * 0.5f, 0.0f, w, 1.0f};
    }
    const float h = windowAspect / screenAspect;
    return {0.0f, (1.0f - h) * 0.5f, 1.0f, h};
}

} // namespace

// Everything one presenter owns. Either window and target are set, or surface is, and the methods
// tell the two modes apart by testing these pointers. The renderer exists in both modes and the
// painter draws through it.
struct SdlPresenter::State {
    SdlPresenterOptions options;
    bool ttfInit = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;  // window: the screen's picture, shown scaled
    SDL_Surface* surface = nullptr; // off screen: what the renderer draws on
    // The size at which target or surface was last made; EnsureTarget compares it with the
    // screen's present size.
    Vector2Int targetSize;
    std::unique_ptr<present_detail::SdlPainter> painter;
    DrawListBuilder drawList;
    std::unique_ptr<present_detail::SdlAudio> audio;
    // Set from the request until SaveScreenshot takes it up. Without a window, this alone makes
    // Present draw.
    std::optional<std::filesystem::path> screenshot;
    // Outcome of the last attempt; empty when it succeeded or none was made.
    std::string screenshotError;
    // True from a left press inside the game area until its release. Motion is held to the area's
    // edge meanwhile, and a release without such a press is ignored.
    bool pointerDown = false;
    bool mouseFollowed = true;

    // Also cleans up after an Open that failed half-way, so each part is tested before it is
    // freed. The order matters: the painter's textures belong to the renderer and its fonts to the
    // text library, so it goes before both; the renderer goes before the surface or window it
    // draws on.
    ~State()
    {
        // Only a presenter with a window installs the clipboard and browser functions, so an
        // off-screen one leaves the current backend alone.
        if (window)
            DeviceServices::Reset();
        painter.reset();
        audio.reset();
        if (target)
            SDL_DestroyTexture(target);
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (surface)
            SDL_FreeSurface(surface);
        if (window)
            SDL_DestroyWindow(window);
        // The image library is left loaded: its quit is not counted, and another presenter may
        // still be writing pictures.
        if (ttfInit)
            TTF_Quit();
        // Video stays up for the rest of the process: quitting it unloads the window system's
        // libraries, and whatever they keep until exit would then be reported as leaks of no
        // known library (the sanitizer builds' leak check could not tell them from ours).
    }

    bool OpenWindow(std::string& error);
    bool OpenOffscreen(std::string& error);
    void InstallDeviceServices();
    bool EnsureTarget(std::string& error);
    void Draw();
    void SaveScreenshot();
    void Show();
    void HandleEvent(const SDL_Event& event);
    Rect GameArea() const;
    std::optional<Vector2> ToScreen(Vector2 windowPixel, bool clamp) const;
    Vector2 PointScale() const;
};

bool SdlPresenter::DisplayAvailable()
{
    // Looks only at the environment and opens nothing. A variable that is set but empty counts as
    // no display.
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

std::unique_ptr<SdlPresenter> SdlPresenter::Open(const SdlPresenterOptions& options, std::string& error)
{
    // From here on, returning null destroys the state, which undoes whatever was already started.
    auto state = std::make_unique<State>();
    state->options = options;
    if (TTF_Init() != 0) {
        error = std::string("the text library does not start: ") + TTF_GetError();
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // Set only after TTF_Init succeeded, so that the destructor's TTF_Quit matches it.
    state->ttfInit = true;
    if (!(options.window ? state->OpenWindow(error) : state->OpenOffscreen(error)))
        return nullptr;
    // The painter takes the renderer, so it can be made only after the window or the surface has
    // been opened.
    state->painter =
        std::make_unique<present_detail::SdlPainter>(state->renderer, options.fontPath, options.contentRoot);
    // Without sound the pointer stays null; Present then skips the audio and PlayingChannels
    // answers 0.
    if (options.sound)
        state->audio = std::make_unique<present_detail::SdlAudio>(options.contentRoot);
    return std::unique_ptr<SdlPresenter>(new SdlPresenter(std::move(state)));
}

SdlPresenter::SdlPresenter(std::unique_ptr<State> state) : m_state(std::move(state)) {}

// Defaulted here and not where the class is declared, because deleting the State needs its full
// definition.
SdlPresenter::~SdlPresenter() = default;

bool SdlPresenter::State::OpenWindow(std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return false;
    }
    int width = options.windowWidth, height = options.windowHeight;
    if (width <= 0 || height <= 0) {
        // Half the screen's size stands in if the display's usable area cannot be asked.
        SDL_Rect usable{0, 0, Screen::Width() / 2, Screen::Height() / 2};
        SDL_GetDisplayUsableBounds(0, &usable);
        // The height is chosen first and the width follows from the screen's shape. With 1000
        // usable rows and a 1080 × 1920 screen, the height is 900 and the width 900 * 1080 / 1920
        // = 506, rounded down.
        height = static_cast<int>(static_cast<float>(usable.h) * kWindowShareOfDisplay);
        width = height * Screen::Width() / Screen::Height();
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : 0);
    window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        error = std::string("no window: ") + SDL_GetError();
        return false;
    }
    // SDL reads this hint when a texture is created, so it has to be set before EnsureTarget makes
    // the target; otherwise the scaled picture would not be smoothed.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
    // Without a usable graphics driver the software renderer takes over, asked for without vsync.
    // Both requests need render targets, since the screen is drawn to a texture first.
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        error = std::string("no renderer: ") + SDL_GetError();
        return false;
    }
    InstallDeviceServices();
    return EnsureTarget(error);
}

// With a window the game runs on a desktop: its clipboard and browser are the system's.
void SdlPresenter::State::InstallDeviceServices()
{
    // The functions capture nothing of this presenter, so they hold no pointer into the State. The
    // destructor resets the backend before the window goes.
    DeviceBackend backend;
    backend.setClipboardText = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    backend.clipboardText = [] {
        // SDL hands over a buffer that the caller must release with SDL_free, so the text is
        // copied first. A null result becomes an empty text.
        char* text = SDL_GetClipboardText();
        std::string copy = text ? text : "";
        SDL_free(text);
        return copy;
    };
    backend.openURL = [](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; };
    DeviceServices::SetBackend(std::move(backend));
}

bool SdlPresenter::State::OpenOffscreen(std::string& error)
{
    // The surface has the screen's exact size, so off-screen drawing needs no scaling. A failed
    // surface leaves the renderer null, and one check reports both failures.
    targetSize = {Screen::Width(), Screen::Height()};
    surface = SDL_CreateRGBSurfaceWithFormat(0, targetSize.x, targetSize.y, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        error = std::string("no off-screen renderer: ") + SDL_GetError();
        return false;
    }
    return true;
}

// The window's picture of the screen, remade when the screen's size changes.
bool SdlPresenter::State::EnsureTarget(std::string& error)
{
    const Vector2Int size{Screen::Width(), Screen::Height()};
    // A surface means off-screen mode. Its renderer is bound to that one surface, so a new size
    // needs a new renderer as well, whereas a window keeps its renderer and replaces only the
    // texture.
    if (surface) {
        if (size.x == targetSize.x && size.y == targetSize.y)
            return true;
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        renderer = nullptr;
        surface = nullptr;
        painter.reset();
        if (!OpenOffscreen(error))
            return false;
        // A painter keeps the renderer it was given along with the textures made for it, so a new
        // renderer gets a new painter, which loads its pictures again.
        painter = std::make_unique<present_detail::SdlPainter>(renderer, options.fontPath, options.contentRoot);
        return true;
    }
    if (target && size.x == targetSize.x && size.y == targetSize.y)
        return true;
    // The painter stays, as its textures belong to the renderer and not to this target.
    if (target)
        SDL_DestroyTexture(target);
    target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!target) {
        error = std::string("no picture to draw the screen on: ") + SDL_GetError();
        return false;
    }
    targetSize = size;
    return true;
}

void SdlPresenter::Present()
{
    State& s = *m_state;
    // Without a window, frames nobody asked for are not drawn; only the sound is kept in step.
    if (s.window || s.screenshot) {
        std::string error;
        if (!s.EnsureTarget(error)) {
            Log::Error("present: " + error);
            return;
        }
        s.Draw();
        // This has to come between Draw and Show: the pixels are read from the current render
        // target, and Show switches that from the screen's picture to the window.
        if (s.screenshot)
            s.SaveScreenshot();
        if (s.window)
            s.Show();
    }
    if (s.audio)
        s.audio->Sync();
}

void SdlPresenter::State::Draw()
{
    // Off screen there is no target texture, and the renderer already draws on the surface.
    if (target)
        SDL_SetRenderTarget(renderer, target);
    painter->Paint(drawList.Build(), targetSize.x, targetSize.y);
}

void SdlPresenter::State::SaveScreenshot()
{
    const std::filesystem::path path = *screenshot;
    // The request is cleared before the attempt, so a failed picture is not tried again in the
    // next frame.
    screenshot.reset();
    screenshotError.clear();
    SDL_Surface* shot = surface;
    if (!shot) {
        // In a window the picture lives in a texture, so it is read back into a temporary surface.
        // It has the screen's size, without the window's scaling or bars.
        shot = SDL_CreateRGBSurfaceWithFormat(0, targetSize.x, targetSize.y, 32, SDL_PIXELFORMAT_RGBA32);
        if (!shot || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0)
            screenshotError = std::string("the frame cannot be read: ") + SDL_GetError();
    } else {
        SDL_RenderFlush(renderer); // the queued drawing reaches the surface
    }
    if (screenshotError.empty() && IMG_SavePNG(shot, path.string().c_str()) != 0)
        screenshotError = "cannot write " + path.string() + ": " + IMG_GetError();
    // The temporary surface is freed here; the off-screen one belongs to the State and is drawn on
    // again. If creating the temporary one failed, both pointers are null and nothing is freed.
    if (shot != surface)
        SDL_FreeSurface(shot);
    if (!screenshotError.empty())
        Log::Error("present: screenshot: " + screenshotError);
}

void SdlPresenter::State::Show()
{
    // Back from the texture to the window itself. The clip is lifted so that it cannot cut the
    // copy, and clearing to black gives the bars around the game area their colour.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const Rect area = GameArea();
    const SDL_Rect dest{static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)),
                        static_cast<int>(std::lround(area.width)), static_cast<int>(std::lround(area.height))};
    SDL_RenderCopy(renderer, target, nullptr, &dest);
    SDL_RenderPresent(renderer);
}

Rect SdlPresenter::State::GameArea() const
{
    int width = 0, height = 0;
    // Asks for drawable pixels, which on high-density displays can outnumber the window's points.
    if (renderer && window)
        SDL_GetRendererOutputSize(renderer, &width, &height);
    else {
        width = targetSize.x;
        height = targetSize.y;
    }
    const Rect viewport = options.viewportRule ? options.viewportRule(width, height) : FitScreenShape(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The viewport counts from the bottom in fractions, the result from the top in pixels. With a
    // height of 1000, y = 0.1 and height = 0.6, the area starts at (1 - 0.1 - 0.6) * 1000 = 300
    // and ends at 900, leaving the 100 rows below.
    return {viewport.x * w, (1.0f - viewport.y - viewport.height) * h, viewport.width * w, viewport.height * h};
}

// Window points (what mouse events carry) to drawable pixels, for high-density displays.
Vector2 SdlPresenter::State::PointScale() const
{
    if (!window || !renderer)
        return {1.0f, 1.0f};
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    SDL_GetWindowSize(window, &ww, &wh);
    // A window 800 points wide with 1600 pixels gives 2. A side of no length gives 1, which avoids
    // dividing by zero.
    return {ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f,
            wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f};
}

std::optional<Vector2> SdlPresenter::State::ToScreen(Vector2 windowPixel, bool clamp) const
{
    const Rect area = GameArea();
    // An area without extent, as in a window of no width, has no screen point even when clamping
    // is asked for.
    if (area.width <= 0.0f || area.height <= 0.0f)
        return std::nullopt;
    const float u = (windowPixel.x - area.x) / area.width;
    const float v = (windowPixel.y - area.y) / area.height;
    // The area's edges fall between pixels: half a pixel beyond them still counts as on them.
    const float slackU = 0.5f / area.width, slackV = 0.5f / area.height;
    // With x = 100 and width = 800, slackU is 0.000625, so pixel 99.5 is accepted and 99 is not.
    // Clamping afterwards puts the accepted 99.5 at screen x = 0.
    if (!clamp && (u < -slackU || u > 1.0f + slackU || v < -slackV || v > 1.0f + slackV))
        return std::nullopt;
    return Vector2(Mathf::Clamp01(u) * static_cast<float>(Screen::Width()),
                   (1.0f - Mathf::Clamp01(v)) * static_cast<float>(Screen::Height()));
}

void SdlPresenter::PumpEvents()
{
    // The event queue belongs to the whole process; a presenter without a window leaves it
    // untouched.
    if (!m_state->window)
        return;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        m_state->HandleEvent(event);
}

void SdlPresenter::SetMouseFollowed(bool follow)
{
    m_state->mouseFollowed = follow;
    // The press is forgotten, so a button-up that arrives after following resumes is not taken for
    // its end.
    if (!follow)
        m_state->pointerDown = false;
}

void SdlPresenter::State::HandleEvent(const SDL_Event& event)
{
    // Mouse events carry window points while ToScreen expects drawable pixels, so each position
    // below is multiplied by this scale.
    const Vector2 scale = PointScale();
    const bool mouse =
        event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_MOUSEMOTION;
    if (mouse && !mouseFollowed)
        return;
    switch (event.type) {
    case SDL_QUIT:
        Application::Quit();
        return;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            Application::Quit();
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Losing focus also pauses the game. Gaining it undoes the two steps in reverse order,
            // so the game is running again when it learns of the focus.
            Application::SetFocused(false);
            Application::SetPaused(true);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            Application::SetPaused(false);
            Application::SetFocused(true);
        }
        return;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT)
            return;
        // A press on the bars gives no point and leaves pointerDown false, so its later release is
        // ignored too.
        if (const auto point = ToScreen({event.button.x * scale.x, event.button.y * scale.y}, false)) {
            InputDriver::Press(*point);
            pointerDown = true;
        }
        return;
    case SDL_MOUSEMOTION:
        // While pressed the finger may leave the game area; it stays on its edge.
        if (const auto point = ToScreen({event.motion.x * scale.x, event.motion.y * scale.y}, pointerDown))
            InputDriver::Move(*point);
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT || !pointerDown)
            return;
        // The pointer is first moved to where the button came up, clamped to the area, so that the
        // release happens at the final position even if no motion event preceded it.
        if (const auto point = ToScreen({event.button.x * scale.x, event.button.y * scale.y}, true))
            InputDriver::Move(*point);
        InputDriver::Release();
        pointerDown = false;
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Only the first event of a held key counts; the system's automatic repeats are dropped.
        if (event.key.repeat)
            return;
        if (const EKeyCode code = KeyOf(event.key.keysym.sym); code != EKeyCode::NONE)
            event.type == SDL_KEYDOWN ? InputDriver::KeyDown(code) : InputDriver::KeyUp(code);
        return;
    default:
        return;
    }
}

// Taken up by a later Present. A second request before then replaces the first path, so one
// picture is written.
void SdlPresenter::RequestScreenshot(std::filesystem::path path) { m_state->screenshot = std::move(path); }
bool SdlPresenter::ScreenshotPending() const { return m_state->screenshot.has_value(); }
const std::string& SdlPresenter::LastScreenshotError() const { return m_state->screenshotError; }
bool SdlPresenter::HasWindow() const { return m_state->window != nullptr; }
Rect SdlPresenter::GameArea() const { return m_state->GameArea(); }

Vector2Int SdlPresenter::WindowPixelSize() const
{
    // Without a window the size of the off-screen picture stands in.
    int width = m_state->targetSize.x, height = m_state->targetSize.y;
    if (m_state->window)
        SDL_GetRendererOutputSize(m_state->renderer, &width, &height);
    return {width, height};
}

std::optional<Vector2> SdlPresenter::WindowToScreen(Vector2 windowPixel) const
{
    return m_state->ToScreen(windowPixel, false);
}

Vector2 SdlPresenter::ScreenToWindow(Vector2 screenPoint) const
{
    // The inverse of ToScreen, but without clamping: points beyond the screen land outside the
    // area. With the area at x = 100 and 800 wide, and a screen 1600 wide, x = 800 gives 100 + 0.5
    // * 800 = 500.
    const Rect area = m_state->GameArea();
    return {area.x + screenPoint.x / static_cast<float>(Screen::Width()) * area.width,
            area.y + (1.0f - screenPoint.y / static_cast<float>(Screen::Height())) * area.height};
}

// Puts the event in SDL's queue, so it takes effect at the next PumpEvents and passes the same
// checks as a real one, including mouseFollowed.
void SdlPresenter::PushMouseEvent(EPointerSampleKind kind, Vector2 windowPixel)
{
    if (!m_state->window)
        return;
    const Vector2 scale = m_state->PointScale();
    // Divided here because HandleEvent multiplies again. Events hold whole points, so some
    // precision is lost: at scale 2, pixel 301 becomes point 151 and returns as 302.
    const int x = static_cast<int>(std::lround(windowPixel.x / scale.x));
    const int y = static_cast<int>(std::lround(windowPixel.y / scale.y));
    SDL_Event event{};
    if (kind == EPointerSampleKind::MOVE) {
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = SDL_GetWindowID(m_state->window);
        event.motion.x = x;
        event.motion.y = y;
        event.motion.state = m_state->pointerDown ? SDL_BUTTON_LMASK : 0;
    } else {
        event.type = kind == EPointerSampleKind::PRESS ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = SDL_GetWindowID(m_state->window);
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = kind == EPointerSampleKind::PRESS ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

void SdlPresenter::PushKeyEvent(EKeyCode code, bool down)
{
    if (!m_state->window)
        return;
    // Zeroed, so the repeat count is 0 and HandleEvent does not discard the event as a repeat.
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = SDL_GetWindowID(m_state->window);
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = SdlKeyOf(code);
    SDL_PushEvent(&event);
}

void SdlPresenter::PushWindowEvent(bool close, bool focus)
{
    if (!m_state->window)
        return;
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(m_state->window);
    event.window.event =
        close ? SDL_WINDOWEVENT_CLOSE : (focus ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
    SDL_PushEvent(&event);
}

int SdlPresenter::PlayingChannels() const { return m_state->audio ? m_state->audio->PlayingChannels() : 0; }

} // namespace engine
