#pragma once
// The compression encoding of saved records on their way to and from the backend: the UTF-8 text,
// gzip (RFC 1952), then standard Base64.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

class CompressUtil {
public:
    // The most a decoded record may inflate to.
    static constexpr std::size_t kMaxInflatedBytes = std::size_t{16} << 20;

    // Base64 of the gzip of source's UTF-8 bytes (no byte-order mark).
    static std::string Compress(std::string_view source);

    // The text of the gunzipped bytes of the Base64-decoded source, read as UTF-8 (a leading
    // byte-order mark selects UTF-8 or UTF-16 and is dropped). When the decoded bytes are not gzip
    // data, source itself. No result when source is not Base64 or inflates past kMaxInflatedBytes.
    static std::optional<std::string> Decompress(std::string_view source);
};

} // namespace korvane
