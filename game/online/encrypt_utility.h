#pragma once
// The payload cipher shared with the backend: AES-256-CBC with PKCS#7 padding, a fresh random
// initialisation vector per message and an HMAC-SHA256 tag, all sent as one standard Base64 text
// of [cipher text][tag of the cipher text][IV]. The format is the backend's, so it stays as it is;
// note that the tag covers the cipher text only, not the IV, so nothing new should rely on it.
//
// The pass phrase keys both the cipher and the tag. It is a setting, read from the environment
// variable KORVANE_PAYLOAD_PASSPHRASE; it is never built in, stored or logged. Without one the
// cipher refuses: Encrypt and Decrypt give no result.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/cipher.h"

namespace korvane {

class EncryptUtility {
public:
    static constexpr const char* kPassPhraseVariable = "KORVANE_PAYLOAD_PASSPHRASE";
    static constexpr int KEY_SIZE = 256;   // bits
    static constexpr int SHA2_LENGTH = 32; // bytes of the tag
    static constexpr int IV_LENGTH = 16;   // bytes

    // The enciphered text of text; none without a usable pass phrase or random source.
    static std::optional<std::string> Encrypt(std::string_view text);
    // The plain text; none for a text whose length is 1 modulo 4, that is not Base64, that holds
    // fewer than 64 bytes or a cipher text of partial blocks, whose tag does not match (compared in
    // constant time) or that does not decipher.
    static std::optional<std::string> Decrypt(std::string_view encrypted);
    // HMAC-SHA256 of data under the derived key; none without a pass phrase.
    static std::optional<engine::codec::HmacSha256Tag> GenerateHmac(std::span<const std::uint8_t> data);
    // The pass phrase's UTF-8 bytes zero-padded to bitCount / 8 bytes; longer ones unchanged.
    static std::vector<std::uint8_t> ToPadded(std::string_view secret, int bitCount);
    // The Base64 padding put back: length mod 4 of 0 unchanged, 2 gets "==", 3 gets "="; 1 has
    // no result ("Illegal base64url string!").
    static std::optional<std::string> RecoverPadding(std::string_view arg);

    static bool HasPassPhrase();
    // Replaces the pass phrase of the environment (tests); nullopt reads the environment again.
    static void SetPassPhraseForTests(std::optional<std::string> passPhrase);

private:
    static const std::optional<std::vector<std::uint8_t>>& Key();
};

} // namespace korvane
