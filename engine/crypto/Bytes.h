// Byte buffers as the crypto and encoding helpers take and give them, and the
// conversions between them and texts (a std::string holds UTF-8 bytes as they are).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using ByteBuffer = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

// The bytes of a text, without copying; valid while the text lives.
[[nodiscard]] inline ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

[[nodiscard]] inline ByteBuffer ToByteBuffer(std::string_view text) {
    const ByteSpan bytes = AsBytes(text);
    return {bytes.begin(), bytes.end()};
}

// The bytes as a text, unchanged (no UTF-8 check: see Utf8::Decode for that).
[[nodiscard]] inline std::string ToText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace engine
