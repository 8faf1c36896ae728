// The screen controller: popups by address, where each view type attaches, the scene change, the
// quit confirmation, the network-busy indicator and the pagers' enable flag.
#include "ui_core_fixture.h"

#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/log/log.h"
#include "engine/routine/waits.h"
#include "engine/scene/scene_manager.h"
#include "game/ui/drag_detection.h"
#include "game/ui/ui_shared_popups.h"
#include "game/ui/ui_toast.h"

namespace korvane::testing {
namespace {

// Opens popups by address through the screen controller and checks where they attach, when they
// are refused and what outlives a scene change. The fixture registers three addresses that build
// the same hidden test popup, and the tests read results from activity, parents, the controller's
// cache and the number of logged errors. Tests that remove or replace the main canvas call
// OnActiveSceneChange themselves so that the controller looks for its canvas again. The later
// tests step frames to follow the quit confirmation, the busy indicator and the pager flag.
constexpr std::string_view kTestPopup = "UiPrefab/Test/popup_test.prefab";
constexpr std::string_view kOverlayTestPopup = "UiPrefab/Test/popup_overlay_test.prefab";
constexpr std::string_view kClosedTestPopup = "UiPrefab/Test/popup_closed_test.prefab";

class UiControllerTest : public UiCoreFixture {
protected:
    void SetUp() override
    {
        UiCoreFixture::SetUp();
        for (std::string_view address : {kTestPopup, kOverlayTestPopup, kClosedTestPopup})
            engine::AssetStore::Main().RegisterTemplate(std::string(address), [] {
                engine::GameObject* root = ui::Build(ui::Panel("popup_test"), nullptr);
                // Switched off before the components are added, so the popup stays hidden until
                // the controller shows it.
                root->SetActive(false);
                root->AddComponent<RaycastCollider>();
                root->AddComponent<TestPopup>();
                return root;
            });
    }

    static engine::Transform* ParentOf(const UiPopup* popup) { return popup->GetTransform()->Parent(); }
    engine::Transform* OverlayRoot() const { return controller->OverlayCanvas()->popupRoot->GetTransform(); }
};

TEST_F(UiControllerTest, AnAddressOpensOneInstanceAndNothingWhileItIsOnScreen)
{
    TestPopup* popup = controller->ShowPopup<TestPopup>(kTestPopup, EPopupViewType::SYSTEM, true);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Shown());
    EXPECT_TRUE(popup->IsModal);
    EXPECT_EQ(popup->ViewType, EPopupViewType::SYSTEM);
    // Null here means that the address is already on screen; the popup itself stays up.
    EXPECT_EQ(controller->ShowPopup<TestPopup>(kTestPopup, EPopupViewType::SYSTEM), nullptr);
    EXPECT_EQ(controller->ShowPopup(kTestPopup, EPopupViewType::SYSTEM), nullptr); // the untyped form too
    UiPopup::HidePopup(popup);
    // Once hidden, the same instance comes back. The view type and the modal flag are taken from
    // the new call, so the earlier modal setting does not stick.
    EXPECT_EQ(controller->ShowPopup<TestPopup>(kTestPopup, EPopupViewType::MIDDLE), popup);
    EXPECT_FALSE(popup->IsModal);

    engine::ScopedLogCapture log;
    // The popup has to be hidden first: while it is on screen the address would give null for that
    // reason, and the class would not be what is tested.
    UiPopup::HidePopup(popup);
    EXPECT_EQ(controller->ShowPopup<UiNoticePopup>(kTestPopup, EPopupViewType::SYSTEM), nullptr)
        << "a popup of another class is refused";
    // Counted before the next call, so the one error belongs to the class mismatch and not to the
    // missing address.
    EXPECT_EQ(log.Count(engine::ELogLevel::ERROR), 1);
    EXPECT_EQ(controller->ShowPopup<TestPopup>("UiPrefab/Test/missing.prefab", EPopupViewType::SYSTEM), nullptr);
}

struct AttachCase {
    const char* name;
    EPopupViewType viewType;
    const char* parent; // name of the object the popup ends up under ("" for the scene root)
};

class AttachTest : public UiControllerTest, public ::testing::WithParamInterface<AttachCase> {};

TEST_P(AttachTest, EachViewTypeAttachesWhereItBelongs)
{
    const AttachCase& c = GetParam();
    std::vector<EPopupViewType> attached;
    mainCanvas->onPopupAttached.Connect([&attached](UiPopup*, EPopupViewType type) { attached.push_back(type); });
    engine::ScopedLogCapture log;
    TestPopup* popup = controller->ShowPopup<TestPopup>(kTestPopup, c.viewType);
    ASSERT_NE(popup, nullptr);
    engine::Transform* parent = ParentOf(popup);
    // A popup at the scene root has no parent object, which is mapped to the empty name so that it
    // can be compared with the ORIGIN row.
    EXPECT_EQ(parent ? parent->GetGameObject()->Name() : std::string(), c.parent);
    // The main canvas reports an attachment for ORIGIN too, although that popup stays at the scene
    // root. The overlay popup goes to the controller's own canvas and is not reported.
    EXPECT_EQ(attached.size(), c.viewType == EPopupViewType::OVERLAY ? 0u : 1u);
    EXPECT_EQ(log.Count(engine::ELogLevel::ERROR), 0);
}

// GoogleTest appends the returned name to the test's name, so case names must be unique and hold
// no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, AttachTest,
                         ::testing::Values(AttachCase{"Origin", EPopupViewType::ORIGIN, ""},
                                           AttachCase{"System", EPopupViewType::SYSTEM, "RootSystemPopup"},
                                           AttachCase{"Full", EPopupViewType::FULL, "RootFullPopup"},
                                           AttachCase{"Middle", EPopupViewType::MIDDLE, "RootMiddlePopup"},
                                           AttachCase{"Overlay", EPopupViewType::OVERLAY, "popupRoot"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiControllerTest, WithoutAMainCanvasAPopupStaysWhereItIsAndOnlyTheCanvasTypesLogAnError)
{
    engine::Object::Destroy(mainCanvas->GetGameObject());
    // The same scene is passed as old and new, because the call is needed here for one effect: the
    // controller looks for a main canvas again and finds none.
    controller->OnActiveSceneChange(engine::SceneManager::GetActiveScene(), engine::SceneManager::GetActiveScene());
    ASSERT_EQ(controller->GetMainCanvas(), nullptr);
    for (EPopupViewType type : {EPopupViewType::SYSTEM, EPopupViewType::MIDDLE, EPopupViewType::FULL}) {
        // A new capture for each type, so that each is held to exactly one error of its own.
        engine::ScopedLogCapture log;
        TestPopup* popup = controller->ShowPopup<TestPopup>(kTestPopup, type);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(ParentOf(popup), nullptr);
        EXPECT_TRUE(popup->Shown());
        EXPECT_EQ(log.Count(engine::ELogLevel::ERROR), 1);
        // The address must be free again before the next round, since a popup still on screen
        // would make ShowPopup return null.
        UiPopup::HidePopup(popup);
    }
    engine::ScopedLogCapture log;
    // ORIGIN asks for no canvas root, so a missing canvas is no error for it.
    ASSERT_NE(controller->ShowPopup<TestPopup>(kTestPopup, EPopupViewType::ORIGIN), nullptr);
    EXPECT_EQ(log.Count(engine::ELogLevel::ERROR), 0);
}

TEST_F(UiControllerTest, AfterASceneChangePopupsAreMadeFreshAndAnOverlayPopupOnScreenStays)
{
    // The next scene brings an event system and a main canvas but no screen controller; the one
    // from the first scene has to carry on and pick up the new canvas.
    engine::SceneManager::RegisterScene("UiNext", [] {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        UiController::BuildMainCanvas(0);
    });
    // Held by Ref and not by a plain pointer, because the popup is destroyed with its scene and
    // the test asks afterwards whether it still exists.
    engine::Ref<TestPopup> scenePopup = controller->ShowPopup<TestPopup>(kTestPopup, EPopupViewType::SYSTEM);
    UiPopup::HidePopup(scenePopup.Get());
    // An overlay popup on screen (a screen's own) with one of the controller's stacked under it,
    // and an overlay popup that was closed.
    TestPopup* stacked = controller->ShowPopup<TestPopup>(kOverlayTestPopup, EPopupViewType::OVERLAY, true);
    TestPopup* error = MakePopup("error", EPopupLayer::DEFAULT, nullptr);
    controller->ShowPopup(error, EPopupViewType::OVERLAY, true);
    // Shown over the other two and hidden again, which leaves error on top when the scene changes.
    engine::Ref<TestPopup> closed = controller->ShowPopup<TestPopup>(kClosedTestPopup, EPopupViewType::OVERLAY);
    UiPopup::HidePopup(closed.Get());

    // Read before the load, because afterwards the active scene is already the new one.
    const engine::Scene previous = engine::SceneManager::GetActiveScene();
    engine::SceneManager::LoadSceneAsync("UiNext");
    // The load is asynchronous; these frames let it finish before the controller is told of the
    // change.
    Step(2);
    controller->OnActiveSceneChange(previous, engine::SceneManager::GetActiveScene());

    ASSERT_NE(controller->GetMainCanvas(), nullptr);
    EXPECT_FALSE(scenePopup) << "it went with its scene";
    EXPECT_TRUE(error->Shown());
    // The layer's record must survive along with the object, otherwise hiding error below would
    // have nothing to bring back.
    EXPECT_EQ(UiPopup::GetLayer(EPopupLayer::DEFAULT)->CurPopup.Get(), error);
    EXPECT_EQ(controller->CachedPopup(kOverlayTestPopup), stacked) << "still the one instance of its address";
    UiPopup::HidePopup(error);
    EXPECT_TRUE(stacked->Shown()) << "what was stacked under it stays under it";
    EXPECT_FALSE(closed) << "a closed overlay popup is of no use to the new scene";

    // The old instance of this address died with its scene, so the controller has to notice that
    // and build another.
    TestPopup* fresh = controller->ShowPopup<TestPopup>(kTestPopup, EPopupViewType::SYSTEM);
    ASSERT_NE(fresh, nullptr);
    // The popup's parent is one of the canvas's popup roots, so the canvas itself is two levels
    // up.
    EXPECT_EQ(ParentOf(fresh)->Parent()->GetGameObject(), controller->GetMainCanvas()->GetGameObject());
}

TEST_F(UiControllerTest, TheQuitConfirmationWaitsForAnEmptyScreenAndOnlyItsOkQuits)
{
    controller->ShowToast("hello", true);
    controller->ShowQuitPopup();
    EXPECT_EQ(controller->CachedPopup(ui_address::kQuitPopup), nullptr) << "a toast counts as a popup on screen";
    // Takes the toast off the screen, so that in the next refusal the platform is the one thing
    // that differs from the accepted call.
    UiPopup::DeActiveAll();

    engine::Application::SetPlatform(engine::EPlatformKind::IOS);
    controller->ShowQuitPopup();
    EXPECT_EQ(controller->CachedPopup(ui_address::kQuitPopup), nullptr);
    engine::Application::SetPlatform(engine::EPlatformKind::ANDROID);

    controller->ShowQuitPopup();
    auto* quit = dynamic_cast<UiConfirmPopup*>(controller->CachedPopup(ui_address::kQuitPopup));
    ASSERT_NE(quit, nullptr);
    EXPECT_TRUE(quit->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(quit->ViewType, EPopupViewType::OVERLAY);
    Step();
    // The tap itself is asserted because a tap that missed would also leave the application
    // running, and the check for no quit would prove nothing.
    ASSERT_TRUE(ui->Tap("popup_quit/btnCancel"));
    EXPECT_FALSE(quit->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(runner->HasQuit());

    // Cancelling only hides the confirmation, so it can be asked for again.
    controller->ShowQuitPopup();
    Step();
    ASSERT_TRUE(ui->Tap("popup_quit/btnOk"));
    EXPECT_TRUE(runner->HasQuit());
}

// A screen that asks whether to quit on the back key, like the title screen, made after the popup
// so the engine steps it after the popup's own back handling.
class BackAsksToQuit : public engine::Behaviour {
protected:
    void Update() override
    {
        if (engine::Input::GetKeyDown(engine::EKeyCode::ESCAPE))
            UiController::instance()->ShowQuitPopup();
    }
};

TEST_F(UiControllerTest, TheBackPressThatClosesTheQuitConfirmationDoesNotOpenItAgain)
{
    controller->ShowQuitPopup();
    UiPopup::HidePopup(controller->CachedPopup(ui_address::kQuitPopup)); // the popup exists before the screen
    engine::GameObject::Create("Title")->AddComponent<BackAsksToQuit>();
    Step();
    ui->Key(engine::EKeyCode::ESCAPE);
    Step();
    UiPopup* quit = controller->CachedPopup(ui_address::kQuitPopup);
    ASSERT_TRUE(quit->GetGameObject()->ActiveInHierarchy());
    // The popup and the screen see this press in the same frame. The popup closes itself first,
    // and the screen's ShowQuitPopup that follows must not reopen it.
    ui->Key(engine::EKeyCode::ESCAPE);
    Step();
    EXPECT_FALSE(quit->GetGameObject()->ActiveInHierarchy());
    // The refusal lasts for the closing press alone; the next press opens the confirmation as
    // usual.
    ui->Key(engine::EKeyCode::ESCAPE);
    Step();
    EXPECT_TRUE(quit->GetGameObject()->ActiveInHierarchy());
}

class Job : public engine::Behaviour {
public:
    // Finishes after the given number of frames, as a request of known length would; with 0 it
    // ends without waiting.
    engine::Routine Run(int frames)
    {
        for (int i = 0; i < frames; ++i)
            co_await engine::NextFrame();
    }
};

TEST_F(UiControllerTest, TheBusyIndicatorShowsForANetworkJobAndHoldsTheDragDetectorOff)
{
    auto* detector = engine::GameObject::Create("DragDetection")->AddComponent<DragDetection>();
    auto* job = engine::GameObject::Create("Job")->AddComponent<Job>();
    job->StartRoutine(controller->NetworkJob(job->Run(3)));
    // Busy from the moment the routine starts, before any frame has passed. With a job of three
    // frames it is still busy after two and idle again after four.
    EXPECT_TRUE(controller->IsNetWorking());
    EXPECT_FALSE(detector->EnableDetection());
    Step(2);
    EXPECT_TRUE(controller->IsNetWorking());
    Step(2);
    EXPECT_FALSE(controller->IsNetWorking());
    EXPECT_TRUE(detector->EnableDetection());
    // The flag can also be raised without a job, and that alone brings up the indicator object.
    controller->ActiveNetWorking(true);
    EXPECT_TRUE(engine::GameObject::Find("goNetwork"));
}

TEST_F(UiControllerTest, PagersMayMoveUnlessTheHeldSelectionHooksInput)
{
    // The pager flag is refreshed as frames run, so each change in the selection is followed by a
    // step before the flag is read.
    Step();
    EXPECT_TRUE(UiTabViewScroller::Enable) << "no pointer selection in the scene";
    MakeSelectorWithSlot({200.0f, 200.0f}, {100.0f, 100.0f});
    Step();
    EXPECT_TRUE(UiTabViewScroller::Enable) << "a selection that holds nothing";
    // The press lands on the middle of the slot made above, whose HookInput returns true.
    ui->Press({200.0f, 200.0f});
    Step(10); // held past the selection delay without moving
    ASSERT_TRUE(InputSelectController::instance()->CurrentHookInput());
    // The hook was only just confirmed; one more frame lets the controller take it over into the
    // flag.
    Step();
    EXPECT_FALSE(UiTabViewScroller::Enable);
    ui->Release();
    Step(2);
    EXPECT_TRUE(UiTabViewScroller::Enable);
}

} // namespace
} // namespace korvane::testing
