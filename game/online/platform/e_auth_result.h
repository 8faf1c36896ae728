#pragma once
// The outcome of a sign-in. The names are also the localisation keys the entry screen toasts.

#include "engine/codec/enum_names.h"

namespace korvane {

ENGINE_ENUM(EAuthResult, AUTH_NONE = 0, AUTH_SUCCESS = 1, AUTH_SUCCESS_ANONYMOUS = 2, AUTH_GET_CREDENTIAL_CANCELED = 3,
            AUTH_GET_CREDENTIAL_FAILED = 4, AUTH_SIGN_CANCEL_WITH_CREDENTIAL = 5, AUTH_SIGN_FAIL_WITH_CREDENTIAL = 6,
            AUTH_SIGN_ANONYMOUS_CANCELED = 7, AUTH_SIGN_ANONYMOUS_FAILED = 8, AUTH_LINK_CANCELED = 9,
            AUTH_LINK_FAILED = 10, AUTH_FAILED = 11);

// The member name (also the localisation key of the result).
const char* AuthResultName(EAuthResult result);

inline bool IsAuthSuccess(EAuthResult result)
{
    return result == EAuthResult::AUTH_SUCCESS || result == EAuthResult::AUTH_SUCCESS_ANONYMOUS;
}

} // namespace korvane
