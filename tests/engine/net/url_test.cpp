/*
 * Checks percent encoding, the test for loopback hosts and the rule for which URLs may be
 * requested. All three are tables of input and expected answer, and a failure prints the input.
 */
#include "engine/net/url.h"

#include <gtest/gtest.h>

namespace engine::net {
namespace {

TEST(PercentEncode, KeepsOnlyTheUnreservedCharacters)
{
    // An encoded & or = cannot begin another query parameter. Bytes are encoded one by one, so a
    // two-byte UTF-8 character gives two escapes.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"Formation", "Formation"},
        {"a-b_c.d~e", "a-b_c.d~e"},
        {"a b", "a%20b"},
        {"x&tableName=Dice", "x%26tableName%3DDice"},
        {"100%", "100%25"},
        {"/?#[]@+", "%2F%3F%23%5B%5D%40%2B"},
        {"\xC3\xA9", "%C3%A9"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(PercentEncode(in), out) << in;
}

TEST(IsLoopbackHost, OnlyThisMachine)
{
    // The whole host must match: a loopback name or address followed by more labels is another
    // host. Letter case does not matter, and IPv6 is taken with or without brackets.
    const std::pair<const char*, bool> cases[] = {
        {"localhost", true},
        {"LocalHost", true},
        {"127.0.0.1", true},
        {"127.255.3.4", true},
        {"[::1]", true},
        {"::1", true},
        {"128.0.0.1", false},
        {"10.0.0.1", false},
        {"0.0.0.0", false},
        {"localhost.evil", false},
        {"example.com", false},
        {"[::2]", false},
        {"", false},
        {"127.0.0.1.nip", false},
    };
    for (const auto& [host, loopback] : cases)
        EXPECT_EQ(IsLoopbackHost(host), loopback) << host;
}

TEST(IsAllowedUrl, HttpsAnywherePlainHttpOnlyToLoopback)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://api.example.com:3355/api/login?userId=a", true},
        {"http://127.0.0.1:3355/api/login", true},
        {"http://localhost/x", true},
        {"http://[::1]:80/", true},
        {"HTTP://127.0.0.1/", true},
        {"http://example.com/api", false},
        {"http://192.168.1.2:3355/api", false},
        {"http://127.0.0.1@example.com/", false}, // the host is what follows the user part
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"/api/login", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) {
        // Fresh for each URL, so a reason left by a refused one cannot reach the next.
        std::string reason;
        EXPECT_EQ(IsAllowedUrl(url, &reason), allowed) << url;
        // A reason is given exactly when the URL is refused.
        EXPECT_EQ(reason.empty(), allowed) << url;
    }
}

} // namespace
} // namespace engine::net
