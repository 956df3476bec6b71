// Strict UTF-8: overlong forms, surrogates and values above U+10FFFF are malformed.
#include "engine/render/detail/Utf8.h"

namespace engine::detail {

// The lead byte sets the length, its payload bits and the smallest value that length may carry,
// then each continuation byte adds six bits: E2 82 AC gives 0x2, 0x82, 0x20AC. The caller must
// keep index below text.size(), and every path advances it, so a decoding loop ends. A bad lead,
// cut-off tail or wrong continuation skips one byte, letting the next be tried as a lead; a
// complete sequence with a forbidden value is skipped whole.
uint32_t DecodeUtf8(std::string_view text, size_t& index) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(index);
    if (lead < 0x80) {
        ++index;
        return lead;
    }
    int length = 0;
    uint32_t codepoint = 0;
    uint32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codepoint = lead & 0x1Fu;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codepoint = lead & 0x0Fu;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codepoint = lead & 0x07u;
        minimum = 0x10000;
    } else {
        ++index;
        return kReplacementCharacter;
    }
    if (index + static_cast<size_t>(length) > text.size()) {
        ++index;
        return kReplacementCharacter;
    }
    for (int i = 1; i < length; ++i) {
        const uint8_t next = byte(index + static_cast<size_t>(i));
        if ((next & 0xC0) != 0x80) {
            ++index;
            return kReplacementCharacter;
        }
        codepoint = (codepoint << 6) | (next & 0x3Fu);
    }
    index += static_cast<size_t>(length);
    if (codepoint < minimum || codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF)) {
        return kReplacementCharacter;
    }
    return codepoint;
}

}  // namespace engine::detail
