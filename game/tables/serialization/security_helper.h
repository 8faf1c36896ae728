// The key-based scrambling step of the table files: every s-th byte XORed with one of four key
// bytes in turn (s grows with the data length). The same call scrambles and unscrambles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Kavro::Serialization::Security {

class SecurityHelper {
public:
    // False (and nothing changed) for empty data or an empty key.
    static bool Encrypt(std::span<std::uint8_t> data, std::string_view key) { return Cryption(data, key); }
    static bool Decrypt(std::span<std::uint8_t> data, std::string_view key) { return Cryption(data, key); }
    // The key's four little-endian bytes are the four key bytes.
    static bool Encrypt(std::span<std::uint8_t> data, std::int32_t key) { return Cryption(data, key); }
    static bool Decrypt(std::span<std::uint8_t> data, std::int32_t key) { return Cryption(data, key); }

    static bool Cryption(std::span<std::uint8_t> data, std::string_view key);
    static bool Cryption(std::span<std::uint8_t> data, std::int32_t key);

    // Distance between scrambled bytes for data of that length: 10 ^ max(0, floor(log10(length)) - 2).
    static std::size_t Stride(std::size_t length);

private:
    static void Apply(std::span<std::uint8_t> data, const std::uint8_t (&keyBytes)[4]);
};

} // namespace Kavro::Serialization::Security
