// Form encoding of texts for URLs and form bodies.
#include "engine/crypto/Url.h"

namespace engine {
namespace {

// Works byte by byte, so a character of several UTF-8 bytes gives one escape per byte, and plain
// ASCII ranges keep the locale out of the choice.
bool IsKept(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
           c == '-' || c == '.' || c == '_';
}

}  // namespace

std::string Url::Escape(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsKept(c)) {
            escaped.push_back(ch);
        } else if (c == ' ') {
            escaped.push_back('+');
        } else {
            escaped.push_back('%');
            // High half first: 0xC3 gives "%C3". The unsigned `c` keeps both indexes within 0 to
            // 15.
            escaped.push_back(kDigits[c >> 4]);
            escaped.push_back(kDigits[c & 0x0F]);
        }
    }
    return escaped;
}

}  // namespace engine
