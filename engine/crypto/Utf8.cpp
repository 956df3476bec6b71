// UTF-8 validation and replacement decoding.
#include "engine/crypto/Utf8.h"

namespace engine {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed sequence starting at `i`, or 0 with `badLength` set to the
// number of bytes that form one ill-formed subpart (at least 1).
size_t SequenceLength(ByteSpan bytes, size_t i, size_t& badLength) {
    const uint8_t lead = bytes[i];
    badLength = 1;
    if (lead < 0x80) return 1;
    size_t length = 0;
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // no overlong forms
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        if (i + k >= bytes.size()) {
            badLength = k;
            return 0;
        }
        const uint8_t next = bytes[i + k];
        const uint8_t min = k == 1 ? low : 0x80;
        const uint8_t max = k == 1 ? high : 0xBF;
        if (next < min || next > max) {
            badLength = k;
            return 0;
        }
    }
    return length;
}

}  // namespace

bool Utf8::IsValid(ByteSpan bytes) {
    size_t badLength = 0;
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = SequenceLength(bytes, i, badLength);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string Utf8::Decode(ByteSpan bytes) {
    std::string text;
    text.reserve(bytes.size());
    size_t badLength = 0;
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = SequenceLength(bytes, i, badLength);
        if (length == 0) {
            text.append(kReplacement);
            i += badLength;
        } else {
            text.append(reinterpret_cast<const char*>(bytes.data() + i), length);
            i += length;
        }
    }
    return text;
}

}  // namespace engine
