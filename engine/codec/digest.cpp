/*
 * Computes MD5, SHA-256 and CRC-32 over byte spans and writes bytes as hexadecimal text. The two
 * digests share one OpenSSL template, and the checksum comes from zlib. Nothing is kept between
 * calls, so a running CRC lives with the caller.
 */
#include "engine/codec/digest.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <limits>

namespace engine::codec {

namespace {

// One-shot EVP digest; EVP_Digest only fails on allocation failure, which leaves the zeroed digest.
template <std::size_t N> std::array<std::uint8_t, N> Digest(const EVP_MD* md, std::span<const std::uint8_t> data)
{
    // EVP_Digest writes the full digest of md without knowing N, so N must be at least that size:
    // 16 for MD5, 32 for SHA-256.
    std::array<std::uint8_t, N> out{};
    unsigned int len = 0;
    EVP_Digest(data.data(), data.size(), out.data(), &len, md, nullptr);
    return out;
}

} // namespace

Md5Digest Md5(std::span<const std::uint8_t> data) { return Digest<16>(EVP_md5(), data); }

std::string Md5Hex(std::span<const std::uint8_t> data) { return HexLower(Md5(data)); }

Sha256Digest Sha256(std::span<const std::uint8_t> data) { return Digest<32>(EVP_sha256(), data); }

std::uint32_t Crc32(std::span<const std::uint8_t> data, std::uint32_t crc)
{
    uLong value = crc;
    std::size_t pos = 0;
    // zlib takes uInt lengths; larger inputs are fed in pieces.
    constexpr std::size_t kMaxChunk = std::numeric_limits<uInt>::max();
    do {
        const std::size_t n = std::min(data.size() - pos, kMaxChunk);
        // Each result seeds the next call, so the pieces give the same checksum as one pass.
        value = crc32(value, data.data() + pos, static_cast<uInt>(n));
        pos += n;
    } while (pos < data.size());
    return static_cast<std::uint32_t>(value);
}

std::string HexLower(std::span<const std::uint8_t> data)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (const std::uint8_t b : data) {
        // High half first: 0x3f becomes "3f".
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 15]);
    }
    return out;
}

} // namespace engine::codec
