// Scripted touch: the input options and script lines read into scheduled inputs, and the inputs
// played through the input driver over a small grid of dice slots inside a scroll view, with the
// scene's drag detector, the pointer selection and a hold-streaming button, so that a drag moves a
// dice the way a finger does and a long press and a swipe reach their handlers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/korvane/input_player.h"
#include "app/korvane/options.h"
#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/math/curve.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_test_driver.h"
#include "game/core/input/input_select_controller.h"
#include "game/core/input/overlap_selectable.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/button_press_curve.h"
#include "game/ui/drag_detection.h"
#include "game/ui/ui_canvases.h"
#include "game/ui/ui_scroll_rect.h"

namespace korvane::app {
namespace {

using ::testing::ElementsAre;

// --- reading the inputs ------------------------------------------------------------------------

struct InputCase {
    // The word serves twice: with "--" in front it is the option's name, and as it stands it
    // begins the script line.
    const char* word;
    const char* value;
    const char* error; // nullptr when the input reads
    // From here on come the values the parsed input must hold. A row spells out what its gesture
    // sets and leaves the rest at these defaults; a row with an error is compared by its reason
    // alone.
    EGesture gesture = EGesture::PRESS;
    bool isKey = false;
    const char* name = "";
    std::optional<engine::Vector2> point = std::nullopt;
    // The end of a drag, kept as written even when it is a pair of coordinates; toPoint then holds
    // the same place as numbers.
    const char* to = "";
    std::optional<engine::Vector2> toPoint = std::nullopt;
    double holdSeconds = 0.0;
    engine::Vector2 offset{};
};

// A place with a comma, such as 540,960, gives both its text and a point, while a plain name
// leaves the point empty to be looked up on screen later. Limits differ by field: 1e300 is
// accepted as a hold's duration, which is a double, but refused as a swipe's offset, where it
// would not fit a float. Coordinates may be negative; start times may not.
const InputCase kInputCases[] = {
    {"press", "6:goTouchScreen", nullptr, EGesture::PRESS, false, "goTouchScreen"},
    {"press", "2.5:540,960", nullptr, EGesture::PRESS, false, "540,960", engine::Vector2{540.0f, 960.0f}},
    {"press", "6:", "press needs SECONDS:NAME"},
    {"press", "-1:goTouchScreen", "press needs SECONDS:NAME"},
    {"press", "inf:goTouchScreen", "press needs SECONDS:NAME"},
    {"key", "20:escape", nullptr, EGesture::PRESS, true, "escape"},
    {"key", "20:enter", "key needs SECONDS:escape"},
    {"drag", "10:slot_0_0:slot_1_2", nullptr, EGesture::DRAG, false, "slot_0_0", std::nullopt, "slot_1_2"},
    {"drag", "10:100,200.5:slot_1_2", nullptr, EGesture::DRAG, false, "100,200.5", engine::Vector2{100.0f, 200.5f},
     "slot_1_2"},
    {"drag", "10:slot_0_0:-5,7", nullptr, EGesture::DRAG, false, "slot_0_0", std::nullopt, "-5,7",
     engine::Vector2{-5.0f, 7.0f}},
    {"drag", "10:slot_0_0", "drag needs SECONDS:FROM:TO (each a NAME or x,y)"},
    {"drag", "10::slot_1_2", "drag needs SECONDS:FROM:TO (each a NAME or x,y)"},
    {"drag", "10:slot_0_0:", "drag needs SECONDS:FROM:TO (each a NAME or x,y)"},
    {"hold", "12:btnX:1.5", nullptr, EGesture::HOLD, false, "btnX", std::nullopt, "", std::nullopt, 1.5},
    {"hold", "12:540,960:0.25", nullptr, EGesture::HOLD, false, "540,960", engine::Vector2{540.0f, 960.0f}, "",
     std::nullopt, 0.25},
    {"hold", "12:btnX:1e300", nullptr, EGesture::HOLD, false, "btnX", std::nullopt, "", std::nullopt, 1e300},
    {"hold", "12:btnX:0", "hold needs SECONDS:NAME:DURATION (seconds, more than 0)"},
    {"hold", "12:btnX:long", "hold needs SECONDS:NAME:DURATION (seconds, more than 0)"},
    {"hold", "12:btnX", "hold needs SECONDS:NAME:DURATION (seconds, more than 0)"},
    {"hold", "12::1", "hold needs SECONDS:NAME:DURATION (seconds, more than 0)"},
    {"swipe", "14:scroll:0,-600", nullptr, EGesture::SWIPE, false, "scroll", std::nullopt, "", std::nullopt, 0.0,
     engine::Vector2{0.0f, -600.0f}},
    {"swipe", "14:540,960:-300,0", nullptr, EGesture::SWIPE, false, "540,960", engine::Vector2{540.0f, 960.0f}, "",
     std::nullopt, 0.0, engine::Vector2{-300.0f, 0.0f}},
    {"swipe", "14:scroll:0,0", "swipe needs SECONDS:NAME:DX,DY (pixels, y up, not both 0)"},
    {"swipe", "14:scroll:600", "swipe needs SECONDS:NAME:DX,DY (pixels, y up, not both 0)"},
    {"swipe", "14:scroll:1,nan", "swipe needs SECONDS:NAME:DX,DY (pixels, y up, not both 0)"},
    {"swipe", "14:scroll:1e300,0", "swipe needs SECONDS:NAME:DX,DY (pixels, y up, not both 0)"},
};

TEST(ScriptedTouchOptionsTest, AnOptionAndItsScriptLineReadTheSameOrFailWithTheSameReason)
{
    for (const InputCase& c : kInputCases) {
        SCOPED_TRACE(std::string(c.word) + " " + c.value);
        ScheduledInput input;
        // An empty reason means the input was read.
        const std::string reason = ParseInput(c.word, c.value, input);
        EXPECT_EQ(reason, c.error ? c.error : "");

        // Kept in a named string because argv holds a bare pointer into it until ParseOptions
        // returns.
        const std::string option = std::string("--") + c.word;
        const char* argv[] = {"korvane", option.c_str(), c.value};
        Options options;
        EXPECT_EQ(ParseOptions(3, argv, options), c.error ? EParse::BAD_USAGE : EParse::RUN);

        std::vector<ScheduledInput> scripted;
        std::string error;
        const bool read = ParseScript(std::string(c.word) + " " + c.value + "\n", "play.txt", scripted, error);
        EXPECT_EQ(read, c.error == nullptr);
        if (c.error) {
            // The script puts the file's name and line number before the very reason ParseInput
            // gives, so the wording is settled in one place for both routes.
            EXPECT_EQ(error, std::string("play.txt:1: ") + c.error);
            continue;
        }
        EXPECT_EQ(input.gesture, c.gesture);
        EXPECT_EQ(input.isKey, c.isKey);
        EXPECT_EQ(input.name, c.name);
        EXPECT_EQ(input.point, c.point);
        EXPECT_EQ(input.to, c.to);
        EXPECT_EQ(input.toPoint, c.toPoint);
        EXPECT_EQ(input.holdSeconds, c.holdSeconds);
        EXPECT_EQ(input.offset, c.offset);
        ASSERT_EQ(options.inputs.size(), 1u);
        ASSERT_EQ(scripted.size(), 1u);
        // Describe leaves out the start time, so the seconds are compared on their own.
        for (const ScheduledInput* other : {&options.inputs[0], &scripted[0]}) {
            EXPECT_EQ(InputPlayer::Describe(*other), InputPlayer::Describe(input));
            EXPECT_EQ(other->seconds, input.seconds);
        }
    }
}

TEST(ScriptedTouchOptionsTest, AScriptSkipsCommentsAndBlankLinesAndNamesItsFirstBadLine)
{
    // The text mixes what an editor may leave behind: Windows line ends, blanks and a tab before
    // the word, a comment after an input, and a last line with no line end.
    const std::string text = "# a first start\r\n"
                             "press 3:uiPanelTerms/btnOk   # the terms\r\n"
                             "\n"
                             "   hold 5:goTouchScreen:0.5\n"
                             "\tdrag 8:slot_0_0:slot_1_2\n"
                             "swipe 9:scroll:0,-600\n"
                             "key 10:escape";
    std::vector<ScheduledInput> inputs;
    std::string error;
    ASSERT_TRUE(ParseScript(text, "play.txt", inputs, error)) << error;
    std::vector<std::string> read;
    for (const ScheduledInput& input : inputs)
        read.push_back(InputPlayer::Describe(input));
    // The inputs keep the script's order, and an escape key is described as the back key.
    EXPECT_THAT(read,
                ElementsAre("press uiPanelTerms/btnOk", "hold goTouchScreen:0.5", "drag slot_0_0:slot_1_2",
                            "swipe scroll:0,-600", "back key"));

    struct Bad {
        const char* text;
        const char* error;
    };
    const Bad bad[] = {
        {"press 1:a\n\n# note\ntap 2:b\n", "play.txt:4: unknown input 'tap' (press, key, drag, hold or swipe)"},
        {"press 1:a\ndrag\n", "play.txt:2: drag needs SECONDS:FROM:TO (each a NAME or x,y)"},
        {"--press 1:a\n", "play.txt:1: unknown input '--press' (press, key, drag, hold or swipe)"},
    };
    for (const Bad& b : bad) {
        inputs.clear();
        EXPECT_FALSE(ParseScript(b.text, "play.txt", inputs, error));
        EXPECT_EQ(error, b.error);
    }
}

TEST(ScriptedTouchOptionsTest, AScriptFileJoinsTheOptionsInTimeOrderAndAMissingOrBadFileIsABadUsage)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("korvane_script_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string good = (folder / "good.txt").string();
    const std::string bad = (folder / "bad.txt").string();
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement, before ParseOptions opens it.
    std::ofstream(good) << "swipe 9:scroll:0,-600\nhold 2:btnX:1\n";
    std::ofstream(bad) << "press 1:a\nhold 2:btnX:-1\n";

    Options options;
    // The times are deliberately out of order on the command line: 5, then 9 and 2 from the
    // script, then 1. The options must come out as 1, 2, 5, 9, with script lines falling between
    // the direct ones.
    const char* argv[] = {"korvane", "--press", "5:btnPlay", "--script", good.c_str(), "--key", "1:escape"};
    ASSERT_EQ(ParseOptions(7, argv, options), EParse::RUN);
    std::vector<std::string> order;
    for (const ScheduledInput& input : options.inputs)
        order.push_back(InputPlayer::Describe(input));
    EXPECT_THAT(order, ElementsAre("back key", "hold btnX:1", "press btnPlay", "swipe scroll:0,-600"));

    // One file exists with a bad second line and the other does not exist; the command line treats
    // both alike.
    for (const std::string& file : {bad, (folder / "none.txt").string()}) {
        Options failed;
        const char* args[] = {"korvane", "--script", file.c_str()};
        EXPECT_EQ(ParseOptions(3, args, failed), EParse::BAD_USAGE) << file;
    }
    std::string error;
    std::vector<ScheduledInput> inputs;
    // Read directly, the script's error carries the path as it was given, and the line of the bad
    // input.
    EXPECT_FALSE(ReadScript(bad, inputs, error));
    EXPECT_EQ(error, bad + ":2: hold needs SECONDS:NAME:DURATION (seconds, more than 0)");
    std::filesystem::remove_all(folder);
}

// --- playing them over a dice grid -------------------------------------------------------------

// A formation slot: holds a dice or nothing; a dice dropped on it from another slot trades places
// with what it holds. Holding a dice takes the touch from the scroll view.
class DiceSlot : public engine::Behaviour, public IOverlapSelectable {
public:
    // The name of the dice held; empty when the slot holds none.
    std::string dice;

    void OnSelected(bool) override {}
    void OnOverlapped(IOverlapSelectable*, engine::Transform*) override {}
    // Called on the slot under the release, with the slot the drag began at. The cast yields null
    // for a null or foreign selectable, and a drop on itself or from an empty slot changes
    // nothing. Dragging dice_a from slot_0_0 to the empty slot_1_2 swaps the two strings, which
    // leaves slot_0_0 empty; no separate move case is needed.
    void OnDropped(IOverlapSelectable* held) override
    {
        auto* from = dynamic_cast<DiceSlot*>(held);
        if (from && from != this && !from->dice.empty())
            std::swap(dice, from->dice);
    }
    engine::Transform* GetGhost() override { return nullptr; }
    void Clear() override {}
    bool IsLock() const override { return false; }
    // Read from the dice at the moment of asking, so the answer changes with each trade: a slot
    // whose dice has been carried off leaves the next drag to the scroll view.
    bool HookInput() const override { return !dice.empty(); }
};

// Two rows of three 200 px slots inside a scroll view of the screen's middle, the scene's drag
// detector (both axes), the pointer selection over the canvas, and a button that streams ten
// counts a second while held.
class ScriptedTouchGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Screen and AssetStore are shared by the whole process, so they are set before the world
        // is built, whatever an earlier test left in them.
        engine::Screen::Reset();
        engine::AssetStore::Main().SetContentRoot(KORVANE_TEST_CONTENT_DIR);
        runner = std::make_unique<engine::HeadlessRunner>();
        ui = std::make_unique<engine::UiTestDriver>(*runner); // starts the input driver afresh
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* canvas = ui::Build(ui::Canvas("Grid", 0));

        detector = engine::GameObject::Create("DragDetection")->AddComponent<DragDetection>();
        // The swipe test moves straight up, so it depends on this axis being watched.
        detector->vertical = true;
        detector->swipePerformed.Connect([this](engine::Vector2 moved) { swipes.push_back(moved); });
        detector->onDragStart.Connect([this](engine::Vector2) { ++globalDrags; });
        auto* selector = engine::GameObject::Create("InputSelectController")->AddComponent<InputSelectController>();
        selector->SetGR(canvas->GetComponent<engine::GraphicRaycaster>());
        selector->Initialize();

        engine::GameObject* view =
            ui::Build(ui::Rect("scroll").Anchor({0.5f, 0.5f}).Size({900.0f, 700.0f}), canvas->GetTransform());
        view->AddComponent<RaycastCollider>();
        auto* scroll = view->AddComponent<UiScrollRect>();
        // With no inertia and no limits the content rests where the finger leaves it, so a test
        // can compare its position after Play without waiting for it to drift or spring back.
        scroll->SetInertia(false);
        scroll->SetMovementType(engine::EScrollMovementType::UNRESTRICTED);
        scroll->SetViewport(engine::RectTransform::Of(view));
        content = engine::RectTransform::Of(ui::Build(ui::Panel("content"), view->GetTransform()));
        scroll->SetContent(content);
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column) {
                const std::string name = "slot_" + std::to_string(row) + "_" + std::to_string(column);
                // The columns sit at 0.2, 0.5 and 0.8 of the width and the rows at 0.75 and 0.25
                // of the height. In a 900 by 700 view neighbours are 270 px apart across and 350
                // px down, which leaves gaps between the 200 px slots and gives the distances the
                // drag tests count on.
                engine::GameObject* slot =
                    ui::Build(ui::Rect(name)
                                  .Anchor({0.2f + 0.3f * static_cast<float>(column), 0.75f - 0.5f * row})
                                  .Size({200.0f, 200.0f}),
                              content->GetTransform());
                slot->AddComponent<RaycastCollider>();
                // Stored row by row, so the index is row * 3 + column: slots[4] is slot_1_1 and
                // slots[5] is slot_1_2. Dice() lists them in the same order.
                slots.push_back(slot->AddComponent<DiceSlot>());
            }
        slots[0]->dice = "dice_a";
        slots[4]->dice = "dice_b";

        // A child of the canvas and not of the content, so scrolling the grid does not move it.
        button = ui::BuildAs<UiButton>(ui::Button("btnX").Anchor({0.5f, 0.15f}).Size({300.0f, 150.0f}),
                                       canvas->GetTransform());
        auto curve = std::make_shared<ButtonPressCurve>();
        // A flat curve: the rate is 10 from the start of the hold, so the number of counts depends
        // on the time held and not on a ramp.
        curve->speed = engine::AnimationCurve::Constant(0.0f, 10.0f, 10.0f);
        button->pressCurve = curve;
        button->onClick.Connect([this](Framework::Ui::UiButton*) { ++clicks; });
        button->onStream.Connect([this](Framework::Ui::UiButton*) { ++streams; });
        button->onStreamEnd.Connect([this](Framework::Ui::UiButton*) { ++streamEnds; });
        runner->Step();
    }

    void TearDown() override
    {
        // The driver was built on the runner, so it goes first. The bare pointers the fixture
        // keeps to objects of the world are not to be used after this.
        ui.reset();
        runner.reset();
    }

    // Plays the options' inputs from game time 0 until they are done, and two frames more.
    void Play(std::vector<const char*> args)
    {
        // The list is taken by value, so the caller's copy stays without the program name and can
        // be used again.
        args.insert(args.begin(), "korvane");
        Options options;
        // A failed ASSERT here returns from Play alone; the test that called it goes on to its own
        // checks.
        ASSERT_EQ(ParseOptions(static_cast<int>(args.size()), args.data(), options), EParse::RUN);
        // Each line is stamped with the frame it was said in, which is how the tests check timing:
        // "30 drag ..." is 0.5 s at 60 frames a second.
        InputPlayer player(options.inputs, runner->FrameDelta(),
                           [this](const std::string& line) { said.push_back(std::to_string(frame) + " " + line); });
        // The count starts at 0 in every call, so a second Play in one test schedules its times
        // afresh while the world carries on. The limit of 2000 frames ends the loop if the player
        // does not finish.
        for (frame = 0; frame < 2000 && !player.Done(); ++frame) {
            // The input goes in before the step, so the frame it is stamped with is the one that
            // handles it.
            player.BeforeFrame(static_cast<double>(frame) * runner->FrameDelta());
            runner->Step();
        }
        runner->Step(2);
    }

    std::vector<std::string> Dice() const
    {
        std::vector<std::string> out;
        for (const DiceSlot* slot : slots)
            out.push_back(slot->dice);
        return out;
    }

    // The name must be on screen, since the result is read without a check.
    static engine::Vector2 Center(const char* name) { return *engine::UiTestDriver::ScreenCenterOf(name); }

    std::unique_ptr<engine::HeadlessRunner> runner;
    std::unique_ptr<engine::UiTestDriver> ui;
    DragDetection* detector = nullptr;
    engine::RectTransform* content = nullptr;
    std::vector<DiceSlot*> slots;
    Framework::Ui::UiButton* button = nullptr;
    std::vector<engine::Vector2> swipes;
    std::vector<std::string> said;
    int frame = 0;
    int clicks = 0, streams = 0, streamEnds = 0, globalDrags = 0;
};

TEST_F(ScriptedTouchGridTest, ADragCarriesTheDiceFromSlotToSlotAndTheScrollViewGivesWay)
{
    const engine::Vector2 before = content->AnchoredPosition();
    Play({"--drag", "0.5:slot_0_0:slot_1_2"});
    // dice_a has gone from index 0 to index 5, and dice_b in slot_1_1, which the straight path
    // passes near, stays where it was.
    EXPECT_THAT(Dice(), ElementsAre("", "", "", "", "dice_b", "dice_a"));
    EXPECT_EQ(content->AnchoredPosition(), before) << "the held dice takes the touch";
    EXPECT_THAT(said, ElementsAre("30 drag slot_0_0:slot_1_2"));
    EXPECT_TRUE(swipes.empty()) << "the release comes after the pointer rests";
    EXPECT_EQ(globalDrags, 0) << "slower than the scene's detector, which would scroll the view";
    // The release also has to end the selection, or the next touch would begin with a slot still
    // held.
    EXPECT_EQ(InputSelectController::instance()->Current(), nullptr);
}

TEST_F(ScriptedTouchGridTest, ADragByScreenPointsTradesPlacesAndOneFromAnEmptySlotScrolls)
{
    const engine::Vector2 from = Center("slot_1_1");
    const engine::Vector2 to = Center("slot_0_1");
    // The points are written as decimals, so this drag takes the x,y route through the parser and
    // no name is looked up.
    const std::string drag = "0.1:" + std::to_string(from.x) + "," + std::to_string(from.y) + ":" +
        std::to_string(to.x) + "," + std::to_string(to.y);
    const engine::Vector2 before = content->AnchoredPosition();
    Play({"--drag", drag.c_str()});
    EXPECT_THAT(Dice(), ElementsAre("dice_a", "dice_b", "", "", "", ""));
    EXPECT_EQ(content->AnchoredPosition(), before);

    // Nothing to carry: the scroll view takes the same movement and follows the finger.
    Play({"--drag", "0.1:slot_1_2:slot_0_2"});
    EXPECT_THAT(Dice(), ElementsAre("dice_a", "dice_b", "", "", "", ""));
    // The finger moves one row up, 350 px. The check asks for 200, which leaves room for movement
    // used up before the scroll view starts to follow.
    EXPECT_GT(content->AnchoredPosition().y, before.y + 200.0f);
}

TEST_F(ScriptedTouchGridTest, ADragOrPressOfSomethingNotOnScreenIsSaidAndTouchesNothing)
{
    // The first drag has a good start and a missing end, the second the reverse. Both ends must be
    // found before anything is pressed, or dice_a would be picked up with nowhere to go.
    Play({"--drag", "0.1:slot_0_0:slot_9_9", "--drag", "0.2:slot_9_9:slot_0_0", "--press", "0.3:nothing"});
    // Frames 6, 12 and 18 are the times asked for, so an input that fails takes up no time and
    // does not push back the ones after it.
    EXPECT_THAT(said,
                ElementsAre("6 drag slot_0_0:slot_9_9: nothing named slot_9_9 is on screen",
                            "12 drag slot_9_9:slot_0_0: nothing named slot_9_9 is on screen",
                            "18 press nothing: nothing of that name is on screen"));
    EXPECT_THAT(Dice(), ElementsAre("dice_a", "", "", "", "dice_b", ""));
}

TEST_F(ScriptedTouchGridTest, AHoldStreamsTheButtonWhereAPressClicksIt)
{
    Play({"--press", "0.1:btnX"});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(streams, 0);
    // The counters run on from the first Play, so clicks staying at 1 means the hold added none.
    Play({"--hold", "0.1:btnX:1"});
    EXPECT_EQ(clicks, 1) << "a hold that streamed does not click";
    // One second at ten counts a second gives about ten; asking for five allows for a delay before
    // the streaming begins.
    EXPECT_GE(streams, 5);
    EXPECT_EQ(streamEnds, 1);
}

TEST_F(ScriptedTouchGridTest, ASwipeReachesTheDragDetectorAndTakesTheClickFromTheButtonUnderIt)
{
    // Unlike a drag, a swipe lets go while still moving, which is what makes the detector report
    // it. The value reported is the last frame's 100 px and not the whole 600.
    Play({"--swipe", "0.1:btnX:0,600"});
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0], engine::Vector2(0.0f, 100.0f)) << "the last frame's movement: 600 px in six frames";
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(detector->IsDragging());
}

TEST_F(ScriptedTouchGridTest, PointerInputsWaitForTheGestureUnderWayAndKeysDoNot)
{
    const std::vector<const char*> args = {"--drag",    "0.5:slot_0_0:slot_1_2", "--press", "0.6:btnX", "--key",
                                           "0.6:escape"};
    Options options;
    // A copy for the direct ParseOptions call; args itself stays bare because Play puts the
    // program name in front again.
    std::vector<const char*> argv = args;
    argv.insert(argv.begin(), "korvane");
    ASSERT_EQ(ParseOptions(static_cast<int>(argv.size()), argv.data(), options), EParse::RUN);
    // Counted before the names are found: 18 frames still, 30 moving, one still, the release, and
    // the press in the frame after.
    EXPECT_EQ(InputPlayer::LastFrameOf(options.inputs[0], runner->FrameDelta()), 49);
    // The drag starts at frame 30 and its last frame is 30 + 49 = 79, so the press, due at frame
    // 36, is put off to frame 80.
    EXPECT_NEAR(InputPlayer::EndOf(options.inputs, runner->FrameDelta()), (30 + 49 + 1) / 60.0, 1e-9);

    // Played, the drag moves 643 px (540 across, 350 down) in 65 frames of 10 px at most.
    Play(args);
    // With the real distance the drag takes 18 + 65 + 1 + 1 = 85 frames, from 30 to 114, and the
    // press follows at 115, which is 35 later than the estimate made without the names. The key
    // keeps its own time, 0.6 s or frame 36, in the middle of the drag, and the dice still
    // arrives.
    EXPECT_THAT(said, ElementsAre("30 drag slot_0_0:slot_1_2", "36 back key", "115 press btnX"));
    EXPECT_THAT(Dice(), ElementsAre("", "", "", "", "dice_b", "dice_a"));
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace korvane::app
