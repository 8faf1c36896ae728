// Address helpers of the HTTP client: percent-encoding of query values and the rule for where a
// request may go (https anywhere, plain http only to this machine).
#pragma once

#include <string>
#include <string_view>

namespace engine::net {

// RFC 3986: every byte but the unreserved A-Z a-z 0-9 - . _ ~ becomes %XX (upper-case hex).
std::string PercentEncode(std::string_view value);

// "localhost", an IPv4 address in 127.0.0.0/8, or "::1" (with or without brackets).
bool IsLoopbackHost(std::string_view host);

// Whether a request to url may leave: an absolute https address, or http to a loopback host.
// Otherwise false, with the reason in *reason when reason is not null.
bool IsAllowedUrl(std::string_view url, std::string* reason = nullptr);

} // namespace engine::net
