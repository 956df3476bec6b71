// Base64 coding by hand: OpenSSL's block decoder skips whitespace and reports padded
// lengths, which would let malformed stored values through.
#include "engine/crypto/Base64.h"

#include <array>

namespace engine {
namespace {

// Converts between bytes and text through 24-bit groups, three bytes against four 6-bit values.
// Encoding indexes this alphabet directly; decoding uses the inverse table built from it, so the
// order here fixes both directions.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Real values stop at 63, so this marker cannot collide with one.
constexpr uint8_t kInvalid = 0xFF;

constexpr std::array<uint8_t, 256> MakeDecodeTable() {
    std::array<uint8_t, 256> table{};
    table.fill(kInvalid);
    // "=" keeps the invalid mark, which is how misplaced padding gets rejected.
    for (uint8_t i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = i;
    return table;
}

constexpr std::array<uint8_t, 256> kDecodeTable = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(ByteSpan bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Bytes 4D 61 6E form 0x4D616E, split into 19, 22, 5, 46: "TWFu".
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text.push_back(kAlphabet[(group >> 18) & 0x3F]);
        text.push_back(kAlphabet[(group >> 12) & 0x3F]);
        text.push_back(kAlphabet[(group >> 6) & 0x3F]);
        text.push_back(kAlphabet[group & 0x3F]);
    }
    const size_t rest = bytes.size() - i;
    // One or two bytes remain, with the missing ones as zero bits: 4D alone gives "TQ==", 4D 61
    // gives "TWE=".
    if (rest > 0) {
        uint32_t group = uint32_t{bytes[i]} << 16;
        if (rest == 2) group |= uint32_t{bytes[i + 1]} << 8;
        text.push_back(kAlphabet[(group >> 18) & 0x3F]);
        text.push_back(kAlphabet[(group >> 12) & 0x3F]);
        text.push_back(rest == 2 ? kAlphabet[(group >> 6) & 0x3F] : '=');
        text.push_back('=');
    }
    return text;
}

std::optional<ByteBuffer> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    // Counts two at most; in "A===" the second character is still looked up and fails.
    if (!text.empty() && text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;

    ByteBuffer bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Only the final group may be short, so "=" in an earlier group reaches the table and
        // fails.
        const size_t used = last ? 4 - padding : 4;
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            uint32_t value = 0;
            if (k < used) {
                value = kDecodeTable[static_cast<uint8_t>(text[i + k])];
                if (value == kInvalid) return std::nullopt;
            }
            // Padding slots shift in zeros, keeping the bytes at bits 16, 8 and 0: "TQ==" gives
            // 0x4D0000.
            group = (group << 6) | value;
        }
        // At least two characters are used, so the first byte is complete.
        bytes.push_back(static_cast<uint8_t>(group >> 16));
        if (used > 2) bytes.push_back(static_cast<uint8_t>(group >> 8));
        if (used > 3) bytes.push_back(static_cast<uint8_t>(group));
    }
    return bytes;
}

}  // namespace engine
