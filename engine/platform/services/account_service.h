// The account service (user accounts with guest sign-in and sign-in or linking by a platform
// credential) and the platform game services that give the credential: the Android games service
// and the iOS game centre. Every answer comes back on the main thread (service_queue.h).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/enum_names.h"
#include "engine/codec/json_fields.h"

namespace engine::platform {

// How an asynchronous step of the account service ended.
ENGINE_ENUM(ETaskStatus, COMPLETED, CANCELED, FAULTED);

struct AccountUser {
    std::string UserId;
    bool IsAnonymous = true;
    bool IsValid = true;
    ENGINE_JSON_FIELDS(UserId, IsAnonymous, IsValid)
};

struct Credential {
    std::string provider; // "playgames" or "gamecenter"
    std::string token;
};

class IAccountService {
public:
    virtual ~IAccountService() = default;
    // Answers whether the service can be used on this device.
    virtual void CheckAndFixDependencies(std::function<void(bool available)> answer) = 0;
    // The signed-in user the service keeps between runs, if any.
    virtual std::optional<AccountUser> CurrentUser() const = 0;
    virtual void SignInAnonymously(std::function<void(ETaskStatus)> answer) = 0;
    virtual void SignInWithCredential(const Credential& credential, std::function<void(ETaskStatus)> answer) = 0;
    // Links the credential to the current user.
    virtual void LinkWithCredential(const Credential& credential, std::function<void(ETaskStatus)> answer) = 0;
    // A credential from the games service's server auth code (Android); none when the code gives none.
    virtual std::optional<Credential> PlayGamesCredential(const std::string& serverAuthCode) = 0;
    // A credential requested from the game-centre provider (iOS).
    virtual void GameCenterCredential(std::function<void(ETaskStatus, std::optional<Credential>)> answer) = 0;
};

ENGINE_ENUM(ESignInStatus, SUCCESS, UI_SIGN_IN_REQUIRED, CANCELED, FAILED);
ENGINE_ENUM(ESignInInteractivity, CAN_PROMPT_ONCE, CAN_PROMPT_ALWAYS);

struct PlayGamesConfig {
    bool requestServerAuthCode = true;
    bool forceRefresh = false;
    std::vector<std::string> oauthScopes;
    bool debugLog = false;
};

// The Android games service.
class IPlayGamesService {
public:
    virtual ~IPlayGamesService() = default;
    virtual void Configure(const PlayGamesConfig& config) = 0;
    // Makes the service the platform's social service.
    virtual void Activate() = 0;
    virtual void Authenticate(ESignInInteractivity interactivity, std::function<void(ESignInStatus)> answer) = 0;
    // The server auth code of the signed-in player (empty when none).
    virtual std::string ServerAuthCode() const = 0;
};

// The iOS game centre: the local user's sign-in.
class IGameCenter {
public:
    virtual ~IGameCenter() = default;
    virtual void Authenticate(std::function<void(bool signedIn)> answer) = 0;
};

} // namespace engine::platform
