// UTF-8 checks for bytes that come back from storage or a cipher: a decoder that
// replaces what is not UTF-8 instead of passing broken text on to the interface.
#pragma once

#include <string>

#include "engine/crypto/Bytes.h"

namespace engine {

class Utf8 {
public:
    // True for well-formed UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
    [[nodiscard]] static bool IsValid(ByteSpan bytes);
    // The bytes as text, each ill-formed sequence replaced by U+FFFD (maximal subparts,
    // the usual decoder rule); valid input comes back unchanged.
    [[nodiscard]] static std::string Decode(ByteSpan bytes);
};

}  // namespace engine
