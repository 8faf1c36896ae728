// Desktop stand-ins of the account service and the platform game services, scripted by a test or
// a services file. The account service keeps its user in the preference store, so a guest or a
// linked player returns in the next run.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/services/account_service.h"

namespace engine::platform {

// How a scripted account step ends. NO_USER completes without a user (a credential step:
// without a credential).
ENGINE_ENUM(EAccountStep, COMPLETE, CANCEL, FAULT, NO_USER);

struct AccountScript {
    bool dependenciesAvailable = true;
    EAccountStep anonymousSignIn = EAccountStep::COMPLETE;
    EAccountStep credentialSignIn = EAccountStep::COMPLETE;
    EAccountStep link = EAccountStep::COMPLETE;
    EAccountStep gameCenterCredential = EAccountStep::COMPLETE;
    // Whether the games service's auth code gives a credential.
    bool authCodeCredential = true;
    double answerSeconds = 0.0; // real seconds before each answer
    ENGINE_JSON_FIELDS(dependenciesAvailable, anonymousSignIn, credentialSignIn, link, gameCenterCredential,
                       authCodeCredential, answerSeconds)
};

class ScriptedAccountService : public IAccountService {
public:
    static constexpr const char* kUserKey = "accountServiceUser";

    AccountScript script;
    // Calls made, in order ("anonymous", "credential", "link", "gamecenter"), for tests.
    std::vector<std::string> calls;

    void CheckAndFixDependencies(std::function<void(bool available)> answer) override;
    std::optional<AccountUser> CurrentUser() const override;
    void SignInAnonymously(std::function<void(ETaskStatus)> answer) override;
    void SignInWithCredential(const Credential& credential, std::function<void(ETaskStatus)> answer) override;
    void LinkWithCredential(const Credential& credential, std::function<void(ETaskStatus)> answer) override;
    std::optional<Credential> PlayGamesCredential(const std::string& serverAuthCode) override;
    void GameCenterCredential(std::function<void(ETaskStatus, std::optional<Credential>)> answer) override;

    // The desktop's guest account, made at once when the store holds no user (set in the store,
    // not saved).
    AccountUser EnsureGuest();
    static void StoreUser(const AccountUser& user);
    static void ClearUser();

private:
    void Finish(EAccountStep step, std::function<void()> onComplete, std::function<void(ETaskStatus)> answer);
};

struct GamesServiceScript {
    // The answers of the Android games service's sign-ins in order (the last repeats).
    std::vector<ESignInStatus> statuses{ESignInStatus::SUCCESS};
    // The answers of the iOS game centre in order (the last repeats).
    std::vector<bool> gameCenter{true};
    double answerSeconds = 0.0;
    ENGINE_JSON_FIELDS(statuses, gameCenter, answerSeconds)
};

class ScriptedPlayGames : public IPlayGamesService {
public:
    GamesServiceScript* script = nullptr;
    std::vector<ESignInInteractivity> calls;
    PlayGamesConfig config;
    bool activated = false;

    void Configure(const PlayGamesConfig& configuration) override { config = configuration; }
    void Activate() override { activated = true; }
    void Authenticate(ESignInInteractivity interactivity, std::function<void(ESignInStatus)> answer) override;
    std::string ServerAuthCode() const override { return m_signedIn ? "auth-code" : ""; }

private:
    bool m_signedIn = false;
};

class ScriptedGameCenter : public IGameCenter {
public:
    GamesServiceScript* script = nullptr;
    int calls = 0;
    void Authenticate(std::function<void(bool signedIn)> answer) override;
};

} // namespace engine::platform
