/*
 * Encodes query values and decides whether an address may be requested. IsAllowedUrl has libcurl
 * split the address, then judges the scheme and, for plain http, passes the host to
 * IsLoopbackHost. Host names are compared as text and never resolved.
 */
#include "engine/net/url.h"

#include "engine/net/curl_api.h"
#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

namespace engine::net {
namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Returns false so that a check can store its reason and leave in one statement.
bool Fail(std::string* reason, const char* text)
{
    if (reason)
        *reason = text;
    return false;
}

// A part of a parsed address, or the empty text.
std::string UrlPart(CURLU* url, CURLUPart part)
{
    char* value = nullptr;
    // A part the address lacks gives an error code, which becomes the empty text. The returned
    // string belongs to libcurl's allocator, so it is copied and then released with curl_free.
    if (curl_url_get(url, part, &value, 0) != CURLUE_OK || !value)
        return {};
    std::string text(value);
    curl_free(value);
    return text;
}

} // namespace

std::string PercentEncode(std::string_view value)
{
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(c);
            continue;
        }
        out.push_back('%');
        // The high four bits give the first digit and the low four the second: a space (0x20)
        // becomes %20, and a two-byte UTF-8 character such as C3 A9 becomes %C3%A9.
        out.push_back(kHex[byte >> 4]);
        out.push_back(kHex[byte & 0x0F]);
    }
    return out;
}

bool IsLoopbackHost(std::string_view host)
{
    if (Lower(host) == "localhost")
        return true;
    // An IPv6 host comes out of an address in brackets, which inet_pton does not accept.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    const std::string text(host);
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) == 1)
        return std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
    return false;
}

bool IsAllowedUrl(std::string_view url, std::string* reason)
{
    // libcurl's own parser, so the host checked is the host it would connect to.
    const auto cleanup = [](CURLU* handle) { curl_url_cleanup(handle); };
    std::unique_ptr<CURLU, decltype(cleanup)> parsed(curl_url(), cleanup);
    // With no flags set libcurl guesses no scheme, so "example.com/x" fails here. A failed
    // allocation of the handle is refused the same way.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
        return Fail(reason, "not an absolute address");
    const std::string scheme = Lower(UrlPart(parsed.get(), CURLUPART_SCHEME));
    if (scheme == "https")
        return true;
    if (scheme != "http")
        return Fail(reason, "only http and https addresses are allowed");
    if (!IsLoopbackHost(UrlPart(parsed.get(), CURLUPART_HOST)))
        return Fail(reason, "plain http is allowed only to this machine (loopback)");
    return true;
}

} // namespace engine::net
