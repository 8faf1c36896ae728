// Standard Base64 (RFC 4648 section 4: alphabet A-Z a-z 0-9 + /, "=" padding), used for saved
// payloads and cipher texts exchanged with the backend.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::codec {

// Base64 of the bytes, padded with "=" to a multiple of 4 characters.
std::string Base64Encode(std::span<const std::uint8_t> data);

// Strict decoding: nullopt unless the length is a multiple of 4, every character is in the standard
// alphabet, and "=" appears only as one or two final padding characters. Whitespace and the URL-safe
// alphabet ("-", "_") are refused. The empty text decodes to no bytes. Unused low bits of the last
// character before padding are ignored ("Zh==" decodes like "Zg=="), as most encoders' peers do.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

} // namespace engine::codec
