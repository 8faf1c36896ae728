#include "game/tables/serialization/security_helper.h"

namespace Kavro::Serialization::Security {

std::size_t SecurityHelper::Stride(std::size_t length)
{
    // floor(log10(length)) is the number of decimal digits minus one.
    int exponent = -2;
    for (std::size_t n = length; n >= 10; n /= 10) {
        ++exponent;
    }
    std::size_t stride = 1;
    for (int i = 0; i < exponent; ++i) {
        stride *= 10;
    }
    return stride;
}

void SecurityHelper::Apply(std::span<std::uint8_t> data, const std::uint8_t (&keyBytes)[4])
{
    const std::size_t stride = Stride(data.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < data.size(); i += stride) {
        data[i] ^= keyBytes[k];
        k = (k + 1) & 3;
    }
}

bool SecurityHelper::Cryption(std::span<std::uint8_t> data, std::string_view key)
{
    if (data.empty() || key.empty()) {
        return false;
    }
    // The key text is UTF-8 already; the key bytes are those at p, 2p, 3p and 4p with
    // p = (L - 1) / 4 (all the first byte for keys of 1 to 4 bytes).
    const std::size_t p = (key.size() - 1) / 4;
    const std::uint8_t keyBytes[4] = {static_cast<std::uint8_t>(key[p]), static_cast<std::uint8_t>(key[2 * p]),
                                      static_cast<std::uint8_t>(key[3 * p]), static_cast<std::uint8_t>(key[4 * p])};
    Apply(data, keyBytes);
    return true;
}

bool SecurityHelper::Cryption(std::span<std::uint8_t> data, std::int32_t key)
{
    if (data.empty()) {
        return false;
    }
    const auto bits = static_cast<std::uint32_t>(key);
    const std::uint8_t keyBytes[4] = {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                                      static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
    Apply(data, keyBytes);
    return true;
}

} // namespace Kavro::Serialization::Security
