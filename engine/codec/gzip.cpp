#include "engine/codec/gzip.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace engine::codec {

namespace {

// zlib's windowBits: 15 for a 32 KiB window, +16 asks for a gzip header and trailer.
constexpr int kGzipWindowBits = 15 + 16;
constexpr int kMemLevel = 8;
// Input and output are fed to zlib in pieces no larger than uInt can describe.
constexpr std::size_t kMaxChunk = std::numeric_limits<uInt>::max();
constexpr std::size_t kOutStep = 64 * 1024;

} // namespace

std::vector<std::uint8_t> GzipCompress(std::span<const std::uint8_t> data, int level)
{
    level = std::clamp(level, Z_DEFAULT_COMPRESSION, Z_BEST_COMPRESSION); // -1 is zlib's default (6)
    z_stream zs{};
    if (deflateInit2(&zs, level, Z_DEFLATED, kGzipWindowBits, kMemLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        return {};
    }
    std::vector<std::uint8_t> out;
    out.reserve(deflateBound(&zs, static_cast<uLong>(std::min(data.size(), kMaxChunk))));
    std::size_t inPos = 0;
    int rc = Z_OK;
    do {
        const std::size_t inChunk = std::min(data.size() - inPos, kMaxChunk);
        zs.next_in = const_cast<Bytef*>(data.data() + inPos); // zlib's API is not const-correct
        zs.avail_in = static_cast<uInt>(inChunk);
        const bool last = inPos + inChunk == data.size();
        const int flush = last ? Z_FINISH : Z_NO_FLUSH;
        do {
            const std::size_t oldSize = out.size();
            out.resize(oldSize + kOutStep);
            zs.next_out = out.data() + oldSize;
            zs.avail_out = static_cast<uInt>(kOutStep);
            rc = deflate(&zs, flush);
            out.resize(oldSize + (kOutStep - zs.avail_out));
        } while (rc >= 0 && (zs.avail_out == 0 || (last && rc != Z_STREAM_END)));
        inPos += inChunk;
    } while (rc != Z_STREAM_END && rc >= 0);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        return {};
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> GzipDecompress(std::span<const std::uint8_t> data, std::size_t maxOutput,
                                                        bool* tooLarge)
{
    if (tooLarge) {
        *tooLarge = false;
    }
    z_stream zs{};
    if (inflateInit2(&zs, kGzipWindowBits) != Z_OK) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    std::size_t inPos = 0;
    int rc = Z_OK;
    bool failed = false;
    while (!failed) {
        if (zs.avail_in == 0) {
            const std::size_t inChunk = std::min(data.size() - inPos, kMaxChunk);
            zs.next_in = const_cast<Bytef*>(data.data() + inPos);
            zs.avail_in = static_cast<uInt>(inChunk);
            inPos += inChunk;
        }
        if (out.size() > maxOutput) {
            failed = true;
            break;
        }
        // Allow one byte past the limit so that reaching it exactly is told apart from exceeding it.
        std::size_t room = maxOutput - out.size();
        if (room != std::numeric_limits<std::size_t>::max()) {
            ++room;
        }
        const std::size_t step = std::min({kOutStep, room, kMaxChunk});
        const std::size_t oldSize = out.size();
        out.resize(oldSize + step);
        zs.next_out = out.data() + oldSize;
        zs.avail_out = static_cast<uInt>(step);
        rc = inflate(&zs, Z_NO_FLUSH);
        out.resize(oldSize + (step - zs.avail_out));
        if (rc == Z_STREAM_END) {
            break;
        }
        if (rc == Z_BUF_ERROR && zs.avail_in == 0 && inPos == data.size()) {
            failed = true; // truncated: zlib wants more input than there is
        } else if (rc != Z_OK && rc != Z_BUF_ERROR) {
            failed = true; // Z_DATA_ERROR, Z_NEED_DICT, Z_MEM_ERROR, Z_STREAM_ERROR
        } else if (rc == Z_OK && zs.avail_in == 0 && inPos == data.size() && zs.avail_out != 0) {
            failed = true; // all input consumed, output room left, stream not finished
        }
    }
    const bool trailing = zs.avail_in != 0 || inPos != data.size();
    inflateEnd(&zs);
    if (tooLarge) {
        *tooLarge = out.size() > maxOutput;
    }
    if (failed || rc != Z_STREAM_END || trailing || out.size() > maxOutput) {
        return std::nullopt;
    }
    return out;
}

} // namespace engine::codec
