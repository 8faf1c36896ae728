// Symmetric cipher, message authentication and cryptographic random bytes (OpenSSL), the building
// blocks of the enciphered payload form exchanged with the backend.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine::codec {

inline constexpr std::size_t kAes256KeySize = 32;  // bytes
inline constexpr std::size_t kAesBlockSize = 16;   // bytes; also the CBC initialisation vector size
inline constexpr std::size_t kHmacSha256Size = 32; // bytes

using HmacSha256Tag = std::array<std::uint8_t, kHmacSha256Size>;

// AES-256-CBC with PKCS#7 padding. The result is a whole number of blocks, at least one.
// nullopt when the key is not 32 bytes or the IV not 16 bytes.
std::optional<std::vector<std::uint8_t>> Aes256CbcEncrypt(std::span<const std::uint8_t> key,
                                                          std::span<const std::uint8_t> iv,
                                                          std::span<const std::uint8_t> plain);

// nullopt when the key or IV has the wrong size, the cipher text is empty or not a whole number of
// blocks, or the padding is not valid PKCS#7 (which is what a wrong key or IV usually gives).
// Authenticate the cipher text (HmacSha256Verify) before decrypting it.
std::optional<std::vector<std::uint8_t>> Aes256CbcDecrypt(std::span<const std::uint8_t> key,
                                                          std::span<const std::uint8_t> iv,
                                                          std::span<const std::uint8_t> cipher);

// HMAC-SHA256 (RFC 2104) of data under a key of any length.
HmacSha256Tag HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data);

// Whether tag is the HMAC-SHA256 of data under key, compared in constant time. A tag of any length
// but 32 bytes never verifies.
bool HmacSha256Verify(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data,
                      std::span<const std::uint8_t> tag);

// Equality whose time depends only on the lengths, not on where the bytes differ.
bool ConstantTimeEquals(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

// Fills out with cryptographically secure random bytes. False (and out zeroed) when the system's
// generator cannot deliver, which callers must treat as a failure rather than use the bytes.
bool RandomBytes(std::span<std::uint8_t> out);

} // namespace engine::codec
