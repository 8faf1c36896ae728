/*
 * Encrypts and decrypts with AES-256-CBC, makes and checks HMAC-SHA256 tags, and draws random
 * bytes, all through OpenSSL. Both cipher directions run through RunCipher, while tag checking
 * recomputes the tag and hands it to ConstantTimeEquals. No state survives a call. The IV is not
 * part of the cipher output, so the caller has to keep it for decryption.
 */
#include "engine/codec/cipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace engine::codec {

namespace {

// Lets unique_ptr free the context on each early return of RunCipher.
struct CipherCtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;

// EVP_*Update takes int lengths; larger inputs are fed in pieces of whole blocks.
constexpr std::size_t kMaxUpdate = (INT_MAX / 2) / kAesBlockSize * kAesBlockSize;

std::optional<std::vector<std::uint8_t>> RunCipher(bool encrypt, std::span<const std::uint8_t> key,
                                                   std::span<const std::uint8_t> iv, std::span<const std::uint8_t> in)
{
    // OpenSSL reads the key and IV through bare pointers without lengths, so a short span has to
    // be refused here or it would be read past its end.
    if (key.size() != kAes256KeySize || iv.size() != kAesBlockSize) {
        return std::nullopt;
    }
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // One spare block covers the padding, which adds 1 to 16 bytes: 20 bytes encrypt to 32, and 16
    // bytes also to 32.
    std::vector<std::uint8_t> out(in.size() + kAesBlockSize);
    std::size_t written = 0;
    for (std::size_t pos = 0; pos < in.size();) {
        const std::size_t n = std::min(in.size() - pos, kMaxUpdate);
        int len = 0;
        if (EVP_CipherUpdate(ctx.get(), out.data() + written, &len, in.data() + pos, static_cast<int>(n)) != 1) {
            return std::nullopt;
        }
        // len can differ from n, because the context holds back a partial block and, when
        // decrypting, the last full one. Decrypting 32 bytes writes 16 here and the remaining 0 to
        // 15 in the final step.
        written += static_cast<std::size_t>(len);
        pos += n;
    }
    int len = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &len) != 1) {
        return std::nullopt; // decrypting: the padding is not valid PKCS#7
    }
    out.resize(written + static_cast<std::size_t>(len));
    return out;
}

} // namespace

std::optional<std::vector<std::uint8_t>> Aes256CbcEncrypt(std::span<const std::uint8_t> key,
                                                          std::span<const std::uint8_t> iv,
                                                          std::span<const std::uint8_t> plain)
{
    return RunCipher(true, key, iv, plain);
}

std::optional<std::vector<std::uint8_t>> Aes256CbcDecrypt(std::span<const std::uint8_t> key,
                                                          std::span<const std::uint8_t> iv,
                                                          std::span<const std::uint8_t> cipher)
{
    // Padding makes even an empty plain text encrypt to 16 bytes, so no valid cipher text is
    // empty.
    if (cipher.empty() || cipher.size() % kAesBlockSize != 0) {
        return std::nullopt;
    }
    return RunCipher(false, key, iv, cipher);
}

HmacSha256Tag HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data)
{
    HmacSha256Tag tag{};
    unsigned int len = 0;
    // HMAC() reads no key bytes for an empty key but still wants a valid pointer.
    static const std::uint8_t kEmpty = 0;
    const std::uint8_t* keyData = key.empty() ? &kEmpty : key.data();
    const std::uint8_t* bytes = data.empty() ? &kEmpty : data.data();
    HMAC(EVP_sha256(), keyData, static_cast<int>(key.size()), bytes, data.size(), tag.data(), &len);
    return tag;
}

bool HmacSha256Verify(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data,
                      std::span<const std::uint8_t> tag)
{
    const HmacSha256Tag expected = HmacSha256(key, data);
    return ConstantTimeEquals(expected, tag);
}

bool ConstantTimeEquals(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b)
{
    if (a.size() != b.size()) {
        return false;
    }
    // CRYPTO_memcmp gets a single length, hence the size check first. Empty spans may carry null
    // pointers and are equal without the call.
    return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

bool RandomBytes(std::span<std::uint8_t> out)
{
    std::size_t pos = 0;
    while (pos < out.size()) {
        const std::size_t n = std::min<std::size_t>(out.size() - pos, INT_MAX);
        if (RAND_bytes(out.data() + pos, static_cast<int>(n)) != 1) {
            // Clears the whole span, including pieces that earlier rounds had already filled.
            std::fill(out.begin(), out.end(), std::uint8_t{0});
            return false;
        }
        pos += n;
    }
    return true;
}

} // namespace engine::codec
