#pragma once
// Sign-in before the game loads its records: the platform module signs in to the platform's game
// service, the account module keeps the player's account (a guest, or one signed in or linked by
// the platform credential). Off the phones every sign-in succeeds at once with the desktop's guest
// account. Every outcome is one EAuthResult; a success always comes with a user id.

#include <functional>
#include <memory>
#include <string>

#include "engine/routine/routine.h"
#include "game/core/singleton/singleton.h"
#include "game/online/platform/auth_module.h"
#include "game/online/platform/e_auth_result.h"
#include "game/online/platform/platform_module.h"

namespace korvane {

class AuthController : public SceneSingleton<AuthController> {
public:
    using Callback = std::function<void(EAuthResult result)>;
    // A whole sign-in put in place of this controller's (tests of the screens around it).
    using SignIn = std::function<void(bool link, Callback answer)>;

    static constexpr double kLinkDelaySeconds = 1.0; // real time before a link

    EAuthModule authType = EAuthModule::ACCOUNT_SERVICE;

    // Keeps the callback and starts the automatic sign-in.
    void ProcessAuth(Callback callback);
    // One full sign-in, optionally linking the current account to the platform account; the
    // callback receives the result once (it may run before this returns).
    void Authenticate(Callback callback, bool link);

    std::string UserId() const { return m_authModule ? m_authModule->AuthId() : std::string(); }
    bool IsGuest() const { return !m_authModule || m_authModule->IsAnonymous(); }
    bool PlatformSigned() const { return m_platformSigned; }
    EAuthResult AuthResult() const { return m_authResult; }

    static void SetSignIn(SignIn signIn) { s_signIn = std::move(signIn); }

private:
    engine::Routine Initialize();
    engine::Routine PerformAuth();
    engine::Routine AuthenticateRoutine(Callback callback, bool link);
    engine::Routine PlatformSignIn();
    void Answer(const Callback& callback, EAuthResult result);
    bool OnPhone() const;
    void UseDesktopAccount();

    std::unique_ptr<PlatformModule> m_platformModule;
    std::unique_ptr<AuthModule> m_authModule;
    bool m_platformSigned = false;
    EAuthResult m_authResult = EAuthResult::AUTH_NONE;
    Callback m_callback;
    static inline SignIn s_signIn;
};

} // namespace korvane
