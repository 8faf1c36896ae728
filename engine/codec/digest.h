// Message digests and checksums: MD5 (device identifiers), SHA-256, and the zip CRC-32 used to
// check cached table files.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace engine::codec {

using Md5Digest = std::array<std::uint8_t, 16>;
using Sha256Digest = std::array<std::uint8_t, 32>;

Md5Digest Md5(std::span<const std::uint8_t> data);
// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::span<const std::uint8_t> data);

Sha256Digest Sha256(std::span<const std::uint8_t> data);

// The standard CRC-32 (zip / gzip polynomial 0xEDB88320, reflected). Pass a previous result as
// `crc` to continue over data that arrives in pieces; 0 starts a new checksum.
std::uint32_t Crc32(std::span<const std::uint8_t> data, std::uint32_t crc = 0);

// Two lower-case hexadecimal digits per byte, in order.
std::string HexLower(std::span<const std::uint8_t> data);

} // namespace engine::codec
