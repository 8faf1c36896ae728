/*
 * Turns record text into its transport string and back. Compress gzips the bytes and then encodes
 * them; Decompress undoes the steps in reverse and passes the inflated bytes to DecodeText, which
 * picks a reading from their first bytes. UTF-16 data goes on through Utf16ToUtf8 and AppendUtf8,
 * so it also ends up as UTF-8. No state is kept between calls.
 */
#include "game/online/compress_util.h"

#include <cstdint>
#include <vector>

#include "engine/codec/base64.h"
#include "engine/codec/bytes.h"
#include "engine/codec/gzip.h"

namespace korvane {
namespace {

// Expects a code point up to 0x10FFFF that is not a surrogate; the caller sees to both. For
// example, 0x20AC falls in the three-byte range and becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// UTF-16 text as UTF-8; an unpaired surrogate or a dangling byte becomes U+FFFD.
std::string Utf16ToUtf8(const std::vector<std::uint8_t>& bytes, std::size_t start, bool bigEndian)
{
    std::string out;
    auto unit = [&](std::size_t at) -> std::uint32_t {
        return bigEndian ? (bytes[at] << 8) | bytes[at + 1] : bytes[at] | (bytes[at + 1] << 8);
    };
    std::size_t at = start;
    for (; at + 1 < bytes.size(); at += 2) {
        std::uint32_t code = unit(at);
        // The bound at + 3 keeps unit(at + 2) inside the buffer. The pair D83D DE00 gives 0x10000
        // + 0xF400 + 0x200 = 0x1F600.
        if (code >= 0xD800 && code < 0xDC00 && at + 3 < bytes.size()) {
            const std::uint32_t low = unit(at + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                AppendUtf8(out, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
                // Steps over the high half; the loop's own step then covers the low half, 4 bytes
                // in all.
                at += 2;
                continue;
            }
        }
        AppendUtf8(out, code >= 0xD800 && code < 0xE000 ? 0xFFFD : code);
    }
    if (at < bytes.size())
        AppendUtf8(out, 0xFFFD);
    return out;
}

std::string DecodeText(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        return std::string(bytes.begin() + 3, bytes.end());
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE)
        return Utf16ToUtf8(bytes, 2, false);
    if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF)
        return Utf16ToUtf8(bytes, 2, true);
    // Without a mark the bytes pass through unchanged and unvalidated.
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

std::string CompressUtil::Compress(std::string_view source)
{
    return engine::codec::Base64Encode(engine::codec::GzipCompress(engine::codec::AsBytes(source)));
}

std::optional<std::string> CompressUtil::Decompress(std::string_view source)
{
    const std::optional<std::vector<std::uint8_t>> decoded = engine::codec::Base64Decode(source);
    if (!decoded)
        return std::nullopt;
    bool tooLarge = false;
    const std::optional<std::vector<std::uint8_t>> inflated =
        engine::codec::GzipDecompress(*decoded, kMaxInflatedBytes, &tooLarge);
    if (inflated)
        return DecodeText(*inflated);
    // Must come before the fallback below, or an oversized record would be returned as its still
    // encoded text.
    if (tooLarge)
        return std::nullopt;
    return std::string(source); // Base64, but not readable gzip data
}

} // namespace korvane
