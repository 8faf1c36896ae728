/*
 * Compares MD5, SHA-256, CRC-32 and the hex formatter with known results, using one table row per
 * input for the digests and separate cases for a split CRC and for hex digits.
 */
#include "engine/codec/digest.h"

#include <gtest/gtest.h>

#include "engine/codec/bytes.h"

namespace engine::codec {
namespace {

struct Case {
    const char* input;
    const char* md5;
    const char* sha256;
    std::uint32_t crc32;
};

TEST(Digest, KnownVectors)
{
    // MD5 from RFC 1321, SHA-256 from FIPS 180-2 / common references, CRC-32 check values.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
         0x00000000u},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
         0x352441c2u},
        {"123456789", "25f9e794323b453885f5181f1b624d0b",
         "15e2b0d3c33891ebb0f1ef609ec419420c20e320ce94c65fbc8c3312448eb225", 0xcbf43926u},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
         "d7a8fbb307d7809469ca9abcb0082e4f8d5651e46d3cdb762d02d0bf37c9e592", 0x414fa339u},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Md5Hex(AsBytes(c.input)), c.md5) << c.input;
        // Md5Hex must give the same text as formatting the raw digest separately.
        EXPECT_EQ(HexLower(Md5(AsBytes(c.input))), c.md5) << c.input;
        EXPECT_EQ(HexLower(Sha256(AsBytes(c.input))), c.sha256) << c.input;
        EXPECT_EQ(Crc32(AsBytes(c.input)), c.crc32) << c.input;
    }
}

TEST(Digest, Crc32ContinuesAcrossPieces)
{
    const std::string text = "The quick brown fox jumps over the lazy dog";
    const auto first = Crc32(AsBytes(std::string_view(text).substr(0, 10)));
    // The first result goes in as the starting value, so "The quick " followed by the rest gives
    // the same CRC as the whole sentence in the table above.
    EXPECT_EQ(Crc32(AsBytes(std::string_view(text).substr(10)), first), 0x414fa339u);
}

TEST(Digest, HexIsLowerCaseTwoDigitsPerByte)
{
    // 0x00 and 0x0a would lose a digit if leading zeros were dropped.
    const std::uint8_t bytes[] = {0x00, 0x0a, 0xab, 0xff};
    EXPECT_EQ(HexLower(bytes), "000aabff");
}

} // namespace
} // namespace engine::codec
