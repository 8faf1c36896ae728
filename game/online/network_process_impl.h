#pragma once
// The operations of the process templates: how a request record becomes JSON and how a reply
// reads. For the file that instantiates the protocols' processes (network_process.cpp) and for a
// process of another record pair (a test's); game_network.h declares the protocols' own.

#include <optional>
#include <string>
#include <type_traits>

#include "engine/codec/json_record.h"
#include "game/online/encrypt_utility.h"
#include "game/online/game_network.h"

namespace korvane {

namespace detail {
template <class TRequest> std::string RequestJson(const TRequest& request)
{
    if constexpr (engine::codec::detail::IsRecord<TRequest>::value)
        return engine::codec::WriteJson(request);
    else
        return "{}";
}
} // namespace detail

template <class TRequest, class TResponse>
std::optional<engine::net::HttpRequest> GameNetworkProcess<TRequest, TResponse>::TryPost() const
{
    if constexpr (std::is_base_of_v<RequestGame, TRequest>)
        return m_request.WebRequest(Url());
    else
        return EncipheredForm(RecordJson());
}

template <class TRequest, class TResponse> std::string GameNetworkProcess<TRequest, TResponse>::RecordJson() const
{
    return detail::RequestJson(m_request);
}

template <class TRequest, class TResponse>
NetworkProcessCore::EParse GameNetworkProcess<TRequest, TResponse>::ReadReply(const std::string& body, bool& success)
{
    success = true;
    if (body.empty())
        return EParse::NO_RECORD;
    // A reply of null holds no record.
    std::optional<std::optional<TResponse>> record = engine::codec::ReadJson<std::optional<TResponse>>(body);
    if (!record)
        return EParse::FAILED;
    if (!*record)
        return EParse::NO_RECORD;
    m_response = std::move(**record);
    return EParse::RECORD;
}

} // namespace korvane

namespace Vessa::Network {

template <class TRequest, class TResponse> std::string NetworkProcess<TRequest, TResponse>::RecordJson() const
{
    return korvane::detail::RequestJson(m_request);
}

template <class TRequest, class TResponse>
korvane::NetworkProcessCore::EParse NetworkProcess<TRequest, TResponse>::ReadReply(const std::string& body,
                                                                                   bool& success)
{
    success = false;
    const std::optional<std::string> plain = korvane::EncryptUtility::Decrypt(body);
    if (!plain)
        return EParse::FAILED;
    std::optional<std::optional<korvane::ResponseContainer<TResponse>>> container =
        engine::codec::ReadJson<std::optional<korvane::ResponseContainer<TResponse>>>(*plain);
    if (!container)
        return EParse::FAILED;
    if (!*container)
        return EParse::NO_RECORD;
    success = (*container)->success;
    m_container = std::move(**container);
    return EParse::RECORD;
}

} // namespace Vessa::Network
