/*
 * Both entry points end in Run, which hands the request to the plugged-in sign-in when there is
 * one and otherwise answers success itself. On that second path link plays no part, and the
 * callback runs before the call returns.
 */
#include "game/online/auth_controller.h"

#include "game/core/util/global_util.h"
#include "game/online/network_manager.h"

namespace korvane {

const char* AuthResultName(EAuthResult result)
{
    switch (result) {
    case EAuthResult::AUTH_NONE:
        return "AUTH_NONE";
    case EAuthResult::AUTH_SUCCESS:
        return "AUTH_SUCCESS";
    case EAuthResult::AUTH_SUCCESS_ANONYMOUS:
        return "AUTH_SUCCESS_ANONYMOUS";
    case EAuthResult::AUTH_GET_CREDENTIAL_CANCELED:
        return "AUTH_GET_CREDENTIAL_CANCELED";
    case EAuthResult::AUTH_GET_CREDENTIAL_FAILED:
        return "AUTH_GET_CREDENTIAL_FAILED";
    case EAuthResult::AUTH_SIGN_CANCEL_WITH_CREDENTIAL:
        return "AUTH_SIGN_CANCEL_WITH_CREDENTIAL";
    case EAuthResult::AUTH_SIGN_FAIL_WITH_CREDENTIAL:
        return "AUTH_SIGN_FAIL_WITH_CREDENTIAL";
    case EAuthResult::AUTH_SIGN_ANONYMOUS_CANCELED:
        return "AUTH_SIGN_ANONYMOUS_CANCELED";
    case EAuthResult::AUTH_SIGN_ANONYMOUS_FAILED:
        return "AUTH_SIGN_ANONYMOUS_FAILED";
    case EAuthResult::AUTH_LINK_CANCELED:
        return "AUTH_LINK_CANCELED";
    case EAuthResult::AUTH_LINK_FAILED:
        return "AUTH_LINK_FAILED";
    case EAuthResult::AUTH_FAILED:
        return "AUTH_FAILED";
    }
    // Reached only by a value outside the enumerators, since each enumerator returns from the
    // switch.
    return "AUTH_NONE";
}

void AuthController::ProcessAuth(Callback callback)
{
    m_callback = std::move(callback);
    // Passes a copy, so m_callback still holds the callback after Run has moved its own.
    Run(false, m_callback);
}

void AuthController::Authenticate(Callback callback, bool link) { Run(link, std::move(callback)); }

void AuthController::Run(bool link, Callback callback)
{
    if (s_signIn) {
        s_signIn(link, std::move(callback));
        return;
    }
    // Off the phones there is no account service. A backend still needs a user: the desktop's
    // device id, kept in the preference store, stands for the account.
    if (m_userId.empty() && !NetworkManager::Settings().isLocalData)
        m_userId = GlobalUtil::GetDeviceID();
    // The id is settled before the answer, so the callback can already read it through UserId. An
    // id that was set earlier is kept, and local-data mode adds none.
    if (callback)
        callback(EAuthResult::AUTH_SUCCESS);
}

} // namespace korvane
