// Base64 with the standard alphabet and "=" padding, as the encrypted preferences and
// the feedback parameters store cipher texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine {

class Base64 {
public:
    [[nodiscard]] static std::string Encode(ByteSpan bytes);

    // Strict: the length must be a multiple of 4, only the alphabet may appear, and "="
    // only as one or two final characters. Anything else (whitespace included) gives an
    // empty optional, never partial bytes. Unused low bits of the last character are ignored.
    [[nodiscard]] static std::optional<ByteBuffer> Decode(std::string_view text);
};

}  // namespace engine
