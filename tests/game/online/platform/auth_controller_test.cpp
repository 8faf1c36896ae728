// Sign-in over the scripted account and games services: the automatic sign-in's paths by platform
// and stored account, the guest fallback, and linking a guest to the platform account.
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "game/online/platform/auth_controller.h"
#include "game/online/platform/platform_module.h"
#include "tests/game/online/platform/platform_fixture.h"

namespace korvane {
namespace {

using engine::EPlatformKind;
using engine::platform::AccountUser;
using engine::platform::EAccountStep;
using engine::platform::ESignInStatus;
using engine::platform::ScriptedAccountService;

// Runs the authentication controller, and once the Android sign-in module by itself, against
// scripted services that record each call. A case clears the stored preferences and services,
// restarts, picks the platform, writes its script and stored user, and only then signs in. The
// callbacks fill a shared list that the helpers empty before each run and watch while stepping
// frames. A test then compares that list with the recorded account calls, the number of platform
// prompts and the controller's own state, which together show the path taken and not just its
// result.
class AuthControllerTest : public testing::PlatformFixture {
protected:
    // Starts the automatic sign-in and steps until its answer (at most 5 s).
    void RunProcessAuth()
    {
        // An answer left from an earlier run would end the loop below before its first frame and
        // be counted as this run's.
        answers.clear();
        AuthController::instance()->ProcessAuth([this](EAuthResult result) { answers.push_back(result); });
        // Stops at the first answer, so a caller that wants to rule out a second one must step
        // further. If none comes, the loop ends after 300 frames and the caller's comparison fails
        // on an empty list instead of hanging.
        for (int i = 0; i < 300 && answers.empty(); ++i)
            Step();
    }

    // Same stepping as RunProcessAuth, but for an explicit sign-in. It goes on until there is an
    // answer, so it does not suit a test that must look at the state halfway.
    void RunAuthenticate(bool link)
    {
        answers.clear();
        AuthController::instance()->Authenticate([this](EAuthResult result) { answers.push_back(result); }, link);
        for (int i = 0; i < 300 && answers.empty(); ++i)
            Step();
    }

    // Adds the calls of both platform services, which works because a case signs in on one
    // platform only. Silent attempts on Android count as well, so a sign-in that shows nothing to
    // the player can still count 1.
    static int PlatformPrompts()
    {
        return static_cast<int>(engine::platform::PlatformServices::ScriptedGames().calls.size()) +
            engine::platform::PlatformServices::ScriptedCenter().calls;
    }

    std::vector<EAuthResult> answers;
};

TEST_F(AuthControllerTest, DesktopSucceedsAtOnceWithAGuestIdKeptBetweenRuns)
{
    // A local list is used without any stepping, because the desktop answer has to arrive inside
    // the call itself.
    std::vector<EAuthResult> first;
    AuthController::instance()->ProcessAuth([&](EAuthResult result) { first.push_back(result); });
    ASSERT_EQ(first, std::vector<EAuthResult>{EAuthResult::AUTH_SUCCESS}); // before any frame
    const std::string id = AuthController::instance()->UserId();
    EXPECT_TRUE(std::regex_match(id, std::regex("[A-Za-z0-9-]+"))) << id;
    EXPECT_TRUE(AuthController::instance()->IsGuest());
    EXPECT_TRUE(Account().calls.empty());

    // The preferences are not cleared before this restart, so the same guest id must come back in
    // the second run.
    Restart();
    std::vector<EAuthResult> again;
    AuthController::instance()->Authenticate([&](EAuthResult result) { again.push_back(result); }, false);
    EXPECT_EQ(again, std::vector<EAuthResult>{EAuthResult::AUTH_SUCCESS});
    EXPECT_EQ(AuthController::instance()->UserId(), id);
}

TEST_F(AuthControllerTest, AutomaticSignIn)
{
    // Without a stored user the case is a first start. The account calls are compared in order, so
    // {"credential", "anonymous"} means that the credential was tried first and the guest sign-in
    // followed.
    struct Case {
        const char* name;
        EPlatformKind platform;
        std::function<void()> script;
        std::optional<AccountUser> stored;
        EAuthResult expected;
        std::vector<std::string> accountCalls;
        // Tells whether the platform sign-in worked, whatever the account service did afterwards.
        // A fallback case can therefore expect both this and guest to be true.
        bool platformSigned;
        // Also true in the cases where sign-in fails altogether, so it does not prove that an
        // account exists.
        bool guest;
        int prompts; // platform sign-in prompts; -1: not checked
    };
    // The inner lambda copies the list, because it runs in the loop below, long after the argument
    // of the outer one is gone. Calling Games() only then also makes it write to the services as
    // they are after the reset.
    const auto statuses = [](std::vector<ESignInStatus> list) { return [list] { Games().statuses = list; }; };
    const auto none = [] {};
    // The second field separates the two users: true for a guest, false for a player linked to a
    // platform account.
    const AccountUser guest{"guest-1", true, true};
    const AccountUser linked{"linked-1", false, true};
    const EPlatformKind android = EPlatformKind::ANDROID;
    const EPlatformKind ios = EPlatformKind::IOS;
    const EAuthResult anonymous = EAuthResult::AUTH_SUCCESS_ANONYMOUS;
    // On Android a first attempt that is not cancelled is followed by a second, so the usual count
    // is 2, and a cancel on the first leaves it at 1. iOS asks once. When no credential can be
    // made from the auth code there is nothing to sign in with, so the calls hold only
    // "anonymous".
    const std::vector<Case> cases = {
        {"android first start, prompt cancelled",
         android,
         statuses({ESignInStatus::CANCELED}),
         {},
         anonymous,
         {"anonymous"},
         false,
         true,
         1},
        {"android failure then success signs in with the credential",
         android,
         statuses({ESignInStatus::FAILED, ESignInStatus::SUCCESS}),
         {},
         EAuthResult::AUTH_SUCCESS,
         {"credential"},
         true,
         false,
         2},
        {"ios credential cancelled falls back to a guest",
         ios,
         [] { Account().script.gameCenterCredential = EAccountStep::CANCEL; },
         {},
         anonymous,
         {"gamecenter", "anonymous"},
         true,
         true,
         1},
        {"ios credential failed falls back to a guest",
         ios,
         [] { Account().script.gameCenterCredential = EAccountStep::FAULT; },
         {},
         anonymous,
         {"gamecenter", "anonymous"},
         true,
         true,
         1},
        {"ios no credential falls back to a guest",
         ios,
         [] { Account().script.gameCenterCredential = EAccountStep::NO_USER; },
         {},
         anonymous,
         {"gamecenter", "anonymous"},
         true,
         true,
         1},
        {"credential sign-in cancelled falls back to a guest",
         android,
         [] { Account().script.credentialSignIn = EAccountStep::CANCEL; },
         {},
         anonymous,
         {"credential", "anonymous"},
         true,
         true,
         2},
        {"credential sign-in failed falls back to a guest",
         android,
         [] { Account().script.credentialSignIn = EAccountStep::FAULT; },
         {},
         anonymous,
         {"credential", "anonymous"},
         true,
         true,
         2},
        {"credential sign-in without a user falls back to a guest",
         android,
         [] { Account().script.credentialSignIn = EAccountStep::NO_USER; },
         {},
         anonymous,
         {"credential", "anonymous"},
         true,
         true,
         2},
        {"no credential from the auth code falls back to a guest",
         android,
         [] { Account().script.authCodeCredential = false; },
         {},
         anonymous,
         {"anonymous"},
         true,
         true,
         2},
        {"guest sign-in cancelled",
         android,
         [] {
             // One FAILED is enough for both prompts: the second attempt does not succeed either,
             // and the flow goes straight to the guest sign-in.
             Games().statuses = {ESignInStatus::FAILED};
             // A cancelled guest sign-in has a result of its own, unlike a fault or a missing
             // user, which share AUTH_SIGN_ANONYMOUS_FAILED.
             Account().script.anonymousSignIn = EAccountStep::CANCEL;
         },
         {},
         EAuthResult::AUTH_SIGN_ANONYMOUS_CANCELED,
         {"anonymous"},
         false,
         true,
         2},
        {"guest sign-in faulted",
         android,
         [] {
             Games().statuses = {ESignInStatus::FAILED};
             Account().script.anonymousSignIn = EAccountStep::FAULT;
         },
         {},
         EAuthResult::AUTH_SIGN_ANONYMOUS_FAILED,
         {"anonymous"},
         false,
         true,
         2},
        {"guest sign-in without a user fails",
         android,
         [] {
             Games().statuses = {ESignInStatus::FAILED};
             // The call completes here but brings no user, and that must count as a failure and
             // not as a sign-in with an empty id.
             Account().script.anonymousSignIn = EAccountStep::NO_USER;
         },
         {},
         EAuthResult::AUTH_SIGN_ANONYMOUS_FAILED,
         {"anonymous"},
         false,
         true,
         2},
        {"guest fallback faulted after a cancelled credential",
         ios,
         [] {
             // Both steps go wrong in this case, and the answer must name the last one, the guest
             // sign-in, not the cancelled credential.
             Account().script.gameCenterCredential = EAccountStep::CANCEL;
             Account().script.anonymousSignIn = EAccountStep::FAULT;
         },
         {},
         EAuthResult::AUTH_SIGN_ANONYMOUS_FAILED,
         {"gamecenter", "anonymous"},
         true,
         true,
         1},
        {"account service dependencies down",
         android,
         [] { Account().script.dependenciesAvailable = false; },
         {},
         EAuthResult::AUTH_FAILED,
         {},
         false,
         true,
         0},
        {"returning guest takes the quick path", android, none, guest, EAuthResult::AUTH_SUCCESS, {}, false, true, 0},
        {"returning linked player signs in to the platform first",
         android,
         none,
         linked,
         EAuthResult::AUTH_SUCCESS,
         {},
         true,
         false,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A declined prompt is kept in the preferences. Without this reset the cancel of the first
        // case would leave the next one with a single silent attempt, and its expected second
        // prompt would never come.
        engine::Prefs::Reset();
        engine::platform::PlatformServices::Reset();
        Restart();
        SetPlatform(c.platform);
        c.script();
        // The user has to be stored before the sign-in starts, since that is when the controller
        // chooses between the returning and the first-start path.
        if (c.stored)
            ScriptedAccountService::StoreUser(*c.stored);

        RunProcessAuth();
        StepSeconds(2.0); // nothing answers twice
        ASSERT_EQ(answers, std::vector<EAuthResult>{c.expected});
        const AuthController* auth = AuthController::instance();
        EXPECT_EQ(auth->AuthResult(), c.expected);
        EXPECT_EQ(Account().calls, c.accountCalls);
        EXPECT_EQ(auth->PlatformSigned(), c.platformSigned);
        EXPECT_EQ(auth->IsGuest(), c.guest);
        if (c.prompts >= 0) {
            EXPECT_EQ(PlatformPrompts(), c.prompts);
        }
        // A success must carry the id of the account service's current user, and a failure must
        // leave no id behind.
        if (IsAuthSuccess(c.expected)) {
            EXPECT_FALSE(auth->UserId().empty());
            EXPECT_EQ(auth->UserId(), Account().CurrentUser()->UserId);
        } else {
            EXPECT_TRUE(auth->UserId().empty());
        }
        // A returning player must keep the stored id. Matching the current user alone would also
        // pass if a new account had replaced it.
        if (c.stored) {
            EXPECT_EQ(auth->UserId(), c.stored->UserId);
        }
    }
}

// The games service's prompt: a decline is kept, and then only a silent attempt that asks for a
// UI sign-in prompts again.
TEST_F(AuthControllerTest, AndroidPromptRemembersTheDecline)
{
    // An absent stored value means that the key does not exist, which is a different start from a
    // stored 0. An absent storedAfter likewise demands that the key was never written.
    struct Case {
        const char* name;
        std::optional<int> stored;
        std::vector<ESignInStatus> statuses;
        bool signedIn;
        int prompts;
        std::optional<int> storedAfter;
    };
    // Unless a 1 is stored, a first attempt that is not cancelled leads to a second, even after
    // SUCCESS, and a cancel at either writes 1. With a stored 1 only the first attempt is made,
    // unless it returns UI_SIGN_IN_REQUIRED. A later success does not remove the 1.
    const std::vector<Case> cases = {
        {"first decline is stored", {}, {ESignInStatus::CANCELED}, false, 1, 1},
        {"no decision, silent success prompts again", {}, {ESignInStatus::SUCCESS}, true, 2, {}},
        {"no decision, second prompt cancelled is stored",
         {},
         {ESignInStatus::FAILED, ESignInStatus::CANCELED},
         false,
         2,
         1},
        {"declined before, silent success", 1, {ESignInStatus::SUCCESS}, true, 1, 1},
        {"declined before, silent failure", 1, {ESignInStatus::FAILED}, false, 1, 1},
        {"declined before, UI sign-in required prompts",
         1,
         {ESignInStatus::UI_SIGN_IN_REQUIRED, ESignInStatus::SUCCESS},
         true,
         2,
         1},
        {"stored 0 is no decline", 0, {ESignInStatus::FAILED, ESignInStatus::SUCCESS}, true, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::Reset();
        engine::platform::PlatformServices::Reset();
        Restart();
        if (c.stored)
            engine::Prefs::SetInt(AndroidPlatformModule::kSignInStatusKey, *c.stored);
        Games().statuses = c.statuses;
        std::optional<bool> answer;
        // The module is used directly, so no platform has to be set. The controller only serves as
        // the host that runs the routine.
        AndroidPlatformModule module;
        auto* host = AuthController::instance();
        host->StartRoutine(module.SignIn([&](bool signedIn) { answer = signedIn; }));
        // The callback refers to a variable of this loop pass, so the routine has to answer within
        // these five frames.
        Step(5);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, c.signedIn);
        EXPECT_EQ(PlatformPrompts(), c.prompts);
        const auto& games = engine::platform::PlatformServices::ScriptedGames();
        EXPECT_EQ(games.config.oauthScopes, std::vector<std::string>{"profile"});
        EXPECT_TRUE(games.config.requestServerAuthCode);
        EXPECT_FALSE(games.config.forceRefresh);
        EXPECT_TRUE(games.activated);
        if (c.storedAfter) {
            // The default of -1 matches no expected value, so a missing key cannot pass for a
            // stored 0 or 1.
            EXPECT_EQ(engine::Prefs::GetInt(AndroidPlatformModule::kSignInStatusKey, -1), *c.storedAfter);
        } else {
            EXPECT_FALSE(engine::Prefs::HasKey(AndroidPlatformModule::kSignInStatusKey));
        }
    }
}

// Linking a guest to the platform account: failures keep the guest and never fall back.
TEST_F(AuthControllerTest, LinkingAGuest)
{
    // The prompts count the link alone, because the returning guest signs in before it without
    // any. A platform that keeps failing gives 4: two sign-ins with two attempts each.
    struct Case {
        const char* name;
        std::vector<ESignInStatus> statuses;
        EAccountStep link;
        EAuthResult expected;
        std::vector<std::string> accountCalls;
        int prompts;
        bool guestAfter;
    };
    const std::vector<Case> cases = {
        {"platform keeps failing: two sign-ins, no account call",
         {ESignInStatus::FAILED},
         EAccountStep::COMPLETE,
         EAuthResult::AUTH_LINK_FAILED,
         {},
         4,
         true},
        {"link cancelled",
         {ESignInStatus::SUCCESS},
         EAccountStep::CANCEL,
         EAuthResult::AUTH_LINK_CANCELED,
         {"link"},
         2,
         true},
        {"link failed",
         {ESignInStatus::SUCCESS},
         EAccountStep::FAULT,
         EAuthResult::AUTH_LINK_FAILED,
         {"link"},
         2,
         true},
        {"linked", {ESignInStatus::SUCCESS}, EAccountStep::COMPLETE, EAuthResult::AUTH_SUCCESS, {"link"}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::Reset();
        engine::platform::PlatformServices::Reset();
        Restart();
        SetPlatform(EPlatformKind::ANDROID);
        ScriptedAccountService::StoreUser(AccountUser{"guest-7", true, true});
        RunProcessAuth();
        ASSERT_EQ(answers, std::vector<EAuthResult>{EAuthResult::AUTH_SUCCESS});
        // Set after the automatic sign-in, so that the scripted outcomes apply to the link only.
        Games().statuses = c.statuses;
        Account().script.link = c.link;

        answers.clear();
        // RunAuthenticate would step on to the answer, but this test has to look after half a
        // second, while the link is still waiting.
        AuthController::instance()->Authenticate([this](EAuthResult result) { answers.push_back(result); }, true);
        StepSeconds(0.5);
        EXPECT_TRUE(Account().calls.empty()); // a link waits a second of real time first
        StepSeconds(2.0);
        ASSERT_EQ(answers, std::vector<EAuthResult>{c.expected});
        EXPECT_EQ(Account().calls, c.accountCalls);
        EXPECT_EQ(PlatformPrompts(), c.prompts);
        EXPECT_EQ(AuthController::instance()->IsGuest(), c.guestAfter);
        // The id stays the same in all four cases. A successful link turns the guest into a linked
        // player under the same user id, so nothing stored for that id is lost.
        EXPECT_EQ(AuthController::instance()->UserId(), "guest-7");
    }
}

TEST_F(AuthControllerTest, AuthenticateOnAPhoneBeforeTheAccountServiceIsReadyAnswersFailedOnce)
{
    SetPlatform(EPlatformKind::ANDROID);
    // ProcessAuth has not run here, unlike in the linking test, so the account service was never
    // made ready. The request must fail without reaching the platform or the account service.
    RunAuthenticate(false);
    StepSeconds(2.0);
    EXPECT_EQ(answers, std::vector<EAuthResult>{EAuthResult::AUTH_FAILED});
    EXPECT_TRUE(Account().calls.empty());
    EXPECT_EQ(PlatformPrompts(), 0);
}

TEST_F(AuthControllerTest, ResultNamesAreTheMemberNames)
{
    EXPECT_STREQ(AuthResultName(EAuthResult::AUTH_SIGN_CANCEL_WITH_CREDENTIAL), "AUTH_SIGN_CANCEL_WITH_CREDENTIAL");
    EXPECT_STREQ(AuthResultName(EAuthResult::AUTH_FAILED), "AUTH_FAILED");
    // A value outside the enumeration must still give a readable name, here AUTH_NONE.
    EXPECT_STREQ(AuthResultName(static_cast<EAuthResult>(42)), "AUTH_NONE");
}

} // namespace
} // namespace korvane
