// gzip over a whole serialised byte array (the serializer's compress flag; table files are not
// compressed).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Kavro::Serialization::Compress {

class CompressionHelper {
public:
    // Largest output a decompression may produce (a guard against hostile input), in bytes.
    static constexpr std::size_t kMaxDecompressedSize = 256u * 1024u * 1024u;

    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data);
    // Nothing when the data is not gzip or would exceed kMaxDecompressedSize.
    static std::optional<std::vector<std::uint8_t>> DeCompress(std::span<const std::uint8_t> data);
};

} // namespace Kavro::Serialization::Compress
