// Lower-case hexadecimal text of bytes.
#include "engine/crypto/detail/Hex.h"

namespace engine::detail {

// The high half of each byte comes first and leading zeros stay, so 0x0A gives "0a"; empty input
// gives empty text.
std::string LowerHex(ByteSpan bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t byte : bytes) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

}  // namespace engine::detail
