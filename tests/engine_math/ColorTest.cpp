// Colour hex text, byte conversion and interpolation.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Compares colours channel by channel, alpha included, for the tests of hex text, byte conversion
// and blending. Float channels become bytes by clamping to 0..1, scaling by 255 and rounding, and
// the text forms are checked against the same byte values. Parsing reports success by its return
// value and writes through an output argument, so the tests check both. Channels outside 0..1 are
// kept by the arithmetic and clamped only on the way to bytes.
void ExpectColorNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f) << "r";
    EXPECT_NEAR(actual.g, expected.g, 1e-6f) << "g";
    EXPECT_NEAR(actual.b, expected.b, 1e-6f) << "b";
    EXPECT_NEAR(actual.a, expected.a, 1e-6f) << "a";
}

TEST(Color, FromHexParsesHtmlColours) {
    const struct {
        const char* text;
        Color expected;
    } rows[] = {
        {"#FF00DB", {1.0f, 0.0f, 219.0f / 255.0f, 1.0f}},
        {"#ff00db", {1.0f, 0.0f, 219.0f / 255.0f, 1.0f}},
        {"#00ff0080", {0.0f, 1.0f, 0.0f, 128.0f / 255.0f}},
        {"#9500FF", {149.0f / 255.0f, 0.0f, 1.0f, 1.0f}},
        {"#f80", {1.0f, 136.0f / 255.0f, 0.0f, 1.0f}},
        {"#f808", {1.0f, 136.0f / 255.0f, 0.0f, 136.0f / 255.0f}},
        {"#000000", {0.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        Color parsed;
        // A failed parse ends the test here, so the comparison below never reads an unfilled
        // colour. Short forms double each digit: "#f80" reads as FF, 88, 00, and 0x88 is 136.
        // Without alpha digits the colour is opaque.
        ASSERT_TRUE(Color::FromHex(row.text, parsed));
        ExpectColorNear(parsed, row.expected);
    }
}

TEST(Color, FromHexRefusesMalformedTextAndKeepsTheOutput) {
    const char* rows[] = {"",        "#",          "FF00DB",   "#FF00D", "#FF00DB0",
                          "#GG0000", "#FF00DB001", " #FF00DB", "#FF 0DB"};
    for (const char* text : rows) {
        SCOPED_TRACE(::testing::Message() << "'" << text << "'");
        // A recognisable starting colour shows whether a refused parse wrote any channel before
        // giving up.
        Color out = Color::Cyan();
        EXPECT_FALSE(Color::FromHex(text, out));
        ExpectColorNear(out, Color::Cyan());
    }
}

TEST(Color, ToHexRoundTripsThroughBytes) {
    EXPECT_EQ(Color(1.0f, 0.0f, 219.0f / 255.0f).ToHex(), "#FF00DB");
    // Alpha 0.5 scales to 127.5, which rounds to the even 128, written as 80. Alpha appears only
    // when asked for.
    EXPECT_EQ(Color(1.0f, 0.0f, 219.0f / 255.0f, 0.5f).ToHex(true), "#FF00DB80");
    // Out-of-range channels clamp first, 2 to FF and -1 to 00, instead of wrapping round as bytes.
    EXPECT_EQ(Color(2.0f, -1.0f, 0.0f).ToHex(), "#FF0000");
    Color parsed;
    ASSERT_TRUE(Color::FromHex(Color::Magenta().ToHex(true), parsed));
    ExpectColorNear(parsed, Color::Magenta());
}

TEST(Color, Color32ConversionClampsAndRounds) {
    EXPECT_EQ(Color(1.2f, -0.1f, 0.5f, 1.0f).ToColor32(), Color32(255, 0, 128, 255));
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 0.8f).ToColor32(), Color32(51, 102, 153, 204));
    ExpectColorNear(Color(Color32(51, 102, 153, 0)), {0.2f, 0.4f, 0.6f, 0.0f});
}

// Bytes are the channel times 255 rounded as Mathf::Round rounds (halves to even), for
// every channel value: the exact halves between two bytes and a dense sweep of 0..1.
TEST(Color, Color32RoundingIsMathfRoundForEveryChannelValue) {
    const auto expected = [](float channel) {
        return static_cast<uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
    };
    for (int half = 0; half < 255; ++half) {
        const float channel = (static_cast<float>(half) + 0.5f) / 255.0f;
        // The division may land just off the true half, so the neighbouring floats on both sides
        // are tried too. Near half 1 the scaled value is about 1.5 and the exact half goes to 2.
        for (float near : {std::nextafter(channel, 0.0f), channel, std::nextafter(channel, 1.0f)}) {
            ASSERT_EQ(Color(near, 0, 0, 0).ToColor32().r, expected(near)) << near;
        }
    }
    const uint32_t zero = std::bit_cast<uint32_t>(0.0f);
    const uint32_t one = std::bit_cast<uint32_t>(1.0f);
    // Non-negative floats sort in the same order as their bit patterns, so stepping the bits walks
    // upward from 0 to 1. A step of 997 takes about 1.07 million samples, packed most densely near
    // zero.
    for (uint32_t bits = zero; bits <= one; bits += 997) {
        const float channel = std::bit_cast<float>(bits);
        ASSERT_EQ(Color(0, 0, 0, channel).ToColor32().a, expected(channel)) << channel;
    }
}

TEST(Color, ArithmeticAndInterpolation) {
    ExpectColorNear(Color::Lerp(Color::Black(), Color::White(), 0.25f), {0.25f, 0.25f, 0.25f, 1.0f});
    ExpectColorNear(Color::Lerp(Color::Black(), Color::White(), 4.0f), Color::White());
    // Neither t nor the result is limited: twice the way from clear to red gives red 2 and alpha
    // 2.
    ExpectColorNear(Color::LerpUnclamped(Color::Clear(), Color::Red(), 2.0f), {2.0f, 0.0f, 0.0f, 2.0f});
    ExpectColorNear(Color(0.5f, 1.0f, 1.0f, 1.0f) * Color(1.0f, 0.5f, 0.0f, 0.5f), {0.5f, 0.5f, 0.0f, 0.5f});
    // Scaling by a number multiplies alpha as well, so opaque grey ends with alpha 2.
    ExpectColorNear(Color::Gray() * 2.0f, {1.0f, 1.0f, 1.0f, 2.0f});
    EXPECT_TRUE(Color::Grey() == Color::Gray());
    EXPECT_TRUE(Color::Red() != Color::Green());
}

}  // namespace
}  // namespace engine
