// Base64, form escaping, UTF-8 decoding, MD5 names and random GUIDs.
#include <set>

#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Guid.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/Url.h"
#include "engine/crypto/Utf8.h"

namespace engine {
namespace {

struct TextPair {
    std::string_view input;
    std::string_view expected;
};

// The lengths 0 to 6 go through no, two and one padding characters twice over. The last row has
// the bits 111110 111111 repeated, which are the values 62 and 63, so it covers both '+' and '/'.
TEST(Base64Coding, MatchesTheStandardVectors) {
    const TextPair vectors[] = {{"", ""},
                                {"f", "Zg=="},
                                {"fo", "Zm8="},
                                {"foo", "Zm9v"},
                                {"foob", "Zm9vYg=="},
                                {"fooba", "Zm9vYmE="},
                                {"foobar", "Zm9vYmFy"},
                                {"\xfb\xff\xbf", "+/+/"}};
    for (const TextPair& vector : vectors) {
        SCOPED_TRACE(vector.expected);
        EXPECT_EQ(Base64::Encode(AsBytes(vector.input)), vector.expected);
        const std::optional<ByteBuffer> decoded = Base64::Decode(vector.expected);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(ToText(*decoded), vector.input);
    }
}

// The rows cover missing or surplus padding, padding in the middle, white space at either end and
// the URL alphabet with '-' and '_'. None of them may be repaired or skipped over by the decoder.
TEST(Base64Coding, DecodingRefusesMalformedTextInsteadOfGuessing) {
    const std::string_view invalid[] = {"Zg",   "Zg=",  "Zm9vY",    "Zm9v\n", " Zm9v", "Zm-v",     "Zm_v",
                                        "Z===", "====", "Zg==Zm9v", "Zm=v",   "Zg=a",  "Zm9vYg==="};
    for (const std::string_view text : invalid) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Base64::Decode(text).has_value());
    }
    // The length is given because a plain literal would end at the zero byte. With 8 characters
    // the text is a multiple of four, so the zero itself has to cause the refusal and not the
    // length.
    EXPECT_EQ(Base64::Decode(std::string_view("Zm9v\0Zm9", 8)), std::nullopt);
}

TEST(Base64Coding, RoundTripsEveryByteValue) {
    ByteBuffer all(256);
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<uint8_t>(i);
    // A step of 37 leaves remainder 1 when divided by 3, so consecutive lengths 0, 37, 74 and so
    // on take turns through the three padding cases.
    for (size_t length = 0; length <= all.size(); length += 37) {
        SCOPED_TRACE(length);
        const ByteSpan part(all.data(), length);
        EXPECT_EQ(Base64::Decode(Base64::Encode(part)), ByteBuffer(part.begin(), part.end()));
    }
}

// A space becomes '+', which is why a real plus must become %2B. Form rules leave '*' alone but
// escape '~', unlike the usual URI escaping, and a non-ASCII character is escaped byte by byte in
// upper-case hex.
TEST(UrlEscaping, EncodesLikeAWebForm) {
    const TextPair rows[] = {
        {"abcXYZ019", "abcXYZ019"},
        {"*-._", "*-._"},
        {"bDMgLUOlYBE=", "bDMgLUOlYBE%3D"},
        {"a+b/c", "a%2Bb%2Fc"},
        {"two words", "two+words"},
        {"&pid=3?~!'()", "%26pid%3D3%3F%7E%21%27%28%29"},
        {"é", "%C3%A9"},
        {"", ""},
    };
    for (const TextPair& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(Url::Escape(row.input), row.expected);
    }
}

// EF BF BD is U+FFFD, the replacement character. A valid start that is cut short, such as E2 9A,
// becomes one of them as a unit. In C0 AF, ED A0 80 and F4 90 80 80 the second byte cannot follow
// the first, so each byte is replaced separately.
TEST(Utf8Decoding, KeepsValidTextAndReplacesEachBrokenSequence) {
    // The literals around "b" are split because a hex escape takes in every hex digit that
    // follows, and b is one.
    const TextPair rows[] = {
        {"plain", "plain"},
        {"h\xC3\xA9ros \xE2\x9A\x94 \xF0\x9F\x8F\x90", "h\xC3\xA9ros \xE2\x9A\x94 \xF0\x9F\x8F\x90"},
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                                  // overlong form
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                  // surrogate
        {"\xE2\x9A", "\xEF\xBF\xBD"},                                              // cut short at the end
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // above U+10FFFF
    };
    for (const TextPair& row : rows) {
        // PrintToString escapes the raw bytes, which keeps the trace readable for input that is
        // not valid text.
        SCOPED_TRACE(testing::PrintToString(std::string(row.input)));
        EXPECT_EQ(Utf8::Decode(AsBytes(row.input)), row.expected);
        // Text is valid exactly when decoding leaves it unchanged, so the one row checks both
        // functions.
        EXPECT_EQ(Utf8::IsValid(AsBytes(row.input)), row.input == row.expected);
    }
}

TEST(Md5Names, AreLowerCaseHexOfTheUtf8Bytes) {
    const TextPair rows[] = {
        {"_KEY_VERSION", "e374b6a5d77243488b4dad505d78e5e7"},
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
    };
    for (const TextPair& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(Md5::Hex(row.input), row.expected);
        // The byte overload must agree with the text overload, so callers may use either for the
        // same name.
        EXPECT_EQ(Md5::Hex(AsBytes(row.input)), row.expected);
    }
}

// The version is the high half of byte 6, which is character 14 of the text. The variant is the
// top two bits of byte 8, binary 10, so character 19 can be 8, 9, a or b.
TEST(RandomGuids, CarryVersionFourAndTheRfcVariant) {
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i) {
        const Guid guid = Guid::NewRandom();
        const std::string text = guid.ToString();
        ASSERT_EQ(text.size(), 36u);
        EXPECT_EQ(text[8], '-');
        EXPECT_EQ(text[13], '-');
        EXPECT_EQ(text[14], '4');
        EXPECT_NE(std::string_view("89ab").find(text[19]), std::string_view::npos) << text;
        EXPECT_EQ(guid.GetBytes()[6] >> 4, 4);
        EXPECT_EQ(guid.GetBytes()[8] >> 6, 2);
        EXPECT_FALSE(guid.IsNil());
        seen.insert(text);
    }
    // A set drops duplicates, so fewer than 64 entries would mean a repeated GUID. With 122 random
    // bits that does not happen by chance.
    EXPECT_EQ(seen.size(), 64u);
}

TEST(RandomGuids, TextFollowsTheByteOrder) {
    Guid::Bytes bytes{};
    // i * 17 is i * 0x11, so byte i prints as its own digit twice: byte 10 is 170, or "aa". The
    // largest, 15 * 17 = 255, still fits. A layout that swaps the first groups would begin with
    // 33221100 instead.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 17);
    EXPECT_EQ(Guid(bytes).ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_TRUE(Guid().IsNil());
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

}  // namespace
}  // namespace engine
