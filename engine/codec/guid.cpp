#include "engine/codec/guid.h"

#include <random>

#include "engine/codec/cipher.h"
#include "engine/codec/digest.h"

namespace engine::codec {

std::string NewGuid()
{
    std::array<std::uint8_t, 16> bytes{};
    if (!RandomBytes(bytes)) {
        // The system generator failed (practically never after start-up); the OS device still gives
        // unpredictable bits, and a GUID only needs uniqueness.
        std::random_device device;
        for (auto& b : bytes) {
            b = static_cast<std::uint8_t>(device());
        }
    }
    return FormatGuidV4(bytes);
}

std::string FormatGuidV4(std::array<std::uint8_t, 16> bytes)
{
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80); // variant RFC 4122
    const std::string hex = HexLower(bytes);
    std::string out;
    out.reserve(36);
    out.append(hex, 0, 8).append(1, '-');
    out.append(hex, 8, 4).append(1, '-');
    out.append(hex, 12, 4).append(1, '-');
    out.append(hex, 16, 4).append(1, '-');
    out.append(hex, 20, 12);
    return out;
}

} // namespace engine::codec
