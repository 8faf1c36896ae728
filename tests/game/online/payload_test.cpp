// The compression encoding of saved records and the payload cipher shared with the backend.
#include <gtest/gtest.h>

#include "engine/codec/base64.h"
#include "engine/codec/bytes.h"
#include "engine/codec/gzip.h"
#include "engine/log/log.h"
#include "game/online/compress_util.h"
#include "game/online/encrypt_utility.h"

namespace korvane {
namespace {

TEST(CompressUtil, RoundTripsEveryText)
{
    const std::string texts[] = {"",
                                 "{}",
                                 R"({"Level":1,"LevelExp":0,"Grade":0})",
                                 "Grüße, 你好, 🎲",
                                 std::string(100000, 'x'),
                                 std::string("a\0b", 3)};
    for (const std::string& text : texts) {
        const std::string encoded = CompressUtil::Compress(text);
        EXPECT_TRUE(engine::codec::Base64Decode(encoded).has_value());
        EXPECT_EQ(CompressUtil::Decompress(encoded), text) << text.substr(0, 20);
    }
}

TEST(CompressUtil, DecodingCases)
{
    // Packs raw bytes, so that a case can pick the exact byte-order mark and encoding inside the
    // gzip data.
    auto gzipOf = [](const std::vector<std::uint8_t>& bytes) {
        return engine::codec::Base64Encode(engine::codec::GzipCompress(bytes));
    };
    struct Case {
        const char* name;
        std::string source;
        std::optional<std::string> result;
    };
    // Valid Base64 whose content lacks the gzip header. The source itself is expected back, still
    // encoded, not the decoded "plain text".
    const std::string notGzip = engine::codec::Base64Encode(engine::codec::AsBytes("plain text"));
    // Text that is not proper Base64 has no result. Inflated text always comes back as UTF-8: the
    // UTF-16 unit 0x00E9 becomes the two bytes C3 A9, and the mark itself is dropped.
    const Case cases[] = {
        {"Base64 that is not gzip comes back as it is", notGzip, notGzip},
        {"not Base64", "not base64!", std::nullopt},
        {"Base64 without its padding", "YWJj ZA", std::nullopt},
        {"a UTF-8 byte-order mark is dropped", gzipOf({0xEF, 0xBB, 0xBF, 'h', 'i'}), "hi"},
        {"UTF-16 little-endian is read as such", gzipOf({0xFF, 0xFE, 'h', 0, 0xE9, 0}), "h\xC3\xA9"},
        {"UTF-16 big-endian too", gzipOf({0xFE, 0xFF, 0, 'o', 0, 'k'}), "ok"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompressUtil::Decompress(c.source), c.result) << c.name;
}

TEST(CompressUtil, ARecordThatInflatesPastTheLimitHasNoResult)
{
    const std::string bomb = CompressUtil::Compress(std::string(CompressUtil::kMaxInflatedBytes + 1, '0'));
    // Over the limit once inflated, the record is still short when encoded, so the length of the
    // source cannot stand in for the check on the inflated size.
    EXPECT_LT(bomb.size(), 100000u);
    EXPECT_FALSE(CompressUtil::Decompress(bomb).has_value());
    const std::string fits = CompressUtil::Compress(std::string(CompressUtil::kMaxInflatedBytes, '0'));
    // The limit is inclusive: exactly kMaxInflatedBytes still passes. With no result, value_or
    // makes the size 0 and the test fails without reading an empty optional.
    EXPECT_EQ(CompressUtil::Decompress(fits).value_or("").size(), CompressUtil::kMaxInflatedBytes);
}

class EncryptUtilityTest : public ::testing::Test {
protected:
    void SetUp() override { EncryptUtility::SetPassPhraseForTests("pass-phrase!"); }
    void TearDown() override { EncryptUtility::SetPassPhraseForTests(std::nullopt); }
};

TEST_F(EncryptUtilityTest, EachMessageHasItsOwnVectorAndBothDecipher)
{
    const std::string text = "H4sIAAAAAAAAA6tWKkktLlGyUjJU0lFKzs8rSc0rUbICABKhDN0YAAAA";
    const auto first = EncryptUtility::Encrypt(text);
    const auto second = EncryptUtility::Encrypt(text);
    ASSERT_TRUE(first && second);
    // The same text and phrase give different messages because the vector differs each time, so
    // messages cannot be compared to find equal records.
    EXPECT_NE(*first, *second);
    EXPECT_EQ(EncryptUtility::Decrypt(*first), text);
    EXPECT_EQ(EncryptUtility::Decrypt(*second), text);
    // The layout: cipher text (whole blocks), 32-byte tag, 16-byte vector.
    const auto bytes = engine::codec::Base64Decode(*first);
    // 48 is the 32-byte tag plus the 16-byte vector; what remains must be whole 16-byte blocks.
    EXPECT_EQ((bytes->size() - 48) % 16, 0u);
    // An empty text is a valid message and comes back as an empty string, which is not the same as
    // no result.
    EXPECT_EQ(EncryptUtility::Decrypt(*EncryptUtility::Encrypt("")), "");
}

TEST_F(EncryptUtilityTest, AChangedByteOfTheCipherTextOrTheTagGivesNoResult)
{
    const auto encrypted = EncryptUtility::Encrypt("the record");
    ASSERT_TRUE(encrypted);
    const std::vector<std::uint8_t> bytes = *engine::codec::Base64Decode(*encrypted);
    engine::ScopedLogCapture log;
    // Flipping a single bit is enough for a refusal, wherever it falls in the cipher text or the
    // tag.
    for (std::size_t at = 0; at < bytes.size() - 16; ++at) { // every byte before the vector
        std::vector<std::uint8_t> changed = bytes;
        changed[at] ^= 0x01;
        EXPECT_FALSE(EncryptUtility::Decrypt(engine::codec::Base64Encode(changed))) << at;
    }
    EXPECT_TRUE(log.Contains("Hmac Check Failed"));
}

TEST_F(EncryptUtilityTest, PaddingAndShapeRules)
{
    const std::string encrypted = *EncryptUtility::Encrypt("abc");
    std::string unpadded = encrypted;
    while (!unpadded.empty() && unpadded.back() == '=')
        unpadded.pop_back();
    // Without this check, a sample that happened to need no padding would make the next line prove
    // nothing.
    ASSERT_NE(unpadded, encrypted) << "the sample needs padding";
    EXPECT_EQ(EncryptUtility::Decrypt(unpadded), "abc");

    engine::ScopedLogCapture log;
    // The padded text has a length divisible by four, so one more character leaves a remainder of
    // 1, which no number of "=" can complete.
    EXPECT_FALSE(EncryptUtility::Decrypt(encrypted + "A")); // length 1 modulo 4
    EXPECT_TRUE(log.Contains("Illegal base64url string!"));
    const std::vector<std::uint8_t> bytes = *engine::codec::Base64Decode(encrypted);
    // Each entry breaks one of the shape rules. The smallest message is one block, the tag and the
    // vector, 16 + 32 + 16 = 64 bytes, so 63 are refused. The first entry swaps four characters
    // for four, which keeps the length right and leaves only the alphabet wrong.
    const std::pair<const char*, std::string> refused[] = {
        {"not Base64", "!!!!" + encrypted.substr(4)},
        {"under 64 bytes", engine::codec::Base64Encode(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 63))},
        {"partial block", engine::codec::Base64Encode(std::vector<std::uint8_t>(bytes.begin() + 1, bytes.end()))},
        {"empty", ""},
    };
    for (const auto& [name, text] : refused)
        EXPECT_FALSE(EncryptUtility::Decrypt(text)) << name;
}

TEST_F(EncryptUtilityTest, KeyDerivationAndRecoveredPadding)
{
    // The size is given in bits: 256 means 32 bytes. A shorter phrase is filled up with zero
    // bytes, while a longer one is not cut, so 40 characters stay 40.
    EXPECT_EQ(EncryptUtility::ToPadded("ab", 256).size(), 32u);
    EXPECT_EQ(EncryptUtility::ToPadded("ab", 256)[1], 'b');
    EXPECT_EQ(EncryptUtility::ToPadded("ab", 256)[2], 0);
    EXPECT_EQ(EncryptUtility::ToPadded(std::string(40, 'k'), 256).size(), 40u);
    // The length modulo 4 decides: 0 adds nothing, 2 adds two signs, 3 adds one, and 1 has no
    // valid completion.
    EXPECT_EQ(EncryptUtility::RecoverPadding("abcd"), "abcd");
    EXPECT_EQ(EncryptUtility::RecoverPadding("ab"), "ab==");
    EXPECT_EQ(EncryptUtility::RecoverPadding("abc"), "abc=");
    EXPECT_FALSE(EncryptUtility::RecoverPadding("abcde"));
}

TEST_F(EncryptUtilityTest, WithoutAPassPhraseTheCipherRefusesAndNeverLogsIt)
{
    // Enciphered while the phrase is still set, so that the refusal to decipher it below comes
    // from the missing phrase and not from a bad message.
    const std::string encrypted = *EncryptUtility::Encrypt("x");
    EncryptUtility::SetPassPhraseForTests(std::string());
    engine::ScopedLogCapture log;
    EXPECT_FALSE(EncryptUtility::HasPassPhrase());
    EXPECT_FALSE(EncryptUtility::Encrypt("x"));
    EXPECT_FALSE(EncryptUtility::Decrypt(encrypted));
    EXPECT_FALSE(EncryptUtility::GenerateHmac(engine::codec::AsBytes("x")));
    // 33 bytes exceed the 32-byte key; since padding does not shorten the phrase, Encrypt has to
    // refuse it.
    EncryptUtility::SetPassPhraseForTests(std::string(33, 'k')); // longer than the key
    EXPECT_FALSE(EncryptUtility::Encrypt("x"));
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.message.find("pass-phrase!"), std::string::npos);
}

} // namespace
} // namespace korvane
