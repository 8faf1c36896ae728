/*
 * Passes whole byte arrays to the engine's gzip codec, giving decompression a size limit so that a
 * small input cannot expand without bound.
 */
#include "game/tables/serialization/compression_helper.h"

#include "engine/codec/gzip.h"

namespace Kavro::Serialization::Compress {

std::vector<std::uint8_t> CompressionHelper::Compress(std::span<const std::uint8_t> data)
{
    return engine::codec::GzipCompress(data);
}

std::optional<std::vector<std::uint8_t>> CompressionHelper::DeCompress(std::span<const std::uint8_t> data)
{
    return engine::codec::GzipDecompress(data, kMaxDecompressedSize);
}

} // namespace Kavro::Serialization::Compress
