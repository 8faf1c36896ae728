/*
 * Checks AES-256-CBC, HMAC-SHA-256 and the random byte source against published vectors, round
 * trips and deliberate damage. FromHex feeds Key and Iv, which build the same key and IV anew on
 * each call, so a test can alter its copy without touching another's. The ciphers report failure
 * through an empty optional, while verification answers with a bool.
 */
#include "engine/codec/cipher.h"

#include <gtest/gtest.h>

#include "engine/codec/bytes.h"
#include "engine/codec/digest.h"

namespace engine::codec {
namespace {

// Takes two digits at a time, so "6bc1" gives 0x6b and 0xc1. An odd last digit is dropped, and
// std::stoi throws on a pair that doesn't start with a number.
std::vector<std::uint8_t> FromHex(std::string_view hex)
{
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

std::vector<std::uint8_t> Key() { return FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"); }
std::vector<std::uint8_t> Iv() { return FromHex("000102030405060708090a0b0c0d0e0f"); }

TEST(Aes256Cbc, MatchesNistVector)
{
    // NIST SP 800-38A F.2.5, first block; PKCS#7 then adds one block of padding.
    const auto plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    const auto cipher = Aes256CbcEncrypt(Key(), Iv(), plain);
    ASSERT_TRUE(cipher.has_value());
    ASSERT_EQ(cipher->size(), 32u);
    // Only the first block is compared with the table; the padding block behind it is covered by
    // the decryption below.
    EXPECT_EQ(HexLower(std::span(*cipher).first(16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
    EXPECT_EQ(Aes256CbcDecrypt(Key(), Iv(), *cipher), plain);
}

TEST(Aes256Cbc, RoundTripsEveryLengthAroundBlockBoundaries)
{
    for (std::size_t n = 0; n <= 48; ++n) {
        // Filling with n makes the data look like padding: at n = 16 the plain text is sixteen
        // 0x10 bytes, the same as the padding block after it, and only that last block may be
        // stripped.
        std::vector<std::uint8_t> plain(n, static_cast<std::uint8_t>(n));
        const auto cipher = Aes256CbcEncrypt(Key(), Iv(), plain);
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(cipher->size(), (n / 16 + 1) * 16) << n; // PKCS#7 always pads, a full block at a boundary
        EXPECT_EQ(Aes256CbcDecrypt(Key(), Iv(), *cipher), plain) << n;
    }
}

TEST(Aes256Cbc, RefusesBadSizesAndBadPadding)
{
    const auto plain = AsBytes("a payload of more than one block, for the chaining");
    // The text is 50 bytes, so PKCS#7 adds 14 bytes of 0x0e and the result is 64 bytes, four
    // blocks.
    const auto cipher = *Aes256CbcEncrypt(Key(), Iv(), plain);

    const auto key = Key();
    const auto iv = Iv();
    EXPECT_FALSE(Aes256CbcEncrypt(std::span(key).first(31), iv, plain).has_value());
    EXPECT_FALSE(Aes256CbcEncrypt(key, std::span(iv).first(15), plain).has_value());
    // Even an empty plain text encrypts to 16 bytes, so neither an empty input nor one of 63 bytes
    // can be a whole cipher text.
    EXPECT_FALSE(Aes256CbcDecrypt(Key(), Iv(), {}).has_value());
    EXPECT_FALSE(Aes256CbcDecrypt(Key(), Iv(), std::span(cipher).first(cipher.size() - 1)).has_value());

    // Flipping the last byte of the second-to-last block changes the final padding byte: refused.
    auto tampered = cipher;
    // Index 47 ends the third block. In CBC the flipped bit carries over to the end of the fourth,
    // turning 0x0e into 0x0f, a length of 15 that the other padding bytes contradict.
    tampered[tampered.size() - 17] ^= 0x01;
    EXPECT_FALSE(Aes256CbcDecrypt(Key(), Iv(), tampered).has_value());

    // A wrong key or IV never gives the plain text back (padding fails, or other bytes come out).
    auto wrongKey = Key();
    wrongKey[0] ^= 0x80;
    const auto withWrongKey = Aes256CbcDecrypt(wrongKey, Iv(), cipher);
    EXPECT_TRUE(!withWrongKey.has_value() || *withWrongKey != std::vector<std::uint8_t>(plain.begin(), plain.end()));
    auto wrongIv = Iv();
    // Flips the same bit in plain byte 3, so 0x61 becomes 0x60, while the last block and its
    // padding stay intact.
    wrongIv[3] ^= 0x01;
    const auto withWrongIv = Aes256CbcDecrypt(Key(), wrongIv, cipher);
    ASSERT_TRUE(withWrongIv.has_value()); // CBC: the IV only changes the first block
    EXPECT_NE(*withWrongIv, std::vector<std::uint8_t>(plain.begin(), plain.end()));
}

TEST(HmacSha256, Rfc4231TestVectors)
{
    struct Case {
        std::vector<std::uint8_t> key;
        std::string data;
        const char* tag;
    };
    const Case cases[] = {
        {std::vector<std::uint8_t>(20, 0x0b), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {{'J', 'e', 'f', 'e'},
         "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        // A key longer than the block is hashed first (case 6).
        {std::vector<std::uint8_t>(131, 0xaa), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HexLower(HmacSha256(c.key, AsBytes(c.data))), c.tag) << c.data;
    }
}

TEST(HmacSha256, VerifyAcceptsTheTagAndRejectsAnyFlippedByte)
{
    const auto key = AsBytes("0123456789ab");
    const auto data = AsBytes("cipher text bytes");
    const auto tag = HmacSha256(key, data);
    EXPECT_TRUE(HmacSha256Verify(key, data, tag));
    for (std::size_t i = 0; i < tag.size(); ++i) {
        // Starts from the good tag on each pass, so exactly one byte is wrong and a comparison
        // that skips a position is caught.
        auto bad = tag;
        bad[i] ^= 0x01;
        EXPECT_FALSE(HmacSha256Verify(key, data, bad)) << i;
    }
    std::vector<std::uint8_t> changedData(data.begin(), data.end());
    changedData[5] ^= 0x20;
    EXPECT_FALSE(HmacSha256Verify(key, changedData, tag));
    // A matching prefix isn't enough: the tag must have its full 32 bytes.
    EXPECT_FALSE(HmacSha256Verify(key, data, std::span(tag).first(31)));
    EXPECT_FALSE(HmacSha256Verify(key, data, {}));
    EXPECT_FALSE(HmacSha256Verify(AsBytes("0123456789ac"), data, tag));
}

TEST(RandomBytes, FillsDistinctBuffers)
{
    // Both start as zeros, so a call that reports success without writing would leave them equal.
    std::vector<std::uint8_t> a(32), b(32);
    ASSERT_TRUE(RandomBytes(a));
    ASSERT_TRUE(RandomBytes(b));
    EXPECT_NE(a, b); // 2^-256 chance of a false failure
    EXPECT_TRUE(RandomBytes({}));
}

} // namespace
} // namespace engine::codec
