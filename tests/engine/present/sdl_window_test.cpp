// The SDL presenter in a real window (a display is needed: scripts/test runs these under Xvfb and
// sets KORVANE_REQUIRE_DISPLAY, so a missing display fails there instead of skipping): the game
// area's letterbox, window events as the engine's touch, back key, quit and pause, and a window's
// screenshot.
#include <cstdlib>

#include "engine/input/input_driver.h"
#include "engine/present/image_file.h"
#include "engine/present/sdl_presenter.h"
#include "engine/runtime/application.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "tests/engine/present/present_fixture.h"
#include <unistd.h>

namespace engine::test {
namespace {

class SdlWindowTest : public PresentFixture {
protected:
    void SetUp() override
    {
        PresentFixture::SetUp();
        if (!SdlPresenter::DisplayAvailable()) {
            if (std::getenv("KORVANE_REQUIRE_DISPLAY"))
                FAIL() << "no display, but KORVANE_REQUIRE_DISPLAY is set";
            GTEST_SKIP() << "no display";
        }
        InputDriver::Reset();
        // 600 × 960: 30 pixels of bars left and right of a 540 × 960 game area.
        SdlPresenterOptions options;
        options.windowWidth = 600;
        options.windowHeight = 960;
        options.vsync = false;
        options.sound = false;
        std::string error;
        window = SdlPresenter::Open(options, error);
        ASSERT_TRUE(window) << error;
        attachment = PresenterAttachment(*window);
    }

    // Takes the window's events into the next frame, as the game's loop does.
    void Frame()
    {
        window->PumpEvents();
        runner.Step(1);
    }

    std::unique_ptr<SdlPresenter> window;
    PresenterAttachment attachment;
};

TEST_F(SdlWindowTest, TheScreenIsLetterboxedIntoTheWindowAndPointsMapBothWays)
{
    ASSERT_EQ(window->WindowPixelSize().x, 600);
    const Rect area = window->GameArea();
    EXPECT_FLOAT_EQ(area.x, 30.0f);
    EXPECT_FLOAT_EQ(area.width, 540.0f);
    EXPECT_FLOAT_EQ(area.height, 960.0f);
    const std::optional<Vector2> centre = window->WindowToScreen({300, 480});
    ASSERT_TRUE(centre);
    EXPECT_EQ(*centre, Vector2(540, 960));
    EXPECT_EQ(window->WindowToScreen({30, 0}), Vector2(0, 1920)) << "the window's top-left is the screen's top-left";
    EXPECT_FALSE(window->WindowToScreen({10, 480})) << "inside a bar";
    EXPECT_EQ(window->ScreenToWindow({1080, 0}), Vector2(570, 960));
}

TEST_F(SdlWindowTest, TheMouseIsTheFingerOnTheGamesButtons)
{
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    canvas->AddComponent<GraphicRaycaster>();
    Image* image = ColorBox("btnOk", canvas, {700, 100, 200, 100}, Color::Green());
    int clicks = 0;
    auto connection = image->GetGameObject()->AddComponent<Button>()->OnClick().Connect([&] { ++clicks; });
    Frame();

    const Vector2 onButton = window->ScreenToWindow({800, 150});
    window->PushMouseEvent(EPointerSampleKind::PRESS, onButton);
    Frame();
    EXPECT_TRUE(InputDriver::PointerDown());
    EXPECT_EQ(InputDriver::PointerPosition(), Vector2(800, 150));
    window->PushMouseEvent(EPointerSampleKind::RELEASE, onButton);
    Frame();
    EXPECT_FALSE(InputDriver::PointerDown());
    EXPECT_EQ(clicks, 1);

    // A drag that leaves the game area keeps the finger on its edge; a press in a bar is no touch.
    window->PushMouseEvent(EPointerSampleKind::PRESS, window->ScreenToWindow({100, 100}));
    window->PushMouseEvent(EPointerSampleKind::MOVE, {5, 480});
    Frame();
    EXPECT_EQ(InputDriver::PointerPosition(), Vector2(0, 960));
    window->PushMouseEvent(EPointerSampleKind::RELEASE, {5, 480});
    window->PushMouseEvent(EPointerSampleKind::PRESS, {5, 480});
    Frame();
    EXPECT_FALSE(InputDriver::PointerDown());
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlWindowTest, AMouseNotFollowedLeavesAPressMadeByOtherMeansAlone)
{
    // The mouse goes down, then a scripted press takes the pointer while the mouse stands aside.
    window->PushMouseEvent(EPointerSampleKind::PRESS, window->ScreenToWindow({100, 100}));
    Frame();
    window->SetMouseFollowed(false);
    InputDriver::Press({540, 960});
    window->PushMouseEvent(EPointerSampleKind::MOVE, window->ScreenToWindow({300, 300}));
    window->PushMouseEvent(EPointerSampleKind::RELEASE, window->ScreenToWindow({300, 300}));
    Frame();
    EXPECT_TRUE(InputDriver::PointerDown());
    EXPECT_EQ(InputDriver::PointerPosition(), Vector2(540, 960));

    // Followed again, the mouse's release of its earlier press is forgotten; a new one counts.
    window->SetMouseFollowed(true);
    window->PushMouseEvent(EPointerSampleKind::RELEASE, window->ScreenToWindow({300, 300}));
    Frame();
    EXPECT_TRUE(InputDriver::PointerDown());
    InputDriver::Release();
    window->PushMouseEvent(EPointerSampleKind::PRESS, window->ScreenToWindow({800, 150}));
    Frame();
    EXPECT_TRUE(InputDriver::PointerDown());
    EXPECT_EQ(InputDriver::PointerPosition(), Vector2(800, 150));
}

TEST_F(SdlWindowTest, EscapeIsTheBackKeyClosingQuitsAndLosingTheFocusPauses)
{
    window->PushKeyEvent(EKeyCode::ESCAPE, true);
    Frame();
    EXPECT_TRUE(InputDriver::KeyPressedThisFrame(EKeyCode::ESCAPE));
    window->PushKeyEvent(EKeyCode::ESCAPE, false);
    Frame();
    EXPECT_FALSE(InputDriver::IsKeyHeld(EKeyCode::ESCAPE));

    window->PushWindowEvent(false, false);
    Frame();
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_FALSE(Application::IsFocused());
    window->PushWindowEvent(false, true);
    Frame();
    EXPECT_FALSE(Application::IsPaused());

    EXPECT_FALSE(Application::IsQuitRequested());
    window->PushWindowEvent(true, false);
    Frame();
    EXPECT_TRUE(runner.HasQuit());
}

TEST_F(SdlWindowTest, AWindowsScreenshotIsTheWholeScreenAsDrawn)
{
    ColorBox("Red", canvas, {0, 0, 540, 960}, Color::Red());
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("korvane_window_shot_" + std::to_string(::getpid()) + ".png");
    window->RequestScreenshot(file);
    Frame();
    ASSERT_EQ(window->LastScreenshotError(), "");
    std::string error;
    const std::optional<RgbaImage> image = LoadImageFile(file, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 1080);
    EXPECT_EQ(image->height, 1920);
    EXPECT_EQ(image->CountNear(0, 960, 540, 960, Color32(255, 0, 0, 255), 2), 540 * 960);
    EXPECT_EQ(image->CountNear(540, 0, 540, 960, Color32(255, 0, 0, 255), 2), 0);
}

} // namespace
} // namespace engine::test
