// The entry sequence from the entry scene to the title, through the scene registry and the input
// driver, with local data.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/codec/json_record.h"
#include "engine/platform/services/platform_services.h"
#include "engine/runtime/application.h"
#include "engine/ui/button.h"
#include "game/core/results/error_route.h"
#include "game/core/time/time_manager.h"
#include "game/online/compress_util.h"
#include "game/online/network_controller.h"
#include "game/online/network_manager.h"
#include "game/online/platform/auth_controller.h"
#include "game/player/game_config_controller.h"
#include "game/player/korvane_player.h"
#include "game/services/media/localize_controller.h"
#include "game/services/media/sound_controller.h"
#include "game/ui/kit/ui_gauges.h"
#include "game/ui/ui_panel_terms.h"
#include "tests/game/startup/startup_fixture.h"

namespace korvane {
namespace {

using testing::StartupFixture;

// PopupKeys() gives a popup as its prefab path, a bar and its message key, so the tests compare
// against these paths with "|" and the key added. The quit popup has no key and ends at the bar.
const std::string kNotice = "UiPrefab/Popup/popup_notice.prefab";
const std::string kQuit = "UiPrefab/Popup/popup_quit.prefab";
const std::string kError = "UiPrefab/Popup/popup_error.prefab";

// Adds a scripted sign-in to the start-up fixture. Tests set up preferences, replies and sign-in
// results first, then step the frames, because the entry sequence picks them up as it runs.
class EntrySequenceTest : public StartupFixture {
protected:
    // Answers every sign-in with the next scripted result (the last one repeats) at once.
    void ScriptSignIn(std::vector<EAuthResult> results)
    {
        scripted = std::move(results);
        AuthController::SetSignIn([this](bool, AuthController::Callback answer) {
            ++signIns;
            // Counting from the first call, the index stops at the last entry: with {failed,
            // success}, the second and later calls all succeed. The list must hold at least one
            // result, or size() - 1 would wrap.
            const std::size_t index = std::min(static_cast<std::size_t>(signIns - 1), scripted.size() - 1);
            // Answering inside the call means the outcome is there as soon as the sign-in starts,
            // with no frame to wait for.
            answer(scripted[index]);
        });
    }

    std::vector<EAuthResult> scripted;
    int signIns = 0;
};

TEST_F(EntrySequenceTest, FirstStartWaitsAtTheTermsUntilAcceptedAndTheNextStartSkipsThem)
{
    // Long enough for the intro to reach the terms check.
    StepSeconds(2.6);
    ASSERT_TRUE(IsShown("uiPanelTerms"));
    // A long further wait shows that no timeout accepts the terms or moves the sequence on.
    StepSeconds(10.0);
    EXPECT_TRUE(IsShown("uiPanelTerms"));
    // Nothing may be stored before acceptance, so the key itself must be missing, not merely zero.
    EXPECT_FALSE(engine::Prefs::HasKey("terms_agreement"));
    EXPECT_FALSE(KorvanePlayer::Player()->IsInitialized());
    EXPECT_EQ(Entry()->State(), EEntryState::INTRO);

    ASSERT_TRUE(ui->Tap("uiPanelTerms/btnOk"));
    EXPECT_FALSE(IsShown("uiPanelTerms"));
    EXPECT_EQ(engine::Prefs::GetInt("terms_agreement"), 1);
    ASSERT_TRUE(StepUntil(TitleShown));

    // A restart within the same process: the preferences are kept, so the stored agreement of 1
    // lets this start pass the terms.
    Boot();
    StepSeconds(2.6);
    EXPECT_FALSE(IsShown("uiPanelTerms"));
    EXPECT_TRUE(StepUntil(TitleShown, 2.0));
}

TEST_F(EntrySequenceTest, TermsPanelOpensTheAddressesOfItsLinks)
{
    std::vector<std::string> opened;
    // The opener is static, and this one refers to a local vector. It is reset below, before that
    // vector goes out of scope.
    UiPanelTerms::linkOpener = [&](const std::string& address) { opened.push_back(address); };
    StepSeconds(2.6);
    auto* terms = engine::GameObject::Find("uiPanelTerms")->GetComponent<UiPanelTerms>();
    ASSERT_NE(terms->Setting(), nullptr);
    EXPECT_TRUE(terms->OnClickLink("terms"));
    // An id missing from the setting's links returns false and opens nothing, which is why one
    // address is expected further down.
    EXPECT_FALSE(terms->OnClickLink("unknown"));
    UiPanelTerms::linkOpener = nullptr;
    EXPECT_EQ(opened, (std::vector<std::string>{terms->Setting()->links.at("terms")}));
    EXPECT_TRUE(IsShown("uiPanelTerms"));
}

TEST_F(EntrySequenceTest, LocalDataSendsNoRequestAndLoadsRightAfterSignIn)
{
    // Stores the agreement up front, so the sequence runs through to the sign-in without a tap.
    AcceptTermsBeforehand();
    int signedInFrame = -1;
    AuthController::SetSignIn([&](bool, AuthController::Callback answer) {
        signedInFrame = static_cast<int>(engine::Time::FrameCount());
        answer(EAuthResult::AUTH_SUCCESS);
    });
    // Stepping ends in the frame that signs in, so the check that follows sees that very frame.
    ASSERT_TRUE(StepUntil([&] { return signedInFrame >= 0; }, 3.0));
    // The loading bar is up in the frame of the sign-in: no login request in between.
    EXPECT_TRUE(IsShown("loadingBar"));
    ASSERT_TRUE(StepUntil(TitleShown));
    EXPECT_TRUE(NetworkManager::Settings().isLocalData);
    EXPECT_TRUE(transport.Requests().empty());
    EXPECT_FALSE(NetworkController::ServerStatus.is_maintenance);
    EXPECT_TRUE(KorvanePlayer::Player()->IsInitialized());
    std::vector<ETableName> steps;
    // The loaded steps must match the declared ones in order as well as in number.
    for (const PlayerLoadStep& step : PlayerLoadSteps())
        steps.push_back(step.table);
    EXPECT_EQ(KorvanePlayer::Player()->LoadedSteps(), steps);
    // The count is pinned here and again in the bar's label below, so adding or dropping a load
    // step means changing both.
    EXPECT_EQ(steps.size(), 19u);
    EXPECT_FALSE(IsShown("loadingBar"));
    EXPECT_TRUE(IsShown("goTouchScreen"));
    // The bar's last report: every step done, no longer pending.
    const auto* bar = engine::Object::FindObjectOfType<UiSliderMasked>(true);
    EXPECT_EQ(bar->Label()->GetText(), "19/19");
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
    // The preparation loaded the tables and started the game clock.
    EXPECT_TRUE(TimeManager::IsRunning());
    EXPECT_GT(KorvanePlayer::Player()->LevelMax(), 0);
}

TEST_F(EntrySequenceTest, ErrorCodesOfTheCoreServicesShowTheErrorPopupAndStopTheClock)
{
    AcceptTermsBeforehand();
    ASSERT_TRUE(StepUntil(TitleShown));
    ErrorRoute::Process(201); // no user data: nothing to show
    EXPECT_TRUE(PopupKeys().empty());
    // Start the clock explicitly, so finding it stopped below can be put down to the error.
    TimeManager::SetRunning(true);
    ErrorRoute::Process(TimeManager::DetectTimeHack);
    EXPECT_EQ(PopupKeys(), (std::vector<std::string>{kError + "|DetectTimeHack"}));
    EXPECT_FALSE(TimeManager::IsRunning());
    // A second error while the first is on screen opens nothing: the one shown quits either way.
    ErrorRoute::Process(4711);
    EXPECT_EQ(PopupKeys(), (std::vector<std::string>{kError + "|DetectTimeHack"}));
    // Neither the back key nor a tap beside its button takes it away.
    ui->Key(engine::EKeyCode::ESCAPE);
    ASSERT_TRUE(ui->Tap("popup_error/txtMessage"));
    EXPECT_EQ(PopupKeys().size(), 1u);
    EXPECT_TRUE(runner->HasQuit()) << "a tap on the error popup's body confirms it";
}

TEST_F(EntrySequenceTest, AnErrorCodeWithoutANameShowsItsNumberAndItsOkQuits)
{
    AcceptTermsBeforehand();
    ASSERT_TRUE(StepUntil(TitleShown));
    // A code with no name is passed to the popup as its decimal number, so it can still be
    // reported.
    ErrorRoute::Process(4711);
    EXPECT_EQ(PopupKeys(), (std::vector<std::string>{kError + "|4711"}));
    Step(); // the popup is laid out by the next frame
    ASSERT_TRUE(ui->Tap("popup_error/btnOk"));
    EXPECT_TRUE(runner->HasQuit());
}

TEST_F(EntrySequenceTest, WithTheBackendTheStatusAndLoginRequestsGoOutBeforeTheLoads)
{
    AcceptTermsBeforehand();
    // Set before the first frame is stepped, so the whole sequence talks to the backend and not to
    // local data.
    ASSERT_TRUE(NetworkManager::SetBackendOverride("http://127.0.0.1:3355"));
    transport.SetResponder([](const engine::net::HttpRequest& request) {
        // Loads get 201, meaning no stored record, so the player starts from the defaults; the
        // other requests get a plain 200.
        const bool load = request.url.find("/api/loadData") != std::string::npos;
        return engine::net::ScriptedReply::Reply(load ? 201 : 200,
                                                 R"({"serverTime":"2026-01-01T00:00:00Z","data":null})");
    });
    ASSERT_TRUE(StepUntil(TitleShown));
    // The mailbox asks for the mail list as the load begins.
    ASSERT_EQ(transport.Requests().size(), 3u + PlayerLoadSteps().size());
    // The order is part of the contract: server status, login, mail list, then one load per step.
    // With 19 steps that makes 3 + 19 = 22 requests, the first load being the player's own record.
    EXPECT_NE(transport.Requests()[0].url.find("/api/serverStatus"), std::string::npos);
    EXPECT_NE(transport.Requests()[1].url.find("/api/login?userId="), std::string::npos);
    EXPECT_NE(transport.Requests()[2].url.find("/api/getMailList?userId="), std::string::npos);
    EXPECT_NE(transport.Requests()[3].url.find("/api/loadData?userId="), std::string::npos);
    EXPECT_NE(transport.Requests()[3].url.find("&tableName=KorvanePlayer"), std::string::npos);
    EXPECT_TRUE(PopupKeys().empty()); // 201 (no user data) is not an error
}

TEST_F(EntrySequenceTest, WithTheBackendThePlayersChangesOfAFrameLeaveInOneSaveRequest)
{
    AcceptTermsBeforehand();
    ASSERT_TRUE(NetworkManager::SetBackendOverride("http://127.0.0.1:3355"));
    transport.SetResponder([](const engine::net::HttpRequest& request) {
        const bool load = request.url.find("/api/loadData") != std::string::npos;
        return engine::net::ScriptedReply::Reply(load ? 201 : 200,
                                                 R"({"serverTime":"2026-01-01T00:00:00Z","data":null})");
    });
    ASSERT_TRUE(StepUntil(TitleShown));
    // Requests made during start-up are counted first, so the difference is down to the changes
    // below.
    const std::size_t before = transport.Requests().size();
    // Two changes without a frame in between: they must be merged into one request that carries
    // the later state.
    KorvanePlayer::Player()->UpdateGrade(EUserGrade::E4);
    KorvanePlayer::Player()->UpdateGrade(EUserGrade::C3);
    // Taken after both changes and before any frame runs, this is the exact text the request must
    // carry once decompressed.
    const std::string record = KorvanePlayer::Player()->SaveJson();
    StepSeconds(1.0);
    ASSERT_EQ(transport.Requests().size(), before + 1);
    const engine::net::HttpRequest& save = transport.Requests().back();
    EXPECT_EQ(save.method, engine::net::EHttpMethod::PUT);
    EXPECT_NE(save.url.find("/api/saveData?userId="), std::string::npos);
    const auto batch = engine::codec::ReadJson<std::vector<RequestSaveContainer>>(save.body);
    // The grade missions follow the grade, so their record joins the batch.
    ASSERT_TRUE(batch && batch->size() == 2u) << save.body;
    // Looked up by name, because the order of the records within the batch is left open.
    const auto player = std::find_if(batch->begin(), batch->end(), [](const RequestSaveContainer& entry) {
        return entry.tableName == "KorvanePlayer";
    });
    ASSERT_NE(player, batch->end());
    EXPECT_EQ(CompressUtil::Decompress(player->data), record);
    EXPECT_TRUE(batch->front().tableName == "Mission" || batch->back().tableName == "Mission");
    EXPECT_FALSE(engine::Prefs::HasKey("KorvanePlayer")); // the backend holds the record, not the store
}

// A record of the server's that cannot be taken stops the start-up in the error popup, and the
// player's defaults are never saved over the server's copy.
TEST_F(EntrySequenceTest, ABackendRecordThatDoesNotLoadStopsTheStartUpAndNothingIsSaved)
{
    struct Case {
        const char* name;
        std::string data; // the first load reply's data
        const char* popup;
    };
    const Case cases[] = {
        {"not Base64", R"("%%%")", "TransZipFaile"},
        {"a record the player does not read", R"({"Level":"three"})", "JsonParseFail"},
    };
    for (const Case& c : cases) {
        // Gives each case a newly built fixture. GoogleTest has already run SetUp for the first
        // pass and runs TearDown after the last, so the calls stay paired.
        TearDown();
        SetUp();
        AcceptTermsBeforehand();
        ASSERT_TRUE(NetworkManager::SetBackendOverride("http://127.0.0.1:3355"));
        // A copy for the responder to capture by value, so it does not depend on the loop's
        // variables.
        const std::string data = c.data;
        transport.SetResponder([data](const engine::net::HttpRequest& request) {
            // Load replies alone get a data field, so the status and login requests go through and
            // the failure comes from the record.
            const bool load = request.url.find("/api/loadData") != std::string::npos;
            return engine::net::ScriptedReply::Reply(
                200, std::string(R"({"serverTime":"2026-01-01T00:00:00Z")") + (load ? ",\"data\":" + data : "") + "}");
        });
        ASSERT_TRUE(StepUntil([] { return !PopupKeys().empty(); })) << c.name;
        EXPECT_EQ(PopupKeys(), (std::vector<std::string>{kError + "|" + c.popup})) << c.name;
        // The player's record is the first step, and the list ends with it: no further table is
        // loaded after the failure.
        EXPECT_EQ(KorvanePlayer::Player()->LoadedSteps(), std::vector<ETableName>{ETableName::KorvanePlayer}) << c.name;
        // A change that would normally lead to a save within a second; after the failed load,
        // neither a request nor a stored key may come of it.
        KorvanePlayer::Player()->UpdateGrade(EUserGrade::E4);
        StepSeconds(1.0);
        EXPECT_FALSE(TitleShown()) << c.name;
        for (const auto& request : transport.Requests())
            EXPECT_EQ(request.url.find("/api/saveData"), std::string::npos) << c.name;
        EXPECT_FALSE(engine::Prefs::HasKey("KorvanePlayer")) << c.name;
    }
}

TEST_F(EntrySequenceTest, MaintenanceShowsTheNoticeAndQuitsOnConfirmationWithoutSigningIn)
{
    AcceptTermsBeforehand();
    // This sign-in would succeed, so a count of 0 further down shows that it was not attempted.
    ScriptSignIn({EAuthResult::AUTH_SUCCESS});
    Step(); // the network controller sets the default status when it is created
    NetworkController::ServerStatus.is_maintenance = true;
    StepSeconds(3.0);
    EXPECT_EQ(PopupKeys(), (std::vector<std::string>{kNotice + "|SystemMaintenance"}));
    EXPECT_EQ(signIns, 0);
    EXPECT_FALSE(runner->HasQuit());
    ASSERT_TRUE(ui->Tap("popup_notice/btnOk"));
    EXPECT_TRUE(runner->HasQuit());
    // The player may not have been created when the sequence stops this early, hence the null
    // check.
    EXPECT_FALSE(KorvanePlayer::Player() && KorvanePlayer::Player()->IsInitialized());
}

TEST_F(EntrySequenceTest, GuestSignInShowsTheGuestNoticeBeforeLoading)
{
    AcceptTermsBeforehand();
    ScriptSignIn({EAuthResult::AUTH_SUCCESS_ANONYMOUS});
    StepSeconds(3.0);
    EXPECT_EQ(PopupKeys(), (std::vector<std::string>{kNotice + "|USE_GUEST_ACCOUNT_DESC"}));
    // Extra time with the notice open: loading must wait for the confirmation and not merely start
    // late.
    StepSeconds(2.0);
    EXPECT_FALSE(IsShown("loadingBar"));
    EXPECT_FALSE(KorvanePlayer::Player()->IsInitialized());
    ASSERT_TRUE(ui->Tap("popup_notice/btnOk"));
    EXPECT_TRUE(PopupKeys().empty());
    EXPECT_TRUE(StepUntil(TitleShown));
}

// The sign-in of the phones, through the scripted games and account services.
TEST_F(EntrySequenceTest, OnAndroidAFirstStartCancelSignsInAsAGuestAfterTheGuestNotice)
{
    AcceptTermsBeforehand();
    // The scripted services are shared by the process, so they are reset before this test's script
    // goes in and again at the end.
    engine::platform::PlatformServices::Reset();
    engine::Application::SetPlatform(engine::EPlatformKind::ANDROID);
    // The games service reports a cancelled sign-in. The sequence then falls back to a guest, who
    // already has a user id while the notice is open, though the player's data is not loaded yet.
    engine::platform::PlatformServices::GamesScript().statuses = {engine::platform::ESignInStatus::CANCELED};
    StepSeconds(3.0);
    EXPECT_EQ(PopupKeys(), (std::vector<std::string>{kNotice + "|USE_GUEST_ACCOUNT_DESC"}));
    EXPECT_FALSE(KorvanePlayer::Player()->IsInitialized());
    EXPECT_TRUE(AuthController::instance()->IsGuest());
    EXPECT_FALSE(AuthController::instance()->UserId().empty());
    EXPECT_EQ(engine::Prefs::GetInt("playGameSignInStatus"), 1);
    ASSERT_TRUE(ui->Tap("popup_notice/btnOk"));
    EXPECT_TRUE(StepUntil(TitleShown));
    engine::platform::PlatformServices::Reset();
}

TEST_F(EntrySequenceTest, OnAndroidAnAccountServiceDownAtStartUpFailsTheSignInAndItsReconnects)
{
    AcceptTermsBeforehand();
    engine::platform::PlatformServices::Reset();
    engine::Application::SetPlatform(engine::EPlatformKind::ANDROID);
    // Must be set before the frames run, because start-up is when this is looked at.
    engine::platform::PlatformServices::ScriptedAccount().script.dependenciesAvailable = false;
    StepSeconds(3.0);
    EXPECT_EQ(ToastTexts(), (std::vector<std::string>{LocalizeController::ToLocalize("AUTH_FAILED")}));
    // The literal text makes sure the message was really localised; the line above would also hold
    // if both sides gave back the bare key.
    EXPECT_EQ(ToastTexts().front(), "Sign-in failed. Please try again.");
    ASSERT_TRUE(IsShown("btnReconnect"));
    // The account service was checked once, at start-up: a reconnect fails as well.
    engine::platform::PlatformServices::ScriptedAccount().script.dependenciesAvailable = true;
    ASSERT_TRUE(ui->Tap("btnReconnect"));
    StepSeconds(1.0);
    // The reconnect was counted and did run, so the failure below is its own result and not the
    // first one left standing.
    EXPECT_EQ(Entry()->TryConnectCount(), 1);
    EXPECT_EQ(AuthController::instance()->AuthResult(), EAuthResult::AUTH_FAILED);
    EXPECT_TRUE(IsShown("btnReconnect"));
    EXPECT_FALSE(KorvanePlayer::Player()->IsInitialized());
    engine::platform::PlatformServices::Reset();
}

TEST_F(EntrySequenceTest, FailedSignInShowsTheLocalisedToastAndTheReconnectButton)
{
    AcceptTermsBeforehand();
    ScriptSignIn({EAuthResult::AUTH_FAILED, EAuthResult::AUTH_SUCCESS});
    StepSeconds(3.0);
    EXPECT_EQ(ToastTexts(), (std::vector<std::string>{LocalizeController::ToLocalize("AUTH_FAILED")}));
    EXPECT_TRUE(IsShown("btnReconnect"));
    EXPECT_FALSE(IsShown("loadingBar"));

    ASSERT_TRUE(ui->Tap("btnReconnect"));
    // The tap itself starts the sign-in, so the second call is counted without a step. The
    // automatic attempt is not a reconnect, which is why the connect count is 1 and not 2.
    EXPECT_EQ(signIns, 2);
    EXPECT_EQ(Entry()->TryConnectCount(), 1);
    EXPECT_FALSE(IsShown("btnReconnect"));
    EXPECT_TRUE(StepUntil(TitleShown));
}

TEST_F(EntrySequenceTest, AToastThatDoesNotStackOpensAgainOnceTheLastOneHasGone)
{
    AcceptTermsBeforehand();
    ASSERT_TRUE(StepUntil(TitleShown));
    UiToastCanvas* toasts = UiController::instance()->ToastCanvas();
    toasts->ShowToast("first", false);
    // With stacking off, a message sent while a toast is up replaces its text, so one toast
    // remains and not two.
    toasts->ShowToast("refreshed", false);
    EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"refreshed"}));
    StepSeconds(2.5); // each toast shows for 2 s
    EXPECT_TRUE(ToastTexts().empty());
    // The expired toast went back to its pool; the next message needs a toast on screen.
    toasts->ShowToast("second", false);
    EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"second"}));
}

// The reconnect limit: every reconnect counts before its sign-in starts; a success is used
// whatever the count; a failure once three reconnects were made reports Fail_Auth.
TEST_F(EntrySequenceTest, ReconnectLimit)
{
    // Each case needs one result more than it has reconnects, as the automatic sign-in uses the
    // first.
    struct Case {
        const char* name;
        std::vector<EAuthResult> results; // the automatic sign-in, then each reconnect
        int reconnects;
        bool reachesTitle;
        bool failAuth;
    };
    const EAuthResult fail = EAuthResult::AUTH_SIGN_ANONYMOUS_FAILED;
    const EAuthResult ok = EAuthResult::AUTH_SUCCESS;
    const std::vector<Case> cases = {
        {"success on the third reconnect is used", {fail, fail, fail, ok}, 3, true, false},
        {"failure on the second reconnect still offers a reconnect", {fail, fail, fail}, 2, false, false},
        {"failure on the third reconnect reports Fail_Auth", {fail, fail, fail, fail}, 3, false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Cases share one test, so the stored preferences are wiped before the restart; the
        // agreement has to be given again for that reason.
        engine::Prefs::Reset();
        Boot();
        signIns = 0;
        AcceptTermsBeforehand();
        ScriptSignIn(test.results);
        StepSeconds(3.0);
        for (int i = 0; i < test.reconnects; ++i) {
            // A tap is possible only while the button is on screen, so this also shows that each
            // earlier failure brought it back.
            ASSERT_TRUE(ui->Tap("btnReconnect")) << "reconnect " << i + 1;
        }
        StepSeconds(1.0);
        EXPECT_EQ(Entry()->TryConnectCount(), test.reconnects);
        // Kept as a flag so the same check covers the cases that must not show the popup.
        const bool failAuthShown = PopupKeys() == std::vector<std::string>{kError + "|Fail_Auth"};
        EXPECT_EQ(failAuthShown, test.failAuth);
        // Also run where the title must not appear: StepUntil then gives up after 3 seconds and
        // returns false, as expected.
        EXPECT_EQ(StepUntil(TitleShown, 3.0), test.reachesTitle);
        // With two reconnects used, one is left, so the button must still be there.
        if (!test.reachesTitle && !test.failAuth) {
            EXPECT_TRUE(IsShown("btnReconnect"));
        }
        // At the limit the sequence ends: the button has gone, the clock is stopped and confirming
        // the popup quits.
        if (test.failAuth) {
            EXPECT_FALSE(IsShown("btnReconnect"));
            EXPECT_FALSE(TimeManager::IsRunning());
            ASSERT_TRUE(ui->Tap("popup_error/btnOk"));
            EXPECT_TRUE(runner->HasQuit());
        }
    }
}

TEST_F(EntrySequenceTest, BackKeyDoesNothingDuringTheIntroAndAsksToQuitOnTheTitle)
{
    AcceptTermsBeforehand();
    // Still inside the intro, which runs for more than two seconds.
    StepSeconds(1.0);
    ui->Key(engine::EKeyCode::ESCAPE);
    Step(2);
    EXPECT_TRUE(PopupKeys().empty());

    ASSERT_TRUE(StepUntil(TitleShown));
    ui->Key(engine::EKeyCode::ESCAPE);
    Step(2);
    ASSERT_EQ(PopupKeys(), (std::vector<std::string>{kQuit + "|"}));
    // A second back press closes it without opening it again; a third asks again.
    ui->Key(engine::EKeyCode::ESCAPE);
    Step(2);
    EXPECT_TRUE(PopupKeys().empty());
    EXPECT_FALSE(runner->HasQuit());
    ui->Key(engine::EKeyCode::ESCAPE);
    Step(2);
    // The list holds one entry again, so closing the popup left nothing behind that would stop it
    // from opening or open it twice.
    ASSERT_EQ(PopupKeys(), (std::vector<std::string>{kQuit + "|"}));
    ASSERT_TRUE(ui->Tap("popup_quit/btnOk"));
    EXPECT_TRUE(runner->HasQuit());
}

TEST_F(EntrySequenceTest, QuitConfirmationCanBeCancelled)
{
    AcceptTermsBeforehand();
    ASSERT_TRUE(StepUntil(TitleShown));
    ui->Key(engine::EKeyCode::ESCAPE);
    Step(2);
    // Cancel closes the popup and leaves the game running, whereas OK in the same popup quits.
    ASSERT_TRUE(ui->Tap("popup_quit/btnCancel"));
    EXPECT_TRUE(PopupKeys().empty());
    EXPECT_FALSE(runner->HasQuit());
}

TEST_F(EntrySequenceTest, VersionLabelAndEntryScreenAtCreation)
{
    // A single frame, enough to build the screen but too early for any later stage to show its
    // objects.
    Step();
    const UiText* version = engine::GameObject::Find("txtVersion")->GetComponent<UiText>();
    // The space at the end belongs to the label's text.
    EXPECT_EQ(version->GetText(), "Version " + engine::Application::Version() + " ");
    EXPECT_FALSE(IsShown("goTouchScreen"));
    EXPECT_FALSE(IsShown("btnReconnect"));
    EXPECT_FALSE(IsShown("loadingBar"));
    EXPECT_FALSE(IsShown("uiPanelTerms"));
    EXPECT_EQ(Entry()->State(), EEntryState::INTRO);
}

TEST_F(EntrySequenceTest, SettingsAndMusicAtOnceLocalisationAfterTheIntro)
{
    AcceptTermsBeforehand();
    Step(2);
    SoundController* sound = SoundController::instance();
    ASSERT_NE(sound, nullptr);
    // The controller works with 0 to 1 and the asset with 0 to 100, so the asset's 80 arrives as
    // 0.8.
    EXPECT_FLOAT_EQ(sound->BgmVolume.Value(), 0.8f); // the default settings asset
    EXPECT_FLOAT_EQ(sound->SfxVolume.Value(), 0.8f);
    EXPECT_FALSE(sound->BgmOff);
    // The two checks bracket the switch of language: not yet after about 2.3 seconds, done by
    // about 2.6, while the animator is still in its intro state.
    StepSeconds(2.3);
    EXPECT_EQ(LocalizeController::Language(), LocalizeController::kInitialLanguage);
    StepSeconds(0.3);
    EXPECT_EQ(LocalizeController::Language(), 10); // the device's language, English
    EXPECT_EQ(engine::Object::FindObjectOfType<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name, "intro");
    ASSERT_TRUE(StepUntil(TitleShown));
    EXPECT_EQ(engine::Object::FindObjectOfType<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name, "idle");
}

TEST_F(EntrySequenceTest, ADataLoadThatFailsShowsTheErrorAndStops)
{
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto empty = std::filesystem::temp_directory_path() / ("korvane_no_tables_" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty / "DataAsset");
    // The table settings are present but the tables they refer to are not, so the data load starts
    // and then fails.
    std::filesystem::copy_file(std::filesystem::path(KORVANE_TEST_CONTENT_DIR) / "DataAsset/table_setting.asset",
                               empty / "DataAsset/table_setting.asset",
                               std::filesystem::copy_options::overwrite_existing);
    // Takes effect at the following Boot, which is why the fixture has to be started again here.
    contentRoot = empty;
    Boot();
    AcceptTermsBeforehand();
    StepSeconds(4.0);
    EXPECT_EQ(PopupKeys(), (std::vector<std::string>{kNotice + "|notice_restart"}));
    EXPECT_FALSE(IsShown("loadingBar"));
    EXPECT_FALSE(TitleShown());
    ASSERT_TRUE(ui->Tap("popup_notice/btnOk"));
    EXPECT_TRUE(runner->HasQuit());
    std::filesystem::remove_all(empty);
    // Back to the fixture's default content once the folder is gone.
    contentRoot.clear();
}

TEST_F(EntrySequenceTest, StoredSettingsSurviveARestart)
{
    const auto folder = std::filesystem::temp_directory_path() / ("korvane_prefs_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // A store backed by files, so the settings can be read back from disk later in the test.
    engine::Prefs::Install(engine::PreferenceStore::Open(folder));
    AcceptTermsBeforehand();
    ASSERT_TRUE(StepUntil(TitleShown));
    ASSERT_EQ(GameConfigController::ConfigAsset()->BgmVolume, 80.0f); // the default asset
    // The slider value of 0.25 is kept as 25 in the settings, as the check after the restart
    // shows.
    GameConfigController::instance()->OnBgmVolumeChanged(0.25f);
    GameConfigController::instance()->ToggleSfxMute();
    engine::Application::SetPaused(true); // the player saves the settings
    ASSERT_TRUE(engine::Prefs::HasKey("Config"));

    // A new process reads the store file again.
    engine::Prefs::Reset();
    engine::Prefs::Install(engine::PreferenceStore::Open(folder));
    ASSERT_TRUE(engine::Prefs::HasKey("Config"));
    Boot();
    Step(2);
    const auto& config = *GameConfigController::ConfigAsset();
    EXPECT_FLOAT_EQ(config.BgmVolume, 25.0f);
    EXPECT_TRUE(config.bSfxMute);
    // Muting sets a flag and leaves the volume alone, so unmuting can return to 80.
    EXPECT_FLOAT_EQ(config.SfxVolume, 80.0f);
    EXPECT_FLOAT_EQ(SoundController::instance()->BgmVolume.Value(), 0.25f);
    EXPECT_TRUE(SoundController::instance()->SfxOff);
    // Let go of the store before deleting the folder it works in.
    engine::Prefs::Reset();
    std::filesystem::remove_all(folder);
}

TEST_F(EntrySequenceTest, AStoredSettingsRecordThatDoesNotReadLeavesTheDefaults)
{
    // Written before the first frame, so the settings are read with this text in place. Reading
    // fails, and the defaults stay in use.
    engine::Prefs::SetString("Config", "{not json");
    Step(2);
    EXPECT_FLOAT_EQ(GameConfigController::ConfigAsset()->BgmVolume, 80.0f);
    EXPECT_EQ(engine::Prefs::GetString("Config"), "{not json"); // left for the player to keep
}

} // namespace
} // namespace korvane
