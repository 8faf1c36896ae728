#pragma once
// The codes of the backend client. The error popup shows the localised text whose key is the
// code's name (a value without a name shows its number).

#include <string>
#include <vector>

namespace korvane {

enum class EErrorCode {
    JsonParseFail = -1000,
    DiffGameVersion = -1001,
    DiffDataVersion = -1002,
    CompareChecksumFail = -1003,
    DiscoveryFailed = -1004,
    EmptyResponse = -1005,
    ChecksumFaile = -1006,
    TransZipFaile = -1007,
    DetectTimeHack = -1008,
    Fail_Auth = -1009,
    Fail_Connection = 0,
    SystemReady = 200,
    NoUserData = 201,
    InvalidSession = 202,
    BadRequest = 249,
    SystemMaintenance = 250,
    TableNotFound = 251,
    MissingDataInformation = 270,
    InvalidValue = 271,
    InvalidReceipt = 272,
    UnknownError = 273,
    AlreadyRegisteredUsers = 289,
    NotRegisteredUsers = 290,
    DuplicateLogIn = 291,
    AlreadyLogIn = 292,
    NotUuid = 310,
};

// The member name of code, or its number as text.
std::string ErrorCodeName(int code);
// Every member name, in declaration order (each is a localisation key).
std::vector<std::string> ErrorCodeNames();

} // namespace korvane
