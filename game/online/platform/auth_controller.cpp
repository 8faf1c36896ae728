/*
 * Runs the sign-in sequence across a platform module and an account module and reports one result
 * through Answer. ProcessAuth goes through PerformAuth, which creates the modules and reuses an
 * account that is already there; without one it continues in AuthenticateRoutine, which
 * Authenticate also starts directly. On a phone that routine needs the modules PerformAuth has set
 * up, and fails without them. A function in s_signIn replaces both entry points.
 */
#include "game/online/platform/auth_controller.h"

#include <map>
#include <string>

#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/routine/waits.h"
#include "engine/runtime/application.h"
#include "game/online/network_manager.h"

namespace korvane {

const char* AuthResultName(EAuthResult result)
{
    // The enumeration's names are views into one text; each is kept terminated here.
    static const std::map<EAuthResult, std::string> names = [] {
        // Built once and kept for the life of the program, so the pointers handed out by c_str()
        // stay valid.
        std::map<EAuthResult, std::string> all;
        for (const engine::EnumEntry& entry : EngineEnumInfo(EAuthResult{}).Entries())
            all[static_cast<EAuthResult>(entry.value)] = std::string(entry.name);
        return all;
    }();
    auto it = names.find(result);
    return it == names.end() ? "AUTH_NONE" : it->second.c_str();
}

bool AuthController::OnPhone() const { return engine::Application::IsMobilePlatform(); }

void AuthController::Answer(const Callback& callback, EAuthResult result)
{
    // Stored before the call, so a callback that reads AuthResult() sees this outcome.
    m_authResult = result;
    if (callback)
        callback(result);
}

void AuthController::UseDesktopAccount()
{
    auto module = std::make_unique<AccountServiceModule>();
    module->UseDesktopGuest();
    // The backend keeps the player's records under this id, so it must survive a crash; with
    // local data it is written with the player's records.
    if (!NetworkManager::Settings().isLocalData && !engine::Prefs::Save())
        engine::Log::Warning("AuthController: the guest account could not be saved yet");
    m_authModule = std::move(module);
    m_platformModule = std::make_unique<PlatformModule>();
}

void AuthController::ProcessAuth(Callback callback)
{
    m_callback = std::move(callback);
    if (s_signIn) {
        s_signIn(false, m_callback);
        return;
    }
    StartRoutine(PerformAuth());
}

void AuthController::Authenticate(Callback callback, bool link)
{
    if (s_signIn) {
        s_signIn(link, std::move(callback));
        return;
    }
    StartRoutine(AuthenticateRoutine(std::move(callback), link));
}

engine::Routine AuthController::Initialize()
{
    const engine::EPlatformKind platform = engine::Application::Platform();
    if (platform == engine::EPlatformKind::IOS)
        m_platformModule = std::make_unique<iOSPlatformModule>();
    else if (platform == engine::EPlatformKind::ANDROID)
        m_platformModule = std::make_unique<AndroidPlatformModule>();
    else
        m_platformModule = std::make_unique<PlatformModule>();

    // With an unknown authType the module stays null, which AuthenticateRoutine later answers with
    // AUTH_FAILED.
    m_authModule.reset();
    if (authType != EAuthModule::ACCOUNT_SERVICE) {
        engine::Log::Error("AuthController: unknown account module kind; no sign-in runs");
        co_return;
    }
    m_authModule = std::make_unique<AccountServiceModule>();
    co_await m_authModule->Initialize();
}

engine::Routine AuthController::PlatformSignIn()
{
    // Stays false if the module ends without an answer, which counts as not signed in.
    bool signedIn = false;
    co_await m_platformModule->SignIn([&signedIn](bool answer) { signedIn = answer; });
    m_platformSigned = signedIn;
}

engine::Routine AuthController::PerformAuth()
{
    if (!OnPhone()) {
        UseDesktopAccount();
        Answer(m_callback, EAuthResult::AUTH_SUCCESS);
        co_return;
    }
    co_await Initialize();
    if (m_authModule && m_authModule->Authenticated()) {
        // A guest has no need of the platform sign-in here. For other accounts its outcome only
        // sets m_platformSigned; the answer comes from QuickSignIn.
        if (!m_authModule->IsAnonymous())
            co_await PlatformSignIn();
        co_await m_authModule->QuickSignIn();
        Answer(m_callback, m_authModule->Result);
        co_return;
    }
    co_await AuthenticateRoutine(m_callback, false);
}

engine::Routine AuthController::AuthenticateRoutine(Callback callback, bool link)
{
    m_authResult = EAuthResult::AUTH_SUCCESS;
    if (!OnPhone()) {
        if (!m_authModule)
            UseDesktopAccount();
        Answer(callback, EAuthResult::AUTH_SUCCESS);
        co_return;
    }
    if (!m_authModule || !m_authModule->Initialized || !m_platformModule) {
        Answer(callback, EAuthResult::AUTH_FAILED);
        co_return;
    }
    co_await PlatformSignIn();
    // Linking cannot go on without the platform account, so a failed platform sign-in gets one
    // more try when there is an account to link.
    if (link && !m_platformSigned && m_authModule->Authenticated())
        co_await PlatformSignIn();
    // Ends before the account module is asked for anything, so the current account stays as it
    // was. Without link, a failed platform sign-in goes on and leads to a guest account.
    if (link && !m_platformSigned) {
        Answer(callback, EAuthResult::AUTH_LINK_FAILED);
        co_return;
    }
    if (link)
        co_await engine::WaitForSecondsRealtime(kLinkDelaySeconds);
    co_await m_authModule->SignInProcess(m_platformSigned, link);
    m_authResult = m_authModule->Result;

    const int result = static_cast<int>(m_authResult);
    // Covers the values 3 to 6, so the order of EAuthResult matters here. A cancelled credential
    // sign-in (5) falls back to a guest, while a failed link (10) lies outside the range and is
    // reported as it is.
    const bool credentialFailure = result >= static_cast<int>(EAuthResult::AUTH_GET_CREDENTIAL_CANCELED) &&
        result <= static_cast<int>(EAuthResult::AUTH_SIGN_FAIL_WITH_CREDENTIAL);
    if (!m_authModule->Authenticated() && credentialFailure) {
        // Both arguments false select the anonymous sign-in, whose result replaces the credential
        // failure: 6 becomes 2 when the guest account is made.
        co_await m_authModule->SignInProcess(false, false);
        m_authResult = m_authModule->Result;
    }
    Answer(callback, m_authResult);
}

} // namespace korvane
