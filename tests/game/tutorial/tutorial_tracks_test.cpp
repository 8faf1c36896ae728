// The tutorial's track kinds played by a director: the moments they act at, what they leave
// alone, and a wait-for-click clip on a sequence's timeline driving the controller's step.
#include "game/tutorial/tutorial_tracks.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <string_view>

#include "engine/anim/timeline_asset.h"
#include "engine/anim/timeline_director.h"
#include "engine/core/send_message.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/stage/i_formation_slot_lookup.h"
#include "game/screens/stage/ui_grid.h"
#include "tests/game/tutorial/tutorial_fixture.h"

namespace korvane {
namespace {

// Plays single tracks on a director of the test's own, and wait-for-click clips on a sequence that
// the controller runs. Small helper components stand in for what a track reaches: a message
// receiver, a clicked tab and a formation editor. Track tests write a one-clip timeline with Use,
// bind scene objects under the names in its settings, then move time by hand with Advance. Tests
// of the controller's step go through Initialize and the runner's frames instead. The track kinds
// are registered in SetUp, before any timeline text is read.
class Counter : public engine::Behaviour, public engine::IMessageReceiver {
public:
    int received = 0;
    std::string lastArgs;
    bool ReceiveMessage(std::string_view method, const std::any& argument) override
    {
        // Refusing other names lets a test send a message that nobody takes.
        if (method != "Ping")
            return false;
        ++received;
        // The pointer form of any_cast gives null for another type instead of throwing, so a
        // message without a string list is still counted. The arguments "a" and "b" are stored as
        // "a;b;".
        if (const auto* args = std::any_cast<std::vector<std::string>>(&argument))
            for (const std::string& arg : *args)
                lastArgs += arg + ";";
        return true;
    }
};

class TutorialTracksTest : public testing::TutorialFixture {
protected:
    void SetUp() override
    {
        TutorialFixture::SetUp();
        RegisterTutorialTracks();
        holder = engine::GameObject::Create("Player");
        // This director belongs to no sequence, so the controller plays no part in tests that use
        // it.
        director = holder->AddComponent<engine::TimelineDirector>();
    }

    // One track of a kind with one clip of the settings, from 0 to seconds, on a 2 s timeline.
    void Use(const std::string& type, const std::string& settings, double seconds = 1.0)
    {
        engine::TimelineReadError error;
        auto asset =
            engine::TimelineAsset::FromText(type,
                                            R"({"duration": 2, "tracks": [{"name": "t", "type": ")" + type +
                                                R"(", "clips": [{"start": 0, "duration": )" + std::to_string(seconds) +
                                                R"(, "behaviour": )" + settings + "}]}]}",
                                            &error);
        // ASSERT_NE leaves this helper on a read error, so no null asset is set on the director.
        ASSERT_NE(asset, nullptr) << error.Text();
        director->SetAsset(asset);
    }

    engine::Transform* Rect(const std::string& name, engine::Vector3 position)
    {
        engine::GameObject* object = engine::GameObject::Create(name, canvas->GetTransform());
        engine::RectTransform::Of(object);
        object->GetTransform()->SetPosition(position);
        // Bound under the object's own name, so a setting such as "Origin": "from" resolves to the
        // object made by Rect("from", ...).
        director->SetReference(name, object);
        return object->GetTransform();
    }

    // Each raycaster gets a root object and canvas of its own, separate from the fixture's canvas.
    engine::GraphicRaycaster* Raycaster(const std::string& name)
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<engine::Canvas>();
        return object->AddComponent<engine::GraphicRaycaster>();
    }

    engine::GameObject* holder = nullptr;
    engine::TimelineDirector* director = nullptr;
};

TEST_F(TutorialTracksTest, EveryKindIsRegisteredUnderItsName)
{
    const auto names = TutorialTrackNames();
    // The count is fixed on purpose: adding or removing a track kind means changing this number
    // too.
    EXPECT_EQ(names.size(), 15u);
    for (const std::string& name : names)
        EXPECT_NE(engine::TimelineTypes::Find(name), nullptr) << name;
}

TEST_F(TutorialTracksTest, ADragIndicatorIsOnTheOriginAtTheStartHalfWayAtHalfTimeAndOnTheDestinationAtTheEnd)
{
    Use("DragAnimBetween", R"({"Indicator": "hand", "Origin": "from", "Dest": "to"})");
    // Starts away from both ends, so that finding it on the origin shows that Play already applies
    // the first frame.
    engine::Transform* hand = Rect("hand", {-50.0f, -50.0f, 0.0f});
    Rect("from", {0.0f, 0.0f, 0.0f});
    engine::Transform* to = Rect("to", {100.0f, 200.0f, 0.0f});
    director->Play();
    EXPECT_EQ(hand->Position(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    director->Advance(0.5);
    EXPECT_EQ(hand->Position(), (engine::Vector3{50.0f, 100.0f, 0.0f}));
    to->SetPosition({200.0f, 200.0f, 0.0f}); // the ends are read every frame
    director->Advance(0.25);
    // The clip is at 0.75 of its second, and the destination is now (200, 200), which gives (150,
    // 150). The position is worked out from the current ends, not from where the hand was.
    EXPECT_EQ(hand->Position(), (engine::Vector3{150.0f, 150.0f, 0.0f}));
    director->Advance(0.5);
    // At 1.25 s the clip is over but the timeline is not, and the hand rests on the destination.
    EXPECT_EQ(hand->Position(), (engine::Vector3{200.0f, 200.0f, 0.0f}));
}

// Three raycasters tell the cases apart: one on at the start, one already off, and one made and
// switched off during the play. Turning everything on at the stop would wrongly enable the last
// two.
TEST_F(TutorialTracksTest, DisableInputReEnablesExactlyTheRaycastersItDisabled)
{
    engine::GraphicRaycaster* before = canvas->GetComponent<engine::GraphicRaycaster>();
    engine::GraphicRaycaster* off = Raycaster("off");
    off->SetEnabled(false);
    Use("DisableInput", "{}", 0.5);
    director->Play();
    EXPECT_FALSE(before->Enabled());
    engine::GraphicRaycaster* later = Raycaster("later");
    later->SetEnabled(false);
    // Goes well past the end of the half second clip while the two second timeline is still
    // running.
    director->Advance(1.0);
    EXPECT_FALSE(before->Enabled()) << "held until the timeline stops, wherever the clip lies";
    director->Stop();
    EXPECT_TRUE(before->Enabled());
    EXPECT_FALSE(off->Enabled());
    EXPECT_FALSE(later->Enabled());
}

// The main raycaster is switched off by the same clip, which shows that the track did act and that
// the other was spared by the list.
TEST_F(TutorialTracksTest, ControlGraphicRaycasterLeavesItsIgnoreListAsItWas)
{
    engine::GraphicRaycaster* main = canvas->GetComponent<engine::GraphicRaycaster>();
    engine::GraphicRaycaster* kept = Raycaster("kept");
    director->SetReference("kept", kept->GetGameObject());
    Use("ControlGraphicRaycaster", R"({"ignoreMask": ["kept"], "bAct": false})");
    director->Play();
    EXPECT_FALSE(main->Enabled());
    EXPECT_TRUE(kept->Enabled());
}

TEST_F(TutorialTracksTest, TriggerSendMessageSendsOncePerPlay)
{
    engine::GameObject* target = engine::GameObject::Create("Target");
    auto* counter = target->AddComponent<Counter>();
    director->SetReference("target", target);
    Use("TriggerSendMessage", R"({"Target": "target", "strMessage": "Ping", "args": ["a", "b"]})");
    director->Play();
    // Ten advances make 0.5 s, all inside the one second clip, so a track that sent on each frame
    // would be counted many times.
    for (int i = 0; i < 10; ++i)
        director->Advance(0.05);
    EXPECT_EQ(counter->received, 1);
    EXPECT_EQ(counter->lastArgs, "a;b;");
    director->Stop();
    director->Play();
    director->Advance(0.05);
    EXPECT_EQ(counter->received, 2) << "a new play acts again";

    // The target does have a receiver, but it returns false for this name.
    Use("TriggerSendMessage", R"({"Target": "target", "strMessage": "Nobody"})");
    // Opened after the timeline is read, so the capture covers the play alone.
    engine::ScopedLogCapture log;
    director->Play();
    EXPECT_EQ(log.Count(engine::ELogLevel::ERROR), 0) << "no receiver is required";
}

// The button is missing for the first five frames, during which the sequence must hold no
// processor. The 30 second clip is long enough to stay active through all the steps here.
TEST_F(TutorialTracksTest, AWaitForClickClipHandsTheButtonOverOnTheFirstFrameItExists)
{
    engine::TimelineReadError error;
    auto* step = AddSequence("click_vantle");
    step->Director()->SetAsset(engine::TimelineAsset::FromText(
        "click",
        R"({"duration": 30, "tracks": [{"name": "wait", "type": "WaitButtonClick", "clips": [)"
        R"({"start": 0, "duration": 30, "behaviour": {"TargetBtnName": "btnStart"}}]}]})",
        &error));
    ASSERT_NE(step->Director()->Asset(), nullptr) << error.Text();
    controller->Initialize();
    runner->Step(5);
    EXPECT_FALSE(step->Processor());
    engine::GameObject* buttonObject = engine::GameObject::Create("btnStart", canvas->GetTransform());
    buttonObject->AddComponent<engine::Image>();
    auto* button = buttonObject->AddComponent<UiButton>();
    runner->Step();
    ASSERT_TRUE(step->Processor());
    // The address is kept for comparison: a processor made anew on later frames would replace the
    // one that is listening to the button.
    const TutorialProcessor* handed = step->Processor().get();
    runner->Step(3);
    EXPECT_EQ(step->Processor().get(), handed) << "handed over once";
    button->onClick.Emit(button);
    // The completion comes in the frame after the click, not inside it.
    runner->Step();
    EXPECT_TRUE(step->IsComplete());
    EXPECT_EQ(Pending(), "");
}

// A clicked object that is no button (a tab): its own click handler.
class Clicked : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
};

// The target has an image and a click handler but no UiButton, so the wait cannot rest on a
// button's click event and has to take part in the pointer events themselves.
TEST_F(TutorialTracksTest, AWaitForClickClipOnATabOpensItAndCompletesAfterItsOwnClick)
{
    engine::TimelineReadError error;
    auto* step = AddSequence("open_tab");
    step->Director()->SetAsset(engine::TimelineAsset::FromText(
        "tab",
        R"({"duration": 30, "tracks": [{"name": "wait", "type": "WaitButtonClick", "clips": [)"
        R"({"start": 0, "duration": 30, "behaviour": {"TargetBtnName": "tabDICE"}}]}]})",
        &error));
    ASSERT_NE(step->Director()->Asset(), nullptr) << error.Text();
    engine::GameObject* tab = engine::GameObject::Create("tabDICE", canvas->GetTransform());
    auto* look = tab->AddComponent<engine::Image>();
    auto* clicked = tab->AddComponent<Clicked>();
    engine::Image* other = AddGraphic("tabSHOP");
    // The key must be replaced before Initialize, which would otherwise look for the default start
    // sequence and start nothing here.
    controller->startSeqKey = "open_tab";
    controller->Initialize();
    runner->Step();
    ASSERT_TRUE(step->Processor());
    EXPECT_TRUE(look->RaycastTarget()) << "the tab alone takes touches";
    EXPECT_FALSE(other->RaycastTarget());

    // The release over the tab, then its click, as the event system sends them.
    engine::PointerEventData click;
    click.eligibleForClick = true;
    click.pointerCurrentRaycast.gameObject = tab;
    // Both events go to the tab's object, so every handler on it may react. The wait must notice
    // the click without keeping it from the tab's own handler.
    engine::ExecuteEvents::Execute<engine::IPointerUpHandler>(tab, click, &engine::IPointerUpHandler::OnPointerUp);
    engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(tab, click,
                                                                 &engine::IPointerClickHandler::OnPointerClick);
    EXPECT_EQ(clicked->clicks, 1) << "the tab's own click still runs";
    EXPECT_FALSE(step->IsComplete()) << "not inside the click";
    runner->Step();
    EXPECT_TRUE(step->IsComplete());
    EXPECT_TRUE(other->RaycastTarget()) << "restored";
}

// No frame is stepped here: the clip at time zero runs while the sequence is being activated. The
// controller must already have it pending by then, since a processor applied with nothing pending
// is dropped.
TEST_F(TutorialTracksTest, AClipAtTheTimelinesStartFindsItsSequencePending)
{
    engine::TimelineReadError error;
    auto* step = AddSequence("click_vantle");
    step->Director()->SetAsset(engine::TimelineAsset::FromText(
        "click",
        R"({"duration": 30, "tracks": [{"name": "wait", "type": "WaitButtonClick", "clips": [)"
        R"({"start": 0, "duration": 30, "behaviour": {"TargetBtnName": "btnStart"}}]}]})",
        &error));
    engine::GameObject* buttonObject = engine::GameObject::Create("btnStart", canvas->GetTransform());
    buttonObject->AddComponent<engine::Image>();
    buttonObject->AddComponent<UiButton>();
    controller->Initialize();
    EXPECT_TRUE(step->Processor()) << "handed over in the play's first frame";
}

// The formation editor's cell lookup, answering one board cell and one strip cell.
class FakeSlots : public engine::Behaviour, public IFormationSlotLookup {
public:
    UiGridSlot* board = nullptr;
    UiGridSlot* strip = nullptr;
    // Mutable because the lookups are const. It records each request, so a test can check both the
    // coordinate and how often the track asked.
    mutable std::vector<engine::Vector2> asked;
    UiGridSlot* GetFormationSlot(engine::Vector2 coord) const override
    {
        asked.push_back(coord);
        return board;
    }
    UiGridSlot* GetInventorySlot(engine::Vector2 coord) const override
    {
        asked.push_back(coord);
        return strip;
    }
};

// Parented to the editor's object, so destroying the editor takes the cell with it.
UiGridSlot* Cell(engine::GameObject* parent, const std::string& name, engine::Vector3 position)
{
    engine::GameObject* object = engine::GameObject::Create(name, parent->GetTransform());
    engine::RectTransform::Of(object);
    object->GetTransform()->SetPosition(position);
    return object->AddComponent<UiGridSlot>();
}

// Runs the same steps for both track kinds, differing only in which lookup has to answer.
TEST_F(TutorialTracksTest, TheSlotHighlightsFollowTheEditorsCellsOnceTheEditorAnswers)
{
    for (const bool board : {true, false}) {
        SCOPED_TRACE(board ? "board" : "strip");
        engine::Transform* mark = Rect("mark", {0.0f, 0.0f, 0.0f});
        Use(board ? "HighlightOnFormationSlot" : "HighlightOnInventorySlot",
            R"({"UiHighLight": "mark", "Coord": [3, 1]})");
        director->Play();
        director->Advance(0.1); // no editor yet: nothing moves
        EXPECT_EQ(mark->Position(), (engine::Vector3{0.0f, 0.0f, 0.0f}));

        engine::GameObject* popup = engine::GameObject::Create("Formation", canvas->GetTransform());
        auto* slots = popup->AddComponent<FakeSlots>();
        // Just one of the two lookups is given this cell. A track that asked the wrong one would
        // get null and the mark would stay at the origin.
        UiGridSlot* cell = Cell(popup, "cell", {30.0f, 40.0f, 0.0f});
        (board ? slots->board : slots->strip) = cell;
        director->Advance(0.1);
        EXPECT_EQ(mark->Position(), (engine::Vector3{30.0f, 40.0f, 0.0f}));
        ASSERT_EQ(slots->asked.size(), 1u);
        EXPECT_EQ(slots->asked[0], (engine::Vector2{3.0f, 1.0f}));
        cell->GetTransform()->SetPosition({60.0f, 40.0f, 0.0f});
        // The cell moved from x 30 to 60 without a new request, so the track keeps the cell but
        // reads its position anew.
        director->Advance(0.1);
        EXPECT_EQ(mark->Position(), (engine::Vector3{60.0f, 40.0f, 0.0f})) << "the held cell is followed";
        EXPECT_EQ(slots->asked.size(), 1u) << "asked until a cell is held";
        // Stopped before its objects are destroyed. The next pass makes a new mark and binds it
        // under the same name.
        director->Stop();
        engine::Object::Destroy(popup);
        engine::Object::Destroy(mark->GetGameObject());
    }
}

} // namespace
} // namespace korvane
