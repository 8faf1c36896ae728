#pragma once
// The result of a game operation. Game rules answer one of these instead of throwing; screens
// test for SUCCESS and show their own message for a failure. The numbers are shown to players
// in error texts and must not change.

#include <cstdint>

namespace korvane {

enum class EResult : std::int32_t {
    SUCCESS = 1,
    SUCCESS_ANONYMOUSLY = 2,
    FAILURE = 1000,
    FAIL_ADD_ITEM = 1001,
    FAIL_ALREADY_ITEM_ADDED = 1002,
    FAIL_RESERVED_1003 = 1003, // no operation produces it
    FAIL_NOT_EXIST = 1004,
    FAIL_NOT_ENOUGH = 1005,
    FAIL_MAX_RANK = 1006,
    FAIL_NOT_ENOUGH_CURRENCY = 1007,
    FAIL_NOT_ENOUGH_TICKET = 1008,
    FAIL_DISABLE_CHARGE = 1009,
    FAIL_CUBE_SIDE_FULL = 1010,
    FAIL_RESERVED_1011 = 1011, // no operation produces it
    FAIL_EXCEED_LIMIT = 1012,
    FAIL_RESERVED_1013 = 1013, // no operation produces it
    FAIL_RESERVED_1014 = 1014, // no operation produces it
    FAIL_AUTH = 1015,          // sign-in with the account service failed
    FAIL_NOT_ENOUGH_ADS = 1016,
    FAIL_PENDING_PURCHASE = 1017,
    FAIL_IAP_PURCHASE = 1018,
    FAIL_AUTO_MERGE_TARGET_ZERO = 1019,
    FAIL_MERGE_DICE_LEVEL_MAX = 1020,
    FAIL_ALREADY_REWARD_RECEIVED = 1021,
    NONE = 1022,
};

constexpr bool IsSuccess(EResult result)
{
    return result == EResult::SUCCESS || result == EResult::SUCCESS_ANONYMOUSLY;
}

} // namespace korvane
