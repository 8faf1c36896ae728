/*
 * Packs generated data with GzipCompress and unpacks it with GzipDecompress, which returns an
 * empty optional for a stream it refuses. Its second argument limits the output size, so the tests
 * cover both the exact limit and streams that would exceed it. The rest damage a good stream by
 * cutting, flipping or extending it, and read one made elsewhere.
 */
#include "engine/codec/gzip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine::codec {
namespace {

// Copies by length, so zero bytes inside the string are kept.
std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// A deterministic mix of repetitive and noisy bytes so both deflate paths are exercised.
std::vector<std::uint8_t> Sample(std::size_t n)
{
    std::vector<std::uint8_t> v(n);
    std::uint32_t x = 12345;
    for (std::size_t i = 0; i < n; ++i) {
        // Wraps modulo 2^32, which is defined for unsigned arithmetic, so the noise is the same on
        // each run.
        x = x * 1664525u + 1013904223u;
        // Runs of 1000 bytes alternate: 0 to 999 repeat "abcdefg", 1000 to 1999 take the top byte
        // of x. Samples of 1000 bytes or fewer are therefore only repetitive.
        v[i] = (i / 1000) % 2 == 0 ? static_cast<std::uint8_t>('a' + i % 7) : static_cast<std::uint8_t>(x >> 24);
    }
    return v;
}

TEST(Gzip, RoundTripsAcrossSizesAndLevels)
{
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{100}, std::size_t{65536}, std::size_t{300000}}) {
        for (int level : {0, 1, 6, 9}) {
            const auto in = Sample(n);
            const auto packed = GzipCompress(in, level);
            ASSERT_GE(packed.size(), 18u) << n << " level " << level; // 10-byte header + 8-byte trailer
            EXPECT_EQ(packed[0], 0x1f);
            EXPECT_EQ(packed[1], 0x8b);
            // The limit equals the original size, so for the empty input a limit of 0 must still
            // succeed.
            const auto out = GzipDecompress(packed, n);
            ASSERT_TRUE(out.has_value()) << n << " level " << level;
            EXPECT_EQ(*out, in);
        }
    }
}

TEST(Gzip, OutputLimitIsExactAndRefusesOneByteOver)
{
    const auto in = Bytes(std::string(5000, 'z'));
    const auto packed = GzipCompress(in);
    EXPECT_TRUE(GzipDecompress(packed, 5000).has_value());
    EXPECT_FALSE(GzipDecompress(packed, 4999).has_value());
    EXPECT_FALSE(GzipDecompress(packed, 0).has_value());
}

TEST(Gzip, HighlyCompressibleBombIsRefusedByTheLimit)
{
    // 8 MiB of zeros shrink to a few KiB, so the packed size says little about the output, which
    // here is eight times the limit.
    const std::vector<std::uint8_t> in(8 * 1024 * 1024, 0);
    const auto packed = GzipCompress(in, 9);
    EXPECT_LT(packed.size(), 64u * 1024);
    EXPECT_FALSE(GzipDecompress(packed, 1024 * 1024).has_value());
}

TEST(Gzip, EveryTruncationIsRefused)
{
    const auto packed = GzipCompress(Sample(3000));
    // Covers each proper prefix, from no bytes to one byte short, so a missing trailer byte is
    // refused as well.
    for (std::size_t len = 0; len < packed.size(); ++len) {
        EXPECT_FALSE(GzipDecompress(std::span(packed).first(len), 1 << 20).has_value()) << "length " << len;
    }
}

TEST(Gzip, CorruptionAndGarbageAreRefused)
{
    const auto in = Sample(3000);
    auto packed = GzipCompress(in);

    auto badCrc = packed;
    // The last eight bytes are the CRC-32 and then the length, both little-endian, so size - 6 is
    // the third CRC byte.
    badCrc[badCrc.size() - 6] ^= 0x01; // inside the CRC-32 trailer
    EXPECT_FALSE(GzipDecompress(badCrc, 1 << 20).has_value());

    auto badSize = packed;
    // This is the top byte of the length: the stated size goes from 3000 to 16780216.
    badSize[badSize.size() - 1] ^= 0x01; // inside the ISIZE trailer
    EXPECT_FALSE(GzipDecompress(badSize, 1 << 20).has_value());

    auto trailing = packed;
    trailing.push_back(0);
    EXPECT_FALSE(GzipDecompress(trailing, 1 << 20).has_value());

    // Explicit lengths keep the embedded zero bytes. The last entry is a complete 10-byte header,
    // but 'g' (0x67) then starts a block of deflate's reserved type 3.
    const std::vector<std::string> garbage = {"", "hello world", std::string("\x1f\x8b", 2),
                                              std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03garbage", 17)};
    for (const auto& g : garbage) {
        EXPECT_FALSE(GzipDecompress(Bytes(g), 1 << 20).has_value()) << g;
    }
    // A raw zlib (RFC 1950) stream is not gzip.
    const std::vector<std::uint8_t> zlibStream = {0x78, 0x9c, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01};
    EXPECT_FALSE(GzipDecompress(zlibStream, 1 << 20).has_value());
}

TEST(Gzip, NoSingleBitFlipYieldsDifferentOutput)
{
    // The CRC-32 and length trailer catch every change of the data; only header fields without
    // meaning (time, OS) may flip and still give the original bytes.
    const auto in = Sample(2500); // repetitive and noisy parts
    const auto packed = GzipCompress(in);
    for (std::size_t i = 0; i < packed.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            auto bad = packed;
            bad[i] ^= static_cast<std::uint8_t>(1u << bit);
            // A flip may also make the output longer; 65536 leaves room above the 2500 bytes and
            // still bounds it.
            const auto out = GzipDecompress(bad, 1 << 16);
            if (out.has_value()) {
                EXPECT_EQ(*out, in) << "byte " << i << " bit " << bit;
            }
        }
    }
}

TEST(Gzip, ReadsAStreamMadeByAnotherEncoder)
{
    // "hello\n" as written by the gzip command-line tool (gzip -n).
    const std::vector<std::uint8_t> packed = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                              0x03, 0xcb, 0x48, 0xcd, 0xc9, 0xc9, 0xe7, 0x02, 0x00,
                                              0x20, 0x30, 0x3a, 0x36, 0x06, 0x00, 0x00, 0x00};
    const auto out = GzipDecompress(packed, 100);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(*out, Bytes("hello\n"));
}

} // namespace
} // namespace engine::codec
