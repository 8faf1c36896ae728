/*
 * Packs written bytes and unpacks received ones around the typed value codecs. Finish compresses
 * and then encrypts, so Prepare has to undo the steps in the opposite order, decrypting before it
 * decompresses. Both report a failure as text: Finish in its returned string, where empty means
 * success, and Prepare in state.error together with a false result.
 */
#include "game/tables/serialization/serializer.h"

#include "game/tables/serialization/compression_helper.h"
#include "game/tables/serialization/security_helper.h"

namespace Kavro::Serialization::IO {

std::string Serializer::Finish(std::vector<std::uint8_t>& bytes, bool compress, bool encrypt, std::string_view key)
{
    if (compress) {
        bytes = Compress::CompressionHelper::Compress(bytes);
        // An empty result counts as failure. The uncompressed bytes are already overwritten at
        // this point, so the caller cannot fall back on them.
        if (bytes.empty()) {
            return "Could not compress the serialised bytes";
        }
    }
    if (encrypt && !Security::SecurityHelper::Encrypt(bytes, key)) {
        return "Cannot Encrypt Bytes! Bytes or Key are empty!";
    }
    return {};
}

bool Serializer::Prepare(std::span<std::uint8_t> bytes, bool decompress, bool decrypt, std::string_view key,
                         std::vector<std::uint8_t>& decompressed, std::span<const std::uint8_t>& input,
                         Byte::ReadState& state)
{
    // Decryption changes the caller's buffer, so a later decompression failure leaves it already
    // decrypted, and the same buffer must not be passed in for decryption again.
    if (decrypt && !Security::SecurityHelper::Decrypt(bytes, key)) {
        state.error = "Cannot Decrypt Bytes! Bytes or Key are empty!";
        return false;
    }
    // Without decompression the reader works directly on the caller's buffer, which must therefore
    // outlive the reading.
    input = bytes;
    if (decompress) {
        auto out = Compress::CompressionHelper::DeCompress(bytes);
        if (!out) {
            state.error = "Could not decompress the bytes (not gzip, or larger than " +
                std::to_string(Compress::CompressionHelper::kMaxDecompressedSize) + " bytes)";
            return false;
        }
        // The caller owns decompressed, so the view taken next stays valid after this function
        // returns. The move must come first, because the view points at the storage of
        // decompressed.
        decompressed = std::move(*out);
        input = decompressed;
    }
    return true;
}

} // namespace Kavro::Serialization::IO
