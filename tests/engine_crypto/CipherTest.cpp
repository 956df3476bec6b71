// Known answers and edge cases of the AES and DES wrappers, the way the encrypted
// preferences and the feedback parameters use them (cipher bytes shown as Base64).
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Des.h"

namespace engine {
namespace {

// AES takes these 32 characters as the key bytes themselves, through AsBytes, and they are not
// Base64-decoded first. Decoding them would give 24 bytes, a length that EncryptCbc refuses.
constexpr std::string_view kPrefsKeyText = "QzM5ZTFhN2I0YzZkOGUwZjJhNWIzYzdk";
// Unlike the key, this text is decoded before use: 24 Base64 characters give the 16 bytes that CBC
// needs as its IV.
constexpr std::string_view kPrefsIvText = "Xq8LmT2vRz5NpW1cKd7HbA==";
constexpr std::string_view kFeedbackKey = "m%o!t*z@";

// value() throws if the constant stops being valid Base64, so a damaged constant fails the test
// there instead of passing an empty IV on.
ByteBuffer PrefsIv() {
    return Base64::Decode(kPrefsIvText).value();
}

// A refused encryption comes back as "<failed>". The angle brackets are outside the Base64
// alphabet, so this marker cannot equal an expected answer and the failure shows up as a readable
// mismatch.
std::string EncryptToBase64(ByteSpan key, std::string_view text) {
    const std::optional<ByteBuffer> cipher = Aes::EncryptCbc(key, PrefsIv(), AsBytes(text));
    return cipher ? Base64::Encode(*cipher) : "<failed>";
}

struct AesAnswer {
    std::string_view plaintext;
    std::string_view base64;
};

// The second plaintext is exactly 16 bytes and its answer is still one block, 24 Base64
// characters. Padding that added a block to full input would give 32 bytes and 44 characters, so
// this row fixes the padding scheme as well as the cipher.
TEST(AesCbc, EncryptsKnownAnswersWithTheTextKeyAndDecodedIv) {
    const AesAnswer answers[] = {
        {"1.0.2", "RIXV5NQg/lS/ZdrsP6mN+w=="},
        {"0123456789abcdef", "6cGb8vlI5dpEgfmE6dEJXg=="},
    };
    for (const AesAnswer& answer : answers) {
        SCOPED_TRACE(answer.plaintext);
        EXPECT_EQ(EncryptToBase64(AsBytes(kPrefsKeyText), answer.plaintext), answer.base64);
        // Decrypts the expected text rather than the output of the line above, so an error made
        // the same way in both directions cannot cancel itself out.
        const std::optional<ByteBuffer> plain =
            Aes::DecryptCbc(AsBytes(kPrefsKeyText), PrefsIv(), Base64::Decode(answer.base64).value());
        ASSERT_TRUE(plain.has_value());
        EXPECT_EQ(ToText(*plain), answer.plaintext);
    }
}

// The cipher length is the plaintext length rounded up to a multiple of 16, and Base64 turns each
// started group of 3 bytes into 4 characters. For 17 bytes that is 32 cipher bytes, 11 groups and
// 44 characters. Empty text stays empty in both forms.
TEST(AesCbc, ZeroPaddingFillsOnlyToTheNextWholeBlock) {
    struct Row {
        size_t plainLength;
        size_t cipherLength;
        size_t base64Length;
    };
    const Row rows[] = {{0, 0, 0},    {1, 16, 24},  {15, 16, 24}, {16, 16, 24},
                        {17, 32, 44}, {32, 32, 44}, {33, 48, 64}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.plainLength);
        // The fill character must not be a zero byte, because decryption strips trailing zeros and
        // the comparison with the original text would then fail.
        const std::string text(row.plainLength, 'k');
        const std::optional<ByteBuffer> cipher =
            Aes::EncryptCbc(AsBytes(kPrefsKeyText), PrefsIv(), AsBytes(text));
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(cipher->size(), row.cipherLength);
        EXPECT_EQ(Base64::Encode(*cipher).size(), row.base64Length);
        const std::optional<ByteBuffer> plain = Aes::DecryptCbc(AsBytes(kPrefsKeyText), PrefsIv(), *cipher);
        ASSERT_TRUE(plain.has_value());
        EXPECT_EQ(ToText(*plain), text);
    }
}

// The texts include the empty string, which encrypts to nothing and must still decrypt to a
// present but empty result, and multi-byte UTF-8, which must pass through as plain bytes.
TEST(AesCbc, RoundTripsWithBothKeySizes) {
    const std::string key128 = "0123456789ABCDEF";
    const std::string texts[] = {"", "-7", "2.5", "héros ⚔ 勇者", std::string(100, 'x')};
    for (const std::string_view key : {std::string_view(key128), kPrefsKeyText}) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(testing::Message() << key.size() << "-byte key, text " << text);
            const std::optional<ByteBuffer> cipher = Aes::EncryptCbc(AsBytes(key), PrefsIv(), AsBytes(text));
            ASSERT_TRUE(cipher.has_value());
            const std::optional<ByteBuffer> plain = Aes::DecryptCbc(AsBytes(key), PrefsIv(), *cipher);
            ASSERT_TRUE(plain.has_value());
            EXPECT_EQ(ToText(*plain), text);
        }
    }
}

// The short key is the first half of the long one, so the two results would be equal if the
// wrapper used just the first 16 bytes of a longer key.
TEST(AesCbc, KeySizeChoosesTheVariant) {
    const std::string text = "same text";
    const std::optional<ByteBuffer> with128 =
        Aes::EncryptCbc(AsBytes(kPrefsKeyText.substr(0, 16)), PrefsIv(), AsBytes(text));
    const std::optional<ByteBuffer> with256 =
        Aes::EncryptCbc(AsBytes(kPrefsKeyText), PrefsIv(), AsBytes(text));
    ASSERT_TRUE(with128 && with256);
    EXPECT_NE(*with128, *with256);
}

// Zero padding records no length, so zeros that belong to the text look the same as padding: five
// bytes go in and three come out. Data that may end in zero bytes cannot be stored this way
// without keeping its length elsewhere.
TEST(AesCbc, DecryptionStripsTrailingZerosOfThePlaintextToo) {
    // The explicit length 5 keeps the two embedded zeros; without it the constructor would stop at
    // the first one.
    const std::string text("abc\0\0", 5);
    const std::optional<ByteBuffer> cipher =
        Aes::EncryptCbc(AsBytes(kPrefsKeyText), PrefsIv(), AsBytes(text));
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(ToText(Aes::DecryptCbc(AsBytes(kPrefsKeyText), PrefsIv(), *cipher).value()), "abc");
}

// Each call has one wrong size and valid other arguments, so each log line can be tied to its
// cause. Wrong key and IV sizes are logged as errors, while a cipher text of odd length, which is
// a matter of data, is a warning.
TEST(AesCbc, RefusesWrongSizesWithALogLineThatHoldsNoSecret) {
    LogCapture capture;
    const std::string key24(24, 'k');
    const ByteBuffer iv = PrefsIv();
    const ByteBuffer shortIv(iv.begin(), iv.begin() + 8);
    EXPECT_FALSE(Aes::EncryptCbc(AsBytes(key24), iv, AsBytes("1.0.2")).has_value());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "key must be 16 or 32 bytes, got 24"));
    EXPECT_FALSE(Aes::DecryptCbc(AsBytes(kPrefsKeyText), shortIv, ByteBuffer(16, 1)).has_value());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "IV must be 16 bytes, got 8"));
    EXPECT_FALSE(Aes::DecryptCbc(AsBytes(kPrefsKeyText), iv, ByteBuffer(17, 1)).has_value());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "17 bytes is not a whole number"));
    // The first 8 characters are enough to search for, since they also catch a message that prints
    // a shortened key or IV.
    for (const LogRecord& record : capture.Records()) {
        EXPECT_EQ(record.message.find(kPrefsKeyText.substr(0, 8)), std::string::npos) << record.message;
        EXPECT_EQ(record.message.find(kPrefsIvText.substr(0, 8)), std::string::npos) << record.message;
    }
}

// Three bytes of text get five padding bytes of value 5, which fills one 8-byte block and gives 12
// Base64 characters.
TEST(DesEcb, EncryptsTheKnownAnswerWithPkcs7Padding) {
    const std::optional<ByteBuffer> cipher = Des::EncryptEcb(AsBytes(kFeedbackKey), AsBytes("abc"));
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(Base64::Encode(*cipher), "bDMgLUOlYBE=");
    EXPECT_EQ(ToText(Des::DecryptEcb(AsBytes(kFeedbackKey), *cipher).value()), "abc");
}

// Text that already fills its blocks gets a whole extra block, so 8 bytes become 16 and 120 become
// 128. Decryption can therefore rely on finding padding, and trailing bytes of the text are not
// mistaken for it.
TEST(DesEcb, PaddingAlwaysAddsBetweenOneAndEightBytes) {
    struct Row {
        size_t plainLength;
        size_t cipherLength;
    };
    const Row rows[] = {{0, 8}, {1, 8}, {7, 8}, {8, 16}, {9, 16}, {120, 128}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.plainLength);
        const std::string text(row.plainLength, 'p');
        const std::optional<ByteBuffer> cipher = Des::EncryptEcb(AsBytes(kFeedbackKey), AsBytes(text));
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(cipher->size(), row.cipherLength);
        EXPECT_EQ(ToText(Des::DecryptEcb(AsBytes(kFeedbackKey), *cipher).value()), text);
    }
}

TEST(DesEcb, RefusesWrongKeysSizesAndBrokenCipherTexts) {
    LogCapture capture;
    EXPECT_FALSE(Des::EncryptEcb(AsBytes("short"), AsBytes("abc")).has_value());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "key must be 8 bytes, got 5"));
    EXPECT_FALSE(Des::DecryptEcb(AsBytes(kFeedbackKey), ByteBuffer(12, 3)).has_value());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "12 bytes is not a whole"));
    // Padding makes even empty text one block long, so an empty cipher text cannot be genuine and
    // is refused. AES differs here: with zero padding, empty input decrypts to empty text.
    EXPECT_FALSE(Des::DecryptEcb(AsBytes(kFeedbackKey), ByteBuffer{}).has_value());

    // Under another key the padding no longer checks out, for this block at least.
    const ByteBuffer cipher = Des::EncryptEcb(AsBytes(kFeedbackKey), AsBytes("abc")).value();
    // Drops the records of the earlier refusals, so the checks below see just what the call with
    // the other key logs.
    capture.Clear();
    // This key has the right length of 8, so it passes the size check and the refusal comes from
    // the padding found after decryption.
    EXPECT_FALSE(Des::DecryptEcb(AsBytes("otherkey"), cipher).has_value());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "DES-ECB decrypt: decryption failed"));
    for (const LogRecord& record : capture.Records()) {
        EXPECT_EQ(record.message.find("otherkey"), std::string::npos) << record.message;
    }
}

}  // namespace
}  // namespace engine
