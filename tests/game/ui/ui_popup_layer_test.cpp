// Popup layers: stacking, re-showing, closing, pausing game time, the events, the back key and
// clicks on a popup, and the input a popup suspends by its view type.
#include "ui_core_fixture.h"

#include "engine/input/key_code.h"
#include "engine/ui/graphic.h"
#include "game/ui/drag_detection.h"

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PopupLayerTest : public UiCoreFixture {
protected:
    // A reference to the live layer, so each call shows the state at that moment.
    static const UiPopup::PopupLayer& Layer(EPopupLayer layer) { return *UiPopup::GetLayer(layer); }
    // Oldest first: the popup covered last, which is the next to come back, is at the end.
    static std::vector<const UiPopup*> Stack(EPopupLayer layer)
    {
        std::vector<const UiPopup*> stack;
        for (const auto& popup : Layer(layer).Stack)
            stack.push_back(popup.Get());
        return stack;
    }
};

struct CoverCase {
    const char* name;
    bool modal;
    bool enableStack;
    // Whether the covered popup is shown again once the one over it closes.
    bool comesBack;
};

class CoveredPopupTest : public PopupLayerTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoveredPopupTest, AModalStackingPopupComesBackWhenTheOneOverItClosesOthersCloseForGood)
{
    const CoverCase& c = GetParam();
    TestPopup* first = MakePopup("first", EPopupLayer::DEFAULT, mainCanvas->GetTransform());
    // Set before the popup is shown, so it is in force when the second one covers it.
    first->EnableStack = c.enableStack;
    UiPopup::ShowPopup(first, c.modal, false, false);
    // Showing on the same layer is what covers the first popup. It is hidden in every case; the
    // cases differ only in whether it is remembered.
    TestPopup* second = MakeShownPopup("second", EPopupLayer::DEFAULT, true);
    EXPECT_FALSE(first->Shown());
    EXPECT_EQ(Layer(EPopupLayer::DEFAULT).CurPopup.Get(), second);
    TakeTrace();

    UiPopup::HidePopup(second);
    EXPECT_EQ(first->Shown(), c.comesBack);
    if (c.comesBack) {
        // The return goes through OnForceActivate and not OnShow, so work needed on every
        // appearance can't sit in OnShow alone.
        EXPECT_THAT(TakeTrace(), ElementsAre("second.OnHide", "first.OnForceActivate(true)"));
        EXPECT_EQ(Layer(EPopupLayer::DEFAULT).CurPopup.Get(), first);
    } else {
        EXPECT_THAT(TakeTrace(), ElementsAre("second.OnHide"));
        EXPECT_FALSE(Layer(EPopupLayer::DEFAULT).CurPopup);
    }
    // Holds for both outcomes: the entry was either taken off for the return or never put on.
    EXPECT_THAT(Stack(EPopupLayer::DEFAULT), IsEmpty());
}

// Both flags are needed; switching off either one makes the cover close the popup for good.
INSTANTIATE_TEST_SUITE_P(Cases, CoveredPopupTest,
                         ::testing::Values(CoverCase{"ModalStacking", true, true, true},
                                           CoverCase{"NotModal", false, true, false},
                                           CoverCase{"ModalWithoutStacking", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupLayerTest, ShowingTheCurrentPopupAgainHidesAndStacksItThenClosingItLeavesTheLayerEmpty)
{
    TestPopup* popup = MakeShownPopup("popup", EPopupLayer::MIDDLE, true);
    // OnAwakeInit belongs to the first show only; the second show below doesn't repeat it.
    EXPECT_THAT(TakeTrace(), ElementsAre("popup.OnAwakeInit", "popup.OnShow"));
    UiPopup::ShowPopup(popup, true, false, false);
    EXPECT_THAT(TakeTrace(), ElementsAre("popup.OnHide", "popup.OnShow"));
    // The popup is now the current one and also its own entry on the stack.
    EXPECT_THAT(Stack(EPopupLayer::MIDDLE), ElementsAre(popup));
    EXPECT_TRUE(popup->Shown());

    int hideAll = 0;
    UiPopup::onHideAll().Connect([&hideAll] { ++hideAll; });
    // Closing must drop that entry too. Otherwise the layer would take the popup off its stack and
    // show it again at once, and it could not be closed.
    UiPopup::HidePopup(popup);
    EXPECT_THAT(TakeTrace(), ElementsAre("popup.OnHide")); // not brought back as its own cover
    EXPECT_FALSE(popup->Shown());
    EXPECT_FALSE(Layer(EPopupLayer::MIDDLE).CurPopup);
    EXPECT_THAT(Stack(EPopupLayer::MIDDLE), IsEmpty());
    // One close, one event, although the popup was both current and stacked.
    EXPECT_EQ(hideAll, 1);
}

// Three popups on one layer, so that closing the lowest can be told apart from closing the one
// that is next to return.
TEST_F(PopupLayerTest, ClosingAPopupThatIsNotTheLayersCurrentOneOnlyTakesItOffTheStack)
{
    TestPopup* below = MakeShownPopup("below", EPopupLayer::DEFAULT, true);
    TestPopup* middle = MakeShownPopup("middle", EPopupLayer::DEFAULT, true);
    TestPopup* top = MakeShownPopup("top", EPopupLayer::DEFAULT, true);
    EXPECT_THAT(Stack(EPopupLayer::DEFAULT), ElementsAre(below, middle));
    int hideAll = 0;
    std::vector<UiPopup*> hided;
    UiPopup::onHideAll().Connect([&hideAll] { ++hideAll; });
    UiPopup::onHided().Connect([&hided](UiPopup* popup) { hided.push_back(popup); });
    TakeTrace();

    // Already hidden by its cover, yet closing it still raises onHided. onHideAll stays silent
    // because the layer has a current popup.
    UiPopup::HidePopup(below);
    EXPECT_TRUE(top->Shown());
    EXPECT_EQ(Layer(EPopupLayer::DEFAULT).CurPopup.Get(), top);
    EXPECT_THAT(Stack(EPopupLayer::DEFAULT), ElementsAre(middle));
    EXPECT_EQ(hideAll, 0);
    EXPECT_THAT(hided, ElementsAre(below));

    // The middle popup returns from the stack, and closing it then finds nothing beneath, so
    // onHideAll fires for the first time.
    UiPopup::HidePopup(top);
    EXPECT_TRUE(middle->Shown());
    UiPopup::HidePopup(middle);
    EXPECT_FALSE(below->Shown()) << "a popup closed while stacked does not come back";
    EXPECT_EQ(hideAll, 1);
}

TEST_F(PopupLayerTest, AStackedPopupThatIsGoneIsSkipped)
{
    TestPopup* gone = MakeShownPopup("gone", EPopupLayer::DEFAULT, true);
    TestPopup* kept = MakeShownPopup("kept", EPopupLayer::DEFAULT, true);
    TestPopup* top = MakeShownPopup("top", EPopupLayer::DEFAULT, true);
    (void)gone;
    // The popup destroyed here is the one held in kept, the next in line to return. The one in
    // gone stays alive further down the stack.
    engine::Object::Destroy(kept->GetGameObject());
    UiPopup::HidePopup(top);
    // The layer looks past the destroyed entry to the next living one instead of ending up empty.
    EXPECT_TRUE(gone->Shown());
    EXPECT_EQ(Layer(EPopupLayer::DEFAULT).CurPopup.Get(), gone);
}

// --- pausing -----------------------------------------------------------------------------------

TEST_F(PopupLayerTest, OnlyTheFirstPausingPopupRestoresTheTimeScaleWhenItCloses)
{
    // A value other than 1 shows that closing restores the saved scale and not a fixed default.
    TimeSystem::SetTimeScale(0.5f);
    TestPopup* first = MakePopup("first", EPopupLayer::DEFAULT, mainCanvas->GetTransform());
    UiPopup::ShowPopup(first, true, true, false);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(UiPopup::PausePopup(), first);
    // Saved when the pausing popup is shown, before the scale drops to 0.
    EXPECT_EQ(UiPopup::RestoreTimeScale, 0.5f);

    // Opened while the time scale is 0, this one is not the pausing popup.
    TestPopup* second = MakePopup("second", EPopupLayer::MIDDLE, mainCanvas->GetTransform());
    // If this popup took over the pause it would save 0 as the scale to restore, and the game
    // would stay frozen after both had closed.
    UiPopup::ShowPopup(second, true, true, false);
    EXPECT_EQ(UiPopup::PausePopup(), first);
    UiPopup::HidePopup(second);
    // Closing a popup that doesn't hold the pause leaves the time stopped, even though it was
    // shown with the pause flag.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);

    // Hiding without closing gives nothing back; closing does.
    first->Hide();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    UiPopup::HidePopup(first);
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    // The engine's scale and the observable value of TimeSystem have to agree after the restore.
    EXPECT_EQ(TimeSystem::timeScale().Value(), 0.5f);
    EXPECT_EQ(UiPopup::PausePopup(), nullptr);
}

TEST_F(PopupLayerTest, HidingEverythingRestoresTheTimeScaleAndAResetOnlyForgetsThePausingPopup)
{
    TestPopup* popup = MakePopup("popup", EPopupLayer::DEFAULT, mainCanvas->GetTransform());
    UiPopup::ShowPopup(popup, true, true, false);
    // Closes without naming a popup, and still gives the time scale back as HidePopup would.
    UiPopup::DeActiveAll();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(popup->Shown());
    EXPECT_FALSE(UiPopup::PopupActivating());

    UiPopup::ShowPopup(popup, true, true, false);
    // Hides the popup and forgets that it held the pause, but keeps the scale at 0. With no
    // pausing popup on record, a later close can't restore it.
    UiPopup::Initialize();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "a reset does not touch the time scale";
    EXPECT_EQ(UiPopup::PausePopup(), nullptr);
    EXPECT_FALSE(popup->Shown());
    // Shown without pausing this time, so closing it has nothing to give back and the scale
    // remains 0.
    UiPopup::ShowPopup(popup, true, false, false);
    UiPopup::HidePopup(popup);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
}

// The three popups are on different layers, so the ordinary covering within one layer can't
// explain why they close.
TEST_F(PopupLayerTest, HideActivesClosesEveryLayerBeforeShowing)
{
    TestPopup* a = MakeShownPopup("a", EPopupLayer::DEFAULT, true);
    TestPopup* b = MakeShownPopup("b", EPopupLayer::INFO, true);
    TestPopup* c = MakePopup("c", EPopupLayer::MIDDLE, mainCanvas->GetTransform());
    // The last flag closes the current popups of all layers first.
    UiPopup::ShowPopup(c, true, false, true);
    EXPECT_FALSE(a->Shown());
    EXPECT_FALSE(b->Shown());
    EXPECT_TRUE(c->Shown());
    // Both were modal, which would bring them back after a normal cover.
    UiPopup::HidePopup(c);
    EXPECT_FALSE(a->Shown()) << "what was hidden for it is not stacked";
}

// --- events ------------------------------------------------------------------------------------

struct HideAllCase {
    const char* name;
    EPopupLayer other; // a popup left shown on this layer, or DEFAULT for none
    // False means that the closing popup is the only one, and the layer in other is ignored.
    bool otherShown;
    EPopupLayer closing; // the layer of the popup that closes
    bool hideAll;
};

class HideAllTest : public PopupLayerTest, public ::testing::WithParamInterface<HideAllCase> {};

// Only two layers are looked at, the closing one and DEFAULT. The popups are on different layers,
// so neither covers the other.
TEST_P(HideAllTest, HideAllFollowsWhenTheClosingLayerAndDefaultAreBothEmpty)
{
    const HideAllCase& c = GetParam();
    if (c.otherShown)
        MakeShownPopup("other", c.other, false);
    TestPopup* closing = MakeShownPopup("closing", c.closing, false);
    int hideAll = 0;
    int hided = 0;
    UiPopup::onHideAll().Connect([&hideAll] { ++hideAll; });
    // Adds 1 only for the closing popup, so an event for the other one would not be counted.
    UiPopup::onHided().Connect([&hided, closing](UiPopup* popup) { hided += popup == closing; });
    UiPopup::HidePopup(closing);
    EXPECT_EQ(hideAll, c.hideAll ? 1 : 0);
    EXPECT_EQ(hided, 1);
}

// The event doesn't promise an empty screen: with a popup still up on INFO or TOAST it fires all
// the same. Only DEFAULT holds it back when another layer closes.
INSTANTIATE_TEST_SUITE_P(
    Cases, HideAllTest,
    ::testing::Values(HideAllCase{"LastPopupOfAll", EPopupLayer::DEFAULT, false, EPopupLayer::MIDDLE, true},
                      HideAllCase{"DefaultStillShown", EPopupLayer::DEFAULT, true, EPopupLayer::MIDDLE, false},
                      HideAllCase{"AnotherLayerStillShown", EPopupLayer::INFO, true, EPopupLayer::MIDDLE, true},
                      HideAllCase{"LastOfDefaultWithOthersShown", EPopupLayer::TOAST, true, EPopupLayer::DEFAULT,
                                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupLayerTest, AResetDropsTheEventHandlersButTheKeptOneAndHidesWithoutEvents)
{
    int hided = 0, kept = 0, hideAll = 0;
    UiPopup::onHided().Connect([&hided](UiPopup*) { ++hided; });
    UiPopup::onHideAll().Connect([&hideAll] { ++hideAll; });
    // The connection lasts as long as this object, so it has to be kept for the whole test; a
    // discarded result would disconnect at once.
    engine::ScopedConnection keptConnection = UiPopup::ConnectKeptOnHided([&kept](UiPopup*) { ++kept; });
    TestPopup* popup = MakeShownPopup("popup", EPopupLayer::DEFAULT, true);
    UiPopup::Initialize();
    EXPECT_FALSE(popup->Shown());
    // The sum covers all three counters: hiding by a reset is not reported even to the kept
    // handler.
    EXPECT_EQ(hided + kept + hideAll, 0);
    // A popup hidden by the reset can be shown again. Its next close reaches only the kept
    // handler, which shows that the other two were dropped.
    UiPopup::ShowPopup(popup, true, false, false);
    UiPopup::HidePopup(popup);
    EXPECT_EQ(hided, 0);
    EXPECT_EQ(hideAll, 0);
    EXPECT_EQ(kept, 1);
}

// --- back key and clicks -----------------------------------------------------------------------

TEST_F(PopupLayerTest, OneBackPressClosesTheCurrentPopupOfEveryLayerThatDoesNotBlockIt)
{
    // Stacked under cover on the same layer, to see whether one press can close both.
    TestPopup* covered = MakeShownPopup("covered", EPopupLayer::DEFAULT, true);
    TestPopup* cover = MakeShownPopup("cover", EPopupLayer::DEFAULT, true);
    TestPopup* middle = MakeShownPopup("middle", EPopupLayer::MIDDLE, false);
    TestPopup* blocking = MakePopup("blocking", EPopupLayer::FLOATING, mainCanvas->GetTransform());
    // Set before the show; the popup keeps its layer's place and ignores the key.
    blocking->BlockEscKey = true;
    UiPopup::ShowPopup(blocking, true, false, false);
    Step();

    // One press acts on the current popup of each layer, so cover and middle close together
    // although they are on different layers.
    ui->Key(engine::EKeyCode::ESCAPE);
    Step();
    EXPECT_FALSE(cover->Shown());
    EXPECT_FALSE(middle->Shown());
    EXPECT_TRUE(blocking->Shown());
    EXPECT_TRUE(covered->Shown()) << "brought back by this press, it waits for the next one";

    // The popup brought back is now current in its layer, so this press closes it; the blocking
    // one stays through both.
    ui->Key(engine::EKeyCode::ESCAPE);
    Step();
    EXPECT_FALSE(covered->Shown());
    EXPECT_TRUE(blocking->Shown());
}

// The same key press that closes a popup in the test above has no effect once the platform is IOS.
TEST_F(PopupLayerTest, OnIPhoneTheBackKeyClosesNothing)
{
    // Switched before the popup is shown and before any frame runs, so the whole sequence happens
    // on that platform.
    engine::Application::SetPlatform(engine::EPlatformKind::IOS);
    TestPopup* popup = MakeShownPopup("popup", EPopupLayer::DEFAULT, true);
    Step();
    ui->Key(engine::EKeyCode::ESCAPE);
    Step();
    EXPECT_TRUE(popup->Shown());
}

TEST_F(PopupLayerTest, AClickOnThePopupClosesItOrRunsItsClickProcessAndTheMaskLimitsWhereItCounts)
{
    TestPopup* popup = MakeShownPopup("popup", EPopupLayer::DEFAULT, true);
    Step();
    // HideWhenClick is left at its default here, and the tap closes the popup, so closing is what
    // a click does unless told otherwise.
    ASSERT_TRUE(ui->Tap("popup"));
    EXPECT_FALSE(popup->Shown());

    UiPopup::ShowPopup(popup, true, false, false);
    // The click now goes to OnPointerClickProcess instead, and the popup stays open.
    popup->HideWhenClick = false;
    Step();
    TakeTrace();
    ASSERT_TRUE(ui->Tap("popup"));
    EXPECT_TRUE(popup->Shown());
    EXPECT_THAT(TakeTrace(), ElementsAre("popup.OnPointerClickProcess"));

    // With a mask only presses on the masked graphic count: the rest of the popup ignores taps.
    popup->HideWhenClick = true;
    engine::GameObject* dim =
        ui::Build(ui::Rect("dim").Anchor({0.5f, 0.9f}).Size({200.0f, 100.0f}), popup->GetTransform());
    // The list was empty until now, which put no limit on where a click counts. One entry is
    // enough to exclude the rest of the popup.
    popup->RaycastTargetMask.emplace_back(dim->AddComponent<RaycastCollider>());
    Step();
    // The same tap that closed the popup at the start is now ignored, although HideWhenClick is on
    // again.
    ASSERT_TRUE(ui->Tap("popup"));
    EXPECT_TRUE(popup->Shown());
    // The path addresses the child, so this tap lands on the masked graphic.
    ASSERT_TRUE(ui->Tap("popup/dim"));
    EXPECT_FALSE(popup->Shown());
}

// --- what a popup suspends -----------------------------------------------------------------------

struct SuspendCase {
    const char* name;
    EPopupViewType viewType;
    // Refers to the global drag detector.
    bool detectorOff;
    // Refers to the pointer selection, which can stay on while the detector is off.
    bool selectionOff;
};

class SuspendTest : public PopupLayerTest, public ::testing::WithParamInterface<SuspendCase> {};

TEST_P(SuspendTest, APopupTurnsInputOffByItsViewTypeWhileShown)
{
    const SuspendCase& c = GetParam();
    // The detector and the selector are both set up before the popup, so there is something to
    // switch off when it is shown.
    auto* detector = engine::GameObject::Create("DragDetection")->AddComponent<DragDetection>();
    MakeSelectorWithSlot({100.0f, 100.0f}, {50.0f, 50.0f});
    TestPopup* popup = MakePopup("popup", EPopupLayer::DEFAULT);
    // Goes through the controller because this call takes the view type; the static ShowPopup
    // calls elsewhere in these tests don't.
    controller->ShowPopup(popup, c.viewType, true);
    EXPECT_EQ(detector->EnableDetection(), !c.detectorOff);
    EXPECT_EQ(InputSelectController::instance()->EnableSelect(), !c.selectionOff);
    UiPopup::HidePopup(popup);
    // Both have to be on again for every type, so closing must also be harmless where the popup
    // had switched nothing off.
    EXPECT_TRUE(detector->EnableDetection());
    EXPECT_TRUE(InputSelectController::instance()->EnableSelect());
}

// The types form three groups: FULL leaves both inputs on, ORIGIN and MIDDLE stop only dragging,
// SYSTEM and OVERLAY stop dragging and selection. None stops selection alone.
INSTANTIATE_TEST_SUITE_P(Cases, SuspendTest,
                         ::testing::Values(SuspendCase{"Origin", EPopupViewType::ORIGIN, true, false},
                                           SuspendCase{"System", EPopupViewType::SYSTEM, true, true},
                                           SuspendCase{"Full", EPopupViewType::FULL, false, false},
                                           SuspendCase{"Middle", EPopupViewType::MIDDLE, true, false},
                                           SuspendCase{"Overlay", EPopupViewType::OVERLAY, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvane::testing
