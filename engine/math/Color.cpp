// Colour conversions: hex text in both directions and rounding to bytes.
#include "engine/math/Color.h"

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendHexByte(std::string& text, uint8_t value) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    text.push_back(kDigits[value >> 4]);
    text.push_back(kDigits[value & 0x0F]);
}

uint8_t ToByte(float channel) {
    // Mathf::Round's result (halves to even) without its calls: adding 2^23 leaves no bits
    // below the point, so the sum is rounded to a whole number, halves to even, by the
    // addition itself (0..255 is far inside the range where that is exact). Every sprite
    // and shape converts its colour each frame.
    constexpr float kWhole = 8388608.0f;
    return static_cast<uint8_t>((Mathf::Clamp01(channel) * 255.0f + kWhole) - kWhole);
}

}  // namespace

bool Color::FromHex(std::string_view text, Color& out) {
    if (text.empty() || text.front() != '#') return false;
    const std::string_view digits = text.substr(1);
    const size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) return false;

    int values[8] = {};
    for (size_t i = 0; i < count; ++i) {
        values[i] = HexDigit(digits[i]);
        if (values[i] < 0) return false;
    }
    // Short forms repeat each digit: "#f80" is "#ff8800".
    const bool isShort = count <= 4;
    const size_t channels = isShort ? count : count / 2;
    uint8_t bytes[4] = {255, 255, 255, 255};
    for (size_t c = 0; c < channels; ++c) {
        bytes[c] = isShort ? static_cast<uint8_t>(values[c] * 17)
                           : static_cast<uint8_t>(values[2 * c] * 16 + values[2 * c + 1]);
    }
    out = Color(Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
    return true;
}

std::string Color::ToHex(bool withAlpha) const {
    const Color32 c = ToColor32();
    std::string text = "#";
    AppendHexByte(text, c.r);
    AppendHexByte(text, c.g);
    AppendHexByte(text, c.b);
    if (withAlpha) AppendHexByte(text, c.a);
    return text;
}

Color32 Color::ToColor32() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

}  // namespace engine
