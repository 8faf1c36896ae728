// gzip (RFC 1952) streams over zlib, used by the table-file cache and saved payloads.
// Decompression is bounded so a corrupt or hostile input fails cleanly instead of exhausting memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine::codec {

// gzip (RFC 1952) of the whole input. level is zlib's 0 (store) .. 9 (smallest), or -1 for zlib's
// default; other values are clamped into that range.
std::vector<std::uint8_t> GzipCompress(std::span<const std::uint8_t> data, int level = 6);

// nullopt when the input is not a complete, valid gzip stream or the output would exceed maxOutput bytes.
// Trailing bytes after the stream's end count as invalid; a single gzip member is expected. When
// tooLarge is not null it tells whether the output limit was what failed the stream.
std::optional<std::vector<std::uint8_t>> GzipDecompress(std::span<const std::uint8_t> data, std::size_t maxOutput,
                                                        bool* tooLarge = nullptr);

} // namespace engine::codec
