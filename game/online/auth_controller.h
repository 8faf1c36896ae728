#pragma once
// Sign-in. Off the phones there is no account service: every sign-in succeeds at once, with no
// user id in local-data mode and with the desktop's device id when a backend is used. The
// platform sign-in is a seam the account service plugs into (tests plug in theirs).

#include <functional>
#include <string>

#include "game/core/singleton/singleton.h"

namespace korvane {

enum class EAuthResult {
    AUTH_NONE = 0,
    AUTH_SUCCESS = 1,
    AUTH_SUCCESS_ANONYMOUS = 2,
    AUTH_GET_CREDENTIAL_CANCELED = 3,
    AUTH_GET_CREDENTIAL_FAILED = 4,
    AUTH_SIGN_CANCEL_WITH_CREDENTIAL = 5,
    AUTH_SIGN_FAIL_WITH_CREDENTIAL = 6,
    AUTH_SIGN_ANONYMOUS_CANCELED = 7,
    AUTH_SIGN_ANONYMOUS_FAILED = 8,
    AUTH_LINK_CANCELED = 9,
    AUTH_LINK_FAILED = 10,
    AUTH_FAILED = 11,
};

// The enumerator name (also the localisation key of the result).
const char* AuthResultName(EAuthResult result);

class AuthController : public Singleton<AuthController> {
public:
    using Callback = std::function<void(EAuthResult result)>;
    // Signs in (link: link the account) and answers through the callback, at once or later.
    using SignIn = std::function<void(bool link, Callback answer)>;

    // Keeps the callback and starts the automatic sign-in.
    void ProcessAuth(Callback callback);
    // A sign-in started by the player; the callback may run before this returns.
    void Authenticate(Callback callback, bool link);
    const std::string& UserId() const { return m_userId; }
    void SetUserId(std::string userId) { m_userId = std::move(userId); }

    // Replaces the platform sign-in (nullptr: the desktop path, AUTH_SUCCESS at once).
    static void SetSignIn(SignIn signIn) { s_signIn = std::move(signIn); }

private:
    void Run(bool link, Callback callback);

    Callback m_callback;
    std::string m_userId;
    static inline SignIn s_signIn;
};

} // namespace korvane
