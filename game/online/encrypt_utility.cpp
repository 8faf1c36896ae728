/*
 * Enciphers and deciphers payload text with one key derived from the pass phrase. Key derives it
 * on first use and caches the outcome in a process-wide state, which Encrypt, Decrypt and
 * GenerateHmac all read. Encrypt joins cipher text, tag and IV into one message; Decrypt cuts the
 * same layout apart from the end and checks the tag before it deciphers. Failures come back as an
 * empty optional.
 */
#include "game/online/encrypt_utility.h"

#include <array>
#include <cstdlib>

#include "engine/codec/base64.h"
#include "engine/codec/bytes.h"
#include "engine/log/log.h"

namespace korvane {
namespace {

constexpr std::size_t kTagSize = EncryptUtility::SHA2_LENGTH;
constexpr std::size_t kIvSize = EncryptUtility::IV_LENGTH;
constexpr std::size_t kKeyBytes = EncryptUtility::KEY_SIZE / 8;

// loaded tells "not looked up yet" from "looked up, no usable key"; in both cases key is empty.
struct PassPhraseState {
    bool loaded = false;
    std::optional<std::vector<std::uint8_t>> key;
};

PassPhraseState& State()
{
    static PassPhraseState state;
    return state;
}

std::optional<std::vector<std::uint8_t>> KeyFrom(const std::optional<std::string>& passPhrase)
{
    // An empty pass phrase counts as none; otherwise it would be padded to a key of 32 zero bytes.
    if (!passPhrase || passPhrase->empty())
        return std::nullopt;
    std::vector<std::uint8_t> key = EncryptUtility::ToPadded(*passPhrase, EncryptUtility::KEY_SIZE);
    // ToPadded lengthens but never shortens, so only a phrase over 32 bytes fails here. A 5-byte
    // phrase gets 27 zero bytes and passes.
    if (key.size() != kKeyBytes) {
        engine::Log::Error("the payload pass phrase is longer than 32 bytes; the cipher refuses");
        return std::nullopt;
    }
    return key;
}

} // namespace

// The reference points into the shared state, so a later SetPassPhraseForTests changes what it
// refers to.
const std::optional<std::vector<std::uint8_t>>& EncryptUtility::Key()
{
    PassPhraseState& state = State();
    if (!state.loaded) {
        // Set even when no key results, so a missing or overlong phrase is looked up, and logged,
        // once and not on every call.
        state.loaded = true;
        const char* value = std::getenv(kPassPhraseVariable);
        state.key = KeyFrom(value ? std::optional<std::string>(value) : std::nullopt);
    }
    return state.key;
}

bool EncryptUtility::HasPassPhrase() { return Key().has_value(); }

void EncryptUtility::SetPassPhraseForTests(std::optional<std::string> passPhrase)
{
    PassPhraseState& state = State();
    // With nullopt this clears loaded, and the next Key call reads the environment. With a value,
    // even an unusable one, the environment is no longer consulted.
    state.loaded = passPhrase.has_value();
    state.key = KeyFrom(passPhrase);
}

std::vector<std::uint8_t> EncryptUtility::ToPadded(std::string_view secret, int bitCount)
{
    const auto bytes = engine::codec::AsBytes(secret);
    std::vector<std::uint8_t> padded(bytes.begin(), bytes.end());
    // A bitCount of zero or less asks for no padding, and a partial byte is dropped: 255 bits give
    // 31 bytes.
    const std::size_t size = bitCount > 0 ? static_cast<std::size_t>(bitCount / 8) : 0;
    if (padded.size() < size)
        padded.resize(size, 0);
    return padded;
}

std::optional<std::string> EncryptUtility::RecoverPadding(std::string_view arg)
{
    switch (arg.size() % 4) {
    case 0:
        return std::string(arg);
    case 2:
        return std::string(arg) + "==";
    case 3:
        return std::string(arg) + "=";
    // Four Base64 characters carry three bytes; a single leftover character holds 6 bits, too few
    // for a byte.
    default:
        engine::Log::Warning("Illegal base64url string!");
        return std::nullopt;
    }
}

std::optional<engine::codec::HmacSha256Tag> EncryptUtility::GenerateHmac(std::span<const std::uint8_t> data)
{
    const auto& key = Key();
    if (!key)
        return std::nullopt;
    return engine::codec::HmacSha256(*key, data);
}

std::optional<std::string> EncryptUtility::Encrypt(std::string_view text)
{
    const auto& key = Key();
    if (!key) {
        engine::Log::Error("the payload cipher has no pass phrase (KORVANE_PAYLOAD_PASSPHRASE); nothing is enciphered");
        return std::nullopt;
    }
    std::array<std::uint8_t, kIvSize> iv{};
    if (!engine::codec::RandomBytes(iv))
        return std::nullopt;
    const auto cipher = engine::codec::Aes256CbcEncrypt(*key, iv, engine::codec::AsBytes(text));
    if (!cipher)
        return std::nullopt;
    std::vector<std::uint8_t> message(*cipher);
    const auto tag = engine::codec::HmacSha256(*key, *cipher);
    // Decrypt relies on this order: the tag follows the cipher text and the IV comes last.
    message.insert(message.end(), tag.begin(), tag.end());
    message.insert(message.end(), iv.begin(), iv.end());
    return engine::codec::Base64Encode(message);
}

std::optional<std::string> EncryptUtility::Decrypt(std::string_view encrypted)
{
    const auto& key = Key();
    if (!key)
        return std::nullopt;
    const std::optional<std::string> padded = RecoverPadding(encrypted);
    if (!padded)
        return std::nullopt;
    const std::optional<std::vector<std::uint8_t>> bytes = engine::codec::Base64Decode(*padded);
    // The least is one cipher block, a tag and an IV: 16 + 32 + 16 = 64 bytes. This also keeps the
    // subtraction below from wrapping around.
    if (!bytes || bytes->size() < engine::codec::kAesBlockSize + kTagSize + kIvSize)
        return std::nullopt;
    // An 80-byte message leaves 80 - 32 - 16 = 32 bytes, two whole blocks.
    const std::size_t cipherSize = bytes->size() - kTagSize - kIvSize;
    if (cipherSize % engine::codec::kAesBlockSize != 0)
        return std::nullopt;
    // The spans below only view bytes, which must outlive them.
    const std::span<const std::uint8_t> all(*bytes);
    const auto cipher = all.subspan(0, cipherSize);
    const auto tag = all.subspan(cipherSize, kTagSize);
    const auto iv = all.subspan(cipherSize + kTagSize, kIvSize);
    if (!engine::codec::HmacSha256Verify(*key, cipher, tag)) {
        engine::Log::Warning("Hmac Check Failed");
        return std::nullopt;
    }
    const auto plain = engine::codec::Aes256CbcDecrypt(*key, iv, cipher);
    if (!plain) {
        engine::Log::Warning("an enciphered payload did not decipher");
        return std::nullopt;
    }
    return engine::codec::ToText(*plain);
}

} // namespace korvane
