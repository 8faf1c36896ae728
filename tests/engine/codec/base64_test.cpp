#include "engine/codec/base64.h"

#include <gtest/gtest.h>

#include "engine/codec/bytes.h"

namespace engine::codec {
namespace {

struct Vector {
    const char* plain;
    const char* encoded;
};

TEST(Base64, Rfc4648TestVectors)
{
    const Vector vectors[] = {{"", ""},
                              {"f", "Zg=="},
                              {"fo", "Zm8="},
                              {"foo", "Zm9v"},
                              {"foob", "Zm9vYg=="},
                              {"fooba", "Zm9vYmE="},
                              {"foobar", "Zm9vYmFy"}};
    for (const auto& v : vectors) {
        EXPECT_EQ(Base64Encode(AsBytes(v.plain)), v.encoded);
        const auto decoded = Base64Decode(v.encoded);
        ASSERT_TRUE(decoded.has_value()) << v.encoded;
        EXPECT_EQ(ToText(*decoded), v.plain);
    }
}

TEST(Base64, RoundTripsEveryByteValueAndLength)
{
    std::vector<std::uint8_t> data;
    for (int i = 0; i < 300; ++i) {
        const auto encoded = Base64Encode(data);
        EXPECT_EQ(encoded.size() % 4, 0u);
        const auto decoded = Base64Decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << i;
        EXPECT_EQ(*decoded, data);
        data.push_back(static_cast<std::uint8_t>(255 - i));
    }
    // "+" and "/" come out for the top of the alphabet.
    EXPECT_EQ(Base64Encode(std::vector<std::uint8_t>{0xfb, 0xff}), "+/8=");
}

TEST(Base64, StrictDecodingRefusesMalformedText)
{
    const char* bad[] = {
        "Zg",       // missing padding: wrong length
        "Zg=",      // short padding
        "Zm9vY",    // wrong length
        "Zg===",    // too much padding
        "====",     // padding only
        "Z===",     // three padding characters
        "Zg==Zg==", // padding in the middle
        "Zm=v",     // "=" inside a group
        "Zm9v\n",   // whitespace
        "Zm 9v",    // whitespace
        "Zm9-",     // URL-safe alphabet
        "Zm9_",     // URL-safe alphabet
        "Zm9\x80",  // non-ASCII byte
        "Zm9*",     // punctuation
    };
    for (const char* text : bad) {
        EXPECT_FALSE(Base64Decode(text).has_value()) << '"' << text << '"';
    }
    const std::string withNul("Zm9\0", 4);
    // Non-zero spare bits before the padding are tolerated.
    EXPECT_EQ(ToText(*Base64Decode("Zh==")), "f");
    EXPECT_FALSE(Base64Decode(withNul).has_value());
}

} // namespace
} // namespace engine::codec
