// The order of the pointer events the event system sends.
#include "engine/ui/button.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Recorders on several objects append to the same log, so a single ElementsAre checks the order
// between objects as well as within one.
class EventOrderTest : public UiFixture {};

TEST_F(EventOrderTest, TapGivesEnterDownUpClick)
{
    GameObject* box = MakeBox("Box", canvas, 100, 100, 200, 200);
    box->AddComponent<Image>();
    box->AddComponent<EventRecorder>(&log);
    ui.Press({200, 200});
    ui.Step();
    EXPECT_THAT(log, ElementsAre("Box:Enter", "Box:Down"));
    ui.Release();
    ui.Step();
    // Releasing also ends the hover, so Exit follows the click although the pointer has not moved.
    EXPECT_THAT(log, ElementsAre("Box:Enter", "Box:Down", "Box:Up", "Box:Click", "Box:Exit"));
    ui.Move({200, 250}); // a released pointer hovers nothing
    ui.Step();
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(EventOrderTest, PressAndReleaseInOneFrameStillClick)
{
    GameObject* box = MakeBox("Box", canvas, 100, 100, 200, 200);
    box->AddComponent<Image>();
    box->AddComponent<EventRecorder>(&log);
    ui.Press({200, 200});
    // Both inputs are queued before the one step. The event system must play them in order instead
    // of seeing just the final, released state.
    ui.Release();
    ui.Step();
    EXPECT_THAT(log, ElementsAre("Box:Enter", "Box:Down", "Box:Up", "Box:Click", "Box:Exit"));
}

TEST_F(EventOrderTest, HandlersAreFoundUpTheHierarchy)
{
    GameObject* card = MakeBox("Card", canvas, 100, 100, 400, 400);
    card->AddComponent<EventRecorder>(&log);
    // Covers 150 to 250 on both axes, under the pointer at 200. Card has no graphic itself, so it
    // is reached through this child.
    MakeGraphic("Icon", card->GetTransform(), 50, 50, 100, 100); // no handler of its own
    ui.Press({200, 200});
    ui.Release();
    ui.Step();
    // Enter/exit go to every object entered; Icon has no handler, so only Card logs.
    EXPECT_THAT(log, ElementsAre("Card:Enter", "Card:Down", "Card:Up", "Card:Click", "Card:Exit"));
}

TEST_F(EventOrderTest, ReleaseOutsideThePressTargetGivesNoClick)
{
    // AddComponent returns the component, so the chain goes back to the object to add the
    // recorder.
    MakeBox("A", canvas, 0, 0, 200, 200)->AddComponent<Image>()->GetGameObject()->AddComponent<EventRecorder>(&log);
    MakeBox("B", canvas, 300, 0, 200, 200)->AddComponent<Image>()->GetGameObject()->AddComponent<EventRecorder>(&log);
    ui.Press({100, 100});
    ui.Step();
    ui.Move({400, 100});
    ui.Step();
    ui.Release();
    ui.Step();
    // Up goes to A, which took the press, even though the pointer is over B by then. The click is
    // dropped because press and release are on different objects.
    EXPECT_THAT(log, ElementsAre("A:Enter", "A:Down", "A:Exit", "B:Enter", "A:Up", "B:Exit"));
}

TEST_F(EventOrderTest, DragStartedOnAButtonInsideADraggableParentNeverClicksTheButton)
{
    GameObject* list = MakeBox("List", canvas, 0, 0, 1000, 1000);
    list->AddComponent<Image>();
    list->AddComponent<DragRecorder>(&log);
    GameObject* item = MakeBox("Item", list->GetTransform(), 100, 100, 300, 300);
    item->AddComponent<Image>();
    Button* button = item->AddComponent<Button>();
    item->AddComponent<EventRecorder>(&log);
    int clicks = 0;
    button->OnClick().Connect([&] { ++clicks; });

    ui.Press({250, 250});
    ui.Step();
    // Enter goes to the item and its parent. Down stops at the item, while the drag goes to the
    // nearest object up the hierarchy that handles drags, which is List.
    EXPECT_THAT(log, ElementsAre("Item:Enter", "List:Enter", "Item:Down", "List:InitDrag"));
    log.clear();
    ui.Move({250, 259}); // 9 px: below the threshold
    ui.Step();
    EXPECT_TRUE(log.empty());
    // 12 px from the press but just 3 px from the last position: the drag starts because distance
    // is measured from where the press began.
    ui.Move({250, 262});
    ui.Step();
    // Since the drag belongs to another object than the press, the item gets its Up as the drag
    // begins. From then on it no longer counts as pressed.
    EXPECT_THAT(log, ElementsAre("List:BeginDrag", "Item:Up", "List:Drag"));
    EXPECT_FALSE(button->IsPointerDown());
    log.clear();
    ui.Move({250, 250}); // back over the button
    ui.Step();
    ui.Release();
    ui.Step();
    // Neither a second Up nor a click reaches the item, although the pointer is released right
    // over it.
    EXPECT_THAT(log, ElementsAre("List:Drag", "List:EndDrag", "Item:Exit", "List:Exit"));
    EXPECT_EQ(clicks, 0);

    // A plain tap on the same button still clicks.
    ui.Press({250, 250});
    ui.Release();
    ui.Step();
    // Also shows that nothing of the finished drag is left to block the next press.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventOrderTest, DropGoesToTheHandlerUnderThePointerBeforeEndDrag)
{
    GameObject* source = MakeBox("Source", canvas, 0, 0, 200, 200);
    source->AddComponent<Image>();
    source->AddComponent<DragRecorder>(&log);
    GameObject* target = MakeBox("Target", canvas, 500, 0, 200, 200);
    // Target has no graphic. The pointer hits TargetIcon, and the drop handler is found on its
    // parent.
    target->AddComponent<DropRecorder>(&log);
    MakeGraphic("TargetIcon", target->GetTransform(), 0, 0, 200, 200);

    ui.Press({100, 100});
    ui.Step();
    ui.Move({600, 100});
    ui.Step();
    log.clear();
    ui.Release();
    ui.Step();
    // Source is both pressed and dragged, so its Up waits for the release, unlike the list item
    // whose parent took the drag. The drop comes before EndDrag, so the drag is still open when
    // the target is told.
    EXPECT_THAT(log, ElementsAre("Source:Up", "Target:Drop(Source)", "Source:EndDrag"));
}

TEST_F(EventOrderTest, DragReleasedOverItselfClicksAndStillDrops)
{
    // A draggable chip that also clicks, resting in a slot that takes drops: dragged a little and
    // let go over itself, it clicks and the slot still gets the drop before the drag ends.
    GameObject* slot = MakeBox("Slot", canvas, 0, 0, 400, 400);
    slot->AddComponent<DropRecorder>(&log);
    GameObject* chip = MakeBox("Chip", slot->GetTransform(), 0, 0, 400, 400);
    chip->AddComponent<Image>();
    chip->AddComponent<DragRecorder>(&log);

    ui.Press({100, 100});
    ui.Step();
    ui.Move({150, 100});
    ui.Step();
    log.clear();
    ui.Release();
    ui.Step();
    // The 50 px move did start a drag, but the chip is its own drag handler and therefore keeps
    // its click. The drop passes to Slot, as Chip has no drop handler.
    EXPECT_THAT(log, ElementsAre("Chip:Up", "Chip:Click", "Slot:Drop(Chip)", "Chip:EndDrag", "Chip:Exit"));
}

TEST_F(EventOrderTest, ReleaseWithoutDragDropsNothing)
{
    GameObject* target = MakeBox("Target", canvas, 0, 0, 200, 200);
    target->AddComponent<Image>();
    target->AddComponent<DropRecorder>(&log);
    ui.Press({100, 100});
    ui.Release();
    ui.Step();
    // The recorder on Target logs drops alone, so an empty log means that a press and release
    // without a drag sent none.
    EXPECT_TRUE(log.empty());
}

TEST_F(EventOrderTest, PressOnNothingSelectableDropsTheSelection)
{
    GameObject* box = MakeBox("Ok", canvas, 0, 0, 200, 200);
    box->AddComponent<Image>();
    box->AddComponent<Button>();
    MakeGraphic("Background", canvas, 500, 500, 200, 200);
    // The selection has to exist first, or the null check at the end would prove nothing.
    ASSERT_TRUE(ui.Tap("Ok"));
    EXPECT_EQ(EventSystem::Current()->CurrentSelectedGameObject(), box);
    ui.Press({600, 600});
    ui.Release();
    ui.Step();
    EXPECT_EQ(EventSystem::Current()->CurrentSelectedGameObject(), nullptr);
}

TEST_F(EventOrderTest, ReturnSubmitsToTheSelectedButton)
{
    GameObject* box = MakeBox("Ok", canvas, 0, 0, 200, 200);
    box->AddComponent<Image>();
    Button* button = box->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().Connect([&] { ++clicks; });
    ui.Key(EKeyCode::RETURN);
    ui.Step();
    EXPECT_EQ(clicks, 0); // nothing selected yet
    EventSystem::Current()->SetSelectedGameObject(box);
    ui.Key(EKeyCode::RETURN);
    ui.Step();
    // Submitting goes through the same OnClick signal as a pointer click, so listeners need no
    // separate hook for the keyboard.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventOrderTest, DestroyingTheHoveredObjectInAHandlerIsSafe)
{
    GameObject* box = MakeBox("Box", canvas, 0, 0, 200, 200);
    box->AddComponent<Image>();
    Button* button = box->AddComponent<Button>();
    // The object is destroyed in the middle of the release, when the hover still has to be ended.
    // The extra steps below let the event system run on without it.
    button->OnClick().Connect([box] { Object::Destroy(box); });
    ui.Press({100, 100});
    ui.Release();
    ui.Step(3);
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverGameObject());
}

} // namespace
} // namespace engine::test
