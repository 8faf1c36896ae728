/*
 * Maps backend codes to their names through one table, which both the lookup and the full listing
 * read.
 */
#include "game/online/e_error_code.h"

#include <utility>

namespace korvane {

namespace {

// Kept by hand beside EErrorCode: a member added there without a row here shows as a bare number.
// The row order is the order ErrorCodeNames returns.
const std::pair<int, const char*> kNames[] = {
    {-1000, "JsonParseFail"},    {-1001, "DiffGameVersion"},
    {-1002, "DiffDataVersion"},  {-1003, "CompareChecksumFail"},
    {-1004, "DiscoveryFailed"},  {-1005, "EmptyResponse"},
    {-1006, "ChecksumFaile"},    {-1007, "TransZipFaile"},
    {-1008, "DetectTimeHack"},   {-1009, "Fail_Auth"},
    {0, "Fail_Connection"},      {200, "SystemReady"},
    {201, "NoUserData"},         {202, "InvalidSession"},
    {249, "BadRequest"},         {250, "SystemMaintenance"},
    {251, "TableNotFound"},      {270, "MissingDataInformation"},
    {271, "InvalidValue"},       {272, "InvalidReceipt"},
    {273, "UnknownError"},       {289, "AlreadyRegisteredUsers"},
    {290, "NotRegisteredUsers"}, {291, "DuplicateLogIn"},
    {292, "AlreadyLogIn"},       {310, "NotUuid"},
};

} // namespace

std::string ErrorCodeName(int code)
{
    // Zero is an ordinary entry here, so code 0 gives "Fail_Connection"; an unlisted 404 gives
    // "404".
    for (const auto& [value, name] : kNames)
        if (value == code)
            return name;
    return std::to_string(code);
}

std::vector<std::string> ErrorCodeNames()
{
    std::vector<std::string> names;
    for (const auto& [value, name] : kNames)
        names.emplace_back(name);
    return names;
}

} // namespace korvane
