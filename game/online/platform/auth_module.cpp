/*
 * Carries out the account steps against the account service and leaves the outcome in Result and
 * the user in m_user. Each service request fills a shared answer that the routine waits on.
 * OnSignInProcess chooses between a guest and a platform credential, and successful requests end
 * in SignInComplete, which accepts them only if the service really has a user. Callers read Result
 * after the routine has finished.
 */
#include "game/online/platform/auth_module.h"

#include "engine/platform/services/platform_services.h"
#include "engine/routine/waits.h"
#include "engine/runtime/application.h"
#include "game/online/platform/service_answer.h"

namespace korvane {

using engine::platform::Credential;
using engine::platform::ETaskStatus;
using engine::platform::PlatformServices;

namespace {

using TaskAnswer = std::shared_ptr<ServiceAnswer<ETaskStatus>>;

std::function<void(ETaskStatus)> Fill(const TaskAnswer& answer)
{
    // The callback shares ownership of the answer, so it can still be filled if the waiting
    // routine has gone.
    return [answer](ETaskStatus status) { answer->Set(status); };
}

} // namespace

engine::Routine AuthModule::SignInProcess(bool socialSigned, bool link)
{
    co_await OnSignInProcess(socialSigned, link);
}

engine::Routine AuthModule::QuickSignIn() { co_await OnQuickSignIn(); }

void AccountServiceModule::TakeCurrentUser()
{
    m_user = PlatformServices::Account().CurrentUser();
    // A user that is invalid or has no id counts as none, so Authenticated() stays false for it.
    if (m_user && (!m_user->IsValid || m_user->UserId.empty()))
        m_user.reset();
}

engine::Routine AccountServiceModule::Initialize()
{
    m_user.reset();
    auto available = ServiceAnswer<bool>::Make();
    PlatformServices::Account().CheckAndFixDependencies([available](bool value) { available->Set(value); });
    co_await engine::WaitUntil(available->Arrived());
    Initialized = available->value;
    // When the dependencies are not available m_user stays empty, and no account is reported.
    if (Initialized)
        TakeCurrentUser();
}

void AccountServiceModule::UseDesktopGuest()
{
    m_user = PlatformServices::ScriptedAccount().EnsureGuest();
    Initialized = true;
    Result = EAuthResult::AUTH_SUCCESS;
}

engine::Routine AccountServiceModule::OnQuickSignIn()
{
    // No request is sent: the service's current user is read again. A guest also gives
    // AUTH_SUCCESS here, not AUTH_SUCCESS_ANONYMOUS.
    TakeCurrentUser();
    Result = m_user ? EAuthResult::AUTH_SUCCESS : EAuthResult::AUTH_FAILED;
    co_return;
}

void AccountServiceModule::SignInComplete(EAuthResult withoutUser)
{
    TakeCurrentUser();
    // A completed request is not enough: without a usable user the result is the failure the
    // caller passed in.
    if (m_user)
        Result = m_user->IsAnonymous ? EAuthResult::AUTH_SUCCESS_ANONYMOUS : EAuthResult::AUTH_SUCCESS;
    else
        Result = withoutUser;
}

engine::Routine AccountServiceModule::AnonymousSignIn()
{
    Result = EAuthResult::AUTH_SUCCESS_ANONYMOUS;
    auto status = ServiceAnswer<ETaskStatus>::Make();
    PlatformServices::Account().SignInAnonymously(Fill(status));
    co_await engine::WaitUntil(status->Arrived());
    if (status->value == ETaskStatus::CANCELED)
        Result = EAuthResult::AUTH_SIGN_ANONYMOUS_CANCELED;
    else if (status->value == ETaskStatus::FAULTED)
        Result = EAuthResult::AUTH_SIGN_ANONYMOUS_FAILED;
    else
        SignInComplete(EAuthResult::AUTH_SIGN_ANONYMOUS_FAILED);
}

engine::Routine AccountServiceModule::CredentialSignIn(Credential credential, bool link)
{
    auto status = ServiceAnswer<ETaskStatus>::Make();
    // Decided once, before the request, because the failure codes below depend on it. With link
    // set but no current user this is a plain sign-in, so a fault gives 6, which AuthController
    // follows with a guest; a fault in a real link gives 10, which it does not.
    const bool linking = link && PlatformServices::Account().CurrentUser().has_value();
    if (linking)
        PlatformServices::Account().LinkWithCredential(credential, Fill(status));
    else
        PlatformServices::Account().SignInWithCredential(credential, Fill(status));
    co_await engine::WaitUntil(status->Arrived());
    // On cancel or fault m_user is not read again, so an account held before a failed link remains
    // the module's.
    if (status->value == ETaskStatus::CANCELED)
        Result = linking ? EAuthResult::AUTH_LINK_CANCELED : EAuthResult::AUTH_SIGN_CANCEL_WITH_CREDENTIAL;
    else if (status->value == ETaskStatus::FAULTED)
        Result = linking ? EAuthResult::AUTH_LINK_FAILED : EAuthResult::AUTH_SIGN_FAIL_WITH_CREDENTIAL;
    else
        SignInComplete(EAuthResult::AUTH_SIGN_FAIL_WITH_CREDENTIAL);
}

engine::Routine AccountServiceModule::OnSignInProcess(bool socialSigned, bool link)
{
    // Only this combination makes a guest; AuthController also uses it as the fallback after a
    // credential failure.
    if (!socialSigned && !link) {
        co_await AnonymousSignIn();
        co_return;
    }
    const engine::EPlatformKind platform = engine::Application::Platform();
    if (platform == engine::EPlatformKind::ANDROID) {
        // Provisional, as each path below sets Result again. On a platform that is neither Android
        // nor iOS no branch runs and Result keeps its earlier value.
        Result = EAuthResult::AUTH_SUCCESS;
        std::optional<Credential> credential =
            PlatformServices::Account().PlayGamesCredential(PlatformServices::PlayGames().ServerAuthCode());
        if (!credential) {
            // No credential gives no user: a failure, so that the guest fallback can run.
            Result = EAuthResult::AUTH_SIGN_FAIL_WITH_CREDENTIAL;
            co_return;
        }
        co_await CredentialSignIn(*credential, link);
    } else if (platform == engine::EPlatformKind::IOS) {
        Result = EAuthResult::AUTH_SUCCESS;
        auto answer = ServiceAnswer<std::pair<ETaskStatus, std::optional<Credential>>>::Make();
        PlatformServices::Account().GameCenterCredential(
            [answer](ETaskStatus status, std::optional<Credential> credential) {
                // Status and credential are set together, so the wait cannot end with only one of
                // them.
                answer->Set({status, std::move(credential)});
            });
        co_await engine::WaitUntil(answer->Arrived());
        if (answer->value.first == ETaskStatus::CANCELED) {
            Result = EAuthResult::AUTH_GET_CREDENTIAL_CANCELED;
            co_return;
        }
        if (answer->value.first == ETaskStatus::FAULTED) {
            Result = EAuthResult::AUTH_GET_CREDENTIAL_FAILED;
            co_return;
        }
        // The task can complete without a credential; this code lies in the range that leads to
        // the guest fallback.
        if (!answer->value.second) {
            Result = EAuthResult::AUTH_SIGN_FAIL_WITH_CREDENTIAL;
            co_return;
        }
        co_await CredentialSignIn(*answer->value.second, link);
    }
}

} // namespace korvane
