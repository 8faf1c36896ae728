// The pointer selector: delayed selection, hover, drop, masks and switching it off.
#include "game/core/input/input_select_controller.h"

#include <algorithm>

#include "engine/present/draw_list.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "tests/game/core/input/input_fixture.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;

// Logs every call as "<slot>:<call>(<argument>)".
class TestSlot : public engine::Behaviour, public IOverlapSelectable {
public:
    // The log belongs to the fixture and is shared by the slots of a test, so its order also shows
    // which slot was called first.
    explicit TestSlot(std::vector<std::string>* log) : m_log(log) {}

    void OnSelected(bool select) override { Add(std::string("Selected(") + (select ? "true" : "false") + ")"); }
    void OnOverlapped(IOverlapSelectable* held, engine::Transform* ghost) override
    {
        // With A held over B and a ghost present, the entry reads "B:Overlapped(A,ghost)".
        Add("Overlapped(" + NameOf(held) + (ghost ? ",ghost" : "") + ")");
    }
    void OnDropped(IOverlapSelectable* held) override { Add("Dropped(" + NameOf(held) + ")"); }
    // Makes a new object on each call, named after the slot, such as "AGhost". The slot keeps no
    // pointer to it; the selector holds it and destroys it on release.
    engine::Transform* GetGhost() override
    {
        if (!makeGhost)
            return nullptr;
        return engine::GameObject::Create(Name() + "Ghost", ghostParent)->GetTransform();
    }
    void Clear() override { Add("Clear()"); }
    bool IsLock() const override { return false; }
    bool HookInput() const override { return hookInput; }

    bool makeGhost = false;
    engine::Transform* ghostParent = nullptr;
    // Read back through the selector's CurrentHookInput while this slot is held.
    bool hookInput = false;

private:
    static std::string NameOf(IOverlapSelectable* s)
    {
        // IOverlapSelectable is not a Component, so the name needs a cast across to the other
        // base. A null pointer casts to null and gives "none".
        auto* component = dynamic_cast<engine::Component*>(s);
        return component ? component->Name() : "none";
    }
    void Add(const std::string& call) { m_log->push_back(Name() + ":" + call); }
    std::vector<std::string>* m_log;
};

class InputSelectControllerTest : public InputFixture {
protected:
    // The raycaster is handed over before Initialize. A covers x 100 to 500 and B x 600 to 1000,
    // both y 100 to 900, so (300, 300) hits A and (800, 300) hits B.
    InputSelectControllerTest()
    {
        selector = engine::GameObject::Create("Selector")->AddComponent<InputSelectController>();
        selector->SetGR(raycaster);
        selector->Initialize();
        a = MakeBox("A", 100, 100, 400, 800)->AddComponent<TestSlot>(&log);
        b = MakeBox("B", 600, 100, 400, 800)->AddComponent<TestSlot>(&log);
        ui.Step();
    }

    // Calls other than the per-frame hover reports.
    std::vector<std::string> Calls() const
    {
        // Hover reports repeat while an object is held, so their number depends on how many frames
        // a test steps. Leaving them out lets tests compare the remaining calls exactly.
        std::vector<std::string> out;
        for (const std::string& entry : log)
            if (entry.find("Overlapped") == std::string::npos)
                out.push_back(entry);
        return out;
    }

    InputSelectController* selector = nullptr;
    TestSlot* a = nullptr;
    TestSlot* b = nullptr;
};

TEST_F(InputSelectControllerTest, IsTheSceneInstanceAndASecondOneRemovesItself)
{
    EXPECT_TRUE(InputSelectController::HasInstance());
    EXPECT_EQ(InputSelectController::instance(), selector);
    engine::GameObject* second = engine::GameObject::Create("Second");
    second->AddComponent<InputSelectController>();
    // No Step runs in between: the second object is already marked destroyed when AddComponent
    // returns.
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(InputSelectController::instance(), selector);
}

TEST_F(InputSelectControllerTest, PressReleasedBeforeTheDelaySelectsAndDropsNothing)
{
    ui.Press({300, 300});
    ui.Step(3); // 0.05 s
    ui.Release();
    // Runs well past the 0.1 s delay with the pointer up, so a pending selection that outlived the
    // release would show in the log.
    ui.Step(10);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(selector->Current(), nullptr);
}

TEST_F(InputSelectControllerTest, PressHeldForTheDelaySelectsAndHovers)
{
    ui.Press({300, 300});
    // Five frames at 60 per second are about 0.083 s, still short of the delay; two more make
    // about 0.117 s.
    ui.Step(5);
    EXPECT_TRUE(log.empty());
    ui.Step(2); // past 0.1 s of unscaled time
    EXPECT_THAT(Calls(), ElementsAre("A:Selected(true)"));
    EXPECT_EQ(selector->Current(), a);
    EXPECT_EQ(log.back(), "A:Overlapped(A)");
}

TEST_F(InputSelectControllerTest, OnlyDownwardMovementDuringTheDelayPreventsTheSelection)
{
    struct Case {
        engine::Vector2 moveTo;
        bool selected;
    };
    // The targets all stay inside A, so a refused selection comes from the movement and not from
    // leaving the box. Moving from y 300 to 290 is 10 px down and blocks it, while 291 is 9 px and
    // does not.
    const std::vector<Case> cases = {
        {{300, 290}, false}, // 10 px down: at the threshold
        {{300, 291}, true},  // 9 px down
        {{300, 800}, true},  // far up
        {{480, 300}, true},  // sideways
    };
    for (const Case& c : cases) {
        log.clear();
        ui.Press({300, 300});
        // Moved before the first Step, so the whole movement falls within the delay.
        ui.Move(c.moveTo);
        ui.Step(10);
        EXPECT_EQ(selector->Current() == a, c.selected) << c.moveTo.x << "," << c.moveTo.y;
        ui.Release();
        ui.Step();
        // Confirms the release ended the hold, so the next case starts with nothing selected.
        EXPECT_EQ(selector->Current(), nullptr);
    }
}

TEST_F(InputSelectControllerTest, ReleaseOverTheHeldObjectDropsItOnItself)
{
    ui.Press({300, 300});
    ui.Step(10);
    ui.Release();
    ui.Step();
    // The drop is reported before the deselection, so a slot handling Dropped has not yet been
    // told Selected(false).
    EXPECT_THAT(Calls(), ElementsAre("A:Selected(true)", "A:Dropped(A)", "A:Selected(false)"));
}

TEST_F(InputSelectControllerTest, HoveringAnotherSlotAndDroppingThere)
{
    ui.Press({300, 300});
    ui.Step(10);
    log.clear();
    ui.Move({800, 300});
    ui.Step();
    // The slot being entered hears the hover before the one being left is deselected.
    EXPECT_THAT(log, ElementsAre("B:Overlapped(A)", "A:Selected(false)"));
    EXPECT_EQ(selector->LastUnderRay(), b);
    EXPECT_EQ(selector->Current(), a); // leaving it does not drop the hold
    log.clear();
    ui.Release();
    ui.Step();
    // A already got Selected(false) when the pointer left it and gets it again on release, so
    // slots must accept the call twice.
    EXPECT_THAT(log, ElementsAre("B:Dropped(A)", "A:Selected(false)"));
}

TEST_F(InputSelectControllerTest, GhostFollowsThePointerThroughTheMainCameraAndIsDestroyedOnRelease)
{
    // The camera is created after the fixture called Initialize, so the selector has to find it
    // later than that.
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
    camera->GetTransform()->SetPosition({0, 0, -10});
    camera->SetOrthographicSize(9.6f); // 100 px per unit
    a->makeGhost = true;
    ui.Press({300, 300});
    ui.Step(10);
    engine::Transform* ghost = selector->Ghost();
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(selector->Cam(), camera);
    ui.Move({400, 860});
    ui.Step();
    // The screen is 1080 by 1920 and the camera looks at its centre, (540, 960). Pointer (400,
    // 860) gives (400 - 540) / 100 = -1.4 and (860 - 960) / 100 = -1.0, with z at 0 and not at the
    // camera's -10.
    EXPECT_EQ(ghost->Position(), engine::Vector3(-1.4f, -1.0f, 0));
    EXPECT_EQ(log.back(), "A:Overlapped(A,ghost)");
    engine::GameObject* ghostObject = ghost->GetGameObject();
    ui.Release();
    ui.Step();
    // Looked up by name because the ghost pointer must not be followed once the object is
    // destroyed.
    EXPECT_EQ(engine::GameObject::Find("AGhost"), nullptr);
    (void)ghostObject;
    EXPECT_EQ(selector->Ghost(), nullptr);
}

// A ghost made under its cell (a dice body shown in the cell) follows the pointer in the canvas's
// own units, screen pixels on an overlay canvas, whatever the camera sees there.
TEST_F(InputSelectControllerTest, AGhostUnderACanvasFollowsThePointerInTheCanvasUnits)
{
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->AddComponent<engine::Camera>()->GetTransform()->SetPosition({0, 0, -10});
    a->makeGhost = true;
    // This is what differs from the test above: with a parent inside the canvas, the same pointer
    // position gives (400, 860) and not (-1.4, -1.0).
    a->ghostParent = a->GetTransform();
    ui.Press({300, 300});
    ui.Step(10);
    engine::Transform* ghost = selector->Ghost();
    ASSERT_NE(ghost, nullptr);
    ui.Move({400, 860});
    ui.Step();
    EXPECT_NEAR(ghost->Position().x, 400.0f, 1e-3f);
    EXPECT_NEAR(ghost->Position().y, 860.0f, 1e-3f);
    ui.Release();
    ui.Step();
}

// A ghost made under its cell would draw at the cell's place, under the cell's later siblings; held,
// it draws in a canvas of its own above them, and goes with its canvas on release.
TEST_F(InputSelectControllerTest, AHeldGhostUnderACanvasDrawsOverTheWidgetsAfterItsCell)
{
    a->makeGhost = true;
    a->ghostParent = a->GetTransform();
    ui.Press({300, 300});
    ui.Step(10);
    engine::Transform* ghost = selector->Ghost();
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->Parent(), a->GetTransform()) << "it stays under its cell";
    // Gives the ghost something to draw, so that it has an entry in the draw list.
    ghost->GetGameObject()->AddComponent<engine::SpriteRenderer>()->SetSpriteAddress("ghost.png");
    // The test never adds this canvas; it comes with the ghost being held.
    const auto own = ghost->GetGameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_GT(own->EffectiveSortingOrder(), canvas->EffectiveSortingOrder());
    const std::vector<engine::DrawItem> items = engine::BuildDrawList();
    // Returns the object's index in the draw list, or the list's size when it is absent. The two
    // ASSERT_LT lines rule out absence first, since a missing ghost would otherwise compare as the
    // topmost item.
    const auto at = [&](const engine::GameObject* object) {
        return std::find_if(items.begin(), items.end(),
                            [&](const engine::DrawItem& item) { return item.instanceId == object->GetInstanceID(); }) -
            items.begin();
    };
    const auto ghostAt = at(ghost->GetGameObject());
    ASSERT_LT(ghostAt, static_cast<std::ptrdiff_t>(items.size()));
    ASSERT_LT(at(b->GetGameObject()), static_cast<std::ptrdiff_t>(items.size()));
    EXPECT_GT(ghostAt, at(b->GetGameObject())) << "over the cell's later sibling";
    ui.Release();
    ui.Step();
    EXPECT_EQ(selector->Ghost(), nullptr);
}

TEST_F(InputSelectControllerTest, MaskListPassesOverUnlistedSelectables)
{
    // Same rectangle as A but created later, so it lies above A and is what an unmasked press
    // selects.
    TestSlot* top = MakeBox("Top", 100, 100, 400, 800)->AddComponent<TestSlot>(&log); // over A
    (void)top;
    selector->AddMask(a);
    ui.Press({300, 300});
    ui.Step(10);
    EXPECT_EQ(selector->Current(), a);
    ui.Release();
    ui.Step();
    // An empty mask list restricts nothing: the same press now selects Top, which shows that the
    // mask alone made it choose A.
    selector->ClearMask();
    log.clear();
    ui.Press({300, 300});
    ui.Step(10);
    EXPECT_EQ(selector->Current(), top);
}

TEST_F(InputSelectControllerTest, SetEnableFalseDuringAHoldDropsTheSelectionWithoutADrop)
{
    a->hookInput = true;
    ui.Press({300, 300});
    ui.Step(10);
    EXPECT_TRUE(selector->CurrentHookInput());
    InputSelectController::SetEnable(false);
    // The hold ends inside SetEnable, with no Step needed.
    EXPECT_EQ(selector->Current(), nullptr);
    EXPECT_FALSE(selector->CurrentHookInput());
    ui.Release();
    ui.Step(3);
    // The release that follows adds nothing, so the list has a deselection but no Dropped.
    EXPECT_THAT(Calls(), ElementsAre("A:Selected(true)", "A:Selected(false)"));
    // While off, presses select nothing.
    log.clear();
    ui.Press({300, 300});
    ui.Step(10);
    EXPECT_TRUE(log.empty());
    // Released while still off, so the press after SetEnable(true) is a new one.
    ui.Release();
    ui.Step();
    InputSelectController::SetEnable(true);
    ui.Press({300, 300});
    ui.Step(10);
    EXPECT_EQ(selector->Current(), a);
}

TEST_F(InputSelectControllerTest, SwipeAndSetActiveFalseClearTheHold)
{
    ui.Press({300, 300});
    ui.Step(10);
    // Called directly, without a swipe on screen. The held slot gets Clear before Selected(false),
    // and the hold ends while the pointer is still down.
    selector->OnSwipe({200, 0});
    EXPECT_THAT(Calls(), ElementsAre("A:Selected(true)", "A:Clear()", "A:Selected(false)"));
    EXPECT_EQ(selector->Current(), nullptr);
    ui.Release();
    ui.Step();
    log.clear();
    ui.Press({300, 300});
    ui.Step(10);
    // Activating leaves an existing hold alone; only the call with false ends it.
    selector->SetActive(true);
    EXPECT_EQ(selector->Current(), a);
    selector->SetActive(false);
    EXPECT_EQ(selector->Current(), nullptr);
}

TEST_F(InputSelectControllerTest, InitializeTwiceStillHandlesEachPressOnce)
{
    // The fixture has already called Initialize once. If this call hooked up the input again, the
    // exact list below would catch any repeated entry.
    selector->Initialize();
    ui.Press({300, 300});
    ui.Step(10);
    ui.Release();
    ui.Step();
    EXPECT_THAT(Calls(), ElementsAre("A:Selected(true)", "A:Dropped(A)", "A:Selected(false)"));
}

} // namespace
} // namespace korvane::test
