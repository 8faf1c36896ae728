/*
 * Answers account and game sign-in calls as a script says, the asynchronous ones through
 * ServiceQueue. The sign-in and link methods go through Finish, which changes the stored user
 * first and then reports the status, so a callback sees the new state through CurrentUser. The
 * user is kept as JSON under one preference key. The two game sign-ins step through a list of
 * answers, with the number of earlier calls as the index.
 */
#include "engine/platform/services/scripted_account.h"

#include <algorithm>
#include <utility>

#include "engine/codec/guid.h"
#include "engine/codec/json_record.h"
#include "engine/platform/services/service_queue.h"
#include "engine/prefs/preference_store.h"

namespace engine::platform {

namespace {

AccountUser NewUser(bool anonymous) { return AccountUser{codec::NewGuid(), anonymous, true}; }

// With two answers, call 0 takes the first, call 1 the second and call 5 the second again, as
// min(5, 1) is 1. The empty list is settled first because size() - 1 would wrap round. Returning
// by value also suits std::vector<bool>.
template <class T> T Pick(const std::vector<T>& answers, std::size_t call, T fallback)
{
    if (answers.empty())
        return fallback;
    return answers[std::min(call, answers.size() - 1)];
}

} // namespace

void ScriptedAccountService::StoreUser(const AccountUser& user)
{
    Prefs::SetString(kUserKey, codec::WriteJson(user));
    Prefs::Save();
}

void ScriptedAccountService::ClearUser()
{
    Prefs::DeleteKey(kUserKey);
    Prefs::Save();
}

std::optional<AccountUser> ScriptedAccountService::CurrentUser() const
{
    if (!Prefs::HasKey(kUserKey))
        return std::nullopt;
    std::optional<AccountUser> user = codec::ReadJson<AccountUser>(Prefs::GetString(kUserKey));
    // A record that does not parse or has no id counts as no user, so EnsureGuest writes a new
    // guest over it.
    if (!user || user->UserId.empty())
        return std::nullopt;
    return user;
}

AccountUser ScriptedAccountService::EnsureGuest()
{
    if (std::optional<AccountUser> user = CurrentUser())
        return *user;
    // Kept in the store, which the caller saves when the account must outlive a crash.
    AccountUser guest = NewUser(true);
    Prefs::SetString(kUserKey, codec::WriteJson(guest));
    return guest;
}

void ScriptedAccountService::CheckAndFixDependencies(std::function<void(bool available)> answer)
{
    // Read now, so a later change of the script does not alter an answer already queued.
    const bool available = script.dependenciesAvailable;
    ServiceQueue::Post(script.answerSeconds, [answer = std::move(answer), available] { answer(available); });
}

// The step is fixed at the call, but onComplete runs at delivery and so works on the user stored
// by then. CANCEL and FAULT leave that user untouched.
void ScriptedAccountService::Finish(EAccountStep step, std::function<void()> onComplete,
                                    std::function<void(ETaskStatus)> answer)
{
    ServiceQueue::Post(script.answerSeconds, [step, onComplete = std::move(onComplete), answer = std::move(answer)] {
        switch (step) {
        case EAccountStep::CANCEL:
            answer(ETaskStatus::CANCELED);
            return;
        case EAccountStep::FAULT:
            answer(ETaskStatus::FAULTED);
            return;
        case EAccountStep::NO_USER:
            // COMPLETED is reported although no user remains, so a caller has to look at
            // CurrentUser as well as the status.
            ClearUser();
            answer(ETaskStatus::COMPLETED);
            return;
        case EAccountStep::COMPLETE:
            onComplete();
            answer(ETaskStatus::COMPLETED);
            return;
        }
    });
}

// On COMPLETE a new guest replaces whatever user is stored, unlike EnsureGuest, which keeps an
// existing one.
void ScriptedAccountService::SignInAnonymously(std::function<void(ETaskStatus)> answer)
{
    calls.emplace_back("anonymous");
    Finish(
        script.anonymousSignIn, [] { StoreUser(NewUser(true)); }, std::move(answer));
}

void ScriptedAccountService::SignInWithCredential(const Credential&, std::function<void(ETaskStatus)> answer)
{
    calls.emplace_back("credential");
    Finish(
        script.credentialSignIn,
        [this] {
            // The platform account's user: the one linked before, else a new one.
            std::optional<AccountUser> user = CurrentUser();
            // A stored guest is given up here and a user with a new id takes its place, while a
            // linked user keeps its id.
            StoreUser(user && !user->IsAnonymous ? *user : NewUser(false));
        },
        std::move(answer));
}

void ScriptedAccountService::LinkWithCredential(const Credential&, std::function<void(ETaskStatus)> answer)
{
    calls.emplace_back("link");
    Finish(
        script.link,
        [this] {
            AccountUser user = CurrentUser().value_or(NewUser(false));
            // Only the flag changes, so a guest keeps its UserId through the link, which it would
            // not in a credential sign-in.
            user.IsAnonymous = false;
            StoreUser(user);
        },
        std::move(answer));
}

std::optional<Credential> ScriptedAccountService::PlayGamesCredential(const std::string& serverAuthCode)
{
    if (!script.authCodeCredential || serverAuthCode.empty())
        return std::nullopt;
    return Credential{"playgames", serverAuthCode};
}

// Has its own switch because the answer carries a credential; the stored user is not touched. With
// NO_USER, COMPLETED comes with nullopt, so the caller has to check both arguments.
void ScriptedAccountService::GameCenterCredential(std::function<void(ETaskStatus, std::optional<Credential>)> answer)
{
    calls.emplace_back("gamecenter");
    const EAccountStep step = script.gameCenterCredential;
    ServiceQueue::Post(script.answerSeconds, [step, answer = std::move(answer)] {
        switch (step) {
        case EAccountStep::CANCEL:
            answer(ETaskStatus::CANCELED, std::nullopt);
            return;
        case EAccountStep::FAULT:
            answer(ETaskStatus::FAULTED, std::nullopt);
            return;
        case EAccountStep::NO_USER:
            answer(ETaskStatus::COMPLETED, std::nullopt);
            return;
        case EAccountStep::COMPLETE:
            answer(ETaskStatus::COMPLETED, Credential{"gamecenter", "local-player"});
            return;
        }
    });
}

void ScriptedPlayGames::Authenticate(ESignInInteractivity interactivity, std::function<void(ESignInStatus)> answer)
{
    static const GamesServiceScript defaults;
    const GamesServiceScript& s = script ? *script : defaults;
    // Picked before the call is recorded, so the first sign-in uses index 0.
    const ESignInStatus status = Pick(s.statuses, calls.size(), ESignInStatus::SUCCESS);
    calls.push_back(interactivity);
    ServiceQueue::Post(s.answerSeconds, [this, status, answer = std::move(answer)] {
        // Set before the answer, so the callback can already ask for ServerAuthCode. A later
        // sign-in that fails sets it back to false.
        m_signedIn = status == ESignInStatus::SUCCESS;
        answer(status);
    });
}

void ScriptedGameCenter::Authenticate(std::function<void(bool signedIn)> answer)
{
    static const GamesServiceScript defaults;
    const GamesServiceScript& s = script ? *script : defaults;
    // Uses its own count, so Play Games sign-ins do not use up these answers although both may
    // share one script.
    const bool signedIn = Pick(s.gameCenter, static_cast<std::size_t>(calls), true);
    ++calls;
    ServiceQueue::Post(s.answerSeconds, [signedIn, answer = std::move(answer)] { answer(signedIn); });
}

} // namespace engine::platform
