// Byte views over text, so codecs that take bytes can be fed strings without copies.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::codec {

// The bytes of a text (for UTF-8 text, its UTF-8 encoding), viewed without a copy.
inline std::span<const std::uint8_t> AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The bytes as a text (no validation; UTF-8 text comes back as it went in).
inline std::string ToText(std::span<const std::uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace engine::codec
