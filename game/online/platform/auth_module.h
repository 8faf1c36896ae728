#pragma once
// The account layer of the sign-in: the player's account on the account service, with guest
// (anonymous) accounts and sign-in or linking by the platform credential. The account's user id
// is the backend user id.

#include <optional>
#include <string>

#include "engine/codec/enum_names.h"
#include "engine/platform/services/account_service.h"
#include "engine/routine/routine.h"
#include "game/online/platform/e_auth_result.h"

namespace korvane {

ENGINE_ENUM(EAuthModule, ACCOUNT_SERVICE = 0);

class AuthModule {
public:
    virtual ~AuthModule() = default;

    bool Initialized = false;
    EAuthResult Result = EAuthResult::AUTH_SUCCESS;

    virtual std::string AuthId() const = 0;
    virtual bool IsAnonymous() const = 0;
    virtual bool Authenticated() const = 0;
    virtual engine::Routine Initialize() = 0;
    virtual engine::Routine OnSignInProcess(bool socialSigned, bool link) = 0;
    virtual engine::Routine OnQuickSignIn() = 0;

    engine::Routine SignInProcess(bool socialSigned, bool link);
    engine::Routine QuickSignIn();
};

class AccountServiceModule : public AuthModule {
public:
    std::string AuthId() const override { return m_user ? m_user->UserId : std::string(); }
    bool IsAnonymous() const override { return !m_user || m_user->IsAnonymous; }
    bool Authenticated() const override { return m_user.has_value(); }
    engine::Routine Initialize() override;
    engine::Routine OnSignInProcess(bool socialSigned, bool link) override;
    engine::Routine OnQuickSignIn() override;

    // Off the phones: the desktop's guest account, made at once when there is none.
    void UseDesktopGuest();
    const std::optional<engine::platform::AccountUser>& User() const { return m_user; }

private:
    engine::Routine AnonymousSignIn();
    engine::Routine CredentialSignIn(engine::platform::Credential credential, bool link);
    // The service's current user becomes the module's; without one the step failed.
    void SignInComplete(EAuthResult withoutUser);
    void TakeCurrentUser();

    std::optional<engine::platform::AccountUser> m_user;
};

} // namespace korvane
