// The game played in a real window (a display is needed: scripts/test runs this under Xvfb with
// KORVANE_REQUIRE_DISPLAY set). From a fresh data folder the test accepts the terms and touches
// the title with SDL mouse events at the places it finds drawn in the screenshots (or, for the
// title's screen-wide touch area, where the layout puts it), and checks the
// screenshots on the way against the layout: regions and colours, never whole pictures, so a
// font's version does not matter. A stage started by a tap on its start button is checked the same
// way: monsters drawn once the first wave comes, and the kill counter's text changing. A headless
// run's --screenshot is checked beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "app/korvane/game_session.h"
#include "engine/core/game_object.h"
#include "engine/present/draw_list.h"
#include "engine/present/image_file.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/clipping.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/actors/monster/monster_actor.h"
#include "game/battle/dice/dice_actor.h"
#include <unistd.h>

namespace korvane::app {
namespace {

// The even middle of the blue frame a button without a picture of its own wears.
constexpr engine::Color32 kButtonFrame(0x3f, 0x8f, 0xe0, 255);

struct Box {
    int x = 0, y = 0, width = 0, height = 0; // picture pixels from the top-left
    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
};

// The box around the long straight runs of color (a drawn frame's body; letters, whose edges
// may blend to the same colour, make no runs that long); empty when there is none.
Box BoxOfFrame(const engine::RgbaImage& image, engine::Color32 color, int tolerance)
{
    constexpr int kMinRun = 40;
    int x0 = std::numeric_limits<int>::max(), y0 = x0, x1 = -1, y1 = -1;
    for (int y = 0; y < image.height; ++y) {
        int run = 0;
        for (int x = 0; x <= image.width; ++x) {
            if (x < image.width && image.CountNear(x, y, 1, 1, color, tolerance) == 1) {
                ++run;
                continue;
            }
            if (run >= kMinRun) {
                x0 = std::min(x0, x - run);
                x1 = std::max(x1, x - 1);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
            run = 0;
        }
    }
    return x1 < 0 ? Box{} : Box{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Where the layout puts an object, as picture pixels.
Box LayoutBox(const char* path)
{
    const engine::GameObject* object = engine::GameObject::Find(path);
    EXPECT_NE(object, nullptr) << path;
    if (!object)
        return {};
    const engine::Rect r = engine::Clipping::WorldRect(object->GetComponent<engine::RectTransform>());
    return {static_cast<int>(r.x), static_cast<int>(engine::Screen::Height() - r.YMax()), static_cast<int>(r.width),
            static_cast<int>(r.height)};
}

int CountIn(const engine::RgbaImage& image, const Box& box, engine::Color32 color, int tolerance = 40)
{
    return image.CountNear(box.x, box.y, box.width, box.height, color, tolerance);
}

// Pixels of the block that differ between two pictures of the same size.
int CountChanged(const engine::RgbaImage& a, const engine::RgbaImage& b, const Box& box)
{
    int changed = 0;
    for (int y = box.y; y < box.Bottom(); ++y)
        for (int x = box.x; x < box.Right(); ++x) {
            const engine::Color32 p = a.At(x, y), q = b.At(x, y);
            changed += p.r != q.r || p.g != q.g || p.b != q.b ? 1 : 0;
        }
    return changed;
}

// The dark outline every generated picture of the battle has around its shapes.
constexpr engine::Color32 kArtOutline(0x1b, 0x16, 0x26, 255);

// Where the sprites on the bodies of type T alive now are drawn, as picture pixels.
template <class T> std::vector<Box> BodyBoxes()
{
    std::vector<Box> boxes;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera)
        return boxes;
    for (const T* body : engine::Object::FindObjectsOfType<T>())
        for (const engine::SpriteRenderer* sprite : body->template GetComponentsInChildren<engine::SpriteRenderer>()) {
            if (!sprite->IsActiveAndEnabled() || sprite->SpriteAddress().empty())
                continue;
            const engine::Bounds bounds = sprite->GetBounds();
            const engine::Vector3 lo = camera->WorldToScreenPoint(bounds.Min());
            const engine::Vector3 hi = camera->WorldToScreenPoint(bounds.Max());
            const int top = static_cast<int>(engine::Screen::Height() - std::max(lo.y, hi.y));
            boxes.push_back({static_cast<int>(std::min(lo.x, hi.x)), top, static_cast<int>(std::fabs(hi.x - lo.x)),
                             static_cast<int>(std::fabs(hi.y - lo.y))});
        }
    return boxes;
}

// Pixels of the pictures' outline inside the boxes: the bodies are drawn with their art.
int CountDrawn(const engine::RgbaImage& image, const std::vector<Box>& boxes)
{
    int count = 0;
    for (const Box& box : boxes)
        count += image.CountNear(box.x, box.y, box.width, box.height, kArtOutline, 12);
    return count;
}

// A frame's body drawn where the layout puts its control: inside its box, centred on it, and
// covering most of it (the frame's outline and shaded bands lie outside the body's even middle).
void ExpectDrawnOver(const Box& drawn, const Box& layout, int tolerance)
{
    EXPECT_GE(drawn.x, layout.x - tolerance);
    EXPECT_GE(drawn.y, layout.y - tolerance);
    EXPECT_LE(drawn.Right(), layout.Right() + tolerance);
    EXPECT_LE(drawn.Bottom(), layout.Bottom() + tolerance);
    EXPECT_NEAR(drawn.x + drawn.width / 2, layout.x + layout.width / 2, tolerance + 1);
    EXPECT_NEAR(drawn.y + drawn.height / 2, layout.y + layout.height / 2, tolerance + 1);
    EXPECT_GT(drawn.width * 10, layout.width * 8);
    EXPECT_GT(drawn.height * 10, layout.height * 4);
}

std::filesystem::path Fresh(const std::string& name)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("korvane_app_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

class WindowPlayTest : public ::testing::Test {
protected:
    virtual void Configure(Options&) {}

    void SetUp() override
    {
        if (!engine::SdlPresenter::DisplayAvailable()) {
            if (std::getenv("KORVANE_REQUIRE_DISPLAY"))
                FAIL() << "no display, but KORVANE_REQUIRE_DISPLAY is set";
            GTEST_SKIP() << "no display";
        }
        Options options;
        options.fresh = true;
        options.dataDir = folder / "data";
        Configure(options);
        SessionSetup setup;
        setup.window.windowWidth = 540;
        setup.window.windowHeight = 960;
        setup.window.vsync = false;
        setup.window.sound = false;
        setup.paceFrames = false;
        setup.sink = [this](double, const std::string& line) { lines.push_back(line); };
        session = std::make_unique<GameSession>(options, setup);
        ASSERT_NE(session->Window(), nullptr);
    }

    // Steps until a line starting with prefix has been printed; false after maxFrames.
    bool StepUntilLine(const std::string& prefix, int maxFrames = 1200)
    {
        for (int i = 0; i < maxFrames && !session->Finished(); ++i) {
            for (const std::string& line : lines)
                if (line.rfind(prefix, 0) == 0)
                    return true;
            session->StepFrame();
        }
        return false;
    }

    engine::RgbaImage Shot(const std::string& name)
    {
        const std::filesystem::path file = folder / name;
        EXPECT_TRUE(session->RequestScreenshot(file));
        session->StepFrame();
        std::string error;
        const std::optional<engine::RgbaImage> image = engine::LoadImageFile(file, error);
        EXPECT_TRUE(image) << error;
        return image ? *image : engine::RgbaImage{};
    }

    // A tap of the mouse at a picture pixel, through the window's event queue.
    void Tap(int x, int y)
    {
        engine::SdlPresenter* window = session->Window();
        const engine::Vector2 at =
            window->ScreenToWindow({static_cast<float>(x), static_cast<float>(engine::Screen::Height() - y)});
        window->PushMouseEvent(engine::EPointerSampleKind::PRESS, at);
        session->StepFrame();
        window->PushMouseEvent(engine::EPointerSampleKind::RELEASE, at);
        session->StepFrame();
    }

    static engine::Color32 ColorOf(const char* path)
    {
        const engine::GameObject* object = engine::GameObject::Find(path);
        const engine::Graphic* graphic = object ? object->GetComponent<engine::Graphic>() : nullptr;
        return graphic ? engine::Color32(graphic->DisplayedColor()) : engine::Color32();
    }

    std::filesystem::path folder = Fresh("window_play");
    std::vector<std::string> lines;
    std::unique_ptr<GameSession> session;
};

TEST_F(WindowPlayTest, AFirstStartIsPlayedByMouseFromTheTermsToTheLobby)
{
    // The terms panel: its text and its button where the layout puts them.
    ASSERT_TRUE(StepUntilLine("uiPanelTerms shown"));
    const engine::RgbaImage terms = Shot("terms.png");
    const Box button = BoxOfFrame(terms, kButtonFrame, 6);
    ExpectDrawnOver(button, LayoutBox("uiPanelTerms/btnOk"), 2);
    EXPECT_GT(CountIn(terms, LayoutBox("uiPanelTerms/txtTerms"), ColorOf("uiPanelTerms/txtTerms")), 100);
    Tap(button.x + button.width / 2, button.y + button.height / 2);

    // The loading bar's fill grows, inside the bar.
    ASSERT_TRUE(StepUntilLine("uiPanelTerms hidden", 5)) << "the tap did not accept the terms";
    ASSERT_TRUE(StepUntilLine("loadingBar shown"));
    const engine::Color32 fill = ColorOf("loadingBar/Mask/Fill");
    const Box bar = LayoutBox("loadingBar");
    for (int i = 0; i < 3; ++i)
        session->StepFrame();
    const engine::RgbaImage early = Shot("loading_early.png");
    for (int i = 0; i < 10; ++i)
        session->StepFrame();
    const engine::RgbaImage later = Shot("loading_later.png");
    const int earlyFill = CountIn(early, bar, fill, 4), laterFill = CountIn(later, bar, fill, 4);
    EXPECT_GT(earlyFill, 0);
    EXPECT_GT(laterFill, earlyFill + bar.height * 50) << "the fill grew by more than 50 pixels";
    EXPECT_EQ(CountIn(later, {0, 0, later.width, later.height}, fill, 4), laterFill) << "fill outside the bar";

    // The title's prompt: text pixels of its colour inside its rectangle.
    ASSERT_TRUE(StepUntilLine("goTouchScreen shown"));
    const engine::RgbaImage title = Shot("title.png");
    const Box prompt = LayoutBox("goTouchScreen/txtTouch");
    const engine::Color32 promptColor = ColorOf("goTouchScreen/txtTouch");
    EXPECT_GT(CountIn(title, prompt, promptColor), 100);
    // The title's touch area covers the screen and wears no frame: nothing blue is drawn; touch
    // the middle of where the layout puts it.
    EXPECT_EQ(BoxOfFrame(title, kButtonFrame, 6).width, 0);
    const Box touchArea = LayoutBox("goTouchScreen");
    ASSERT_GT(touchArea.width, 0);
    Tap(touchArea.x + touchArea.width / 2, touchArea.y + touchArea.height / 2);

    // The lobby, drawn after the touch: the entry screen and the loading screen are gone.
    ASSERT_TRUE(StepUntilLine("scene Lobby"));
    ASSERT_TRUE(StepUntilLine("LoadingCanvas hidden", 5));
    const engine::RgbaImage lobby = Shot("lobby.png");
    EXPECT_EQ(CountIn(lobby, prompt, promptColor), 0);
    EXPECT_EQ(CountIn(lobby, bar, fill, 4), 0);
    // The home tab is what the lobby shows: its play button is drawn where its layout puts it.
    EXPECT_GT(CountIn(lobby, LayoutBox("btnPlay"), kButtonFrame, 6), 100);
    EXPECT_EQ(session->Finish(), 0);
}

// A new player's first stage with the random draws seeded, so its waves come the same way each run.
class StageWindowTest : public WindowPlayTest {
protected:
    void Configure(Options& options) override
    {
        options.stage = "stage_00";
        options.seed = 1;
    }
};

TEST_F(StageWindowTest, AStageStartedByMouseDrawsItsMonstersAndCountsItsKills)
{
    // The formation shows with its start button; a tap where the layout puts it starts the play.
    ASSERT_TRUE(StepUntilLine("LoadingCanvas hidden"));
    const Box start = LayoutBox("btnVantle");
    Tap(start.x + start.width / 2, start.y + start.height / 2);
    ASSERT_TRUE(StepUntilLine("hud/txtState \"ON_PLAY\"", 5)) << "the tap did not start the stage";

    // Before the first wave the dice stand on the board and no monster is drawn: the bodies have
    // flown from the editor's cells to their places by then.
    for (int frame = 0; frame < 120 && !session->Finished(); ++frame)
        session->StepFrame();
    const engine::RgbaImage before = Shot("before_wave.png");
    const std::vector<Box> dice = BodyBoxes<DiceActor>();
    ASSERT_FALSE(dice.empty());
    EXPECT_GT(CountDrawn(before, dice), 100 * static_cast<int>(dice.size()) / 2) << "the dice are drawn";

    // During the wave: monsters with their pictures, where only the ground was drawn before.
    ASSERT_TRUE(StepUntilLine("killCount/txtNormalKill \"1\""));
    const engine::RgbaImage firstKill = Shot("first_kill.png");
    const std::vector<Box> monsters = BodyBoxes<MonsterActor>();
    ASSERT_FALSE(monsters.empty()) << "monsters are on the stage";
    EXPECT_LT(CountDrawn(before, monsters), 20) << "only the ground was there before";
    EXPECT_GT(CountDrawn(firstKill, monsters), 100) << "the monsters are drawn";

    // The kill counter: its text drawn inside its rectangle, and changed after more kills.
    const Box kills = LayoutBox("killCount/txtNormalKill");
    const engine::Color32 killColor = ColorOf("killCount/txtNormalKill");
    EXPECT_GT(CountIn(firstKill, kills, killColor), 50);
    ASSERT_TRUE(StepUntilLine("killCount/txtNormalKill \"3\""));
    const engine::RgbaImage thirdKill = Shot("third_kill.png");
    EXPECT_GT(CountIn(thirdKill, kills, killColor), 50);
    EXPECT_GT(CountChanged(firstKill, thirdKill, kills), 20) << "the kill counter's text changed";
    EXPECT_EQ(session->Finish(), 0);
}

// The first chapter stage in a window: the HUD drawn in play, and the clear panel drawn at its end.
class ChapterWindowTest : public WindowPlayTest {
protected:
    void Configure(Options& options) override
    {
        options.stage = "ch_1_1";
        options.seed = 1;
    }
};

TEST_F(ChapterWindowTest, TheHudInPlayAndTheClearPanelAreDrawn)
{
    ASSERT_TRUE(StepUntilLine("LoadingCanvas hidden"));
    const Box start = LayoutBox("btnVantle");
    Tap(start.x + start.width / 2, start.y + start.height / 2);
    ASSERT_TRUE(StepUntilLine("killCount/txtNormalKill \"3\"", 1800));

    // In play: the countdown's bar and time and the kill counter; the stage name has faded out.
    const engine::RgbaImage play = Shot("stage_in_play.png");
    const Box bar = LayoutBox("timerGauge/imgTopFill");
    EXPECT_GT(CountIn(play, bar, ColorOf("timerGauge/imgTopFill"), 12), bar.width * bar.height / 2)
        << "the bar is filled by the time left";
    for (const char* text : {"timerGauge/txtTime", "killCount/txtNormalKill"})
        EXPECT_GT(CountIn(play, LayoutBox(text), ColorOf(text)), 50) << text;

    // The clear: the chapter panel with its kills and its reward cells, and next.
    ASSERT_TRUE(StepUntilLine("popupResult shown", 3000));
    const engine::RgbaImage clear = Shot("clear_panel.png");
    for (const char* text : {"popupResult/txtResult", "panelChapter/txtNormalKill", "btnContinue/txtContinue"})
        EXPECT_GT(CountIn(clear, LayoutBox(text), ColorOf(text)), 50) << text;
    const Box rewards = LayoutBox("panelChapter/groupReward");
    EXPECT_GT(CountIn(clear, rewards, engine::Color32(255, 255, 255, 255)), 100) << "the reward cells' texts";
    EXPECT_EQ(session->Finish(), 0);
}

TEST(HeadlessScreenshotTest, AHeadlessRunWritesTheScreenshotItWasAskedFor)
{
    const std::filesystem::path folder = Fresh("headless_shot");
    Options options;
    options.fresh = true;
    options.headless = true;
    options.dataDir = folder / "data";
    options.screenshots.push_back({3.0, folder / "entry.png"});
    std::vector<std::string> lines;
    SessionSetup setup;
    setup.sink = [&](double, const std::string& line) { lines.push_back(line); };
    GameSession session(options, setup);
    ASSERT_EQ(session.Window(), nullptr);
    while (!session.Finished())
        session.StepFrame();
    EXPECT_EQ(session.Finish(), 0) << "the automatic run reaches the lobby";
    EXPECT_NE(std::find(lines.begin(), lines.end(), "screenshot " + (folder / "entry.png").string()), lines.end());
    std::string error;
    const std::optional<engine::RgbaImage> image = engine::LoadImageFile(folder / "entry.png", error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 1080);
    EXPECT_EQ(image->height, 1920);
}

} // namespace
} // namespace korvane::app
