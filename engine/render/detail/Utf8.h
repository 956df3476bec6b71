// UTF-8 decoding for text layout: one code point at a time, malformed bytes read as
// U+FFFD so a damaged string still lays out instead of stopping short.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine::detail {

inline constexpr uint32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point starting at `index` and moves `index` past it.
uint32_t DecodeUtf8(std::string_view text, size_t& index);

}  // namespace engine::detail
