#include "game/tables/serialization/compression_helper.h"

#ifndef KAVRO_NO_GZIP
#include "engine/codec/gzip.h"
#endif

namespace Kavro::Serialization::Compress {

#ifndef KAVRO_NO_GZIP
std::vector<std::uint8_t> CompressionHelper::Compress(std::span<const std::uint8_t> data)
{
    return engine::codec::GzipCompress(data);
}

std::optional<std::vector<std::uint8_t>> CompressionHelper::DeCompress(std::span<const std::uint8_t> data)
{
    return engine::codec::GzipDecompress(data, kMaxDecompressedSize);
}
#else
// Built before the engine's codec module is present: compression is unavailable.
std::vector<std::uint8_t> CompressionHelper::Compress(std::span<const std::uint8_t>)
{
    return {};
}

std::optional<std::vector<std::uint8_t>> CompressionHelper::DeCompress(std::span<const std::uint8_t>)
{
    return std::nullopt;
}
#endif

}  // namespace Kavro::Serialization::Compress
